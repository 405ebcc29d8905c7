// A returning player's login against the game server peer, headless: the login notices play
// between the title and the home screen (the birthday notice's story is tapped through once,
// when the notice is new), the login-bonus boards show the day reached and are tapped through,
// the notices' rewards are announced on the home screen. The server gives each bonus once per
// day of the game's calendar: logging in again that day shows no board, and the next day's
// login shows each bonus one day further.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/loginbonus/LoginBonusScene.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvLoginBonusR.h"

namespace {

using App::Testing::ClientDriver;

// 2026-12-20 03:00 UTC, noon in the game's calendar.
constexpr std::int64_t kDay1 = 1797735600;
constexpr std::int64_t kDay = 86400;

class LoginNoticeRoad : public App::Testing::ClientRoadTest {
 protected:

  // The peer answers on the given day's clock.
  void ServerDay(std::int64_t serverTime) {
    ::Testing::ApiAnswer answer;
    answer.serverTime = serverTime;
    peers->api->SetDefault(answer);
  }
  // Walks the notices and boards after a login, noting the day each shown bonus reached.
  bool WalkAndNoteBonuses(int seconds) {
    int quiet = 0;
    return Until([this, &quiet] {
      if (auto* object = ClientDriver::Find("LoginBonusScene"))
        if (auto* scene = object->GetComponent<Lumeva::LoginBonusScene>())
          if (const auto* input = scene->GetSceneData(); input && scene != lastScene) {
            lastScene = scene;
            ++boardsShown;
            for (const auto& bonus : input->LoginBonusList) days[bonus.master_login_bonus_id].push_back(static_cast<int>(bonus.day_counts.size()));
          }
      for (const char* button : kLoginNoticeTaps)
        if (ShownIdle(button)) {
          if (std::string_view(button) == "AdventureScene/TapArea") ++storyTaps;
          quiet = 0;
          Tap(button);
          return false;
        }
      quiet = SettledOn("HomeScene") && !Tarsk::SceneController::IsSwitching() ? quiet + 1 : 0;
      return quiet > kSecond / 2;
    }, seconds);
  }
  // The title's tap after a reset, to the login of a player whose tutorial is done.
  void LoginAgain() {
    Tarsk::TarskUtils::ResetApplication();
    ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
    const std::size_t before = std::count_if(logs.begin(), logs.end(), [](const ::Testing::LogEntry& e) {
      return e.message.find("lumeva: login done (tutorial done)") != std::string::npos;
    });
    Tap("BgButton");
    ASSERT_TRUE(Until([this, before] {
      return static_cast<std::size_t>(std::count_if(logs.begin(), logs.end(), [](const ::Testing::LogEntry& e) {
               return e.message.find("lumeva: login done (tutorial done)") != std::string::npos;
             })) > before;
    }, 60)) << Trail();
  }
  std::string Where() const {
    std::string text = "top " + std::to_string(static_cast<int>(Tarsk::SceneController::TopSceneType())) +
                       (Tarsk::SceneController::IsSwitching() ? " switching" : "") + " locks " +
                       std::to_string(Tarsk::InputManager::LockCount()) + " active " + ClientDriver::ActiveScene();
    for (const char* name : {"Movie", "SkipPrepare", "TapArea", "SingleRewardDialog", "MultiRewardDialog", "GuideDialog"})
      if (ClientDriver::Find(name)) text += std::string(" shown:") + name;
    return text + "\n";
  }
  std::size_t Calls(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
  // The daily call made by the test itself: the bonuses the server would still give today.
  std::size_t BonusesLeftToday() {
    bool done = false;
    std::size_t left = 99;
    Tarsk::Protocol::send_login_bonus(System::Action<const Tarsk::RecvLoginBonusR&>([&](const Tarsk::RecvLoginBonusR& answer) {
      left = answer.data && answer.data->login_bonus_list ? answer.data->login_bonus_list->size() : 0;
      done = true;
    }));
    EXPECT_TRUE(Until([&done] { return done; }, 30));
    return left;
  }

  Lumeva::LoginBonusScene* lastScene = nullptr;
  int boardsShown = 0;
  int storyTaps = 0;  // taps on a notice's story
  std::map<std::uint32_t, std::vector<int>> days;
};

TEST_F(LoginNoticeRoad, AReturningPlayerSeesTheNoticesAndEachBonusOnceADay) {
  Boot(StartPeers());
  ServerDay(kDay1);
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  bool leftLoading = false;
  ASSERT_NO_FATAL_FAILURE(FinishTheTutorial(leftLoading));
  ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
  ASSERT_NO_FATAL_FAILURE(LoginAgain());
  ASSERT_TRUE(WalkAndNoteBonuses(120)) << Where() << Trail();

  // The notices played between the title and the home screen, each once, and are read.
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "LoginNoticeScene"), scenes.end()) << Trail();
  const auto& read = Tarsk::MngSaveData::ReadSaveData().NoticeGeneralIdHash();
  for (std::uint32_t id : {1u, 2u, 4u}) EXPECT_TRUE(read.contains(id)) << id;
  EXPECT_EQ(Calls("notice_reward"), 2u);  // the two notices that bring rewards
  EXPECT_GE(storyTaps, 4) << "the birthday notice's story, its four lines";
  const int storyTapsRead = storyTaps;
  // The daily and the beginner's bonus, on their first day, on one board screen.
  EXPECT_EQ(boardsShown, 1);
  EXPECT_EQ(days[1], std::vector<int>{1});
  EXPECT_EQ(days[2], std::vector<int>{1});
  EXPECT_EQ(Calls("login_bonus"), 1u);
  EXPECT_NE(Tarsk::MngSaveData::ReadSaveData().LoginBonusCheckedTime(), 0);
  EXPECT_EQ(BonusesLeftToday(), 0u);  // the server keeps them once a day

