#include "mirqgamelib/DesktopGameLib.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/GameLibTest.h"

namespace {

using namespace MirqGameLib;

class DesktopGameLibTest : public Testing::GameLibTest {
 protected:
  void SetUp() override {
    Testing::GameLibTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("lumeva-desktop-mgl-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Payment::SetImplementation(std::make_shared<DesktopGameLib>(folder));
  }
  void TearDown() override {
    Testing::GameLibTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(DesktopGameLibTest, AuthorisationKeepsItsIdentityAcrossStarts) {
  EXPECT_FALSE(Payment::isAuthorized());
  EXPECT_EQ(Payment::getUUID(), "");
  std::int32_t code = 0;
  Payment::queryXUserIdWithRetry(nullptr, [&code](std::int32_t c, const std::string&) { code = c; }, 4);
  Pump();
  EXPECT_EQ(code, 40000);

  bool authorized = false;
  Payment::authorize("{}", [&authorized] { authorized = true; }, nullptr);
  Pump();
  ASSERT_TRUE(authorized);
  const std::string uuid = Payment::getUUID();
  std::string xuid;
  Payment::queryXUserIdWithRetry([&xuid](const Xuid& x) { xuid = x.getXuid(); }, nullptr, 4);
  Pump();
  EXPECT_EQ(uuid.size(), 32u);
  EXPECT_FALSE(xuid.empty());

  Payment::SetImplementation(std::make_shared<DesktopGameLib>(folder));  // the next start
  EXPECT_TRUE(Payment::isAuthorized());
  EXPECT_EQ(Payment::getUUID(), uuid);
  bool reset = false;
  Payment::resetAuthorization(System::Action<bool>([&reset](bool ok) { reset = ok; }));
  Pump();
  EXPECT_TRUE(reset);
  EXPECT_EQ(Payment::getUUID(), "");
}

TEST_F(DesktopGameLibTest, ItAnswersAsAPlatformWithoutAStore) {
  int products = -1;
  Payment::queryProductList([&products](const ProductList& l) { products = l.getProductCount(); }, nullptr);
  std::vector<std::int32_t> codes;
  auto failed = [&codes](std::int32_t c, const std::string&) { codes.push_back(c); };
  Payment::queryOrder(Product(R"({"product_id": "gem"})"), nullptr, failed, nullptr);
  Payment::queryUnfinishedOrders(nullptr, failed);
  Payment::restoreOrder(nullptr, failed);
  Payment::requestMigrationCode(0, nullptr, failed);
  int total = -1;
  Payment::queryBalance([&total](const Balance& b) { total = b.getTotal(); }, nullptr, -1);
  Pump();
  EXPECT_EQ(products, 0);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{17214, 17000, 17000, 1000}));
  // Every error has a message for the player, and none resets the game. The network error is
  // only ever the missing migration server.
  const std::pair<std::int32_t, std::string> messages[] = {
      {1000, DesktopGameLib::NoMigrationServerMessage},
      {DesktopGameLib::SocialLoginFailedCode, DesktopGameLib::SocialLoginFailedMessage},
      {17214, "端末の課金機能は使えません。"},
      {16004, DesktopGameLib::NotCompletedMessage},
  };
  for (const auto& [code, message] : messages) {
    const PaymentError error = Payment::getError(code);
    EXPECT_EQ(error.ErrorCode(), code);
    EXPECT_NE(error.ErrorLevel(), ErrorLevelType::Error) << code;
    EXPECT_EQ(error.ErrorMessage(), message) << code;
  }

  int group = -1;
  Payment::registerAge(false, "2000-01-02", nullptr, nullptr);
  Payment::verifyAge([&group](const AgeVerification& a) { group = static_cast<int>(a.getGroup()); }, nullptr);
  Pump();
  EXPECT_EQ(group, 3);
}

TEST_F(DesktopGameLibTest, TheBalanceIsWhatTheGemSourceGivesEachFigureAtLeastZero) {
  using Gems = DesktopGameLib::Gems;
  struct Case {
    const char* name;
    DesktopGameLib::GemSource source;
    std::array<std::int32_t, 3> balance;  // total, charge, free
  };
  const Case cases[] = {
      {"no source", nullptr, {0, 0, 0}},
      {"no record yet", [] { return std::optional<Gems>(); }, {0, 0, 0}},
      {"the server's figures", [] { return std::optional<Gems>(Gems{3200, 200, 3000}); }, {3200, 200, 3000}},
      {"a part not given (-1)", [] { return std::optional<Gems>(Gems{3000, -1, 3000}); }, {3000, 0, 3000}},
      {"above the record's range", [] { return std::optional<Gems>(Gems{std::int64_t{1} << 40, 0, 0}); },
       {std::numeric_limits<std::int32_t>::max(), 0, 0}},
  };
  for (const auto& c : cases) {
    auto platform = std::make_shared<DesktopGameLib>(folder);
    platform->SetGemSource(c.source);
    Payment::SetImplementation(platform);
    std::optional<std::array<std::int32_t, 3>> balance;
    Payment::queryBalance([&balance](const Balance& b) { balance = {b.getTotal(), b.getCharge(), b.getFree()}; }, nullptr, -1);
    Pump();
    EXPECT_EQ(balance, c.balance) << c.name;
  }
}

}  // namespace
