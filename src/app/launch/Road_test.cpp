// The client's roads from the start scene, headless, as the lumeva program boots: the real
// composition (ClientPorts::Install through ClientBoot), the package the build writes, the
// headless screen at 1920x1080 and taps pushed into the engine's input queue at the screen
// position of the button a player would press. The offline road runs on the shipped dates
// (the service has ended); the online road runs with the service end moved past now against
// the game server peer and the content-delivery peer. A picture of each screen reached is
// compared with the one stored beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/terms/TermsOfService.h"
#include "tarsk/boot/AssetVersion.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"
#include "engine/input/Input.h"

namespace {

using App::Testing::ClientDriver;

class ClientRoad : public App::Testing::ClientRoadTest {};

TEST_F(ClientRoad, OfflineAfterTheServiceEndReachesTheOfflineButtons) {
  Boot({});
  ASSERT_TRUE(Until([] { return ClientDriver::ActiveScene() == "StartupScene" && ClientDriver::Shown("ClosedCaution"); }, 10)) << Trail();
  EXPECT_FALSE(ClientDriver::Shown("Caution"));
  Picture("offline_startup", 2);
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  EXPECT_EQ(ClientDriver::ActiveScene(), "TitleScene");
  Picture("offline_terms");
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  // The agreement is in the file and in the option section the managers save again.
  EXPECT_EQ(Tarsk::Data::SaveData::OptionSaveData::Load().TermsOfServiceVersion(), Lumeva::TermsOfServiceAgreeScene::TermsOfServiceVersion);
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().TermsOfServiceVersion(), Lumeva::TermsOfServiceAgreeScene::TermsOfServiceVersion);
  EXPECT_FALSE(ClientDriver::Shown("TapToStart"));
  // The root system object stays for the process: the protocol's tick and the error watch.
  EXPECT_NE(Lumeva::CoreSystemScene::Instance(), nullptr);
  Picture("offline_buttons");
  // The service-end information behind its button.
  Tap("Information");
  ASSERT_TRUE(Until([] { return ShownIdle("ServiceEndDialog"); }, 10)) << Trail();
  Picture("offline_service_end");
  Tap("OKButton");
  ASSERT_TRUE(Until([] { return !ClientDriver::Shown("ServiceEndDialog") && ShownIdle("Offline"); }, 10)) << Trail();
  EXPECT_TRUE(Lumeva::LumevaGameUtil::IsGameClosed());
  EXPECT_EQ(scenes.front(), "StartupScene");
}

// The shell keeps the tap effects over every screen: on the title a finger that comes down
// anywhere leaves a burst there (the title switches the effects on), and lifting it ends the
// trail.
TEST_F(ClientRoad, ATapOnTheBootedClientShowsABurst) {
  Boot({});
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  auto* manager = Tarsk::TapEffectManager::Instance();
  ASSERT_NE(manager, nullptr) << "the shell has no tap effects";
  ASSERT_TRUE(Tarsk::TapEffectManager::EnableEffect());
  const auto shown = [manager] {
    int n = 0;
    for (const auto& effect : manager->List()) n += effect && effect->sceneObject()->activeInHierarchy();
    return n;
  };
  const int before = shown();
  const Engine::Vector2 at{kWidth * 0.1f, kHeight * 0.5f};
  Engine::Input::queue().PushTouchDown(1, at);
  driver.Step();
  EXPECT_EQ(shown(), before + 1) << "no burst where the finger came down";
  Engine::Input::queue().PushTouchUp(1, at);
  driver.Step();
  EXPECT_EQ(manager->CurrentSubEffect(0), nullptr);
}

