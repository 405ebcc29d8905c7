#pragma once
// Decodes a movie file frame by frame into RGBA pixels, and its first audio track into a wave
// for the audio port.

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

// A movie decoder. The engine holds no codec of its own: the program installs one at start
// (the client installs libav's, engine/movie/libav), and until then every Open fails with an
// error naming the movie.
class MovieDecoder {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened or has no video.
  static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& path);
  // In-memory data (copied and kept by the decoder).
  static std::unique_ptr<MovieDecoder> Open(std::vector<std::uint8_t> data, const std::string& name);

  // How an installed decoder opens movies; Open goes through the one installed last.
  struct Opener {
    std::unique_ptr<MovieDecoder> (*openFile)(const std::filesystem::path& path) = nullptr;
    std::unique_ptr<MovieDecoder> (*openData)(std::vector<std::uint8_t> data, const std::string& name) = nullptr;
  };
  static void Install(Opener opener);
  static bool IsInstalled();

  MovieDecoder() = default;
  virtual ~MovieDecoder() = default;
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  virtual const MovieInfo& Info() const = 0;
  // The next frame as RGBA rows, top row first; false at the end or on a decode error.
  virtual bool DecodeNext(std::vector<std::uint8_t>& rgba, std::int64_t* frameNo) = 0;
  // Positions so that the next decoded frame is `frame` (clamped to the movie).
  virtual bool SeekFrame(std::int64_t frame) = 0;
  // The first audio track as stereo at `sampleRate`; null without audio.
  virtual std::shared_ptr<Audio::Wave> DecodeAudio(int sampleRate) = 0;

  // Limits on outside data.
  static constexpr int kMaxSide = 4096;
};

}  // namespace Engine::Movie
