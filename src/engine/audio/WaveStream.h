#pragma once
// Decoding of encoded waves (Ogg Vorbis, FLAC, WAV) from memory: a libsndfile stream over a
// byte range, and the streaming reader of a long wave, which decodes it in chunks as the mixer
// asks for frames and keeps only one chunk of decoded audio.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Engine::Audio {

// An open libsndfile stream over bytes in memory (which must outlive it).
class SndMemoryFile {
 public:
  // Throws std::runtime_error naming `where` when the bytes are not a decodable wave.
  SndMemoryFile(const std::uint8_t* data, std::size_t size, const std::string& where);
  ~SndMemoryFile();
  SndMemoryFile(const SndMemoryFile&) = delete;
  SndMemoryFile& operator=(const SndMemoryFile&) = delete;

  int Channels() const { return m_Channels; }
  int SampleRate() const { return m_Rate; }
  std::int64_t Frames() const { return m_Frames; }
  // Reads up to `frames` interleaved frames; the count read, 0 at the end or on a fault.
  std::int64_t Read(float* out, std::int64_t frames);
  bool Seek(std::int64_t frame);

 private:
  struct Stream;
  std::unique_ptr<Stream> m_Stream;
  sf_private_tag* m_File = nullptr;
  int m_Channels = 0;
  int m_Rate = 0;
  std::int64_t m_Frames = 0;
};

// The encoded bytes of a wave that is streamed, shared by the readers of its playbacks.
struct EncodedWave {
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  std::size_t offset = 0;
  std::size_t size = 0;
  int sourceRate = 0;
  std::int64_t sourceFrames = 0;
  std::string where;
};

// Number of output-rate frames a wave of `sourceFrames` at `sourceRate` resamples to.
std::int64_t ResampledFrames(std::int64_t sourceFrames, int sourceRate, int outRate);

// Stereo frames of one streamed wave at the output rate, produced exactly as decoding the
// whole wave would produce them (the same linear resampling), one chunk at a time. Moving
// forward decodes on; a jump (start time, loop) seeks.
class WaveStreamReader {
 public:
  static constexpr std::int64_t kChunkFrames = 4096;

  WaveStreamReader(std::shared_ptr<const EncodedWave> wave, int outRate);
  // The stereo frame at `frame`; null past the end or when decoding failed. The pointer
  // stays valid until the next call.
  const float* Frame(std::int64_t frame) {
    if (frame >= m_OutStart && frame < m_OutStart + m_OutCount) return &m_Out[static_cast<std::size_t>(2 * (frame - m_OutStart))];
    return Fill(frame) ? &m_Out[static_cast<std::size_t>(2 * (frame - m_OutStart))] : nullptr;
  }
  std::int64_t Frames() const { return m_OutFrames; }
  // Decoded frames held (source and output buffers), for the bound on memory.
  std::size_t BufferedFrames() const { return m_Src.size() / 2 + m_Out.size() / 2; }

 private:
  bool Fill(std::int64_t frame);

  std::shared_ptr<const EncodedWave> m_Wave;
  std::unique_ptr<SndMemoryFile> m_File;
  int m_OutRate;
  bool m_SameRate;
  double m_Ratio;
  std::int64_t m_OutFrames;
  std::int64_t m_SrcFrames;
  std::vector<float> m_Src;  // stereo source frames from m_SrcStart
  std::int64_t m_SrcStart = 0;
  std::int64_t m_SrcNext = 0;  // next frame the decoder yields
  std::vector<float> m_Block;
  std::vector<float> m_Out;  // stereo output frames from m_OutStart
  std::int64_t m_OutStart = 0;
  std::int64_t m_OutCount = 0;
};

}  // namespace Engine::Audio
