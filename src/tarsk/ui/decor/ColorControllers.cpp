/*
 * Passes one colour down a chain each frame: ColorController blends it, its live effects receive
 * it, and SpriteRendererColorController sets it on its live renderers.
 */
#include "tarsk/ui/decor/ColorControllers.h"

#include <algorithm>

namespace Tarsk {

void SpriteRendererColorController::ChangeColor(Engine::Color targrtColor) {
  for (auto& renderer : renderers)
    if (renderer) renderer->setColor(targrtColor);
}

void ColorController::ChangeColor(Engine::Color targrtColor) {
  for (auto& effect : effects)
    if (effect) effect->ChangeColor(targrtColor);
}

Engine::Color ColorController::BlendedColor() const {
  // From black to white, a factor of 3 is held at 1 and gives white.
  return Engine::Color::Lerp(startColor, endColor, std::clamp(m_value, 0.0f, 1.0f));
}

LUMEVA_COMPONENT_DEFINE(ColorEffectBase, "", color);
LUMEVA_DERIVED_COMPONENT_DEFINE(SpriteRendererColorController, ColorEffectBase, "SpriteRendererColorController",
                                renderers);
LUMEVA_COMPONENT_DEFINE(ColorController, "ColorController", effects, m_value, startColor, endColor);

}  // namespace Tarsk
