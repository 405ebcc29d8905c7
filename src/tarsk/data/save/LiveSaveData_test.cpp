/*
 * Checks the live and music library sections against three small master tables, first in memory,
 * then through their save files, and at last through MngSaveData. The fixture loads the tables
 * before a test builds a section, because the defaults for new songs and group filters come from
 * them. The save tests change a value, call Save, load a second object and compare, which shows
 * what reaches the file and what goes back to its default. The last test does the same through the
 * shared registry and then deletes the files.
 */
#include "tarsk/data/save/LiveSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/MusicLibrarySaveData.h"
#include "tarsk/data/save/SaveTesting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Tarsk::Data::SaveData {
namespace {

using Ids = std::vector<std::uint32_t>;

class LiveSaveDataTest : public ::Testing::EngineTest {
 protected:
  // The base fixture must be set up before the tables are written and loaded. Release label 1
  // opened in 2000 and has no closing time, while label 9 opens in 2999. Group 6 uses label 9, so
  // it is the one group that does not count as available.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n9,2999/01/01 00:00:00,\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MusicMstTable>("id,name,locked\n1,A,0\n2,B,1\n3,C,2\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<GroupMstTable>(
        "id,name,category,master_release_label_id\n5,Truv,TRUV,1\n6,Later,TRUV,9\n7,Plomre,PLOMRE,1\n"));
  }
};

TEST_F(LiveSaveDataTest, AFirstStartMarksEveryUnlockedSongNewAndSwitchesEveryFilterOn) {
  LiveSaveData live;
  // The locked column holds 0, 1 and 2 for songs 1, 2 and 3. Only song 2, with the value 1, is
  // left out, so the value 2 does not keep a song off the new list.
  EXPECT_EQ(live.NewMusicIdList(), (Ids{1, 3}));
  EXPECT_EQ(live.FavoStampIdArray().size(), 16u);
  EXPECT_EQ(live.SelectLiveLevelOffline, LIVE_LEVEL::NORMAL);
  EXPECT_EQ(live.MusicCategoryFilter().size(), 7u);
  EXPECT_EQ(live.MusicTypeFilter().size(), 3u);
  EXPECT_EQ(live.MusicGroupFilter(), nullptr) << "music selection shows no groups yet";

  // The null result above is not kept: once a source is set, the same object builds its filter at
  // the next read. The source returns groups 5 and 7.
  LiveSaveData::SetShowGroupSource([] { return std::vector<MstPtr<GroupMst>>{GroupMstTable::Get(5), GroupMstTable::Get(7)}; });
  auto* groups = live.MusicGroupFilter();
  ASSERT_NE(groups, nullptr);
  // There are seven category entries although the source names groups from just two categories.
  EXPECT_EQ(groups->size(), 7u);
  EXPECT_EQ((*groups)[BAND_CATEGORY::TRUV], (std::map<std::uint32_t, bool>{{5, true}}));
  (*groups)[BAND_CATEGORY::TRUV][5] = false;
  // The reset works on the existing map, so the pointer taken earlier is still good and sees group
  // 5 switched on again.
  live.ResetUnitFilter(BAND_CATEGORY::TRUV);
  EXPECT_TRUE((*groups)[BAND_CATEGORY::TRUV][5]);
  live.ResetUnitFilter(BAND_CATEGORY::OSKREL);
  EXPECT_TRUE((*groups)[BAND_CATEGORY::OSKREL].empty());
}

