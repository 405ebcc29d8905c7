/*
 * Checks the shop port against the scripted platform library of MGLTest. The first test covers the
 * date reader and the sale limit built on it, with the game clock set to a known base. The second
 * follows requests through the facade, where answers arrive during Pump().
 */
#include "tarsk/platform/GemShopBilling.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "tarsk/mgl/testing/MGLTest.h"

namespace {

using namespace Tarsk;
using MirqGameLib::Testing::ScriptedAnswer;

class GemShopBillingTest : public MGL::Testing::MGLTest {
 protected:
  GemShopBilling shop;
};

TEST_F(GemShopBillingTest, SaleLimitsReadInTheGamesLocalTime) {
  EXPECT_EQ(GemShopBilling::ParseStoreTime("1970-01-01 09:00:00"), 0);
  EXPECT_EQ(GemShopBilling::ParseStoreTime("1970/01/02T09:00:01"), 86401);
  EXPECT_EQ(GemShopBilling::ParseStoreTime("1970-01-01"), -9 * 3600);
  // In turn: no date, no digits, a day that does not exist, an hour above 23 and a trailing
  // character.
  for (const char* bad : {"", "soon", "2024-02-30 00:00:00", "2024-01-01 25:00:00", "2024-01-01 10:00:00x"})
    EXPECT_EQ(GemShopBilling::ParseStoreTime(bad), std::nullopt) << bad;

  Fenlow::GameTime::SetBaseTime(1'700'000'000);
  const auto now = Fenlow::GameTime::NowUnixTime();
  struct Case {
    const char* json;
    bool over;
  } cases[] = {
      {R"({"end_datetime": "2000-01-01 00:00:00"})", true},
      {R"({"end_datetime": "2999-01-01 00:00:00"})", false},
      {R"({"limited_datetime": "2999-01-01 00:00:00", "end_datetime": "2000-01-01 00:00:00"})", false},
      {R"({"limited_datetime": "2000-01-01 00:00:00", "end_datetime": "2999-01-01 00:00:00"})", true},
      {R"({})", false},
  };
  ASSERT_GT(now, 0);
  for (const auto& c : cases) EXPECT_EQ(shop.IsLimitTimeOver(MirqGameLib::Product(c.json)), c.over) << c.json;
}

TEST_F(GemShopBillingTest, AgeAndPendingOrders) {
  std::vector<std::string> events;
  shop.SendRegisterAge("2001-03-05", [&events] { events.push_back("ok"); }, [&events] { events.push_back("error"); });
  shop.SendRegisterAge("5 March", [&events] { events.push_back("ok"); }, [&events] { events.push_back("error"); });
  Pump();
  // The unreadable date is refused inside the call itself, while the valid one is answered in
  // Pump(), so "error" comes first although it was asked second.
  EXPECT_EQ(events, (std::vector<std::string>{"error", "ok"}));
  EXPECT_EQ(lib->CallsOf("registerAge").at(0).args["birthDay"], "2001-03-05");
  EXPECT_EQ(lib->CallsOf("registerAge").at(0).args["isMinor"], false);

  lib->AddForeignUnfinishedOrder("gem.100", 4);
  lib->AddForeignUnfinishedOrder("gem.500", 3);
  std::vector<std::string> purchased;
  shop.GetPurchasedPendingOrders(
      [&purchased](const std::vector<MirqGameLib::Order>& orders) {
        for (const auto& o : orders) purchased.push_back(o.getProductId());
      },
      nullptr);
  Pump();
  EXPECT_EQ(purchased, std::vector<std::string>{"gem.100"});
  // One restore request serves both orders.
  EXPECT_EQ(lib->CountOf("restorePurchaseTransaction"), 1);
  EXPECT_TRUE(Idle());
}

}  // namespace
