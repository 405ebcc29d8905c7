#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "lumeva/live/testing/LiveRunFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/LiveComboMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Testing::At;
using Testing::Row;
using P = ScriptTouch::Phase;

struct Expect {
  int id;
  R result;
};

struct InputCase {
  const char* name;
  std::vector<Row> chart;
  std::vector<ScriptTouch> script;
  std::vector<Expect> judged;
  int emptyTaps = 0;
};

// Scripted times sit where every frame step up to 1/30 s keeps them in one judgement window,
// so the same judgements come at 30, 60 and 120 frames per second.
const std::vector<InputCase>& InputCases() {
  static const std::vector<InputCase> cases = {
      {"Tap", {{1, 8, 4, 2.0f}}, {At(1.995f, 1, P::Down, 4), At(2.1f, 1, P::Up, 4)}, {{1, R::PERFECT}}},
      {"LateTapIsGreat", {{1, 8, 4, 2.0f}}, {At(2.045f, 1, P::Down, 4), At(2.2f, 1, P::Up, 4)}, {{1, R::GREAT}}},
      {"TapOutsideTheWindowHitsNothing",
       {{1, 8, 4, 2.0f}},
       {At(1.5f, 1, P::Down, 4), At(1.6f, 1, P::Up, 4)},
       {{1, R::MISS}},
       1},
      {"Flick",
       {{1, 8, 4, 2.0f, 2}},
       {At(1.9f, 1, P::Down, 4), At(1.995f, 1, P::Move, 4, 0.0f, 90.0f), At(2.2f, 1, P::Up, 4, 0.0f, 90.0f)},
       {{1, R::PERFECT}}},
      {"FlickTouchedAndReleasedIsMissed",
       {{1, 8, 4, 2.0f, 2}},
       {At(1.98f, 1, P::Down, 4), At(2.1f, 1, P::Up, 4)},
       {{1, R::MISS}}},
      {"FlickOnAnotherLaneIsNotTaken",
       {{1, 8, 4, 2.0f, 2}},
       {At(1.9f, 1, P::Down, 5), At(1.995f, 1, P::Move, 4), At(2.0f, 1, P::Move, 4, 0.0f, 90.0f),
        At(2.3f, 1, P::Up, 4, 0.0f, 90.0f)},
       {{1, R::MISS}},
       1},
      {"HoldReleasedOnTime",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(3.0f, 1, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::PERFECT}}},
      {"HoldReleasedInTheEndWindowEarly",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(2.885f, 1, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::GOOD}}},
      {"HoldReleasedBeforeTheEndOpens",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(2.5f, 1, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::MISS}}},
      {"HoldReleasedLate",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(3.6f, 1, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::MISS}}},
      {"HoldEndingInAFlick",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 2, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(2.975f, 1, P::Move, 4, 0.0f, 90.0f), At(3.2f, 1, P::Up, 4, 0.0f, 90.0f)},
       {{1, R::PERFECT}, {2, R::PERFECT}}},
      {"HoldEndingInAFlickReleasedWithoutOne",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 2, 1, 0}},
       {At(1.995f, 1, P::Down, 4), At(3.0f, 1, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::MISS}}},
      {"Slide",
       {{1, 8, 3, 2.0f, 1, 0, 2}, {2, 12, 4, 2.5f, 1, 1, 3}, {3, 16, 5, 3.0f, 1, 2, 0}},
       {At(1.995f, 1, P::Down, 3), At(2.4f, 1, P::Move, 4), At(2.9f, 1, P::Move, 5), At(3.2f, 1, P::Up, 5)},
       {{1, R::PERFECT}, {2, R::PERFECT}, {3, R::PERFECT}}},
      {"SlideCaughtWithoutATap",
       {{1, 8, 3, 2.0f, 1, 0, 2}, {2, 12, 4, 2.5f, 1, 1, 3}, {3, 16, 5, 3.0f, 1, 2, 0}},
       {At(2.2f, 1, P::Down, 4), At(2.9f, 1, P::Move, 5), At(3.2f, 1, P::Up, 5)},
       {{1, R::MISS}, {2, R::PERFECT}, {3, R::PERFECT}},
       1},
      {"SlideLeftEarlyPressesAtOnce",
       {{1, 8, 3, 2.0f, 1, 0, 2}, {2, 12, 4, 2.5f, 1, 1, 3}, {3, 16, 5, 3.0f, 1, 2, 0}},
       {At(1.995f, 1, P::Down, 3), At(2.35f, 1, P::Move, 4), At(2.405f, 1, P::Move, 5), At(3.2f, 1, P::Up, 5)},
       {{1, R::PERFECT}, {2, R::GREAT}, {3, R::PERFECT}}},
      {"SimultaneousPair",
       {{1, 8, 2, 2.0f}, {2, 8, 6, 2.0f}},
       {At(1.995f, 1, P::Down, 2), At(1.995f, 2, P::Down, 6), At(2.1f, 1, P::Up, 2), At(2.1f, 2, P::Up, 6)},
       {{1, R::PERFECT}, {2, R::PERFECT}}},
      {"ForcedSyncGroup",
       {{1, 8, 1, 2.0f, 1, 0, 0, 8}, {2, 8, 4, 2.0f, 1, 0, 0, 8}, {3, 8, 7, 2.0f, 1, 0, 0, 8}},
       {At(1.995f, 1, P::Down, 1), At(1.995f, 2, P::Down, 4), At(1.995f, 3, P::Down, 7), At(2.1f, 1, P::Up, 1),
        At(2.1f, 2, P::Up, 4), At(2.1f, 3, P::Up, 7)},
       {{1, R::PERFECT}, {2, R::PERFECT}, {3, R::PERFECT}}},
      {"FiveFingers",
       {{1, 8, 0, 2.0f}, {2, 8, 2, 2.0f}, {3, 8, 4, 2.0f}, {4, 8, 6, 2.0f}, {5, 8, 8, 2.0f}},
       {At(1.995f, 1, P::Down, 0), At(1.995f, 2, P::Down, 2), At(1.995f, 3, P::Down, 4), At(1.995f, 4, P::Down, 6),
        At(1.995f, 5, P::Down, 8), At(2.2f, 1, P::Up, 0), At(2.2f, 2, P::Up, 2), At(2.2f, 3, P::Up, 4),
        At(2.2f, 4, P::Up, 6), At(2.2f, 5, P::Up, 8)},
       {{1, R::PERFECT}, {2, R::PERFECT}, {3, R::PERFECT}, {4, R::PERFECT}, {5, R::PERFECT}}},
      {"TwoFingersOnOneLaneTakeItsMarkersInTurn",
       {{1, 8, 4, 2.0f}, {2, 9, 4, 2.1f}},
       {At(1.995f, 1, P::Down, 4), At(2.095f, 2, P::Down, 4, 20.0f), At(2.3f, 1, P::Up, 4), At(2.3f, 2, P::Up, 4)},
       {{1, R::PERFECT}, {2, R::PERFECT}}},
      {"HoldHeadMissedMissesItsEnd",
       {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}, {3, 20, 2, 3.5f}},
       {At(3.495f, 1, P::Down, 2), At(3.6f, 1, P::Up, 2)},
       {{2, R::MISS}, {1, R::MISS}, {3, R::PERFECT}}},  // the cascade reports the end first
  };
  return cases;
}

class ScriptedInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(ScriptedInput, JudgesAlikeAtEveryFrameRate) {
  const InputCase& c = GetParam();
  std::string first;
  for (int fps : {30, 60, 120}) {
    SCOPED_TRACE(fps);
    LiveRunConfig cfg = Testing::RunConfig(c.chart, false);
    cfg.fps = fps;
    cfg.script = c.script;
    const LiveRunResult r = RunLive(cfg);
    EXPECT_TRUE(r.ended);
    ASSERT_EQ(r.judgements.size(), c.judged.size());
    for (std::size_t i = 0; i < c.judged.size(); ++i) {
      EXPECT_EQ(r.judgements[i].uniqueId, c.judged[i].id) << i;
      EXPECT_EQ(r.judgements[i].result, c.judged[i].result) << i;
    }
    EXPECT_EQ(r.emptyTaps, c.emptyTaps);
    const std::string json = LiveRunResultJson(r);
    if (first.empty()) first = json;
    EXPECT_TRUE(json == first) << "the record differs from the first frame rate's";
  }
}

INSTANTIATE_TEST_SUITE_P(LiveRunner, ScriptedInput, ::testing::ValuesIn(InputCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps at 1.0 and 1.5 s, a straight hold 2.0-3.0 s, a flick at 3.5 s; combo tiers at 0 and 2.
LiveRunConfig HandFixture() {
  LiveRunConfig cfg = Testing::RunConfig(
      {{1, 8, 4, 1.0f}, {2, 12, 5, 1.5f}, {3, 16, 3, 2.0f, 1, 0, 4}, {4, 24, 3, 3.0f, 1, 3, 0}, {5, 28, 4, 3.5f, 2}},
      true);
  cfg.comboTiers = {{0, 0.0f}, {2, 0.5f}};
  cfg.scoreCoeff = 1.5f;
  cfg.fullCombo = 4;
  cfg.storedHighScore = 12345;
  return cfg;
}

TEST(LiveRunner, AutoPlayScoreByHand) {
  LiveRunConfig cfg = HandFixture();
  cfg.useStarAssist = true;  // the record then carries the live's own score
  const LiveRunResult r = RunLive(cfg);
  // Base 8000 * 0.0125 = 100 per note, times the level's 1.5:
  // tap 150 (combo 1, tier 0); tap 100 * 1.5 (tier 2 reached) * 1.5 = 225;
  // hold head 100 * 1.5 * 1.25 * 1.5 = 281.25 -> 282 (no combo step); tail 282 (combo 3); flick 225.
  EXPECT_EQ(r.liveScore.score, 150 + 225 + 282 + 282 + 225);
  EXPECT_EQ(r.liveScore.perfect, 4);  // the straight hold counts once
  EXPECT_EQ(r.liveScore.miss, 0);
  EXPECT_EQ(r.liveScore.max_combo, 4);
  EXPECT_EQ(r.liveScore.hp, 1000);
  EXPECT_TRUE(r.isFullCombo);
  EXPECT_EQ(r.tapSeCount, 5);
}

TEST(LiveRunner, AutoPlayWithoutStarAssistReportsTheStoredHighScore) {
  const LiveRunResult r = RunLive(HandFixture());
  EXPECT_EQ(r.liveScore.score, 12345);
  EXPECT_EQ(r.statusScore, 1164);
}

TEST(LiveRunner, MissCountNeverGoesBelowZero) {
  LiveRunConfig cfg = HandFixture();
  cfg.fullCombo = 2;  // a level row smaller than the chart
  const LiveRunResult r = RunLive(cfg);
  EXPECT_EQ(r.liveScore.miss, 0);
  EXPECT_FALSE(r.isFullCombo);
}

TEST(LiveRunner, PlaysWithoutASongAndStillEnds) {
  LiveRunConfig cfg = HandFixture();
  cfg.songLength = -1.0f;
  const LiveRunResult r = RunLive(cfg);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.liveScore.perfect, 4);
  // The clock free-runs past the last marker's window.
  EXPECT_GE(r.liveScore.play_time, 3.5f + 0.16f);
}

// Rows stored out of time order (the marker build sorts them): the song lasts to the latest
// note, not to the last row, so every note is played.
TEST(LiveRunner, UnorderedChartPlaysToItsLatestNote) {
  std::vector<Row> rows;
  for (int i = 0; i < 40; ++i) rows.push_back({i + 1, 4 * i, i % 9, 1.0f + 0.25f * static_cast<float>(i)});
  std::swap(rows[8], rows.back());  // the last row is the ninth note
  LiveRunConfig cfg = Testing::RunConfig(rows, true);
  cfg.fullCombo = 40;
  const LiveRunResult r = RunLive(cfg);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.judgements.size(), 40u);
  EXPECT_EQ(r.liveScore.perfect, 40);
  EXPECT_EQ(r.liveScore.max_combo, 40);
  EXPECT_GE(r.liveScore.play_time, 10.75f);
}

