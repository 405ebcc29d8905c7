/*
 * Checks the status system with hand-worked numbers, at three depths. One test plays a whole chart
 * through the live harness, several push single judgements into a bare system, and the rest cover
 * the deck's lane bonuses, skills and the set-up by live kind. Most tests initialise the three
 * controls directly, which bypasses the factors; only the live-kind test goes through SetFactors
 * and Initialize. They share one set of judgement rows, so a missed tap costs 100 life throughout.
 */
#include "lumeva/live/LiveStatusSystem.h"
#include "lumeva/live/LiveSystemBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "lumeva/live/testing/LiveTestCards.h"
#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Testing::MakeChart;

// PERFECT has rate 1.0, so a perfect note scores its base times the bonuses and the sums can be
// done by hand.
StatusSystem::JudgementRows Rows() {
  return StatusSystem::IndexJudgementRows({{R::PERFECT, 1.0f, 0, 0, 0, 1},
                                           {R::GREAT, 0.88f, 0, 0, 0, 1},
                                           {R::GOOD, 0.8f, 0, 0, 0, 1},
                                           {R::BAD, 0.4f, 50, 25, 100, 0},
                                           {R::MISS, 0.0f, 100, 50, 200, 0}});
}

// Joins a harness playing a chart to a status system, so each judgement the marker system reports
// becomes life, combo and score. The callback captures this, so the object must stay where it was
// built while the live runs.
struct StatusLive {
  explicit StatusLive(const NoteData& chart) : live(chart, true, 6.0f) {
    status.ScoreControl().Init(Rows(), 1.0f);
    status.ComboControl().Init(Rows(), {{0, 0.0f}, {2, 0.5f}});
    status.LifeControl().Init(Rows(), 1000, false, false, false, false);
    status.ScoreControl().SetBaseScore(8000, 10, static_cast<int>(live.markers.size()));  // 100 per note
    // The raised parameter equals the 8000 of the set-up, which leaves the base at 100 per note.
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
  // Five judgements but four steps: two taps, the tail and the last tap, without the hold head.
  // The score above also shows that each note is rounded by itself: 776, where rounding only the
  // sum of 100, 150, 187.5, 187.5 and 150 would give 775.
  EXPECT_EQ(s.status.MaxCombo(), 4);
  EXPECT_EQ(s.status.Life(), 1000);
}

// The single combo tier has rate 0, so the combo adds nothing and only the lane bonuses move the
// score. The first marker sets no lane and is scored with the card of lane 0.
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
  // Same timing needs both the same group and the same result as the judgement just before, so
  // these two share group 4 and are both judged PERFECT.
  a.GroupId = b.GroupId = 4;
  c.GroupId = 8;
  b.LaneNumber = 1;
  c.LaneNumber = 12;  // out of range lanes read as no card
  st.PushInputResult(a, R::PERFECT, 0.0f, 8000);
  EXPECT_EQ(st.Score(), 121);  // 100 * 1.1 * 1.1
  st.PushInputResult(b, R::PERFECT, 0.0f, 8000);
  EXPECT_TRUE(st.LastWasSameTiming());
  // 121 plus a plain 100: the flags of the second lane are set, yet count for nothing because its
  // card is not present.
  EXPECT_EQ(st.Score(), 221);
  st.PushInputResult(c, R::PERFECT, 0.0f, 8000);
  EXPECT_FALSE(st.LastWasSameTiming());
}

// The score is not checked here, so no base is set and the raised parameter is 0. Head and tail
// are linked both by id and by pointer, as the marker tests may look at either.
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
  // Judging the same head again with MISS isolates the reset: the combo falls from 1 to 0 and the
  // life from 1000 to 900, while the GOOD before it changed neither.
  st.PushInputResult(head, R::MISS, 0.0f, 0);
  EXPECT_EQ(st.Combo(), 0);
  EXPECT_EQ(st.Life(), 900);
  EXPECT_FLOAT_EQ(LiveStatusSystem::MarkerBonusRate(tail), 1.25f);
  EXPECT_FLOAT_EQ(LiveStatusSystem::MarkerBonusRate(tap), 1.0f);
}

