/*
 * Feeds title ids through the protocol's list notify and checks both places they reach: the
 * in-memory table, filtered by master rows, and the offline copy, which keeps unknown ids too.
 * SetUp writes rows for ids 1 to 3, so 8 and 9 stand for titles without a row. Init then empties
 * the table, and TitleIds reads it back in order, which makes the comparisons check order as well
 * as content.
 */
#include "tarsk/data/managers/MngTitleData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

using Offline = Data::SaveData::OfflineGameSaveData;

class MngTitleDataTest : public ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<TitleMstTable>(
        "id,name,category,priority,master_release_label_id\n"
        "1,Rookie,NORMAL,10,1\n"
        "2,Fan,MEMBER,20,1\n"
        "3,Star,NORMAL,30,1\n"));
    MngTitleData::Init();
  }
  static std::vector<std::uint32_t> TitleIds() {
    std::vector<std::uint32_t> ids;
    for (const auto& title : MngTitleData::TitleDataList()) ids.push_back(title->TitleId());
    return ids;
  }
};

TEST_F(MngTitleDataTest, PushedTitlesWithARowAreAddedOnceAndAllGoToTheOfflineCopy) {
  Protocol::OnUpdateTitleListNotify().Invoke({2, 9, 1});
  Protocol::OnUpdateTitleListNotify().Invoke({1, 3});
  // The first push leaves 2 and 1 because 9 has no row; the second repeats 1 and appends 3.
  EXPECT_EQ(TitleIds(), (std::vector<std::uint32_t>{2, 1, 3}));
  EXPECT_TRUE(MngTitleData::HasTitle(3));
  EXPECT_FALSE(MngTitleData::HasTitle(9));  // no master row
  EXPECT_EQ(MngTitleData::GetTitleData(2)->TitleName(), "Fan");
  const auto pair = MngTitleData::GetTitleData(3, 9);
  EXPECT_EQ(pair[0], MngTitleData::GetTitleData(3));
  EXPECT_EQ(pair[1], nullptr);
  // The id without a row is still kept offline, on disk as well.
  EXPECT_EQ(Offline::Load().TitleList(), (std::vector<std::uint32_t>{2, 9, 1, 3}));
}

TEST_F(MngTitleDataTest, TheOfflineSetUpRebuildsTheTitlesFromTheCopy) {
  MngSaveData::OfflineGameSaveData().UpdateTitleList({3, 8, 1});
  Protocol::OnUpdateTitleListNotify().Invoke({2});
  MngTitleData::SetupTitleDataTable_Offline();
  // The copy holds 3, 8, 1 and then the pushed 2; the rebuild follows that order and drops 8.
  EXPECT_EQ(TitleIds(), (std::vector<std::uint32_t>{3, 1, 2}));
  MngTitleData::Init();
  EXPECT_TRUE(TitleIds().empty());
}

}  // namespace
}  // namespace Tarsk
