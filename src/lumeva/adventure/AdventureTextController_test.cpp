#include "lumeva/adventure/AdventureTextController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "lumeva/adventure/testing/SampleVoices.h"
#include "engine/audio/AudioEngine.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"

namespace AdventureTextTests {
namespace {

namespace fs = std::filesystem;
using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;
using Lumeva::Adventure::Text::AdventureTextTalk;
using Lumeva::Adventure::Text::AdventureTextTelop;
using WindowAnimState = Lumeva::Adventure::Text::AdventureTextObjectBase::WindowAnimState;

// ---- the timer ----

TEST(AdventurTimerTest, CountsWhileItsConditionHoldsAndEndsOnceAtItsDuration) {
  int ended = 0;
  auto timer = AdventurTimer::CreateAtDuration(1.0f);
  timer->AddEnded(System::Action<>([&ended] { ++ended; }));
  bool counting = true;
  timer->AddCondition(AdventurTimer::Condition([] { return false; }));
  timer->AddCondition(AdventurTimer::Condition([&counting] { return counting; }));  // the last one answers
  timer->Update(0.4f);
  EXPECT_FLOAT_EQ(timer->ElapsedTime, 0.4f);
  EXPECT_FLOAT_EQ(timer->Amount(), 0.4f);
  counting = false;
  timer->Update(0.4f);
  EXPECT_FLOAT_EQ(timer->ElapsedTime, 0.4f);  // frozen
  counting = true;
  timer->Update(0.59f);
  EXPECT_EQ(ended, 0);
  timer->Update(5.0f);  // overshoots: held at the duration
  EXPECT_FLOAT_EQ(timer->ElapsedTime, 1.0f);
  EXPECT_TRUE(timer->IsEnd());
  EXPECT_EQ(ended, 1);
  timer->Update(1.0f);
  EXPECT_EQ(ended, 1);  // once per run
  timer->Init();
  timer->Update(1.0f);
  EXPECT_EQ(ended, 2);
  timer->SetDuraion(2.0f);
  EXPECT_FLOAT_EQ(timer->ElapsedTime, 0.0f);
  timer->ReleaseEnded();
  timer->Update(3.0f);
  EXPECT_EQ(ended, 2);
}

TEST(AdventurTimerTest, AZeroDurationHasEndedAndEndJumpsToTheDuration) {
  int ended = 0;
  auto zero = AdventurTimer::Create();
  zero->AddEnded(System::Action<>([&ended] { ++ended; }));
  zero->Update(1.0f);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(zero->ElapsedTime, 0.0f);
  EXPECT_FLOAT_EQ(zero->Amount(), 0.0f);
  EXPECT_FLOAT_EQ(zero->InverseAmount(), 1.0f);
  auto two = AdventurTimer::CreateAtFrameCount(2.0f);
  two->AddEnded(System::Action<>([&ended] { ++ended; }));
  two->End();
  EXPECT_FLOAT_EQ(two->ElapsedTime, 2.0f);
  EXPECT_EQ(ended, 1);
  two->End();  // also when it had ended
  EXPECT_EQ(ended, 2);
}

// Conditions and end actions are multicast: a removed one no longer answers or runs, and the
// condition added last before it answers again.
TEST(AdventurTimerTest, ARemovedConditionOrEndActionIsOutOfTheTimer) {
  int first = 0, second = 0;
  auto timer = AdventurTimer::CreateAtDuration(1.0f);
  const System::Action<> one([&first] { ++first; });
  const System::Action<> two([&second] { ++second; });
  timer->AddEnded(one);
  timer->AddEnded(two);
  timer->RemoveEnded(one);
  timer->RemoveEnded(System::Action<>([] {}));  // never added: nothing changes
  const AdventurTimer::Condition counts([] { return true; });
  const AdventurTimer::Condition frozen([] { return false; });
  timer->AddCondition(counts);
  timer->AddCondition(frozen);
  timer->Update(2.0f);
  EXPECT_FLOAT_EQ(timer->ElapsedTime, 0.0f);
  timer->RemoveCondition(frozen);
  EXPECT_TRUE(timer->CanUpdate());
  timer->Update(2.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  timer->RemoveCondition(counts);
  EXPECT_TRUE(timer->CanUpdate()) << "without a condition the timer counts";
}

// ---- the text controller and the talk service ----

// The speakers' mouths, counted.
struct Mouths : IAdventureTalkCharacters {
  bool PlayLipSync(std::uint32_t charaId) override {
    ++plays[charaId];
    return true;
  }
  void StopLipSync(std::uint32_t charaId) override { ++stops[charaId]; }
  std::map<std::uint32_t, int> plays, stops;
};

// The story's text windows as its scene lays them out: the talk window opens and closes with
// its animation; the telop window has none and shows or hides at once.
constexpr const char* kWindows = R"({"name": "Text", "rect": {}, "components": [
  {"type": "Canvas"}, {"type": "GraphicRaycaster"},
  {"type": "Tarsk.Scenes.Adventure.AdventureTextController", "m_TapArea": "TapArea", "m_TextObjectTalk": "TextWindow", "m_TextObjectTelop": "TelopWindow"}],
 "children": [
  {"name": "TapArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "CanvasRenderer"}, {"type": "Image", "m_RaycastTarget": true, "m_Color": "#00000000"}, {"type": "Tarsk.ButtonEvent"}]},
  {"name": "TextWindow", "rect": {"sizeDelta": [1600, 300]}, "components": [
    {"type": "CanvasGroup", "m_Alpha": 0}, {"type": "Animator"},
    {"type": "Tarsk.Scenes.Adventure.AdventureKeyframes", "m_States": [
      {"m_Name": "Open", "m_Length": 0.2, "m_Tracks": [{"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.2, "m_Value": 1}]}]},
      {"m_Name": "Close", "m_Length": 0.2, "m_Tracks": [{"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.2, "m_Value": 0}]}]}]},
    {"type": "Tarsk.AnimatorPlayerLite", "m_StateInfoList": [{"m_StateName": "Open", "m_Layer": 0}, {"m_StateName": "Close", "m_Layer": 0}]},
    {"type": "Lumeva.Adventure.Text.AdventureTextTalk", "m_MessageUI": "TextWindow/Message", "m_CharacterNameUI": "TextWindow/Plate/Name",
     "m_Next": "TextWindow/Next", "m_CharacterTextWindow": "TextWindow/Plate", "m_NarrationTextWindow": "TextWindow/Narration",
     "m_WindowRoot": "TextWindow", "m_WindowAnimPlayer": "TextWindow"}],
   "children": [
    {"name": "Plate", "rect": {}, "children": [{"name": "Name", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]},
    {"name": "Narration", "rect": {}},
    {"name": "Message", "rect": {"sizeDelta": [1400, 200]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"},
      {"type": "Tarsk.UI.SelfMessageUI", "m_Text": "TextWindow/Message", "m_Interval": 0.05}]},
    {"name": "Next", "rect": {}}]},
  {"name": "TelopWindow", "rect": {}, "components": [
    {"type": "Lumeva.Adventure.Text.AdventureTextTelop", "m_windowRoot": "TelopWindow/Root", "m_textRoot": "TelopWindow/Root/Texts",
     "m_name": "TelopWindow/Root/Name", "m_textStandard": "TelopWindow/Root/Texts/Standard", "m_textHyperOrange": "TelopWindow/Root/Texts/Orange",
     "m_textHyperPink": "TelopWindow/Root/Texts/Pink"}],
   "children": [{"name": "Root", "rect": {}, "children": [
     {"name": "Name", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
     {"name": "Texts", "rect": {}, "children": [
       {"name": "Standard", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
       {"name": "Orange", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
       {"name": "Pink", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]}]}]}]})";

TalkArgs Line(std::uint32_t charaId, std::string text, TEXT_VIEW_TYPE viewType = TEXT_VIEW_TYPE::TALK, std::uint32_t voiceId = 0) {
  TalkArgs args;
  args.CharaId = charaId;
  args.DispName = charaId == 0 ? "" : "Speaker" + std::to_string(charaId);
  args.Text = std::move(text);
  args.ViewType = viewType;
  args.VoiceId = voiceId;
  return args;
}

class AdventureTextControllerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    auto* root = Engine::SceneTemplate::Parse(kWindows, "Text.json")->Instantiate(nullptr);
    text = root->GetComponent<AdventureTextController>();
    text->Init();
    service = std::make_shared<AdventureTalkService>();
    service->Init();
    Engine::Ref<AdventureTextController> controller(text);
    service->TextController = System::Func<AdventureTextController*>([controller] { return controller.Get(); });
    service->CharacterController = System::Func<IAdventureTalkCharacters*>([this]() -> IAdventureTalkCharacters* { return &mouths; });
  }
  AdventureTextTalk* Talk() const { return text->TalkWindow(); }
  bool TalkWindowOnScreen() const { return Talk()->sceneObject()->activeSelf(); }
  // Plays `args` as the talk command does; the counters count its two ends.
  void Execute(const TalkArgs& args) {
    talkEnds = 0;
    lineEnds = 0;
    service->Execute(args, System::Action<>([this] { ++talkEnds; }), System::Action<>([this] { ++lineEnds; }));
  }
  // Frames until the line plays with its text whole.
  ::testing::AssertionResult Shown(int frames = 60) {
    for (int i = 0; i < frames; ++i) {
      if (text->IsPlay() && text->CurrentTextView() && text->CurrentTextView()->CheckEndedTextView()) return ::testing::AssertionSuccess();
      Frames(1, 0.05);
    }
    return ::testing::AssertionFailure() << "the line never showed its whole text";
  }
  void Tap() { text->TapArea()->SimulateClick(); }

  AdventureTextController* text = nullptr;
  std::shared_ptr<AdventureTalkService> service;
  Mouths mouths;
  int talkEnds = 0, lineEnds = 0;
};

TEST_F(AdventureTextControllerTest, ALineOpensItsWindowTypesATapShowsItWholeAndTheNextTapEndsItOnceTheWindowHasClosed) {
  EXPECT_FALSE(TalkWindowOnScreen());  // starts closed
  EXPECT_FALSE(text->TapArea()->sceneObject()->activeSelf());
  Execute(Line(101, "A line that takes a while to type out."));
  EXPECT_EQ(Talk()->WindowState(), WindowAnimState::OPEN);
  EXPECT_TRUE(Talk()->IsWindowAnimating());
  EXPECT_FALSE(text->IsPlay());  // not before the window is open
  Tap();
  Frames(6, 0.05);
  ASSERT_TRUE(text->IsPlay());
  EXPECT_TRUE(Talk()->IsTyping());
  EXPECT_EQ(Talk()->NameUI()->TextMesh()->text(), "Speaker101");
  Tap();  // shows the whole text, stays on the line
  Frames(2, 0.05);
  EXPECT_FALSE(Talk()->IsTyping());
  EXPECT_TRUE(text->IsPlay());
  EXPECT_EQ(lineEnds, 0);
  EXPECT_EQ(talkEnds, 1);  // no voice: the talk ended with the whole text
  Frames(6, 0.05);
  EXPECT_TRUE(Talk()->IsNextShown());  // after the message delay
  Tap();
  EXPECT_FALSE(text->IsPlay());
  EXPECT_EQ(Talk()->WindowState(), WindowAnimState::CLOSE);
  EXPECT_EQ(lineEnds, 0);  // the window closes first
  for (int i = 0; i < 20 && lineEnds == 0; ++i) Frames(1, 0.05);
  EXPECT_EQ(lineEnds, 1);
  EXPECT_FALSE(TalkWindowOnScreen());
  EXPECT_FALSE(text->TapArea()->sceneObject()->activeSelf());
  EXPECT_EQ(mouths.plays[101], 1);
  EXPECT_EQ(mouths.stops[101], 1);
  Frames(10, 0.05);
  EXPECT_EQ(lineEnds, 1);
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(service->PlayCharacterId, 0u);
}

// Whether the window stays open into the next line: the same window type and speaker, quick
// play with the same window type, or a next line that continues the text.
struct ContinueCase {
  const char* name;
  TalkArgs next;
  bool quick;
  bool staysOpen;
};

class AdventureTextContinueTest : public AdventureTextControllerTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(AdventureTextContinueTest, TheWindowStaysOpenOnlyForALineThatGoesOnInIt) {
  const ContinueCase& c = GetParam();
  if (c.quick) text->ChangeQuickMode(true);
  Execute(Line(101, "First."));
  service->SetNextTalk(c.next);  // as the next line's talk command asks before this one ends
  ASSERT_TRUE(Shown());
  if (!c.quick) Tap();
  for (int i = 0; i < 80 && text->IsPlay(); ++i) Frames(1, 0.05);  // quick play turns the page itself
  ASSERT_FALSE(text->IsPlay());
  if (c.staysOpen) {
    EXPECT_EQ(lineEnds, 1);  // at once
    EXPECT_EQ(Talk()->WindowState(), WindowAnimState::OPEN);
    EXPECT_TRUE(TalkWindowOnScreen());
    EXPECT_FALSE(Talk()->IsWindowAnimating());
  } else {
    EXPECT_EQ(Talk()->WindowState(), WindowAnimState::CLOSE);
    for (int i = 0; i < 20 && lineEnds == 0; ++i) Frames(1, 0.05);
    EXPECT_EQ(lineEnds, 1);
    EXPECT_FALSE(TalkWindowOnScreen());
  }
  // The next line plays in its window either way; a window already open does not open again.
  Execute(c.next);
  if (c.next.ViewType == TEXT_VIEW_TYPE::TALK) EXPECT_EQ(Talk()->IsWindowAnimating(), !c.staysOpen);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(text->CurrentTextView(), text->TextObject(c.next.ViewType));
}

INSTANTIATE_TEST_SUITE_P(Lines, AdventureTextContinueTest,
                         ::testing::Values(ContinueCase{"SameSpeaker", Line(101, "Second."), false, true},
                                           ContinueCase{"OtherSpeaker", Line(102, "Second."), false, false},
                                           ContinueCase{"Narration", Line(0, "Second."), false, false},
                                           ContinueCase{"OtherSpeakerQuick", Line(102, "Second."), true, true},
                                           ContinueCase{"TelopQuick", Line(101, "Second.", TEXT_VIEW_TYPE::TELOP), true, false},
                                           ContinueCase{"Telop", Line(101, "Second.", TEXT_VIEW_TYPE::TELOP), false, false},
                                           ContinueCase{"ContinuedText", Line(102, "(+)and on."), false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdventureTextControllerTest, TapsDoNotTurnThePageInAutoOrQuickPlayNorDuringAWindowShake) {
  Execute(Line(101, "Auto."));
  ASSERT_TRUE(Shown());
  text->ChangeAutoMode(true);
  EXPECT_FALSE(Talk()->IsNextShown());
  Tap();
  EXPECT_TRUE(text->IsPlay());
  Frames(30, 0.05);  // 1.5 s of the 2 s the controller waits without settings
  EXPECT_TRUE(text->IsPlay());
  Frames(12, 0.05);
  EXPECT_FALSE(text->IsPlay());
  text->ChangeAutoMode(false);
  for (int i = 0; i < 20 && lineEnds == 0; ++i) Frames(1, 0.05);
  ASSERT_EQ(lineEnds, 1);

  Execute(Line(101, "Quick."));
  text->ChangeQuickMode(true);
  ASSERT_TRUE(Shown());
  Tap();
  EXPECT_TRUE(text->IsPlay());
  text->ChangeQuickMode(false);

  // A shake holds the page: a tap on the whole text does nothing until it has ended.
  int shaken = 0;
  text->ShakeWindow(SHAKE_DIRECTION::HORIZONTAL, 8, 0.6f, System::Action<>([&shaken] { ++shaken; }));
  EXPECT_TRUE(text->IsProcessWindow());
  Tap();
  EXPECT_TRUE(text->IsPlay());
  for (int i = 0; i < 40 && text->IsProcessWindow(); ++i) Frames(1, 0.05);
  EXPECT_EQ(shaken, 1);
  Tap();
  EXPECT_FALSE(text->IsPlay());

  // An auto page turn that falls due during a shake comes on the first frame after it.
  for (int i = 0; i < 20 && lineEnds == 0; ++i) Frames(1, 0.05);
  Execute(Line(101, "Shaken."));
  ASSERT_TRUE(Shown());
  text->ChangeAutoMode(true);
  text->ShakeWindow(SHAKE_DIRECTION::VERTICAL, 8, 3.0f, nullptr);
  Frames(50, 0.05);  // 2.5 s: due, but shaking
  EXPECT_TRUE(text->IsPlay());
  for (int i = 0; i < 20 && text->IsProcessWindow(); ++i) Frames(1, 0.05);
  EXPECT_FALSE(text->IsProcessWindow());
  Frames(1, 0.05);
  EXPECT_FALSE(text->IsPlay());
}

TEST_F(AdventureTextControllerTest, TheTelopWindowShowsItsNameAndTheStyleTextOfTheVolumeWhole) {
  AdventureTextTelop* telop = text->TelopWindow();
  ASSERT_NE(telop, nullptr);
  EXPECT_FALSE(telop->IsRootShown());
  TalkArgs args = Line(0, "Meanwhile, far away.", TEXT_VIEW_TYPE::TELOP);
  args.TalkVolume = TALK_VOLUME::TELOP_HYPER_PINK;
  Execute(args);
  // No animator: it opens at once, shows the whole text, and a tap ends it at once.
  EXPECT_TRUE(telop->IsRootShown());
  EXPECT_TRUE(text->IsPlay());
  Frames(1);
  EXPECT_EQ(talkEnds, 1);
  auto* pink = telop->GetTextMeshUI(TALK_VOLUME::TELOP_HYPER_PINK);
  EXPECT_TRUE(pink->sceneObject()->activeSelf());
  EXPECT_EQ(pink->TextMesh()->text(), "Meanwhile, far away.");
  EXPECT_FLOAT_EQ(pink->TextMesh()->fontSize(), 58.0f);
  EXPECT_FALSE(telop->GetTextMeshUI(TALK_VOLUME::NORMAL)->sceneObject()->activeSelf());
  EXPECT_FALSE(telop->GetTextMeshUI(TALK_VOLUME::TELOP_HYPER_ORANGE)->sceneObject()->activeSelf());
  EXPECT_FALSE(telop->NameUI()->sceneObject()->activeSelf());  // no name
  EXPECT_FALSE(TalkWindowOnScreen());
  Tap();
  EXPECT_EQ(lineEnds, 1);
  EXPECT_FALSE(telop->IsRootShown());
}

TEST_F(AdventureTextControllerTest, HidingTheWindowBetweenLinesCompletesAtOnceAndEndDropsTheLine) {
  int hidden = 0;
  text->SetTextView(false, System::Action<>([&hidden] { ++hidden; }));
  EXPECT_EQ(hidden, 1);
  Execute(Line(101, "Cut short."));
  ASSERT_TRUE(Shown());
  text->End();
  EXPECT_FALSE(text->IsPlay());
  EXPECT_EQ(text->CurrentTextView(), nullptr);
  Frames(10, 0.05);
  EXPECT_EQ(lineEnds, 0);  // the story is over
  Tap();
  EXPECT_EQ(lineEnds, 0);
}

// ---- the voice of a line ----

// The sample voices through the sound manager on a headless output.
class AdventureTalkVoiceTest : public AdventureTextControllerTest {
 protected:
  static constexpr std::uint32_t kVoice = 1010201;
  void SetUp() override {
    AdventureTextControllerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(voices.Start([this] { Frames(1); }));
  }
  void TearDown() override {
    voices.Stop();
    AdventureTextControllerTest::TearDown();
  }
  // Frames with 50 ms of sound rendered in each.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      voices.Render();
      Frames(1, 0.05);
    }
  }
  // A short voiced line, whole on screen while its voice still plays.
  void VoicedLineShown() {
    const int stopped = mouths.stops[101];
    Execute(Line(101, "Hi.", TEXT_VIEW_TYPE::TALK, kVoice));
    for (int i = 0; i < 20 && !(text->IsPlay() && Talk()->CheckEndedTextView()); ++i) Play(1);
    Play(1);
    ASSERT_TRUE(service->IsPlayVoice());
    ASSERT_TRUE(text->IsPlayingVoice);
    EXPECT_EQ(talkEnds, 0);  // the voice goes on: so does the talk and the mouth
    EXPECT_EQ(mouths.stops[101], stopped);
  }
  Tarsk::Scenes::Adventure::Testing::SampleVoices voices;
};

TEST_F(AdventureTalkVoiceTest, AVoiceEndsTheTalkAtItsEndOnceAndAutoPlayWaitsForIt) {
  ASSERT_NO_FATAL_FAILURE(VoicedLineShown());
  text->ChangeAutoMode(true);
  for (int i = 0; i < 200 && service->IsPlayVoice(); ++i) Play(1);
  EXPECT_FALSE(service->IsPlayVoice());
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(mouths.stops[101], 1);
  EXPECT_TRUE(text->IsPlay());  // the auto wait starts now
  Play(30);
  EXPECT_TRUE(text->IsPlay());
  for (int i = 0; i < 40 && lineEnds == 0; ++i) Play(1);
  EXPECT_EQ(lineEnds, 1);
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(mouths.stops[101], 1);
}

TEST_F(AdventureTalkVoiceTest, AVoiceCutShortStillEndsTheTalkOnce) {
  // Advanced over the voice: it stops with the line, and the talk ends with it.
  ASSERT_NO_FATAL_FAILURE(VoicedLineShown());
  Tap();
  for (int i = 0; i < 20 && lineEnds == 0; ++i) Play(1);
  EXPECT_EQ(lineEnds, 1);
  EXPECT_EQ(talkEnds, 1);
  EXPECT_FALSE(service->IsPlayVoice());
  Play(4);
  EXPECT_FALSE(Tarsk::SoundManager::IsPlayingVoice());
  EXPECT_EQ(talkEnds, 1);

  // Stopped under the whole text (quick play switched on, the log opened): the talk ends now.
  ASSERT_NO_FATAL_FAILURE(VoicedLineShown());
  service->StopVoice();
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(mouths.stops[101], 2);
  EXPECT_FALSE(text->IsPlayingVoice);
  Play(4);
  Tap();
  for (int i = 0; i < 20 && lineEnds == 0; ++i) Play(1);
  EXPECT_EQ(lineEnds, 1);
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(mouths.stops[101], 2);
}

TEST_F(AdventureTalkVoiceTest, QuickPlayPlaysNoVoice) {
  text->ChangeQuickMode(true);
  Execute(Line(101, "Hi.", TEXT_VIEW_TYPE::TALK, kVoice));
  EXPECT_FALSE(service->IsPlayVoice());
  EXPECT_FALSE(Tarsk::SoundManager::IsPlayingVoice());
  Play(8);
  EXPECT_EQ(talkEnds, 1);
}

}  // namespace
}  // namespace AdventureTextTests
