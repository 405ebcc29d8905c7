/*
 * Plays texts through a typing message window and checks how many characters are visible after
 * each frame, when playing ends and when the window hides. Tests of the window build it from a
 * JSON template with Make, let one frame pass, start a text and then advance time with Step.
 * Visible and Shown read the result back from the label and the scene object. The last test stands
 * apart and checks how a sandbox object passes its drag flag on.
 */
#include "tarsk/ui/widgets/SelfMessageUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventData.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using Tarsk::UI::SelfMessageUI;

// Frames of a sixteenth of a second and the same interval: elapsed times add up exactly.
constexpr double kFrame = 1.0 / 16.0;

class SelfMessageUITest : public Testing::ControlsTest {
 protected:
  // `lines` is a JSON array spliced into the template as the window's own messages. The interval
  // of 0.0625 equals kFrame, so one Step is worth one character.
  SelfMessageUI* Make(const std::string& lines = "[]") {
    const std::string json = R"({"name": "Window", "rect": {"sizeDelta": [800, 200]}, "components": [
      {"type": "Tarsk.UI.SelfMessageUI", "m_Text": "Message", "m_Interval": 0.0625, "m_fontSize": 30,
       "m_SerifMessageList": )" + lines + R"(}],
      "children": [{"name": "Message", "rect": {"sizeDelta": [760, 160]},
        "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]})";
    auto* o = Engine::SceneTemplate::Parse(json, "Window.json")->Instantiate(canvas->transform());
    return o->GetComponent<SelfMessageUI>();
  }
  void Step(int count = 1) { Frames(count, kFrame); }
  // This is the label's display limit, not its text length: a text can be set in full while the
  // limit is still 0.
  static int Visible(SelfMessageUI* w) { return w->Label()->TextMesh()->maxVisibleCharacters(); }
  static bool Shown(SelfMessageUI* w) { return w->sceneObject()->activeSelf(); }
};

TEST_F(SelfMessageUITest, TypesOneCharacterAnIntervalFromTheStartFrameThenEndsAFrameLater) {
  SelfMessageUI* w = Make();
  EXPECT_FALSE(Shown(w)) << "the window starts hidden";
  Step();
  w->Play("0123456789", true);
  EXPECT_TRUE(Shown(w));
  EXPECT_TRUE(w->IsPlaying());
  EXPECT_EQ(Visible(w), 0);
  EXPECT_EQ(w->Label()->GetText(), "0123456789");
  std::vector<int> seen;
  for (int i = 0; i < 9; ++i) {
    Step();
    seen.push_back(Visible(w));
  }
  // The start frame counts: two characters after the first frame, all ten after nine.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(w->IsPlaying());
  // The ninth frame already showed all ten characters, but playing ends only on the frame after
  // that.
  Step();
  EXPECT_FALSE(w->IsPlaying());
  EXPECT_EQ(Visible(w), 10) << "the whole text stays";
  EXPECT_EQ(w->Label()->GetText(), "0123456789");
}

TEST_F(SelfMessageUITest, CountsCharactersNotBytes) {
  SelfMessageUI* w = Make();
  Step();
  // Five characters take fifteen bytes in UTF-8. A count by bytes would still be typing after the
  // fifth frame, when playing must be over.
  w->Play("こんにちは", true);
  Step(3);
  EXPECT_EQ(Visible(w), 4);
  Step();
  EXPECT_EQ(Visible(w), 5);
  Step();
  EXPECT_FALSE(w->IsPlaying());
}

TEST_F(SelfMessageUITest, NoIntervalShowsAllAtOnceAndSkipEndsTypingOnTheNextFrame) {
  SelfMessageUI* w = Make();
  Step();
  w->SetInterval(0);
  w->Play("abcdef", true);
  Step();
  EXPECT_EQ(Visible(w), 6);
  // Back to the interval from the template, so one frame shows two characters again instead of the
  // whole text.
  w->ResetInterval();
  w->Play("abcdefgh", true);
  Step();
  EXPECT_EQ(Visible(w), 2);
  w->Skip();
  EXPECT_EQ(Visible(w), 8);
  EXPECT_TRUE(w->IsPlaying());
  Step();
  EXPECT_FALSE(w->IsPlaying());
  w->Skip();  // idle: nothing to skip
  EXPECT_EQ(Visible(w), 8);
  EXPECT_FALSE(w->IsPlaying());
}

TEST_F(SelfMessageUITest, ACountFollowsAChangedIntervalFromTheElapsedTime) {
  SelfMessageUI* w = Make();
  Step();
  w->Play("0123456789abcdef", true);  // 16 characters
  Step(3);
  EXPECT_EQ(Visible(w), 4);  // 4 intervals of 1/16 s elapsed
  // The next frame brings the elapsed time to 5/16 s, which is 2.5 intervals of 1/8 s. Rounded
  // down that is 2, so the visible count drops from 4.
  w->SetInterval(0.125f);
  Step();
  EXPECT_EQ(Visible(w), 2) << "5/16 s at 1/8 s a character, recomputed, not added to";
}

TEST_F(SelfMessageUITest, AContinuedTextGetsALineBreakAndKeepsTheWindowUntilAReset) {
  SelfMessageUI* w = Make();
  Step();
  // Passing false marks the text as continued. The added line break counts as a character, which
  // makes 5 + 1 = 6 visible.
  w->Play("first", false);
  EXPECT_TRUE(w->IsContinue());
  EXPECT_EQ(w->ViewMessage(), "first\n");
  Step(10);
  EXPECT_EQ(Visible(w), 6);
  w->ShowOff();
  w->Init();
  EXPECT_TRUE(Shown(w)) << "a continued text is not hidden";
  EXPECT_EQ(w->Label()->GetText(), "first\n");
  // Playing with true clears the continued state, so the same ShowOff call now hides the window
  // and empties the label.
  w->Play("second", true);
  EXPECT_FALSE(w->IsContinue());
  w->ShowOff();
  EXPECT_FALSE(Shown(w));
  EXPECT_EQ(w->Label()->GetText(), "");
  EXPECT_EQ(Visible(w), 0);
}

TEST_F(SelfMessageUITest, AnEmptyTextStartsNothingAndLeavesTheWindowAsItWas) {
  SelfMessageUI* w = Make();
  Step();
  w->Play("shown", true);
  Step(10);
  w->Play("", true);
  EXPECT_FALSE(w->IsPlaying());
  EXPECT_TRUE(Shown(w));
  EXPECT_EQ(w->Label()->GetText(), "shown");
  w->Play();  // no lines of its own
  EXPECT_FALSE(w->IsPlaying());
}

TEST_F(SelfMessageUITest, PlayWithoutATextTakesOneOfItsOwnLines) {
  SelfMessageUI* w = Make(R"(["one", "two", "three"])");
  Step();
  // The checks accept whichever line was picked, so ten rounds test that the pick stays within the
  // list, not its order.
  for (int i = 0; i < 10; ++i) {
    w->Play();
    const std::string text = w->ViewMessage();
    EXPECT_TRUE(text == "one" || text == "two" || text == "three") << text;
    EXPECT_FALSE(w->IsContinue());
  }
}

TEST_F(SelfMessageUITest, FontSizeAlignmentAndMargin) {
  SelfMessageUI* w = Make();
  Step();
  w->SetFontSize(48);
  EXPECT_EQ(w->Label()->TextMesh()->fontSize(), 48);
  w->ResetFontSize();
  EXPECT_EQ(w->Label()->TextMesh()->fontSize(), w->FontSize());
  w->Play("centred", true, Engine::TextAlignmentOptions::Center, {10, 20, 30, 40});
  EXPECT_EQ(w->Label()->TextMesh()->alignment(), Engine::TextAlignmentOptions::Center);
  // Comparing two widths keeps the check independent of the font's actual measurements.
  EXPECT_GT(w->GetTextWidth("a longer line"), w->GetTextWidth("a"));
}

TEST_F(SelfMessageUITest, TheSandboxObjectSetsTheDragThresholdAndSwallowsTheRest) {
  auto* o = Place("Sandbox", canvas->transform(), {0, 0, 100, 100});
  auto* sandbox = o->AddComponent<Tarsk::Sandbox::FanSandboxObject>();
  Engine::PointerEventData data(nullptr);
  // The handler writes the object's own flag into the event, so the same event reads false first
  // and true once the flag is set.
  sandbox->OnInitializePotentialDrag(data);
  EXPECT_FALSE(data.useDragThreshold);
  sandbox->useDragThreshold = true;
  sandbox->OnInitializePotentialDrag(data);
  EXPECT_TRUE(data.useDragThreshold);
}

}  // namespace
