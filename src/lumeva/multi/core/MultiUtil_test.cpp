/*
 * Checks the multiplayer rules at their exact limits, first with plain numbers and then through
 * loaded master tables. The table test loads the song rows before the constants, so it can observe
 * the rules both without and with their percentages.
 */
#include "lumeva/multi/core/MultiUtil.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva {
namespace {

using Scenes::Live::MultiLiveResultProtocolData;

TEST(MultiUtilTest, PenaltyAndHalvingAtTheirThresholds) {
  // 30 percent of 200 is 60, so 60 and 59 sit on either side of the limit.
  EXPECT_TRUE(MultiUtil::IsPenalty(60, 200, 30));
  EXPECT_FALSE(MultiUtil::IsPenalty(59, 200, 30));
  // A chart of no notes penalises nobody, not even with no misses.
  EXPECT_FALSE(MultiUtil::IsPenalty(0, 0, 30));
  EXPECT_FALSE(MultiUtil::IsHalved(0, 100, 50, Tarsk::LIVE_LEVEL::NORMAL));
  EXPECT_TRUE(MultiUtil::IsHalved(49, 100, 50, Tarsk::LIVE_LEVEL::HARD));
  EXPECT_FALSE(MultiUtil::IsHalved(50, 100, 50, Tarsk::LIVE_LEVEL::HARD));
}

class MultiUtilTableTest : public ::Testing::EngineTest {};

TEST_F(MultiUtilTableTest, RulesReadTheLevelRowAndTheConstantsAndGreatDoesNotCount) {
  // Song 5 gets two rows: level 2 (HARD) with a full combo of 100 and level 1 (NORMAL) with 0.
  // There is no EXPERT row.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(
      "master_music_id,level,level_number,note_data_file_name,full_combo,before_climax_notes_count,score_coeff,climax_score_coeff,"
      "voltage_increase_coeff,voltage_decrease_coeff,master_release_label_id\n"
      "5,2,10,c,100,0,1,1,1,1,1\n5,1,5,c,0,0,1,1,1,1,1\n"));
  MultiLiveResultProtocolData r;
  r.Perfect = 20;
  r.Great = 60;
  r.Good = 20;
  // Exactly 40 percent of the 100 notes, which only just meets the penalty constant loaded below.
  r.Miss = 40;
  // Without the constants both rules are off.
  EXPECT_FALSE(MultiUtil::IsPenalty(&r, Tarsk::LIVE_LEVEL::HARD, 5));
  EXPECT_FALSE(MultiUtil::IsHalved(&r, Tarsk::LIVE_LEVEL::HARD, 5));
  // Must come after the two checks above, which need the constants to be absent.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      "id,value,master_release_label_id\nMULTI_PENALTY_MISS_RATIO,40,1\nMULTI_EVENT_LIVE_GREAT_PERFECT_NOTES_MIN_RATIO,50,1\n"));
  EXPECT_TRUE(MultiUtil::IsPenalty(&r, Tarsk::LIVE_LEVEL::HARD, 5));
  EXPECT_TRUE(MultiUtil::IsHalved(&r, Tarsk::LIVE_LEVEL::HARD, 5));  // 20 + 20 < 50; the 60 GREAT do not count
  EXPECT_FALSE(MultiUtil::IsPenalty(&r, Tarsk::LIVE_LEVEL::EXPERT, 5));  // no row
  EXPECT_FALSE(MultiUtil::IsPenalty(nullptr, Tarsk::LIVE_LEVEL::NORMAL, 5));  // a full combo of 0
}

TEST(MultiUtilTest, PenaltyTimeText) {
  // The three inputs cover a time with a day part, one below a day, where the day part is dropped,
  // and a negative one shown as zero.
  EXPECT_EQ(MultiUtil::PenaltyRemainText(93784), "1.02:03:04");
  EXPECT_EQ(MultiUtil::PenaltyRemainText(3723), "01:02:03");
  EXPECT_EQ(MultiUtil::PenaltyRemainText(-5), "00:00:00");
}

TEST(MultiUtilTest, DeckPowerOfAnotherTargetTypeIsZero) {
  // Zero is the answer whether or not an event deck is set: without one the method returns early,
  // and with one these types match no case of the switch.
  EXPECT_EQ(MultiUtil::GetMultiDeckPower(Tarsk::CARD_TYPE::SKILL), 0);
  EXPECT_EQ(MultiUtil::GetMultiDeckPower(Tarsk::CARD_TYPE::NONE), 0);
}

}  // namespace
}  // namespace Lumeva
