#include "lumeva/live/LiveSoundController.h"

#include <algorithm>
#include <cmath>

namespace Lumeva::Scenes::Live {

LiveSoundController::LiveSoundController(Engine::Audio::AudioEngine& engine)
    : m_Engine(engine), m_Music(engine), m_TapSe(engine) {
  m_TapPlaybacks.reserve(16);
}

LiveSoundController::~LiveSoundController() {
  m_Music.Stop();
  m_TapSe.Stop();
}

bool LiveSoundController::LoadMusic(const std::string& sheet, const std::string& cue) {
  const std::int64_t ms = m_Engine.CueLengthMs(sheet, cue);
  if (ms <= 0) return false;
  m_MusicSheet = sheet;
  m_MusicCue = cue;
  m_MusicTotalTime = static_cast<float>(static_cast<double>(ms) / 1000.0);
  return true;
}

void LiveSoundController::ApplyVolumes(const Volumes& v) {
  auto level = [](float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 1.0f; };
  m_Volumes = {level(v.bgm), level(v.se), level(v.tapSe)};
  m_Music.SetVolume(m_Volumes.bgm);
  m_TapSe.SetVolume(m_Volumes.tapSe);
  if (m_MusicPlayback) m_Music.Update(m_MusicPlayback);
}

void LiveSoundController::PlayMusic() {
  if (m_MusicSheet.empty()) return;
  m_Music.SetCue(m_MusicSheet, m_MusicCue);
  m_Music.SetLoop(false);
  m_Music.SetStartTime(0);
  m_MusicPlayback = m_Music.Start();
  m_MusicStarted = m_MusicPlayback != 0;
  m_LastSeek = 0.0f;
}

void LiveSoundController::PlayTapSe(Tarsk::INPUT_RESULT_TYPE result) {
  const auto i = static_cast<std::size_t>(result);
  if (i >= m_TapCues.size() || m_TapCues[i].cue.empty()) return;
  m_TapSe.SetCue(m_TapCues[i].sheet, m_TapCues[i].cue);
  if (const std::uint32_t id = m_TapSe.Start()) {
    ++m_TapSeCount;
    if (m_TapPlaybacks.size() == m_TapPlaybacks.capacity()) m_TapPlaybacks.erase(m_TapPlaybacks.begin());
    m_TapPlaybacks.push_back(id);
  }
}

void LiveSoundController::Pause() {
  m_Music.Pause(true);
  m_TapSe.Pause(true);
}

void LiveSoundController::Resume() {
  m_Music.Pause(false);
  m_TapSe.Pause(false);
}

void LiveSoundController::TutoirialLiveSkip() {
  m_Music.Stop();
  m_Stopped = true;
}

bool LiveSoundController::IsPlayingMusic() const {
  return m_MusicStarted && m_Music.Status(m_MusicPlayback) == Engine::Audio::PlaybackStatus::Playing;
}

bool LiveSoundController::IsPlayEndMusic() const {
  return m_MusicStarted && !m_Stopped && m_Music.Status(m_MusicPlayback) == Engine::Audio::PlaybackStatus::Removed;
}

float LiveSoundController::MusicSeekTime() const {
  if (!m_MusicStarted) return 0.0f;
  const double ms = m_Engine.VoiceTimeMs(m_MusicPlayback);
  // Once the playback is gone its position stays where it was last heard.
  if (ms >= 0.0) m_LastSeek = static_cast<float>(ms / 1000.0);
  return m_LastSeek;
}

}  // namespace Lumeva::Scenes::Live
