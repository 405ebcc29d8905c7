// Layout groups, layout elements and the content size fitter, as tables of placements.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Transform.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/layout/LayoutUtility.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/UIFrame.h"

namespace {

using namespace Engine;

// A child's box in its parent: left and top edge measured from the parent's upper-left
// corner (down is positive), width and height.
struct Box {
  float left, top, width, height;
};

// Each rectangle is given relative to its own pivot with y up, so the vertical distance is taken
// from top edge to top edge. In a 300 x 100 parent with a centred pivot, a 50 x 50 child with a
// centred pivot at (-115, 20) has left = -115 - 25 + 150 = 10 and top = 50 - (20 - 25 + 50) = 5.
Box BoxOf(const RectTransform* r) {
  const Rect parent = r->parentRect();
  const Rect own = r->rect();
  const Vector3 p = r->localPosition();
  return {p.x + own.x - parent.x, (parent.y + parent.height) - (p.y + own.y + own.height), own.width, own.height};
}

// Builds small trees of rectangles for the tests below. Building them only marks layouts; boxes
// are compared after a test has called RebuildDirty or run the UI step.
class LayoutTest : public Testing::EngineTest {
 protected:
  RectTransform* MakeParent(Vector2 size) {
    auto* r = static_cast<RectTransform*>(SceneObject::CreateUI("Parent")->transform());
    r->setSizeDelta(size);
    return r;
  }
  // The three values serve for both axes. With all of them negative the child gets no
  // LayoutElement and has just its own size to offer.
  static RectTransform* AddChild(RectTransform* parent, const char* name, float min = -1, float preferred = -1,
                                 float flexible = -1, Vector2 ownSize = {40, 30}) {
    SceneObject* o = SceneObject::CreateUI(name);
    auto* r = static_cast<RectTransform*>(o->transform());
    r->SetParent(parent, false);
    r->setSizeDelta(ownSize);
    // One value of 0 or more is enough to add the element; the negative ones are passed on and
    // stay unset.
    if (min >= 0 || preferred >= 0 || flexible >= 0) {
      auto* e = o->AddComponent<LayoutElement>();
      e->setMinWidth(min);
      e->setMinHeight(min);
      e->setPreferredWidth(preferred);
      e->setPreferredHeight(preferred);
      e->setFlexibleWidth(flexible);
      e->setFlexibleHeight(flexible);
    }
    return r;
  }
  // The table rows share this check, so the label and the child's name are what tells a failing
  // row and child apart.
  static void ExpectBox(const RectTransform* r, Box want, const char* label) {
    const Box got = BoxOf(r);
    EXPECT_NEAR(got.left, want.left, 0.01f) << label << " " << r->sceneObject()->name() << " left";
    EXPECT_NEAR(got.top, want.top, 0.01f) << label << " " << r->sceneObject()->name() << " top";
    EXPECT_NEAR(got.width, want.width, 0.01f) << label << " " << r->sceneObject()->name() << " width";
    EXPECT_NEAR(got.height, want.height, 0.01f) << label << " " << r->sceneObject()->name() << " height";
  }
};

// The fields speak of the main and the cross axis instead of width and height, so that the same
// table serves rows and columns.
struct LineCase {
  const char* label;
  bool vertical;
  float length;  // the parent's size along the line
  // Control lets the group set the children's size, expand shares out free space; first along the
  // line, then across it.
  bool controlMain, expandMain, controlCross, expandCross;
  TextAnchor alignment;
  bool reverse;
  // Expected main-axis start and size of the three children, and cross-axis start and size.
  float start[3], size[3];
  // One pair is enough, because the three children are alike and share their place across the
  // line.
  float crossStart, crossSize;
};

// Parent: `length` along the line, 100 across; padding left 10, right 20, top 5, bottom 15;
// spacing 10; children: min 20, preferred 50, own size 40 x 30.
class LineLayoutTest : public LayoutTest, public ::testing::WithParamInterface<LineCase> {};

// Sets up the group first, adds three equal children, then runs a single pass, which has to settle
// both axes. For a column the sides of the parent are swapped, so that the length runs along the
// line in either case.
TEST_P(LineLayoutTest, PlacesChildren) {
  const LineCase& c = GetParam();
  RectTransform* parent = MakeParent(c.vertical ? Vector2(100, c.length) : Vector2(c.length, 100));
  HorizontalOrVerticalLayoutGroup* group;
  if (c.vertical) group = parent->sceneObject()->AddComponent<VerticalLayoutGroup>();
  else group = parent->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom. A row of 300 x 100 keeps 270 x 80 inside, a column of
  // 100 x 300 keeps 70 x 280.
  group->setPadding({10, 20, 5, 15});
  group->setSpacing(10);
  group->setChildAlignment(c.alignment);
  group->setReverseArrangement(c.reverse);
  // Main is the height for a column and the width for a row. All four flags are set, so no case
  // rests on the group's defaults.
  if (c.vertical) {
    group->setChildControlHeight(c.controlMain);
    group->setChildForceExpandHeight(c.expandMain);
    group->setChildControlWidth(c.controlCross);
    group->setChildForceExpandWidth(c.expandCross);
  } else {
    group->setChildControlWidth(c.controlMain);
    group->setChildForceExpandWidth(c.expandMain);
    group->setChildControlHeight(c.controlCross);
    group->setChildForceExpandHeight(c.expandCross);
  }
  // Minimum 20 and preferred 50 hold across the line too, which is why the cross size is 50 where
  // the group controls it without expanding.
  RectTransform* kids[3] = {AddChild(parent, "A", 20, 50, -1), AddChild(parent, "B", 20, 50, -1), AddChild(parent, "C", 20, 50, -1)};
  LayoutRebuilder::RebuildDirty();
  for (int i = 0; i < 3; ++i) {
    const Box box = c.vertical ? Box{c.crossStart, c.start[i], c.crossSize, c.size[i]}
                               : Box{c.start[i], c.crossStart, c.size[i], c.crossSize};
    ExpectBox(kids[i], box, c.label);
  }
}

// A third of the free space in a row of 300: inside are 270, and three children of 50 with two
// gaps of 10 take 170, leaving 100.
constexpr float k3 = 100.0f / 3.0f;

// Worked cases: MiddleCenter moves the row by half of the free 100, from 10 to 60, and LowerRight
// by all of it, to 110. Squeezed has 130 between the totals 110 and 200, so each child gets (130 -
// 110) / (200 - 110) = 2 / 9 of the way from 20 to 50, about 26.67. NoControlCentred has 3 * 40 +
// 20 = 140 of content in 270, so it starts at 10 + 65 = 75. VerticalExpand shares 280 - 20 = 260
// among three children.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLayoutTest,
    ::testing::Values(
        // Preferred sizes fit; no flexible space: the row sits by the alignment.
        LineCase{"UpperLeft", false, 300, true, false, true, false, TextAnchor::UpperLeft, false, {10, 70, 130}, {50, 50, 50}, 5, 50},
        LineCase{"MiddleCenter", false, 300, true, false, true, false, TextAnchor::MiddleCenter, false, {60, 120, 180}, {50, 50, 50}, 20, 50},
        LineCase{"LowerRight", false, 300, true, false, true, false, TextAnchor::LowerRight, false, {110, 170, 230}, {50, 50, 50}, 35, 50},
        // Force expand shares the free 100 equally; across, the child fills the inner height.
        LineCase{"Expand", false, 300, true, true, true, true, TextAnchor::UpperLeft, false, {10, 70 + k3, 130 + 2 * k3}, {50 + k3, 50 + k3, 50 + k3}, 5, 80},
        // Between the minimum (110) and preferred (200) totals, sizes go proportionally.
        LineCase{"Squeezed", false, 130, true, false, true, false, TextAnchor::UpperLeft, false,
                 {10, 10 + 20 + 30 * (2.0f / 9) + 10, 10 + 2 * (20 + 30 * (2.0f / 9) + 10)}, {20 + 30 * (2.0f / 9), 20 + 30 * (2.0f / 9), 20 + 30 * (2.0f / 9)}, 5, 50},
        // Below the minimum the children keep their minimum and overflow.
        LineCase{"BelowMinimum", false, 50, true, false, true, false, TextAnchor::UpperLeft, false, {10, 40, 70}, {20, 20, 20}, 5, 50},
        // Without child control the own sizes (40 x 30) stay and are placed in their cells.
        LineCase{"NoControl", false, 300, false, false, false, false, TextAnchor::UpperLeft, false, {10, 60, 110}, {40, 40, 40}, 5, 30},
        LineCase{"NoControlCentred", false, 300, false, false, false, false, TextAnchor::MiddleCenter, false, {75, 125, 175}, {40, 40, 40}, 30, 30},
        LineCase{"Reversed", false, 300, true, false, true, false, TextAnchor::UpperLeft, true, {130, 70, 10}, {50, 50, 50}, 5, 50},
        LineCase{"Vertical", true, 300, true, false, true, false, TextAnchor::UpperLeft, false, {5, 65, 125}, {50, 50, 50}, 10, 50},
        LineCase{"VerticalExpand", true, 300, true, true, true, true, TextAnchor::UpperLeft, false, {5, 15 + 260.0f / 3, 25 + 520.0f / 3}, {260.0f / 3, 260.0f / 3, 260.0f / 3}, 10, 70},
        LineCase{"VerticalLowerCenter", true, 300, true, false, true, false, TextAnchor::LowerCenter, false, {115, 175, 235}, {50, 50, 50}, 20, 50}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

// One grid setting with the cell expected for each child. Columns and rows count from the upper
// left, whatever the start corner.
struct GridCase {
  const char* label;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  // The Flexible rows pass 2 as well and still expect three columns, so the count must have no
  // effect there.
  int constraintCount;
  TextAnchor alignment;
  // Cell column and row of each of the five children, and the offset of the grid.
  int column[5], row[5];
  // Where the upper-left cell starts in the parent: 0 unless the alignment moves the grid.
  float offsetX, offsetY;
};

// Parent 200 x 200, cells 50 x 40, spacing 10 x 5, five children.
class GridLayoutTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// Fills a grid with five children, one more than two full rows or columns of two can hold, and
// checks the cell in which each one ends up.
TEST_P(GridLayoutTest, PlacesCells) {
  const GridCase& c = GetParam();
  RectTransform* parent = MakeParent({200, 200});
  auto* grid = parent->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->setCellSize({50, 40});
  grid->setSpacing({10, 5});
  grid->setStartCorner(c.corner);
  grid->setStartAxis(c.axis);
  grid->setConstraint(c.constraint);
  grid->setConstraintCount(c.constraintCount);
  grid->setChildAlignment(c.alignment);
  std::vector<RectTransform*> kids;
  // Without layout elements the children have only their own 40 x 30, so the expected 50 x 40 must
  // come from the cell size.
  for (const char* name : {"0", "1", "2", "3", "4"}) kids.push_back(AddChild(parent, name));
  LayoutRebuilder::RebuildDirty();
  // One step is a cell plus its gap, 50 + 10 = 60 across and 40 + 5 = 45 down. Column 2 in row 1
  // thus starts at (120, 45) plus the offset.
  for (int i = 0; i < 5; ++i)
    ExpectBox(kids[static_cast<std::size_t>(i)], {c.offsetX + 60.0f * static_cast<float>(c.column[i]), c.offsetY + 45.0f * static_cast<float>(c.row[i]), 50, 40}, c.label);
}

using Grid = GridLayoutGroup;
// Three columns fit into 200, as 3 * 50 + 2 * 10 = 170, while a fourth would need 230. Five
// children then make two rows, 2 * 40 + 5 = 85 high, and centring moves them by (200 - 170) / 2 =
// 15 and (200 - 85) / 2 = 57.5. UpperRight mirrors the columns and LowerLeft the rows.
// VerticalFixedRows fills a column of two before it starts the next.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutTest,
    ::testing::Values(
        GridCase{"Flexible", Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, TextAnchor::UpperLeft,
                 {0, 1, 2, 0, 1}, {0, 0, 0, 1, 1}, 0, 0},
        GridCase{"UpperRight", Grid::Corner::UpperRight, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, TextAnchor::UpperLeft,
                 {2, 1, 0, 2, 1}, {0, 0, 0, 1, 1}, 0, 0},
        GridCase{"LowerLeft", Grid::Corner::LowerLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, TextAnchor::UpperLeft,
                 {0, 1, 2, 0, 1}, {1, 1, 1, 0, 0}, 0, 0},
        GridCase{"Centred", Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, TextAnchor::MiddleCenter,
                 {0, 1, 2, 0, 1}, {0, 0, 0, 1, 1}, 15, 57.5f},
        GridCase{"FixedColumns", Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 2, TextAnchor::UpperLeft,
                 {0, 1, 0, 1, 0}, {0, 0, 1, 1, 2}, 0, 0},
        GridCase{"VerticalFixedRows", Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::FixedRowCount, 2, TextAnchor::UpperLeft,
                 {0, 0, 1, 1, 2}, {0, 1, 0, 1, 0}, 0, 0}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.label); });