// The live ends at the song's length plus the end wait, where its clock stops: a silent song
// lasts to two seconds after the latest note (wherever its row is stored), a given length is
// played to its end, and no song ends after the latest note's window.
TEST(LiveRunner, LiveEndsAtTheSongsLengthPlusTheEndWait) {
  struct Case {
    const char* name;
    float songLength;
    float playTime;  // < 0: free-running past the last window, checked as a range
  };
  const Case cases[] = {{"SilentSongFromTheChart", 0.0f, 17.0f + 2.0f + 1.5f},
                        {"GivenSongLength", 25.0f, 25.0f + 1.5f},
                        {"SongShorterThanTheChart", 12.0f, 12.0f + 1.5f},
                        {"NoSong", -1.0f, -1.0f}};
  std::vector<Row> rows;
  for (int i = 0; i < 39; ++i) rows.push_back({i + 1, 4 * i, i % 9, 1.0f + 0.25f * static_cast<float>(i)});
  rows.insert(rows.begin() + 5, Row{40, 4 * 39, 4, 17.0f});  // the latest note stored sixth
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveRunConfig cfg = Testing::RunConfig(rows, true);
    cfg.fullCombo = 40;
    cfg.endWait = 1.5f;
    cfg.songLength = c.songLength;
    const LiveRunResult r = RunLive(cfg);
    ASSERT_TRUE(r.ended);
    if (c.playTime >= 0.0f) {
      EXPECT_FLOAT_EQ(r.liveScore.play_time, c.playTime);
      // The frames played reach the end: the start wait and the song with its end wait.
      EXPECT_GE(static_cast<float>(r.frames), (cfg.startWait + c.playTime) * 60.0f);
    } else {
      EXPECT_GT(r.liveScore.play_time, 17.0f + 1.5f);
      EXPECT_LT(r.liveScore.play_time, 17.0f + 2.0f);
    }
  }
}

