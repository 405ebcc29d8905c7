// The sub-menu from the shipped main UI template: opening over the footer, entries that leave
// for a screen, overlays that reopen the menu, the BGM switch, the back key, the partner-app
// entry, achievements and the memory album.
#include <gtest/gtest.h>

#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;
using Testing::ShellTest;

// Each test starts on the home scene with the main UI built, the header and footer entered and the
// menu closed. Tests press entries by their field name, let frames run, then check the menu, the
// scene stack or what the fake services recorded.
class SubMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Registers the listed scene types and keeps the test canvas across scene loads, so it comes
    // before the first GoTo. A test that leaves for another screen needs that type added here.
    UseSceneStack({SceneType::HomeScene, SceneType::PlayerProfileScene, SceneType::ItemListScene, SceneType::AlbumScene,
                   SceneType::FriendListScene});
    FillSampleState();
    // The main UI is laid out for the 1920 x 1080 screen the client's canvas scales to.
    Testing::FitScreen(canvas, {"1920x1080", 1920, 1080});
    // Fills header, footer and subMenu from the template and initialises the first two, so the
    // header and footer calls below have something to act on.
    MakeMainUI();
    ASSERT_NE(subMenu, nullptr);
    MainHeader::Setup(false, "ホーム", true, true, "", false, false, SceneType::HomeScene);
    MainHeader::PlayEnter(true, nullptr);
    MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    GoTo(SceneType::HomeScene);
  }
  // Through the header's menu button, as a player opens it.
  void OpenMenu() {
    MainHeader::GetSubMenuButton()->SimulateClick();
    // Waits, for at most 200 frames, until no scene switch or input lock is left, then runs three
    // more.
    Settle();
    ASSERT_TRUE(subMenu->IsOpened());
  }
  // Does not settle, so a caller that expects a transition calls Settle itself. The ASSERT returns
  // from this helper only, and the test body goes on after a wrong field name.
  void Click(const char* field) {
    ButtonEvent* b = subMenu->Entry(field);
    ASSERT_NE(b, nullptr) << field;
    b->GetComponent<ButtonEvent>()->SimulateClick();
  }
  bool IsOpen() const { return subMenu->sceneObject()->activeSelf() && subMenu->IsOpened(); }
};

TEST_F(SubMenuTest, OpeningLiftsTheFooterAndClosingRestoresIt) {
  std::vector<std::string> hooks;
  MainHeader::SetOnOpenSubMenu([&] { hooks.push_back("open"); });
  MainHeader::SetOnCloseSubMenu([&] { hooks.push_back("closed"); });
  auto* footerCanvas = footer->sceneObject()->GetComponent<Engine::Canvas>();
  OpenMenu();
  // The footer's canvas sorts at 2000 while the menu is open and at 100 once it has closed.
  EXPECT_EQ(footerCanvas->sortingOrder(), SubMenuDialog::kFooterSortOrder);
  EXPECT_TRUE(subMenu->FooterActiveTemp());
  Click("m_CloseButton");
  Settle();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(footerCanvas->sortingOrder(), 100);
  EXPECT_EQ(hooks, (std::vector<std::string>{"open", "closed"}));
  // The footer was staying, so it stays.
  EXPECT_TRUE(footer->sceneObject()->activeSelf());
}

TEST_F(SubMenuTest, AMenuOpenedWithoutTheFooterBringsItAndTakesItAway) {
  MainFooter::PlayExit(false, nullptr);
  Frames(3);
  ASSERT_FALSE(footer->sceneObject()->activeSelf());
  OpenMenu();
  // The flag tells whether the footer was active before the menu opened: true in the test above,
  // false here. It decides whether closing leaves the footer or hides it again.
  EXPECT_FALSE(subMenu->FooterActiveTemp());
  EXPECT_TRUE(footer->sceneObject()->activeSelf());
  Click("m_CloseButton");
  Settle();
  EXPECT_FALSE(footer->sceneObject()->activeSelf());
}

TEST_F(SubMenuTest, AnEntryLeavesForItsScreenUnlessItIsOnTop) {
  OpenMenu();
  Click("m_ItemListButton");
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::ItemListScene);
  EXPECT_EQ(SceneController::SceneStackCount(), 1);
  EXPECT_FALSE(IsOpen());
  // Second case: the profile entry is pressed while its own screen is on top, so the menu stays
  // open and the scene does not change.
  GoTo(SceneType::PlayerProfileScene);
  OpenMenu();
  Click("m_ProfileButton");
  Settle();
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::PlayerProfileScene);
}

TEST_F(SubMenuTest, OverlaysCloseTheMenuAndReopenItWhenTheyClose) {
  const std::pair<const char*, SubMenuOverlay> cases[] = {
      {"m_OptionButton", SubMenuOverlay::Option},         {"m_ConfirmStoneButton", SubMenuOverlay::ConfirmMedal},
      {"m_HelpButton", SubMenuOverlay::Help},             {"m_ViewAgreementButton", SubMenuOverlay::Terms},
      {"m_SerialCodeButton", SubMenuOverlay::SerialCode}, {"m_InheritDataButton", SubMenuOverlay::DataTakeOver},
  };
  for (const auto& [field, overlay] : cases) {
    OpenMenu();
    // The fake appends each request, so the list is emptied for every entry to make index 0 the
    // overlay just asked for.
    services->overlays.clear();
    Click(field);
    Settle();
    EXPECT_FALSE(IsOpen()) << field;
    ASSERT_EQ(services->overlays.size(), 1u) << field;
    EXPECT_EQ(services->overlays[0].first, overlay);
    // The fake overlay stays open until its stored callback runs. Calling it plays the part of the
    // player closing the overlay, and the menu must come back.
    services->overlays[0].second.Call();
    Settle();
    EXPECT_TRUE(IsOpen()) << field;
    Click("m_CloseButton");
    Settle();
  }
}

