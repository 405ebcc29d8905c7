// A new player's first run in the desktop window's default size (1280x720), headless from the
// start scene against the test peers: the first
// story, the favourite band and its story played over the choice screen, the story after it,
// the favourite member, the tutorial's first home with its spotlight on the gacha, the free
// first-run draw with its result, a restart resumed from the gacha's checkpoint, the music
// selection, guest, deck and the tutorial's live (skipped from its pause, or played until its
// song ends) with its result, the story after the live, the name, the chat, and the finish on
// the home; every checkpoint reaches the server as it is passed. Also a run resumed from the
// server's home checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/chat/ChatController.h"
#include "lumeva/chat/ChatTalkList.h"
#include "lumeva/chat/ChatViews.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/HomeScene.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "engine/controls/InputField.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

using App::Testing::ClientDriver;
using L = Tarsk::LOCAL_TUTORIAL_PROGRESS;

constexpr float kTutorialSongSeconds = 69.0f;  // the last note of the tutorial's chart (song 1, NORMAL)

class TutorialRoad : public App::Testing::WindowRoadTest {
 protected:
  // The texts of the prompt balloons shown since the recording began, as the player saw them.
  void Frame() override {
    WindowRoadTest::Frame();
    // The steps whose loads the loading indicator followed on its manual model, and whether it
    // was drawn then with its bar.
    if (auto* indicator = Lumeva::LoadingProgressUI::Instance();
        indicator && indicator->CurrentMode() == Lumeva::LoadingProgressUI::ProgressMode::Manual) {
      const int step = static_cast<int>(Tarsk::TutorialController::LocalTutorialProgress());
      if (manualSteps.empty() || manualSteps.back() != step) manualSteps.push_back(step);
      if (auto* ui = indicator->CurrentLoadingUI(); ui && ui->sceneObject()->activeInHierarchy()) manualBarShown = true;
    }
    if (!recordBalloons) return;
    auto* label = ClientDriver::Find("Balloon/Label");
    if (auto* text = label ? label->GetComponent<Tarsk::TextMeshUI>() : nullptr)
      if (balloons.empty() || balloons.back() != text->GetText()) balloons.push_back(text->GetText());
  }
  bool recordBalloons = false;
  std::vector<std::string> balloons;
  std::vector<int> manualSteps;
  bool manualBarShown = false;
  // The tutorial's loads ran under the manual indicator at their steps, in the tutorial's
  // order from the first story to the finish, and the automatic one follows again after.
  void ExpectTheStepsLoadedUnderTheManualIndicator() {
    ASSERT_FALSE(manualSteps.empty()) << "no load of the tutorial showed its step";
    EXPECT_TRUE(std::is_sorted(manualSteps.begin(), manualSteps.end())) << ::testing::PrintToString(manualSteps);
    for (const L step : {L::ADV1, L::FAVORITE_GROUP_SELECT, L::FAVORITE_MEMBER_SELECT, L::FINISH})
      EXPECT_NE(std::find(manualSteps.begin(), manualSteps.end(), static_cast<int>(step)), manualSteps.end())
          << static_cast<int>(step) << " in " << ::testing::PrintToString(manualSteps);
    EXPECT_TRUE(manualBarShown) << "the indicator never came with the tutorial's bar";
    ASSERT_NE(Lumeva::LoadingProgressUI::Instance(), nullptr);
    EXPECT_EQ(Lumeva::LoadingProgressUI::Instance()->CurrentMode(), Lumeva::LoadingProgressUI::ProgressMode::Auto);
  }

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
  // The spotlight waits on `name`, raised above its mask.
  static bool Spotlit(const std::string& name) {
    auto* overlay = Tarsk::Navigation::Instance();
    return overlay && overlay->IsSequenceRunning() && ShownIdle("FocusRoot/" + name);
  }
  // The guide dialog of one page, tapped closed once it has come to rest.
  void CloseGuide() {
    ASSERT_TRUE(Until([] { return ShownIdle("GuideDialog/Center"); }, 30)) << Trail();
    driver.Run(kSecond / 2);
    Tap("GuideDialog/Center");
  }
  // Every button on the screen, for the trail of a step that does not come.
  static std::string Buttons() {
    std::string text;
    std::vector<Engine::Scene> all{Engine::SceneManager::KeptScene()};
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) all.push_back(Engine::SceneManager::GetSceneAt(i));
    for (const auto& scene : all) {
      if (!scene.IsValid()) continue;
      for (auto* root : scene.GetRootGameObjects())
        root->ForEachInTree([&](Engine::SceneObject* o) {
          if (!o->activeInHierarchy() || !o->GetComponent<Tarsk::ButtonEvent>()) return;
          std::string path = o->name();
          for (auto* t = o->transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
          text += "  " + path + "\n";
        }, false);
    }
    return text;
  }
  // The choice screen's decision and its confirmation.
  void Decide(Tarsk::SceneType screen) {
    ASSERT_TRUE(Until([screen] { return SettledOn(screen) && ClientDriver::Shown("Decide"); }, 60)) << Trail();
    driver.Run(kSecond);
    Tap("Decide");
    ASSERT_TRUE(Until([] { return ShownIdle("SystemDialog/Slot1"); }, 10)) << Trail();
    Tap("SystemDialog/Slot1");
  }