// The lane tap timings take the touches of a lane back before they are judged: a late tapper's
// tap is judged on time with an offset on its own lane's side, and as late with one on another side.
TEST(LiveRunner, TapTimingTakesTheTouchesOfItsLanesBack) {
  struct Case {
    const char* name;
    float left, center, right;
    R result;
    int fast, slow;
  };
  // The tap at 2.055 s is read at the frame of 2.067 s, 0.067 s late (GREAT). 9 / 60 fps * 0.4 =
  // 0.06 s takes it back to 2.007 s (PERFECT); -5 (0.033 s) pushes it to 2.1 s (GOOD, late).
  const Case cases[] = {{"NoTiming", 0, 0, 0, R::GREAT, 0, 1},      {"CentreLate", 0, 9, 0, R::PERFECT, 0, 0},
                        {"CentreEarly", 0, -5, 0, R::GOOD, 0, 1},   {"OtherSides", 9, 0, -9, R::GREAT, 0, 1},
                        {"FarEarly", 0, -30, 0, R::MISS, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveRunConfig cfg = Testing::RunConfig({{1, 8, 4, 2.0f}}, false);
    cfg.script = {At(2.055f, 1, P::Down, 4), At(2.15f, 1, P::Up, 4)};
    cfg.options.tapTimingLeft = c.left;
    cfg.options.tapTimingCenter = c.center;
    cfg.options.tapTimingRight = c.right;
    const LiveRunResult r = RunLive(cfg);
    ASSERT_EQ(r.judgements.size(), 1u);
    EXPECT_EQ(r.judgements[0].result, c.result);
    EXPECT_EQ(r.fastCount, c.fast);
    EXPECT_EQ(r.slowCount, c.slow);
  }
}

// A flick is a move of sqrt(1500) px at 300 dots per inch within the flick time, scaled by the
// screen's dpi: about 38.7 px at 300 dpi, 12.4 px at 96.
TEST(LiveRunner, TheFlickDistanceFollowsTheScreensDpi) {
  struct Case {
    float dpi, distance;
    R result;
  };
  const Case cases[] = {{300, 90, R::PERFECT}, {300, 20, R::MISS}, {96, 20, R::PERFECT}, {96, 10, R::MISS}};
  const float before = Engine::Screen::dpi();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dpi << " dpi, " << c.distance << " px");
    Engine::Screen::SetDpi(c.dpi);
    LiveRunConfig cfg = Testing::RunConfig({{1, 8, 4, 2.0f, 2}}, false);
    cfg.script = {At(1.9f, 1, P::Down, 4), At(1.995f, 1, P::Move, 4, 0.0f, c.distance), At(2.2f, 1, P::Up, 4, 0.0f, c.distance)};
    const LiveRunResult r = RunLive(cfg);
    ASSERT_EQ(r.judgements.size(), 1u);
    EXPECT_EQ(r.judgements[0].result, c.result);
  }
  Engine::Screen::SetDpi(before);
}

