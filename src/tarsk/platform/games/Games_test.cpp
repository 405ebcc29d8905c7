/*
 * Checks the path from the achievement checks and the SocialApi facade down to the games service.
 * SetUp puts a ScriptedGamesService behind the facade and a fixed id set behind Achievement, so
 * the tests read the service's recorded calls to see what got through. Those calls start signed
 * out; tests that need a user set signedIn on the service or go through SignIn. The scripted
 * service answers inside the call, which lets results be checked on the next line. The last test
 * swaps in the desktop service instead.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/platform/games/Achievement.h"
#include "tarsk/platform/games/SocialApi.h"
#include "tarsk/platform/games/testing/ScriptedGamesService.h"

namespace Tarsk {
namespace {

using Status = SocialApi::Status;

struct Config final : IAchievementConfig {
  // The order matches Achievement::m_RankValueList: index 0 belongs to rank 3 and index 6 to rank
  // 30.
  std::vector<std::string> ranks{"r3", "r5", "r10", "r15", "r20", "r25", "r30"};
  std::string tutorial = "tut";
  const std::vector<std::string>& RankIdList() const override { return ranks; }
  const std::string& TutorialId() const override { return tutorial; }
};

class GamesTest : public Testing::EngineTest {
 protected:
  // Runs before each test. The fixture keeps its own pointers to the service and the config, so a
  // test can change either one after it has been handed over.
  void SetUp() override {
    EngineTest::SetUp();
    service = std::make_shared<Testing::ScriptedGamesService>();
    // Constructing SocialApiAndroid activates the service, so "Activate" is already in the
    // recorded calls when a test body starts.
    SocialApi::SetImpl(std::make_shared<SocialApiAndroid>(service));
    config = std::make_shared<Config>();
    Achievement::SetConfig(config);
    for (const auto& id : config->ranks) service->descriptions.push_back({id, id});
    service->descriptions.push_back({"tut", "tut"});
    // The states are built from the descriptions, so these eight ids must be complete by now:
    // seven ranks and "tut", all open at 0 percent.
    for (const auto& d : service->descriptions) service->achievements.push_back({d.id, 0.0, false});
  }
  std::shared_ptr<Testing::ScriptedGamesService> service;
  std::shared_ptr<Config> config;
};

TEST_F(GamesTest, SignedOutCallsAnswerAtOnceWithoutTheService) {
  // Comparing the whole list fixes the starting point: one entry from SetUp. The size check at the
  // end then shows that none of the guarded calls, SignOut included, added another.
  EXPECT_EQ(service->calls, std::vector<std::string>{"Activate"});
  int failures = 0;
  SocialApi::ReportProgress("r3", 100, [&](Status s) { failures += s == Status::Failure; });
  SocialApi::ReportScore("board", 10, [&](Status s) { failures += s == Status::Failure; });
  int empties = 0;
  // Adding list.empty() counts an answer only if the callback ran and its list was empty, so a
  // total of 2 proves one empty answer from each load.
  SocialApi::LoadAchievements([&](const std::vector<AchievementState>& list) { empties += list.empty(); });
  SocialApi::LoadAchievementDescriptions([&](const std::vector<AchievementDescription>& list) { empties += list.empty(); });
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(empties, 2);
  EXPECT_EQ(SocialApi::GetUserName(), "");
  SocialApi::SignOut();
  EXPECT_EQ(service->calls.size(), 1u);
}

TEST_F(GamesTest, SignInAuthenticatesOnceAndReportsPassOnWhenSignedIn) {
  std::vector<std::pair<Status, std::string>> answers;
  auto record = [&](Status s, const std::string& m) { answers.emplace_back(s, m); };
  SocialApi::SignIn(record);
  // The second sign-in finds the user authenticated and is answered with Success and an empty
  // message, without another Authenticate call.
  SocialApi::SignIn(record);
  EXPECT_EQ(service->Count("Authenticate"), 1u);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::make_pair(Status::Success, std::string()));
  EXPECT_EQ(SocialApi::GetUserName(), "Name");
  Status status = Status::Failure;
  SocialApi::ReportScore("board", 42, [&](Status s) { status = s; });
  EXPECT_EQ(status, Status::Success);
  EXPECT_EQ(service->calls.back(), "ReportScore board 42");
  // The service now answers nullopt instead of a list; the facade's caller must still get one
  // callback, with an empty list.
  service->answerNothing = true;
  int loads = 0;
  SocialApi::LoadAchievements([&](const std::vector<AchievementState>& list) { loads += list.empty(); });
  EXPECT_EQ(loads, 1);
  SocialApi::SignOut();
  EXPECT_EQ(service->calls.back(), "SignOut");
}

TEST_F(GamesTest, EmptySocialApiAnswersFailureAndEmptyLists) {
  SocialApi::SetImpl(std::make_shared<EmptySocialApi>());
  // Goes through Impl() because the facade returns an empty name while nobody is signed in and
  // would hide kDisabled.
  EXPECT_EQ(SocialApi::Impl().UserName(), EmptySocialApi::kDisabled);
  Status status = Status::Success;
  SocialApi::SignIn([&](Status s, const std::string&) { status = s; });
  EXPECT_EQ(status, Status::Failure);
  int empties = 0;
  // Again past the facade, whose own signed-out guard would answer before EmptySocialApi was
  // reached.
  SocialApi::Impl().LoadAchievements([&](const std::vector<AchievementState>& list) { empties += list.empty(); });
  EXPECT_EQ(empties, 1);
}

TEST_F(GamesTest, RankCheckReportsReachedOpenMilestonesOnly) {
  service->signedIn = true;
  int done = 0;
  // Rank 9 has reached 3 and 5 but not 10, so two reports go out, yet the completion runs once for
  // the whole check.
  Achievement::CheckAchievementRank(9, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(service->Count("ReportProgress"), 2u);
  EXPECT_EQ(service->Count("ReportProgress r3 100"), 1u);
  EXPECT_EQ(service->Count("ReportProgress r5 100"), 1u);
  // Already reported ones are skipped without a call.
  Achievement::CheckAchievementRank(9, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(service->Count("ReportProgress"), 2u);
  // Both checks together load the achievement states a single time.
  EXPECT_EQ(service->Count("LoadAchievements"), 1u);
}

TEST_F(GamesTest, AFailedReportIsReportedAgainNextTime) {
  service->signedIn = true;
  service->reportSucceeds = false;
  // The failed report must leave r3 open; otherwise the second check would skip it and the count
  // would stay at 1.
  Achievement::CheckAchievementRank(3, [] {});
  service->reportSucceeds = true;
  Achievement::CheckAchievementRank(3, [] {});
  // Count matches prefixes, so this text would also match r30. Rank 3 reaches only the first
  // milestone, which keeps the count exact.
  EXPECT_EQ(service->Count("ReportProgress r3"), 2u);
  EXPECT_TRUE(Achievement::CompleteList().at("r3"));
}

TEST_F(GamesTest, TutorialCheckLoadsFirstAndEmptyIdsOrNoDescriptionsEndAtOnce) {
  service->signedIn = true;
  int done = 0;
  // The tutorial has not ended, so nothing is reported, but the states are loaded and the
  // completion still runs.
  Achievement::CheckAchievementTutorial(false, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(service->Count("LoadAchievements"), 1u);
  EXPECT_EQ(service->Count("ReportProgress"), 0u);

  // Changes the config object already handed to Achievement. The final count of zero reports also
  // covers this check, which would have reported "tut" had the id not been empty.
  config->tutorial.clear();
  Achievement::CheckAchievementTutorial(true, [&] { ++done; });
  EXPECT_EQ(done, 2);

  Achievement::SetConfig(config);
  // The service now answers with a list that is present but empty, which differs from the nullopt
  // that answerNothing gives.
  service->descriptions.clear();
  bool loaded = true;
  Achievement::Init([&](bool ok) { loaded = ok; });
  EXPECT_FALSE(loaded);
  Achievement::CheckAchievementRank(30, [&] { ++done; });
  EXPECT_EQ(done, 3);
  EXPECT_EQ(service->Count("ReportProgress"), 0u);
}

TEST_F(GamesTest, SignedOutInitAnswersFalse) {
  bool loaded = true;
  Achievement::Init([&](bool ok) { loaded = ok; });
  EXPECT_FALSE(loaded);
  int done = 0;
  Achievement::CheckAchievementTutorial(true, [&] { ++done; });
  EXPECT_EQ(done, 1);
  // The prefix "Report" covers both ReportProgress and ReportScore.
  EXPECT_EQ(service->Count("Report"), 0u);
}

TEST_F(GamesTest, DesktopServiceKeepsReportedAchievementsAndLogsTheAsks) {
  // Replaces the scripted service from SetUp. The desktop service takes its ids from the
  // configuration at this moment, so the config has to be set first.
  InstallDesktopGamesService();
  SocialApi::SignIn([](Status, const std::string&) {});
  ASSERT_TRUE(SocialApi::IsLogined());
  int done = 0;
  Achievement::CheckAchievementRank(5, [&] { ++done; });
  EXPECT_EQ(done, 1);
  std::vector<AchievementState> states;
  SocialApi::LoadAchievements([&](const std::vector<AchievementState>& list) { states = list; });
  // Seven ranks and the tutorial make eight, in configured order: indexes 0 and 1 are r3 and r5,
  // reached at rank 5, and index 2 is r10, still open.
  ASSERT_EQ(states.size(), 8u);
  EXPECT_TRUE(states[0].completed);
  EXPECT_TRUE(states[1].completed);
  EXPECT_FALSE(states[2].completed);
  bool logged = false;
  for (const auto& e : logs) logged = logged || e.message.find("reported for achievement r5") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Tarsk