TEST_F(LayoutTest, LayoutElementsDecideByPriorityAndIgnoredChildrenStayPut) {
  RectTransform* parent = MakeParent({300, 100});
  auto* group = parent->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  // Without expansion the children keep their preferred widths, so B has to start where A's 60
  // end.
  group->setChildForceExpandWidth(false);
  RectTransform* a = AddChild(parent, "A", 0, 60, -1);
  RectTransform* ignored = AddChild(parent, "Ignored", 0, 500, -1);
  // It stands between A and B and asks for 500, so B starting at 60 shows that it took no space.
  ignored->sceneObject()->GetComponent<LayoutElement>()->setIgnoreLayout(true);
  ignored->setAnchoredPosition({7, 8});
  RectTransform* b = AddChild(parent, "B");
  auto* low = b->sceneObject()->AddComponent<LayoutElement>();
  low->setPreferredWidth(90);
  auto* high = b->sceneObject()->AddComponent<LayoutElement>();
  high->setPreferredWidth(30);
  // Priority 2 beats the default 1, so the 30 wins although 90 is larger.
  high->setLayoutPriority(2);
  LayoutRebuilder::RebuildDirty();
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(b), 30.0f);
  // The height of 100 comes from the group's defaults across the line; only the expansion of
  // widths was switched off.
  ExpectBox(a, {0, 0, 60, 100}, "priority");
  ExpectBox(b, {60, 0, 30, 100}, "priority");
  EXPECT_EQ(ignored->anchoredPosition(), Vector2(7, 8));
  // A disabled element has no say.
  high->setEnabled(false);
  // Sizes are read from the components on each call, so the change shows without a layout pass.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(b), 90.0f);
  // Preferred is never below minimum; missing values read 0.
  low->setMinWidth(120);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(b), 120.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(b), 0.0f);
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsSize) {
  // Too small for a single cell, so the size found later can only come from the fitter.
  RectTransform* parent = MakeParent({10, 10});
  auto* grid = parent->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->setCellSize({50, 40});
  grid->setSpacing({10, 5});
  grid->setPadding({1, 2, 3, 4});
  grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->setConstraintCount(2);
  auto* fitter = parent->sceneObject()->AddComponent<ContentSizeFitter>();
  fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->setVerticalFit(ContentSizeFitter::FitMode::MinSize);
  for (const char* name : {"0", "1", "2", "3", "4"}) AddChild(parent, name);
  LayoutRebuilder::RebuildDirty();
  // Two columns of 60 less the gap after the last give 110, and padding 1 + 2 makes 113.
  EXPECT_FLOAT_EQ(parent->rect().width, 3 + 2 * 60 - 10);
  // Five children in two columns need three rows: 3 * 45 - 5 = 130, and padding 3 + 4 makes 137.
  EXPECT_FLOAT_EQ(parent->rect().height, 7 + 3 * 45 - 5);
  fitter->setVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
  // With the fit switched off, the height set by hand has to survive the next pass.
  parent->setSizeDelta({parent->sizeDelta().x, 99});
  LayoutRebuilder::RebuildDirty();
  EXPECT_FLOAT_EQ(parent->rect().height, 99);
}

