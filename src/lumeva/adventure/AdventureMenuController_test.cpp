/*
 * Drives the menu controller through its public calls and checks the playing mode, the sleep lock
 * and the callbacks. Each bool callback appends one letter to a shared string, so a test compares
 * the order of the reports as well as their values. The fixture builds the routine and coroutine
 * managers before the component and calls Init before it attaches the callbacks, so the string
 * holds nothing from Init itself.
 */
#include "lumeva/adventure/AdventureMenuController.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Lifecycle.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

using Tarsk::Scenes::Adventure::AdventureLogList;
using Tarsk::Scenes::Adventure::AdventureLogProvider;
using Tarsk::Scenes::Adventure::AdventureMenuController;

// The controller alone (no view, no dialogs), with what it reports recorded.
class AdventureMenuControllerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    menu = Engine::SceneObject::Create("Menu")->AddComponent<AdventureMenuController>();
    menu->Init();
    // An upper-case letter records true and a lower-case one false: A for auto, Q for quick, S for
    // active, L for the log.
    menu->OnAuto = System::Action<bool>([this](bool v) { reported += v ? "A" : "a"; });
    menu->OnQuick = System::Action<bool>([this](bool v) { reported += v ? "Q" : "q"; });
    menu->OnActive = System::Action<bool>([this](bool v) { reported += v ? "S" : "s"; });
    menu->OnLog = System::Action<bool>([this](bool v) { reported += v ? "L" : "l"; });
    menu->OnSkipEnd = System::Action<>([this] { ++skipped; });
  }
  std::string Mode() const { return menu->IsAuto() ? "auto" : menu->IsQuick() ? "quick" : "none"; }

  AdventureMenuController* menu = nullptr;
  std::string reported;
  int skipped = 0;
};

TEST_F(AdventureMenuControllerTest, AutoAndQuickAreNeverOnTogetherAndEachTurnsTheOtherOffFirst) {
  menu->ToggleAuto();
  EXPECT_EQ(Mode(), "auto");
  EXPECT_FALSE(menu->CanSleep());  // the screen stays awake while a mode plays
  EXPECT_FALSE(menu->SleepLockOf()->CanSleep());
  menu->ToggleQuick();
  EXPECT_EQ(Mode(), "quick");
  menu->ToggleQuick();
  EXPECT_EQ(Mode(), "none");
  EXPECT_TRUE(menu->SleepLockOf()->CanSleep());
  // Traced by call: the first toggle gives "qA", the second "aQ", the third "aq". The mode that
  // must be off is reported before the new one goes on, even if it was off already.
  EXPECT_EQ(reported, "qAaQaq");
}

TEST_F(AdventureMenuControllerTest, HidingTheUiParksTheModeAndShowingItBringsItBack) {
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case c : {Case{"quick", "quick"}, Case{"auto", "auto"}, Case{"none", "none"}}) {
    SCOPED_TRACE(c.before);
    // All three cases share one controller, so each pass has to start without a mode. Otherwise
    // the auto restored by the second pass would still be on in the "none" case.
    menu->ModifyStatus();
    if (std::string(c.before) == "quick") menu->ToggleQuick();
    if (std::string(c.before) == "auto") menu->ToggleAuto();
    menu->SetMenuHide(true);
    EXPECT_EQ(Mode(), "none");
    EXPECT_FALSE(menu->IsActive());
    menu->SetMenuHide(false);
    EXPECT_EQ(Mode(), c.after);
    EXPECT_TRUE(menu->IsActive());
  }
}

TEST_F(AdventureMenuControllerTest, AnEmptyLogOpensNothingAndLeavesTheModeOff) {
  AdventureLogList empty;
  menu->RequestLogList = AdventureLogProvider([&]() -> const AdventureLogList* { return &empty; });
  menu->ToggleAuto();
  // Drops the "qA" of the toggle, which leaves only what OpenLog itself reports.
  reported.clear();
  menu->OpenLog();
  EXPECT_EQ(Mode(), "none");
  EXPECT_EQ(reported, "aq");  // no log opened
  menu->RequestLogList = nullptr;
  menu->ToggleQuick();
  menu->OpenLog();  // no provider at all
  EXPECT_EQ(Mode(), "none");
}

TEST_F(AdventureMenuControllerTest, WithoutADialogToAskTheSkipGoesOnAndTheModeComesBack) {
  menu->ToggleQuick();
  menu->OpenSkip();
  EXPECT_EQ(Mode(), "quick");
  // OnSkipEnd is not raised on this path; the restored mode is the visible result.
  EXPECT_EQ(skipped, 0);
}

TEST_F(AdventureMenuControllerTest, APauseEndsAutoOrQuickAndAResumeChangesNothing) {
  menu->ToggleQuick();
  Engine::Lifecycle::SendPause(true);
  EXPECT_EQ(Mode(), "none");
  Engine::Lifecycle::SendPause(false);
  EXPECT_EQ(Mode(), "none");
  // A resume with auto running shows that the pause, not the resume, is what ends a mode.
  menu->ToggleAuto();
  Engine::Lifecycle::SendPause(false);
  EXPECT_EQ(Mode(), "auto");
}

TEST_F(AdventureMenuControllerTest, TheEndAndTheDestructionLeaveTheScreenFreeToSleep) {
  menu->ToggleAuto();
  // Parks and restores auto first, so End is checked on a mode that came back from hiding.
  menu->SetMenuHide(true);
  menu->SetMenuHide(false);
  menu->End();
  EXPECT_EQ(Mode(), "none");
  EXPECT_TRUE(menu->IsActive());
  EXPECT_TRUE(menu->SleepLockOf()->CanSleep());
  menu->ToggleQuick();
  // Counted while the controller still lives with quick on, so its destruction must take exactly
  // one entry off the list.
  const auto locks = Tarsk::SleepManager::List().size();
  Engine::Object::DestroyImmediate(menu->sceneObject());
  EXPECT_EQ(Tarsk::SleepManager::List().size(), locks - 1);
}

}  // namespace
