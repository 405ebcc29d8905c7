/*
 * Drives the dialog through text update, open and close, and reads the animator to see which state
 * plays. The fixture builds a controller with the two state names the dialog asks for, so no
 * template is needed.
 */
#include "tarsk/ui/dialog/ShortMessageControlDialog.h"

#include <gtest/gtest.h>

#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

class ControlDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto* root = Place("Control", canvas->transform(), {0, 0, 400, 100});
    // Kept inactive until Open, so the components are added and wired before the dialog is shown.
    root->SetActive(false);
    dialog = root->AddComponent<Lumeva::ShortMessageControlDialog>();
    animator = root->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState(0, "Idle", 1.0f);
    controller->AddState(0, Lumeva::ShortMessageControlDialog::kInState, 0.5f);
    controller->AddState(0, Lumeva::ShortMessageControlDialog::kOutState, 0.5f);
    animator->setController(controller);
    dialog->SetParts(Label("Text", root->transform(), {0, 0, 400, 100}), animator);
  }
  bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
  Lumeva::ShortMessageControlDialog* dialog = nullptr;
  Engine::Animator* animator = nullptr;
};

TEST_F(ControlDialogTest, OpensWithTheInStateAndUpdatesWithoutReplayingIt) {
  dialog->UpdateText("通信中…");
  dialog->Open();
  Frames(2);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(InState(Lumeva::ShortMessageControlDialog::kInState));
  Frames(40);
  // Normalised time grows while a state plays. A replay would set it back to about 0, below this
  // value, so the later check would fail.
  const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  dialog->UpdateText("あと少し");
  Frames();
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "not replayed from the start";
  EXPECT_FALSE(shell->OnBackKey()) << "takes no back key";
  dialog->Close();
  // Checked with no frame in between, although the out state is half a second long.
  EXPECT_TRUE(dialog->IsClosed()) << "the close does not wait for the animation";
}

}  // namespace
