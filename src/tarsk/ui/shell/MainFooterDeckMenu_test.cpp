// The footer's member menu: from the shipped main UI (the member button opens and closes it,
// its buttons lead to their screens after the wipe, the area around it closes it) and from a
// small template with a button that names no screen.
#include "tarsk/ui/shell/MainFooterDeckMenu.h"

#include <gtest/gtest.h>

#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using Lumeva::MainFooterDeckMenu;
using Tarsk::SceneType;

// Drives the footer through the button components themselves. TapFooter() gives the footer two
// frames, while TapMenu() settles fully because a menu button changes the scene behind a wipe.
class DeckMenuTest : public Testing::ShellTest {
 protected:
  // The order matters: the scene stack has to know the scenes before the main UI is made, and the
  // footer stays hidden until its first PlayEnter(). A failed ASSERT here ends SetUp() before the
  // null footer is used.
  void SetUp() override {
    ShellTest::SetUp();
    UseSceneStack({SceneType::HomeScene, SceneType::DeckEditScene, SceneType::MemberListScene});
    MakeMainUI();
    ASSERT_NE(footer, nullptr);
    ASSERT_NE(footer->DeckMenu(), nullptr);
    GoTo(SceneType::HomeScene);
    Tarsk::MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    Frames(2);
  }
  void TapFooter(const char* button) {
    Find(footer, (std::string("Buttons/") + button).c_str())->GetComponent<Tarsk::MainFooterButton>()->OnClick.Call();
    Frames(2);
  }
  MainFooterDeckMenu* Menu() const { return footer->DeckMenu()->GetComponent<MainFooterDeckMenu>(); }
  // An ASSERT leaves only this helper, not the test that called it, so a missing button shows up
  // here by name and again in the checks that follow the tap.
  void TapMenu(const char* button) {
    auto* o = Find(Menu(), (std::string("Panel/") + button).c_str());
    ASSERT_NE(o, nullptr) << button;
    o->GetComponent<Tarsk::MainFooterButton>()->OnClick.Call();
    Settle();
  }
};

// Tries each way to close the menu in turn: the same button again, the area around the menu, and
// the footer's own exit. Each of them starts from a menu opened afresh, so one that fails to close
// also upsets the next step.
TEST_F(DeckMenuTest, TheMemberButtonOpensAndClosesTheMenuAndOtherButtonsCloseIt) {
  EXPECT_FALSE(footer->IsDeckMenuOpen());
  TapFooter("Member");
  EXPECT_TRUE(footer->IsDeckMenuOpen());
  TapFooter("Member");
  EXPECT_FALSE(footer->IsDeckMenuOpen());
  TapFooter("Member");
  // The area around the menu closes it without going anywhere.
  Find(Menu(), "Closer")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Settle();
  EXPECT_FALSE(footer->IsDeckMenuOpen());
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::HomeScene);
  // The footer leaving takes the menu along.
  TapFooter("Member");
  Tarsk::MainFooter::PlayExit(true, nullptr);
  EXPECT_FALSE(footer->IsDeckMenuOpen());
}

TEST_F(DeckMenuTest, EachButtonPushesItsScreenAfterTheWipeAndClosesTheMenu) {
  struct Case {
    const char* button;
    SceneType pushed;
  };
  // Several buttons share MemberListScene, so a row pairs the button with the scene that ends up
  // on top rather than with a scene of the same name.
  const Case cases[] = {{"DeckEdit", SceneType::DeckEditScene},     {"MemberList", SceneType::MemberListScene},
                        {"Practice", SceneType::MemberListScene},   {"SkillPractice", SceneType::MemberListScene},
                        {"Training", SceneType::MemberListScene}};
  for (const auto& c : cases) {
    // The round before left another scene on top and the menu closed, so every round starts again
    // from the home scene with an entered footer.
    GoTo(SceneType::HomeScene);
    Tarsk::MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    TapFooter("Member");
    ASSERT_TRUE(footer->IsDeckMenuOpen()) << c.button;
    TapMenu(c.button);
    EXPECT_EQ(Tarsk::SceneController::TopSceneType(), c.pushed) << c.button;
    EXPECT_EQ(Tarsk::SceneController::SceneStackCount(), 1) << c.button;
    EXPECT_FALSE(footer->IsDeckMenuOpen()) << c.button;
    // A lock left over from the wipe would keep input blocked after the scene change.
    // MainHeaderObject::TryBackButton(), for one, refuses to act while a lock is held.
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << c.button;
  }
}

