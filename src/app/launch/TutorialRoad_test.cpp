// A new player's first run, headless from the start scene against the test peers: the first
// story, the favourite band and its story played over the choice screen, the story after it,
// the favourite member, and the tutorial's first home with its spotlight on the gacha; every
// checkpoint reaches the server as it is passed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"

namespace {

using App::Testing::ClientDriver;
using L = Tarsk::LOCAL_TUTORIAL_PROGRESS;

class TutorialRoad : public App::Testing::ClientRoadTest {
 protected:
  // The steps the client sent to "/api/tutorial", in order.
  std::vector<int> SentSteps() const {
    std::vector<int> steps;
    for (const auto& attempt : peers->api->Attempts()) {
      if (attempt.route != "tutorial_step") continue;
      const auto at = attempt.json.find("\"step\":");
      steps.push_back(at == std::string::npos ? -1 : std::stoi(attempt.json.substr(at + 7)));
    }
    return steps;
  }
  // Taps on the stories' stage until `done` holds (a story over a screen is played under the
  // tutorial's input lock, and still takes the taps).
  bool TapStoriesUntil(const std::function<bool()>& done, int seconds) {
    return Until([this, &done] {
      if (done()) return true;
      if (ClientDriver::Shown("AdventureScene/TapArea")) Tap("AdventureScene/TapArea");
      driver.Run(kSecond / 4);
      return false;
    }, seconds);
  }
  // The choice screen's decision and its confirmation.
  void Decide(Tarsk::SceneType screen) {
    ASSERT_TRUE(Until([screen] { return SettledOn(screen) && ClientDriver::Shown("Decide"); }, 60)) << Trail();
    driver.Run(kSecond);
    Tap("Decide");
    ASSERT_TRUE(Until([] { return ShownIdle("SystemDialog/Slot1"); }, 10)) << Trail();
    Tap("SystemDialog/Slot1");
  }
};

TEST_F(TutorialRoad, OnlineNewPlayerChoosesBandAndMemberAndReachesTheTutorialHome) {
  Boot(StartPeers());
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  ASSERT_TRUE(Until([this] { return HandedOver(); }, 30)) << Trail();
  const auto settled = [](Tarsk::SceneType screen) { return [screen] { return SettledOn(screen); }; };
  ASSERT_TRUE(TapStoriesUntil(settled(Tarsk::SceneType::FavoriteBandSettingScene), 90)) << Trail();

  // The band: chosen, confirmed, and the band's story over the choice screen, then the story
  // after the choice as a screen of its own.
  ASSERT_NO_FATAL_FAILURE(Decide(Tarsk::SceneType::FavoriteBandSettingScene));
  ASSERT_TRUE(Until([] { return ClientDriver::Shown("AdventureScene/TextWindow"); }, 30)) << Trail();
  EXPECT_FALSE(ClientDriver::Idle());  // the tutorial's lock is held while the story plays
  Picture("tutorial_band_story", kSecond * 3);
  ASSERT_TRUE(TapStoriesUntil(settled(Tarsk::SceneType::TitleFavoriteMemberSettingScene), 120)) << Trail();

  // The member: chosen, confirmed, and its story; then the tutorial's first home, with no
  // login notice over it and the spotlight on the footer's gacha.
  ASSERT_NO_FATAL_FAILURE(Decide(Tarsk::SceneType::TitleFavoriteMemberSettingScene));
  ASSERT_TRUE(TapStoriesUntil([] {
    auto* overlay = Tarsk::Navigation::Instance();
    return SettledOn(Tarsk::SceneType::HomeScene) && overlay && overlay->IsSequenceRunning();
  }, 120)) << Trail();
  EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA);
  EXPECT_FALSE(ClientDriver::Shown("LoginNoticeScene"));
  EXPECT_FALSE(ClientDriver::Shown("GuideDialog"));  // the "Getting Started" notice waits for the end
  Picture("tutorial_home_gacha");
  EXPECT_EQ(SentSteps(), (std::vector<int>{10, 20, 30, 40})) << Trail();
  EXPECT_NE(Tarsk::MngSaveData::UserSaveData().FavoriteMember(), 0u);
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

}  // namespace
