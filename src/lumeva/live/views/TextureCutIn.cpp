/*
 * Plays a picture over the stage and lets the animation's own events decide when it echoes, sounds
 * and ends. Init binds those events, Play stores the echo and the sound they will use, and Step
 * moves the animation on while the playing flag is set. Init has to come before Play, since the
 * end event it binds is what clears the flag; otherwise only Cancel does.
 */
#include "lumeva/live/views/TextureCutIn.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/views/LiveProductions.h"

namespace Lumeva::Scenes::Live {

void TextureCutIn::Init(LiveSoundController* sound) {
  m_LiveSoundController = sound;
  Engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->sceneObject()->SetActive(true);
  ApplyTiling();
  if (!m_AnimatorPlayer) return;
  m_AnimatorPlayer->NotifyEnd = [this] { m_IsPlaying = false; };
  // The echo is taken out before it is called, so an echo that starts another Play does not lose
  // the new one.
  m_AnimatorPlayer->NotifyVoid = [this] { std::exchange(m_OnEchoOnce, nullptr).Call(); };
  m_AnimatorPlayer->RequestPlaySoundKey = [this](const std::string&) {
    if (m_LiveSoundController && !(m_SeId == Tarsk::Sound::SoundId{0, 0})) m_LiveSoundController->PlayCutInSe(m_SeId);
  };
}

void TextureCutIn::ApplyTiling() {
  if (!m_SpriteRenderer) return;
  // Copied on the first call only: a second copy would be made from the cut-in's own material and
  // leave the earlier one without an owner to destroy it.
  if (!m_Material) {
    Engine::Material* shared = m_SpriteRenderer->material();
    m_Material = shared ? Engine::Material::Copy(shared) : Engine::Material::Create("TextureCutIn");
    m_SpriteRenderer->setMaterial(m_Material.Get());
  }
  m_Material->setMainTextureScale(m_TextureScale);
  m_Material->setMainTextureOffset(m_TextureOffset);
  m_SpriteRenderer->SetVerticesDirty();
}

void TextureCutIn::OnDestroy() {
  if (m_Material) Engine::Object::DestroyImmediate(m_Material.Get());
}

void TextureCutIn::Play(const Tarsk::CardData*, Engine::Sprite* cutInSprite, Tarsk::Sound::SoundId seId, System::Action<> onEcho) {
  m_IsPlaying = true;
  if (m_SpriteRenderer) {
    m_SpriteRenderer->setSprite(cutInSprite);
    m_SpriteRenderer->setEnabled(true);
  }
  ApplyTiling();
  // Set before the animation starts, so that an event at its very beginning already finds this
  // play's echo and sound.
  m_OnEchoOnce = std::move(onEcho);
  m_SeId = seId;
  LiveProductionPlayer::Play(m_AnimatorPlayer.Get(), 0);
}

void TextureCutIn::Cancel() {
  // Dropped before the skip, so nothing that follows can still call it.
  m_OnEchoOnce = nullptr;
  if (m_AnimatorPlayer) m_AnimatorPlayer->Skip();
  if (LiveTimeline* timeline = LiveProductionPlayer::Timeline(m_AnimatorPlayer.Get())) timeline->Apply();
  // Skipping fires none of the animation's events: the cut-in ends here.
  m_IsPlaying = false;
}

void TextureCutIn::Pause() {
  if (m_AnimatorPlayer) m_AnimatorPlayer->Pause();
}

void TextureCutIn::Resume() {
  if (m_AnimatorPlayer) m_AnimatorPlayer->Resume();
}

void TextureCutIn::Step(float deltaTime) {
  if (m_IsPlaying) LiveProductionPlayer::Step(m_AnimatorPlayer.Get(), deltaTime);
}

LUMEVA_COMPONENT_DEFINE(TextureCutIn, "Lumeva.Scenes.Live.TextureCutIn", m_SpriteRenderer, m_AnimatorPlayer);

}  // namespace Lumeva::Scenes::Live
