#pragma once
// The fixture of the client's headless roads: the real composition (ClientPorts::Install
// through ClientBoot) on the package the build writes, the headless screen (1920x1080 unless a
// road sets another size before SetUp; WindowRoadTest: the desktop window's 1280x720), the
// game server and content-delivery peers, taps at the screen position of what a player sees,
// pictures against those stored beside the launch tests, and the trail of what went by when
// a step does not come.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PictureTesting.h"
#include "app/launch/ClientBoot.h"
#include "lumeva/live/scene/LiveScene.h"
#include "app/launch/LaunchOptions.h"
#include "app/launch/testing/ClientDriver.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScreenCapture.h"
#include "lumeva/boot/CoreSystemScene.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/title/TitleScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/TUTORIAL_PROGRESS.h"
#include "tarsk/network/NetworkEngine.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace App::Testing {

class ClientRoadTest : public ::Testing::EngineTest {
 protected:
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;
  static constexpr int kSecond = 60;  // frames
  static constexpr std::uint32_t kFavouriteMember = 101;  // Aoi, of Lumina
  // The screen's size.
  int width = kWidth, height = kHeight;
  // The coins the game server gives a new player (set before StartPeers).
  std::int32_t startingCoins = 0;

  void SetUp() override {
    EngineTest::SetUp();
    // The device's clock: after the shipped service end (2026-01-01 00:00:00 UTC).
    clock->SetWallUtc(1767225600);
    Engine::Screen::SetResolution(width, height);
    Lumeva::TitleScreenDefaultController::Seed(7);
    Engine::SceneManager::AddSceneLoaded(System::Action<Engine::Scene, Engine::LoadSceneMode>(
        [this](Engine::Scene s, Engine::LoadSceneMode) { scenes.push_back(s.name()); }));
  }
  void TearDown() override {
    Tarsk::Protocol::Cancel();
    peers.reset();
    EngineTest::TearDown();
  }

  void Boot(App::LaunchOptions options) {
    options.content = LUMEVA_PACKAGE;
    options.headless = true;
    App::ClientBoot::Start(options, App::ClientFolders{LUMEVA_UI_BUILT, LUMEVA_SCENE_TEMPLATES});
    // The roads' lives play the same way each run, so their results are the stored pictures.
    Lumeva::LiveScene::SetSkillSeed(1);
  }
  App::LaunchOptions StartPeers() {
    peers = std::make_unique<ClientPeers>(LUMEVA_CONTENT_SOURCE, LUMEVA_CONTENT_SERVER, startingCoins);
    return peers->Online();
  }

  // Frames until `done` holds, for `seconds` of the game's time. What runs beside the frames
  // (transfers from the servers, file and decoding threads) runs on the wall clock, which a
  // loaded machine slows while the frames stay quick: once the game's time is up, the frames go
  // on while such work is still under way, until as many seconds have passed on the wall clock
  // since the wait began. With nothing under way the wait ends with the game's time, so a
  // screen's own timers (the home's idle hiding of its buttons) see no extra time.
  bool Until(const std::function<bool()>& done, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    if (driver.RunUntil(done, seconds * kSecond)) return true;
    while (ClientDriver::WorkBesideTheFrames() && std::chrono::steady_clock::now() < end)
      if (driver.RunUntil(done, 1)) return true;
    return done();
  }
  static bool ShownIdle(const std::string& name) { return ClientDriver::Shown(name) && ClientDriver::Idle(); }
  static bool OnTitleWithThePrompt() { return ClientDriver::ActiveScene() == "TitleScene" && ShownIdle("TapToStart"); }
  static bool SettledOn(const std::string& scene) { return ClientDriver::ActiveScene() == scene && ClientDriver::Idle(); }
  // The screen on top of the scene stack, with no switch under way and no lock left over.
  static bool SettledOn(Tarsk::SceneType top) {
    return Tarsk::SceneController::TopSceneType() == top && !Tarsk::SceneController::IsSwitching() && ClientDriver::Idle();
  }
  void Tap(Engine::SceneObject* object, const std::string& name) {
    std::string why;
    EXPECT_TRUE(driver.Tap(object, name, &why)) << why;
  }
  void Tap(const std::string& name) {
    std::string why;
    EXPECT_TRUE(driver.Tap(name, &why)) << why;
  }