// Markers are created their travel time before their hit time: earlier at a slower note
// speed, read from the option of the level played.
TEST(LiveRunner, NoteSpeedSetsWhenMarkersAreCreated) {
  struct Case {
    Tarsk::LIVE_LEVEL level;
    float speed;
    float travel;
  };
  using L = Tarsk::LIVE_LEVEL;
  for (const Case& c : {Case{L::NORMAL, 1, 1.6f}, Case{L::NORMAL, 9, 0.6f}, Case{L::HARD, 5, 1.1f},
                        Case{L::MASTER, 13, 0.1f}, Case{L::EXPERT, 0, 1.725f}}) {
    SCOPED_TRACE(c.speed);
    LiveRunConfig cfg = Testing::RunConfig({{1, 8, 4, 2.5f}, {2, 16, 2, 3.5f}}, true);
    cfg.startWait = 2.0f;
    cfg.level = c.level;
    cfg.options.rhythmIconSpeedNormal = cfg.options.rhythmIconSpeedHard = cfg.options.rhythmIconSpeedExpart =
        cfg.options.rhythmIconSpeedMaster = 20;  // the other levels' speeds must not count
    (c.level == L::NORMAL   ? cfg.options.rhythmIconSpeedNormal
     : c.level == L::HARD   ? cfg.options.rhythmIconSpeedHard
     : c.level == L::EXPERT ? cfg.options.rhythmIconSpeedExpart
                            : cfg.options.rhythmIconSpeedMaster) = c.speed;
    const LiveRunResult r = RunLive(cfg);
    ASSERT_EQ(r.judgements.size(), 2u);
    for (const JudgementRecord& j : r.judgements) {
      const float hit = j.uniqueId == 1 ? 2.5f : 3.5f;
      EXPECT_NEAR(j.createdAt, hit - c.travel, 1.0f / 60.0f + 1e-4f) << j.uniqueId;
      EXPECT_EQ(j.result, R::PERFECT);
    }
  }
}

TEST(LiveRunner, LifeLostContinuesAtOnce) {
  LiveRunConfig cfg = Testing::RunConfig({{1, 8, 4, 1.0f}, {2, 12, 4, 1.5f}, {3, 16, 4, 2.0f}}, false);
  cfg.initLife = 150;  // two misses of 100 empty it
  const LiveRunResult r = RunLive(cfg);
  EXPECT_EQ(r.continues, 1);
  EXPECT_EQ(r.liveScore.hp, 150 - 100);  // reset to 150 at the second miss, then the third
  EXPECT_EQ(r.liveScore.miss, 0);
  ASSERT_EQ(r.judgements.size(), 3u);
  EXPECT_TRUE(r.ended);
}

