#pragma once
// A number drawn with one image per digit from a list of ten digit sprites (the last
// element is the decimal point). Digit images are copies of the template digit, made on
// demand and kept; a shorter number hides the surplus. The decimal form (SerNumber) draws the
// profile's total high-score rate on its rate button.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "system/EnumTraits.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class SpriteNumber : public Fenlow::RectTransformBehaviour {
 public:
  FENLOW_NESTED_ENUM(AlignmentType, int, Center = 0, Left = 1, Right = 2);
  static constexpr int DefaultMaxDigitZeroFill = 4;

  void SetNumber(std::int64_t value);
  void SerNumber(float value);
  void SetNumberSprite(std::vector<Engine::Sprite*> spriteList);

  const std::vector<Engine::Ref<Engine::Image>>& NumberList() const { return m_NumberList; }
  int DigitCount() const { return m_DigitCount; }

 private:
  void CreateDigits(int count);
  void PlaceDigits(int count);
  Engine::Sprite* SpriteAt(std::size_t index) const;

  AlignmentType m_AlignmentType = AlignmentType::Center;
  std::vector<Engine::Ref<Engine::Sprite>> m_NumberSpriteList;
  bool m_IsZeroFill = false;
  std::int32_t m_MaxDigitZeroFill = 0;
  float m_Spacing = 0;
  Engine::Ref<Engine::RectTransform> m_Root;
  Engine::Ref<Engine::RectTransform> m_NumbersRoot;
  std::vector<Engine::Ref<Engine::Image>> m_NumberList;
  std::int32_t m_DisplayDecimalPoint = 2;
  std::int32_t m_DigitCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(SpriteNumber);
};

}  // namespace Tarsk
