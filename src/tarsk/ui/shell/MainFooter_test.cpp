// The footer from the shipped main UI template: button selection by scene type, navigation
// by button, badges, the small figure and the facade without a footer.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/MainFooterDeckMenu.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;
using Testing::ShellTest;

const char* const kButtons[] = {"Home", "Live", "Story", "Gacha", "Member", "Shop", "Event"};

// Runs on a footer that has already entered for the home scene. Selection changes are logged as
// "+i" and "-i" with the button's index, so a test can check both their order and their number.
class MainFooterTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Only the scenes that the tests really go to are listed. Types such as AlbumScene or
    // TitleScene are merely passed to PlayEnter(), which selects a button without changing the
    // scene.
    UseSceneStack({SceneType::HomeScene, SceneType::GachaScene, SceneType::StoryTopScene, SceneType::StoryChapterListScene,
                   SceneType::ShopScene, SceneType::MemberListScene, SceneType::MusicSelectScene, SceneType::ChatScene});
    MakeMainUI();
    ASSERT_NE(footer, nullptr);
    // The footer stays hidden until its first enter.
    EXPECT_FALSE(footer->sceneObject()->activeSelf());
    MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    Frames();
    select = footer->ButtonSelect();
    // The hooks are set after the first enter, so the selection made in SetUp() is not in the log.
    select->OnSelected = [this](int i) { events.push_back("+" + std::to_string(i)); };
    select->OnUnselected = [this](int i) { events.push_back("-" + std::to_string(i)); };
  }
  std::vector<bool> Selected() const {
    std::vector<bool> s;
    for (int i = 0; i < select->ToggleCount(); ++i) s.push_back(select->GetToggle(i)->IsSelected());
    return s;
  }
  // Calls the button's click action directly and lets no frame pass; a test that expects a scene
  // change has to call Settle() itself.
  void Tap(const char* button) { Find(footer, (std::string("Buttons/") + button).c_str())->GetComponent<MainFooterButton>()->OnClick.Call(); }

  MainFooterButtonSelect* select = nullptr;
  std::vector<std::string> events;
};

TEST_F(MainFooterTest, EnterSelectsTheButtonOfTheScene) {
  struct Case {
    SceneType type;
    int selected;
  };
  // Indices follow the footer's buttons: 0 is home, 2 story, 5 shop and 6 event. A button can
  // stand for several scenes, as story does for both the chapter list and the story top, and -1
  // means that no button matches.
  const Case cases[] = {{SceneType::HomeScene, 0},        {SceneType::StoryChapterListScene, 2}, {SceneType::StoryTopScene, 2},
                        {SceneType::MultiEventTopScene, 6}, {SceneType::ShopScene, 5},             {SceneType::TitleScene, -1}};
  for (const auto& c : cases) {
    // The footer has already entered at this point, so this also shows that a repeated enter still
    // moves the selection.
    MainFooter::PlayEnter(true, c.type, nullptr);
    const auto s = Selected();
    for (int i = 0; i < static_cast<int>(s.size()); ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], i == c.selected) << i;
    EXPECT_TRUE(Find(footer, "Buttons/Home/Selected")->activeSelf() == (c.selected == 0));
  }
}

TEST_F(MainFooterTest, AnUnknownSceneUnselectsEveryButtonAndReportsEach) {
  MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
  events.clear();
  MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
  EXPECT_TRUE(events.empty());  // already selected
  MainFooter::PlayEnter(true, SceneType::AlbumScene, nullptr);
  // Each button is reported, including the six that were not selected before. Reports therefore
  // follow each new choice, not each button's change of state.
  EXPECT_EQ(events, (std::vector<std::string>{"-0", "-1", "-2", "-3", "-4", "-5", "-6"}));
  events.clear();
  MainFooter::PlayEnter(true, SceneType::GachaScene, nullptr);
  // The newly selected button takes its place in index order: "+3" comes between "-2" and "-4"
  // rather than first or last.
  EXPECT_EQ(events, (std::vector<std::string>{"-0", "-1", "-2", "+3", "-4", "-5", "-6"}));
}

// The callbacks are counted right after the calls with no frame in between, so an enter or exit
// that waited for its animation would fail here.
TEST_F(MainFooterTest, EnterReplaysWhileStayingAndExitCallsBackAtOnce) {
  int entered = 0, exited = 0;
  MainFooter::PlayEnter(true, SceneType::HomeScene, [&] { ++entered; });
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(footer->IsStay());
  MainFooter::PlayEnter(true, SceneType::GachaScene, [&] { ++entered; });
  EXPECT_EQ(entered, 2);
  // A second enter for another scene moves the selection even though the footer never left.
  EXPECT_TRUE(select->GetToggle(3)->IsSelected());
  MainFooter::PlayExit(true, [&] { ++exited; });
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(footer->IsStay());
  EXPECT_FALSE(footer->sceneObject()->activeSelf());
}

