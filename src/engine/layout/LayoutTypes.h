#pragma once
// Value types of the layout components.

#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"

namespace Engine {

// Where content sits in its rectangle.
FENLOW_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
            MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8);

// Padding inside a rectangle, in its units.
struct RectOffset {
  int m_Left = 0;
  int m_Right = 0;
  int m_Top = 0;
  int m_Bottom = 0;
  constexpr RectOffset() = default;
  constexpr RectOffset(int left, int right, int top, int bottom) : m_Left(left), m_Right(right), m_Top(top), m_Bottom(bottom) {}
  int left() const { return m_Left; }
  int right() const { return m_Right; }
  int top() const { return m_Top; }
  int bottom() const { return m_Bottom; }
  int horizontal() const { return m_Left + m_Right; }
  int vertical() const { return m_Top + m_Bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
  LUMEVA_STRUCT_FIELDS(RectOffset, m_Left, m_Right, m_Top, m_Bottom);
};

}  // namespace Engine
