// The practice live: its clock over the practice chart (notes at 2.5 s + 2 s x i, created 2 s
// before, open one miss window either side; frame time once the music has ended; the end
// raised on the update after the length is reached; a quit sends the notes still to come), and
// the dialog on the live core: scripted taps judged by the live's judgement control with the
// tap timing of the installed option set, the pause and its count-down standing the clock, the
// end closing once with the options handed to it current again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "lumeva/options/TapTiming.h"
#include "lumeva/options/TapTimingAdjustLiveClock.h"
#include "lumeva/options/TapTimingAdjustLiveDialog.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogButtonMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "EngineFixture.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::TapTimingAdjustLiveDialog;
using Clock = Lumeva::TapTimingAdjustLiveTimeController;
using Tarsk::INPUT_RESULT_TYPE;

Clock PracticeClock(float missWindow = 0.2f) {
  Clock c;
  c.Initialize(120.0f, 5, 4, std::vector<Clock::ChartEntry>(3), missWindow);
  return c;
}

// A new settings asset's metronome measures four beats: 2.5 s, 4.5 s, 6.5 s and 8.5 s.
class TapTimingSettingsTest : public ::Testing::EngineTest {};

TEST_F(TapTimingSettingsTest, ANewSettingsAssetMeasuresFourBeatsTwoSecondsApartFromTwoAndAHalf) {
  auto* holder = Engine::SceneObject::Create("Settings");
  const auto* settings = holder->AddComponent<Tarsk::TapTimingSoundSettings>();
  Clock c;
  c.Initialize(static_cast<float>(settings->m_Bpm), settings->m_CheckStartBeat, settings->m_CheckIntervalBeat,
               std::vector<Clock::ChartEntry>(static_cast<std::size_t>(settings->m_CheckCount)), 0.2f);
  ASSERT_EQ(c.Notes().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.Notes()[i]->BaseTime, 2.5f + 2.0f * static_cast<float>(i));
  Engine::Object::DestroyImmediate(holder);
}

TEST(TapTimingAdjustLiveClockTest, NotesFallOnTheMeasuredBeatsAndAreHandedOutInOrder) {
  Clock c = PracticeClock();
  ASSERT_EQ(c.Notes().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto* n = c.Notes()[static_cast<std::size_t>(i)];
    EXPECT_EQ(n->UniqueId, i + 1);
    EXPECT_FLOAT_EQ(n->BaseTime, 2.5f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(n->CreateTime, 0.5f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(n->InputTime, 2.3f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(n->MissTime, 2.7f + 2.0f * static_cast<float>(i));
  }
  std::vector<std::string> events;
  const auto at = [&c](const char* what, int id) { return std::string(what) + std::to_string(id) + "@" + std::to_string(static_cast<int>(c.ElapsedTime() * 10)); };
  c.OnMarkerCreate = [&](const Clock::MarkerList& group) {
    for (const auto* n : group) events.push_back(at("create", n->UniqueId));
  };
  c.OnInputStart = [&](Clock::MarkerData* n) { events.push_back(at("input", n->UniqueId)); };
  c.OnMarkerDestroy = [&](Clock::MarkerData* n) { events.push_back(at("miss", n->UniqueId)); };
  int ends = 0;
  c.OnSoundEnd = [&] { ++ends; };
  c.SetDelayTime(2.0f);
  c.StartTime(8.0f, 0.25f);
  EXPECT_EQ(c.CurrentState(), Clock::State::InLive);
  EXPECT_FLOAT_EQ(c.ElapsedTime(), -2.25f) << "the delay and the output latency";
  // No music yet (its playback reports an end): frame time from the first update on.
  c.UpdateTime(0.05f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::InLiveDelay);
  for (int i = 0; i < 400 && c.CurrentState() != Clock::State::End; ++i) c.UpdateTime(0.05f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::End);
  EXPECT_FLOAT_EQ(c.ElapsedTime(), 8.0f);
  EXPECT_EQ(ends, 0);
  c.UpdateTime(0.05f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::Done);
  EXPECT_EQ(ends, 1);
  c.UpdateTime(0.05f, 0.0f, true);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"create1@5", "input1@23", "create2@25", "miss1@27", "input2@43", "create3@45",
                                              "miss2@47", "input3@63", "miss3@67"}));
}

