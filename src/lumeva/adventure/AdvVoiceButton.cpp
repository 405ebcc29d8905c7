/*
 * Plays one voice by its id and shows whether it is playing. PlayVoice, StopVoice and SetVoiceId
 * change the look through SetLook and share m_PlaySerial: raising it makes the end callback of an
 * earlier play stale. Without an initialized sound manager nothing sounds, and a play ends at
 * once.
 */
#include "lumeva/adventure/AdvVoiceButton.h"

#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

namespace {
Tarsk::Sound::SoundId AdvVoiceSoundId(std::uint32_t voiceId) { return Tarsk::Sound::SoundId::Create(voiceId); }
}  // namespace

void AdvVoiceButton::SetLook(bool playing) {
  m_PlayingLook = playing;
  if (m_PlayVoiceAnim) {
    // The opposite trigger is cleared first, since an animator trigger stays set until a
    // transition uses it and could fire late.
    m_PlayVoiceAnim->ResetTrigger(playing ? "Stop" : "Play");
    m_PlayVoiceAnim->SetTrigger(playing ? "Play" : "Stop");
  }
  if (m_PlayingImage) m_PlayingImage->SetActive(playing);
}

void AdvVoiceButton::SetVoiceId(std::uint32_t voiceId) {
  m_VoiceId = voiceId;
  ++m_PlaySerial;
  if (m_EnableImage) m_EnableImage->sceneObject()->SetActive(voiceId != 0);
  if (m_DisableImage) m_DisableImage->sceneObject()->SetActive(voiceId == 0);
  if (voiceId == 0) return SetLook(false);
  // The new voice may already be sounding, so the look is taken from the sound manager.
  const bool playing = Tarsk::SoundManager::IsInitialize() && !Tarsk::SoundManager::IsPlayEndVoice(AdvVoiceSoundId(voiceId));
  SetLook(playing);
}

void AdvVoiceButton::PlayVoice() {
  SetLook(true);
  if (m_VoiceId == 0) return;
  const std::uint64_t serial = ++m_PlaySerial;
  Engine::Ref<AdvVoiceButton> self(this);
  auto ended = System::Action<>([self, serial] {
    if (self && self->m_PlaySerial == serial) self->SetLook(false);
  });
  if (!Tarsk::SoundManager::IsInitialize()) return ended.Call();
  Tarsk::SoundManager::PlayVoice(AdvVoiceSoundId(m_VoiceId), ended, false);
}

void AdvVoiceButton::StopVoice() {
  ++m_PlaySerial;
  SetLook(false);
  if (m_VoiceId != 0 && Tarsk::SoundManager::IsInitialize())
    Tarsk::SoundManager::StopVoice(AdvVoiceSoundId(m_VoiceId), Tarsk::SoundManager::DefaultVoiceStopOption);
}

LUMEVA_COMPONENT_DEFINE(AdvVoiceButton, "Lumeva.AdvVoiceButton", m_PlayVoiceAnim, m_EnableImage, m_DisableImage, m_PlayingImage);

}  // namespace Lumeva