TEST_F(LayoutTest, NestedGroupsReportTheirSizesUpwards) {
  RectTransform* parent = MakeParent({400, 300});
  auto* row = parent->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->setChildForceExpandWidth(false);
  row->setChildForceExpandHeight(false);
  // The column gets no LayoutElement, so its size reaches the row only through the totals of the
  // group added to it.
  RectTransform* column = AddChild(parent, "Column");
  auto* vertical = column->sceneObject()->AddComponent<VerticalLayoutGroup>();
  vertical->setSpacing(4);
  vertical->setChildForceExpandWidth(false);
  vertical->setChildForceExpandHeight(false);
  // The values count for both axes: the column needs max(70, 30) = 70 across and 70 + 4 + 30 = 104
  // down.
  AddChild(column, "X", 0, 70, -1);
  AddChild(column, "Y", 0, 30, -1);
  LayoutRebuilder::RebuildDirty();
  // The column is as wide as its widest child and as tall as both plus spacing (it has no
  // flexible size: nothing in it expands).
  ExpectBox(column, {0, 0, 70, 104}, "nested");
}

TEST_F(LayoutTest, ChangesRebuildBeforeTheNextPassOnly) {
  RectTransform* parent = MakeParent({300, 100});
  auto* group = parent->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  group->setChildForceExpandWidth(false);
  RectTransform* a = AddChild(parent, "A", 0, 50, -1);
  LayoutRebuilder::RebuildDirty();
  EXPECT_FALSE(LayoutRebuilder::HasDirty());
  ExpectBox(a, {0, 0, 50, 100}, "first");

  // An element's setter marks the layout; the change shows after the pass.
  a->sceneObject()->GetComponent<LayoutElement>()->setPreferredWidth(80);
  EXPECT_TRUE(LayoutRebuilder::HasDirty());
  // Still the old width, because a setter only queues the root and the pass moves the rectangles.
  EXPECT_FLOAT_EQ(a->rect().width, 50);
  LayoutRebuilder::RebuildDirty();
  EXPECT_FLOAT_EQ(a->rect().width, 80);

  // A child added, hidden or a parent resized with no setter involved: found by watching.
  RectTransform* b = AddChild(parent, "B", 0, 20, -1);
  LayoutRebuilder::RebuildDirty();
  // B starts at 80, right after the new width of A.
  ExpectBox(b, {80, 0, 20, 100}, "added");
  a->sceneObject()->SetActive(false);
  LayoutRebuilder::RebuildDirty();
  // CollectChildren leaves out the inactive A, so B moves from 80 to 0.
  ExpectBox(b, {0, 0, 20, 100}, "hidden");
  parent->setSizeDelta({300, 40});
  LayoutRebuilder::RebuildDirty();
  // The group's own size is part of its signature, so resizing the parent is enough to lay B out
  // again.
  EXPECT_FLOAT_EQ(b->rect().height, 40);
  // A steady layout marks nothing.
  LayoutRebuilder::RebuildDirty();
  EXPECT_FALSE(LayoutRebuilder::HasDirty());
  Object::DestroyImmediate(parent->sceneObject());
  // No expectation follows: the pass just has to get through after the watched group and its
  // children are destroyed.
  LayoutRebuilder::RebuildDirty();
}

