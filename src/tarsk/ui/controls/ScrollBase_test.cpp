/*
 * Exercises the virtualised list through a minimal row type and a fixture that wires a complete
 * scroll view by hand. Items are 100 long in a view 400 high, so pixel distances translate
 * directly into entry numbers in the expectations. Building is deferred: a test sets its options,
 * calls Build, which requests the list and lets two frames pass, then reads the rows, positions
 * and counters filled by the callbacks. After ScrollAsPixel the tests also run frames before
 * looking at rows, which gives the list time to recycle them.
 */
#include "tarsk/ui/controls/ScrollBase.h"

#include <gtest/gtest.h>

#include <set>

#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Tarsk;

class RowItem : public ScrollItemBase {
 public:
  int binds = 0;
};

class RowList : public ScrollBase<RowItem> {};

// A vertical list: a 200 x 400 view at the lower left, items 100 long.
class ScrollListTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* root = Place("List", canvas->transform(), {0, 0, 200, 400});
    // Kept inactive until everything is wired, so that the components added below do not start
    // before Configure has handed over their references.
    root->SetActive(false);
    list = root->AddComponent<RowList>();
    auto* view = MakeImage("View", root->transform(), {0, 0, 200, 400});
    view->sceneObject()->AddComponent<Engine::RectMask2D>();
    scroll = view->sceneObject()->AddComponent<ScrollRectUI>();
    scroll->setHorizontal(false);
    // Without inertia the content stops where a swipe or pixel step leaves it, which keeps the
    // expected positions exact.
    scroll->setInertia(false);
    auto* c = Place("Content", view->transform(), {0, 0, 200, 400});
    content = c->AddComponent<ScrollContent>();
    auto* crt = Rt(c->transform());
    // Anchored and pivoted at the top edge, so the anchored y equals the distance advanced: 0 at
    // rest, 150 after scrolling 150 pixels.
    crt->setAnchorMin({0, 1});
    crt->setAnchorMax({1, 1});
    crt->setPivot({0.5f, 1});
    crt->setSizeDelta({0, 400});
    crt->setAnchoredPosition({0, 0});
    scroll->setContent(crt);
    auto* item = Place("Item", c->transform(), {0, 0, 200, 100});
    prefab = item->AddComponent<RowItem>();
    list->Configure(scroll, content, prefab, 100);
    // Set before activation so the first binds are recorded too. The index is read here, so the
    // list must have assigned it before it calls the handler.
    list->OnInitializeItem = [this](RowItem* i) {
      ++i->binds;
      bound.push_back(i->Index());
    };
    root->SetActive(true);
  }
  // The request is only carried out in a later frame, hence the two frames. Options such as
  // SetGrid, SetLoop or SetItemSize are set before this call.
  void Build(int count, int start = 0) {
    list->Create(count, start, [this] { ++completions; }, false);
    Frames(2);
  }
  // Inactive objects count as well, so a row that was created but hidden would still change the
  // result.
  std::size_t ItemObjects() { return list->sceneObject()->GetComponentsInChildren<RowItem>(true).size(); }
  // Keeps the list's own iteration order and drops hidden items, so the result checks both order
  // and visibility.
  std::vector<int> ShownIndices() {
    std::vector<int> out;
    list->ForEachScrollItem([&](RowItem* i) {
      if (i->sceneObject()->activeInHierarchy()) out.push_back(i->Index());
    });
    return out;
  }

  RowList* list = nullptr;
  ScrollRectUI* scroll = nullptr;
  ScrollContent* content = nullptr;
  RowItem* prefab = nullptr;
  std::vector<int> bound;
  int completions = 0;
};

