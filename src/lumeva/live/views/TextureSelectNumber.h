#pragma once
// A number drawn with one digit sprite per position (most significant first), thousands
// separators and an optional mark before the number.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Live {

// Which digits and separators a value shows on `positions` digits: the value clamped to
// 0..10^positions-1, its digits right-aligned, `shown` counting from the right (1 for 0).
struct DigitLayout {
  static constexpr int kMaxPositions = 10;
  std::array<int, kMaxPositions> digits{};
  int positions = 0;
  int shown = 0;
  std::int64_t value = 0;
  static DigitLayout Of(std::int64_t value, int positions);
  bool DigitShown(int i) const { return i >= positions - shown; }
  bool SeparatorShown(int j) const { return 3 * (j + 1) < shown; }
};

class TextureSelectNumber : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  void SetValue(std::int64_t value);
  void SetVisible(bool visible);
  const DigitLayout& Layout() const { return m_Layout; }

 private:
  std::vector<Engine::Ref<Engine::Sprite>> m_SpriteList;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSpriteRendererList;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSplitterSpriteRendererList;
  Engine::Ref<Engine::Image> m_headPlusMarkRenderer;
  float m_DigitSpace = -25.0f;
  bool m_isObjectEnableChange = true;
  DigitLayout m_Layout;

 public:
  LUMEVA_COMPONENT_DECLARE(TextureSelectNumber);
};

}  // namespace Lumeva::Scenes::Live
