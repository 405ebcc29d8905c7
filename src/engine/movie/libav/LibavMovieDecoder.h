#pragma once
// The movie decoder of libavformat and libavcodec (WebM/VP8, Ogg/Theora and what else they
// open): frames into RGBA pixels, the first audio track into a stereo wave. The libraries and
// the many they load stay out of programs that play no movie.

namespace Engine::Movie {

// Makes MovieDecoder::Open use libav. Safe to call again.
void InstallLibavMovieDecoder();

}  // namespace Engine::Movie
