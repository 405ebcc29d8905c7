// The chapter list's scroll: where an index stands at each alignment, the eased glide to it over
// its duration, the jump, a finger taking the list over, and the chosen index told once a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/events/EventData.h"
#include "lumeva/chat/ChatTalkList.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using Lumeva::Alignment;
using Lumeva::Scripts::Chat::Talk::Main::TalkAreaHeaderSummaryScroll;

TEST(ChatSummaryScrollRules, AlignmentsEaseAndOffsetsWithinTheListsEnds) {
  EXPECT_EQ(TalkAreaHeaderSummaryScroll::GetAlignment(Alignment::Upper), 0.0f);
  EXPECT_EQ(TalkAreaHeaderSummaryScroll::GetAlignment(Alignment::Middle), 0.5f);
  EXPECT_EQ(TalkAreaHeaderSummaryScroll::GetAlignment(Alignment::Lower), 1.0f);
  // In-out quint: slow at both ends, half way at the middle, symmetric.
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(0), 0);
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(1), 1);
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(0.25f), 16.0f * std::pow(0.25f, 5.0f));
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(0.75f), 1.0f - TalkAreaHeaderSummaryScroll::EaseInOutQuint(0.25f));
  EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::EaseInOutQuint(2), 1);
  struct Case {
    int index, count;
    float alignment, expected;
  };
  // 100-pixel items in a 400-pixel view.
  for (const Case& c : std::vector<Case>{{0, 20, 0.5f, 0},      // the head cannot move below the top
                                         {10, 20, 0.0f, 1000},  // at the top of the view
                                         {10, 20, 0.5f, 850},   // in the middle
                                         {10, 20, 1.0f, 700},   // at the bottom
                                         {19, 20, 0.0f, 1600},  // the tail cannot leave the bottom
                                         {1, 3, 0.5f, 0}}) {    // a list shorter than the view stays
    EXPECT_FLOAT_EQ(TalkAreaHeaderSummaryScroll::TargetOffset(c.index, c.count, 100, 400, c.alignment), c.expected)
        << c.index << " of " << c.count << " at " << c.alignment;
  }
}

class ChatSummaryScrollTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto parts = MakeVerticalList(canvas->transform(), 400, 100);
    parts.scroll->setInertia(false);
    list = parts.listObject->AddComponent<TalkAreaHeaderSummaryScroll>();
    list->Configure(parts.scroll, parts.content, parts.itemObject->AddComponent<Tarsk::ScrollItemBase>(), 100);
    list->OnSelectionChanged = [this](int i) { changes.push_back(i); };
    parts.listObject->SetActive(true);
    list->Create(20, 0, nullptr, false);
    Frames(2);
  }
  TalkAreaHeaderSummaryScroll* list = nullptr;
  std::vector<int> changes;
};

TEST_F(ChatSummaryScrollTest, GlidesOnTheCurveJumpsAndTellsTheChosenIndexOnce) {
  ASSERT_FLOAT_EQ(list->Offset(), 0);
  list->ScrollTo(10, 0.3f, &TalkAreaHeaderSummaryScroll::EaseInOutQuint, Alignment::Middle);
  EXPECT_EQ(list->SelectedIndex(), 10);
  EXPECT_TRUE(list->IsGliding());
  Frames(1, 0.075);  // a quarter of the way in time
  EXPECT_NEAR(list->Offset(), 850 * TalkAreaHeaderSummaryScroll::EaseInOutQuint(0.25f), 0.5f);
  Frames(1, 0.075);
  EXPECT_NEAR(list->Offset(), 425, 0.5f);
  Frames(2, 0.075);
  EXPECT_NEAR(list->Offset(), 850, 0.01f);
  EXPECT_FALSE(list->IsGliding());
  Frames(3);
  EXPECT_NEAR(list->Offset(), 850, 0.01f);  // it stays there
  // The rows in view follow the position.
  std::vector<int> shown;
  list->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
    if (item->sceneObject()->activeInHierarchy()) shown.push_back(item->Index());
  });
  EXPECT_NE(std::find(shown.begin(), shown.end(), 10), shown.end());

  // The same index again is no change; a jump moves at once.
  list->ScrollTo(10, 0.3f, &TalkAreaHeaderSummaryScroll::EaseInOutQuint, Alignment::Middle);
  list->JumpTo(19, Alignment::Upper);
  EXPECT_FALSE(list->IsGliding());
  EXPECT_NEAR(list->Offset(), 1600, 0.01f);
  EXPECT_EQ(changes, (std::vector<int>{10, 19}));

  // A new list forgets the choice, so choosing the head again is told.
  list->ClearSelection();
  list->ScrollTo(19, 0.3f, &TalkAreaHeaderSummaryScroll::EaseInOutQuint, Alignment::Lower);
  EXPECT_EQ(changes, (std::vector<int>{10, 19, 19}));
}

TEST_F(ChatSummaryScrollTest, AFingerOnTheListEndsTheGlideWhereItIs) {
  list->ScrollTo(15, 0.3f, &TalkAreaHeaderSummaryScroll::EaseInOutQuint, Alignment::Upper);
  Frames(1, 0.1);
  const float at = list->Offset();
  EXPECT_GT(at, 0);
  Engine::PointerEventData data(nullptr);
  auto* scroll = list->sceneObject()->GetComponentInChildren<Tarsk::ScrollRectUI>();
  scroll->OnBeginDrag(data);
  Frames(3, 0.1);
  EXPECT_FALSE(list->IsGliding());
  EXPECT_LT(list->Offset(), 1200);
}

}  // namespace
