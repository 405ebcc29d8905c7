/*
 * Plays one movie at a time from a path or a byte buffer. OpenDecoder runs lazily from Prepare,
 * PrepareForRendering or Start; it makes the texture and, when an audio engine exists and the
 * movie has sound, registers the track as a cue sheet. Update then turns elapsed or heard time
 * into a frame number, and ShowFrameAt decodes forward until m_Displayed reaches it. Since
 * decoding only goes forward, whoever moves back must seek and reset m_Displayed together.
 */
#include "engine/movie/MoviePlayerCore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayer.h"

namespace Engine::Movie {
namespace {
// Numbers the cue sheets, so players alive together get distinct names such as movie:1 and
// movie:2.
std::atomic<int> s_SoundSheets{0};
}

MoviePlayerCore::MoviePlayerCore() = default;

MoviePlayerCore::~MoviePlayerCore() { DiscardRenderResources(); }

void MoviePlayerCore::SetFile(const std::filesystem::path& path) {
  DiscardRenderResources();
  m_Path = path;
  m_Data.clear();
  m_Name = path.string();
  m_HasSource = true;
  // Set again because DiscardRenderResources keeps an Error status; a new source must clear it or
  // Prepare would refuse to open.
  m_Status = MovieStatus::Stop;
}

void MoviePlayerCore::SetData(std::vector<std::uint8_t> data, const std::string& name) {
  DiscardRenderResources();
  m_Path.clear();
  m_Data = std::move(data);
  m_Name = name;
  m_HasSource = true;
  m_Status = MovieStatus::Stop;
}

bool MoviePlayerCore::OpenDecoder() {
  if (m_Decoder) return true;
  if (!m_HasSource) {
    m_Error = "no movie set";
    m_Status = MovieStatus::Error;
    return false;
  }
  try {
    // An empty path selects the in-memory source. m_Data is copied into the call, so the movie can
    // be opened again after its resources are discarded.
    m_Decoder = m_Path.empty() ? MovieDecoder::Open(m_Data, m_Name) : MovieDecoder::Open(m_Path);
  } catch (const std::exception& e) {
    m_Error = e.what();
    m_Status = MovieStatus::Error;
    return false;
  }
  const auto& info = m_Decoder->Info();
  if (!m_Texture) m_Texture = Texture2D::Create(info.width, info.height);
  if (auto* engine = Audio::AudioEngine::Instance(); engine && info.hasAudio) {
    if (auto wave = m_Decoder->DecodeAudio(engine->SampleRate())) {
      m_SoundSheet = "movie:" + std::to_string(++s_SoundSheets);
      engine->AddCueSheet(Audio::CueSheet::FromWave(m_SoundSheet, "sound", std::move(wave), engine->SampleRate()));
      m_Sound = std::make_unique<Audio::AudioPlayer>(*engine);
      m_Sound->SetCue(m_SoundSheet, "sound");
      m_Sound->SetVolume(m_Volume);
    }
  }
  return true;
}

void MoviePlayerCore::Prepare() {
  if (m_Status == MovieStatus::Error) return;
  if (OpenDecoder()) m_Status = MovieStatus::Ready;
}

// Decodes up to `target` but uploads only the last frame: with 5 shown and 8 wanted, 6, 7 and 8
// are decoded and 8 reaches the texture. False means the decoder gave no further frame.
bool MoviePlayerCore::ShowFrameAt(std::int64_t target) {
  std::int64_t no = -1;
  while (m_Displayed < target) {
    if (!m_Decoder->DecodeNext(m_Rgba, &no)) return false;
    m_Displayed = no;
  }
  if (no < 0) return true;  // the shown frame is still current
  auto& px = m_Texture->mutablePixels();
  const int w = m_Decoder->Info().width, h = m_Decoder->Info().height;
  // The decoder's rows run top down, the texture's bottom up; a Color32 is the RGBA bytes.
  static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>);
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(px.data() + static_cast<std::size_t>(y) * w, m_Rgba.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                rowBytes);
  m_Texture->Apply();
  return true;
}

void MoviePlayerCore::PrepareForRendering() {
  if (!OpenDecoder()) return;
  m_Decoder->SeekFrame(m_SeekFrame);
  // One below the seek frame, so that ShowFrameAt decodes at least one frame.
  m_Displayed = m_SeekFrame - 1;
  if (!ShowFrameAt(m_SeekFrame)) {
    m_Status = MovieStatus::PlayEnd;
    return;
  }
  m_Status = MovieStatus::ReadyForRendering;
}

