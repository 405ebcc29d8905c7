// The dialog base plays its in/out animators beside its tweens: opened and closed only once
// the "Open" or "Close" state has played to its end.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Animator.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

// The dialog is built inactive, so opening it is what first activates it. Idle has length 0 while
// Open (0.25 s) and Close (0.5 s) differ, so each wait can be told apart.
class DialogAnimatorsTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto* root = Place("Dialog", canvas->transform(), {0, 0, 400, 300});
    root->SetActive(false);
    dialog = root->AddComponent<SimpleDialog>();
    auto* part = Place("Part", root->transform(), {0, 0, 100, 100});
    animator = part->AddComponent<Engine::Animator>();
    auto states = std::make_shared<Engine::AnimatorController>();
    states->AddState(0, "Idle", 0.0f);
    states->AddState(0, "Open", 0.25f);
    states->AddState(0, "Close", 0.5f);
    animator->setController(states);
    controller = root->AddComponent<Lumeva::InOutAnimatorsController>();
    controller->Animators().emplace_back(animator);
    dialog->SetAnimatorsController(controller);
    dialog->OnClosed = [this](DialogResultCode) { ++closed; };
  }
  std::string State() const {
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName("Open") ? "Open" : info.IsName("Close") ? "Close" : "other";
  }
  SimpleDialog* dialog = nullptr;
  Engine::Animator* animator = nullptr;
  Lumeva::InOutAnimatorsController* controller = nullptr;
  int closed = 0;
};

// Three frames (about 0.05 s) fall inside either state, so the dialog must still be in transit
// there. For closing, 3 + 30 frames make about 0.55 s, just past the 0.5 s state.
TEST_F(DialogAnimatorsTest, OpensAndClosesAfterTheirStatesAndHoldsTheLockMeanwhile) {
  dialog->Open();
  Frames(3);
  EXPECT_EQ(State(), "Open");
  EXPECT_FALSE(dialog->IsOpened());
  EXPECT_TRUE(dialog->IsBusy());
  Frames(20);  // a third of a second: past the 0.25 s open state
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_FALSE(dialog->IsBusy());

  dialog->Close();
  Frames(3);
  EXPECT_EQ(State(), "Close");
  // The object has to stay active until the Close state ends, because Closed turns it off and its
  // animator would stop with it.
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  EXPECT_EQ(closed, 0);
  Frames(30);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(shell->LockCount(), 0);
}

// Covers both ways of having nothing to wait for: a controller with an empty list, and a destroyed
// controller whose reference reads as null. Opening gets two frames since Open itself waits one;
// closing has no such wait.
TEST_F(DialogAnimatorsTest, ControllerGoneOrWithoutAnimatorsDoesNotHoldTheDialog) {
  controller->Animators().clear();
  dialog->Open();
  Frames(2);
  EXPECT_TRUE(dialog->IsOpened());
  Engine::Object::DestroyImmediate(controller);
  dialog->Close();
  Frames(1);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 1);
}

}  // namespace