// A new player: device check, the desktop platform's authorisation and user id, the keyword
// authorisation, start, the remote master tables, the first terms, the clean-up and the user
// data, then the title hands over to the tutorial.
TEST_F(ClientRoad, OnlineNewPlayerLogsInUpToTheTutorial) {
  Boot(StartPeers());
  ASSERT_TRUE(Until([] { return ClientDriver::ActiveScene() == "StartupScene" && ClientDriver::Shown("Caution"); }, 10)) << Trail();
  EXPECT_FALSE(ClientDriver::Shown("ClosedCaution"));
  Picture("online_startup", 2);
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(true));
  // The hand-over: with nothing to download the title begins the tutorial itself (the loading
  // screen waits for the tutorial's end), which opens with its first story in the story scene;
  // taps on the stage go through its lines.
  ASSERT_TRUE(Until([this] { return HandedOver(); }, 30)) << Trail();
  ASSERT_TRUE(Until([] { return ShownIdle("AdventureScene/TextWindow"); }, 30)) << Trail();
  EXPECT_FALSE(LoadingScreenCame()) << Trail();
  Picture("online_tutorial_story");
  for (int i = 0; i < 10 && ClientDriver::Shown("AdventureScene/TextWindow"); ++i) {
    Tap("AdventureScene/TapArea");
    driver.Run(kSecond / 2);
  }
  ASSERT_TRUE(Until([] { return !ClientDriver::Shown("AdventureScene") && ClientDriver::Idle(); }, 30)) << Trail();
  Picture("online_tutorial_start");
  // The user id is the desktop platform's, through the keyword authorisation.
  EXPECT_NE(Tarsk::MngSaveData::UserSaveData().UserID(), 0u);
  EXPECT_EQ(Tarsk::Protocol::Engine().UserId(), Tarsk::MngSaveData::UserSaveData().UserID());
  const auto routes = Routes();
  // The tutorial's first step is sent as it begins.
  EXPECT_EQ(routes, (std::vector<std::string>{"asset_hash_get", "start", "user_get", "tutorial_step"})) << Trail();
  for (const char* call : {"asset_hash_get", "start", "user_get", "tutorial_step"})
    EXPECT_NE(std::find(routes.begin(), routes.end(), call), routes.end()) << call << " not called\n" << Trail();
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
  EXPECT_GT(peers->cdn->TotalRequests(), 0);
  // The downloads are of the version whose asset hash the game server answered: its manifest
  // comes from that version's folder and no version list is asked for.
  EXPECT_EQ(Tarsk::MngLoginData::AssetHash(),
            App::Testing::NewestAssetHash(std::filesystem::path(LUMEVA_CONTENT_SERVER) / "versions.csv"));
  EXPECT_EQ(peers->cdn->RequestCount("server", "Android/" + Tarsk::MngLoginData::AssetHash() + "/manifest.bundle"), 1);
  EXPECT_EQ(peers->cdn->RequestCount("server", "versions.csv"), 0);
  // Every call names the asset version and environment of the package's asset-version resource.
  const auto version = Tarsk::CLAssetVersion::Load();
  ASSERT_NE(version, nullptr);
  for (const auto& attempt : peers->api->Attempts()) {
    const auto header = [&attempt](const char* name) {
      const auto it = attempt.headers.find(name);
      return it == attempt.headers.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(header("LUMEVA-ASSET-VERSION"), version->Version()) << attempt.route;
    EXPECT_EQ(header("LUMEVA-ENVIRONMENT"), version->Environment()) << attempt.route;
  }
}