  // The same day again: no board, no notice; the client does not even ask.
  const std::size_t callsBefore = Calls("login_bonus");
  ASSERT_NO_FATAL_FAILURE(LoginAgain());
  ASSERT_TRUE(WalkAndNoteBonuses(90)) << Where() << Trail();
  EXPECT_EQ(boardsShown, 1);
  EXPECT_EQ(Calls("login_bonus"), callsBefore);
  EXPECT_EQ(storyTaps, storyTapsRead) << "a read notice's story is not played again";

  // The next day: each bonus one day further.
  ServerDay(kDay1 + kDay);
  ASSERT_NO_FATAL_FAILURE(LoginAgain());
  ASSERT_TRUE(WalkAndNoteBonuses(90)) << Where() << Trail();
  EXPECT_EQ(boardsShown, 2);
  EXPECT_EQ(days[1], (std::vector<int>{1, 2}));
  EXPECT_EQ(days[2], (std::vector<int>{1, 2}));
  EXPECT_EQ(BonusesLeftToday(), 0u);
}

// A notice's reward call that fails (a code the client takes silently) ends the check with
// nothing shown: the change goes on to the home screen, nothing stays locked, and the notice is
// not read, so the home's own check asks for it again.
TEST_F(LoginNoticeRoad, ANoticeWhoseRewardCallFailsIsAskedForAgainAndTheLoginGoesOn) {
  Boot(StartPeers());
  ServerDay(kDay1);
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  bool leftLoading = false;
  ASSERT_NO_FATAL_FAILURE(FinishTheTutorial(leftLoading));
  ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
  ::Testing::ApiAnswer failed;
  failed.code = static_cast<std::int32_t>(Tarsk::RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE);
  failed.serverTime = kDay1;
  peers->api->Script("notice_reward", failed);
  ASSERT_NO_FATAL_FAILURE(LoginAgain());
  ASSERT_TRUE(WalkAndNoteBonuses(120)) << Where() << Trail();
  EXPECT_EQ(Calls("notice_reward"), 3u);  // the failed one, its second try, the other notice's
  const auto& read = Tarsk::MngSaveData::ReadSaveData().NoticeGeneralIdHash();
  for (std::uint32_t id : {1u, 2u, 4u}) EXPECT_TRUE(read.contains(id)) << id;
  EXPECT_TRUE(ClientDriver::Idle());
  EXPECT_EQ(boardsShown, 1);
}

}  // namespace