  // A new player's first run from the start scene to the finish on the home; `skipsTheLive`:
  // the tutorial's live is skipped from its pause, else played until it ends by itself.
  void PlaysTheTutorial(bool skipsTheLive) {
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

    // The gacha: the footer's button under the spotlight, the group's story over the gacha top,
    // its guide, and the spotlight on the first run's free ten-draw, which the server draws and
    // grants.
    Tap("FocusRoot/Gacha");
    ASSERT_TRUE(TapStoriesUntil([] { return ShownIdle("GuideDialog/Center"); }, 60)) << Trail() << Buttons();
    Picture("tutorial_gacha_guide");
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(Until([] { return Spotlit("Buy"); }, 30)) << Trail() << Buttons();
    Picture("tutorial_gacha_buy");
    Tap("FocusRoot/Buy");
    ASSERT_TRUE(Until([] { return ShownIdle("TextDialog/Slot1"); }, 10)) << Trail();
    Tap("TextDialog/Slot1");

    // The reveal, skipped; the result makes the user on the server with the favourite member,
    // takes its progress back (the gacha's checkpoint), shows its guide and story and spotlights
    // the way back.
    ASSERT_TRUE(Until([this] {
      if (ClientDriver::Shown("GuideDialog/Center")) return true;
      if (ShownIdle("GachaPlayScene/Skip")) Tap("GachaPlayScene/Skip");
      else if (ShownIdle("GachaPlayScene/Tap")) Tap("GachaPlayScene/Tap");
      driver.Run(kSecond / 4);
      return false;
    }, 90)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::GachaResultScene);
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(TapStoriesUntil([] { return Spotlit("Back"); }, 60)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::TutorialController::TutorialProgress(), Tarsk::TUTORIAL_PROGRESS::LIVE);
    Tap("FocusRoot/Back");
    ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::HomeScene) && Spotlit("Live"); }, 60)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::LIVE_HOME);
    // The made user's home as the server gave it: the first room, with a card of the member
    // chosen in the tutorial standing in it.
    ASSERT_TRUE(Until([] {
      if (!Lumeva::HomePresetManager::Exists()) return false;
      const auto& first = Lumeva::HomePresetManager::Instance()->GetPresets()[0];
      const auto card = first ? Tarsk::CardMstTable::Get(first->Chara().Id) : nullptr;
      return first && first->Bg().Id == 1 && card && card->MasterCharacterId() == Tarsk::MngSaveData::UserSaveData().FavoriteMember() &&
             ClientDriver::Shown("PresetView/Bg") && ClientDriver::Shown("PresetView/Chara");
    }, 10)) << Trail();

    // Closed here and started again: the next login takes the gacha's checkpoint from the server
    // (the user is made, so not again) and the tutorial resumes at the home's music spotlight.
    const std::size_t madeBefore = Calls("user_initialize");
    Tarsk::TarskUtils::ResetApplication();
    ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
    Tap("BgButton");
    ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::HomeScene) && Spotlit("Live"); }, 90)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::LIVE_HOME);
    EXPECT_EQ(Calls("user_initialize"), madeBefore);
    Tap("FocusRoot/Live");

    // The music selection: its guide, the group's story and the spotlight on the live start; the
    // guest list's spotlight on the first guest.
    ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::MusicSelectScene) || ClientDriver::Shown("GuideDialog/Center"); }, 30))
        << Trail();
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(TapStoriesUntil([] { return Spotlit("Start"); }, 60)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::LIVE_START);
    Tap("FocusRoot/Start");
    ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::LiveGuestSelectScene) && Tarsk::Navigation::Instance()->IsSequenceRunning(); }, 30))
        << Trail() << Buttons();
    Tap("FocusRoot/Cell(Clone)");

    // The deck confirmation: its guide, the spotlight on the live button, the group's story, then
    // the live as the tutorial's, its guide before the song.
    ASSERT_TRUE(Until([] { return ClientDriver::Shown("GuideDialog/Center"); }, 30)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::DeckConfirmScene);
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(Until([] { return Spotlit("Live"); }, 30)) << Trail() << Buttons();
    Tap("FocusRoot/Live");
    // The live's loading card waits its time on the wall clock; its skip ends it at once.
    ASSERT_TRUE(TapStoriesUntil([this] {
      if (ShownIdle("LiveLoadingScene/Skip")) Tap("LiveLoadingScene/Skip");
      return ShownIdle("GuideDialog/Center");
    }, 60)) << Trail() << Buttons()
        << ClientDriver::Idle() << ClientDriver::ActiveScene() << (Lumeva::LiveScene::Instance() ? Lumeva::LiveScene::Instance()->Session()->IsLoaded() : false)
        << ClientDriver::Shown("GuideDialog") << (Tarsk::Navigation::Instance() ? Tarsk::Navigation::Instance()->IsSequenceRunning() : false);
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::LiveScene);
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::LIVE_PLAY);
    ASSERT_NO_FATAL_FAILURE(CloseGuide());

    // The pause offers only to skip the tutorial's live, which ends it at once; played on, the
    // song goes to its end (the tutorial's live cannot be lost). The result steps on, and at its
    // end its guide leads to the story after the live.
    ASSERT_TRUE(Until([] { return Lumeva::LiveScene::Instance() && Lumeva::LiveScene::Instance()->IsPlaying(); }, 30)) << Trail();
    driver.Run(kSecond * 2);
    const auto atResult = [] { return Tarsk::SceneController::TopSceneType() == Tarsk::SceneType::LiveResultScene; };
    if (skipsTheLive) {
      Tap("Board/Pause");
      ASSERT_TRUE(Until([] { return ShownIdle("TextDialog/Slot1"); }, 10)) << Trail() << Buttons();
      Tap("TextDialog/Slot1");
      ASSERT_TRUE(Until(atResult, 60)) << Trail() << Buttons();
    } else {
      float played = 0.0f;
      ASSERT_TRUE(Until([&] {
        if (auto* live = Lumeva::LiveScene::Instance(); live && live->Session())
          played = std::max(played, live->Session()->Clock().ElapsedTime());
        return atResult();
      }, 150)) << Trail() << Buttons() << played;
      EXPECT_GT(played, kTutorialSongSeconds) << "the live ended before its song";
      EXPECT_FALSE(ClientDriver::Shown("TextDialog"));
    }
    ASSERT_TRUE(Until([this] {
      if (ShownIdle("GuideDialog/Center")) return true;
      for (const char* button : {"GetKizunaPointDialog/CloseButton", "LiveResultScene/TapArea"})
        if (ShownIdle(button)) {
          Tap(button);
          break;
        }
      driver.Run(kSecond / 4);
      return false;
    }, 60)) << Trail() << Buttons();
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    EXPECT_EQ(SentSteps().back(), 70);

    // The story after the live as a screen of its own, then the player's name.
    ASSERT_TRUE(TapStoriesUntil([] { return ShownIdle("TitleNameInputScene/Decide"); }, 90)) << Trail() << Buttons();
    auto* field = ClientDriver::Find("TitleNameInputScene/Field");
    ASSERT_NE(field, nullptr);
    field->GetComponent<Engine::InputField>()->setText("Mina");
    Tap("TitleNameInputScene/Decide");
    ASSERT_TRUE(Until([this] { return Calls("tutorial_user_update_name") == 1; }, 30)) << Trail() << Buttons();

    // The story after the name, then the home with the tutorial's chat notice under the spotlight.
    ASSERT_TRUE(TapStoriesUntil([] {
      auto* overlay = Tarsk::Navigation::Instance();
      return SettledOn(Tarsk::SceneType::HomeScene) && overlay && overlay->IsSequenceRunning();
    }, 120)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::CHAT);
    // A tap inside the spotlight's ring, where the notice's middle is.
    ASSERT_TRUE(Until([] { return Spotlit("ChildRow(Clone)"); }, 30)) << Trail() << Buttons();
    auto* ring = Tarsk::Navigation::Instance()->FocusEffect();
    ASSERT_TRUE(ring && ring->activeInHierarchy());
    Tap(ring, "the spotlight's ring");

    // The chat: its guide, the spotlight on the talk, the talk itself.
    ASSERT_TRUE(Until([] { return ShownIdle("GuideDialog/Center"); }, 30)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::ChatScene);
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(Until([] { return Spotlit("SelectRow(Clone)"); }, 30)) << Trail() << Buttons();
    Tap("FocusRoot/SelectRow(Clone)");
    ASSERT_TRUE(Until([this] {
      if (Spotlit("BackButton")) return true;
      // The talk's one answer, tapped where it is drawn once its choice has opened.
      auto* choice = Lumeva::Chat::ChatController::Controller()->Talk->Talk()->Choice();
      if (choice && choice->IsActiveChoise() && !choice->IsInputEnd() && choice->Current() == choice->TalkWindow() && ClientDriver::Idle())
        Tap(choice->TalkWindow()->Slot(0)->sceneObject(), "the talk's answer");
      driver.Run(kSecond / 2);
      return false;
    }, 120)) << Trail() << Buttons() << ClientDriver::Idle() << static_cast<int>(Tarsk::TutorialController::LocalTutorialProgress());
    Tap("FocusRoot/BackButton");

    // Home again: the closing guide, the finish on the server, the end dialog.
    ASSERT_TRUE(Until([] { return ShownIdle("GuideDialog/Center"); }, 60)) << Trail() << Buttons();
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::HomeScene);
    ASSERT_NO_FATAL_FAILURE(CloseGuide());
    ASSERT_TRUE(Until([] { return ShownIdle("TutorialEndDialog/Slot1"); }, 30)) << Trail() << Buttons();
    EXPECT_TRUE(Tarsk::TutorialController::IsTutorialDone());
    EXPECT_TRUE(Tarsk::MngSaveData::UserSaveData().IsTutorialEnd());
    Picture("tutorial_end_dialog");
    recordBalloons = true;
    Tap("TutorialEndDialog/Slot1");

    // The game's data loading, then the ordinary home with the notices that waited for the end.
    // The loading starts after the end's requests have been answered, which on a loaded machine
    // can come after the home has stood still for a while: the notices are walked once it came.
    ASSERT_TRUE(Until([this] { return LoadingScreenCame(); }, 60)) << Trail() << Buttons();
    ASSERT_TRUE(WalkLoginNotices(120)) << Trail() << Buttons();
    EXPECT_EQ(SentSteps(), (std::vector<int>{10, 20, 30, 40, 60, 70, 80, 90, 90, 110, 130})) << Trail();
    EXPECT_TRUE(SettledOn(Tarsk::SceneType::HomeScene));
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::DONE);
    ExpectTheStepsLoadedUnderTheManualIndicator();
    // The new player's ordinary home as the server made it: the first room with the chosen
    // member standing in it and her line in her balloon, and the balloon over a footer button
    // that points at the first beginner mission the tutorial has not cleared.
    ASSERT_TRUE(Until([] {
      return ClientDriver::Shown("PresetView/Bg") && ClientDriver::Shown("PresetView/Chara") && ClientDriver::Shown("FrontUI/SerifRoot");
    }, 30)) << Trail() << Buttons();
    auto* homeRoot = ClientDriver::Find("HomeScene");
    auto* home = homeRoot ? homeRoot->GetComponent<Lumeva::HomeScene>() : nullptr;
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->CurrentPrompt(), nullptr);
    // The prompt balloon comes once the home's entry has played its notices (the toasts of the
    // missions the login cleared first).
    ASSERT_TRUE(Until([this] { return !balloons.empty(); }, 60)) << Trail();
    // The home that showed the balloon (a reload would have made another).
    homeRoot = ClientDriver::Find("HomeScene");
    home = homeRoot ? homeRoot->GetComponent<Lumeva::HomeScene>() : nullptr;
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->CurrentPrompt(), nullptr);
    EXPECT_EQ(balloons, std::vector<std::string>{Tarsk::TextMstTable::GetText(home->CurrentPrompt()->TextId)}) << Trail();
    EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
  }
};

