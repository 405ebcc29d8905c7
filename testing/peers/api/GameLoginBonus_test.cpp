// The game server's login bonuses and notice rewards, answered directly by the game (no HTTP):
// once per day of the game's calendar, the day count of each bonus, a looping bonus that starts
// again, a bonus that ends, the event's bonus asked for by event, the birthday bonus of the
// favourite character, and a notice's rewards once per player.
#include <gtest/gtest.h>

#include "system/Json.h"

#include "peers/api/GameMaster.h"
#include "peers/api/GameServer.h"
#include "tarsk/records/SendParams.h"

namespace {

using Json = nlohmann::json;
constexpr std::uint64_t kUser = 100001;
constexpr std::int64_t kDay = 86400;
// 2026-12-20 03:00 UTC: noon in the game's calendar, the winter festival running.
constexpr std::int64_t kDec20 = 1797735600;
// 2027-04-12 03:00 UTC: Aoi's birthday.
constexpr std::int64_t kApr12 = 1807498800;

class GameLoginBonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<Testing::Game::Server>(std::make_shared<const Testing::Game::Master>(Testing::Game::LoadMaster(LUMEVA_CONTENT_DIR)));
  }
  template <class Send>
  Json Data(std::int64_t now, const Json& body = Json::object()) {
    const auto outcome = server->Answer(Send::kFuncId, kUser, body.dump(), now);
    EXPECT_EQ(outcome.code, 0) << outcome.error;
    return Json::parse(outcome.dataJson);
  }
  // The bonuses of a daily call as (bonus id, day reached).
  std::vector<std::pair<int, int>> Daily(std::int64_t now) {
    std::vector<std::pair<int, int>> out;
    const Json data = Data<Tarsk::CJsonSendParamLoginBonus>(now);
    for (const auto& b : data["login_bonus_list"])
      out.emplace_back(b["master_login_bonus_id"].get<int>(), static_cast<int>(b["day_counts"].size()));
    return out;
  }
  using Days = std::vector<std::pair<int, int>>;
  std::unique_ptr<Testing::Game::Server> server;
};

TEST_F(GameLoginBonusTest, EachBonusOnceADayOfTheGamesCalendarOneDayFurtherEachDay) {
  // The daily, the beginner's and the countdown calendar's (a special board) bonuses.
  EXPECT_EQ(Daily(kDec20), (Days{{1, 1}, {2, 1}, {5, 1}}));
  EXPECT_EQ(Daily(kDec20 + 3600), Days{});  // the same day
  // 14:59 UTC is 23:59 in the game's calendar: still the same day; 15:00 is the next one.
  EXPECT_EQ(Daily(kDec20 + 12 * 3600 - 60), Days{});
  EXPECT_EQ(Daily(kDec20 + 12 * 3600), (Days{{1, 2}, {2, 2}, {5, 2}}));
}

TEST_F(GameLoginBonusTest, ALoopingBonusStartsAgainAfterItsLastDayAnotherEnds) {
  Days last;
  for (int day = 0; day < 8; ++day) last = Daily(kDec20 + day * kDay);
  // Day 8: the daily bonus (seven days, looping) is on its first day again, the beginner's
  // (five days) and the calendar's (seven days) have ended.
  EXPECT_EQ(last, (Days{{1, 1}}));
}

TEST_F(GameLoginBonusTest, TheEventBonusIsAskedForByEventOncePerDayWithItsExtra) {
  const Json first = Data<Tarsk::CJsonSendParamLoginBonusEvent>(kDec20, {{"master_event_id", 1}});
  ASSERT_EQ(first["login_bonus_list"].size(), 1u);
  EXPECT_EQ(first["login_bonus_list"][0]["master_login_bonus_id"], 3);
  EXPECT_EQ(first["login_bonus_list"][0]["event_bonus_list"][0]["bonus_amount"], 20);
  EXPECT_TRUE(Data<Tarsk::CJsonSendParamLoginBonusEvent>(kDec20, {{"master_event_id", 1}})["login_bonus_list"].empty());
  EXPECT_TRUE(Data<Tarsk::CJsonSendParamLoginBonusEvent>(kDec20, {{"master_event_id", 2}})["login_bonus_list"].empty());
  // Not in the daily call, and not outside the event's window.
  EXPECT_EQ(Daily(kDec20 + kDay), (Days{{1, 1}, {2, 1}, {5, 1}}));
  EXPECT_TRUE(Data<Tarsk::CJsonSendParamLoginBonusEvent>(kApr12, {{"master_event_id", 1}})["login_bonus_list"].empty());
}

TEST_F(GameLoginBonusTest, TheBirthdayBonusComesOnItsCharactersBirthdayForThoseWhoChoseThem) {
  EXPECT_EQ(Daily(kApr12), (Days{{1, 1}, {2, 1}}));  // no favourite yet
  Data<Tarsk::CJsonSendParamUserInitialize>(kApr12, {{"master_character_id", 101}});
  EXPECT_EQ(Daily(kApr12 + 3600), (Days{{4, 1}}));  // the same day: only the birthday's, once
  EXPECT_EQ(Daily(kApr12 + 7200), Days{});
  EXPECT_EQ(Daily(kApr12 + kDay), (Days{{1, 2}, {2, 2}}));
  EXPECT_EQ(Daily(kApr12 + 366 * kDay), (Days{{1, 3}, {2, 3}, {4, 1}}));  // the next year's birthday
}

TEST_F(GameLoginBonusTest, ANoticesRewardsComeOncePerPlayer) {
  const Json first = Data<Tarsk::CJsonSendParamNoticeReward>(kDec20, {{"master_notice_general_ids", {2}}});
  EXPECT_EQ(first["reward_list"].size(), 2u);
  EXPECT_TRUE(Data<Tarsk::CJsonSendParamNoticeReward>(kDec20, {{"master_notice_general_ids", {2}}})["reward_list"].empty());
  EXPECT_TRUE(Data<Tarsk::CJsonSendParamNoticeReward>(kDec20, {{"master_notice_general_ids", {1}}})["reward_list"].empty());
  EXPECT_NE(server->Answer(Tarsk::CJsonSendParamNoticeReward::kFuncId, kUser, R"({"master_notice_general_ids":[999]})", kDec20).code, 0);
}

}  // namespace
