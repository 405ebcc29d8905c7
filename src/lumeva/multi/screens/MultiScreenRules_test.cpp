/*
 * Checks the rules behind the multiplayer screens by calling them directly with hand-built
 * members: ranking with ties, lobby filter strings, helper permission, stamp paging, the full-room
 * decision, the live choice and the bounds on peer texts. Where a rule reads master data, the test
 * first writes a small CSV table and loads it, so the expected values follow from those rows and
 * must change with them.
 */
#include "lumeva/multi/screens/MultiScreenRules.h"

#include "lumeva/multi/core/MultiResultRanking.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/story/ChatItemTables.h"

namespace {

using Lumeva::Multi::LevelMap;
using Lumeva::Multi::PlayerStatus;
using Lumeva::Multi::RoomMember;
using Tarsk::LIVE_LEVEL;

// Only the score varies between members; 100 and false are fixed because the ranking here reads
// nothing but calcedScore.
RoomMember Member(std::int32_t actor, std::int64_t score, bool local = false) {
  RoomMember m;
  m.actorNumber = actor;
  m.isLocal = local;
  m.result = Lumeva::Multi::MemberLiveResult{score, 100, false};
  return m;
}

// The panel ranks room members through the one ranking of the core.
std::vector<Lumeva::MultiResultRanking::Placed<RoomMember>> MultiScreenRulesRankRoom(const std::vector<RoomMember>& players) {
  return Lumeva::MultiResultRanking::Rank(players, [](const RoomMember& m) { return m.result ? m.result->calcedScore : 0; });
}

TEST(MultiScreenRulesTest, EqualScoresShareAPlacingAndKeepTheRoomOrder) {
  auto noResult = Member(5, 0);
  noResult.result.reset();
  // A placing is the number of members with a higher score: 900 gets 0, both 800s get 1, and 700
  // gets 3 because three are ahead, so 2 is skipped. Actor 1 stays before actor 4 as in the input;
  // being the local player gives no precedence.
  const auto ranked = MultiScreenRulesRankRoom({Member(1, 800), Member(2, 700), Member(3, 900), Member(4, 800, true)});
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].member.actorNumber, 3);
  EXPECT_EQ(ranked[1].member.actorNumber, 1);
  EXPECT_EQ(ranked[2].member.actorNumber, 4);
  EXPECT_EQ(ranked[3].member.actorNumber, 2);
  EXPECT_EQ((std::vector<int>{ranked[0].order, ranked[1].order, ranked[2].order, ranked[3].order}), (std::vector<int>{0, 1, 1, 3}));
  EXPECT_EQ(Lumeva::MultiResultRanking::Total(ranked), 3200);
  // A member whose result never arrived counts 0 and ranks last.
  const auto withMissing = MultiScreenRulesRankRoom({noResult, Member(1, 10)});
  EXPECT_EQ(withMissing[1].member.actorNumber, 5);
  EXPECT_EQ(withMissing[1].score, 0);
}

// Its own application root: the tables are written as files, which another test program
// running at the same time must not see.
class MultiFilterTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MultieventMatchingrangeMstTable>(
        "id,matching_diff_per,master_release_label_id\n1,500,1\n2,1000,1\n3,2000,1\n"));
  }
};