TEST_F(MainFooterTest, ButtonGettersFindTheButtonOfEachType) {
  const std::pair<ButtonEvent*, const char*> cases[] = {
      {MainFooter::GetMusicSelectButton(), "Live"}, {MainFooter::GetStoryButton(), "Story"},
      {MainFooter::GetGachaButton(), "Gacha"},      {MainFooter::GetMemberButton(), "Member"},
  };
  // The getters look buttons up by scene type, so the object's name is compared to make sure that
  // the right one was found and not just any button.
  for (const auto& [button, name] : cases) {
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->sceneObject()->name(), name);
  }
  EXPECT_EQ(MainFooter::GetChatButton(), nullptr);  // this footer has no chat button
}

TEST_F(MainFooterTest, ATapSwitchesWithACleanStackOrStaysWhenAlreadyThere) {
  GoTo(SceneType::HomeScene);
  Tap("Gacha");
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::GachaScene);
  // Switching by the footer does not pile scenes up: after going from home to gacha the stack
  // still counts one.
  EXPECT_EQ(SceneController::SceneStackCount(), 1);
  Tap("Story");
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::StoryTopScene);
  // The story button also stands for the chapter list: a tap there goes nowhere.
  GoTo(SceneType::StoryChapterListScene);
  // Cleared so that the list below holds only what this tap causes, which must be the closing of
  // the event selection and nothing else.
  services->calls.clear();
  Tap("Story");
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::StoryChapterListScene);
  EXPECT_EQ(services->calls, (std::vector<std::string>{"close-event-select"}));
  // The member button leads through its menu.
  Tap("Member");
  Settle();
  ASSERT_TRUE(footer->IsDeckMenuOpen());
  Find(footer->DeckMenu()->GetComponent<Lumeva::MainFooterDeckMenu>(), "Panel/MemberList")
      ->GetComponent<MainFooterButton>()->OnClick.Call();
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::MemberListScene);
  EXPECT_FALSE(footer->IsDeckMenuOpen());
  Tap("Live");
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::MusicSelectScene);
}

TEST_F(MainFooterTest, TheEventButtonDependsOnHowManyEventsRun) {
  GoTo(SceneType::HomeScene);
  struct Case {
    std::vector<std::uint32_t> events;
    const char* call;
  };
  // No running event leads nowhere, a single one goes straight to its own screen with its id, here
  // 7, and two open the selection.
  const Case cases[] = {{{}, nullptr}, {{7}, "event:7"}, {{1, 2}, "event-select"}};
  for (const auto& c : cases) {
    services->events = c.events;
    services->calls.clear();
    Tap("Event");
    Settle();
    // For the case without events `found` is false by its first half, so a null `call` is never
    // compared with the recorded strings.
    const bool found = c.call != nullptr &&
                       std::find(services->calls.begin(), services->calls.end(), c.call) != services->calls.end();
    EXPECT_EQ(found, c.call != nullptr) << c.events.size();
    // The button also stands for the other event tops, so the selection is closed first.
    EXPECT_EQ(services->calls.front(), "close-event-select");
  }
}

TEST_F(MainFooterTest, BadgesFollowTheStateAndHideDuringTheTutorial) {
  state->unreadStory = true;
  state->dailyGacha = true;
  state->shopBadge = true;
  MainFooter::UpdateBadge();
  // The event badge is the control: its state was not set, so it must stay off while the other
  // three come on.
  const std::pair<const char*, bool> expected[] = {
      {"Buttons/Story/Badge", true}, {"Buttons/Gacha/Badge", true}, {"Buttons/Shop/Badge", true}, {"Buttons/Event/Badge", false}};
  for (const auto& [path, on] : expected) EXPECT_EQ(Find(footer, path)->activeSelf(), on) << path;
  EXPECT_EQ(state->shopDrops, 1) << "the seen shops are tidied after the badges";
  // The state flags stay set, so the tutorial alone has to be what hides the badges.
  state->tutorial = true;
  MainFooter::UpdateBadge();
  for (const auto& [path, on] : expected) EXPECT_FALSE(Find(footer, path)->activeSelf()) << path;
  EXPECT_EQ(state->shopDrops, 2) << "also while the tutorial hides them";
}

