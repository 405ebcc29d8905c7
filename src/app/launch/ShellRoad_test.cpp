// A returning player's taps on the buttons around the home screen, headless against the game
// server peer: the home's own buttons, the footer's member menu, the header's sub-menu and the
// gacha's bonus list. Each tap reaches its real window or screen, and going back leaves the
// home as it was: no empty screen, no error line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/album/AlbumScene.h"
#include "lumeva/album/TakeOverDialog.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/exchange/ExchangeItemList.h"
#include "lumeva/gacha/GachaBonusDialog.h"
#include "lumeva/gacha/GachaScene.h"
#include "lumeva/home/HomeScene.h"
#include "lumeva/mission/BeginnerMissionScene.h"
#include "lumeva/mission/BingoResultDialog.h"
#include "lumeva/mission/MissionControls.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/presentbox/PresentBoxDialog.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/serialcode/SerialCodeScene.h"
#include "lumeva/terms/TermsOfService.h"
#include "lumeva/transfer/DataTakeOverIssueScene.h"
#include "lumeva/transfer/QXAlignmentDialog.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace {

using App::Testing::ClientDriver;
using Tarsk::SceneType;

bool IsOpen(const Tarsk::DialogBase* dialog) { return dialog != nullptr && dialog->IsOpened(); }

template <class T>
T* FindComponent(const std::string& name) {
  auto* object = ClientDriver::Find(name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

class ShellRoad : public App::Testing::ClientRoadTest {
 protected:
  void ToHome() {
    Boot(StartPeers());
    bool leftLoading = false;
    ASSERT_NO_FATAL_FAILURE(ReturningPlayerToHome(leftLoading));
    ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
    driver.Run(kSecond);
  }

  // Home with its present-box badge shown wrong (until something refreshes it), then the
  // sub-menu open.
  void ToMenuWithTheBadgeShownWrong(Engine::SceneObject*& badge) {
    ASSERT_NO_FATAL_FAILURE(ToHome());
    badge = ClientDriver::Find("Gift/Badge");
    ASSERT_NE(badge, nullptr) << Trail();
    badge->SetActive(!Tarsk::MngHomeData::NotReceivedPresent());
    Tap("MainHeader/Menu");
    ASSERT_TRUE(Until([] { return SubMenuOpen() && ClientDriver::Idle(); }, 10)) << Trail();
  }

  // Nothing went wrong on the way: no error line, no empty screen among the loaded scenes.
  void ExpectNoDeadEnd(const std::string& step) {
    for (const auto& entry : logs)
      EXPECT_NE(entry.type, Engine::LogType::Error) << step << ": " << entry.message;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
      for (auto* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
        EXPECT_EQ(root->GetComponent<Tarsk::PlaceholderScene>(), nullptr) << step << ": the empty screen " << root->name();
  }

  // Taps `button`, waits for `opened`, then taps the dialog's own close button and waits for
  // `back`.
  void OpenAndClose(const std::string& button, const std::function<Tarsk::DialogBase*()>& dialog,
                    const std::function<bool()>& back) {
    Tap(button);
    ASSERT_TRUE(Until([&] { return IsOpen(dialog()) && ClientDriver::Idle(); }, 30)) << button << "\n" << Trail();
    ASSERT_NE(dialog()->EscapeButton(), nullptr) << button;
    Tap(dialog()->EscapeButton()->sceneObject(), button + "'s close button");
    ASSERT_TRUE(Until([&] { return !IsOpen(dialog()) && back() && ClientDriver::Idle(); }, 30))
        << button << ": the dialog is " << (IsOpen(dialog()) ? "open" : "closed") << ", the way back " << (back() ? "shown" : "not shown")
        << ", locks " << Tarsk::InputManager::LockCount() << "\n"
        << Trail();
    ExpectNoDeadEnd(button);
  }

  static bool HomeSettled() { return SettledOn(SceneType::HomeScene); }
  static Tarsk::SubMenuDialog* SubMenu() { return FindComponent<Tarsk::SubMenuDialog>("SubMenuDialog"); }
  static bool SubMenuOpen() { return IsOpen(SubMenu()) && ClientDriver::Shown("SubMenuDialog/Panel"); }
};

TEST_F(ShellRoad, TheHomesButtonsOpenTheirWindowsAndGiveTheHomeBack) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  auto* home = FindComponent<Lumeva::HomeScene>("HomeScene");
  ASSERT_NE(home, nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(
      "LeftButtons/Gift", [] { return Lumeva::PresentBoxScene::Instance() ? Lumeva::PresentBoxScene::Instance()->Dialog() : nullptr; },
      &HomeSettled));
  ASSERT_NO_FATAL_FAILURE(OpenAndClose("LeftButtons/Announcement", [home] { return home->Announcement(); }, &HomeSettled));
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(
      "LeftButtons/Mission", [] { return Lumeva::MissionScene::Instance() ? Lumeva::MissionScene::Instance()->Dialog() : nullptr; },
      &HomeSettled));
  // The beginner missions: their bingo card opens over the home (its rewards announced first)
  // and its close button gives the home back.
  ASSERT_TRUE(ShownIdle("LeftButtons/BeginnerMission")) << Trail();
  Tap("LeftButtons/BeginnerMission");
  const auto bingo = []() -> Tarsk::DialogBase* {
    auto* scene = Lumeva::BeginnerMissionScene::Instance();
    return scene && scene->Dialog() ? scene->Dialog()->Dialog() : nullptr;
  };
  bool closedBingo = false;
  ASSERT_TRUE(Until([&] {
    if (ShownIdle("MultiRewardDialog/CloseButton")) return Tap("MultiRewardDialog/CloseButton"), false;
    if (!closedBingo && IsOpen(bingo()) && ClientDriver::Idle() && !Lumeva::BeginnerMissionScene::Instance()->Dialog()->IsAnimating()) {
      closedBingo = true;
      Tap(bingo()->EscapeButton()->sceneObject(), "the bingo card's close button");
      return false;
    }
    return closedBingo && !IsOpen(bingo()) && HomeSettled();
  }, 60)) << Trail();
  ExpectNoDeadEnd("LeftButtons/BeginnerMission");
  // The membership tab's advert leads to the shop's membership page.
  Tap("LeftButtons/Mission");
  ASSERT_TRUE(Until([] { return IsOpen(Lumeva::MissionScene::Instance() ? Lumeva::MissionScene::Instance()->Dialog() : nullptr) &&
                                ClientDriver::Idle(); }, 30)) << Trail();
  auto* tab = ClientDriver::Find("MissionDialog")->GetComponentInChildren<Lumeva::Scenes::Mission::MissionListTabSubscriptionButton>();
  ASSERT_NE(tab, nullptr) << "no membership tab\n" << Trail();
  Tap(tab->sceneObject(), "the membership tab");
  ASSERT_TRUE(Until([] { return ShownIdle("SubscriptionBanner"); }, 10)) << Trail();
  Tap("SubscriptionBanner");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::ShopScene); }, 30)) << Trail();
  ExpectNoDeadEnd("the membership advert");
}

