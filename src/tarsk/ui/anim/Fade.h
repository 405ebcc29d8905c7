#pragma once
// Fade: a plain white or black layer over the whole screen, faded in or out. A static facade
// over the one registered fade object; without it every fade completes at once.

#include <cstdint>

#include "engine/Object.h"
#include "engine/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "system/Delegate.h"

namespace Tarsk {

class Fade final : public Fenlow::FenlowBehaviour {
 public:
  enum class FadeColor { White = 0, Black = 1 };
  using Action = System::Action<>;

  // Out covers the screen and leaves the layer shown; In uncovers it and hides the layer.
  static void FadeOut(FadeColor color, Action onComplete);
  static void FadeOut(Action onComplete);
  static void FadeOutImmediate(FadeColor color, Action onComplete);
  static void FadeOutImmediate(Action onComplete);
  static void ForceFadeOut(FadeColor color, Action onComplete);
  static void ForceFadeOut(Action onComplete);
  static void FadeIn(FadeColor color, Action onComplete);
  static void FadeIn(Action onComplete);
  static void FadeInImmediate(FadeColor color, Action onComplete);
  static void FadeInImmediate(Action onComplete);
  static void ForceFadeIn(FadeColor color, Action onComplete);
  static void ForceFadeIn(Action onComplete);
  // Makes a running fade jump to its end.
  static void Skip();
  // Hides the layer at once.
  static void Clear();

  static Fade* Instance();
  // The cover's current alpha (0 without a fade object).
  static float Alpha();
  static bool IsShown();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetColor(FadeColor color);
  void Begin(bool force, bool fadesOut, bool immediate, Action onComplete);
  static void Run(const FadeColor* color, bool force, bool fadesOut, bool immediate, Action onComplete);

  Engine::Ref<Engine::Canvas> m_FadeCanvas;
  Engine::Ref<Engine::CanvasRenderer> m_FadeRenderer;
  Engine::Ref<Fenlow::TweenCanvasRendererAlpha> m_TweenAlpha;
  // The completion of the running fade, and the count of fades begun (a tween's end handler
  // only completes the fade it was begun for).
  Action m_Pending;
  std::uint64_t m_Generation = 0;
  float m_Duration = 0.3f;
  float m_Delay = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(Fade);
};

}  // namespace Tarsk