  // The screen, once it has come to rest (after `settle` frames), against the stored picture
  // of that name.
  void Picture(const std::string& name, int settle = kSecond * 3 / 2) {
    driver.Run(settle);
    // Pictures the screen still reads and decodes on worker threads arrive first, however slow
    // the machine (bounded); the frames that deliver them follow.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool waited = false;
    while ((Parvelin::Background::Pending() > 0 || Tarsk::DecodeWorkers::Pending() > 0) && std::chrono::steady_clock::now() < until) {
      driver.Run(1);
      waited = true;
    }
    if (waited) driver.Run(2);
    Engine::Texture2D* shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), width);
    EXPECT_EQ(shot->height(), height);
    EXPECT_TRUE(::Testing::ExpectPictureMatches(*shot, {LUMEVA_ROAD_PICTURES, LUMEVA_ROAD_OUT "/actual"}, name,
                                                ::Testing::PictureTolerance{}));
    Engine::Object::DestroyImmediate(shot);
  }

  // The title has handed over: the first-run tutorial has begun (a new player without a
  // download goes there straight from the title), or the loading screen (or the home scene)
  // has come.
  bool HandedOver() const {
    return Tarsk::TutorialController::IsTutorialDoing() || std::find(scenes.begin(), scenes.end(), "LoadingScene") != scenes.end() ||
           ClientDriver::ActiveScene() == "HomeScene";
  }
  bool LoadingScreenCame() const { return std::find(scenes.begin(), scenes.end(), "LoadingScene") != scenes.end(); }
  bool Logged(const std::string& part) const {
    return std::any_of(logs.begin(), logs.end(), [&part](const ::Testing::LogEntry& e) { return e.message.find(part) != std::string::npos; });
  }
  // What went by: the scenes loaded, every warning and error and the last log lines.
  std::string Trail() const {
    std::string text = "scenes:";
    for (const auto& s : scenes) text += " " + s;
    text += "\n";
    for (std::size_t i = 0; i < logs.size(); ++i) {
      const auto& entry = logs[i];
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Warning ||
          i + 25 >= logs.size())
        text += "  " + entry.message + "\n";
    }
    if (peers) {
      text += "protocol: " + Tarsk::Protocol::Engine().ServerUrl() + " queue " + std::to_string(Tarsk::Protocol::Engine().QueueCount()) +
              " state " + std::to_string(static_cast<int>(Tarsk::Protocol::Engine().StateType())) + "\n";
      {
        auto* core = Lumeva::CoreSystemScene::Instance();
        text += std::string("core system: ") + (core ? (core->isActiveAndEnabled() ? "running" : "inactive") : "gone") + "\n";
      }
      text += "content requests: " + std::to_string(peers->cdn->TotalRequests()) + " (maintenance file " +
              std::to_string(peers->cdn->RequestCount("server", "maintenance/maintenance.json")) + ")\ncalls:";
      for (const auto& attempt : peers->api->Attempts()) text += " " + attempt.route + "=" + std::to_string(attempt.code);
      text += "\n";
    }
    return text;
  }
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const auto& attempt : peers->api->Attempts()) routes.push_back(attempt.route);
    return routes;
  }
  // How often the client made that call.
  std::size_t Calls(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }

  // The online road of a player who has not played yet: the title initialisation against both
  // servers, the tap, the boot flow and the first terms, to the hand-over to the tutorial.
  void FirstOnlineLogin(bool pictures) {
    ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
    EXPECT_FALSE(Lumeva::LumevaGameUtil::IsGameClosed());
    if (pictures) Picture("online_title");
    // A player taps the words first: they pass the tap on to the title's tap handler.
    Tap("TapToStart/Label");
    ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
    if (pictures) Picture("online_terms");
    Tap("Agree");
    ASSERT_TRUE(Until([this] { return Logged("lumeva: login done (tutorial not done)"); }, 60)) << Trail();
  }

  // After the first login's hand-over: the loading screen ends, and the calls of the tutorial's
  // screens are made for them: the member choice (Aoi), the user made with her as the gacha's
  // result makes it (the server gives the made user its first home), the tutorial's last step
  // to the server and the flag to the device. Fails when the installation never leaves the
  // loading screen (`leftLoading` false).
  void FinishTheTutorial(bool& leftLoading) {
    ASSERT_TRUE(Until([this] { return HandedOver(); }, 30)) << Trail();
    leftLoading = Until([] { return !Engine::SceneManager::GetSceneByName("LoadingScene").IsValid() && ClientDriver::Idle(); }, 30);
    // A road that cannot leave the loading screen fails: the road is what the player takes.
    ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
    driver.Run(kSecond);
    auto& user = Tarsk::MngSaveData::UserSaveData();
    user.SaveFavoriteMember(kFavouriteMember);
    bool made = false;
    Tarsk::MngLoginData::SendCreateUser(kFavouriteMember, System::Action<>([&made] { made = true; }),
                                        System::Action<Tarsk::RESULT_CODE>([](Tarsk::RESULT_CODE code) {
                                          ADD_FAILURE() << "the user was not made: " << static_cast<int>(code);
                                        }));
    ASSERT_TRUE(Until([&made] { return made && ClientDriver::Idle(); }, 30)) << Trail();
    bool stepped = false;
    Tarsk::Protocol::send_tutorial_step(static_cast<std::int32_t>(Tarsk::TUTORIAL_PROGRESS::END),
                                        System::Action<>([&stepped] { stepped = true; }));
    ASSERT_TRUE(Until([&stepped] { return stepped && ClientDriver::Idle(); }, 30)) << Trail();
    user.IsTutorialEnd(true);
    user.Save();
  }

  // The first login, the tutorial finished, the application reset and the next tap: the
  // returning player's road to the home screen. Sets `leftLoading` false when the installation
  // never leaves the loading screen.
  void ReturningPlayerToHome(bool& leftLoading) {
    ASSERT_NO_FATAL_FAILURE(FirstOnlineLogin(false));
    ASSERT_NO_FATAL_FAILURE(FinishTheTutorial(leftLoading));
    if (!leftLoading) return;
    Tarsk::TarskUtils::ResetApplication();
    ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
    Tap("BgButton");
    ASSERT_TRUE(Until([this] { return Logged("lumeva: login done (tutorial done)"); }, 60)) << Trail();
    ASSERT_TRUE(WalkLoginNotices(90)) << Trail();
  }

  // The toasts over the home (those of the missions the login cleared) play out (bounded).
  void UntilTheToastsHavePlayed() {
    for (int i = 0; i < 10 * kSecond && Tarsk::NoticeManager::IsNoticing(); ++i) driver.Run(1);
  }

  // After a login: the login notices play by themselves, their stories, the login-bonus boards,
  // the notices' reward dialogs and navigation guides are tapped on, until the home screen has
  // settled with nothing open on it for half a second. False when that does not happen within
  // `seconds`.
  bool WalkLoginNotices(int seconds) {
    int quiet = 0;
    return Until([this, &quiet] {
      for (const char* button : kLoginNoticeTaps)
        if (ShownIdle(button)) {
          quiet = 0;
          Tap(button);
          return false;
        }
      quiet = SettledOn("HomeScene") && !Tarsk::SceneController::IsSwitching() ? quiet + 1 : 0;
      return quiet > kSecond / 2;
    }, seconds);
  }

  // Settled on the deck confirmation. The first visit past the tutorial offers its guide to
  // getting a live ready: the guide is closed as a player closes it. False when the screen does
  // not settle or the guide does not come and go within `seconds`.
  bool SettledOnTheDeckConfirmation(int seconds = 30) {
    if (!Until([] { return SettledOn(Tarsk::SceneType::DeckConfirmScene); }, seconds)) return false;
    const bool offered = Tarsk::Navigation::IsEnableNavigation(Tarsk::NavigationId::SubTutorial_LiveReady) &&
                         Tarsk::MngSaveData::NavigationSaveData().NavigationIdHash().count(Tarsk::NavigationId::SubTutorial_LiveReady) == 0;
    if (!offered) return true;
    if (!Until([] { return ShownIdle("GuideDialog/Exit"); }, seconds)) return false;
    Tap("GuideDialog/Exit");
    return Until([] { return !ClientDriver::Shown("GuideDialog/Exit") && ClientDriver::Idle(); }, seconds);
  }

  // What a player taps on between the title and the home screen after a login.
  static constexpr const char* kLoginNoticeTaps[] = {"AdventureScene/TapArea", "LoginBonusScene/TapArea", "SingleRewardDialog/CloseButton",
                                                     "MultiRewardDialog/CloseButton", "GuideDialog/Exit"};

  // One frame of the engine loop.
  virtual void Frame() { Frames(1); }

  ClientDriver driver{[this] { Frame(); }};
  std::unique_ptr<ClientPeers> peers;
  std::vector<std::string> scenes;
};

// A road at the desktop window's default size, as a player starts the client.
class WindowRoadTest : public ClientRoadTest {
 protected:
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;
  void SetUp() override {
    width = kWindowWidth;
    height = kWindowHeight;
    ClientRoadTest::SetUp();
  }
};

}  // namespace App::Testing
