#pragma once
// Colour carried from one component to others every frame: ColorController blends between
// two colours by an animatable factor and hands the result to its colour effects;
// SpriteRendererColorController tints sprite renderers with it.
// Nothing the client ships uses them yet: no sample screen blends colours between effects, so
// no template carries them; they are kept for screen art that animates such a blend.

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"

namespace Tarsk {

class ColorEffectBase : public Engine::Behaviour {
 public:
  virtual void ChangeColor(Engine::Color targrtColor) = 0;

 protected:
  Engine::Color color = Engine::Color::white();
  LUMEVA_COMPONENT_DECLARE(ColorEffectBase);
};

class SpriteRendererColorController final : public ColorEffectBase {
 public:
  void ChangeColor(Engine::Color targrtColor) override;
  void setRenderers(std::vector<Engine::Ref<Engine::SpriteRenderer>> list) { renderers = std::move(list); }

 private:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
  LUMEVA_COMPONENT_DECLARE(SpriteRendererColorController);
};

class ColorController final : public Engine::Behaviour {
 public:
  void SetColor(Engine::Color start, Engine::Color end) {
    startColor = start;
    endColor = end;
  }
  // Hands the colour to every effect in list order (effects that are gone are skipped).
  void ChangeColor(Engine::Color targrtColor);
  float value() const { return m_value; }
  void setValue(float v) { m_value = v; }
  void setEffects(std::vector<Engine::Ref<ColorEffectBase>> list) { effects = std::move(list); }
  // startColor + (endColor - startColor) * clamp(value, 0, 1), per channel.
  Engine::Color BlendedColor() const;

 protected:
  void Update() override { ChangeColor(BlendedColor()); }

 private:
  std::vector<Engine::Ref<ColorEffectBase>> effects;
  float m_value = 0.0f;
  Engine::Color startColor = Engine::Color::white();
  Engine::Color endColor = Engine::Color::white();
  LUMEVA_COMPONENT_DECLARE(ColorController);
};

}  // namespace Tarsk
