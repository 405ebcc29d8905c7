// A returning player's tour of the whole client in the desktop window's default size
// (1280x720), headless against the game server and content peers: every footer button, every
// header button and every sub-menu entry, the home's own buttons and banners, then each footer
// screen's own buttons one level down, tapped where a player taps. Each tap settles on its
// screen or opens a real window, with no error line, no empty screen and no "not ready" text,
// and the way back (the header's back button, the window's close button) gives the home back.
// A check-in on the location screen takes the position of the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "engine/text/Text.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/event/LocationInformationScene.h"
#include "system/Json.h"
#include "lumeva/home/FrontUI.h"
#include "lumeva/home/HomeScene.h"
#include "tarsk/ui/home/HomeBannerScroll.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/menus/Dropdown.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace {

using App::Testing::ClientDriver;
using Tarsk::SceneType;

std::vector<Engine::Scene> AllScenes() {
  std::vector<Engine::Scene> all{Engine::SceneManager::KeptScene()};
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) all.push_back(Engine::SceneManager::GetSceneAt(i));
  return all;
}

// Every window open on the screen now.
std::set<Tarsk::DialogBase*> OpenDialogs() {
  std::set<Tarsk::DialogBase*> open;
  for (const Engine::Scene& scene : AllScenes()) {
    if (!scene.IsValid()) continue;
    for (auto* root : scene.GetRootGameObjects())
      for (auto* dialog : root->GetComponentsInChildren<Tarsk::DialogBase>(false))
        if (dialog->IsOpened()) open.insert(dialog);
  }
  return open;
}

// Every text shown on the screen now.
std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Engine::Scene& scene : AllScenes()) {
    if (!scene.IsValid()) continue;
    for (auto* root : scene.GetRootGameObjects()) {
      for (auto* text : root->GetComponentsInChildren<Engine::Text>(false)) texts.push_back(text->text());
      for (auto* text : root->GetComponentsInChildren<Tarsk::TextMeshUI>(false)) texts.push_back(text->GetText());
    }
  }
  return texts;
}

// The text of the label at that path, empty when there is none.
std::string ShownText(const std::string& path) {
  auto* object = ClientDriver::Find(path);
  auto* text = object != nullptr ? object->GetComponent<Tarsk::TextMeshUI>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

bool Contains(std::string text, std::string part) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(part) != std::string::npos;
}

class TourRoad : public App::Testing::WindowRoadTest {
 protected:

  void ToHome() {
    startingCoins = kStartingCoins;
    App::LaunchOptions options = StartPeers();
    if (!settings.empty()) {
      // The settings file over the peers' addresses, as the program reads it.
      const auto file = (root / "settings.json").string();
      std::ofstream(file, std::ios::binary | std::ios::trunc) << settings;
      const char* argv[] = {"lumeva", "--settings", file.c_str()};
      const auto parsed = App::Launch::Parse(3, argv, options);
      ASSERT_TRUE(parsed.options) << parsed.error;
      options = *parsed.options;
    }
    Boot(options);
    bool leftLoading = false;
    ASSERT_NO_FATAL_FAILURE(ReturningPlayerToHome(leftLoading));
    ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
    driver.Run(kSecond);
    // The header lies under the toasts.
    UntilTheToastsHavePlayed();
    ExpectNoDeadEnd("the home");
  }

