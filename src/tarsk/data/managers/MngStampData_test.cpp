/*
 * Checks which stamps count as owned, by loading a four-row stamp table and driving the manager
 * both through the pushed-list notification and by direct calls. The set is static, so SetUp
 * empties it again after the rows are loaded.
 */
#include "tarsk/data/managers/MngStampData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

class MngStampDataTest : public ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<StampMstTable>(
        "id,name,is_rare,master_release_label_id\n"
        "1,Hello,0,1\n"
        "2,Gold,1,1\n"
        "3,Later,0,2\n"
        "4,Thanks,0,1\n"));
    MngStampData::Init();
  }
  static std::vector<std::uint32_t> StampIds() {
    // Both calls return a reference to the same set, which is what makes this iterator pair valid.
    std::vector<std::uint32_t> ids(MngStampData::StampIdList().begin(), MngStampData::StampIdList().end());
    // An unordered_set has no fixed order, so the ids are sorted before comparing.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(MngStampDataTest, DefaultStampsComeWithTheFirstPushOrOnRequest) {
  EXPECT_TRUE(MngStampData::StampIdList().empty());
  // The rare stamp 2 only when pushed; stamp 3 is not released yet.
  Protocol::OnUpdateStampListNotify().Invoke({2});
  EXPECT_EQ(StampIds(), (std::vector<std::uint32_t>{1, 2, 4}));
  EXPECT_TRUE(MngStampData::HasStamp(2));
  EXPECT_FALSE(MngStampData::HasStamp(3));

  MngStampData::Init();
  EXPECT_TRUE(MngStampData::StampIdList().empty());
  MngStampData::SetDefaultStamp();
  // Stamp 2 is gone: it came from the push, and the defaults alone do not bring it back.
  EXPECT_EQ(StampIds(), (std::vector<std::uint32_t>{1, 4}));
}

}  // namespace
}  // namespace Tarsk