TEST_F(ShellRoad, TheFooterMemberMenuOpensEachOfItsScreens) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  struct Entry {
    const char* button;
    SceneType scene;
  };
  const Entry entries[] = {
      {"DeckMenu/DeckEdit", SceneType::DeckEditScene},
      {"DeckMenu/MemberList", SceneType::MemberListScene},
      {"DeckMenu/Practice", SceneType::MemberListScene},
      {"DeckMenu/SkillPractice", SceneType::MemberListScene},
      {"DeckMenu/Training", SceneType::MemberListScene},
  };
  for (const Entry& entry : entries) {
    // Home again: by the footer where it shows, else by the header's back button.
    Tap(ClientDriver::Shown("MainFooter/Home") ? "MainFooter/Home" : "MainHeader/Back");
    ASSERT_TRUE(Until(&HomeSettled, 30)) << entry.button << "\n" << Trail();
    Tap("MainFooter/Member");
    ASSERT_TRUE(Until([&] { return ShownIdle(entry.button); }, 10)) << entry.button << "\n" << Trail();
    Tap(entry.button);
    ASSERT_TRUE(Until([&] { return SettledOn(entry.scene); }, 30)) << entry.button << "\n" << Trail();
    // The member list knows which screen its chosen card goes to.
    if (entry.scene == SceneType::MemberListScene)
      EXPECT_NE(std::any_cast<SceneType>(&Tarsk::SceneController::Stack().back().InputData), nullptr) << entry.button;
    ExpectNoDeadEnd(entry.button);
  }
}