  // Nothing went wrong on the way: no error line, no empty screen among the loaded scenes,
  // no text saying the screen is not ready, no wipe or fade left covering the screen.
  void ExpectNoDeadEnd(const std::string& step) {
    // (The home opens its wipe after its entry has handed the screen to the player.)
    EXPECT_TRUE(Until([] { return !Lumeva::WipeSystem::IsActive(); }, 5)) << step << ": the wipe still covers the screen";
    EXPECT_TRUE(Until([] { return !Tarsk::Fade::IsShown(); }, 5)) << step << ": the fade still covers the screen";
    for (; checkedLogs < logs.size(); ++checkedLogs)
      EXPECT_TRUE(logs[checkedLogs].type != Engine::LogType::Error && logs[checkedLogs].type != Engine::LogType::Exception)
          << step << ": " << logs[checkedLogs].message;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
      for (auto* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
        // The registry's empty screen is a bare root carrying a PlaceholderScene; a template
        // (the title's) may carry one beside its own content to tell its scene type.
        EXPECT_FALSE(root->GetComponent<Tarsk::PlaceholderScene>() != nullptr && root->transform()->childCount() == 0)
            << step << ": the empty screen " << root->name();
    const std::string notReady = Tarsk::TextMstTable::GetText("Common_ScreenNotReady");
    for (const auto& text : ShownTexts()) {
      if (!notReady.empty()) EXPECT_EQ(text.find(notReady), std::string::npos) << step << " shows: " << text;
      EXPECT_FALSE(Contains(text, "not ready") || Contains(text, "not built")) << step << " shows: " << text;
    }
  }

  static bool HomeSettled() { return SettledOn(SceneType::HomeScene); }
  static Tarsk::SubMenuDialog* SubMenu() {
    auto* object = ClientDriver::Find("SubMenuDialog");
    return object != nullptr ? object->GetComponent<Tarsk::SubMenuDialog>() : nullptr;
  }
  // Taps until `done` holds, as a player taps again a button that did not answer (a window
  // still coming in on the real clock may let a tap pass); false after three taps.
  bool TapUntil(const std::function<Engine::SceneObject*()>& button, const std::string& name, const std::function<bool()>& done,
                int seconds) {
    for (int tap = 0; tap < 3; ++tap) {
      if (Engine::SceneObject* object = button()) Tap(object, name);
      if (Until(done, seconds)) return true;
    }
    return false;
  }
  static bool SubMenuOpen() { return SubMenu() != nullptr && SubMenu()->IsOpened() && ClientDriver::Shown("SubMenuDialog/Panel"); }

  // Taps `button`, waits for the screen `scene` to settle, then taps the header's back button
  // and waits for the home.
  void OpenScreenAndBack(const std::string& button, SceneType scene, const std::string& picture = {}) {
    ASSERT_TRUE(Until([&] { return ShownIdle(button); }, 10)) << button << " is not on the screen\n" << Trail();
    Tap(button);
    ASSERT_TRUE(Until([&] { return SettledOn(scene); }, 30))
        << button << ": on " << Tarsk::SceneTypeExtensions::ToName(Tarsk::SceneController::TopSceneType()) << "\n" << Trail();
    driver.Run(kSecond / 2);
    ExpectNoDeadEnd(button);
    if (!picture.empty()) Picture(picture);
    Back(button);
  }

  // The header's back button, as a player taps it, to the home.
  void Back(const std::string& step) {
    ASSERT_TRUE(Until([] { return ShownIdle("MainHeader/Back"); }, 10)) << step << ": no back button\n" << Trail();
    Tap("MainHeader/Back");
    ASSERT_TRUE(Until(&HomeSettled, 30)) << step << ": back does not reach the home\n" << Trail();
    ExpectNoDeadEnd(step + " (back)");
  }

  // Taps `button`, waits for a window that was not open before, then taps its close button
  // and waits for it to close and for `back`.
  void OpenDialogAndClose(const std::string& button, const std::function<bool()>& back) {
    ASSERT_TRUE(Until([&] { return ShownIdle(button); }, 10)) << button << " is not on the screen\n" << Trail();
    const auto before = OpenDialogs();
    Tap(button);
    Tarsk::DialogBase* opened = nullptr;
    ASSERT_TRUE(Until([&] {
      for (auto* dialog : OpenDialogs())
        if (!before.count(dialog) && dialog != SubMenu()) opened = dialog;
      return opened != nullptr && ClientDriver::Idle();
    }, 30)) << button << " opens no window\n" << Trail();
    driver.Run(kSecond / 2);
    ExpectNoDeadEnd(button);
    ASSERT_NE(opened->EscapeButton(), nullptr) << button << ": its window has no close button";
    // A window still coming in may let the first tap pass: a player taps its close button again.
    ASSERT_TRUE(TapUntil([&]() -> Engine::SceneObject* { return OpenDialogs().count(opened) ? opened->EscapeButton()->sceneObject() : nullptr; },
                         button + "'s close button", [&] { return !OpenDialogs().count(opened) && back() && ClientDriver::Idle(); }, 10))
        << button << ": the window does not close to where it came from (still open " << OpenDialogs().count(opened) << ")\n"
        << Trail();
    ExpectNoDeadEnd(button + " (closed)");
  }

  void OpenSubMenu() {
    ASSERT_TRUE(Until([] { return ShownIdle("MainHeader/Menu"); }, 10)) << Trail();
    ASSERT_TRUE(TapUntil([] { return SubMenuOpen() ? nullptr : ClientDriver::Find("MainHeader/Menu"); }, "MainHeader/Menu",
                         [] { return SubMenuOpen() && ClientDriver::Idle(); }, 10))
        << Trail();
  }
  void CloseSubMenu() {
    ASSERT_NE(SubMenu()->EscapeButton(), nullptr);
    Tap(SubMenu()->EscapeButton()->sceneObject(), "the sub-menu's close button");
    ASSERT_TRUE(Until([] { return !SubMenuOpen() && HomeSettled(); }, 10)) << Trail();
  }

  // The boards and windows an event's top screen opens over itself are tapped on until its
  // back button shows with nothing open over it for two seconds (the boards come after the
  // screen's entrance).
  bool WalkEventNotices(const std::function<bool()>& onTop) {
    int quiet = 0;
    return Until([this, &onTop, &quiet] {
      for (const char* button : {"LoginBonusScene/TapArea", "MultiRewardDialog/CloseButton", "GuideDialog/Exit"})
        if (ShownIdle(button)) {
          quiet = 0;
          Tap(button);
          return false;
        }
      const bool free = ShownIdle("MainHeader/Back") && onTop() && !ClientDriver::Shown("LoginBonusScene") && OpenDialogs().empty();
      quiet = free ? quiet + 1 : 0;
      return quiet > 2 * kSecond;
    }, 60);
  }

  // From the home by a footer button to its screen, settled.
  void ToScreen(const std::string& button, SceneType scene) {
    ASSERT_NO_FATAL_FAILURE(ToHome());
    ASSERT_TRUE(Until([&] { return ShownIdle(button); }, 10)) << button << "\n" << Trail();
    Tap(button);
    ASSERT_TRUE(Until([&] { return SettledOn(scene); }, 30)) << button << "\n" << Trail();
    driver.Run(kSecond / 2);
  }

  static bool OnEventTop() {
    return SettledOn(SceneType::EventTopScene) || SettledOn(SceneType::MultiEventTopScene) || SettledOn(SceneType::StarEventTopScene);
  }
  // The event button, the first event of the selection and its login bonus tapped through.
  void ToEventTop() {
    Tap("MainFooter/Event");
    ASSERT_TRUE(Until([] { return Lumeva::EventSelectScene::IsOpened() && Lumeva::EventSelectScene::Instance()->Dialog() &&
                                  Lumeva::EventSelectScene::Instance()->Dialog()->IsOpened() && ClientDriver::Idle(); }, 30))
        << "MainFooter/Event opens no event selection\n" << Trail();
    ExpectNoDeadEnd("MainFooter/Event");
    const auto banners = Lumeva::EventSelectScene::Instance()->Dialog()->Banners();
    ASSERT_FALSE(banners.empty()) << Trail();
    Tap(banners.front()->sceneObject(), "the first event banner");
    ASSERT_TRUE(Until(&OnEventTop, 30)) << "the first event banner: on "
                                        << Tarsk::SceneTypeExtensions::ToName(Tarsk::SceneController::TopSceneType()) << "\n" << Trail();
    // The event's login bonus plays over its top screen first and is tapped through.
    ASSERT_TRUE(WalkEventNotices(&OnEventTop)) << "the event's top screen never shows its back button\n" << Trail();
    ExpectNoDeadEnd("the first event banner");
  }

  // One of a screen's own buttons: it opens a window, whose close button gives the screen
  // back, or another screen, whose header back button gives it back.
  void OneLevelDown(const std::string& button, const std::function<bool()>& onScreen) {
    ASSERT_TRUE(Until([&] { return ShownIdle(button) && onScreen(); }, 10)) << button << " is not on the screen\n" << Trail();
    const auto before = OpenDialogs();
    const SceneType screen = Tarsk::SceneController::TopSceneType();
    Tap(button);
    Tarsk::DialogBase* opened = nullptr;
    ASSERT_TRUE(Until([&] {
      for (auto* dialog : OpenDialogs())
        if (!before.count(dialog)) opened = dialog;
      const SceneType top = Tarsk::SceneController::TopSceneType();
      return ClientDriver::Idle() && !Tarsk::SceneController::IsSwitching() && (opened != nullptr || top != screen);
    }, 30)) << button << " opens nothing\n" << Trail();
    driver.Run(kSecond / 2);
    ExpectNoDeadEnd(button);
    if (dynamic_cast<Tarsk::ShortMessageDialog*>(opened) != nullptr) {
      // A short message goes by itself.
      ASSERT_TRUE(Until([&] { return !OpenDialogs().count(opened) && onScreen(); }, 30))
          << button << ": its short message does not go\n" << Trail();
    } else if (opened != nullptr) {
      Engine::SceneObject* close = CloseButtonOf(opened);
      ASSERT_NE(close, nullptr) << button << ": its window " << opened->sceneObject()->name() << " has no close button";
      Tap(close, button + "'s close button");
      ASSERT_TRUE(Until([&] { return !OpenDialogs().count(opened) && onScreen(); }, 30))
          << button << ": the window does not close to its screen\n" << Trail();
    } else {
      ASSERT_TRUE(Until([] { return ShownIdle("MainHeader/Back"); }, 10)) << button << ": no back button\n" << Trail();
      Tap("MainHeader/Back");
      ASSERT_TRUE(Until(onScreen, 30)) << button << ": back does not reach its screen\n" << Trail();
    }
    ExpectNoDeadEnd(button + " (back)");
  }
  // A window's close button: its escape button, else the button a player reads as closing it.
  static Engine::SceneObject* CloseButtonOf(Tarsk::DialogBase* dialog) {
    if (dialog->EscapeButton() != nullptr) return dialog->EscapeButton()->sceneObject();
    for (const char* name : {"CloseButton", "Close", "Cancel", "CancelButton", "Exit"})
      for (auto* button : dialog->sceneObject()->GetComponentsInChildren<Tarsk::ButtonEvent>(false))
        if (button->sceneObject()->name() == name) return button->sceneObject();
    return nullptr;
  }
  void EachOneLevelDown(const std::vector<std::string>& buttons, const std::function<bool()>& onScreen) {
    for (const auto& button : buttons) EXPECT_NO_FATAL_FAILURE(OneLevelDown(button, onScreen)) << button;
  }

  // The player's coins, which the header shows from the login on.
  static constexpr std::int32_t kStartingCoins = 12000;
  std::size_t checkedLogs = 0;
  // The text of the settings file the client is started with (--settings); none when empty.
  std::string settings;
};

TEST_F(TourRoad, EveryFooterButtonOpensItsScreenAndTheBackButtonGivesTheHome) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  // The home's own button keeps the home.
  Tap("MainFooter/Home");
  driver.Run(kSecond);
  ASSERT_TRUE(HomeSettled()) << Trail();
  ExpectNoDeadEnd("MainFooter/Home");
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("MainFooter/Live", SceneType::MusicSelectScene, "tour_music_select"));
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("MainFooter/Story", SceneType::StoryTopScene, "tour_story"));
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("MainFooter/Gacha", SceneType::GachaScene, "tour_gacha"));
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("MainFooter/Shop", SceneType::ShopScene, "tour_shop"));
  // The event button: with more than one event running, their selection, whose first banner
  // leads to that event's top screen.
  ASSERT_NO_FATAL_FAILURE(ToEventTop());
  // A star event's top first shows one of its uncleared targets at random: the first is tapped.
  if (SettledOn(SceneType::StarEventTopScene)) Tap("Target0/Select");
  Picture("tour_event");
  ASSERT_NO_FATAL_FAILURE(Back("the event's top screen"));
  // The member button opens its menu over the home; its closer gives the home back.
  Tap("MainFooter/Member");
  ASSERT_TRUE(Until([] { return ShownIdle("DeckMenu/Panel") && Tarsk::MainFooter::Object()->IsDeckMenuOpen(); }, 10)) << Trail();
  ExpectNoDeadEnd("MainFooter/Member");
  Picture("tour_member_menu");
  Tap("DeckMenu/Closer");
  ASSERT_TRUE(Until([] { return !Tarsk::MainFooter::Object()->IsDeckMenuOpen() && HomeSettled(); }, 10)) << Trail();
  ExpectNoDeadEnd("DeckMenu/Closer");
}

