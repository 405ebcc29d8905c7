/*
 * Tests the selection state and its three visible transitions through a Button, driven by
 * simulated touches. The fixture builds a 100 by 100 image whose button counts its clicks, and the
 * touches land at its centre, (50, 50). Each test steps the scene after an input or a change, then
 * checks both the state and what the image or animator shows.
 */
#include "engine/controls/Selectable.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Renderers.h"
#include "engine/controls/Button.h"
#include "engine/render/Texture.h"
#include "engine/events/testing/UiTestScene.h"

namespace {

using namespace Engine;
using State = Selectable::SelectionState;

class SelectableTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = MakeImage("Button", canvas->transform(), {0, 0, 100, 100});
    button = image->sceneObject()->AddComponent<Button>();
    button->setTargetGraphic(image);
    button->onClick += [this] { ++clicks; };
    Frames();
  }
  // Reads the colour the renderer ends up with, so the tests see the fade's result and not just
  // the configured block.
  Color Tint() const { return image->canvasRenderer()->GetColor(); }

  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(SelectableTest, ColourTintFollowsPressAndRelease) {
  ColorBlock colors;
  colors.pressedColor = Color(1, 0, 0, 1);
  colors.selectedColor = Color(0, 0, 1, 1);
  colors.fadeDuration = 0.1f;
  button->setColors(colors);
  Step({Testing::TouchDown(50, 50)});
  EXPECT_EQ(button->currentSelectionState(), State::Pressed);
  // The exact colour is reached only when the 0.1 s fade has ended, so these frames have to cover
  // at least that time.
  Frames(10);
  EXPECT_EQ(Tint(), Color(1, 0, 0, 1));
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), State::Selected) << "a pressed selectable is selected";
  Frames(10);
  EXPECT_EQ(Tint(), Color(0, 0, 1, 1));
  // The button is selected at this point, so this also covers Disabled taking priority over
  // Selected. The multiplier is 1, which is why the tint equals disabledColor unscaled.
  button->setInteractable(false);
  Frames(10);
  EXPECT_EQ(button->currentSelectionState(), State::Disabled);
  EXPECT_EQ(Tint(), colors.disabledColor);
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, CanvasGroupThatIsNotInteractableDisables) {
  auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
  group->setInteractable(false);
  // Lets Update notice the group change.
  Frames();
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentSelectionState(), State::Disabled);
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks, 0);
  // The walk up the hierarchy meets this group before the canvas's one and stops here, so the
  // blocking group above no longer counts.
  auto* own = button->sceneObject()->AddComponent<CanvasGroup>();
  own->setIgnoreParentGroups(true);
  Frames();
  EXPECT_TRUE(button->IsInteractable());
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, SpriteSwapAndAnimationTriggers) {
  Sprite* pressed = Sprite::Create(Texture2D::Create(1, 1), {0, 0, 1, 1});
  button->setTransition(Selectable::Transition::SpriteSwap);
  SpriteState sprites;
  // Only the pressed sprite is set, which makes the release below pass null for the Selected
  // state.
  sprites.pressedSprite = pressed;
  button->setSpriteState(sprites);
  Step({Testing::TouchDown(50, 50)});
  EXPECT_EQ(image->overrideSprite(), pressed);
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(image->overrideSprite(), image->sprite()) << "the selected state has no sprite: the image's own shows";

  auto* animator = button->sceneObject()->AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  // These match the default names in AnimationTriggers, so the button needs no further setup.
  for (const char* name : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"})
    controller->AddParameter(name, AnimatorControllerParameterType::Trigger);
  animator->setController(controller);
  button->setTransition(Selectable::Transition::Animation);
  // The earlier touch left the button selected; clearing that starts the next press from an
  // unselected button.
  eventSystem->SetSelectedGameObject(nullptr);
  Step({Testing::TouchDown(50, 50)});
  EXPECT_TRUE(animator->GetBool("Pressed"));
  EXPECT_FALSE(animator->GetBool("Normal"));
  Step({Testing::TouchUp(50, 50)});
  EXPECT_TRUE(animator->GetBool("Selected"));
  // Checks that moving to Selected reset the previous trigger instead of leaving both set.
  EXPECT_FALSE(animator->GetBool("Pressed"));
}

}  // namespace