TEST_F(MultiFilterTest, PublicFiltersWidenThePowerRangeRowByRowThenEnd) {
  const LevelMap levels{{LIVE_LEVEL::NORMAL, true}, {LIVE_LEVEL::HARD, false}, {LIVE_LEVEL::EXPERT, true}};
  // Attempt 0 reads row 1, whose 500 counts in ten-thousandths of the power: 10000 * 500 / 10000 =
  // 500, hence 10500 and 9500, both exclusive. HARD is in the map but false, so it gets no C0
  // term.
  EXPECT_EQ(Lumeva::Multi::RandomMatchingFilter(0, levels, 10000), "( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )");
  // At power 20000 the rows give 1000, 2000 and 4000 to either side. Retry 3 needs row 4, which
  // the table lacks, and the empty string marks the end of the widening.
  const struct {
    int retry;
    const char* expected;
  } cases[] = {{0, "( 21000 > C1 AND 19000 < C1 ) AND ( C0 = 4 )"},
               {1, "( 22000 > C1 AND 18000 < C1 ) AND ( C0 = 4 )"},
               {2, "( 24000 > C1 AND 16000 < C1 ) AND ( C0 = 4 )"},
               {3, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(Lumeva::Multi::RandomMatchingFilter(c.retry, {{LIVE_LEVEL::MASTER, true}}, 20000), c.expected) << c.retry;
  EXPECT_EQ(Lumeva::Multi::HelperMatchingFilter(LIVE_LEVEL::EXPERT), "C0 = 3");
}

TEST(MultiScreenRulesTest, HelperPermissionChecksEveryLevelFromTheNeededOneUp) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MultieventSettingMstTable>(
      "event_id,name,type,target_group_ids,target_type,left_live_button_chara_id,right_live_button_chara_id,need_helper_level,"
      "need_helper_power,need_helper_rank,need_helpable_message,exclusion_level,help_count,room_wait_sec,master_release_label_id\n"
      "2,A,MULTI_RANKING,[1],SMILE,0,0,HARD,20000,10,m,NONE,3,60,1\n"
      "3,B,MULTI_RANKING,[1],SMILE,0,0,NONE,20000,10,m,NONE,3,45,1\n"));
  const auto hard = Tarsk::MultieventSettingMstTable::Get(2u);
  const auto none = Tarsk::MultieventSettingMstTable::Get(3u);
  std::vector<LIVE_LEVEL> asked;
  // Records each level asked for, so the check below also pins the order and that NORMAL, below
  // the needed HARD, is not asked.
  auto clearedAll = [&asked](LIVE_LEVEL l) {
    asked.push_back(l);
    return true;
  };
  EXPECT_TRUE(Lumeva::Multi::IsEnableHelper(*hard, clearedAll, 20000, 10));
  EXPECT_EQ(asked, (std::vector<LIVE_LEVEL>{LIVE_LEVEL::HARD, LIVE_LEVEL::EXPERT, LIVE_LEVEL::MASTER}));
  // One uncleared level above the needed one is enough to refuse, even with HARD itself cleared.
  EXPECT_FALSE(Lumeva::Multi::IsEnableHelper(*hard, [](LIVE_LEVEL l) { return l != LIVE_LEVEL::MASTER; }, 20000, 10));
  // With NONE the predicate must not be called, since an empty std::function throws. Power and
  // rank are inclusive minimums: 19999 or rank 9 fails, exactly 20000 with rank 10 passes.
  EXPECT_FALSE(Lumeva::Multi::IsEnableHelper(*none, nullptr, 19999, 10));
  EXPECT_FALSE(Lumeva::Multi::IsEnableHelper(*none, nullptr, 20000, 9));
  EXPECT_TRUE(Lumeva::Multi::IsEnableHelper(*none, nullptr, 20000, 10));
  EXPECT_EQ(Lumeva::Multi::WaitSecondFor(3), 45);
  EXPECT_EQ(Lumeva::Multi::WaitSecondFor(99), Lumeva::Multi::kDefaultWaitSecond);
  EXPECT_EQ(Lumeva::Multi::SettingFor(99)->EventId(), 2u);  // the first row stands in
}