// The same installation after the tutorial: back on the title through the application's
// reset, the next tap takes the returning player's road (terms agreed before, the user-data
// check, the restore of unfinished orders) to the hand-over to the game's screens.
TEST_F(ClientRoad, OnlineReturningPlayerLogsInToTheGame) {
  Boot(StartPeers());
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  // The player reaches the screen after the hand-over, the loading screen ends and the
  // tutorial is finished before the application is reset.
  bool leftLoading = true;
  ASSERT_NO_FATAL_FAILURE(FinishTheTutorial(leftLoading));
  ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
  const std::size_t before = peers->api->AttemptCount();
  Tarsk::TarskUtils::ResetApplication();
  ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
  // The title names the returning player by the user id the login saved; that id is the
  // platform's, new at every installation, so the picture is taken with a fixed one.
  auto* userId = ClientDriver::Find("UiParts/UserId");
  ASSERT_NE(userId, nullptr) << "the returning player's title shows the user id";
  auto* userIdText = userId->GetComponent<Tarsk::TextMeshUI>();
  ASSERT_NE(userIdText, nullptr);
  const std::uint64_t saved = Tarsk::MngSaveData::UserSaveData().UserID();
  ASSERT_NE(saved, 0u);
  EXPECT_EQ(userIdText->GetText(), Tarsk::TextMstTable::GetText("Title_UserId", std::to_string(saved)));
  userIdText->SetText(Tarsk::TextMstTable::GetText("Title_UserId", "1234567890123456"));
  Picture("online_returning_title");
  const std::size_t scenesBefore = scenes.size();
  Tap("BgButton");
  ASSERT_TRUE(Until([this] { return Logged("lumeva: login done (tutorial done)"); }, 60)) << Trail();
  ASSERT_TRUE(Until([this] { return HandedOver(); }, 30)) << Trail();
  // The main tutorial is done: the title goes on to the data loading of the loading screen.
  ASSERT_TRUE(Until([this, scenesBefore] {
    return std::find(scenes.begin() + static_cast<std::ptrdiff_t>(scenesBefore), scenes.end(), "LoadingScene") != scenes.end();
  }, 30)) << Trail();
  EXPECT_FALSE(ClientDriver::Shown("AgreeDialog"));
  // The hand-over lands on the home screen, after the login notices and bonuses of the day, with
  // its front UI and the player's preset.
  ASSERT_TRUE(WalkLoginNotices(90)) << Trail();
  EXPECT_TRUE(ClientDriver::Shown("MenuUI"));
  // The home record's slots reached the preset manager: the first one is the studio with Aoi,
  // the made user's first home.
  ASSERT_TRUE(Until([] {
    if (!Lumeva::HomePresetManager::Exists()) return false;
    const auto& first = Lumeva::HomePresetManager::Instance()->GetPresets()[0];
    return first && first->Bg().Id == 1 && first->Chara().Id == 1001;
  }, 10)) << Trail();
  EXPECT_GT(peers->api->AttemptCount(), before);
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
  // The home stays: its pictures (background, character, banners) come from the package.
  driver.Run(5 * kSecond);
  EXPECT_EQ(ClientDriver::ActiveScene(), "HomeScene") << Trail();
  EXPECT_FALSE(Logged("LoadAsset Error")) << Trail();
  Picture("online_home");
}

// The asset hash is refused with a code that does not reset the application: after its dialog
// (15) or silently (18). The title's set-up ends there and the title offers a retry; a tap on
// its words runs the set-up again, which this time reaches the tap prompt and the login.
struct RefusedAssetHash {
  const char* name;
  Tarsk::RESULT_CODE code;
  bool dialog;
};

class AssetHashRefusal : public App::Testing::ClientRoadTest, public ::testing::WithParamInterface<RefusedAssetHash> {};

TEST_P(AssetHashRefusal, TheTitleOffersARetryWhoseTapRunsTheSetUpAgain) {
  const RefusedAssetHash& refusal = GetParam();
  const auto launch = StartPeers();
  ::Testing::ApiAnswer refused;
  refused.code = static_cast<std::int32_t>(refusal.code);
  peers->api->Script("asset_hash_get", refused);
  Boot(launch);
  bool dialogShown = false;
  ASSERT_TRUE(Until([&] {
    if (ShownIdle("SystemDialog/Slot0")) {  // its one button
      dialogShown = true;
      Tap("SystemDialog/Slot0");
    }
    return ShownIdle("TapToRetry") && !ClientDriver::Shown("SystemDialog");
  }, 90)) << Trail();
  EXPECT_EQ(dialogShown, refusal.dialog);
  EXPECT_EQ(Calls("asset_hash_get"), 1u) << Trail();
  EXPECT_FALSE(ClientDriver::Shown("TapToStart"));
  EXPECT_EQ(ClientDriver::ActiveScene(), "TitleScene");
  Engine::SceneObject* root = ClientDriver::Find("TitleScene");
  const auto* title = root != nullptr ? root->GetComponent<Lumeva::TitleScene>() : nullptr;
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->OffersRetry());
  // It stays offered: nothing resets the application.
  driver.Run(3 * kSecond);
  EXPECT_TRUE(ShownIdle("TapToRetry")) << Trail();
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "TitleScene"), 1);

  Tap("TapToRetry/Label");
  ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
  EXPECT_EQ(Calls("asset_hash_get"), 2u) << Trail();
  EXPECT_FALSE(ClientDriver::Shown("TapToRetry"));
  EXPECT_EQ(Calls("start"), 0u);
  ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

INSTANTIATE_TEST_SUITE_P(Codes, AssetHashRefusal,
                         ::testing::Values(RefusedAssetHash{"AfterItsDialog", Tarsk::RESULT_CODE::ERROR_FUNCTION_LOCK, true},
                                           RefusedAssetHash{"Silently", Tarsk::RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE, false}),
                         [](const ::testing::TestParamInfo<RefusedAssetHash>& info) { return std::string(info.param.name); });

}  // namespace