TEST_F(TourRoad, EveryHeaderButtonOpensItsScreenOrWindow) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  // The header shows the gems and coins the server holds from the login on: the server's
  // new player holds gems and the coins given, and asking the server for the user data again
  // changes neither counter.
  const auto shown = [] { return std::pair{ShownText("Stone/Text"), ShownText("Coin/Text")}; };
  const auto afterLogin = shown();
  EXPECT_NE(afterLogin.first, "0") << "the home's header shows no gems";
  EXPECT_FALSE(afterLogin.first.empty()) << "the home's header has no gem counter";
  EXPECT_EQ(afterLogin.second, "12,000") << "the home's header shows other coins";
  bool answered = false;
  Tarsk::MngLoginData::SendGetUserData(System::Action<>([&answered] { answered = true; }),
                                       System::Action<Tarsk::RESULT_CODE>([](Tarsk::RESULT_CODE code) {
                                         ADD_FAILURE() << "no user data: " << static_cast<int>(code);
                                       }));
  ASSERT_TRUE(Until([&answered] { return answered && ClientDriver::Idle(); }, 30)) << Trail();
  driver.Run(kSecond / 2);
  EXPECT_EQ(shown(), afterLogin) << "the header's gems and coins after the login are not the server's";
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("UserInfoPanel/Name", SceneType::PlayerProfileScene));
  // The emblem shows only for a player who has set a title; the returning player has none.
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("Stone/Shop", SceneType::ShopScene));
  // The paid stones' own counter (StonePaid/Shop) shows on the screens that split the stones,
  // not on the home.
  ASSERT_NO_FATAL_FAILURE(OpenDialogAndClose("Lp/Charge", &HomeSettled));
  ASSERT_NO_FATAL_FAILURE(OpenSubMenu());
  ASSERT_NO_FATAL_FAILURE(CloseSubMenu());
  ExpectNoDeadEnd("MainHeader/Menu");
}

