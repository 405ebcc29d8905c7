/*
 * Runs a group of slide and fade tweens as one transition. Awake and the two Add methods collect
 * the tweens, Prepare puts them at their starting pose without running them, and Play runs them
 * towards the resting pose to enter or away from it to leave. Both call SetFromTo first, so canvas
 * size, range and direction count as they are at that moment. "From" is the displaced or
 * transparent end and "to" the resting end in either direction; only the way the tween is run
 * changes.
 */
#include "tarsk/ui/anim/MenuTween.h"

#include <memory>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/screen/MainCanvas.h"

namespace Tarsk {

void MenuTween::AddSlide(Fenlow::TweenAnchoredPosition* tween, TweenSlide::Side side) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(tween->transform());
  // The resting place is read here, so an element must be added while it stands there. Added after
  // a Prepare has moved it, it would take the displaced place for its own.
  m_TweenSlides.push_back({Engine::Ref<Fenlow::TweenAnchoredPosition>(tween), side, rect ? rect->anchoredPosition() : Engine::Vector2{}});
}

namespace {

template <class T>
T* TweenOf(Engine::SceneObject* object, float duration) {
  // A tween already on the object keeps its own duration; the given one is only for a tween made
  // here, which stays disabled until Play.
  if (auto* tween = object->GetComponent<T>()) return tween;
  auto* tween = object->AddComponent<T>();
  tween->setDurationBase(duration);
  tween->setEnabled(false);
  return tween;
}

}  // namespace

void MenuTween::Awake() {
  FenlowBehaviour::Awake();
  for (const SlideTarget& slide : m_Slides) {
    if (!slide.m_Target) continue;
    // A side outside 0 to 4, such as 7, becomes None, as it would match no case of the switch in
    // SetFromTo.
    const int side = slide.m_Side >= 0 && slide.m_Side <= 4 ? slide.m_Side : 0;
    AddSlide(TweenOf<Fenlow::TweenAnchoredPosition>(slide.m_Target->sceneObject(), m_TweenDuration), static_cast<TweenSlide::Side>(side));
  }
  for (const auto& target : m_Alphas) {
    if (!target) continue;
    auto* object = target->sceneObject();
    if (!object->GetComponent<Engine::CanvasGroup>()) object->AddComponent<Engine::CanvasGroup>();
    AddAlpha(TweenOf<Fenlow::TweenCanvasGroupAlpha>(object, m_TweenDuration));
  }
}

void MenuTween::AddAlpha(Fenlow::TweenCanvasGroupAlpha* tween) {
  m_TweenAlphas.emplace_back(tween);
  // The callback lives in the tween and may be called after this menu is gone, so it holds
  // references that it can test instead of bare pointers.
  Engine::Ref<MenuTween> self(this);
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> ref(tween);
  const Action report = [self, ref] {
    if (self && ref) self->Report(ref.Get());
  };
  tween->setOnTweening(report);
  tween->setOnTweenEnd(report);
}

void MenuTween::Report(Fenlow::TweenCanvasGroupAlpha* tween) {
  if (OnAlphaTweeningCallback) OnAlphaTweeningCallback.Call(tween->Value());
}

void MenuTween::OnDestroy() {
  for (auto& tween : m_TweenAlphas)
    if (tween) tween->setOnTweening(nullptr);
}

Engine::Vector2 MenuTween::ReferenceSize() {
  auto* root = transform()->root();
  // The search includes inactive objects, so a hidden canvas still gives its size.
  if (auto* canvas = root->sceneObject()->GetComponentInChildren<MainCanvas>(true)) {
    const auto r = canvas->rectTransform()->rect();
    return {r.width, r.height};
  }
  return {1920.0f, 1080.0f};
}