TEST(LiveRunner, APauseInAHoldKeepsTheSongTheFingerAndTheJudgements) {
  LiveRunConfig cfg = Testing::RunConfig({{1, 8, 4, 2.0f, 1, 0, 2}, {2, 16, 4, 3.0f, 1, 1, 0}, {3, 20, 2, 3.5f}}, false);
  cfg.script = {At(1.995f, 1, P::Down, 4), At(3.0f, 1, P::Up, 4), At(3.495f, 2, P::Down, 2), At(3.6f, 2, P::Up, 2)};
  const LiveRunResult plain = RunLive(cfg);
  // 1.5 s, and a pause longer than the song and a minute: the frames of a pause are no play.
  for (const float seconds : {1.5f, 100.0f}) {
    SCOPED_TRACE(seconds);
    cfg.pauses = {{2.5f, seconds}};
    const LiveRunResult paused = RunLive(cfg);
    EXPECT_EQ(paused.pauses, 1);
    EXPECT_EQ(paused.frames, plain.frames + std::llround(seconds * 60.0f));  // at 60 fps on the frame clock only
    EXPECT_TRUE(paused.ended);
    ASSERT_EQ(paused.judgements.size(), 3u);
    for (const auto& j : paused.judgements) EXPECT_EQ(j.result, R::PERFECT) << j.uniqueId;
    EXPECT_FLOAT_EQ(paused.liveScore.play_time, plain.liveScore.play_time);
    EXPECT_EQ(paused.liveScore.score, plain.liveScore.score);
  }
}

TEST(LiveRunner, RejectsWhatCannotRun) {
  {
    LiveRunConfig cfg = HandFixture();
    cfg.songLength = 3601.0f;  // the headless song is written out: at most an hour
    EXPECT_THROW(RunLive(cfg), std::invalid_argument);
    cfg.songLength = 901.0f;  // longer than the sound engine plays a wave
    EXPECT_THROW(RunLive(cfg), std::invalid_argument);
  }
  LiveRunConfig cfg = HandFixture();
  cfg.fps = 0;
  EXPECT_THROW(RunLive(cfg), std::invalid_argument);
  cfg = HandFixture();
  cfg.windows.pop_back();
  cfg.windows.pop_back();  // no BAD row
  EXPECT_THROW(RunLive(cfg), std::invalid_argument);
}

TEST(LiveRunner, JsonCarriesTheRecordAndTheSequence) {
  const std::string json = LiveRunResultJson(RunLive(HandFixture()));
  for (const char* key : {"\"live_score\"", "\"skill_log_list\"", "\"judgements\"", "\"result\": \"PERFECT\"",
                          "\"max_combo\": 4", "\"full_combo\": true"})
    EXPECT_NE(json.find(key), std::string::npos) << key;
}

