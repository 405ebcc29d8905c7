// Controls written to template text and built again keep their fields and references.
#include <gtest/gtest.h>

#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollRect.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using namespace Engine;

// Adds nothing to UiTest; it only gives these tests their own suite name.
class ControlTemplatesTest : public Testing::UiTest {};

// Builds a small tree, writes it to text, parses that and instantiates it beside the original
// under the same canvas. The original stays alive, so a reference in the copy that still pointed
// at it would show up in the checks below.
TEST_F(ControlTemplatesTest, RoundTripKeepsFieldsAndReferences) {
  SceneObject* root = Place("Panel", canvas->transform(), {0, 0, 400, 400});
  auto* group = root->AddComponent<ToggleGroup>();
  group->setAllowSwitchOff(true);
  Image* view = MakeImage("View", root->transform(), {0, 0, 200, 200});
  auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
  SceneObject* content = Place("Content", view->transform(), {0, 0, 200, 800});
  scroll->setContent(Rt(content->transform()));
  scroll->setMovementType(ScrollRect::MovementType::Clamped);
  scroll->setDecelerationRate(0.2f);
  Image* box = MakeImage("Box", content->transform(), {0, 0, 50, 50});
  auto* toggle = box->sceneObject()->AddComponent<Toggle>();
  toggle->setTargetGraphic(box);
  toggle->setGroup(group);
  ColorBlock colors;
  colors.pressedColor = Color(1, 0, 0, 1);
  toggle->setColors(colors);
  auto* slider = MakeImage("Slider", root->transform(), {0, 300, 200, 20})->sceneObject()->AddComponent<Slider>();
  // The maximum is raised before the value is set, so 4 already lies below it.
  slider->setMaxValue(10);
  slider->setValue(4);
  auto* field = MakeImage("Field", root->transform(), {0, 350, 200, 20})->sceneObject()->AddComponent<InputField>();
  field->setCharacterLimit(8);
  field->setContentType(InputField::ContentType::Pin);

  const std::string text = SceneTemplate::Write(root);
  SceneTemplate* t = SceneTemplate::Parse(text, "Panel.json");
  SceneObject* copy = t->Instantiate(canvas->transform());

  auto* scroll2 = copy->GetComponentInChildren<ScrollRect>();
  // ASSERT, not EXPECT, because the next lines dereference the pointer.
  ASSERT_NE(scroll2, nullptr);
  EXPECT_EQ(scroll2->content()->sceneObject()->name(), "Content");
  // The name alone would also match the original's Content, so this checks that the copy refers to
  // its own object.
  EXPECT_NE(scroll2->content(), scroll->content());
  EXPECT_EQ(scroll2->movementType(), ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll2->decelerationRate(), 0.2f);
  auto* toggle2 = copy->GetComponentInChildren<Toggle>();
  // The reference runs upward, from a toggle deep in the tree to the group on the root, and must
  // land on the copy's root.
  EXPECT_EQ(toggle2->group(), copy->GetComponent<ToggleGroup>());
  EXPECT_TRUE(toggle2->group()->allowSwitchOff());
  EXPECT_EQ(toggle2->colors().pressedColor, Color(1, 0, 0, 1));
  // The target was the Image on the toggle's own object, so the copy's must be the Image beside
  // its toggle.
  EXPECT_EQ(toggle2->targetGraphic(), toggle2->sceneObject()->GetComponent<Image>());
  EXPECT_FLOAT_EQ(copy->GetComponentInChildren<Slider>()->value(), 4);
  auto* field2 = copy->GetComponentInChildren<InputField>();
  EXPECT_EQ(field2->characterLimit(), 8);
  EXPECT_EQ(field2->contentType(), InputField::ContentType::Pin);
  // Validation was never set directly above; Integer is expected to follow from the Pin content
  // type.
  EXPECT_EQ(field2->characterValidation(), InputField::CharacterValidation::Integer);
}

// A template that gives only the content type (as the game's templates do) validates and
// masks as a field whose type was set in code.
TEST_F(ControlTemplatesTest, AContentTypeFromATemplateValidatesAndMasksAsSetInCode) {
  // Each field gives only a numeric m_ContentType; the checks below expect 2 to bring integer
  // validation and 7 to bring password input.
  const std::string text = R"({"name": "Fields", "rect": {"sizeDelta": [400, 100]}, "children": [
    {"name": "Number", "rect": {"sizeDelta": [200, 40]}, "components": [{"type": "InputField", "m_ContentType": 2}]},
    {"name": "Secret", "rect": {"sizeDelta": [200, 40]}, "components": [{"type": "InputField", "m_ContentType": 7}]}]})";
  SceneTemplate* t = SceneTemplate::Parse(text, "Fields.json");
  SceneObject* copy = t->Instantiate(canvas->transform());
  auto* number = copy->transform()->Find("Number")->sceneObject()->GetComponent<InputField>();
  auto* secret = copy->transform()->Find("Secret")->sceneObject()->GetComponent<InputField>();
  ASSERT_NE(number, nullptr);
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(number->characterValidation(), InputField::CharacterValidation::Integer);
  // Shows the validation at work on real text, not just stored: the letters are dropped and the
  // digits close up to 123.
  number->setText("12ab3");
  EXPECT_EQ(number->text(), "123");
  EXPECT_EQ(secret->inputType(), InputField::InputType::Password);
}

}  // namespace
