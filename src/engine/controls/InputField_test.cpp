/*
 * Drives an InputField with simulated touches, text and key presses, and checks its text, caret,
 * label, placeholder and events. The fixture builds a 300 x 50 field at the canvas origin and
 * records the strings passed to its change and end-of-edit events. Input is queued and takes
 * effect when frames run, so the helpers do both. A test must focus the field before typing,
 * because an unfocused one ignores keys.
 */
#include "engine/controls/InputField.h"

#include <gtest/gtest.h>

#include "engine/events/testing/UiTestScene.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"

namespace {

using namespace Engine;
using CT = InputField::ContentType;

class InputFieldTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* back = MakeImage("Field", canvas->transform(), {0, 0, 300, 50});
    field = back->sceneObject()->AddComponent<InputField>();
    field->setTargetGraphic(back);
    label = Place("Label", back->transform(), {0, 0, 300, 50})->AddComponent<Text>();
    // The label covers the whole background, so with raycasts off the press lands on the
    // background image instead.
    label->setRaycastTarget(false);
    placeholder = Place("Placeholder", back->transform(), {0, 0, 300, 50})->AddComponent<Text>();
    placeholder->setRaycastTarget(false);
    field->setTextComponent(label);
    field->setPlaceholder(placeholder);
    field->onValueChanged += [this](const std::string& t) { changes.push_back(t); };
    field->onEndEdit += [this](const std::string& t) { ends.push_back(t); };
    Frames();
  }
  // Taps inside the field. A failing ASSERT returns only from this helper, so the calling test
  // would still run on.
  void Focus() {
    Step({Testing::TouchDown(10, 10)});
    Step({Testing::TouchUp(10, 10)});
    ASSERT_TRUE(field->isFocused());
  }
  void Type(const std::string& text) {
    Input::queue().PushText(text);
    Frames();
  }
  // Press and release are queued together, so one call is one complete keystroke.
  void Key(KeyCode key) {
    Input::queue().PushKey(key, true);
    Input::queue().PushKey(key, false);
    Frames();
  }

  InputField* field = nullptr;
  Text* label = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingAndEditingKeysWhileFocused) {
  Type("ignored");
  EXPECT_EQ(field->text(), "") << "an unfocused field takes no keys";
  Focus();
  Type("abc");
  // One push of three characters raises three changes: text is entered one character at a time.
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc"}));
  Key(KeyCode::Backspace);
  // Backspace leaves "ab" and the arrow puts the caret between the two letters, so X lands in the
  // middle.
  Key(KeyCode::LeftArrow);
  Type("X");
  EXPECT_EQ(field->text(), "aXb");
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "Xb");
  Key(KeyCode::End);
  Type("日本");
  EXPECT_EQ(field->text(), "Xb日本");
  // The caret counts characters: four here, although the text takes eight bytes in UTF-8.
  EXPECT_EQ(field->caretPosition(), 4);
  EXPECT_EQ(label->text(), "Xb日本");
  EXPECT_FALSE(placeholder->enabled());
  Type("\n");  // no line breaks in a single-line field
  EXPECT_EQ(field->text(), "Xb日本");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Xb日本"});
  Type("z");
  EXPECT_EQ(field->text(), "Xb日本");
}

TEST_F(InputFieldTest, MultiLineBreaksAndPressingElsewhereEndsTheEdit) {
  field->setLineType(InputField::LineType::MultiLineNewline);
  Focus();
  Type("a");
  // With this line type Return adds a line break and keeps the focus, instead of ending the edit.
  Key(KeyCode::Return);
  Type("b\n");
  EXPECT_EQ(field->text(), "a\nb\n");
  EXPECT_TRUE(field->isFocused());
  Step({Testing::TouchDown(700, 500)});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, CharacterLimitCountsSixteenBitUnits) {
  field->setCharacterLimit(3);
  Focus();
  // "a" uses one unit and the emoji two, which fills the limit of 3, so "b" and "c" are dropped.
  Type("a\U0001F600bc");
  EXPECT_EQ(field->text(), "a\U0001F600") << "the emoji takes two of the three units";
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abc");
  // Lowering the limit cuts text that is already in the field.
  field->setCharacterLimit(2);
  EXPECT_EQ(field->text(), "ab");
  // Zero means no limit.
  field->setCharacterLimit(0);
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abcdef");
}

// One row of the table: `expected` is the stored text and `shown` is what the label displays,
// which differs for masked types. `name` becomes part of the test's name, so it must be unique and
// alphanumeric.
struct ValidationCase {
  const char* name;
  CT type;
  const char* typed;
  const char* expected;
  const char* shown;
};
class InputValidationTest : public InputFieldTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(InputValidationTest, TypedAndSetTextPassTheContentType) {
  const auto& c = GetParam();
  field->setContentType(c.type);
  Focus();
  Type(c.typed);
  EXPECT_EQ(field->text(), c.expected);
  EXPECT_EQ(label->text(), c.shown);
  // Cleared first, since the field already holds the expected text from typing and the next check
  // would otherwise prove nothing.
  field->setText("");
  field->setText(c.typed);
  EXPECT_EQ(field->text(), c.expected) << "set from code";
}
INSTANTIATE_TEST_SUITE_P(
    Cases, InputValidationTest,
    ::testing::Values(ValidationCase{"Standard", CT::Standard, "a-1.b", "a-1.b", "a-1.b"},
                      ValidationCase{"Integer", CT::IntegerNumber, "-12a3-", "-123", "-123"},
                      ValidationCase{"Decimal", CT::DecimalNumber, "1.2.3x", "1.23", "1.23"},
                      ValidationCase{"Alphanumeric", CT::Alphanumeric, "ab_1 日", "ab1", "ab1"},
                      ValidationCase{"Name", CT::Name, "Ann  O'Neil3", "Ann O'Neil", "Ann O'Neil"},
                      ValidationCase{"Email", CT::EmailAddress, "a..b@c@d.e", "a.b@cd.e", "a.b@cd.e"},
                      ValidationCase{"Password", CT::Password, "pa55", "pa55", "****"},
                      ValidationCase{"Pin", CT::Pin, "12ab34", "1234", "****"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, ValidateHookAndValueChangedHandlersThatRewrite) {
  // Returning 0 from the hook drops the character, so "x" never enters the text.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == 'x' ? 0 : c; };
  // A handler that removes a word as soon as it appears (it sets the text again).
  field->onValueChanged += [this](const std::string& t) {
    // When "abng" appears it is cut to "ab"; the shortened text has no "ng" left, so the handler
    // does not rewrite it again.
    const auto at = t.find("ng");
    if (at != std::string::npos) field->setText(t.substr(0, at) + t.substr(at + 2));
  };
  Focus();
  Type("axbnga");
  EXPECT_EQ(field->text(), "aba");
  // The caret follows the rewrite: the last "a" is entered after "ab", which puts it at 3.
  EXPECT_EQ(field->caretPosition(), 3);
  Type("c");
  EXPECT_EQ(field->text(), "abac");
}

TEST_F(InputFieldTest, NotInteractableOrReadOnlyTakesNothing) {
  // A read-only field can still be focused, but typing and Backspace change nothing.
  field->setReadOnly(true);
  Focus();
  Type("a");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "");
  field->setReadOnly(false);
  // Return ends the edit first, so the later check shows that the press itself gives no focus.
  Key(KeyCode::Return);
  field->setInteractable(false);
  Step({Testing::TouchDown(10, 10)});
  Step({Testing::TouchUp(10, 10)});
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(placeholder->enabled());
}

}  // namespace
