#include "engine/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Transform.h"

namespace Engine {

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  const RectTransform* self = rectTransform();
  const float size = self != nullptr ? AxisOf(self->rect().size(), axis) : 0.0f;
  const float cell = AxisOf(m_CellSize, axis) + AxisOf(m_Spacing, axis);
  if (cell <= 0) return INT_MAX;
  const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const float fit = std::floor((size - padding + AxisOf(m_Spacing, axis) + 0.001f) / cell);
  return fit < 1 ? 1 : (fit > static_cast<float>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(fit));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_ConstraintCount;
  } else if (m_Constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
  } else {
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  }
  const float padding = static_cast<float>(m_Padding.horizontal());
  SetLayoutInputForAxis(padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
                        padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  const int count = static_cast<int>(rectChildren().size());
  int minRows;
  if (m_Constraint == Constraint::FixedColumnCount) minRows = CeilDiv(count, m_ConstraintCount);
  else if (m_Constraint == Constraint::FixedRowCount) minRows = m_ConstraintCount;
  else minRows = CeilDiv(count, CellsThatFit(0));
  const float space = static_cast<float>(m_Padding.vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  CollectChildren();
  SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
  CollectChildren();
  SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes now; positions once the heights are known.
    for (RectTransform* child : children) {
      child->setAnchorMin({0, 1});
      child->setAnchorMax({0, 1});
      child->setSizeDelta(m_CellSize);
    }
    return;
  }
  if (count == 0) return;
  int columns = 1, rows = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    columns = m_ConstraintCount;
    if (count > columns) rows = CeilDiv(count, columns);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    rows = m_ConstraintCount;
    if (count > rows) columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }
  const int cornerX = static_cast<int>(m_StartCorner) % 2;
  const int cornerY = static_cast<int>(m_StartCorner) / 2;
  int perMainAxis, actualColumns, actualRows;
  if (m_StartAxis == Axis::Horizontal) {
    perMainAxis = columns;
    actualColumns = std::clamp(columns, 1, count);
    actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = rows;
    actualRows = std::clamp(rows, 1, count);
    actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required{static_cast<float>(actualColumns) * m_CellSize.x + static_cast<float>(actualColumns - 1) * m_Spacing.x,
                         static_cast<float>(actualRows) * m_CellSize.y + static_cast<float>(actualRows - 1) * m_Spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (m_StartAxis == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    RectTransform* child = children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x), m_CellSize.x, 1.0f);
    SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y), m_CellSize.y, 1.0f);
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(GridLayoutGroup, LayoutGroup, "GridLayoutGroup", m_StartCorner, m_StartAxis, m_CellSize,
                                m_Spacing, m_Constraint, m_ConstraintCount);

}  // namespace Engine