TEST(MultiScreenRulesTest, StampsOfferedAreOwnedAndUsableInMultiplayerAndPagesWrap) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatStampMstTable>(
      "id,name,group,is_usable_chat,is_usable_multi,filename,order,initial_stamp,master_release_label_id\n"
      "3,a,TRUV,1,1,s_a,1,1,1\n1,b,TRUV,1,0,s_b,1,1,1\n2,c,TRUV,1,1,s_c,1,1,1\n4,d,TRUV,1,1,s_d,1,1,1\n"));
  // Row 1 is owned but not usable in multiplayer, row 4 is usable but not owned, and an unknown
  // file name is skipped. The result is sorted by id although row 3 comes first in the table.
  EXPECT_EQ(Lumeva::Multi::MultiStampIds({"s_a", "s_b", "s_c", "missing"}), (std::vector<std::uint32_t>{2, 3}));
  // The result is the last zero-based page at 20 stamps a page, so 20 still fit on page 0 and the
  // 21st opens page 1. No stamps give 0, not -1.
  EXPECT_EQ(Lumeva::Multi::StampMaxPage(0), 0);
  EXPECT_EQ(Lumeva::Multi::StampMaxPage(20), 0);
  EXPECT_EQ(Lumeva::Multi::StampMaxPage(21), 1);
  EXPECT_EQ(Lumeva::Multi::StampMaxPage(40), 1);
  EXPECT_EQ(Lumeva::Multi::TurnPage(1, 1, true), 0);
  EXPECT_EQ(Lumeva::Multi::TurnPage(0, 1, false), 1);
  EXPECT_EQ(Lumeva::Multi::TurnPage(0, 2, true), 1);
}

TEST(MultiScreenRulesTest, MemberDecisionAndLiveChoice) {
  std::vector<RoomMember> room(4);
  for (auto& m : room) m.status = PlayerStatus::MatchWaiting;
  // Waiting and MatchWaiting may be mixed in a room that is ready.
  room[2].status = PlayerStatus::Waiting;
  EXPECT_TRUE(Lumeva::Multi::IsFullMemberAndNotPrivate(room, false));
  EXPECT_FALSE(Lumeva::Multi::IsFullMemberAndNotPrivate(room, true));
  room[3].status = PlayerStatus::Result;
  EXPECT_FALSE(Lumeva::Multi::IsFullMemberAndNotPrivate(room, false));
  // Removes the member on Result, so the three left are all waiting and only the head count
  // refuses.
  room.pop_back();
  EXPECT_FALSE(Lumeva::Multi::IsFullMemberAndNotPrivate(room, false));
  // A helper in the room: the highest selected level filters the lives.
  room[0].selectLevel = LIVE_LEVEL::HARD;
  // Without a helper the room's level counts, whatever a member selected.
  EXPECT_EQ(Lumeva::Multi::FilterLevel(room, LIVE_LEVEL::NORMAL), LIVE_LEVEL::NORMAL);
  room[1].isHelper = true;
  room[1].selectLevel = LIVE_LEVEL::EXPERT;
  EXPECT_EQ(Lumeva::Multi::FilterLevel(room, LIVE_LEVEL::NORMAL), LIVE_LEVEL::EXPERT);
  std::mt19937 random(7);
  EXPECT_FALSE(Lumeva::Multi::PickLive({}, random).has_value());
  // A single candidate keeps the result independent of the seed.
  EXPECT_EQ(Lumeva::Multi::PickLive({12}, random), 12u);
}

TEST(MultiScreenRulesTest, PeerTextsAndNames) {
  // In turn: empty, trailing letters, a leading blank, a value beyond 64 bits, and a fraction.
  for (const char* bad : {"", "12x", " 3", "99999999999999999999999", "1.5"}) EXPECT_FALSE(Lumeva::Multi::ParseInt(bad)) << bad;
  EXPECT_EQ(Lumeva::Multi::ParseInt("-4"), -4);
  const std::string longName(30, 'a');
  EXPECT_EQ(Lumeva::Multi::BoundedName(longName + longName).size(), 48u);
  // The limit is 48 bytes, not characters: these 20 kana take 60 bytes and are cut to 16 whole
  // ones.
  const std::string kana = "あいうえおかきくけこさしすせそたちつてと";  // 3 bytes each
  EXPECT_EQ(Lumeva::Multi::BoundedName(kana).size(), 48u);
}

}  // namespace