TEST_F(DeckMenuTest, ATapWhileTheSubMenuIsOpenClosesTheSubMenuFirst) {
  // The sub menu button has to be usable for this test: the fourth argument enables it, the
  // HomeScene layout keeps it visible, and PlayEnter() brings the stay state that its click
  // condition asks for.
  Tarsk::MainHeader::Setup(false, "", true, true, "", false, false, SceneType::HomeScene);
  Tarsk::MainHeader::PlayEnter(true, nullptr);
  Tarsk::MainHeader::GetSubMenuButton()->SimulateClick();
  Settle();
  ASSERT_TRUE(subMenu->IsOpened());
  // Opened from code, not by the member button, so that nothing but the tap below can be what
  // closes the sub menu.
  footer->SetDeckMenuOpen(true);
  Frames(2);
  TapMenu("DeckEdit");
  EXPECT_FALSE(subMenu->IsOpened());
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::DeckEditScene);
}

// A menu of the voice hook's screens and a button whose text names no screen.
class DeckMenuTemplateTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseSceneStack({SceneType::HomeScene, SceneType::DeckEditScene, SceneType::MemberListScene});
    GoTo(SceneType::HomeScene);
    // The order of m_list gives the indices that Tap() takes: 0 is Deck, 1 Members, 2 Practice and
    // 3 Nothing.
    static const char* kMenu = R"({"name": "DeckMenu", "rect": {}, "components": [
      {"type": "Tarsk.MainFooterButtonSelect", "m_list": ["Deck", "Members", "Practice", "Nothing"]},
      {"type": "Lumeva.MainFooterDeckMenu", "m_FooterButtonSelect": "."}],
      "children": [
        {"name": "Deck", "rect": {}, "components": [{"type": "Tarsk.MainFooterButton", "m_SceneType": "DeckEditScene"}]},
        {"name": "Members", "rect": {}, "components": [{"type": "Tarsk.MainFooterButton", "m_SceneType": "MemberListScene"}]},
        {"name": "Practice", "rect": {}, "components": [{"type": "Tarsk.MainFooterButton", "m_SceneType": "PracticeScene"}]},
        {"name": "Nothing", "rect": {}, "components": [{"type": "Tarsk.MainFooterButton", "m_SceneType": "NoSuchScene"}]}]})";
    auto* root = Engine::SceneTemplate::Parse(kMenu, "deck menu")->Instantiate(canvas->transform());
    menu = root->GetComponent<MainFooterDeckMenu>();
    ASSERT_NE(menu, nullptr);
    // Only the scene type is recorded; the flag passed with it is ignored.
    menu->SetVoiceAction([this](bool, SceneType type) { voices.push_back(type); });
    Frames(2);
  }
  void Tap(int index) {
    ASSERT_NE(menu->Buttons(), nullptr);
    ASSERT_NE(menu->Buttons()->GetToggle(index), nullptr);
    menu->Buttons()->GetToggle(index)->OnClick.Call();
    Settle();
  }
  MainFooterDeckMenu* menu = nullptr;
  std::vector<SceneType> voices;
};

TEST_F(DeckMenuTemplateTest, TheVoiceHookHearsOnlyTheDeckAndMemberButtons) {
  Tap(0);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::DeckEditScene);
  // A choice closes the menu, so its object is switched on again before the next tap.
  menu->sceneObject()->SetActive(true);
  Tap(1);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::MemberListScene);
  menu->sceneObject()->SetActive(true);
  // Practice names a scene that SetUp() did not put in the scene stack, so this tap is judged by
  // the voices and the locks alone: the list must still hold just the two earlier scenes.
  Tap(2);
  EXPECT_EQ(voices, (std::vector<SceneType>{SceneType::DeckEditScene, SceneType::MemberListScene}));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The lock count matters as much as the scene here: a tap that leads nowhere has no scene change
// to wait for, yet must leave no input lock behind.
TEST_F(DeckMenuTemplateTest, AButtonNamingNoSceneDoesNothingAndGivesInputBack) {
  Tap(3);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::HomeScene);
  EXPECT_TRUE(voices.empty());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
