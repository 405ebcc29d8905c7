/*
 * Runs one started sound from Setup to Release, together with the systems attached to it.
 * UpdateSystems is the regular step: it lets each system read the playback's time and state and
 * act on them. A fader turns that time into a volume and, when a fade-out ends, marks the record
 * cancelled; the loop system swaps in a new playback id when the sound has ended. Setup must come
 * first, and Release makes the record ready for another use.
 */
#include "tarsk/sound/Playback.h"

#include <algorithm>

namespace Tarsk::Sound {

void Playback::Setup(Engine::Audio::AudioPlayer* player, std::uint32_t playbackId, SOUND_TYPE type,
                     std::string cueSheet, std::string cueName, const Options& option, System::Action<> onComplete) {
  m_Player = player;
  AudioPlayback = playbackId;
  SoundType = type;
  CueSheetName = std::move(cueSheet);
  CueName = std::move(cueName);
  m_PlayOption = option;
  m_OnPlayComplete = std::move(onComplete);
  // The record is reused, so a cancel mark or cached length of the previous sound must not carry
  // over.
  m_IsCancel = false;
  m_Length = 0;
}

void Playback::Release() {
  OverridenStopAction = nullptr;
  OnStop = nullptr;
  m_OnPlayComplete = nullptr;
  // Dispose cuts each system's link to this record and its callbacks before the system is
  // destroyed.
  for (auto& s : m_systemList) s->Dispose();
  m_systemList.clear();
  m_Player = nullptr;
  AudioPlayback = 0;
}

// Playing, paused and ended exclude one another: a paused sound counts as neither playing nor
// ended.
bool Playback::IsPlaying() const {
  return m_Player && m_Player->Status(AudioPlayback) != Engine::Audio::PlaybackStatus::Removed && !IsPaused();
}

bool Playback::IsPlayEnd() const {
  return (!m_Player || m_Player->Status(AudioPlayback) == Engine::Audio::PlaybackStatus::Removed) && !IsPaused();
}

bool Playback::IsPaused() const { return m_Player && m_Player->IsPaused(AudioPlayback); }

void Playback::Pause(bool paused) {
  if (m_Player) m_Player->Pause(AudioPlayback, paused);
}

std::int64_t Playback::TimeMs() const { return m_Player ? m_Player->TimeMs(AudioPlayback) : -1; }

std::int64_t Playback::GetLength() {
  if (m_Length >= 1) return m_Length;
  auto* engine = Engine::Audio::AudioEngine::Instance();
  const std::int64_t len = engine ? engine->CueLengthMs(CueSheetName, CueName) : -1;
  m_Length = len >= 1 ? len : 1;
  return m_Length;
}

void Playback::StopAudio() {
  if (m_Player) m_Player->Stop(AudioPlayback);
}

FadeSystem* Playback::FindFader() const {
  for (const auto& s : m_systemList)
    if (auto* f = dynamic_cast<FadeSystem*>(s.get())) return f;
  return nullptr;
}

void Playback::UpdateSystems() {
  if (m_IsCancel) return;
  // Indexing with a fresh size check stays valid if a system adds another one during its update.
  for (std::size_t i = 0; i < m_systemList.size(); ++i) m_systemList[i]->DoUpdate();
}

void FadeSystem::Apply(float v) {
  m_CurrentVolume = v;
  if (OnSetVolume && m_Playback) OnSetVolume(m_Playback->PlayOption().channelIdx, v);
}

void FadeSystem::FadeIn() {
  m_StartVolume = 0;
  m_EndVolume = m_Settings.Volume;
  m_State = State::FadeIn;
  m_StartTime = m_Playback ? static_cast<float>(std::max<std::int64_t>(0, m_Playback->TimeMs())) : 0;
  Apply(m_StartVolume);
}

void FadeSystem::FadeOut() {
  m_StartVolume = m_Settings.Volume;
  m_EndVolume = 0;
  m_State = State::FadeOut;
  m_StartTime = m_Playback ? static_cast<float>(std::max<std::int64_t>(0, m_Playback->TimeMs())) : 0;
  Apply(m_StartVolume);
}

void FadeSystem::FadeStep(float length) {
  const float now = static_cast<float>(std::max<std::int64_t>(0, m_Playback->TimeMs()));
  // A length of zero or less jumps to the end and avoids the division. For a fade from 0 to 0.8
  // over 500 ms, 250 ms gives t = 0.5 and volume 0.4.
  const float t = length <= 0 ? 1.0f : std::clamp((now - m_StartTime) / length, 0.0f, 1.0f);
  const float v = m_StartVolume + t * (m_EndVolume - m_StartVolume);
  if (v != m_CurrentVolume) Apply(v);
  if (t >= 1.0f || m_Playback->IsPlayEnd()) {
    if (m_State == State::FadeOut) {
      m_State = State::Done;
      // This ends the record through IsStop and IsUnused; the audio itself is not stopped here.
      m_Playback->m_IsCancel = true;
    } else {
      m_State = State::Stay;
    }
  }
}

void FadeSystem::DoUpdate() {
  if (!m_Playback) return;
  switch (m_State) {
    case State::FadeIn: FadeStep(m_Settings.InTime); break;
    case State::FadeOut: FadeStep(m_Settings.OutTime); break;
    case State::Stay:
      // With a length of 10000 ms and an OutTime of 2000, the fade starts once the time passes
      // 8000. Looped sounds have no end to fade towards.
      if (!m_Playback->PlayOption().isLoop &&
          m_Settings.OutTime > static_cast<float>(m_Playback->GetLength() - m_Playback->TimeMs()))
        FadeOut();
      break;
    case State::Done: break;
  }
}

void BgmCoreLoopSystem::DoUpdate() {
  if (!m_Playback || m_Playback->IsPlaying() || m_Playback->IsPaused() || !OnReplay) return;
  // The same record carries on under the new id, so its holders need not notice the restart.
  m_Playback->AudioPlayback = OnReplay(m_Playback->CueName);
}

}  // namespace Tarsk::Sound