// The deck's cards by lane, reversed; character 11 is in group 5 (by its group row) and,
// through group 5's category TRUV, in the category-judged group 7; character 12 in neither.
class LaneCardsTest : public ::Testing::EngineTest {
 protected:
  // The base fixture is set up before any table is loaded. A failed ASSERT here keeps the test
  // body from running on missing tables. Group 5 is judged by character rows, groups 7 and 8 by
  // category.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
        "id,name,category,is_category_judge\n5,Lumina,TRUV,0\n7,Truv Bands,TRUV,1\n8,Other Bands,PLOMRE,1\n"));
  }
  const Tarsk::CardData* Card(std::uint32_t cardId) { return cards.Add(cardId); }
  Testing::OwnedCards cards{500};
};

// The first three positions differ in character or attribute, so a wrong lane order would show in
// lanes 8, 7 and 6. Group 8 is judged by a category that no card has, and group 99 has no row, so
// it falls to the character lookup and finds nothing.
TEST_F(LaneCardsTest, ReversedDeckWithAttributeAndGroupByRowOrCategory) {
  // Positions 0..8: cards 1 (11, SMILE), 4 (12, PURE), 5 (11, COOL), then 3 (12, SMILE) x6.
  std::vector<const Tarsk::CardData*> deck = {Card(1), Card(4), Card(5)};
  // Six more cards bring the deck to nine, one for each lane; the last of them lands on lane 0.
  for (int i = 0; i < 6; ++i) deck.push_back(Card(3));
  struct Case {
    std::uint32_t group;
    // Lanes 8, 7, 6 hold positions 0, 1, 2.
    bool sameGroup8, sameGroup7, sameGroup6;
  };
  for (const Case& c : {Case{5, true, false, true}, Case{7, true, false, true}, Case{8, false, false, false},
                        Case{99, false, false, false}}) {
    SCOPED_TRACE(c.group);
    const auto lanes = LiveStatusSystem::LaneCardsOf(deck, Tarsk::CARD_TYPE::SMILE, c.group);
    EXPECT_TRUE(lanes[8].sameAttribute);
    EXPECT_FALSE(lanes[7].sameAttribute);
    EXPECT_FALSE(lanes[6].sameAttribute);
    EXPECT_TRUE(lanes[0].sameAttribute);
    EXPECT_EQ(lanes[8].sameGroup, c.sameGroup8);
    EXPECT_EQ(lanes[7].sameGroup, c.sameGroup7);
    EXPECT_EQ(lanes[6].sameGroup, c.sameGroup6);
    EXPECT_FALSE(lanes[0].sameGroup);
    for (const auto& lane : lanes) EXPECT_TRUE(lane.present);
  }
  // Missing cards are dropped before the reversal: the present ones fill the first lanes.
  const auto few = LiveStatusSystem::LaneCardsOf({Card(1), nullptr, Card(4)}, Tarsk::CARD_TYPE::PURE, 5);
  // The gap in the middle leaves two cards, so the last, card 4, takes lane 0 and card 1 takes
  // lane 1.
  EXPECT_TRUE(few[0].present && few[0].sameAttribute && !few[0].sameGroup);  // card 4
  EXPECT_TRUE(few[1].present && !few[1].sameAttribute && few[1].sameGroup);  // card 1
  for (std::size_t lane = 2; lane < few.size(); ++lane) EXPECT_FALSE(few[lane].present);
  // An empty deck is valid input and leaves the lanes without cards.
  EXPECT_FALSE(LiveStatusSystem::LaneCardsOf({}, Tarsk::CARD_TYPE::SMILE, 5)[4].present);
}

