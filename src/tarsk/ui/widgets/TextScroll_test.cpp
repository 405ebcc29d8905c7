/*
 * Checks the sliding label by building a mask with a label inside, setting a text and reading the
 * tween and the label's x position back. Mask widths are derived from the measured width of the
 * text, so the expected distances and durations follow from simple ratios. The loop tests advance
 * time in steps of 0.1 s and look at moments inside a slide or a pause. A separate table covers
 * the replacement of line breaks, which needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/widgets/TextScroll.h"

namespace {

using Lumeva::TextScroll;
using Option = TextScroll::NewLineReplaceOption;

const std::string kSong = "Starlight Parade of the Spring Wind";

// A mask of the given width holding a label with its tween; the scroll finds both itself.
class TextScrollTest : public Testing::ControlsTest {
 protected:
  // The root stays inactive while it is being built, so the scroll's Awake runs once the label,
  // its font and its tween are there to be found.
  TextScroll* Make(float maskWidth, bool withTween = true) {
    auto* root = Place("Mask", canvas->transform(), {100, 300, maskWidth, 60});
    root->SetActive(false);
    auto* label = Place("Label", root->transform(), {100, 300, maskWidth, 60});
    auto* rt = Rt(label->transform());
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({0, 0});
    auto* text = label->AddComponent<Engine::Text>();
    text->setFont(Engine::Font::CreateFixedAdvance());
    text->setFontSize(30);
    label->AddComponent<Tarsk::TextMeshUI>();
    if (withTween) label->AddComponent<Fenlow::TweenAnchoredPosition>();
    auto* scroll = root->AddComponent<TextScroll>();
    root->SetActive(true);
    return scroll;
  }
  // Measures with a throwaway label that has the same font settings as the tested one, then
  // removes it at once so that it does not stay in the scene.
  float Width(const std::string& text) {
    TextScroll* probe = Make(100);
    const float w = probe->TextMesh()->GetTextWidth(text);
    Engine::Object::DestroyImmediate(probe->sceneObject());
    return w;
  }
  static float X(TextScroll* s) { return Rt(s->TextMesh())->anchoredPosition().x; }
};

TEST_F(TextScrollTest, ALabelWithoutATweenGetsOneOfItsOwn) {
  const float w = Width(kSong);
  TextScroll* s = Make(w / 2, false);
  ASSERT_NE(s->Tween(), nullptr);
  EXPECT_EQ(s->Tween()->sceneObject(), s->TextMesh()->sceneObject());
  s->SetText(kSong);
  // The mask is half the text width, so the overflow is the other half.
  EXPECT_NEAR(s->Tween()->To().x, -w / 2, 0.01f);
  Frames(30);
  EXPECT_LT(X(s), 0.0f);  // sliding
}

struct FitCase {
  const char* name;
  float maskOverWidth;   // mask width = text width * this + extra
  float extra;
  float expectedDuration;  // < 0: left as authored
  bool defaultPivot;
};

class TextScrollFitTest : public TextScrollTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextScrollFitTest, FitsTheTweenToTheText) {
  const FitCase c = GetParam();
  const float w = Width(kSong);
  ASSERT_GT(w, 0);
  const float mask = w * c.maskOverWidth + c.extra;
  TextScroll* s = Make(mask);
  // Read before SetText, because a text that fits must leave this duration as it was.
  const float authored = s->Tween()->Duration();
  s->SetText(kSong);
  const float d = mask - w;
  EXPECT_NEAR(s->Tween()->To().x, d < 0 ? d : 0.0f, 0.01f);
  EXPECT_EQ(s->Tween()->From(), Engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(s->Tween()->Duration(), c.expectedDuration < 0 ? authored : c.expectedDuration);
  EXPECT_EQ(Rt(s->TextMesh())->pivot().x, c.defaultPivot ? 0.5f : 0.0f);
}

// 1 / 0.4 gives 2.5 mask widths, rounded down to 2, so 10 seconds. The overflows of 4 and 5 both
// span just over one mask and take 5 seconds, but they lie on either side of kFitDistance, so only
// the second changes the pivot.
INSTANTIATE_TEST_SUITE_P(Widths, TextScrollFitTest,
                         ::testing::Values(FitCase{"Narrower", 1, 40, -1, true}, FitCase{"TwoAndAHalfMasks", 0.4f, 0, 10, false},
                                           FitCase{"OverflowByFour", 1, -4, 5, true}, FitCase{"OverflowByFive", 1, -5, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextScrollTest, LoopSlidesPausesJumpsBackAndAStopResetsTheLabel) {
  const float w = Width(kSong);
  TextScroll* s = Make(w * 0.4f);
  s->SetText(kSong);
  const float end = s->Tween()->To().x;
  Frames(50, 0.1);  // half the 10 s pass
  EXPECT_NEAR(X(s), end / 2, std::abs(end) * 0.05f);
  // 10.2 s in total: the slide ended at about 10 s and the pause lasts until about 12 s.
  Frames(52, 0.1);  // past the end, within the 2 s pause
  EXPECT_NEAR(X(s), end, 0.01f);
  // 12.7 s in total, so the second pass is about 0.7 s old and the label is still near its start.
  // Positions are negative, so greater means closer to the start.
  Frames(25, 0.1);  // the pause over: back at the start and sliding again
  EXPECT_GT(X(s), end / 2);
  EXPECT_TRUE(s->Tween()->IsTweening());
  Frames(100, 0.1);
  // 23.7 s in total; the second pass ended at about 22 s and its pause runs to about 24 s.
  Frames(10, 0.1);  // pausing at the end of the second pass
  Tarsk::TextScrollUtils::StopTextMove(s->Tween(), nullptr);
  EXPECT_EQ(X(s), 0.0f);
}

TEST_F(TextScrollTest, NewTextReplacesThePendingLoop) {
  const float w = Width(kSong);
  TextScroll* s = Make(w * 0.4f);
  s->SetText(kSong);
  Frames(105, 0.1);  // at the end, pausing
  ASSERT_TRUE(s->Tween()->IsIdle());
  s->SetTextAndUI("Fits", Option::None);  // a new text replaces the loop
  // Four seconds outlast the old 2 s pause, so a wait left over from the first text would show up
  // here.
  Frames(40, 0.1);
  EXPECT_EQ(X(s), 0.0f);
  EXPECT_EQ(s->TextMesh()->GetText(), "Fits");
}

TEST_F(TextScrollTest, NarrowTextNeverMoves) {
  TextScroll* s = Make(Width("Hi") + 100);
  s->SetText("Hi");
  // The loop runs for a text that fits too, but both tween points are 0, so x must stay exactly 0
  // in every frame.
  for (int i = 0; i < 60; ++i) {
    Frames(1, 0.1);
    ASSERT_EQ(X(s), 0.0f) << i;
  }
}

TEST_F(TextScrollTest, ZeroWidthMaskDoesNotSlide) {
  // A width of 0 takes the branch that leaves the distance at 0, which also keeps the width ratio
  // from dividing by zero.
  TextScroll* s = Make(0);
  s->SetText(kSong);
  EXPECT_EQ(s->Tween()->To(), Engine::Vector2(0, 0));
}

struct ReplaceCase {
  const char* name;
  Option option;
  const char* text;
  const char* expected;
};

class NewLineTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(NewLineTest, ReplacesRunsOfLineBreaks) {
  EXPECT_EQ(TextScroll::ReplaceNewLines(GetParam().text, GetParam().option), GetParam().expected);
}

// The shared sample has three breaks of two kinds in a row, which count as one run. The Edges case
// shows that breaks at the start and end are replaced like others and not trimmed away.
INSTANTIATE_TEST_SUITE_P(
    Options, NewLineTest,
    ::testing::Values(ReplaceCase{"ToSpace", Option::ToSpace, "Spring<br>\n\nWind", "Spring Wind"},
                      ReplaceCase{"ToSpaceFull", Option::ToSpaceFull, "Spring<br>\n\nWind", "Spring\u3000Wind"},
                      ReplaceCase{"ToEmpty", Option::ToEmpty, "Spring<br>\n\nWind", "SpringWind"},
                      ReplaceCase{"None", Option::None, "Spring<br>\n\nWind", "Spring<br>\n\nWind"},
                      ReplaceCase{"CarriageReturns", Option::ToSpace, "A\r\nB\nC", "A B C"},
                      ReplaceCase{"Edges", Option::ToSpace, "\nA<br>", " A "},
                      ReplaceCase{"NoBreaks", Option::ToSpace, "Plain", "Plain"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