TEST_F(ScrollListTest, BuildsViewOverItemSizePlusTwoRowsAndNoneWhileScrolling) {
  Build(10000);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(list->ItemCount(), 400 / 100 + 2);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const std::size_t objects = ItemObjects();
  // Forget the initial binds; from here on the record holds only what recycling produced.
  bound.clear();
  for (int f = 0; f < 120; ++f) {
    list->ScrollAsPixel(137.5f);
    Frames();
  }
  EXPECT_EQ(ItemObjects(), objects) << "rows are moved, never made";
  EXPECT_EQ(list->ItemCount(), 6);
  for (int i : bound) {
    EXPECT_GE(i, 0);
    EXPECT_LT(i, 10000);
  }
  const auto shown = ShownIndices();
  ASSERT_EQ(shown.size(), 6u);
  // 120 steps of 137.5 make 16500 pixels, so entry 165 heads the view. The first shown entry is
  // 164, because one row is kept ahead of the view start.
  EXPECT_EQ(shown.front(), static_cast<int>(120 * 137.5f / 100) - 1);
  for (std::size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], shown[k - 1] + 1) << "rows in display order";
}

TEST_F(ScrollListTest, DraggingRebindsRowsInBothDirections) {
  Build(50);
  // The upward swipe covers 300 pixels and advances the list; the reverse swipe must bring entry 0
  // back to the front.
  Swipe({100, 50}, {100, 350}, 6);
  const auto down = ShownIndices();
  EXPECT_GE(down.front(), 1);
  Swipe({100, 350}, {100, 50}, 6);
  EXPECT_EQ(ShownIndices().front(), 0);
}

TEST_F(ScrollListTest, ZeroItemsShowsTheEmptyTextAndStillCompletes) {
  auto* label = Place("Empty", list->transform(), {0, 0, 200, 50})->AddComponent<TextMeshUI>();
  // Hidden first, so that finding it active later proves the list switched it on.
  label->sceneObject()->SetActive(false);
  list->SetEmptyDataTextLabel(label);
  Build(0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(scroll->sceneObject()->activeSelf());
  EXPECT_TRUE(label->sceneObject()->activeSelf());
}

TEST_F(ScrollListTest, TwoRequestsBeforeTheBuildRunOnlyTheLastAndCompleteBoth) {
  list->Create(3, 0, [this] { ++completions; }, false);
  // Replaces the pending request for 3 entries before any frame has run. Only 20 entries are
  // built, yet the callbacks of both requests must fire, or the first caller would wait for ever.
  list->Create(20, 0, [this] { ++completions; }, false);
  Frames(2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(list->DataCount(), 20);
  EXPECT_EQ(list->ItemCount(), 6);
}

TEST_F(ScrollListTest, ShortListGetsOneRowPerDataRowAndNoScrolling) {
  // Three items take 300 of the 400 pixels, so everything fits: no spare rows are needed and the
  // scroll rect is disabled.
  Build(3, 2);
  EXPECT_EQ(list->ItemCount(), 3);
  EXPECT_FALSE(scroll->enabled());
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2})) << "the start index is ignored";
}

TEST_F(ScrollListTest, GridOfThreeMakesFourDataRowsAndHidesTheRest) {
  list->SetGrid(3);
  // Ten entries in rows of three need four rows, or 12 cells. The last two cells have no entry and
  // must be inactive, so ShownIndices stops at 9.
  Build(10);
  EXPECT_EQ(list->GridCount(), 3);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ScrollListTest, LoopingListWrapsPastTheStart) {
  list->SetLoop(true);
  Build(3);
  // A negative step moves back before entry 0. One row is recycled to the front at scroll index
  // -1, which wraps to entry 2 of 3.
  list->ScrollAsPixel(-50);
  Frames();
  const auto shown = ShownIndices();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 2) << "dragging back past index 0 shows the last entry";
}