// A skill that fires heals only when it is a life-recovery skill and life is left.
TEST(LiveStatus, PushSkillHealsWithLifeRecoveryWhileLifeIsLeft) {
  std::vector<std::unique_ptr<Tarsk::SkillData>> skills;
  for (auto& row : Tarsk::NewSkillMstTable::ParseCsvToObjects(
           "id,name,trigger,trigger_value,probability,effective_milli_secs,sub_target,target_group_id,"
           "target_school_grade,effect_type,effective_values\n"
           "1,Heal,COMBO,[3],[100000],[3000],NONE,0,0,LIFE_RECOVERY,[300]\n"
           "2,Score,COMBO,[3],[100000],[3000],NONE,0,0,SCORE,[300]\n"))
    skills.push_back(std::make_unique<Tarsk::SkillData>(std::make_shared<const Tarsk::NewSkillMst>(std::move(row))));
  LiveStatusSystem status;
  // The first flag keeps the loss of all life from failing the live, so the test can go on at
  // zero.
  status.LifeControl().Init(Rows(), 1000, true, false, false, false);
  MarkerData tap;
  status.LifeControl().CheckLife(tap, R::MISS);  // 900
  status.PushSkill(skills[0].get());
  // 900 + 300 = 1200, so a heal may go above the starting life of 1000.
  EXPECT_EQ(status.Life(), 1200);
  status.PushSkill(skills[1].get());
  status.PushSkill(nullptr);
  EXPECT_EQ(status.Life(), 1200);
  // Twelve misses of 100 take exactly the 1200 that is left.
  for (int i = 0; i < 12; ++i) status.LifeControl().CheckLife(tap, R::MISS);
  ASSERT_EQ(status.Life(), 0);
  status.PushSkill(skills[0].get());
  EXPECT_EQ(status.Life(), 0);
}

// Initialised from the factors: which lives can be lost, a rehearsal's floor of 1, star
// assist; the end stops the low-life alert.
TEST(LiveStatus, InitializeFollowsTheLiveKind) {
  using T = Tarsk::LIVE_TYPE;
  struct Case {
    const char* name;
    T type;
    bool tutorial, starAssist;
    bool lost;
    std::int32_t lifeAfter;  // after 1200 damage from 1000
  };
  // The co-op and tutorial lives also drop to 0, but without reporting a loss; the rehearsal stops
  // at 1 and star assist stays at the full 1000.
  for (const Case& c : {Case{"Free", T::FREE, false, false, true, 0}, Case{"Coop", T::COOP, false, false, false, 0},
                        Case{"Tutorial", T::FREE, true, false, false, 0},
                        Case{"Rehearsal", T::REHEARSAL, false, false, false, 1},
                        Case{"StarAssist", T::FREE, false, true, false, 1000}}) {
    SCOPED_TRACE(c.name);
    LiveStatusSystem status;
    LiveSystemBase::Factors f;
    f.LiveType = c.type;
    f.IsTutorial = c.tutorial;
    f.UseStarAssist = c.starAssist;
    status.SetFactors(f);
    // Must follow SetFactors, since the rules of the live kind are taken from the factors here.
    status.Initialize(Rows(), {{0, 0.0f}}, 1000, 1.0f);
    status.Setup(8000, 10, 20);
    EXPECT_EQ(status.TotalParam(), 8000);
    EXPECT_EQ(status.ScoreControl().BaseScorePerNote(), 100);
    int lost = 0;
    status.LifeControl().OnLost = [&] { ++lost; };
    MarkerData tap;
    // The tenth miss empties a free live; the two after it must not report the loss again, so the
    // count stays at 1.
    for (int i = 0; i < 12; ++i) status.LifeControl().CheckLife(tap, R::MISS);
    EXPECT_EQ(status.Life(), c.lifeAfter);
    EXPECT_EQ(lost, c.lost ? 1 : 0);
    int ended = 0;
    // SetViews was not called, so this also runs the end with both views absent.
    status.ProcessLiveEnd([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(status.LifeControl().IsAlert());
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