TEST_F(LayoutTest, TheUIStepLaysOutBeforeDrawing) {
  RectTransform* parent = MakeParent({300, 100});
  parent->sceneObject()->AddComponent<VerticalLayoutGroup>();
  // The child's own size is 40 x 30, so the expected 300 x 100 shows that the group has stretched
  // it.
  RectTransform* a = AddChild(parent, "A");
  // The rebuilder is not called here; it runs through the layout pass it has registered with
  // UIFrame.
  UIFrame::Run();
  ExpectBox(a, {0, 0, 300, 100}, "ui step");
  // A graphic's report of a new preferred size reaches the rebuilder.
  LayoutRebuilder::RebuildDirty();
  // The report goes through the registered handler to MarkLayoutForRebuild, which queues the
  // parent, since the group sits there.
  UIFrame::MarkLayoutDirty(a);
  EXPECT_TRUE(LayoutRebuilder::HasDirty());
}

TEST_F(LayoutTest, TemplatesDeclareLayoutComponents) {
  // The template names fields by their member names and enum values by their enumerators.
  SceneObject* root = SceneTemplate::Parse(R"({
    "name": "List", "rect": {"sizeDelta": [300, 100]},
    "components": [{"type": "HorizontalLayoutGroup", "m_Padding": {"m_Left": 10}, "m_ChildAlignment": "MiddleCenter",
                    "m_Spacing": 5, "m_ChildForceExpandWidth": false}],
    "children": [{"name": "A", "rect": {}, "components": [{"type": "LayoutElement", "m_PreferredWidth": 40}]}]
  })", "list")->Instantiate();
  auto* group = root->GetComponent<HorizontalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  // Only the left padding is given in the template, so the other three sides keep their 0.
  EXPECT_EQ(group->padding(), RectOffset(10, 0, 0, 0));
  EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(group->spacing(), 5);
  LayoutRebuilder::RebuildDirty();
  auto* a = static_cast<RectTransform*>(root->transform()->GetChild(0));
  // Left padding 10 leaves 290 of the 300. Centring the 40 wide child gives 10 + 250 * 0.5 = 135,
  // and the spacing plays no part with a single child.
  EXPECT_NEAR(BoxOf(a).left, 10 + (290 - 40) * 0.5f, 0.01f);
  const std::string text = SceneTemplate::Write(root);
  // Writing must give back the enumerator's name and not its number 4.
  EXPECT_NE(text.find("\"m_ChildAlignment\": \"MiddleCenter\""), std::string::npos) << text;
}

}  // namespace