TEST_F(TourRoad, EverySubMenuEntryOpensItsScreenOrWindow) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  // The screens the menu leaves for: the header's back button gives the home back.
  const std::pair<const char*, SceneType> screens[] = {
      {"Grid/Profile", SceneType::PlayerProfileScene},
      {"Grid/ItemList", SceneType::ItemListScene},
      {"Grid/Friend", SceneType::FriendListScene},
      {"Grid/Exchange", SceneType::ExchangeTopScene},
      {"Grid/Album", SceneType::MemberIllustrateListScene},
      {"Grid/Comic", SceneType::ComicListScene},
      {"Grid/MusicLibrary", SceneType::MusicLibraryScene},
      {"Grid/Gps", SceneType::LocationInformationScene},
  };
  for (const auto& [button, scene] : screens) {
    ASSERT_NO_FATAL_FAILURE(OpenSubMenu());
    ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack(button, scene));
  }
  // The windows over the menu: their close button gives the menu back.
  ASSERT_NO_FATAL_FAILURE(OpenSubMenu());
  for (const char* button : {"Grid/ConfirmStone", "Grid/Option", "Grid/SerialCode", "Grid/InheritData", "Grid/QXAlignment",
                             "Grid/Help", "Grid/ViewAgreement"})
    ASSERT_NO_FATAL_FAILURE(OpenDialogAndClose(button, [] { return SubMenuOpen() && !ClientDriver::Shown("DataTakeOverIssueScene/Blur"); }));
  // The BGM switch turns the music off and on again, the menu staying.
  const bool bgm = Tarsk::SubMenuDialog::BgmFlag;
  for (const bool want : {!bgm, bgm}) {
    // The switch takes a tap once the menu has settled after the last window.
    ASSERT_TRUE(Until([] { return SubMenuOpen() && ShownIdle("Grid/BGM"); }, 10)) << Trail();
    Tap("Grid/BGM");
    EXPECT_TRUE(Until([want] { return Tarsk::SubMenuDialog::BgmFlag == want; }, 5)) << "Grid/BGM: the switch stays " << !want << "\n" << Trail();
  }
  EXPECT_TRUE(SubMenuOpen());
  ExpectNoDeadEnd("Grid/BGM");
  // The memory album: a window over the home or the album's screen.
  const auto before = OpenDialogs();
  Tap("Grid/MemoryAlbum");
  Tarsk::DialogBase* opened = nullptr;
  ASSERT_TRUE(Until([&] {
    for (auto* dialog : OpenDialogs())
      if (!before.count(dialog) && dialog != SubMenu()) opened = dialog;
    return (opened != nullptr && ClientDriver::Idle()) || SettledOn(SceneType::AlbumScene);
  }, 30)) << "Grid/MemoryAlbum\n" << Trail();
  ExpectNoDeadEnd("Grid/MemoryAlbum");
  if (opened != nullptr) {
    // The take-over window closes by its cancel button.
    const auto cancel = [&]() -> Engine::SceneObject* {
      if (!OpenDialogs().count(opened)) return nullptr;
      return opened->EscapeButton() != nullptr ? opened->EscapeButton()->sceneObject() : ClientDriver::Find("TakeOverDialog/Cancel");
    };
    ASSERT_TRUE(TapUntil(cancel, "the memory album window's close button", [&] { return !OpenDialogs().count(opened) && HomeSettled(); }, 10))
        << Trail();
  } else {
    ASSERT_NO_FATAL_FAILURE(Back("Grid/MemoryAlbum"));
  }
  // The title button goes back to the title.
  ASSERT_NO_FATAL_FAILURE(OpenSubMenu());
  ASSERT_TRUE(Until([] { return SubMenuOpen() && ShownIdle("Grid/TitleScene"); }, 10)) << Trail();
  ASSERT_TRUE(TapUntil([] { return SubMenuOpen() ? ClientDriver::Find("Grid/TitleScene") : nullptr; }, "Grid/TitleScene",
                       &OnTitleWithThePrompt, 30))
      << Trail();
  ExpectNoDeadEnd("Grid/TitleScene");
}

