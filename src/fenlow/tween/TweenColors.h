#pragma once
// Tween kinds that drive the alpha or colour of a canvas group, canvas renderer or sprite
// renderer on the tween's own object. The component is looked up once and cached (again
// when the cached one is gone); the object must have it (NullReferenceException otherwise).
//
// TweenCanvasRendererColor and TweenSpriteRendererAlpha have no client user yet (screens
// fade canvas groups and canvas renderers); only tests reach them.

#include "engine/Math.h"
#include "engine/Renderers.h"
#include "fenlow/tween/TweenFromTo.h"

namespace Fenlow {

class TweenCanvasGroupAlpha : public TweenFromTo<TweenCanvasGroupAlpha, float> {
 public:
  TweenCanvasGroupAlpha() : TweenFromTo(0.0f, 1.0f) {}
  // The cached canvas group; null when the object has none.
  Engine::CanvasGroup* CanvasGroup() { return m_CanvasGroup.Get(this); }
  float Value() { return Target()->alpha(); }
  void setValue(float value) { Target()->setAlpha(value); }

 protected:
  void UpdateValue(float progress) override { setValue((1.0f - progress) * m_From + progress * m_To); }
  void DoOnDestroy() override { m_CanvasGroup.Drop(); }

 private:
  Engine::CanvasGroup* Target() { return m_CanvasGroup.Require(this, "CanvasGroup"); }
  detail::CachedComponent<Engine::CanvasGroup> m_CanvasGroup;
};

class TweenCanvasRendererAlpha : public TweenFromTo<TweenCanvasRendererAlpha, float> {
 public:
  TweenCanvasRendererAlpha() : TweenFromTo(0.0f, 1.0f) {}
  float Value() { return Target()->GetAlpha(); }
  void setValue(float value) { Target()->SetAlpha(value); }

 protected:
  void UpdateValue(float progress) override { setValue((1.0f - progress) * m_From + progress * m_To); }
  void DoOnDestroy() override { m_CanvasRenderer.Drop(); }

 private:
  Engine::CanvasRenderer* Target() { return m_CanvasRenderer.Require(this, "CanvasRenderer"); }
  detail::CachedComponent<Engine::CanvasRenderer> m_CanvasRenderer;
};

// The progress is limited to 0..1 here: an easing curve beyond the range writes From or To.
class TweenCanvasRendererColor : public TweenFromTo<TweenCanvasRendererColor, Engine::Color> {
 public:
  TweenCanvasRendererColor() : TweenFromTo(Engine::Color::white(), Engine::Color::white()) {}
  Engine::Color Value() { return Target()->GetColor(); }
  void setValue(Engine::Color value) { Target()->SetColor(value); }

 protected:
  void UpdateValue(float progress) override {
    setValue(m_From + (m_To - m_From) * Engine::Mathf::Clamp01(progress));
  }
  void DoOnDestroy() override { m_CanvasRenderer.Drop(); }

 private:
  Engine::CanvasRenderer* Target() { return m_CanvasRenderer.Require(this, "CanvasRenderer"); }
  detail::CachedComponent<Engine::CanvasRenderer> m_CanvasRenderer;
};

// The alpha of the sprite renderer's colour; the other channels stay.
class TweenSpriteRendererAlpha : public TweenFromTo<TweenSpriteRendererAlpha, float> {
 public:
  TweenSpriteRendererAlpha() : TweenFromTo(0.0f, 1.0f) {}
  float Value() { return Target()->color().a; }
  void setValue(float value) {
    Engine::SpriteRenderer* renderer = Target();
    Engine::Color color = renderer->color();
    color.a = value;
    renderer->setColor(color);
  }

 protected:
  void UpdateValue(float progress) override { setValue((1.0f - progress) * m_From + progress * m_To); }
  void DoOnDestroy() override { m_SpriteRenderer.Drop(); }

 private:
  Engine::SpriteRenderer* Target() { return m_SpriteRenderer.Require(this, "SpriteRenderer"); }
  detail::CachedComponent<Engine::SpriteRenderer> m_SpriteRenderer;
};

}  // namespace Fenlow
