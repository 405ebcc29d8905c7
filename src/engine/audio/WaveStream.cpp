/*
 * Decodes encoded waves held in memory, feeding libsndfile through callbacks that walk a byte
 * range. SndMemoryFile owns one such open stream. WaveStreamReader sits on top of it and keeps a
 * window of decoded source frames, from which Fill resamples one output chunk at a time. Frame
 * serves requests from that chunk and calls Fill only when the frame lies outside it.
 */
#include "engine/audio/WaveStream.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine::Audio {

namespace {
struct MemoryBytes {
  const std::uint8_t* data;
  sf_count_t size;
  sf_count_t pos = 0;
};
MemoryBytes& R(void* user) { return *static_cast<MemoryBytes*>(user); }
sf_count_t VioLength(void* user) { return R(user).size; }
// Seeking to exactly the end is allowed; a target outside the range returns -1 and leaves the
// position alone.
sf_count_t VioSeek(sf_count_t offset, int whence, void* user) {
  auto& s = R(user);
  const sf_count_t base = whence == SEEK_CUR ? s.pos : whence == SEEK_END ? s.size : 0;
  const sf_count_t next = base + offset;
  if (next < 0 || next > s.size) return -1;
  s.pos = next;
  return s.pos;
}
sf_count_t VioRead(void* ptr, sf_count_t count, void* user) {
  auto& s = R(user);
  // Cut to the bytes left, so a read at the end copies nothing and returns 0.
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, s.size - s.pos);
  std::memcpy(ptr, s.data + s.pos, static_cast<std::size_t>(n));
  s.pos += n;
  return n;
}
sf_count_t VioWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t VioTell(void* user) { return R(user).pos; }
}  // namespace

struct SndMemoryFile::Stream : MemoryBytes {};

SndMemoryFile::SndMemoryFile(const std::uint8_t* data, std::size_t size, const std::string& where)
    : m_Stream(std::make_unique<Stream>()) {
  m_Stream->data = data;
  m_Stream->size = static_cast<sf_count_t>(size);
  SF_VIRTUAL_IO vio{VioLength, VioSeek, VioRead, VioWrite, VioTell};
  SF_INFO info{};
  // The callbacks cast the void pointer straight back to MemoryBytes, so that exact type must be
  // passed here.
  m_File = sf_open_virtual(&vio, SFM_READ, &info, static_cast<MemoryBytes*>(m_Stream.get()));
  if (!m_File) throw std::runtime_error(where + ": cannot decode the wave: " + sf_strerror(nullptr));
  if (info.channels < 1 || info.channels > 8 || info.samplerate < 8000 || info.samplerate > 192000) {
    // A constructor that throws does not run its destructor, so the handle is closed by hand.
    sf_close(m_File);
    m_File = nullptr;
    throw std::runtime_error(where + ": unsupported channel count or sample rate");
  }
  m_Channels = info.channels;
  m_Rate = info.samplerate;
  m_Frames = std::max<sf_count_t>(0, info.frames);
}

SndMemoryFile::~SndMemoryFile() {
  if (m_File) sf_close(m_File);
}

std::int64_t SndMemoryFile::Read(float* out, std::int64_t frames) {
  const sf_count_t got = sf_readf_float(m_File, out, frames);
  return got > 0 ? got : 0;
}

bool SndMemoryFile::Seek(std::int64_t frame) { return sf_seek(m_File, frame, SEEK_SET) == frame; }

// Rounds down: 100 frames from 48000 to 44100 Hz come to 91.875, so 91.
std::int64_t ResampledFrames(std::int64_t sourceFrames, int sourceRate, int outRate) {
  if (sourceRate == outRate) return sourceFrames;
  const double ratio = static_cast<double>(sourceRate) / outRate;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(sourceFrames) / ratio));
}

WaveStreamReader::WaveStreamReader(std::shared_ptr<const EncodedWave> wave, int outRate)
    : m_Wave(std::move(wave)),
      m_OutRate(outRate),
      m_SameRate(m_Wave->sourceRate == outRate),
      m_Ratio(static_cast<double>(m_Wave->sourceRate) / outRate),
      m_OutFrames(ResampledFrames(m_Wave->sourceFrames, m_Wave->sourceRate, outRate)),
      m_SrcFrames(m_Wave->sourceFrames) {
  try {
    m_File = std::make_unique<SndMemoryFile>(m_Wave->bytes->data() + m_Wave->offset, m_Wave->size, m_Wave->where);
  } catch (const std::exception&) {
    // A wave that cannot be opened does not throw here; with zero frames, Frame returns null for
    // every request.
    m_OutFrames = 0;
  }
  if (m_File) m_Block.resize(1024 * static_cast<std::size_t>(m_File->Channels()));
}