// A desktop has no location sensor: the player states in the settings file that they stand at
// the harbour plaza. The check-in started from the sub-menu's location screen sends that
// position, the server counts it, and the screen says so and marks the campaign claimed.
TEST_F(TourRoad, TheLocationCheckInSendsTheSettingsPositionAndClaimsTheCampaign) {
  settings = R"({"location": "35.4438,139.6381"})";
  ASSERT_NO_FATAL_FAILURE(ToHome());
  ASSERT_NO_FATAL_FAILURE(OpenSubMenu());
  ASSERT_TRUE(Until([] { return SubMenuOpen() && ShownIdle("Grid/Gps"); }, 10)) << Trail();
  Tap("Grid/Gps");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::LocationInformationScene); }, 30)) << Trail();
  Lumeva::LocationInformationScene* screen = nullptr;
  for (const Engine::Scene& scene : AllScenes())
    if (scene.IsValid())
      for (auto* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<Lumeva::LocationInformationScene>()) screen = found;
  ASSERT_NE(screen, nullptr) << Trail();
  // The plaza's row, as listed.
  std::size_t plaza = 0;
  ASSERT_TRUE(Until([&] {
    const auto& list = screen->List();
    for (plaza = 0; plaza < list.size() && list[plaza].LocationMst->Id() != 1; ++plaza) {
    }
    return plaza < list.size() && ClientDriver::Idle();
  }, 10)) << "the location screen lists no harbour plaza\n" << Trail();
  EXPECT_FALSE(screen->List()[plaza].IsReceived);
  driver.Run(kSecond);
  auto* row = dynamic_cast<Lumeva::LocationInformation::LocationInformationScrollItem*>(screen->Scroll()->FetchItem(static_cast<int>(plaza)));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Button(), nullptr);
  auto* confirm = screen->ConfirmDialog();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(TapUntil([&]() -> Engine::SceneObject* { return confirm->IsOpened() ? nullptr : row->Button()->sceneObject(); },
                       "the plaza's row", [&] { return confirm->IsOpened() && ClientDriver::Idle(); }, 10))
      << "the plaza's row opens no confirmation\n" << Trail();
  ExpectNoDeadEnd("the plaza's row");
  ASSERT_NE(confirm->StartButton(), nullptr);
  Tap(confirm->StartButton()->sceneObject(), "the confirmation's start button");
  const std::string success = Tarsk::TextMstTable::GetText("LocationInformation_Success");
  ASSERT_FALSE(success.empty());
  ASSERT_TRUE(Until([&] {
    const auto texts = ShownTexts();
    return std::find(texts.begin(), texts.end(), success) != texts.end();
  }, 30)) << "the check-in's success is not told\n" << Trail();
  ASSERT_EQ(Calls("location_receive"), 1u) << Trail();
  for (const auto& attempt : peers->api->Attempts()) {
    if (attempt.route != "location_receive") continue;
    const auto body = nlohmann::json::parse(attempt.json);
    EXPECT_EQ(body["master_location_id"], 1);
    EXPECT_FLOAT_EQ(body["location_lat"].get<float>(), 35.4438f);
    EXPECT_FLOAT_EQ(body["location_lng"].get<float>(), 139.6381f);
  }
  ASSERT_TRUE(Until([&] {
    const auto& list = screen->List();
    return std::any_of(list.begin(), list.end(), [](const auto& e) { return e.LocationMst->Id() == 1 && e.IsReceived; }) &&
           ClientDriver::Idle();
  }, 10)) << "the plaza is not marked claimed\n" << Trail();
  EXPECT_FALSE(screen->IsFixRunning());
  EXPECT_EQ(Lumeva::LocationInformation::LocationPort::Service().Status(), Lumeva::LocationInformation::LocationServiceStatus::Stopped)
      << "the location service runs on after the check-in";
  ExpectNoDeadEnd("the check-in");
  for (const auto& entry : logs) EXPECT_EQ(entry.message.find("35.44"), std::string::npos) << "the position is logged: " << entry.message;
}

