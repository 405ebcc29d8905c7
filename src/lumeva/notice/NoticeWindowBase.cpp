/*
 * Moves a toast window in and out with one group of tweens, built once on first need. Appearing
 * runs the group forward and vanishing runs it backward; a skip acts on the same tweens, so
 * completion is still reported through them.
 */
#include "lumeva/notice/NoticeWindowBase.h"

#include <memory>

namespace Tarsk::Notice {

void NoticeTweenGroup::Begin(bool isForward, System::Action<> onComplete) {
  // Dead references go first, since the loop below calls through each entry and counts on each to
  // report its end.
  std::erase_if(m_Tweens, [](const Engine::Ref<Fenlow::TweenBase>& t) { return !t; });
  if (m_Tweens.empty()) {
    onComplete.Call();
    return;
  }
  // The counter is shared because the callbacks outlive this call; with a slide and a fade it goes
  // 2, 1, 0, and the last one completes.
  auto rest = std::make_shared<int>(static_cast<int>(m_Tweens.size()));
  for (auto& tween : m_Tweens) {
    tween->Begin(isForward, System::Action<>([rest, onComplete] {
      if (--*rest == 0) onComplete.Call();
    }));
    tween->ResetToBeginning();
  }
}

void NoticeTweenGroup::Skip() {
  for (auto& tween : m_Tweens)
    if (tween) tween->Skip();
}

void NoticeTweenGroup::SetFactor(float factor) {
  for (auto& tween : m_Tweens)
    if (tween) tween->setFactor(factor);
}

void NoticeTweenGroup::Sample() {
  for (auto& tween : m_Tweens)
    if (tween) tween->Sample();
}

void NoticeWindowCore::EnsureTweens() {
  if (m_TweensMade) return;
  m_TweensMade = true;
  auto* rt = static_cast<Engine::RectTransform*>(transform());
  // The window's place at the first call becomes the fixed end of the slide: standing at y -100
  // with a slide of 140, it starts from 40.
  const Engine::Vector2 rest = rt->anchoredPosition();
  auto* slide = sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
  slide->setFrom({rest.x, rest.y + m_SlideY});
  slide->setTo(rest);
  slide->setDurationBase(m_AppearDuration);
  slide->setMethod(Fenlow::Tween::Method::EaseOut);
  slide->setEnabled(false);
  m_Tweens.Add(slide);
  if (m_CanvasGroup) {
    auto* fade = m_CanvasGroup->sceneObject()->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    fade->setFrom(0);
    fade->setTo(1);
    fade->setDurationBase(m_AppearDuration);
    fade->setEnabled(false);
    m_Tweens.Add(fade);
  }
}

Engine::RectTransform* NoticeWindowCore::ItemAnchor() {
  return m_ItemAnchor ? m_ItemAnchor.Get() : static_cast<Engine::RectTransform*>(transform());
}

void NoticeWindowCore::SetVisible(bool isVisible) {
  if (!m_CanvasGroup) return;
  m_CanvasGroup->setAlpha(isVisible ? 1.0f : 0.0f);
  // Alpha 0 alone would leave the unseen window catching touches meant for what lies under it.
  m_CanvasGroup->setBlocksRaycasts(isVisible);
}

void NoticeWindowCore::Appear(System::Action<> onComplete) { Tweens().Begin(true, std::move(onComplete)); }
void NoticeWindowCore::SkipAppear() { Tweens().Skip(); }
void NoticeWindowCore::Vanish(System::Action<> onComplete) { Tweens().Begin(false, std::move(onComplete)); }
void NoticeWindowCore::SkipVanish() { Tweens().Skip(); }

LUMEVA_COMPONENT_DEFINE(NoticeWindowCore, "Tarsk.Notice.NoticeWindowCore", m_CanvasGroup, m_ItemAnchor,
                        m_DefaultWindowHeight, m_ItemIntervalY, m_ItemCountLimit, m_SlideY, m_AppearDuration);

}  // namespace Tarsk::Notice