TEST_F(ShellRoad, TheSubMenusOverlaysOpenAndGiveTheMenuBack) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  Tap("MainHeader/Menu");
  ASSERT_TRUE(Until([] { return SubMenuOpen() && ClientDriver::Idle(); }, 10)) << Trail();
  const auto menuBack = [] { return SubMenuOpen(); };
  // The transfer window is gone with its blurred still, which would catch the taps below.
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(
      "Grid/InheritData",
      [] { return Lumeva::DataTakeOverIssueScene::Instance() ? Lumeva::DataTakeOverIssueScene::Instance()->InfoDialog() : nullptr; },
      [] { return SubMenuOpen() && !ClientDriver::Shown("DataTakeOverIssueScene/Blur"); }));
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(
      "Grid/ViewAgreement",
      [] { return Lumeva::TermsOfServiceScene::Instance() ? Lumeva::TermsOfServiceScene::Instance()->Dialog() : nullptr; }, menuBack));
  // The alignment is open until its end date and the sample player has not aligned.
  ASSERT_NO_FATAL_FAILURE(OpenAndClose("Grid/QXAlignment", [] { return FindComponent<Lumeva::QXAlignmentDialog>("QXAlignmentDialog"); },
                                       menuBack));
  EXPECT_FALSE(ClientDriver::Shown("QXAlignment/Done"));
  // The achievements sign the desktop's player in, report what is reached and show the
  // service's own screen; the switch is kept in the options and the menu stays.
  Tap("Grid/Achievement");
  ASSERT_TRUE(Until([this] { return Logged("games service: achievements screen asked"); }, 10)) << Trail();
  EXPECT_TRUE(Logged("games service: signed in the local player"));
  EXPECT_TRUE(Tarsk::Data::SaveData::OptionSaveData::Load().IsSocialLogiEnable());
  EXPECT_TRUE(SubMenuOpen());
  ExpectNoDeadEnd("Grid/Achievement");
}

// A successful alignment from the sub-menu refreshes the home data and then the home's
// present-box badge, and the menu comes back.
TEST_F(ShellRoad, ASuccessfulAlignmentRefreshesTheHomesPresentBadge) {
  Engine::SceneObject* badge = nullptr;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithTheBadgeShownWrong(badge));
  Tap("Grid/QXAlignment");
  const auto dialog = [] { return FindComponent<Lumeva::QXAlignmentDialog>("QXAlignmentDialog"); };
  ASSERT_TRUE(Until([&] { return IsOpen(dialog()) && ClientDriver::Idle(); }, 30)) << Trail();
  const std::size_t homeCalls = Calls("home");
  dialog()->UserIdInput()->setText("qx-7");
  dialog()->PasswordInput()->setText("secret");
  Tap(dialog()->ApplyButton()->sceneObject(), "the alignment's apply button");
  ASSERT_TRUE(Until([&] { return Calls("qx_migrate") == 1 && !IsOpen(dialog()) && SubMenuOpen() && ClientDriver::Idle(); }, 30))
      << Trail();
  EXPECT_EQ(Calls("home"), homeCalls + 1) << Trail();
  EXPECT_EQ(badge->activeSelf(), Tarsk::MngHomeData::NotReceivedPresent());
  ExpectNoDeadEnd("Grid/QXAlignment");
}

