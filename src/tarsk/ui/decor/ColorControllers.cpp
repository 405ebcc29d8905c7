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
  const float t = std::clamp(m_value, 0.0f, 1.0f);
  return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
          startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

}  // namespace Tarsk