bool WaveStreamReader::Fill(std::int64_t frame) {
  if (!m_File || frame < 0 || frame >= m_OutFrames) return false;
  // The chunk keeps the frame before the requested one, which the mixer's interpolation
  // (and a pitch below 1) still reads.
  frame = std::max<std::int64_t>(0, frame - 1);
  // Having stepped back one frame, the chunk still holds the requested one: a request for 5000
  // yields 4999 to 9094.
  const std::int64_t n = std::min(kChunkFrames, m_OutFrames - frame);
  const auto srcAt = [&](std::int64_t i) { return m_SameRate ? i : static_cast<std::int64_t>(static_cast<double>(i) * m_Ratio); };
  const std::int64_t srcFrom = srcAt(frame);
  // Interpolation needs one source frame more. At a ratio of 0.5, output frame 4095 falls at
  // 2047.5 and so reads 2047 and 2048.
  const std::int64_t srcTo = std::min(m_SrcFrames - 1, srcAt(frame + n - 1) + (m_SameRate ? 0 : 1));
  const std::int64_t held = static_cast<std::int64_t>(m_Src.size() / 2);
  // m_Src covers m_SrcStart up to, but not including, m_SrcNext. A start outside that window needs
  // a seek; one equal to m_SrcNext just decodes on.
  if (srcFrom < m_SrcStart || srcFrom > m_SrcNext) {
    if (!m_File->Seek(srcFrom)) return false;
    m_Src.clear();
    m_SrcStart = m_SrcNext = srcFrom;
  } else if (srcFrom > m_SrcStart) {
    // Frames before the new start are dropped, while the overlap with the last chunk stays and is
    // not decoded again.
    const std::int64_t drop = std::min(srcFrom - m_SrcStart, held);
    m_Src.erase(m_Src.begin(), m_Src.begin() + 2 * drop);
    m_SrcStart = srcFrom;
  }
  const int channels = m_File->Channels();
  while (m_SrcNext <= srcTo) {
    const std::int64_t want = std::min<std::int64_t>(1024, srcTo + 1 - m_SrcNext);
    const std::int64_t got = m_File->Read(m_Block.data(), want);
    if (got == 0) {
      // With the shorter length, the rest of the chunk repeats the last decoded frame, and later
      // calls do not ask beyond it.
      m_SrcFrames = m_SrcNext;  // the stream ended early
      break;
    }
    for (std::int64_t i = 0; i < got; ++i) {
      const float* f = &m_Block[static_cast<std::size_t>(i * channels)];
      m_Src.push_back(f[0]);
      m_Src.push_back(f[std::min(1, channels - 1)]);
    }
    m_SrcNext += got;
  }
  const std::int64_t have = static_cast<std::int64_t>(m_Src.size() / 2);
  if (have == 0) return false;
  // The same resampling as decoding the whole wave (CueSheet::Decode).
  const auto at = [&](std::int64_t f, int ch) {
    f = std::clamp<std::int64_t>(std::min(f, m_SrcFrames - 1) - m_SrcStart, 0, have - 1);
    return m_Src[static_cast<std::size_t>(2 * f + ch)];
  };
  m_Out.resize(static_cast<std::size_t>(2 * n));
  for (std::int64_t i = 0; i < n; ++i) {
    const double pos = static_cast<double>(frame + i) * m_Ratio;
    const auto f0 = m_SameRate ? frame + i : static_cast<std::int64_t>(pos);
    const float t = m_SameRate ? 0.0f : static_cast<float>(pos - static_cast<double>(f0));
    for (int ch = 0; ch < 2; ++ch) {
      const float a = at(f0, ch);
      const float b = m_SameRate ? a : at(f0 + 1, ch);
      m_Out[static_cast<std::size_t>(2 * i + ch)] = a + (b - a) * t;
    }
  }
  // Set only on success. The failing returns above leave m_Out untouched, so the previous chunk
  // can still be served.
  m_OutStart = frame;
  m_OutCount = n;
  return true;
}

}  // namespace Engine::Audio