TEST(TapTimingAdjustLiveClockTest, TheMusicsPositionLeadsUntilItIsLostAndAJudgedNoteIsNotMissed) {
  Clock c = PracticeClock();
  int misses = 0;
  c.OnMarkerDestroy = [&](Clock::MarkerData*) { ++misses; };
  c.SetDelayTime(0.5f);
  c.StartTime(20.0f, 0.0f);
  c.UpdateTime(0.016f, 0.0f, false);  // the position read at 0: the wait counts as error
  EXPECT_NEAR(c.ElapsedTime(), 0.016f - 0.5f, 1e-5f);
  c.UpdateTime(0.016f, 3.0f, false);
  EXPECT_NEAR(c.ElapsedTime(), 0.016f + 3.0f - 0.5f, 1e-5f);
  Clock::MarkerData* first = c.Find(1);
  ASSERT_NE(first, nullptr);
  c.RemoveMarkerUI(*first);  // judged before its miss time
  c.UpdateTime(0.016f, 3.5f, false);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(c.Find(1), nullptr);
  EXPECT_EQ(first->UniqueId, 1) << "a note out of play stays allocated for the rest of the run";
  c.UpdateTime(0.1f, -1.0f, false);  // position lost after it was read: frame time
  EXPECT_EQ(c.CurrentState(), Clock::State::InLiveDelay);
  EXPECT_NEAR(c.ElapsedTime(), 0.016f + 3.5f - 0.5f + 0.1f, 1e-4f);
  // A quit: the notes not created yet go.
  std::vector<int> gone;
  c.OnMarkerDestroy = [&](Clock::MarkerData* n) { gone.push_back(n->UniqueId); };
  c.ResetMarker();
  EXPECT_EQ(gone, (std::vector<int>{3}));
}

namespace fs = std::filesystem;

std::string ReadContentTable(const char* name) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / (std::string(name) + ".csv"));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TapTimingAdjustLiveTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    for (const char* art : {"UI/Options", "UI/Live", "UI/Menus"}) Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
    Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Tarsk::InputManager::Construct();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveInputResultMstTable>(ReadContentTable("live_input_result")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(
        "id,sprite_name,master_text_id,master_text_id_color,master_release_label_id\n"
        "PracticeResumeButton,btn_gray,Button_Resume,Common_WhiteText,1\nPracticeQuitButton,btn_pink,Button_Suspend,Common_WhiteText,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nButton_Resume,再開,Resume,1\nButton_Suspend,中断,Quit,1\nCommon_WhiteText,{0},{0},1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "OptionTestLivePauseDialog,一時停止,練習ライブを一時停止しています。,[PracticeResumeButton/PracticeQuitButton],1\n"));
    Lumeva::OptionRecord stored;
    stored.LiveSEVolume(0.7f);
    Tarsk::MngSaveData::OptionSaveData().OptionData(stored);
  }
  template <class F>
  bool RunUntil(F done, int frames = 600, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1, seconds);
    return done();
  }
  static Lumeva::OptionRecord Tried(float tapTiming) {
    Lumeva::OptionRecord r;
    r.TapTimingLeft(tapTiming);
    r.TapTimingCenter(tapTiming);
    r.TapTimingRight(tapTiming);
    r.RhythmIconSize(120);
    return r;
  }
  // The practice made, set up and run with `tried`; OnCompleted counted.
  TapTimingAdjustLiveDialog* Start(const Lumeva::OptionRecord& tried, const Tarsk::TapTimingSoundSettings* settings = nullptr) {
    auto* live = TapTimingAdjustLiveDialog::Create(Root());
    if (!live) return nullptr;
    EXPECT_TRUE(live->Initialize(settings));
    live->OnCompleted = System::Action<>([this] { ++completed; });
    live->SetTouchSource([this, live](float t) -> const std::vector<Engine::Touch>& { return Fingers(live, t); });
    live->Run(tried, 0);
    EXPECT_TRUE(RunUntil([&] { return live->IsRunning(); }, 120));
    return live;
  }
  // One finger down on a lane's judgement point at its time, up on the next frame.
  struct Tap {
    float time;
    int lane;
  };
  const std::vector<Engine::Touch>& Fingers(TapTimingAdjustLiveDialog* live, float t) {
    frame.clear();
    if (lifted >= 0) {
      frame.push_back({1, live->LaneScreenPoint(lifted), {}, Engine::TouchPhase::Ended});
      lifted = -1;
    }
    if (next < taps.size() && t >= taps[next].time) {
      frame.push_back({1, live->LaneScreenPoint(taps[next].lane), {}, Engine::TouchPhase::Began});
      lifted = taps[next++].lane;
      tapTimes.push_back(t);
    }
    return frame;
  }
  std::vector<Tap> taps;
  std::size_t next = 0;
  int lifted = -1;
  std::vector<Engine::Touch> frame;
  std::vector<float> tapTimes;
  int completed = 0;
};