TEST(LiveRunner, ParsesInputScripts) {
  const auto script = ParseInputScript(
      R"({"touches": [{"time": 1.5, "finger": 2, "phase": "down", "lane": 3, "dy": 10},
                      {"time": 1.6, "phase": "up", "x": 5, "y": 6}], "pauses": [{"time": 2, "seconds": 0.5}]})");
  const auto& s = script.touches;
  ASSERT_EQ(script.pauses.size(), 1u);
  EXPECT_FLOAT_EQ(script.pauses[0].seconds, 0.5f);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].finger, 2);
  EXPECT_EQ(s[0].lane, 3);
  EXPECT_FLOAT_EQ(s[0].position.y, 10.0f);
  EXPECT_EQ(s[1].phase, P::Up);
  EXPECT_FALSE(s[1].lane.has_value());
  struct Bad {
    const char* text;
    const char* where;
  };
  for (const Bad& b : {Bad{"[]", "touches"}, Bad{"{\"touches\": [1]}", "touches[0]"},
                       Bad{R"({"touches": [{"time": 1, "phase": "tap", "lane": 1}]})", "phase"},
                       Bad{R"({"touches": [{"time": 1, "phase": "up", "lane": 9}]})", "lane"},
                       Bad{R"({"touches": [{"time": 1, "phase": "up"}]})", "\"x\""}, Bad{"{", "touches"},
                       Bad{R"({"touches": [], "pauses": {}})", "pauses"},
                       Bad{R"({"touches": [], "pauses": [{"time": 1, "seconds": -1}]})", "pauses[0]"},
                       // Numbers no float or int holds are refused before they are converted.
                       Bad{R"({"touches": [{"time": 1e300, "phase": "down", "lane": 1}]})", "\"time\" is out"},
                       Bad{R"({"touches": [{"time": 1, "finger": 1e300, "phase": "down", "lane": 1}]})", "finger"},
                       Bad{R"({"touches": [{"time": 1, "finger": 99999999999, "phase": "down", "lane": 1}]})",
                           "finger"},
                       Bad{R"({"touches": [{"time": 1, "finger": "a", "phase": "down", "lane": 1}]})", "finger"},
                       Bad{R"({"touches": [{"time": 1, "phase": "down", "lane": 4294967299}]})", "lane"},
                       Bad{R"({"touches": [{"time": 1, "phase": "down", "lane": 1, "dx": -1e300}]})", "dx"},
                       Bad{R"({"touches": [{"time": 1, "phase": "down", "x": 1, "y": 1e39}]})", "\"y\""},
                       Bad{R"({"touches": [], "pauses": [{"time": 1e39, "seconds": 1}]})", "pauses[0]"}}) {
    try {
      ParseInputScript(b.text);
      ADD_FAILURE() << b.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
    }
  }
}

// Every sample live and level: all PERFECT to the level's full combo with the life untouched,
// and the same record at 30, 60 and 120 frames per second.
TEST(LiveRunner, PlaysEverySampleChartAlikeAtEveryFrameRate) {
  const Tarsk::LIVE_LEVEL levels[] = {Tarsk::LIVE_LEVEL::NORMAL, Tarsk::LIVE_LEVEL::HARD, Tarsk::LIVE_LEVEL::EXPERT,
                                      Tarsk::LIVE_LEVEL::MASTER};
  for (std::uint32_t music = 1; music <= 5; ++music) {
    for (int k = 0; k < 4; ++k) {
      // The song's free live at each of its levels.
      const std::uint32_t liveId = music * 10 + 1;
      SCOPED_TRACE(testing::Message() << liveId << " level " << k + 1);
      LiveRunConfig cfg = LoadLiveConfig(LUMEVA_CONTENT_DIR, liveId, levels[k]);
      cfg.totalParam = 40000;
      std::string first;
      for (int fps : {30, 60, 120}) {
        cfg.fps = fps;
        const LiveRunResult r = RunLive(cfg);
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.liveScore.max_combo, cfg.fullCombo);
        EXPECT_EQ(r.liveScore.perfect, cfg.fullCombo);
        EXPECT_EQ(r.liveScore.miss, 0);
        EXPECT_EQ(r.liveScore.hp, cfg.initLife);
        EXPECT_GT(r.statusScore, 0);
        const std::string json = LiveRunResultJson(r);
        if (first.empty()) first = json;
        EXPECT_TRUE(json == first) << "the record at " << fps << " fps differs from the one at 30";
      }
    }
  }
}

TEST(LiveRunner, LoadLiveConfigNamesWhatIsMissing) {
  EXPECT_THROW(LoadLiveConfig(LUMEVA_CONTENT_DIR, 999, Tarsk::LIVE_LEVEL::NORMAL), std::invalid_argument);
  EXPECT_THROW(LoadLiveConfig("/nonexistent", 11, Tarsk::LIVE_LEVEL::NORMAL), std::invalid_argument);
  EXPECT_THROW(LoadLiveConfig(LUMEVA_CONTENT_DIR, 11, Tarsk::LIVE_LEVEL::NONE), std::invalid_argument);
}

