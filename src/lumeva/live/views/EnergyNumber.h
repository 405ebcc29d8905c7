#pragma once
// A right-aligned number of digit sprites (most significant first) without separators; a
// value of 0 shows nothing and digits that do not fit are dropped from the top.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Live {

class EnergyNumber : public Fenlow::FenlowBehaviour {
 public:
  // Files every sprite under the digit its name starts with; other sprites are skipped.
  void Init();
  // Fills `digits` (ones digit last) with max(number, 0), dropping digits that do not fit, and
  // returns how many of the rightmost are shown: up to the highest non-zero one (0 for 0).
  static std::size_t Layout(std::int64_t number, std::span<int> digits);
  void SetNumber(std::int64_t number);
  void SetVisible(bool visible);
  // The digit renderer j shows (-1: hidden).
  int ShownDigit(std::size_t j) const;

 private:
  std::vector<Engine::Ref<Engine::Sprite>> m_SpriteAtlas;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSpriteRendererList;
  std::vector<int> m_DigitBuffer;
  std::array<Engine::Sprite*, 10> m_SpriteList{};

 public:
  LUMEVA_COMPONENT_DECLARE(EnergyNumber);
};

}  // namespace Lumeva::Scenes::Live