// Taps of the first three notes (lanes 4, 4 and 2 at 2.5 s, 4.5 s and 6.5 s), each a little off
// its beat, judged with the tried tap timing: a timing that matches a late or early player
// makes the same tap PERFECT. The frame may land up to 1/60 s after the scripted time; the
// offsets sit clear of the window edges by more than that.
TEST_P(TapTimingAdjustLiveTest, ScriptedTapsAreJudgedByTheLiveWithTheTriedTapTiming) {
  const struct {
    float tapTiming;  // 1/60 s x 0.4 per unit: 15 is 0.1 s
    std::vector<float> offsets;
    std::vector<INPUT_RESULT_TYPE> expected;
  } runs[] = {
      {15.0f, {0.1f, -0.01f}, {INPUT_RESULT_TYPE::PERFECT, INPUT_RESULT_TYPE::GOOD, INPUT_RESULT_TYPE::MISS}},
      {0.0f, {0.09f, -0.07f}, {INPUT_RESULT_TYPE::GOOD, INPUT_RESULT_TYPE::GREAT, INPUT_RESULT_TYPE::MISS}},
      {-15.0f, {-0.1f, 0.03f}, {INPUT_RESULT_TYPE::PERFECT, INPUT_RESULT_TYPE::BAD, INPUT_RESULT_TYPE::MISS}},
  };
  const int lanes[] = {4, 4, 2};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.tapTiming);
    taps.clear();
    next = 0;
    completed = 0;
    for (std::size_t i = 0; i < run.offsets.size(); ++i) taps.push_back({2.5f + 2.0f * static_cast<float>(i) + run.offsets[i], lanes[i]});
    auto* live = Start(Tried(run.tapTiming));
    ASSERT_NE(live, nullptr);
    EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().TapTimingCenter(), run.tapTiming);
    ASSERT_TRUE(RunUntil([&] { return live->Judgements().size() >= 3; }, 700));
    std::vector<INPUT_RESULT_TYPE> got;
    for (const auto& [id, result] : live->Judgements()) got.push_back(result);
    got.resize(3);
    EXPECT_EQ(got, run.expected);
    EXPECT_EQ(live->Judgements()[0].first, 1);
    live->Pause();
    ASSERT_TRUE(RunUntil([&] { return live->PauseDialog()->IsOpened(); }, 60));
    live->PauseDialog()->AppendButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 120));
    Engine::Object::Destroy(live->sceneObject());
    Frames(1);
  }
}

