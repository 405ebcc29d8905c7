/*
 * These tests check three things: the table from kind and result to sound, the start and stop of
 * the hold loop, and the number of sounds a whole run plays. The table tests write a one-row
 * master table, load it and build LiveTapSounds from the row. The hold tests link MarkerData by
 * hand and feed judgements straight to LiveHoldLoop, where the order of the calls is what is being
 * tested. The last test joins both through RunLive and compares only the count of sounds.
 */
#include "lumeva/live/LiveTapSounds.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/MarkerData.h"
#include "lumeva/live/testing/LiveRunFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using M = MarkerType;
using Tarsk::Sound::SoundId;
using Change = LiveHoldLoop::Change;

class LiveTapSoundsTest : public ::Testing::EngineTest {
 protected:
  // The table of the tap sound set `id` among `rows`.
  LiveTapSounds Set(std::uint32_t id, const char* rows) {
    // Rows passed to Set must give ten numbers in this column order; in "1,101,102,...,108,1" the
    // 106 lands in the flick column and 107 in the hold loop's.
    const std::string header =
        "id,tap_perfect_sound_id,tap_grate_sound_id,tap_good_sound_id,tap_bad_sound_id,tap_miss_sound_id,flick_sound_id,"
        "tap_long_sound_id,tap_empty_sound_id,master_release_label_id\n";
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapSeMstTable>(header + rows));
    const auto row = Tarsk::LiveTapSeMstTable::Get(id);
    // EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(row);
    return LiveTapSounds::FromSet(*row);
  }
};

TEST_F(LiveTapSoundsTest, EachKindAndResultSoundsItsColumnOfTheSet) {
  const LiveTapSounds s = Set(1, "1,101,102,103,104,105,106,107,108,1\n");
  struct Case { M kind; R result; std::uint32_t sound; };
  // Every sound column has its own number, so a wrong column shows up in the failure: a flick
  // judged BAD must give 104, not the flick's 106.
  for (const Case c : {Case{M::Tap, R::PERFECT, 101}, Case{M::Tap, R::GREAT, 102}, Case{M::Tap, R::GOOD, 103},
                       Case{M::Tap, R::BAD, 104}, Case{M::Tap, R::MISS, 105}, Case{M::Tap, R::NONE, 108},
                       Case{M::Skill, R::PERFECT, 101}, Case{M::Skill, R::BAD, 104}, Case{M::Flick, R::PERFECT, 106},
                       Case{M::Flick, R::GREAT, 106}, Case{M::Flick, R::GOOD, 106}, Case{M::Flick, R::BAD, 104},
                       Case{M::Flick, R::MISS, 105}, Case{M::None, R::PERFECT, 108}, Case{M::None, R::MISS, 105}})
    EXPECT_EQ(s.For(c.kind, c.result), SoundId(c.sound, 0)) << static_cast<int>(c.kind) << " " << static_cast<int>(c.result);
  // A kind outside the table's four rows must give no sound instead of indexing past the array.
  EXPECT_EQ(s.For(static_cast<M>(7), R::PERFECT), SoundId(0, 0));
  EXPECT_EQ(s.Empty(), SoundId(108, 0));
  EXPECT_EQ(s.HoldLoop(), SoundId(107, 0));
  // Loaded once each: the eight sounds of the set.
  EXPECT_EQ(s.All().size(), 8u);
}

TEST_F(LiveTapSoundsTest, ASingleSoundSoundsEveryHitAndNothingElse) {
  const LiveTapSounds s = LiveTapSounds::Single({35, 0});
  for (const M kind : {M::None, M::Tap, M::Flick, M::Skill}) {
    for (const R hit : {R::PERFECT, R::GREAT, R::GOOD, R::BAD}) EXPECT_EQ(s.For(kind, hit), SoundId(35, 0));
    EXPECT_EQ(s.For(kind, R::MISS), SoundId(0, 0));
    EXPECT_EQ(s.For(kind, R::NONE), SoundId(0, 0));
  }
  EXPECT_EQ(s.Empty(), SoundId(0, 0));
  EXPECT_EQ(s.HoldLoop(), SoundId(0, 0));
  // The sound fills 16 cells (four kinds by four hits), yet it must be listed once, and the ids of
  // 0 must be left out.
  EXPECT_EQ(s.All(), std::vector<SoundId>{SoundId(35, 0)});
}

// Markers 1-2-3 of one hold on a lane, 4-5 of another; 6 a single marker.
struct Chains {
  // Index and UniqueId are equal, so m[3] is marker 3; marker 0 stays unlinked. The links point
  // into this array, so a copied Chains would still point at the markers of its source.
  std::array<MarkerData, 7> m{};
  Chains() {
    for (int i = 0; i < 7; ++i) m[static_cast<std::size_t>(i)].UniqueId = i;
    link(1, 2);
    link(2, 3);
    link(4, 5);
  }
  // Sets ids and pointers in both directions, so the pair is consistent whichever of them is read.
  void link(int a, int b) {
    m[static_cast<std::size_t>(a)].ChildUniqueId = b;
    m[static_cast<std::size_t>(a)].ChildMarkerData = &m[static_cast<std::size_t>(b)];
    m[static_cast<std::size_t>(b)].ParentUniqueId = a;
    m[static_cast<std::size_t>(b)].ParentMarkerData = &m[static_cast<std::size_t>(a)];
  }
};

