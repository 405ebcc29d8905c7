#include "engine/movie/MovieDecoder.h"

#include <stdexcept>

namespace Engine::Movie {
namespace {

// Installed once at start, before any movie opens; constant-initialised, so an installation
// from another file's start-up code is never overwritten.
MovieDecoder::Opener s_movieDecoderOpener;

[[noreturn]] void NoDecoder(const std::string& name) {
  throw std::runtime_error(name + ": no movie decoder is installed");
}

}  // namespace

void MovieDecoder::Install(Opener opener) { s_movieDecoderOpener = opener; }

bool MovieDecoder::IsInstalled() { return s_movieDecoderOpener.openFile != nullptr && s_movieDecoderOpener.openData != nullptr; }

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& path) {
  if (s_movieDecoderOpener.openFile == nullptr) NoDecoder(path.string());
  return s_movieDecoderOpener.openFile(path);
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::vector<std::uint8_t> data, const std::string& name) {
  if (s_movieDecoderOpener.openData == nullptr) NoDecoder(name);
  return s_movieDecoderOpener.openData(std::move(data), name);
}

}  // namespace Engine::Movie