TEST_F(MainFooterTest, TheFigureCallsBackOnceAlsoForAnUnknownCharacter) {
  int calls = 0;
  // An id without a character answers within the call itself, which is why no frame is run before
  // the check.
  MainFooter::SetSDChara(999999, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Without the figure's atlas a known character still calls back, the figure hidden.
  MainFooter::SetSDChara(101, [&] { ++calls; });
  // The figure's load may take some frames, so the loop waits for at most 20 and stops as soon as
  // the callback has come.
  for (int i = 0; i < 20 && calls < 2; ++i) Frames(1);
  EXPECT_EQ(calls, 2);
}

// The footer carries the small figure at its left: a member without a figure of their own
// shows the default figure that the content ships.
TEST_F(MainFooterTest, TheFigureShowsTheMemberWithTheShippedDefaultFigure) {
  // Read before the loader is set up, so that the path can be put back once the content root has
  // been changed.
  const std::string resources = Engine::Application::resourcesPath();
  Tarsk::Loader::Construct();
  Tarsk::Loader::SetContentRoot(LUMEVA_BUILT_CONTENT);
  Engine::Application::SetResourcesPath(resources);  // the shell's art stays where it is
  auto* figure = Find(footer, "SdCharacter");
  ASSERT_NE(figure, nullptr) << "the footer has no figure";
  int calls = 0;
  MainFooter::SetSdCharaActive(true);
  // Character 101 has no figure of its own in the content, so the id shown must be the default one
  // and not 101.
  MainFooter::SetSDChara(101, [&] { ++calls; });
  for (int i = 0; i < 20 && calls < 1; ++i) Frames(1);
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(figure->activeInHierarchy());
  auto* sd = figure->GetComponent<Lumeva::SDCharacter>();
  ASSERT_NE(sd, nullptr);
  EXPECT_EQ(sd->ShownCharaId(), Lumeva::SDCharacter::DefaultCharaId);
  auto* face = Find(footer, "SdCharacter/Face")->GetComponent<Engine::Image>();
  // Checking the face sprite proves that the art was really loaded; the id and the active flag
  // alone would also hold for an empty figure.
  ASSERT_NE(face->sprite(), nullptr);
  EXPECT_TRUE(face->enabled());
  MainFooter::SetSdCharaActive(false);
  EXPECT_FALSE(figure->activeSelf());
}

TEST_F(MainFooterTest, TheFooterCanvasSortOrderIsSetAndRestored) {
  auto* c = footer->sceneObject()->GetComponent<Engine::Canvas>();
  MainFooter::SetFooterCanvasSortOrder(2000);
  EXPECT_EQ(c->sortingOrder(), 2000);
  MainFooter::ResetFooterCanvasSortOrder();
  // 100 is the order the footer's canvas has in the shipped template, which the reset must bring
  // back after the override of 2000.
  EXPECT_EQ(c->sortingOrder(), 100);
}

// Only letter case is forgiven. Names are neither trimmed nor completed, so "HomeScene " with a
// trailing blank and the bare "Home" both fall back to StampScene, as the empty name does.
TEST(SceneTypeNames, ParseCaseInsensitivelyWithStampSceneAsDefault) {
  const std::pair<const char*, SceneType> cases[] = {{"HomeScene", SceneType::HomeScene}, {"homescene", SceneType::HomeScene},
                                                     {"GACHASCENE", SceneType::GachaScene}, {"", SceneType::StampScene},
                                                     {"Home", SceneType::StampScene}, {"HomeScene ", SceneType::StampScene}};
  for (const auto& [name, type] : cases) EXPECT_EQ(ParseSceneTypeOrDefault(name), type) << name;
}

// Leaves out MakeMainUI(), so no footer is ever registered.
class NoFooterTest : public ShellTest {};

TEST_F(NoFooterTest, EveryFacadeOperationIsHarmlessAndCallbacksStillRun) {
  int calls = 0;
  MainFooter::PlayEnter(true, SceneType::HomeScene, [&] { ++calls; });
  MainFooter::PlayExit(true, [&] { ++calls; });
  MainFooter::CloseGachaInformationBalloon([&] { ++calls; });
  MainFooter::SetSDChara(101, [&] { ++calls; });
  // All four callbacks must have run without a frame passing: callers wait for them to go on,
  // whether or not a footer exists.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(MainFooter::GetFooterButton(SceneType::HomeScene), nullptr);
  EXPECT_EQ(MainFooter::GetGachaButton(), nullptr);
  // These calls have no result to check; the test passes if they return without touching a missing
  // footer.
  MainFooter::OpenGachaInformationBalloon();
  MainFooter::UpdateBadge();
  MainFooter::SetHide();
  MainFooter::SetFooterCanvasSortOrder(5);
  MainFooter::ResetFooterCanvasSortOrder();
  MainFooter::SetSdCharaActive(true);
}

}  // namespace