void MenuTween::SetFromTo(bool isEnter, bool isForward) {
  const Engine::Vector2 size = ReferenceSize();
  const float w = size.x * m_TweenSlideRange;
  const float h = size.y * m_TweenSlideRange;
  const float timeScale = m_TweenTimeScale > 0.0f ? m_TweenTimeScale : 1.0f;
  using Side = TweenSlide::Side;
  for (auto& slide : m_TweenSlides) {
    if (!slide.TweenAnchoredPosition) continue;
    Engine::Vector2 from;
    switch (slide.AnchorSide) {
      // Going forward, an enter starts at -h and rises to rest, and an exit ends at +h, so the
      // movement is upward both times. Going back turns both signs round.
      case Side::None: from = {0, (isForward != isEnter) ? h : -h}; break;
      case Side::Left: from = {-w, 0}; break;
      case Side::Right: from = {w, 0}; break;
      case Side::Top: from = {0, h}; break;
      case Side::Bottom: from = {0, -h}; break;
    }
    slide.TweenAnchoredPosition->setTimeScale(timeScale);
    slide.TweenAnchoredPosition->setFrom(slide.Rest + from);
    slide.TweenAnchoredPosition->setTo(slide.Rest);
  }
  for (auto& alpha : m_TweenAlphas) {
    if (!alpha) continue;
    alpha->setTimeScale(timeScale);
    alpha->setFrom(0.0f);
    alpha->setTo(1.0f);
  }
}

void MenuTween::Prepare(bool isForward) {
  SetFromTo(true, isForward);
  // A kind that is switched off is put at factor 1, its resting end, because Play will not run it
  // and it would otherwise stay displaced or transparent.
  const float slideFactor = IsSlideEnabled() ? 0.0f : 1.0f;
  const float alphaFactor = IsAlphaEnabled() ? 0.0f : 1.0f;
  for (auto& slide : m_TweenSlides) {
    if (!slide.TweenAnchoredPosition) continue;
    slide.TweenAnchoredPosition->setFactor(slideFactor);
    slide.TweenAnchoredPosition->Sample();
    slide.TweenAnchoredPosition->setEnabled(false);
  }
  for (auto& alpha : m_TweenAlphas) {
    if (!alpha) continue;
    alpha->setFactor(alphaFactor);
    OnAlphaTweeningCallback.Call(alphaFactor);
    alpha->Sample();
    alpha->setEnabled(false);
  }
}

void MenuTween::Play(bool isEnter, bool isForward, Action onComplete) {
  SetFromTo(isEnter, isForward);
  std::vector<Fenlow::TweenBase*> tweens;
  // A hidden element is not stepped: it is put at the end at once and not waited for.
  const auto take = [&tweens, isEnter](Fenlow::TweenBase* tween) {
    if (tween->sceneObject()->activeInHierarchy()) return tweens.push_back(tween);
    tween->setFactor(isEnter ? 1.0f : 0.0f);
    tween->Sample();
  };
  if (IsSlideEnabled())
    for (auto& slide : m_TweenSlides)
      if (slide.TweenAnchoredPosition) take(slide.TweenAnchoredPosition.Get());
  if (IsAlphaEnabled())
    for (auto& alpha : m_TweenAlphas)
      if (alpha) take(alpha.Get());
  // With nothing to run, the completion is called before Play returns, so a caller must be ready
  // for it by then.
  if (tweens.empty()) {
    onComplete.Call();
    return;
  }
  // The count is complete before the first tween begins. If it grew inside the loop, a tween that
  // ended at once would bring it to zero while others had yet to start.
  auto remaining = std::make_shared<int>(static_cast<int>(tweens.size()));
  for (auto* tween : tweens) {
    tween->setEnabled(true);
    tween->Begin(isEnter, [remaining, onComplete] {
      if (--*remaining == 0) onComplete.Call();
    });
  }
}

LUMEVA_COMPONENT_DEFINE(MenuTween, "Tarsk.MenuTween", m_TweenTimeScale, m_TweenSlideRange, m_Slides, m_Alphas, m_TweenDuration);

}  // namespace Tarsk
