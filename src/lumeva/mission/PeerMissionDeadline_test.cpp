// lumeva: compile alone (the peer's state header names its records as the mission test helpers' namespace does)
// The deadlines the test peer gives missions: daily ones turn at 4:00 in the game's zone, and a
// release label that closes first wins.
#include "peers/api/GameMissions.h"

#include <gtest/gtest.h>

namespace {

TEST(PeerMissionDeadline, DailyMissionsTurnAtFourInTheGameZoneAndALabelCloseThatComesFirstWins) {
  const std::int64_t noonUtc = 1797768000;  // 2026-12-20 12:00 UTC
  const std::int64_t turn = 1797793200;     // 2026-12-20 19:00 UTC, 4:00 the next day at +9 h
  Testing::Game::MissionRow daily;
  daily.type = "DAILY";
  EXPECT_EQ(Testing::Game::MissionDeadline(daily, noonUtc), turn);
  EXPECT_EQ(Testing::Game::MissionDeadline(daily, turn), turn + 86400) << "at the turn the next day begins";
  daily.type = "CAMPAIGN_DAILY_2";
  daily.closesAt = noonUtc + 3600;
  EXPECT_EQ(Testing::Game::MissionDeadline(daily, noonUtc), noonUtc + 3600);
  Testing::Game::MissionRow main;
  main.type = "MAIN";
  EXPECT_EQ(Testing::Game::MissionDeadline(main, noonUtc), 0);
  main.closesAt = turn;
  EXPECT_EQ(Testing::Game::MissionDeadline(main, noonUtc), turn);
}

}  // namespace