void MoviePlayerCore::StartSound(double atSeconds) {
  if (!m_Sound) return;
  StopSound();
  m_Sound->SetStartTime(static_cast<std::int64_t>(atSeconds * 1000.0));
  // Speed becomes pitch in cents: 2.0 gives +1200, 0.5 gives -1200. The 0.01 floor keeps log2 away
  // from zero.
  m_Sound->SetPitch(static_cast<float>(1200.0 * std::log2(std::max(0.01f, m_Speed))));
  m_SoundPlayback = m_Sound->Start();
  m_SoundStart = atSeconds;
  // Start leaves m_Paused as it is, so sound begun during a pause has to be held as well.
  if (m_Paused) m_Sound->Pause(m_SoundPlayback, true);
}

void MoviePlayerCore::StopSound() {
  if (m_Sound && m_SoundPlayback) m_Sound->Stop(m_SoundPlayback);
  m_SoundPlayback = 0;
}

void MoviePlayerCore::Start() {
  if (!OpenDecoder()) return;
  const auto& info = m_Decoder->Info();
  // After PrepareForRendering the seek frame is already in the texture and the decoder stands
  // behind it, so no second seek is needed.
  if (m_Status != MovieStatus::ReadyForRendering) {
    m_Decoder->SeekFrame(m_SeekFrame);
    m_Displayed = m_SeekFrame - 1;
    if (!ShowFrameAt(m_SeekFrame)) {
      m_Status = MovieStatus::PlayEnd;
      return;
    }
  }
  m_Time = static_cast<double>(m_SeekFrame) * info.frameRateD / info.frameRateN;
  StartSound(m_Time);
  m_Status = MovieStatus::Playing;
}

void MoviePlayerCore::Stop() {
  StopSound();
  if (m_Status != MovieStatus::Error) m_Status = MovieStatus::Stop;
}

void MoviePlayerCore::Pause(bool paused) {
  m_Paused = paused;
  if (m_Sound && m_SoundPlayback) m_Sound->Pause(m_SoundPlayback, paused);
}

// Non-finite values are caught first because clamp would let NaN through into m_Time.
void MoviePlayerCore::SetSpeed(float speed) { m_Speed = std::isfinite(speed) ? std::clamp(speed, 0.0f, 8.0f) : 1.0f; }

void MoviePlayerCore::SetVolume(float volume) {
  m_Volume = volume;
  if (m_Sound) {
    m_Sound->SetVolume(volume);
    m_Sound->UpdateAll();
  }
}

void MoviePlayerCore::DiscardRenderResources() {
  StopSound();
  // The player goes before the cue sheet it plays from.
  m_Sound.reset();
  if (!m_SoundSheet.empty())
    if (auto* engine = Audio::AudioEngine::Instance()) engine->RemoveCueSheet(m_SoundSheet);
  m_SoundSheet.clear();
  m_Decoder.reset();
  if (m_Texture) Object::Destroy(m_Texture.Get());
  m_Texture = nullptr;
  m_Displayed = -1;
  if (m_Status != MovieStatus::Error) m_Status = MovieStatus::Stop;
}

void MoviePlayerCore::Update(double deltaSeconds) {
  if (m_Status != MovieStatus::Playing || m_Paused || !m_Decoder) return;
  const auto& info = m_Decoder->Info();
  // With sound the picture follows what is heard; otherwise the frame time.
  const double heard = m_Sound && m_SoundPlayback ? static_cast<double>(m_Sound->TimeMs(m_SoundPlayback)) : -1.0;
  if (heard >= 0) m_Time = heard / 1000.0;
  else m_Time += std::max(0.0, deltaSeconds) * m_Speed;
  // The small addend keeps a time that rounding left just below a frame boundary on that frame. At
  // 10 frames a second, 0.55 s gives 5.
  const auto target = static_cast<std::int64_t>(std::floor(m_Time * info.frameRateN / info.frameRateD + 1e-9));
  // Without rendering the picture waits; it catches up once it renders again.
  if (target < info.totalFrames && !Renders()) return;
  // Reaching the frame count and failing to decode both count as the end.
  const bool shown = target < info.totalFrames && ShowFrameAt(target);
  if (shown) return;
  if (!m_Loop) {
    StopSound();
    m_Status = MovieStatus::PlayEnd;
    return;
  }
  m_Decoder->SeekFrame(0);
  // Without this reset ShowFrameAt(0) would find a later frame shown and decode nothing.
  m_Displayed = -1;
  ShowFrameAt(0);
  m_Time = 0;
  StartSound(0);
}

}  // namespace Engine::Movie
