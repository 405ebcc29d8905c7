// The practice live: its clock over the practice chart (notes at 2.5 s + 2 s x i, created 2 s
// before, open one miss window either side; frame time once the music has ended; the end
// raised on the update after the length is reached; a quit sends the notes still to come), and
// the dialog from the calibration's result: judged taps, a pass as a miss, the pause's quit, and
// the stored options current again afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lumeva/options/TapTiming.h"
#include "lumeva/options/TapTimingAdjustLiveClock.h"
#include "lumeva/options/TapTimingAdjustLiveDialog.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::TapTimingAdjustLiveDialog;
using Clock = Lumeva::TapTimingAdjustLiveTimeController;

Clock PracticeClock(float missWindow = 0.2f) {
  Clock c;
  c.Initialize(120.0f, 5, 4, std::vector<Clock::ChartEntry>(3), missWindow);
  return c;
}

TEST(TapTimingAdjustLiveClockTest, NotesFallOnTheMeasuredBeatsAndAreHandedOutInOrder) {
  Clock c = PracticeClock();
  ASSERT_EQ(c.Notes().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(c.Notes()[static_cast<std::size_t>(i)].BaseTime, 2.5f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(c.Notes()[static_cast<std::size_t>(i)].CreateTime, 0.5f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(c.Notes()[static_cast<std::size_t>(i)].InputTime, 2.3f + 2.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(c.Notes()[static_cast<std::size_t>(i)].MissTime, 2.7f + 2.0f * static_cast<float>(i));
  }
  std::vector<std::string> events;
  const auto at = [&c](const char* what, int id) { return std::string(what) + std::to_string(id) + "@" + std::to_string(static_cast<int>(c.ElapsedTime() * 10)); };
  c.OnMarkerCreate = [&](const Clock::Note& n) { events.push_back(at("create", n.UniqueId)); };
  c.OnInputStart = [&](const Clock::Note& n) { events.push_back(at("input", n.UniqueId)); };
  c.OnMarkerDestroy = [&](const Clock::Note& n) { events.push_back(at("miss", n.UniqueId)); };
  int ends = 0;
  c.OnSoundEnd = [&] { ++ends; };
  c.StartTime(8.0f, 2.0f);
  EXPECT_EQ(c.CurrentState(), Clock::State::InLive);
  EXPECT_FLOAT_EQ(c.ElapsedTime(), -2.0f);
  // No music yet (its playback reports an end): frame time from the first update on.
  c.UpdateTime(0.1f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::InLiveDelay);
  for (int i = 0; i < 200 && c.CurrentState() != Clock::State::End; ++i) c.UpdateTime(0.1f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::End);
  EXPECT_FLOAT_EQ(c.ElapsedTime(), 8.0f);
  EXPECT_EQ(ends, 0);
  c.UpdateTime(0.1f, 0.0f, true);
  EXPECT_EQ(c.CurrentState(), Clock::State::Done);
  EXPECT_EQ(ends, 1);
  c.UpdateTime(0.1f, 0.0f, true);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"create0@5", "input0@23", "create1@25", "miss0@27", "input1@43", "create2@45",
                                              "miss1@47", "input2@63", "miss2@67"}));
}

TEST(TapTimingAdjustLiveClockTest, TheMusicsPositionLeadsUntilItIsLostAndAJudgedNoteIsNotMissed) {
  Clock c = PracticeClock();
  int misses = 0;
  c.OnMarkerDestroy = [&](const Clock::Note&) { ++misses; };
  c.StartTime(20.0f, 0.5f);
  c.UpdateTime(0.016f, 0.0f, false);  // the position read at 0: the wait counts as error
  EXPECT_NEAR(c.ElapsedTime(), 0.016f - 0.5f, 1e-5f);
  c.UpdateTime(0.016f, 3.0f, false);
  EXPECT_NEAR(c.ElapsedTime(), 0.016f + 3.0f - 0.5f, 1e-5f);
  c.RemoveMarkerUI(0);  // judged before its miss time
  c.UpdateTime(0.016f, 3.5f, false);
  EXPECT_EQ(misses, 0);
  c.UpdateTime(0.1f, -1.0f, false);  // position lost after it was read: frame time
  EXPECT_EQ(c.CurrentState(), Clock::State::InLiveDelay);
  EXPECT_NEAR(c.ElapsedTime(), 0.016f + 3.5f - 0.5f + 0.1f, 1e-4f);
  // A quit: the notes not created yet go.
  std::vector<int> gone;
  c.OnMarkerDestroy = [&](const Clock::Note& n) { gone.push_back(n.UniqueId); };
  c.ResetMarker();
  EXPECT_EQ(gone, (std::vector<int>{2}));
}