TEST_F(TourRoad, TheMusicSelectsButtonsOpenTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(ToScreen("MainFooter/Live", SceneType::MusicSelectScene));
  // The sort button opens the list of orders; the next one picked, the label says which.
  auto* sortLabel = ClientDriver::Find("SortButton/Text");
  ASSERT_NE(sortLabel, nullptr);
  const std::string sortBefore = sortLabel->GetComponent<Tarsk::TextMeshUI>()->GetText();
  Tap("Sort/SortButton");
  auto* sortDropdown = ClientDriver::Find("Sort/SortButton")->GetComponent<Lumeva::UI::Dropdown>();
  ASSERT_NE(sortDropdown, nullptr);
  ASSERT_TRUE(Until([&] { return sortDropdown->DropdownText()->list() != nullptr; }, 5)) << "Sort/SortButton: no list of orders\n" << Trail();
  Engine::SceneObject* nextOrder = nullptr;
  for (auto* item : sortDropdown->DropdownText()->list()->GetComponentsInChildren<Lumeva::UI::DropDownText>())
    if (!nextOrder && item->text()->text() != sortBefore) nextOrder = item->sceneObject();
  ASSERT_NE(nextOrder, nullptr);
  Tap(nextOrder, "the sort list's next order");
  ASSERT_TRUE(Until([&] { return SettledOn(SceneType::MusicSelectScene) && sortLabel->GetComponent<Tarsk::TextMeshUI>()->GetText() != sortBefore; }, 10))
      << "Sort/SortButton: the order stays " << sortBefore << "\n" << Trail();
  ExpectNoDeadEnd("Sort/SortButton");
  // The recommendation bar's information button shows only with a recommendation, which the
  // sample player has none of.
  EachOneLevelDown({"Sort/Filter", "DetailPanel/Ranking", "DetailPanel/Target",
                    "DetailPanel/Detail", "Footer/Option"},
                   [] { return SettledOn(SceneType::MusicSelectScene); });
}

