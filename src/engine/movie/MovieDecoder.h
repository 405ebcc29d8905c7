#pragma once
// Decodes a movie file (WebM/VP8, Ogg/Theora and what libavformat opens) frame by frame into
// RGBA pixels, and its first audio track into a wave for the audio port.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/CueSheet.h"

namespace Engine::Movie {

struct MovieInfo {
  int width = 0;
  int height = 0;
  int frameRateN = 0;
  int frameRateD = 1;
  std::int64_t totalFrames = 0;
  bool hasAudio = false;
};

class MovieDecoder {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened or has no video.
  static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& path);
  // In-memory data (copied and kept by the decoder).
  static std::unique_ptr<MovieDecoder> Open(std::vector<std::uint8_t> data, const std::string& name);
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  const MovieInfo& Info() const;
  // The next frame as RGBA rows, top row first; false at the end or on a decode error.
  bool DecodeNext(std::vector<std::uint8_t>& rgba, std::int64_t* frameNo);
  // Positions so that the next decoded frame is `frame` (clamped to the movie).
  bool SeekFrame(std::int64_t frame);
  // The first audio track as stereo at `sampleRate`; null without audio.
  std::shared_ptr<Audio::Wave> DecodeAudio(int sampleRate);

  // Limits on outside data.
  static constexpr int kMaxSide = 4096;

 private:
  struct Impl;
  explicit MovieDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine::Movie