TEST_F(LiveSaveDataTest, ASavedSectionKeepsPenaltiesAndFavouritesButNotItsFilters) {
  LiveSaveData live;
  live.FavoMusicIdList() = {3};
  // This filter is switched off before the save, so finding it on after the load proves that it
  // came from the defaults and not from the file.
  live.MusicTypeFilter()[CARD_TYPE::PURE] = false;
  live.RefineMusicOffline = Lumeva::MusicSelect::MusicRefine::NotClear;
  LiveSaveData::Penalty penalty;
  penalty.LiveType = LIVE_TYPE::COOP;
  penalty.LiveTypeValue = 4;
  penalty.DisconnectCount = 2;
  // The key repeats the penalty's own LiveType and LiveTypeValue. The file holds a plain list of
  // penalties, as the text written below shows, so the key has to be recoverable from the entry.
  live.PenaltyTable()[{LIVE_TYPE::COOP, 4}] = penalty;
  ASSERT_TRUE(live.Save());
  auto loaded = LiveSaveData::Load();
  EXPECT_EQ(loaded.FavoMusicIdList(), Ids{3});
  EXPECT_EQ(loaded.PenaltyTable(), live.PenaltyTable());
  EXPECT_TRUE(loaded.MusicTypeFilter()[CARD_TYPE::PURE]);
  EXPECT_EQ(loaded.RefineMusicOffline, Lumeva::MusicSelect::MusicRefine::NotClear);

  // A repeated penalty key fails the read: the default section comes back.
  ASSERT_TRUE(SaveDataUtil::Write(LiveSaveData::FileName,
                                  R"({"m_FavoMusicIdList":[9],"m_PenaltyList":[{"LiveType":1,"LiveTypeValue":4},)"
                                  R"({"LiveType":1,"LiveTypeValue":4}]})"));
  // Favourite 9 stands ahead of the repeated penalties in the text, yet the list is empty: nothing
  // from a failed read is kept.
  EXPECT_TRUE(LiveSaveData::Load().FavoMusicIdList().empty());
}

TEST_F(LiveSaveDataTest, MusicLibraryFiltersCoverAvailableGroupsAndOnlySortAndSearchAreStored) {
  MusicLibrarySaveData library;
  // Group 6 is also in this category but is missing here, because its release label is not open
  // yet.
  EXPECT_EQ(library.MusicGroupFilter()[BAND_CATEGORY::TRUV], (std::map<std::uint32_t, bool>{{5, true}}));
  EXPECT_EQ(library.MusicGroupFilter()[BAND_CATEGORY::PLOMRE], (std::map<std::uint32_t, bool>{{7, true}}));
  library.SearchText("abc");
  library.SortType(Lumeva::MusicLibrary::SortType::MusicName);
  library.MusicCategoryFilter()[BAND_CATEGORY::TRUV] = false;
  ASSERT_TRUE(library.Save());
  // Comparing the whole text fixes the key names and their order, and shows that no filter is
  // written. The 1 is SortType::MusicName.
  EXPECT_EQ(SaveDataUtil::LoadText(MusicLibrarySaveData::FileName)->Text,
            R"({"m_IsScrollAscending":true,"m_SortType":1,"m_SearchText":"abc"})");
  auto loaded = MusicLibrarySaveData::Load();
  EXPECT_EQ(loaded.SearchText(), "abc");
  EXPECT_TRUE(loaded.MusicCategoryFilter()[BAND_CATEGORY::TRUV]);
}

TEST_F(LiveSaveDataTest, TheRegistryLoadsBothSectionsAndDeletesThemWithTheRest) {
  MngSaveData::LoadSaveData();
  MngSaveData::LiveSaveData().FavoMusicIdList() = {1};
  ASSERT_TRUE(MngSaveData::LiveSaveData().Save());
  MngSaveData::MusicLibrarySaveData().SearchText("x");
  ASSERT_TRUE(MngSaveData::MusicLibrarySaveData().Save());
  // The second load replaces the objects in memory, so the values checked next must have come from
  // the files.
  MngSaveData::LoadSaveData();
  EXPECT_EQ(MngSaveData::LiveSaveData().FavoMusicIdList(), Ids{1});
  EXPECT_EQ(MngSaveData::MusicLibrarySaveData().SearchText(), "x");
  MngSaveData::DeleteAllData();
  EXPECT_TRUE(MngSaveData::LiveSaveData().FavoMusicIdList().empty());
  EXPECT_TRUE(MngSaveData::MusicLibrarySaveData().SearchText().empty());
}

}  // namespace
}  // namespace Tarsk::Data::SaveData