// BgmFlag is static and outlives the fixture, so the second press also puts it back to on for
// whatever test runs next in the process.
TEST_F(SubMenuTest, TheBgmSwitchFlipsSavesAndReturnsAfterTwoPresses) {
  OpenMenu();
  auto* label = Find(subMenu, "Panel/Grid/BGM/Label")->GetComponent<TextMeshUI>();
  EXPECT_TRUE(SubMenuDialog::BgmFlag);
  EXPECT_EQ(label->GetText(), "BGM ON");
  Click("m_BGMButton");
  // Checked without Settle: the flag, the label and the mark change within the click itself.
  EXPECT_FALSE(SubMenuDialog::BgmFlag);
  EXPECT_EQ(label->GetText(), "BGM OFF");
  EXPECT_FALSE(Find(subMenu, "Panel/Grid/BGM/On")->activeSelf());
  Click("m_BGMButton");
  EXPECT_TRUE(SubMenuDialog::BgmFlag);
  EXPECT_EQ(label->GetText(), "BGM ON");
  // The saved value is the forced-off state, the reverse of BgmFlag: switching to OFF saves true,
  // switching to ON saves false. One of each means a press saves exactly once.
  EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "save-bgm-off"), 1);
  EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "save-bgm-on"), 1);
  EXPECT_FALSE(services->ForceBgmOff());
}

TEST_F(SubMenuTest, TheBackKeyClosesTheMenuAndReportsTheCloseTwice) {
  int closed = 0;
  MainHeader::SetOnCloseSubMenu([&] { ++closed; });
  OpenMenu();
  subMenu->OnClickEscapeButton();
  Settle();
  EXPECT_FALSE(IsOpen());
  // The close button runs this hook once, the back key twice, so a hook installed here has to bear
  // a second call for the same close.
  EXPECT_EQ(closed, 2);
}

TEST_F(SubMenuTest, ThePartnerAppEntryFollowsTheAlignmentAndItsEndDate) {
  auto* entry = subMenu->Entry("m_QXAlignmentButtonEvent");
  auto* done = Find(subMenu, "Panel/Grid/QXAlignment/Done");
  services->qxAligned = true;
  OpenMenu();
  EXPECT_TRUE(done->activeSelf());
  EXPECT_TRUE(entry->sceneObject()->activeSelf());
  Click("m_CloseButton");
  Settle();
  // Loads a table whose end date has passed, against 2099 in the sample rows. The entry and its
  // done mark must both go, although the account is still aligned.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(
      "id,value,master_release_label_id\nQX_ALIGNMENT_END_DATETIME,2001-01-01 00:00:00,1\n"));
  OpenMenu();
  EXPECT_FALSE(entry->sceneObject()->activeSelf());
  EXPECT_FALSE(done->activeSelf());
  Click("m_CloseButton");
  Settle();
  // A missing end date reads as the epoch.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nMAX_GEM,1,1\n"));
  // The case before left the entry hidden. Showing it by hand makes the last check prove that
  // opening the menu hides it.
  entry->sceneObject()->SetActive(true);
  services->qxAligned = false;
  OpenMenu();
  EXPECT_FALSE(entry->sceneObject()->activeSelf());
}

TEST_F(SubMenuTest, AchievementsShowAfterASignInThatSucceeds) {
  OpenMenu();
  Click("m_AchievementButton");
  ASSERT_TRUE(services->signIn);
  // The fake holds the sign-in callback, so the test picks the result: 3 fails and stores the
  // social login as off, 0 succeeds.
  services->signIn.Call(3);
  EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "achievements"), 0);
  EXPECT_EQ(services->calls.back(), "social-off");
  Click("m_AchievementButton");
  services->signIn.Call(0);
  EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "achievements"), 1);
  // As the last recorded call, the save of the login setting comes after the achievements are
  // shown.
  EXPECT_EQ(services->calls.back(), "social-on");
  EXPECT_TRUE(IsOpen());
}

TEST_F(SubMenuTest, TheMemoryAlbumShowsItsNoticeOnlyTheFirstTime) {
  // Without this the entry opens the take-over overlay instead, as the next test shows.
  services->migrated = true;
  OpenMenu();
  Click("m_MemoryAlbumButton");
  Settle();
  EXPECT_TRUE(services->IsViewedAlbumDownloadNotice());
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::AlbumScene);
  EXPECT_FALSE(IsOpen());
  // From the album itself the entry does nothing.
  OpenMenu();
  Click("m_MemoryAlbumButton");
  Settle();
  EXPECT_TRUE(IsOpen());
}

TEST_F(SubMenuTest, TheMemoryAlbumOfAnAccountNotMigratedOpensTheTakeOver) {
  OpenMenu();
  Click("m_MemoryAlbumButton");
  Settle();
  ASSERT_EQ(services->overlays.size(), 1u);
  EXPECT_EQ(services->overlays[0].first, SubMenuOverlay::AlbumTakeOver);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::HomeScene);
  // The notice is not marked as viewed on this path, so it is still due once the account has
  // migrated.
  EXPECT_FALSE(services->IsViewedAlbumDownloadNotice());
}

}  // namespace
