// Linked into the test programs that play movies: installs the client's movie decoder when the
// program starts, as the client does at boot.
#include "engine/movie/libav/LibavMovieDecoder.h"

namespace {

[[maybe_unused]] const bool s_movieDecoderInstalled = (Engine::Movie::InstallLibavMovieDecoder(), true);

}  // namespace