// An item size of zero would divide by zero and loop for ever; the list refuses it.
TEST_F(ScrollListTest, ZeroItemSizeBuildsNothingLogsAndCompletes) {
  list->SetItemSize(0);
  Build(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_EQ(list->GetViewItemCount(), 0);
  EXPECT_EQ(list->GetScrollPage(), 0);
}

TEST_F(ScrollListTest, DestroyedBeforeTheBuildStillCallsBack) {
  list->Create(5, [this] { ++completions; });
  // The request is still pending when its list dies. The callback captures the fixture, not the
  // list, so it can still run; the list pointer must not be used after this line.
  Engine::Object::DestroyImmediate(list->sceneObject());
  Frames(2);
  EXPECT_EQ(completions, 1);
}

// Auto-fit on a list at rest: the content is put a share of an item past a boundary and set
// gliding; the snap goes on to the next boundary only past the 50 percent threshold.
struct SnapCase {
  const char* name;
  float passed;      // how far the content has advanced past row 0
  float landsAt;     // the content's anchored y after the snap
  int page;          // what OnFitItem receives
};

// Runs the same snap steps for each SnapCase on top of the list fixture.
class ScrollSnapTest : public ScrollListTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(ScrollSnapTest, SnapsBackOrOnByTheShareOfTheItemPassed) {
  const SnapCase& c = GetParam();
  list->SetAutoFit(true, 300, 50);
  std::vector<int> pages;
  list->OnFitItem = [&pages](int page) { pages.push_back(page); };
  Build(100);
  // The content's own sign is reversed for a vertical list: adding -60 raises the anchored y to
  // 60.
  content->AddAnchoredPosition(-c.passed);
  // A small velocity marks the list as gliding, so the fit is reported as pending until the next
  // frame performs the snap.
  list->SetVelocity(1, UI::ScrollDirection::NONE);
  EXPECT_FALSE(list->IsFitDone);
  Frames();
  EXPECT_TRUE(list->IsFitDone);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.landsAt);
  // The handler must fire exactly once. At 160 the list is 60 percent into entry 1, so it goes on
  // to y 200 and reports page 2.
  EXPECT_EQ(pages, (std::vector<int>{c.page}));
}

INSTANTIATE_TEST_SUITE_P(Shares, ScrollSnapTest,
                         ::testing::Values(SnapCase{"FortyPercentSnapsBack", 40, 0, 0},
                                           SnapCase{"SixtyPercentSnapsOn", 60, 100, 1},
                                           SnapCase{"OneAndSixtyPercentSnapsToTheSecond", 160, 200, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollListTest, NewDataCountResizesTheContentWithoutRebindingUntilAsked) {
  Build(10);
  bound.clear();
  // Only the content length follows at once, 20 times 100. The rows keep their items until
  // InitializeScrollItem binds them again.
  list->SetDataCount(20);
  EXPECT_EQ(list->DataCount(), 20);
  EXPECT_FLOAT_EQ(Rt(content->transform())->sizeDelta().y, 2000.0f);
  EXPECT_EQ(list->ItemCount(), 6) << "rows stay";
  EXPECT_TRUE(bound.empty());
  list->InitializeScrollItem();
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "every item once, indices unchanged";
}

TEST_F(ScrollListTest, FitItemIsTheFirstRowAfterTheViewStart) {
  Build(100);
  // At 150, entry 1 spans 100 to 200 and still reaches into the view, so it is the fit item. At
  // 200 it ends exactly at the view start and entry 2 takes over.
  list->ScrollAsPixel(150);
  Frames();
  EXPECT_EQ(list->GetFitItem(), nullptr) << "only with auto-fit";
  list->SetAutoFit(true, 300, 50);
  RowItem* fit = list->GetFitItem();
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->Index(), 1);
  list->ScrollAsPixel(50);
  Frames();
  ASSERT_NE(list->GetFitItem(), nullptr);
  EXPECT_EQ(list->GetFitItem()->Index(), 2) << "a row exactly at the view start does not count";
}

TEST_F(ScrollListTest, GateThatNeverContinuesKeepsTheRecycledRowsContent) {
  Build(100);
  std::vector<std::pair<int, bool>> asked;
  // The third argument, the continuation, is dropped unnamed, so the gate never lets the re-bind
  // go ahead.
  list->OnUpdateItemParent = [&asked](int scrollIndex, bool isUnder, System::Action<>) {
    asked.emplace_back(scrollIndex, isUnder);
  };
  bound.clear();
  list->ScrollAsPixel(150);
  Frames();
  // Scrolling 150 recycles one row. Entry 0's row moves behind entries 1 to 5 and is asked for as
  // scroll index 6, with isUnder false for forward movement.
  EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{6, false}}));
  EXPECT_TRUE(bound.empty()) << "nothing is re-bound until the gate continues";
  EXPECT_EQ(list->FetchItem(6), nullptr);
  EXPECT_NE(list->FetchItem(0), nullptr) << "the recycled row still shows its old entry";
}