TEST_F(TourRoad, TheGachasButtonsOpenTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(ToScreen("MainFooter/Gacha", SceneType::GachaScene));
  // The first gacha, the step-up's first step: its paid-only single draw, which a player
  // without paid gems is told to buy in the shop, and the shop unavailable on the desktop (a
  // short message); its ten-draw opens the draw's confirmation.
  EachOneLevelDown({"Page/Detail", "Page/Pickup", "Prices/Buy", "Prices/Buy(Clone)"}, [] { return SettledOn(SceneType::GachaScene); });
}

TEST_F(TourRoad, TheShopsButtonsOpenTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(ToScreen("MainFooter/Shop", SceneType::ShopScene));
  const auto onShop = [] { return SettledOn(SceneType::ShopScene); };
  EachOneLevelDown({"Side/Attention", "CompleteReward/CompleteRewardDetail"}, onShop);
  // The first item row is bought with gems: its confirmation's cancel gives the shop back, its
  // OK sends the purchase, and the server's answer takes the price off the gems.
  const auto confirming = [] { return ShownIdle("ItemConfirmDialog/ConfirmOk"); };
  ASSERT_TRUE(Until([] { return ShownIdle("ItemListContent/ItemBuy"); }, 10)) << Trail();
  Tap("ItemListContent/ItemBuy");
  ASSERT_TRUE(Until(confirming, 10)) << "the item's buy button opens no confirmation\n" << Trail();
  Tap("ItemConfirmDialog/ConfirmCancel");
  ASSERT_TRUE(Until([&] { return !confirming() && onShop(); }, 10)) << Trail();
  const std::int64_t gems = Tarsk::MngCurrencyData::TotalGemAmount();
  Tap("ItemListContent/ItemBuy");
  ASSERT_TRUE(Until(confirming, 10)) << Trail();
  Tap("ItemConfirmDialog/ConfirmOk");
  ASSERT_TRUE(Until([&] { return Tarsk::MngCurrencyData::TotalGemAmount() < gems && onShop() && OpenDialogs().empty(); }, 30))
      << "the purchase took no gems\n" << Trail();
  EXPECT_EQ(Tarsk::MngCurrencyData::TotalGemAmount(), gems - 10) << "the first item, a stamina drink, costs 10 gems";
  ExpectNoDeadEnd("ItemConfirmDialog/ConfirmOk");
}

TEST_F(TourRoad, TheStorysGroupCardOpensItsChapters) {
  ASSERT_NO_FATAL_FAILURE(ToScreen("MainFooter/Story", SceneType::StoryTopScene));
  EachOneLevelDown({ClientDriver::Shown("Cells/Cell") ? "Cells/Cell" : "Cells/Cell(Clone)"}, [] { return SettledOn(SceneType::StoryTopScene); });
}

TEST_F(TourRoad, TheEventsButtonsOpenTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  ASSERT_NO_FATAL_FAILURE(ToEventTop());
  // The star and skill bonus help buttons open their guides.
  EachOneLevelDown({"View/StarLvReward", "View/StarPtReward", "View/AssistButton", "Buttons/Tips", "Buttons/Rewards", "Buttons/Bonus",
                    "Buttons/PointRanking", "Buttons/Mission", "StarBonusCell/StarBounusHelp", "SkillBonusCell/SkillBonusHelp"},
                   &OnEventTop);
}