// A code received from the sub-menu's serial codes refreshes the home data and then the home's
// present-box badge when the entry closes.
TEST_F(ShellRoad, ASerialCodeReceivedFromTheMenuRefreshesTheHomesPresentBadge) {
  Engine::SceneObject* badge = nullptr;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithTheBadgeShownWrong(badge));
  Tap("Grid/SerialCode");
  const auto scene = [] { return Lumeva::SerialCodeScene::Instance(); };
  ASSERT_TRUE(Until([&] { return scene() && IsOpen(scene()->SelectDialog()) && ClientDriver::Idle(); }, 30)) << Trail();
  Tap(scene()->SelectDialog()->InputButton()->sceneObject(), "the serial codes' entry button");
  auto* entry = scene()->InputDialog();
  ASSERT_TRUE(Until([&] { return IsOpen(entry) && ClientDriver::Idle(); }, 30)) << Trail();
  entry->IdInput()->ActivateInputField();
  entry->IdInput()->setText("STARLIGHT77");
  entry->IdInput()->DeactivateInputField();
  Tap(entry->OkButton()->sceneObject(), "the entry's OK button");
  auto* confirm = scene()->ConfirmDialog();
  ASSERT_TRUE(Until([&] { return IsOpen(confirm) && ClientDriver::Idle(); }, 30)) << Trail();
  const std::size_t homeCalls = Calls("home");
  Tap(confirm->OkButton()->sceneObject(), "the confirmation's OK button");
  ASSERT_TRUE(Until([&] { return Calls("home") >= homeCalls + 2 && !IsOpen(entry) && ClientDriver::Idle(); }, 30)) << Trail();
  EXPECT_TRUE(Tarsk::MngHomeData::NotReceivedPresent()) << "the code's gifts wait in the box";
  EXPECT_TRUE(Until([&] { return badge->activeSelf() == Tarsk::MngHomeData::NotReceivedPresent(); }, 5)) << Trail();
  ExpectNoDeadEnd("Grid/SerialCode");
}

// A successful album take-over from the sub-menu (the sample player has not taken over)
// refreshes the home data and then the home's present-box badge before the window closes;
// the menu's album button then opens the album.
TEST_F(ShellRoad, ASuccessfulAlbumTakeOverRefreshesTheHomesPresentBadgeAndOpensTheAlbum) {
  Engine::SceneObject* badge = nullptr;
  ASSERT_NO_FATAL_FAILURE(ToMenuWithTheBadgeShownWrong(badge));
  Tap("Grid/MemoryAlbum");
  const auto dialog = [] { return FindComponent<Lumeva::Scripts::Album::TakeOverDialog>("TakeOverDialog"); };
  ASSERT_TRUE(Until([&] { return IsOpen(dialog()) && ClientDriver::Idle(); }, 30)) << Trail();
  const std::size_t homeCalls = Calls("home");
  dialog()->UserIdInput()->setText("482913375");
  dialog()->PasswordInput()->setText("starlight");
  Tap(dialog()->ApplyButton()->sceneObject(), "the take-over's apply button");
  ASSERT_TRUE(Until([&] { return Calls("migrate") == 1 && !IsOpen(dialog()) && HomeSettled(); }, 30)) << Trail();
  EXPECT_EQ(Calls("home"), homeCalls + 1) << Trail();
  EXPECT_EQ(badge->activeSelf(), Tarsk::MngHomeData::NotReceivedPresent());
  ExpectNoDeadEnd("Grid/MemoryAlbum");
  // Taken over, the menu's album button opens the album (after its one-time notice): the
  // header has come in and the wipe has opened before the album's views are shown.
  Tap("MainHeader/Menu");
  ASSERT_TRUE(Until([] { return SubMenuOpen() && ClientDriver::Idle(); }, 10)) << Trail();
  Tap("Grid/MemoryAlbum");
  bool shownEarly = false;
  const auto watch = [&shownEarly] {
    auto* album = Lumeva::AlbumScene::Instance();
    auto* controller = album ? album->Controller() : nullptr;
    auto* group = controller ? controller->Content(Lumeva::Scripts::Album::AlbumConst::ViewType::GROUP) : nullptr;
    auto* header = Tarsk::MainHeader::Object();
    if (group && group->ContentObject()->activeSelf() && (Lumeva::WipeSystem::IsActive() || !header || !header->IsStay())) shownEarly = true;
  };
  ASSERT_TRUE(Until([&] {
    watch();
    return ShownIdle("SystemDialog/Buttons") || SettledOn(Tarsk::SceneType::AlbumScene);
  }, 30)) << Trail();
  for (const char* slot : {"SystemDialog/Slot0", "SystemDialog/Slot1"})  // the notice's one button
    if (ShownIdle(slot)) {
      Tap(slot);
      break;
    }
  ASSERT_TRUE(Until([&] {
    watch();
    return SettledOn(Tarsk::SceneType::AlbumScene);
  }, 30)) << Trail();
  EXPECT_FALSE(shownEarly) << "the album's views were shown under the wipe or before the header had come in";
  ExpectNoDeadEnd("the album");
}

