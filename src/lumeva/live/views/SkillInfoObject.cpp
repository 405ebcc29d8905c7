/*
 * Runs one popup that fades in at a column, stays, moves down and fades out at column 0.
 * Initilaize must come first, as Play and UpdateIndex do nothing without their tweens. Control
 * then passes between callbacks: the end of the fade-in or of a move starts the stay coroutine,
 * and the end of the stay starts the fade-out if the popup is at column 0. m_TargetIndex links
 * these steps, and the erase action is called once the fade-out ends.
 */
#include "lumeva/live/views/SkillInfoObject.h"

#include <algorithm>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/Waits.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

namespace {
template <class T>
T* OwnComponent(Engine::SceneObject* object) {
  // Reusing a component already on the object avoids adding a second one.
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}
}  // namespace

void SkillInfoObject::SetParts(Engine::Image* renderer, Engine::SceneObject* textEffect, const std::vector<Engine::Sprite*>& pictures) {
  m_renderer = renderer;
  m_TextEffect = textEffect;
  m_InfoSprites.assign(pictures.begin(), pictures.end());
}

Engine::Sprite* SkillInfoObject::InfoSprite(int index) const {
  return index >= 0 && index < static_cast<int>(m_InfoSprites.size()) ? m_InfoSprites[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Can be called again: the tweens are set up once, while the reset and the new erase action apply
// on each call. The fade and move durations are therefore read at the first setup, and later
// changes to those fields do not reach the tweens.
void SkillInfoObject::Initilaize(System::Action<> onErace) {
  if (!m_TweenAlpha) {
    OwnComponent<Engine::CanvasGroup>(sceneObject());
    m_TweenAlpha = OwnComponent<Fenlow::TweenCanvasGroupAlpha>(sceneObject());
    m_TweenAlpha->setFrom(0.0f);
    m_TweenAlpha->setTo(1.0f);
    m_TweenAlpha->setDurationBase(m_FadeSeconds);
    m_TweenAlpha->setUpdatesSmoothly(false);
  }
  if (!m_TweenPosition) {
    m_TweenPosition = OwnComponent<Fenlow::TweenPosition>(sceneObject());
    m_TweenPosition->setDurationBase(m_MoveSeconds);
    m_TweenPosition->setUpdatesSmoothly(false);
    // Each move between columns is followed by the usual stay.
    Engine::Ref<SkillInfoObject> self(this);
    m_TweenPosition->setOnTweenEnd([self] {
      if (self) self->StartUpdateCoroutine(COLUMN_VISIBLE_SEC);
    });
  }
  m_TweenAlpha->setEnabled(true);
  m_TweenPosition->setEnabled(true);
  m_TweenAlpha->ResetToBeginning();
  m_TweenPosition->ResetToBeginning();
  OnEraceAction = std::move(onErace);
}

void SkillInfoObject::Play(int x, Engine::Sprite* sprite, float duration) {
  // The player's option to show skill effect texts; off, nothing changes.
  if (!Tarsk::MngSaveData::OptionSaveData().OptionData().IsShowSkillLiveEffectText()) return;
  if (sprite == nullptr || !m_TweenAlpha) return;
  m_TargetIndex = x;
  if (Engine::Image* renderer = m_renderer.Get()) renderer->setSprite(sprite);
  if (Engine::SceneObject* effect = m_TextEffect.Get()) effect->SetActive(false);
  // Zero stands for the usual stay, not for no stay.
  if (duration == 0.0f) duration = COLUMN_VISIBLE_SEC;
  // Columns are stacked upwards from y = 0, so column 2 sits at twice COLUMN_HEIGHT.
  setLocalPosition({0.0f, static_cast<float>(x) * COLUMN_HEIGHT, 0.0f});
  Engine::Ref<SkillInfoObject> self(this);
  // The stay begins after the fade-in has ended, so the fade time is not taken out of the
  // duration.
  m_TweenAlpha->BeginForward([self, duration] {
    if (self) self->StartUpdateCoroutine(duration);
  });
  m_TweenAlpha->ResetToBeginning();
  // Shown again, the effect starts over with the new picture.
  if (Engine::SceneObject* effect = m_TextEffect.Get()) effect->SetActive(true);
}

void SkillInfoObject::StartUpdateCoroutine(float duration) {
  // Ends the previous stay first; two running together could each start a fade-out.
  m_userUpdate.Dispose();
  ProcessCoroutine(&m_userUpdate, UserUpdate(duration));
  // A stay that begins while the live is paused waits for its resume as well.
  if (m_Paused) m_userUpdate.Pause(true);
}

Engine::Coroutine SkillInfoObject::UserUpdate(float duration) {
  Fenlow::WaitForSeconds stay(duration);
  // A popup that starts at column 2 ends its first stay without leaving. Each UpdateIndex call
  // moves it down one column and the end of the move starts a new stay, so it fades out after the
  // stay at column 0.
  co_yield stay;
  // Only a popup at column 0 leaves; one above waits for its move down.
  if (m_TargetIndex != 0 || !m_TweenAlpha) co_return;
  Engine::Ref<SkillInfoObject> self(this);
  m_TweenAlpha->BeginReverse([self] {
    if (self) self->OnEraceAction.Call();
  });
  m_TweenAlpha->ResetToBeginning();
}

void SkillInfoObject::UpdateIndex() {
  if (m_TargetIndex <= 0 || !m_TweenPosition) return;
  m_TargetIndex = std::max(m_TargetIndex - 1, 0);
  // Starts from the current height and not from the old column's, so a call during a move carries
  // on without a jump.
  m_TweenPosition->setFrom({0.0f, localPosition().y, 0.0f});
  m_TweenPosition->setTo({0.0f, static_cast<float>(m_TargetIndex) * COLUMN_HEIGHT, 0.0f});
  m_TweenPosition->BeginForward();
  m_TweenPosition->ResetToBeginning();
}

void SkillInfoObject::Pause() {
  // Kept even when no stay is running, so that one started later by a tween's end begins paused.
  // The tweens themselves are not paused here.
  m_Paused = true;
  if (m_userUpdate.IsAlive()) m_userUpdate.Pause(true);
}

void SkillInfoObject::Resume() {
  m_Paused = false;
  if (m_userUpdate.IsAlive()) m_userUpdate.Pause(false);
}

float SkillInfoObject::Alpha() const {
  const auto* group = sceneObject()->GetComponent<Engine::CanvasGroup>();
  // Reports 0 until Initilaize has run, even if the object already has a CanvasGroup with another
  // alpha.
  return m_TweenAlpha && group ? group->alpha() : 0.0f;
}

void SkillInfoObject::OnDestroy() {
  // Stops the stay and drops the erase action before the base class cleans up, so a late tween
  // callback finds no action of the owner to run.
  m_userUpdate.Dispose();
  OnEraceAction = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(SkillInfoObject, "Lumeva.Scenes.Live.SkillInfoObject", m_renderer, m_TextEffect, m_InfoSprites,
                        m_FadeSeconds, m_MoveSeconds);

}  // namespace Lumeva::Scenes::Live