TEST_F(ScrollListTest, ScrollToViewMovesOnlyForEntriesOutsideTheShownRows) {
  Build(100);
  list->ScrollItemToView(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "3 lies between the first and last shown entries";
  list->ScrollItemToView(50);
  Frames();
  // Four rows fill the view, so entries 47 to 50 are visible when the content stands at 4700.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f * (51 - 4)) << "entry 50 ends the view";
  list->ScrollItemToView(10);
  Frames();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f * 10) << "entry 10 heads the view";
}

// Scroll curves on the vertical list: t runs from the view's bottom (0) to its top (1); the
// first row stands at t = 0.75 and the second at 0.5.
struct CurveCase {
  const char* name;
  bool xOn, yOn;
  float xValue, yValue;
  bool xKeys;
  float rowX0, rowX1;    // the rows' anchored x
  float itemY0, itemY1;  // their items' anchored y
};

// Applies each CurveCase to the same list; the x curve moves whole rows, the y curve moves the
// items inside them.
class ScrollCurveTest : public ScrollListTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(ScrollCurveTest, OffsetsRowsAndItemsByWhereTheyStandInTheView) {
  const CurveCase& c = GetParam();
  // These keys form a straight line from 0 to 1, so the curve returns t itself and each expected
  // offset is t times the value: 0.75 * 100 = 75 and 0.5 * 100 = 50 for the rows.
  const std::vector<ScrollCurveKey> linear{{0, 0, 1, 1}, {1, 1, 1, 1}};
  list->SetScrollCurveX(c.xOn, c.xKeys ? linear : std::vector<ScrollCurveKey>{}, c.xValue);
  list->SetScrollCurveY(c.yOn, linear, c.yValue);
  Build(10);
  Frames(1);
  const auto& rows = list->ScrollItemParents();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_NEAR(rows[0]->anchoredPosition().x, c.rowX0, 0.01f);
  EXPECT_NEAR(rows[1]->anchoredPosition().x, c.rowX1, 0.01f);
  EXPECT_NEAR(list->ItemsOf(rows[0].Get())[0]->anchoredPosition().y, c.itemY0, 0.01f);
  EXPECT_NEAR(list->ItemsOf(rows[1].Get())[0]->anchoredPosition().y, c.itemY1, 0.01f);
}

// The last two cases show that the curves depend on each other: a zero x value, or an x curve
// without keys, also cancels the y offsets although the y curve is on.
INSTANTIATE_TEST_SUITE_P(Curves, ScrollCurveTest,
                         ::testing::Values(CurveCase{"XOnRows", true, false, 100, 0, true, 75, 50, 0, 0},
                                           CurveCase{"YOnItems", false, true, 0, 40, true, 0, 0, 30, 20},
                                           CurveCase{"Both", true, true, -100, 40, true, -75, -50, 30, 20},
                                           CurveCase{"ZeroValueSwitchesAllOff", true, true, 0, 40, true, 0, 0, 0, 0},
                                           CurveCase{"CurveWithoutKeysSwitchesAllOff", true, true, 100, 40, false, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollListTest, CurveFollowsARowAsItScrolls) {
  list->SetScrollCurveX(true, {{0, 0, 1, 1}, {1, 1, 1, 1}}, 100);
  Build(10);
  Frames(1);
  ScrollItemParent* second = list->ScrollItemParents()[1].Get();
  EXPECT_NEAR(second->anchoredPosition().x, 50, 0.01f);
  // Exactly one item length does not yet trigger recycling, so the pointer still refers to the
  // same row, now standing at t = 0.75.
  list->ScrollAsPixel(100);  // the second row takes the first one's place
  Frames(1);
  EXPECT_NEAR(second->anchoredPosition().x, 75, 0.01f);
}

}  // namespace
