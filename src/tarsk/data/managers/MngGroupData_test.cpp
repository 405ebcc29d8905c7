/*
 * Checks how group records from the server become the sorted group list. Records arrive through
 * the notify event, by a direct call of the update handler, or inside a reinforce answer, and the
 * tests read the list back as parallel rows of ids and experience. Group ids come from the master
 * table, so the fixture loads groups 1 to 3 and one test uses an id outside it.
 */
#include "tarsk/data/managers/MngGroupData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

class MngGroupDataTest : public ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<GroupMstTable>(
        "id,name,category,master_release_label_id\n"
        "1,Lumina,TRUV,1\n"
        "2,Starlit,PLOMRE,1\n"
        "3,Echo,OTHER,1\n"));
    MngGroupData::Init();
  }
  static std::vector<std::uint32_t> Ids() {
    std::vector<std::uint32_t> ids;
    for (const auto& group : MngGroupData::GroupDataList()) ids.push_back(group->GroupId());
    return ids;
  }
  // Follows the same list order as Ids, so equal positions in the two results belong to the same
  // group.
  static std::vector<std::int32_t> Exps() {
    std::vector<std::int32_t> exps;
    for (const auto& group : MngGroupData::GroupDataList()) exps.push_back(group->TotalExp());
    return exps;
  }
};

TEST_F(MngGroupDataTest, KnownGroupsAreUpdatedInPlaceAndNewOnesSortedIn) {
  // Each pair is a group id and its experience. The ids arrive in descending order to show that
  // the list sorts them.
  Protocol::OnUpdateGroupListNotify().Invoke({{3, 30}, {1, 10}});
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 3}));
  const auto first = MngGroupData::FindGroupData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MngGroupData::FindGroupData(2), nullptr);

  Protocol::OnUpdateGroupListNotify().Invoke({{1, 15}});
  // Comparing the pointers shows that the existing object took the new record, so holders of the
  // old pointer see 15 as well.
  EXPECT_EQ(MngGroupData::FindGroupData(1), first);
  EXPECT_EQ(Exps(), (std::vector<std::int32_t>{15, 30}));

  Protocol::OnUpdateGroupListNotify().Invoke({{2, 20}});
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 2, 3}));
  MngGroupData::UpdateGroupDatas({});
  EXPECT_EQ(Ids().size(), 3u);

  MngGroupData::Init();
  EXPECT_TRUE(MngGroupData::GroupDataList().empty());
}

TEST_F(MngGroupDataTest, AGroupWithoutAMasterRowIsKeptOnceAndUpdated) {
  // Id 77 has no master row, so its GroupId is 0 and it sorts ahead of group 2. The next update
  // must match it by the record's own id, or a second entry would appear.
  MngGroupData::UpdateGroupDatas({{2, 20}, {77, 1}});
  MngGroupData::UpdateGroupDatas({{77, 5}});
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(Exps(), (std::vector<std::int32_t>{5, 20}));
  EXPECT_EQ(MngGroupData::FindGroupData(0)->Group().master_group_id, 77u);
}

TEST_F(MngGroupDataTest, GroupReinforceReachesTheCallerWithTheGroupUpdated) {
  MngGroupData::UpdateGroupDatas({{2, 20}});
  Answer("group_reinforce", R"({"group":{"master_group_id":2,"exp":90}})");
  std::int32_t exp = 0;
  // The experience is read through the manager inside the callback, which shows that the group
  // list is updated before the caller hears of success. The value also serves as the signal to
  // stop waiting.
  MngGroupData::SendGroupReinforce(2, {{40, 1}}, [&] { exp = MngGroupData::FindGroupData(2)->TotalExp(); });
  ASSERT_TRUE(RunUntil([&] { return exp != 0; }));
  EXPECT_EQ(exp, 90);
  EXPECT_EQ(LastBody(), R"({"master_group_id":2,"material_item_list":[{"master_item_id":40,"amount":1}]})");
}

}  // namespace
}  // namespace Tarsk
