// The input field wrappers over the engine's input field, typed through the input queue:
// refused characters, line breaks, forbidden texts, and limits counted in 16-bit units.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace {

using namespace Tarsk;

// The counters belong to the fixture, so they add up over the wrappers made within one test.
class InputWrapperTest : public Testing::ControlsTest {
 protected:
  // Builds the field with its label and placeholder before adding the wrapper, so the wrapper
  // finds a field on its object instead of adding one. SetField then supplies the placeholder too.
  template <class W>
  W* Make(Engine::Font* font = nullptr, bool multiLine = false) {
    auto* o = MakeImage("Field", canvas->transform(), {100, 100, 400, 60})->sceneObject();
    auto* field = o->AddComponent<Engine::InputField>();
    auto* label = Place("Text", o->transform(), {100, 100, 400, 60})->AddComponent<Engine::Text>();
    label->setFont(font != nullptr ? font : Engine::Font::CreateFixedAdvance());
    auto* hint = Place("Placeholder", o->transform(), {100, 100, 400, 60})->AddComponent<Engine::Text>();
    field->setTextComponent(label);
    field->setPlaceholder(hint);
    if (multiLine) field->setLineType(Engine::InputField::LineType::MultiLineNewline);
    auto* w = o->AddComponent<W>();
    w->SetField(field, hint);
    w->m_onSubmitted = [this] { ++submitted; };
    w->m_onChangedValue = [this] { ++changed; };
    // Typing goes to the focused field, so the wrapper made last receives what Type sends next.
    field->ActivateInputField();
    Frames();
    return w;
  }
  void Type(const std::string& text) {
    Engine::Input::queue().PushText(text);
    Frames();
  }
  // Return ends editing on the single-line fields its callers make. The release gets its own
  // frames so that a later call is a new key press.
  void EndEdit() {
    Engine::Input::queue().PushKey(Engine::KeyCode::Return, true);
    Frames();
    Engine::Input::queue().PushKey(Engine::KeyCode::Return, false);
    Frames();
  }
  int submitted = 0, changed = 0;
};

TEST_F(InputWrapperTest, TypedCharactersPassTheGamesFilter) {
  struct Case {
    const char* typed;
    bool canNewLine;
    const char* value;
  };
  // The line break survives only in the row where both the wrapper's flag and the field's line
  // type allow it.
  const Case cases[] = {
      {"Rin", false, "Rin"},       {"R😀in", false, "Rin"},   {"a\nb", false, "ab"},
      {"a\rb", false, "ab"},       {"a\nb", true, "a\nb"},    {"名前", false, "名前"},
  };
  for (const auto& c : cases) {
    auto* w = Make<InputFieldUI>(nullptr, c.canNewLine);
    w->SetCanNewLine(c.canNewLine);
    Type(c.typed);
    EXPECT_EQ(w->Value(), c.value) << c.typed;
  }
}

TEST_F(InputWrapperTest, ACharacterTheFontLacksIsRefused) {
  Engine::Font* latin = Engine::Font::FindFamily("DejaVu Sans");
  // The test proves something only with a font that is installed and has no kana of its own.
  if (latin == nullptr || latin->HasCharacter(U'あ')) GTEST_SKIP() << "needs a font without kana";
  auto* w = Make<InputFieldUI>(latin);
  Type("aあb");
  EXPECT_EQ(w->Value(), "ab");
  auto* plain = Make<InputUI>(latin);
  Type("xあy");
  EXPECT_EQ(plain->Value(), "xy");
}

