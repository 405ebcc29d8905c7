/*
 * Saves both sections, loads them into new objects and compares the two. Exact file text is
 * checked for the multiplayer levels, and hand-written text is used to feed the limited lives an
 * entry that is to be dropped.
 */
#include "tarsk/data/save/LiveSectionSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using Lumeva::MultiJoinType;
using Lumeva::MultiSaveData;
using Tarsk::LIVE_LEVEL;
using namespace Tarsk::Data::SaveData;

class LiveSectionTest : public ::Testing::EngineTest {};

TEST_F(LiveSectionTest, SaveLevelReplacesOnlyThatJoinTypesList) {
  MultiSaveData multi;
  // NORMAL is passed as off, so the helper list must lose its default entry and not merely gain
  // HARD and EXPERT.
  ASSERT_TRUE(multi.SaveLevel(MultiJoinType::HELPER,
                              {{LIVE_LEVEL::NORMAL, false}, {LIVE_LEVEL::HARD, true}, {LIVE_LEVEL::EXPERT, true}}));
  const auto loaded = MultiSaveData::Load();
  const MultiSaveData::LevelList normal{LIVE_LEVEL::NORMAL};
  EXPECT_EQ(*loaded.GetPrebSelectLevelList(MultiJoinType::HELPER),
            (MultiSaveData::LevelList{LIVE_LEVEL::HARD, LIVE_LEVEL::EXPERT}));
  EXPECT_EQ(*loaded.GetPrebSelectLevelList(MultiJoinType::NORMAL), normal);
  EXPECT_EQ(*loaded.GetPrebSelectLevelList(MultiJoinType::PRIVATE), normal);
  // Levels are stored as their enum numbers: NORMAL is 1, HARD is 2 and EXPERT is 3.
  EXPECT_EQ(SaveDataUtil::LoadText(MultiSaveData::FileName)->Text,
            R"({"prevSelectLevelListNormal":[1],"prevSelectLevelListHelper":[2,3],"prevSelectLevelListPrivate":[1]})");
  // The valid join types are 0 to 2, so -1 and 3 test the values just outside each end.
  for (int other : {-1, 3, 7}) {
    EXPECT_EQ(loaded.GetPrebSelectLevelList(static_cast<MultiJoinType>(other)), nullptr) << other;
    EXPECT_FALSE(multi.SaveLevel(static_cast<MultiJoinType>(other), {})) << other;
  }
}

TEST_F(LiveSectionTest, LimitedLivesRoundTripAndDropIdZero) {
  LimitedLiveSaveData limited;
  limited.LatestResetTimeDaily = 1700000000;
  // The id is given twice on purpose: as the table key, and in the entry, which is the one that
  // gets stored.
  limited.LimitedLiveTable()[4] = LimitedLiveSaveData::LimitedLive(4);
  limited.LimitedLiveTable()[4].SelectLiveId = 12;
  limited.LimitedLiveTable()[4].LastLotteryTime = 99;
  ASSERT_TRUE(limited.Save());
  auto loaded = LimitedLiveSaveData::Load();
  EXPECT_EQ(loaded.LatestResetTimeDaily, 1700000000);
  EXPECT_EQ(loaded.LimitedLiveTable(), limited.LimitedLiveTable());

  // The entry with id 0 must go without failing the read, while id 5 is accepted with its other
  // fields absent.
  ASSERT_TRUE(SaveDataUtil::Write(LimitedLiveSaveData::FileName,
                                  R"({"m_LimitedLiveList":[{"LimitedLiveId":0,"SelectLiveId":1},{"LimitedLiveId":5}]})"));
  loaded = LimitedLiveSaveData::Load();
  ASSERT_EQ(loaded.LimitedLiveTable().size(), 1u);
  EXPECT_TRUE(loaded.LimitedLiveTable().contains(5));
}

}  // namespace