// The pause button stands the clock through the pause dialog and the count-down after it;
// play goes on from where it stood. The end closes the practice once, with the options handed
// to it current again and the global tap effects back on.
TEST_P(TapTimingAdjustLiveTest, PauseAndCountDownKeepTheClockAndTheEndClosesOnce) {
  const bool wide = std::string(GetParam().name) == "1920x1080";
  // Dense notes, for a short practice: from beat 5 every beat (2.5 s, 3 s ...).
  auto* holder = Engine::SceneObject::Create("Settings");
  auto* settings = holder->AddComponent<Tarsk::TapTimingSoundSettings>();
  settings->m_CheckStartBeat = 5;
  settings->m_CheckIntervalBeat = 1;
  const Lumeva::OptionRecord tried = Tried(6.0f);
  taps = {{2.52f, 4}};
  auto* live = Start(tried, settings);
  ASSERT_NE(live, nullptr);
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().LiveSEVolume(), 0.0f) << "no tap sound in the practice";
  EXPECT_FALSE(live->PauseButton()->enabled()) << "no pause before the music";
  ASSERT_TRUE(RunUntil([&] { return live->PauseButton()->enabled(); }, 200));
  ASSERT_TRUE(RunUntil([&] { return live->Clock().ElapsedTime() >= 2.9f; }, 400));
  if (wide) {
    EXPECT_TRUE(Matches(Name("practice_live"), Drawn()));
  }
  // The live icon sits where the markers appear; a touch is taken where a lane's end is drawn.
  const auto* lanes = live->MarkerControl()->sceneObject()->GetComponent<Lumeva::Scenes::Live::MarkerUIBehaviourSettings>();
  const auto icon = live->LiveIcon()->position();
  const auto start = lanes->GetLaneSettings(1).m_start->position();
  EXPECT_NEAR(icon.x, start.x, 0.01f);
  EXPECT_NEAR(icon.y, start.y, 0.01f);
  for (int lane : {0, 4, 8}) {
    const auto end = lanes->GetLaneSettings(lane).m_end->position();
    EXPECT_NEAR(live->LaneScreenPoint(lane).x, end.x, 2.0f) << lane;
    EXPECT_NEAR(live->LaneScreenPoint(lane).y, end.y, 2.0f) << lane;
  }

  live->PauseButton()->SimulateClick();
  EXPECT_TRUE(live->IsPaused());
  const float pausedAt = live->Clock().ElapsedTime();
  ASSERT_TRUE(RunUntil([&] { return live->PauseDialog()->IsOpened() && !live->PauseDialog()->IsBusy(); }, 60));
  Frames(30);
  EXPECT_FLOAT_EQ(live->Clock().ElapsedTime(), pausedAt) << "the clock stands while paused";
  // The dialog covers the pause button (a finger there taps its backdrop), and the window
  // coming back into focus asks for a pause again: neither changes the pause.
  EXPECT_FALSE(live->PauseButton()->FingerReach().empty());
  TapAt(ScreenMiddle(live->PauseButton()));
  Engine::Player::SetFocus(false);
  Engine::Player::SetFocus(true);
  Frames(2);
  EXPECT_TRUE(live->PauseDialog()->IsOpened());
  EXPECT_FLOAT_EQ(live->Clock().ElapsedTime(), pausedAt);
  live->PauseDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return live->IsCountingDown(); }, 60));
  EXPECT_FALSE(live->PauseButton()->enabled()) << "no pause button during the count-down";
  Frames(60);
  EXPECT_TRUE(live->IsPaused());
  EXPECT_FLOAT_EQ(live->Clock().ElapsedTime(), pausedAt) << "the clock stands through the count-down";
  ASSERT_TRUE(RunUntil([&] { return !live->IsPaused(); }, 240));
  EXPECT_TRUE(live->PauseButton()->enabled());
  EXPECT_NEAR(live->Clock().ElapsedTime(), pausedAt, 2.5f / 60.0f) << "play goes on from where it stood";

  ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 300, 0.05));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(live->IsRunning());
  Frames(30);
  EXPECT_EQ(completed, 1) << "the end closes the practice once";
  ASSERT_FALSE(live->Judgements().empty());
  EXPECT_EQ(live->Judgements().front().second, INPUT_RESULT_TYPE::PERFECT);
  const auto& current = Tarsk::MngSaveData::OptionSaveData().OptionData();
  EXPECT_FLOAT_EQ(current.TapTimingCenter(), 6.0f) << "the settings handed to the practice";
  EXPECT_FLOAT_EQ(current.LiveSEVolume(), tried.LiveSEVolume());
}

// The back key pauses like the button. A practice destroyed while it runs (its screen left)
// puts the settings handed to it back as a close would; nothing reports it as completed.
TEST_P(TapTimingAdjustLiveTest, TheBackKeyPausesAndAPracticeGoneMidwayPutsTheSettingsBack) {
  Tarsk::BackKeyManager::Construct();
  const Lumeva::OptionRecord tried = Tried(9.0f);
  ASSERT_NE(tried.LiveSEVolume(), 0.0f) << "the practice's own volume must differ to tell the sets apart";
  auto* live = Start(tried);
  ASSERT_NE(live, nullptr);
  ASSERT_TRUE(RunUntil([&] { return live->Clock().ElapsedTime() >= 0.5f; }, 300));
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().LiveSEVolume(), 0.0f);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_TRUE(live->IsPaused());
  ASSERT_TRUE(RunUntil([&] { return live->PauseDialog()->IsOpened(); }, 60));
  Engine::Object::Destroy(live->sceneObject());
  Frames(2);
  const auto& current = Tarsk::MngSaveData::OptionSaveData().OptionData();
  EXPECT_FLOAT_EQ(current.TapTimingCenter(), 9.0f);
  EXPECT_FLOAT_EQ(current.LiveSEVolume(), tried.LiveSEVolume());
  EXPECT_EQ(completed, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TapTimingAdjustLiveTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
