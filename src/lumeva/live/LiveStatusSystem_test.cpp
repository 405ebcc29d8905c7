#include "lumeva/live/LiveStatusSystem.h"

#include <gtest/gtest.h>

#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Testing::MakeChart;

StatusSystem::JudgementRows Rows() {
  return StatusSystem::IndexJudgementRows({{R::PERFECT, 1.0f, 0, 0, 0, 1},
                                           {R::GREAT, 0.88f, 0, 0, 0, 1},
                                           {R::GOOD, 0.8f, 0, 0, 0, 1},
                                           {R::BAD, 0.4f, 50, 25, 100, 0},
                                           {R::MISS, 0.0f, 100, 50, 200, 0}});
}

struct StatusLive {
  explicit StatusLive(const NoteData& chart) : live(chart, true, 6.0f) {
    status.ScoreControl().Init(Rows(), 1.0f);
    status.ComboControl().Init(Rows(), {{0, 0.0f}, {2, 0.5f}});
    status.LifeControl().Init(Rows(), 1000, false, false, false, false);
    status.ScoreControl().SetBaseScore(8000, 10, static_cast<int>(live.markers.size()));  // 100 per note
    live.system->NotifyInputResult = [this](MarkerData* m, R t, const LiveMarkerSystem::MarkerList*) {
      status.PushInputResult(*m, t, 0.0f, 8000);
    };
  }
  Testing::LiveHarness live;
  LiveStatusSystem status;
};

TEST(LiveStatus, AutoPlayScoreOfASmallChartByHand) {
  // Taps at 1.0 and 1.5 s, a straight hold 2.0-3.0 s on lane 3, a tap at 3.5 s.
  StatusLive s(MakeChart({{1, 8, 4, 1.0f}, {2, 12, 5, 1.5f}, {3, 16, 3, 2.0f, 1, 0, 4}, {4, 24, 3, 3.0f, 1, 3, 0},
                          {5, 28, 4, 3.5f}}));
  s.live.RunToEnd(1.0f / 60);
  // tap 100 (combo 1, rate 0); tap 150 (combo 2 reaches the 0.5 tier);
  // hold head 100 * 1.5 * 1.25 = 187.5 -> 188 (no combo step); tail 188 (combo 3); tap 150.
  EXPECT_EQ(s.status.Score(), 100 + 150 + 188 + 188 + 150);
  EXPECT_EQ(s.status.MaxCombo(), 4);
  EXPECT_EQ(s.status.Life(), 1000);
}

TEST(LiveStatus, SameTimingAndLaneBonuses) {
  LiveStatusSystem st;
  st.ScoreControl().Init(Rows(), 1.0f);
  st.ComboControl().Init(Rows(), {{0, 0.0f}});
  st.LifeControl().Init(Rows(), 1000, false, false, false, false);
  st.ScoreControl().SetBaseScore(8000, 10, 10);
  LiveStatusSystem::LaneCards cards{};
  cards[0] = {true, true, true};
  cards[1] = {false, true, true};  // an empty slot gives no bonus
  st.SetLaneCards(cards);
  MarkerData a, b, c;
  a.GroupId = b.GroupId = 4;
  c.GroupId = 8;
  b.LaneNumber = 1;
  c.LaneNumber = 12;  // out of range lanes read as no card
  st.PushInputResult(a, R::PERFECT, 0.0f, 8000);
  EXPECT_EQ(st.Score(), 121);  // 100 * 1.1 * 1.1
  st.PushInputResult(b, R::PERFECT, 0.0f, 8000);
  EXPECT_TRUE(st.LastWasSameTiming());
  EXPECT_EQ(st.Score(), 221);
  st.PushInputResult(c, R::PERFECT, 0.0f, 8000);
  EXPECT_FALSE(st.LastWasSameTiming());
}

TEST(LiveStatus, MissedHoldHeadResetsTheComboWithoutCounting) {
  LiveStatusSystem st;
  st.ScoreControl().Init(Rows(), 1.0f);
  st.ComboControl().Init(Rows(), {{0, 0.0f}});
  st.LifeControl().Init(Rows(), 1000, false, false, false, false);
  MarkerData tap, head, tail;
  head.UniqueId = 2, head.ChildUniqueId = 3, head.ChildMarkerData = &tail;
  tail.UniqueId = 3, tail.ParentUniqueId = 2, tail.ParentMarkerData = &head;
  st.PushInputResult(tap, R::PERFECT, 0.0f, 0);
  st.PushInputResult(head, R::GOOD, 0.0f, 0);
  EXPECT_EQ(st.Combo(), 1);
  st.PushInputResult(head, R::MISS, 0.0f, 0);
  EXPECT_EQ(st.Combo(), 0);
  EXPECT_EQ(st.Life(), 900);
  EXPECT_FLOAT_EQ(LiveStatusSystem::MarkerBonusRate(tail), 1.25f);
  EXPECT_FLOAT_EQ(LiveStatusSystem::MarkerBonusRate(tap), 1.0f);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