TEST_F(InputWrapperTest, ForbiddenTextsAreRemovedAsTheyAppear) {
  auto* w = Make<InputFieldUI>();
  // The empty entry checks that it is skipped; searching for it would never finish.
  w->SetInvalidText({"bad", "", "ng"});
  Type("xbadybad");
  EXPECT_EQ(w->Value(), "xy");
  // Removing one occurrence can make another.
  w->SetValue("bbadad ok");
  // "bad" is found at index 1 of "bbadad ok"; taking it out leaves "bad ok", which holds it again
  // at index 0.
  EXPECT_EQ(w->Value(), " ok");
  w->SetValue("nng g");
  // "ng" at index 1 goes and leaves "n g", where the space keeps the two letters from joining.
  EXPECT_EQ(w->Value(), "n g");
  EXPECT_GT(changed, 0);
  // White space only is left alone, even when it is forbidden.
  w->SetInvalidText({" "});
  w->SetValue("   ");
  EXPECT_EQ(w->Value(), "   ");
}

TEST_F(InputWrapperTest, APastedLineBreakGoesWhenEditingEnds) {
  auto* w = Make<InputFieldUI>();
  // SetValue does not pass the per-character filter, so it plays the part of a paste: the text
  // stays whole until EndEdit.
  w->SetValue("one\ntwo😀");
  EXPECT_EQ(w->Value(), "one\ntwo😀");
  EndEdit();
  EXPECT_EQ(w->Value(), "onetwo");
  EXPECT_EQ(submitted, 1);
}

TEST_F(InputWrapperTest, TheScreensFieldCutsAtTheEndAndThePlainFieldWhileTyping) {
  auto* w = Make<InputFieldUI>();
  w->SetCharacterLimit(10);
  Type("abcdefghijkl");
  // InputFieldUI's filter has no length test, so all twelve letters stay until editing ends.
  EXPECT_EQ(w->Value(), "abcdefghijkl");
  EndEdit();
  EXPECT_EQ(w->Value(), "abcdefghij");
  auto* plain = Make<InputUI>();
  plain->SetCharacterLimit(10);
  Type("abcdefghijkl");
  // With ten units in the field the filter refuses "k" and "l" as they are typed.
  EXPECT_EQ(plain->Value(), "abcdefghij");
  EndEdit();
  EXPECT_EQ(plain->Value(), "abcdefghij");
  EXPECT_EQ(submitted, 2);
}

TEST_F(InputWrapperTest, ALimitCutsTheTextAtOnceInSixteenBitUnitsWithoutSplittingACharacter) {
  struct Case {
    const char* text;
    int limit;
    const char* value;
  };
  // Each emoji takes two units. A limit of 3 has room for one and half of the next, which is
  // dropped whole; a limit of 4 holds two. Zero and negative limits empty the text.
  const Case cases[] = {
      {"abcdef", 3, "abc"}, {"😀😀😀", 3, "😀"}, {"😀😀😀", 4, "😀😀"}, {"名前です", 2, "名前"}, {"abc", 0, ""},
      {"abc", -5, ""},
  };
  for (const auto& c : cases) {
    auto* plain = Make<InputUI>();
    plain->SetValue(c.text);
    plain->SetCharacterLimit(c.limit);
    EXPECT_EQ(plain->Value(), c.value) << c.text << " " << c.limit;
  }
  auto* w = Make<InputFieldUI>();
  w->SetValue("abcdef");
  // The value is above INT_MAX and is clamped to it; turned into a negative int, it would have
  // emptied the text.
  w->SetCharacterLimit(std::uint32_t{4000000000u});
  EXPECT_EQ(w->CharacterLimit(), INT_MAX);
  EXPECT_EQ(w->Value(), "abcdef");
}

TEST_F(InputWrapperTest, ValueTestsAndSetters) {
  auto* w = Make<InputFieldUI>();
  EXPECT_TRUE(w->IsNullOrEmpty());
  w->SetValue(" \t");
  EXPECT_FALSE(w->IsNullOrEmpty());
  EXPECT_TRUE(w->IsNullOrWhiteSpace());
  w->SetEmpty();
  EXPECT_TRUE(w->IsNullOrEmpty());
  w->SetStartingValue("Enter a name");
  // The starting value goes to the placeholder's text component, not into Value.
  EXPECT_EQ(w->Field()->placeholder()->sceneObject()->GetComponent<Engine::Text>()->text(), "Enter a name");
  EXPECT_FALSE(w->Field()->richText());
}

}  // namespace