TEST_F(TutorialRoad, OnlineNewPlayerPlaysTheTutorialFromTheStartSceneToItsFinish) { PlaysTheTutorial(true); }

// The tutorial's live played against the server peer until its song ends, with the guest the
// peer's sample players offer.
TEST_F(TutorialRoad, OnlineNewPlayerPlaysTheTutorialsLiveToItsEnd) { PlaysTheTutorial(false); }

// The server holds the home checkpoint (120), which the client never sends: the login sets the
// home information, and the tutorial resumes on the home with its closing guide and the finish
// instead of leaving the faded-out title standing.
TEST_F(TutorialRoad, AResumeFromTheServersHomeCheckpointFinishesTheTutorialOnTheHome) {
  Boot(StartPeers());
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  ASSERT_TRUE(Until([this] { return HandedOver(); }, 30)) << Trail();
  // The first story, come to rest (a reset while its loads run is not what this is about).
  ASSERT_TRUE(Until([] { return ShownIdle("AdventureScene/TapArea") && !Tarsk::SceneController::IsSwitching(); }, 60)) << Trail();
  driver.Run(kSecond * 2);
  bool stepped = false;
  Tarsk::Protocol::send_tutorial_step(static_cast<std::int32_t>(Tarsk::TUTORIAL_PROGRESS::HOME),
                                      System::Action<>([&stepped] { stepped = true; }));
  ASSERT_TRUE(Until([&stepped] { return stepped; }, 30)) << Trail();
  Tarsk::TarskUtils::ResetApplication();
  ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
  Tap("BgButton");

  ASSERT_TRUE(Until([] { return ShownIdle("GuideDialog/Center"); }, 90)) << Trail() << Buttons();
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::HomeScene);
  EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::HOME_INFO_END);
  ASSERT_NO_FATAL_FAILURE(CloseGuide());
  ASSERT_TRUE(Until([] { return ShownIdle("TutorialEndDialog/Slot1"); }, 30)) << Trail() << Buttons();
  EXPECT_TRUE(Tarsk::TutorialController::IsTutorialDone());
  Tap("TutorialEndDialog/Slot1");
  ASSERT_TRUE(WalkLoginNotices(120)) << Trail() << Buttons();
  EXPECT_EQ(SentSteps().back(), 130) << Trail();
  EXPECT_TRUE(Tarsk::MngSaveData::UserSaveData().IsTutorialEnd());
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

}  // namespace