TEST(LiveHoldLoop, OneLoopStartsWithTheFirstHoldAndStopsWithTheLast) {
  Chains c;
  LiveHoldLoop loop;
  EXPECT_EQ(loop.Judged(c.m[6], R::PERFECT), Change::None);  // no hold
  EXPECT_EQ(loop.Judged(c.m[1], R::PERFECT), Change::Start);
  EXPECT_EQ(loop.Judged(c.m[4], R::GREAT), Change::None);  // a second hold shares the loop
  EXPECT_EQ(loop.Count(), 2u);
  // Judging 2 ends the hold that waited for it and begins one that waits for 3, so the count stays
  // at 2 and the loop is neither stopped nor restarted.
  EXPECT_EQ(loop.Judged(c.m[2], R::GOOD), Change::None);  // the middle hands the hold on to 3
  EXPECT_EQ(loop.Judged(c.m[5], R::PERFECT), Change::None);
  EXPECT_EQ(loop.Judged(c.m[3], R::MISS), Change::Stop);  // the last hold ends, whatever its result
  EXPECT_EQ(loop.Count(), 0u);
}

TEST(LiveHoldLoop, AMissedHeadHoldsNothingAndAHoldTakenUpAsTheLastEndsKeepsTheLoop) {
  Chains c;
  LiveHoldLoop loop;
  EXPECT_EQ(loop.Judged(c.m[1], R::MISS), Change::None);
  EXPECT_EQ(loop.Count(), 0u);
  // Marker 2 has a next marker of its own, so a hit on it starts a hold although its head was
  // missed.
  EXPECT_EQ(loop.Judged(c.m[2], R::PERFECT), Change::Start);
  EXPECT_EQ(loop.Judged(c.m[3], R::PERFECT), Change::Stop);
}

TEST(LiveHoldLoop, AtMostTenHoldsAreFollowed) {
  std::vector<MarkerData> m(24);
  // Ids start at 1, so pair h has the ids 2h+1 and 2h+2 and no marker has id 0.
  for (int i = 0; i < 24; ++i) m[static_cast<std::size_t>(i)].UniqueId = i + 1;
  for (int h = 0; h < 12; ++h) {
    MarkerData& head = m[static_cast<std::size_t>(2 * h)];
    MarkerData& tail = m[static_cast<std::size_t>(2 * h + 1)];
    head.ChildUniqueId = tail.UniqueId;
    head.ChildMarkerData = &tail;
    tail.ParentUniqueId = head.UniqueId;
    tail.ParentMarkerData = &head;
  }
  LiveHoldLoop loop;
  // Pairs 0 to 9 fill the ten places; the heads of pairs 10 and 11 find none free.
  for (int h = 0; h < 12; ++h) loop.Judged(m[static_cast<std::size_t>(2 * h)], R::PERFECT);
  EXPECT_EQ(loop.Count(), LiveHoldLoop::kCapacity);
  EXPECT_EQ(loop.Judged(m[23], R::PERFECT), Change::None);  // the twelfth was never followed
  // Nine tails end nine of the ten holds, so the loop must still be playing; m[19], the tail of
  // pair 9, ends the last one.
  for (int h = 0; h < 9; ++h) EXPECT_EQ(loop.Judged(m[static_cast<std::size_t>(2 * h + 1)], R::PERFECT), Change::None);
  EXPECT_EQ(loop.Judged(m[19], R::PERFECT), Change::Stop);
}

// A live sounds its touches from its table: a sound of only one column sounds only there.
TEST_F(LiveTapSoundsTest, ALiveSoundsTheColumnOfEachTouch) {
  // Taps at 1.0 and 1.5 s, a straight hold 2.0-3.0 s, a flick at 3.5 s.
  const auto live = [](bool autoPlay) {
    // The last two values of a hold's rows link it: row 3 names 4 as its next marker and row 4
    // names 3 as its previous one.
    return Testing::RunConfig(
        {{1, 8, 4, 1.0f}, {2, 12, 5, 1.5f}, {3, 16, 3, 2.0f, 1, 0, 4}, {4, 24, 3, 3.0f, 1, 3, 0}, {5, 28, 4, 3.5f, 2}},
        autoPlay);
  };
  struct Case { const char* row; bool autoPlay; std::int64_t sounds; };
  // Each row sets a single column to sound 1 and the rest to 0, so the count shows how often that
  // column was used. The first row gives 4, not 5, because the flick takes its own column, which
  // is silent here.
  for (const Case c : {Case{"2,1,0,0,0,0,0,0,0,1\n", true, 4},    // PERFECT: the taps and the hold's two ends
                       Case{"2,0,0,0,0,0,1,0,0,1\n", true, 1},    // the flick
                       Case{"2,0,0,0,0,0,0,1,0,1\n", true, 1},    // the hold's loop, once
                       Case{"2,0,0,0,0,1,0,0,0,1\n", false, 5}})  // untouched: every marker missed
  {
    LiveRunConfig cfg = live(c.autoPlay);
    cfg.tapSounds = Set(2, c.row);
    EXPECT_EQ(RunLive(cfg).tapSeCount, c.sounds) << c.row;
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
