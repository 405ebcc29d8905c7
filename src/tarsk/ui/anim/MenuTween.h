#pragma once
// MenuTween: a screen's menu elements slide in from a side and/or fade in when the screen is
// entered, and slide and fade out when it is left. The direction of navigation flips the
// vertical slides of elements without a side. An element slides from its place moved by the
// offset of its side back to its place, the place it held when it was added. A template names
// its elements (m_Slides, m_Alphas); they get their tweens when the screen wakes.

#include <vector>

#include "engine/Object.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"
#include "system/Delegate.h"

namespace Tarsk {

class MenuTween final : public Fenlow::FenlowBehaviour {
 public:
  enum class Mode { Alpha = 1, Slide = 2, Both = 255 };
  struct TweenSlide {
    enum class Side { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };
    Engine::Ref<Fenlow::TweenAnchoredPosition> TweenAnchoredPosition;
    Side AnchorSide = Side::None;
    Engine::Vector2 Rest;
  };
  // A template's element: the object that slides and its side (the values of Side).
  struct SlideTarget {
    Engine::Ref<Engine::RectTransform> m_Target;
    int m_Side = 0;
    LUMEVA_STRUCT_FIELDS(SlideTarget, m_Target, m_Side);
  };
  using Action = System::Action<>;

  void AddSlide(Fenlow::TweenAnchoredPosition* tween, TweenSlide::Side side);
  void AddAlpha(Fenlow::TweenCanvasGroupAlpha* tween);

  void PrepareEnter(bool isForward) { Prepare(isForward); }
  void Prepare(bool isForward);
  void Enter(bool isForward, Action onComplete) { Play(true, isForward, std::move(onComplete)); }
  void Exit(bool isForward, Action onComplete) { Play(false, isForward, std::move(onComplete)); }

  Mode TweenMode() const { return m_TweenMode; }
  void setTweenMode(Mode mode) { m_TweenMode = mode; }
  bool IsAlphaEnabled() const { return (static_cast<int>(m_TweenMode) & 1) != 0; }
  bool IsSlideEnabled() const { return (static_cast<int>(m_TweenMode) & 2) != 0; }
  System::Action<float> OnAlphaTweeningCallback;

  float m_TweenTimeScale = 1.0f;
  float m_TweenSlideRange = 1.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetFromTo(bool isEnter, bool isForward);
  void Play(bool isEnter, bool isForward, Action onComplete);
  Engine::Vector2 ReferenceSize();
  void Report(Fenlow::TweenCanvasGroupAlpha* tween);

  std::vector<TweenSlide> m_TweenSlides;
  std::vector<Engine::Ref<Fenlow::TweenCanvasGroupAlpha>> m_TweenAlphas;
  Mode m_TweenMode = Mode::Both;
  std::vector<SlideTarget> m_Slides;
  std::vector<Engine::Ref<Engine::RectTransform>> m_Alphas;
  float m_TweenDuration = 0.3f;

 public:
  LUMEVA_COMPONENT_DECLARE(MenuTween);
};

}  // namespace Tarsk
