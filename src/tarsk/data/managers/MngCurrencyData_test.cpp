/*
 * Sends gem and point records through the protocol's notifies and checks the balances, the update
 * events and the held-amounts port that reads from the manager. Counters subscribed to the events
 * show which records were accepted. The manager is static, so the fixture's Init brings it back to
 * the state before any record and drops subscribers left by an earlier test.
 */
#include "tarsk/data/managers/MngCurrencyData.h"

#include "tarsk/data/managers/ManagerPorts.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// The arguments run total, charge, free; the total is passed separately so that it can differ from
// the sum of the parts.
ProtocolData::Gem Gem(std::int64_t total, std::int64_t charge, std::int64_t free) {
  ProtocolData::Gem gem;
  gem.total = total;
  gem.charge = charge;
  gem.free = free;
  return gem;
}

ProtocolData::Point Point(POINT_TYPE type, std::int32_t amount) {
  ProtocolData::Point point;
  point.SetType(type);
  point.amount = amount;
  return point;
}

class MngCurrencyDataTest : public ::Testing::EngineTest {
 protected:
  // The engine is set up before Init, which subscribes the manager if nothing has used it yet.
  void SetUp() override {
    EngineTest::SetUp();
    MngCurrencyData::Init();  // as the reset does: constructed, subscribed, empty
  }
};

TEST_F(MngCurrencyDataTest, GemRecordsAreTakenAsSentAndAnAbsentOneIsIgnored) {
  int raised = 0;
  MngCurrencyData::OnUpdateGemData() += [&] { ++raised; };
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), -1);  // nothing accepted yet: not 0

  Protocol::OnUpdateGemNotify().Invoke(Gem(0, 0, 0));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), 0);

  // The total is the server's, never charge + free.
  Protocol::OnUpdateGemNotify().Invoke(Gem(500, 120, 330));
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), 500);
  EXPECT_EQ(MngCurrencyData::ChargeGemAmount(), 120);
  EXPECT_EQ(MngCurrencyData::FreeGemAmount(), 330);

  Protocol::OnUpdateGemNotify().Invoke(Gem(-1, -1, -1));
  // Still 2: the absent gem neither raised the event nor touched the total of 500.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), 500);

  // One figure at 0 or more is enough.
  Protocol::OnUpdateGemNotify().Invoke(Gem(-1, 7, -1));
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(MngCurrencyData::ChargeGemAmount(), 7);
}

TEST_F(MngCurrencyDataTest, PointBalancesKeepTheirObjectsAndFirstSeenOrder) {
  int raised = 0;
  MngCurrencyData::OnUpdatePointData() += [&] { ++raised; };
  // Seal is sent before coin, so index 0 below shows the order of arrival.
  Protocol::OnUpdatePointListNotify().Invoke({Point(POINT_TYPE::SEAL, 4), Point(POINT_TYPE::COIN, 100)});
  ASSERT_EQ(MngCurrencyData::PointDataList().Count(), 2);
  const auto seal = MngCurrencyData::PointDataList()[0];
  EXPECT_EQ(seal->PointType(), POINT_TYPE::SEAL);

  Protocol::OnUpdatePointNotify().Invoke(Point(POINT_TYPE::SEAL, 9));
  Protocol::OnUpdatePointListNotify().Invoke({});  // an empty list still raises the event
  // One list, one single point and one empty list make three.
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(seal->Amount(), 9);  // the same object took the new record
  EXPECT_EQ(MngCurrencyData::SealAmount(), 9);
  EXPECT_EQ(MngCurrencyData::CoinAmount(), 100);
  EXPECT_EQ(MngCurrencyData::LiveStampAmount(), 0);
  EXPECT_EQ(MngCurrencyData::PointDataList().Count(), 2);
}

TEST_F(MngCurrencyDataTest, InitClearsBalancesAndDropsSubscribers) {
  int raised = 0;
  MngCurrencyData::OnUpdateGemData() += [&] { ++raised; };
  MngCurrencyData::OnUpdatePointData() += [&] { ++raised; };
  Protocol::OnUpdateGemNotify().Invoke(Gem(10, 5, 5));
  Protocol::OnUpdatePointNotify().Invoke(Point(POINT_TYPE::COIN, 3));
  // One gem record and one point record: the counter works before Init, so its standstill
  // afterwards means something.
  ASSERT_EQ(raised, 2);

  MngCurrencyData::Init();
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), -1);
  EXPECT_EQ(MngCurrencyData::FreeGemAmount(), -1);
  EXPECT_EQ(MngCurrencyData::PointDataList().Count(), 0);
  // The protocol subscriptions stay; the screens' subscribers are gone.
  Protocol::OnUpdateGemNotify().Invoke(Gem(20, 0, 20));
  Protocol::OnUpdatePointNotify().Invoke(Point(POINT_TYPE::COIN, 4));
  EXPECT_EQ(MngCurrencyData::TotalGemAmount(), 20);
  EXPECT_EQ(MngCurrencyData::CoinAmount(), 4);
  // The new records were stored, as the balances show, but the counter no longer hears of them.
  EXPECT_EQ(raised, 2);
}

TEST_F(MngCurrencyDataTest, TheHeldAmountsOfGemsAndPointsComeFromIt) {
  // Installed before the records arrive, so the amounts read below must come from the manager at
  // the time of the call.
  HeldAmounts::Set(std::make_shared<const ManagerHeldAmounts>());
  Protocol::OnUpdateGemNotify().Invoke(Gem(50, 20, 30));
  Protocol::OnUpdatePointNotify().Invoke(Point(POINT_TYPE::COIN, 70));

  const IHeldAmounts* held = HeldAmounts::Get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->TotalGemAmount(), 50);
  EXPECT_EQ(held->ChargeGemAmount(), 20);
  EXPECT_EQ(held->GetPointAmount(POINT_TYPE::COIN), 70);
}

}  // namespace
}  // namespace Tarsk
