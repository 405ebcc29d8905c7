#pragma once
// A layout group that places its children in a grid of equal cells: cells fill along the
// start axis from the start corner; the column or row count is fixed by the constraint or
// follows from the group's width (flexible). Children take the cell size.

#include "engine/layout/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  FENLOW_NESTED_ENUM(Corner, int, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3);
  FENLOW_NESTED_ENUM(Axis, int, Horizontal = 0, Vertical = 1);
  FENLOW_NESTED_ENUM(Constraint, int, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2);

  Corner startCorner() const { return m_StartCorner; }
  void setStartCorner(Corner v) { SetProperty(m_StartCorner, v); }
  Axis startAxis() const { return m_StartAxis; }
  void setStartAxis(Axis v) { SetProperty(m_StartAxis, v); }
  Vector2 cellSize() const { return m_CellSize; }
  void setCellSize(Vector2 v) { SetProperty(m_CellSize, v); }
  Vector2 spacing() const { return m_Spacing; }
  void setSpacing(Vector2 v) { SetProperty(m_Spacing, v); }
  Constraint constraint() const { return m_Constraint; }
  void setConstraint(Constraint v) { SetProperty(m_Constraint, v); }
  int constraintCount() const { return m_ConstraintCount; }
  // At least 1.
  void setConstraintCount(int v) { SetProperty(m_ConstraintCount, v < 1 ? 1 : v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  // Cells that fit along `axis` in the group's size (at least 1).
  int CellsThatFit(int axis) const;

  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  Vector2 m_CellSize{100.0f, 100.0f};
  Vector2 m_Spacing;
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;

 public:
  LUMEVA_COMPONENT_DECLARE(GridLayoutGroup);
};

}  // namespace Engine