TEST(TapTimingAdjustLiveClockTest, JudgementsByDistanceFromTheBeat) {
  const struct {
    float offset;
    const char* judgement;
  } cases[] = {{0.0f, "PERFECT"}, {-0.05f, "PERFECT"}, {0.08f, "GREAT"}, {-0.15f, "GOOD"}, {0.25f, "MISS"}};
  for (const auto& k : cases) EXPECT_EQ(TapTimingAdjustLiveDialog::JudgementOf(k.offset), k.judgement) << k.offset;
  EXPECT_FLOAT_EQ(TapTimingAdjustLiveDialog::TimingOffset(30), 0.2f);
}

namespace fs = std::filesystem;

class TapTimingAdjustLiveTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    for (const char* art : {"UI/Options", "UI/Live", "UI/Menus"}) Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
    Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Tarsk::InputManager::Construct();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Lumeva::OptionRecord stored;
    stored.TapTimingCenter(0.0f);
    stored.LiveSEVolume(0.7f);
    Tarsk::MngSaveData::OptionSaveData().OptionData(stored);
  }
  template <class F>
  bool RunUntil(F done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Frames();
    return done();
  }
};

// From the calibration's result: the practice runs with the tried values, a tap on the beat is
// judged, a passed note is a miss, the pause's quit closes it, and the stored options are
// current again with the result dialog back on the tried value.
TEST_P(TapTimingAdjustLiveTest, PracticeFromTheResultRestoresTheStoredOptions) {
  const bool wide = std::string(GetParam().name) == "1920x1080";
  Lumeva::OptionRecord edited;
  edited.TapTimingCenter(12.0f);
  edited.RhythmIconSize(130);
  auto* live = TapTimingAdjustLiveDialog::Create(Root());
  ASSERT_NE(live, nullptr);
  int completed = 0;
  live->OnCompleted = System::Action<>([&] { ++completed; });
  live->Run(edited, 0);
  const auto& current = Tarsk::MngSaveData::OptionSaveData().OptionData();
  EXPECT_FLOAT_EQ(current.TapTimingCenter(), 12.0f) << "the tried values are current while it runs";
  EXPECT_EQ(current.RhythmIconSize(), 130u);
  EXPECT_FLOAT_EQ(current.LiveSEVolume(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return live->IsOpened() && live->Clock().ElapsedTime() >= 2.5f; }, 900));
  live->Tap();
  ASSERT_EQ(live->Judgements().size(), 1u);
  EXPECT_EQ(live->Judgements()[0], "PERFECT");
  // The second note passes untouched.
  ASSERT_TRUE(RunUntil([&] { return live->Judgements().size() >= 2; }, 300));
  EXPECT_EQ(live->Judgements()[1], "MISS");
  if (wide) {
    ASSERT_TRUE(RunUntil([&] { return live->Clock().ElapsedTime() >= 6.2f; }, 100));
    Frames(1);
    EXPECT_TRUE(Matches(Name("practice_live"), Drawn()));
  }
  live->Pause();
  EXPECT_TRUE(live->IsPaused());
  const float pausedAt = live->Clock().ElapsedTime();
  Frames(30);
  EXPECT_FLOAT_EQ(live->Clock().ElapsedTime(), pausedAt) << "the clock stands while paused";
  live->OnPauseClosed(Tarsk::DialogResultCode::Escape);
  EXPECT_FALSE(live->IsPaused());
  live->Pause();
  live->OnPauseClosed(Tarsk::DialogResultCode::Append_0);
  ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 300));
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().TapTimingCenter(), 0.0f) << "the stored record, not the edited one";
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().LiveSEVolume(), 0.7f);
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().RhythmIconSize(), 100u);
}

INSTANTIATE_TEST_SUITE_P(Screens, TapTimingAdjustLiveTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
