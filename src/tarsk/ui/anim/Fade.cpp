/*
 * Drives one full-screen layer through an alpha tween that runs from 0 to 1 to cover and back to
 * uncover. The static calls go through Run, which finds the registered object, sets the colour and
 * hands over to Begin; Begin either completes at once or starts the tween. One callback waits at a
 * time in m_Pending, and m_Generation ties a tween's end to the fade that began it.
 */
#include "tarsk/ui/anim/Fade.h"

#include <utility>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "fenlow/tween/TweenColors.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
Engine::Ref<Fade> ms_Instance;
System::StaticReset resetFade([] { ms_Instance = nullptr; });

Engine::Color ColorOf(Fade::FadeColor color) {
  return color == Fade::FadeColor::White ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
}
}  // namespace

Fade* Fade::Instance() { return ms_Instance.Get(); }

void Fade::Awake() {
  // A second fade object removes itself before touching its tween. OnDestroy clears the
  // registration just for the registered object, so the duplicate's end leaves the first in place.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  if (m_FadeRenderer) {
    auto* target = m_FadeRenderer->sceneObject();
    m_TweenAlpha = target->GetComponent<Fenlow::TweenCanvasRendererAlpha>();
    if (!m_TweenAlpha) m_TweenAlpha = target->AddComponent<Fenlow::TweenCanvasRendererAlpha>();
    m_TweenAlpha->setDurationBase(m_Duration);
    m_TweenAlpha->setDelayBase(m_Delay);
    m_TweenAlpha->setFrom(0.0f);
    m_TweenAlpha->setTo(1.0f);
    m_TweenAlpha->setFactor(0.0f);
    m_FadeRenderer->SetAlpha(0.0f);
  }
  if (m_FadeCanvas) m_FadeCanvas->sceneObject()->SetActive(false);
}

void Fade::OnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void Fade::SetColor(FadeColor color) {
  if (!m_FadeRenderer) return;
  Engine::Color c = ColorOf(color);
  // The colour table has alpha 1; keeping the current alpha stops a colour change from covering
  // the screen.
  c.a = m_FadeRenderer->GetAlpha();
  m_FadeRenderer->SetColor(c);
}

void Fade::Begin(bool force, bool fadesOut, bool immediate, Action onComplete) {
  if (!m_FadeCanvas || !m_TweenAlpha || !m_FadeRenderer) {
    onComplete.Call();
    return;
  }
  auto* canvasObject = m_FadeCanvas->sceneObject();
  canvasObject->SetActive(true);
  // Has the tween write its value to the renderer first, because the alpha read next decides
  // whether there is anything left to fade.
  m_TweenAlpha->Sample();
  const float alpha = m_FadeRenderer->GetAlpha();
  // Unforced fades end early just at the exact goal. At alpha 0.5 a fade out still runs, and
  // starts again from 0.
  if (!force) {
    if (fadesOut && alpha >= 1.0f) {
      onComplete.Call();
      return;
    }
    if (!fadesOut && alpha <= 0.0f) {
      canvasObject->SetActive(false);
      onComplete.Call();
      return;
    }
  }
  // A fade started while another runs takes the layer over; the earlier one's caller is told it
  // has ended (after the new one has begun), so that no flow waits on a fade that never ends.
  Action superseded = std::exchange(m_Pending, std::move(onComplete));
  const std::uint64_t generation = ++m_Generation;
  Engine::Ref<Engine::Canvas> canvas = m_FadeCanvas;
  Engine::Ref<Fade> self(this);
  m_TweenAlpha->Begin(fadesOut, [self, canvas, fadesOut, generation] {
    if (canvas && !fadesOut) canvas->sceneObject()->SetActive(false);
    // The slot is emptied before the call, so a callback that begins the next fade does not find
    // itself there and get called again as superseded.
    if (self && self->m_Generation == generation) std::exchange(self->m_Pending, nullptr).Call();
  });
  m_TweenAlpha->ResetToBeginning();
  if (immediate) {
    // Writes the end alpha within this call, so after FadeOutImmediate Alpha() already reads 1.
    m_TweenAlpha->Skip();
    m_TweenAlpha->Sample();
  }
  superseded.Call();
}

void Fade::Run(const FadeColor* color, bool force, bool fadesOut, bool immediate, Action onComplete) {
  Fade* fade = ms_Instance.Get();
  if (!fade) {
    onComplete.Call();
    return;
  }
  // The colour is set even when Begin then has nothing to fade: a screen covered in white turns
  // black at once. A null colour keeps the present one.
  if (color) fade->SetColor(*color);
  fade->Begin(force, fadesOut, immediate, std::move(onComplete));
}

void Fade::FadeOut(FadeColor c, Action a) { Run(&c, false, true, false, std::move(a)); }
void Fade::FadeOut(Action a) { Run(nullptr, false, true, false, std::move(a)); }
void Fade::FadeOutImmediate(FadeColor c, Action a) { Run(&c, false, true, true, std::move(a)); }
void Fade::FadeOutImmediate(Action a) { Run(nullptr, false, true, true, std::move(a)); }
void Fade::ForceFadeOut(FadeColor c, Action a) { Run(&c, true, true, false, std::move(a)); }
void Fade::ForceFadeOut(Action a) { Run(nullptr, true, true, false, std::move(a)); }
void Fade::FadeIn(FadeColor c, Action a) { Run(&c, false, false, false, std::move(a)); }
void Fade::FadeIn(Action a) { Run(nullptr, false, false, false, std::move(a)); }
void Fade::FadeInImmediate(FadeColor c, Action a) { Run(&c, false, false, true, std::move(a)); }
void Fade::FadeInImmediate(Action a) { Run(nullptr, false, false, true, std::move(a)); }
void Fade::ForceFadeIn(FadeColor c, Action a) { Run(&c, true, false, false, std::move(a)); }
void Fade::ForceFadeIn(Action a) { Run(nullptr, true, false, false, std::move(a)); }

void Fade::Skip() {
  if (ms_Instance && ms_Instance->m_TweenAlpha) ms_Instance->m_TweenAlpha->Skip();
}

void Fade::Clear() {
  Fade* fade = ms_Instance.Get();
  if (!fade) return;
  if (fade->m_FadeCanvas) fade->m_FadeCanvas->sceneObject()->SetActive(false);
  // A reset drops what waited on the fade with the screens that waited.
  fade->m_Pending = nullptr;
  // An end handler from before the reset no longer matches. Putting the factor back to 0 matters
  // too: with the alpha left at 1, the next unforced fade out would complete without running.
  ++fade->m_Generation;
  if (fade->m_TweenAlpha) {
    fade->m_TweenAlpha->Stop();
    fade->m_TweenAlpha->setFactor(0.0f);
    fade->m_TweenAlpha->Sample();
  }
}

float Fade::Alpha() {
  Fade* fade = ms_Instance.Get();
  return fade && fade->m_FadeRenderer ? fade->m_FadeRenderer->GetAlpha() : 0.0f;
}

bool Fade::IsShown() {
  Fade* fade = ms_Instance.Get();
  return fade && fade->m_FadeCanvas && fade->m_FadeCanvas->sceneObject()->activeInHierarchy();
}

LUMEVA_COMPONENT_DEFINE(Fade, "Tarsk.Fade", m_FadeCanvas, m_FadeRenderer, m_Duration, m_Delay);

}  // namespace Tarsk
