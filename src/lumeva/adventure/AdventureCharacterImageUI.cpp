/*
 * Shows a character's still picture and fades its alpha with one hand-run tween, m_curTweener.
 * ChangeSprite picks the path: take the element away, keep it, or swap the picture with fades.
 * StartFade sets a fade up and Step moves it on from Update. Starting a fade first kills the
 * running one and calls its callback, so callbacks are moved out of the tween before they are
 * called. OnDisable completes a running fade, while OnDestroy drops it without a call.
 */
#include "lumeva/adventure/AdventureCharacterImageUI.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Tarsk::Scenes::Adventure {

using namespace AdventureDefine;

void AdventureCharacterImageUI::Awake() {
  FenlowBehaviour::Awake();
  if (!m_Image) m_Image = GetComponent<Engine::Image>();
}

Engine::Vector2 AdventureCharacterImageUI::GetOffsetPositon(POSITION_ID posId) const {
  if (posId == POSITION_ID::NONE || !m_Settings) return {0, 0};
  return m_Settings->GetImagePosition(static_cast<std::int32_t>(posId));
}

void AdventureCharacterImageUI::ChangeSprite(std::shared_ptr<const AdventureSettings> settings, std::int32_t blockNo,
                                             const std::string& imageName, Engine::Sprite* sprite, POSITION_ID posId,
                                             CHARACTER_PRODUCTION_TYPE prodType, Done onEnded) {
  m_Settings = std::move(settings);
  const std::string previous = std::exchange(m_ImageName, imageName);
  m_BlockNo = blockNo;
  // Worked out after m_Settings is replaced, since the position comes from the new settings.
  const Engine::Vector2 target = GetOffsetPositon(posId);
  if (imageName.empty() || !Engine::IsAlive(sprite)) return DeActive(std::move(onEnded));
  if (imageName == previous) {
    if (prodType == CHARACTER_PRODUCTION_TYPE::NONE) return Active(std::move(onEnded));
    return onEnded.Call();
  }
  if (!previous.empty()) FadeOut(Done());
  SetSprite(sprite);
  SetOffsetPosition(target);
  if (prodType == CHARACTER_PRODUCTION_TYPE::NONE) FadeIn(Done());
  // The caller is told now, not at the end of the fade, which runs on with an empty callback.
  onEnded.Call();
}

void AdventureCharacterImageUI::SetSprite(Engine::Sprite* sprite) {
  if (!m_Image) return;
  m_Image->setSprite(sprite);
  m_Image->SetNativeSize();
}

float AdventureCharacterImageUI::Alpha() const { return m_Image ? m_Image->color().a : 0.0f; }

void AdventureCharacterImageUI::SetAlpha(float alpha) {
  if (!m_Image) return;
  Engine::Color c = m_Image->color();
  c.a = alpha;
  m_Image->setColor(c);
}

void AdventureCharacterImageUI::StartFade(float from, float to, float seconds, Done onEnded) {
  TweenKill();
  SetAlpha(from);
  m_curTweener = {true, from, to, std::max(0.0f, seconds), 0, m_TimeScale, std::move(onEnded)};
  // An element out of the hierarchy runs no frames: its fade ends at once.
  if (m_curTweener.duration <= 0 || !sceneObject()->activeInHierarchy()) Step(m_curTweener.duration / m_TimeScale);
}

void AdventureCharacterImageUI::FadeIn(float time, Done onEnded) {
  // Activation comes first, as StartFade ends a fade at once on an element out of the hierarchy.
  sceneObject()->SetActive(true);
  SetAlpha(0);
  StartFade(0, 1, time, std::move(onEnded));
}

void AdventureCharacterImageUI::FadeIn(Done onEnded) { FadeIn(m_Settings ? m_Settings->charaAutoFadeInTime : 0.0f, std::move(onEnded)); }

void AdventureCharacterImageUI::FadeOut(float time, Done onEnded) { StartFade(1, 0, time, std::move(onEnded)); }

void AdventureCharacterImageUI::FadeOut(Done onEnded) { FadeOut(m_Settings ? m_Settings->charaAutoFadeOutTime : 0.0f, std::move(onEnded)); }

void AdventureCharacterImageUI::Update() {
  if (m_curTweener.running) Step(Engine::Time::deltaTime());
}

void AdventureCharacterImageUI::Step(float delta) {
  AlphaTween& t = m_curTweener;
  // Example: from 0 to 1 over 0.5 s at speed 2, a frame of 0.1 s adds 0.2 to elapsed, so k and the
  // alpha become 0.4.
  t.elapsed += delta * t.speed;
  const float k = t.duration > 0 ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
  SetAlpha(t.from + (t.to - t.from) * k);
  if (k < 1.0f) return;
  // Cleared before the callback runs, so that a fade started from it does not find the finished
  // one still running.
  t.running = false;
  std::exchange(t.onEnded, nullptr).Call();
}

void AdventureCharacterImageUI::Active(Done onEnded) {
  sceneObject()->SetActive(true);
  TweenKill();
  onEnded.Call();
}

void AdventureCharacterImageUI::DeActive(Done onEnded) {
  // Must come before End: its SetActive(false) leads to OnDisable, which would carry a running
  // fade to its end value and overwrite the alpha of 1.
  TweenKill();
  End();
  onEnded.Call();
}

void AdventureCharacterImageUI::End() {
  m_ImageName.clear();
  m_BlockNo = 0;
  SetAlpha(1);
  sceneObject()->SetActive(false);
}

void AdventureCharacterImageUI::SetOffsetPosition(Engine::Vector2 pos) {
  m_curPosition = pos;
  if (m_Image) m_Image->rectTransform()->setAnchoredPosition(pos);
}

void AdventureCharacterImageUI::SetTimeScale(float scale) {
  // Zero and negative scales become 1, which keeps the division in StartFade valid.
  m_TimeScale = scale > 0 ? scale : 1.0f;
  if (m_curTweener.running) m_curTweener.speed = m_TimeScale;
}

void AdventureCharacterImageUI::TweenKill() {
  if (!m_curTweener.running) return;
  m_curTweener.running = false;
  std::exchange(m_curTweener.onEnded, nullptr).Call();
}

// A fade whose element leaves the hierarchy ends where it was going.
void AdventureCharacterImageUI::OnDisable() {
  if (m_curTweener.running) Step(m_curTweener.duration / m_curTweener.speed);
  FenlowBehaviour::OnDisable();
}

void AdventureCharacterImageUI::OnDestroy() {
  m_curTweener.running = false;
  m_curTweener.onEnded = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(AdventureCharacterImageUI, "Tarsk.Scenes.Adventure.AdventureCharacterImageUI", m_Image);

}  // namespace Tarsk::Scenes::Adventure