TEST_F(TourRoad, TheHomesOwnButtonsAndBannersLeadOn) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  auto* home = ClientDriver::Find("HomeScene") != nullptr ? ClientDriver::Find("HomeScene")->GetComponent<Lumeva::HomeScene>() : nullptr;
  ASSERT_NE(home, nullptr);
  auto* ui = home->FrontUI();
  // The hide button puts the menu away and the show button brings it back.
  ASSERT_TRUE(Until([] { return ShownIdle("MenuUI/HideButton"); }, 10)) << Trail();
  Tap("MenuUI/HideButton");
  ASSERT_TRUE(Until([ui] { return !ui->IsMenuShown() && ShownIdle("FrontUI/ShowButton"); }, 10)) << Trail();
  Tap("FrontUI/ShowButton");
  ASSERT_TRUE(Until([ui] { return ui->IsMenuShown() && HomeSettled(); }, 10)) << Trail();
  ExpectNoDeadEnd("FrontUI/ShowButton");
  // A touch on the member keeps the home.
  Tap("FrontUI/VoiceTouch");
  driver.Run(kSecond);
  ASSERT_TRUE(HomeSettled()) << Trail();
  ExpectNoDeadEnd("FrontUI/VoiceTouch");
  // The preset button leaves for the preset screen; its back button gives the home back.
  ASSERT_NO_FATAL_FAILURE(OpenScreenAndBack("Preset/PresetButton", SceneType::HomePresetScene));
  // Every banner of the carousel, each brought to the middle as a flick brings it, leads to
  // its screen or window, and the way back gives the home.
  home = ClientDriver::Find("HomeScene")->GetComponent<Lumeva::HomeScene>();
  const std::size_t banners = home->FrontUI()->Banners().size();
  ASSERT_GT(banners, 0u) << "the home shows no banner";
  for (std::size_t i = 0; i < banners; ++i) {
    const std::string step = "home banner " + std::to_string(i);
    home = ClientDriver::Find("HomeScene")->GetComponent<Lumeva::HomeScene>();
    // The carousel is moved on by its arrow until that banner's cell stands in its middle (a
    // looping carousel shows a banner beside the last one too).
    Engine::SceneObject* cell = nullptr;
    int frames = 0;
    ASSERT_TRUE(Until([&] {
      cell = nullptr;
      auto* carousel = home->FrontUI()->BannerScroll()->sceneObject();
      const auto middle = [](Engine::SceneObject* o) {
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(o->transform())->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
      };
      float nearest = 0;
      for (auto* item : carousel->GetComponentsInChildren<Tarsk::HomeBannerScrollItem>(false)) {
        if (item->BannerIndex() != static_cast<int>(i)) continue;
        const float distance = std::abs(middle(item->sceneObject()).x - middle(carousel).x);
        if (cell == nullptr || distance < nearest) cell = item->sceneObject(), nearest = distance;
      }
      if (cell != nullptr && nearest < 1) return HomeSettled();
      if (++frames % kSecond == 0 && ClientDriver::Shown("Banner/Right")) Tap("Banner/Right");
      return false;
    }, 30)) << step << " is not on the screen\n" << Trail();
    const auto before = OpenDialogs();
    Tap(cell, step);
    Tarsk::DialogBase* opened = nullptr;
    ASSERT_TRUE(Until([&] {
      for (auto* dialog : OpenDialogs())
        if (!before.count(dialog)) opened = dialog;
      return ClientDriver::Idle() && !Tarsk::SceneController::IsSwitching() &&
             (opened != nullptr || Tarsk::SceneController::TopSceneType() != SceneType::HomeScene);
    }, 30)) << step << " leads nowhere\n" << Trail();
    driver.Run(kSecond / 2);
    if (OnEventTop()) ASSERT_TRUE(WalkEventNotices(&OnEventTop)) << step << ": the event's top never settles\n" << Trail();
    ExpectNoDeadEnd(step);
    if (opened != nullptr && Tarsk::SceneController::TopSceneType() == SceneType::HomeScene) {
      Engine::SceneObject* close = CloseButtonOf(opened);
      ASSERT_NE(close, nullptr) << step << ": its window " << opened->sceneObject()->name() << " has no close button";
      Tap(close, step + "'s close button");
      ASSERT_TRUE(Until([&] { return !OpenDialogs().count(opened) && HomeSettled(); }, 30)) << step << ": the window stays\n" << Trail();
      ExpectNoDeadEnd(step + " (closed)");
    } else {
      ASSERT_NO_FATAL_FAILURE(Back(step));
    }
  }
}

}  // namespace