// The client's form: the loaded master tables give the live the source tables give, around
// the chart the loader brings from the asset the level names.
class LiveRunnerTables : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    const std::string mst = std::string(LUMEVA_CONTENT_DIR) + "/mst/";
    const auto text = [&mst](const char* name) {
      std::ifstream in(mst + name, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(text("live.csv")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicLevelMstTable>(text("music_level.csv")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveInputResultMstTable>(text("live_input_result.csv")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveComboMstTable>(text("live_combo.csv")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveRuleMstTable>(text("live_rule.csv")));
  }
};

TEST_F(LiveRunnerTables, GiveTheLiveOfTheSourceTables) {
  // Without the live settings the chart path is the built-in template; with the sample's
  // settings it is the package's charts.
  EXPECT_EQ(LiveChartAsset(11u, Tarsk::LIVE_LEVEL::NORMAL), "BundleObjects/NoteData/chart_1_1.asset");
  LiveSettings::Load(LUMEVA_CONTENT_DIR "/settings", [](bool ok) { ASSERT_TRUE(ok); });
  for (const auto& [liveId, level, asset] : {std::tuple{11u, Tarsk::LIVE_LEVEL::NORMAL, "Charts/chart_1_1.json"},
                                             std::tuple{21u, Tarsk::LIVE_LEVEL::MASTER, "Charts/chart_2_4.json"}}) {
    SCOPED_TRACE(liveId);
    const LiveRunConfig files = LoadLiveConfig(LUMEVA_CONTENT_DIR, liveId, level);
    EXPECT_EQ(LiveChartAsset(liveId, level), asset);
    const LiveRunConfig tables = LiveConfigFromTables(liveId, level, files.chart);
    EXPECT_EQ(tables.chart.NoteList().size(), files.chart.NoteList().size());
    EXPECT_EQ(tables.bpm, files.bpm);
    EXPECT_EQ(tables.startWait, files.startWait);
    EXPECT_EQ(tables.endWait, files.endWait);
    EXPECT_EQ(tables.levelNumber, files.levelNumber);
    EXPECT_EQ(tables.fullCombo, files.fullCombo);
    EXPECT_EQ(tables.scoreCoeff, files.scoreCoeff);
    EXPECT_EQ(tables.level, level);
    EXPECT_EQ(tables.liveAttribute, files.liveAttribute);
    ASSERT_EQ(tables.windows.size(), files.windows.size());
    ASSERT_FALSE(tables.windows.empty());
    ASSERT_EQ(tables.judgementRows.size(), files.judgementRows.size());
    ASSERT_EQ(tables.comboTiers.size(), files.comboTiers.size());
    ASSERT_FALSE(tables.comboTiers.empty());
    // The live's play rules: live 21 counts only GOOD or better.
    ASSERT_EQ(tables.rules.size(), files.rules.size());
    ASSERT_EQ(tables.rules.size(), liveId == 21u ? 1u : 0u);
    for (const auto& rule : tables.rules) {
      EXPECT_EQ(rule.type, 1);
      EXPECT_EQ(rule.values, std::vector<std::int32_t>{3});
      EXPECT_EQ(rule.compareType, 2);
    }
    // Played alike.
    LiveRunConfig a = files, b = tables;
    a.totalParam = b.totalParam = 40000;
    EXPECT_EQ(LiveRunResultJson(RunLive(a)), LiveRunResultJson(RunLive(b)));
  }
  EXPECT_THROW(LiveChartAsset(999, Tarsk::LIVE_LEVEL::NORMAL), std::invalid_argument);
  EXPECT_THROW(LiveConfigFromTables(11, Tarsk::LIVE_LEVEL::NONE, NoteData{}), std::invalid_argument);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