TEST_F(ShellRoad, TheGachaBonusListShowsARewardAndOpensTheExchangeList) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  Tap("MainFooter/Gacha");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::GachaScene); }, 30)) << Trail();
  auto* gacha = FindComponent<Lumeva::GachaScene>("GachaScene");
  ASSERT_NE(gacha, nullptr);
  // The offers are flicked through until one with exchange points shows its bonus.
  for (int i = 0; i < 4 && !ShownIdle("Page/Bonus"); ++i) {
    Tap("Banner/Right");
    driver.Run(kSecond);
  }
  ASSERT_TRUE(ShownIdle("Page/Bonus")) << Trail();
  Tap("Page/Bonus");
  ASSERT_TRUE(Until([gacha] { return IsOpen(gacha->BonusDialog()) && ClientDriver::Idle(); }, 30)) << Trail();
  ASSERT_GE(gacha->BonusDialog()->ShownRowCount(), 1);
  Tap("List/Row(Clone)");
  // The first row's reward is a card: its detail is the pickup members' card view.
  const auto cardView = [] {
    auto* detail = Lumeva::RewardDetailDialog::Instance();
    return detail ? detail->PickupMemberDialog() : nullptr;
  };
  ASSERT_TRUE(Until([&] { return IsOpen(cardView()) && ClientDriver::Idle(); }, 10)) << Trail();
  EXPECT_FALSE(IsOpen(Lumeva::RewardDetailDialog::Instance()));
  Tap(cardView()->EscapeButton()->sceneObject(), "the card view's close button");
  ASSERT_TRUE(Until([&] { return !IsOpen(cardView()) && ClientDriver::Idle(); }, 10)) << Trail();
  Tap("Buttons/Exchange");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::ExchangeItemListScene); }, 30)) << Trail();
  ExpectNoDeadEnd("the exchange button");
}

// The main UI keeps the consume dialog beside the header and the footer, registered when it
// starts: a shortage of gems opens it over the home with both gem blocks, its cancel button
// closes it and runs the caller's cancel once, and its shop button leads to the shop.
TEST_F(ShellRoad, TheMainUIsConsumeDialogOpensOverTheHomeAndLeadsToTheShop) {
  ASSERT_NO_FATAL_FAILURE(ToHome());
  Tarsk::ConsumeDialogObject* dialog = Tarsk::ConsumeDialog::Object();
  ASSERT_NE(dialog, nullptr) << "the main UI registered no consume dialog";
  ASSERT_NE(Lumeva::MainUIScene::MsInstance(), nullptr);
  EXPECT_TRUE(dialog->transform()->IsChildOf(Lumeva::MainUIScene::MsInstance()->transform()));
  EXPECT_FALSE(dialog->sceneObject()->activeSelf()) << "hidden until a screen opens it";
  const std::int64_t price = Tarsk::MngCurrencyData::TotalGemAmount() + 100;
  int cancelled = 0;
  const auto open = [&] {
    Tarsk::ConsumeDialog::OpenFromLackDialog("ShopLackMedal", Tarsk::CONSUME_TYPE::GEM, Tarsk::POINT_TYPE::NONE, 0, price, nullptr,
                                             System::Action<>([&cancelled] { ++cancelled; }));
    return Until([dialog] { return dialog->IsOpened() && ClientDriver::Idle(); }, 10);
  };
  ASSERT_TRUE(open()) << Trail();
  EXPECT_TRUE(dialog->m_HaveValueObj->activeSelf());
  EXPECT_FALSE(dialog->m_ChargeValueObj->activeSelf());
  Tap(dialog->m_buttons[0]->sceneObject(), "the consume dialog's cancel button");
  ASSERT_TRUE(Until([dialog] { return !dialog->IsOpened() && HomeSettled(); }, 10)) << Trail();
  EXPECT_EQ(cancelled, 1);
  ASSERT_TRUE(open()) << Trail();
  Tap(dialog->m_buttons[1]->sceneObject(), "the consume dialog's shop button");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::ShopScene); }, 30)) << Trail();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(dialog->IsOpened());
  ExpectNoDeadEnd("the consume dialog's shop button");
}

}  // namespace
