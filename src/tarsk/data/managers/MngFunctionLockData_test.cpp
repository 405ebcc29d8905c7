/*
 * Feeds lock lists through the Protocol notification, as the server's data would arrive, and reads
 * them back through the manager. This covers the subscription made at construction as well as the
 * table itself. The manager's state is static, so SetUp calls Init to begin empty with the
 * subscription already made; without that first touch the notification might find no listener.
 */
#include "tarsk/data/managers/MngFunctionLockData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// The fixed end time carries odd minutes and seconds, so a conversion that dropped them would be
// noticed.
ProtocolData::FunctionLock Lock(std::uint32_t id, FUNCTION_ID function, std::string start = "2027-01-15 00:00:00") {
  ProtocolData::FunctionLock lock;
  lock.id = id;
  lock.SetFunctionId(function);
  lock.start_date = std::move(start);
  lock.end_date = "2027-01-16 12:30:05";
  return lock;
}

// Reduces locks to their ids, which lets one comparison check both selection and order.
std::vector<std::uint32_t> Ids(const std::vector<MngFunctionLockData::FunctionLockDataPtr>& locks) {
  std::vector<std::uint32_t> ids;
  for (const auto& lock : locks) ids.push_back(lock->Id());
  return ids;
}

class MngFunctionLockDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MngFunctionLockData::Init();  // as the reset does: constructed, subscribed, empty
  }
};

TEST_F(MngFunctionLockDataTest, EachListReplacesTheLocksAndIsFilteredByFunction) {
  int raised = 0;
  MngFunctionLockData::OnUpdateFunctionLockData() += [&] { ++raised; };
  // Id 5 comes twice with different functions. The first wins, so four records leave three locks
  // and none for EXCHANGE.
  Protocol::OnUpdateFunctionLockListNotify().Invoke({Lock(5, FUNCTION_ID::LOTTERY), Lock(2, FUNCTION_ID::SHOP),
                                                     Lock(7, FUNCTION_ID::LOTTERY),
                                                     Lock(5, FUNCTION_ID::EXCHANGE, "2030-01-01 00:00:00")});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Ids(MngFunctionLockData::GetFunctionLockDataList(FUNCTION_ID::LOTTERY)), (std::vector<std::uint32_t>{5, 7}));
  EXPECT_TRUE(MngFunctionLockData::GetFunctionLockDataList(FUNCTION_ID::EXCHANGE).empty());  // the first id 5 stays
  ASSERT_EQ(MngFunctionLockData::FunctionLockDataList().Count(), 3);
  // UTC texts read in the display time (UTC+9).
  EXPECT_EQ(MngFunctionLockData::FunctionLockDataList()[0]->StartDate(), "2027-01-15 09:00:00");
  // 12:30:05 plus nine hours is 21:30:05 on the same day.
  EXPECT_EQ(MngFunctionLockData::FunctionLockDataList()[0]->EndDate(), "2027-01-16 21:30:05");

  Protocol::OnUpdateFunctionLockListNotify().Invoke({Lock(9, FUNCTION_ID::SHOP)});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Ids(MngFunctionLockData::GetFunctionLockDataList(FUNCTION_ID::LOTTERY)), std::vector<std::uint32_t>{});
  EXPECT_EQ(MngFunctionLockData::FunctionLockDataList().Count(), 1);

  MngFunctionLockData::Init();
  EXPECT_EQ(MngFunctionLockData::FunctionLockDataList().Count(), 0);
  // The list still arrives after Init although nobody is told: the manager's own subscription
  // survives, the caller's does not.
  Protocol::OnUpdateFunctionLockListNotify().Invoke({Lock(1, FUNCTION_ID::SHOP)});
  EXPECT_EQ(raised, 2);  // Init dropped the subscriber
  EXPECT_EQ(MngFunctionLockData::FunctionLockDataList().Count(), 1);
}

}  // namespace
}  // namespace Tarsk
