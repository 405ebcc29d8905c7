/*
 * Checks the live helpers against small hand-built charts and option values, and against the
 * shipped tables where a result depends on rows. Plain tests pass all inputs as arguments, while
 * the fixtures install what the helpers read from elsewhere: files under a root directory, master
 * tables, and the option, rank, title and held-item sources. Those sources and the target frame
 * rate outlive a single test, so the fixtures that change them put them back in TearDown. Expected
 * values are mostly written as the arithmetic that leads to them, with cases on both sides of each
 * threshold.
 */
#include "lumeva/live/LiveUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/Time.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/StatusControls.h"
#include "lumeva/live/testing/LiveTestCards.h"
#include "lumeva/live/testing/LiveTestCharts.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/music/LiveComboMstTable.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Lumeva {
namespace {

class LoadNoteData : public ::Testing::EngineTest {};

// The order matters: the first three calls use the path template in force before any settings
// asset is loaded, and the last one uses the template loaded in between. The chart file stays on
// disk throughout, so the changed template alone turns the same call from success into an error.
TEST_F(LoadNoteData, FollowsTheSettingsTemplateInsideTheRoot) {
  // An output file stream creates a file but not its directories, so they have to exist first.
  std::filesystem::create_directories(root / "BundleObjects/NoteData");
  // The empty first entry is the unplayed row 0, which NoteList keeps, hence a size of 2 for one
  // playable note. The stream is a temporary, so the file is flushed and closed before the next
  // line reads it.
  std::ofstream(root / "BundleObjects/NoteData/chart_1_1.asset") << R"({"m_NoteList":[{},{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1}]})";
  EXPECT_EQ(LiveUtils::LoadNoteData(root, "chart_1_1").NoteList().size(), 2u);
  // This name is well formed but has no file; the next one is refused because it is not a plain
  // file name. Both end in the same exception type.
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "chart_9_9"), NoteDataError);
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "../../etc/passwd"), NoteDataError);

  std::filesystem::create_directories(root / "BundleObjects/Live");
  std::ofstream(root / Scenes::Live::LiveSettings::kAssetPath) << R"({"m_NoteDataPath":"../{0}"})";
  Scenes::Live::LiveSettings::Load(root, [](bool ok) { EXPECT_TRUE(ok); });
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "chart_1_1"), NoteDataError);  // template leaves the root
}

namespace {
// Builds `notes` playable rows with ids from 1, positions 4 apart, lanes cycling through 0 to 8
// and times a quarter of a second apart from 1 s. With 0 the chart has no playable row.
NoteData ChartOfNotes(int notes) {
  std::vector<Testing::Row> rows;
  for (int i = 0; i < notes; ++i) rows.push_back({i + 1, 4 * i, i % 9, 1.0f + 0.25f * static_cast<float>(i)});
  return Testing::MakeChart(rows);  // with the unplayed row 0 before them
}
}  // namespace

// Base 8000 * 0.0125 = 100, level 1.5, PERFECT 1.0: 150 a note before bonuses. With tiers at
// 0, 50 and 100 the first note already takes the rate of the tier at 50 (ceil(150 * 1.05) =
// 158) and the 50th the rate of the tier at 100 (165); the last tier leaves the queue there.
TEST(EstimatePerfectScore, EachNoteTakesTheTierAfterTheOneItsCountHasReached) {
  const std::vector<LiveUtils::ComboTier> tiers = {{100, 0.1f}, {0, 0.0f}, {50, 0.05f}};  // any order
  struct Case {
    int notes;
    std::int32_t expected;
  };
  // The counts straddle both borders. Up to 49 notes each earns 158; the 50th is the first at 165,
  // so 50 notes give 7742 + 165 = 7907. Nothing changes at 100, because the last tier has been in
  // use since note 50.
  for (const Case& c : {Case{1, 158}, Case{49, 49 * 158}, Case{50, 49 * 158 + 165}, Case{51, 49 * 158 + 2 * 165},
                        Case{99, 49 * 158 + 50 * 165}, Case{100, 49 * 158 + 51 * 165}, Case{101, 49 * 158 + 52 * 165}})
    EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.5f, 1.0f, tiers, 8000, ChartOfNotes(c.notes)), c.expected) << c.notes;
  // Tiers sharing a combo number are taken one a note: 0 (+0), 0 (+50%), 1 (+25%), 3 (+75%)
  // give note 1 the 50%, note 2 the 25% and notes from 3 on the 75%.
  const std::vector<LiveUtils::ComboTier> shared = {{0, 0.0f}, {0, 0.5f}, {1, 0.25f}, {3, 0.75f}};
  // At note 1 the count has reached 0, so the queue moves one step to the second tier at 0 (150).
  // Note 2 moves on to the tier at 1 (125) and note 3 to the tier at 3 (175). This relies on equal
  // combo numbers keeping their given order: with the two tiers at 0 swapped, note 1 would earn
  // 100.
  for (const Case& c : {Case{1, 150}, Case{2, 150 + 125}, Case{3, 150 + 125 + 175}, Case{4, 150 + 125 + 2 * 175}})
    EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, shared, 8000, ChartOfNotes(c.notes)), c.expected) << c.notes;
  // One tier: its rate throughout.
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {{0, 0.3f}}, 8000, ChartOfNotes(10)), 10 * 130);
}

TEST(EstimatePerfectScore, CoefficientsMissingRowsAndSaturation) {
  struct Case {
    std::optional<float> level;
    std::optional<float> perfect;
    std::int32_t status;
    std::int32_t expected;
  };
  const NoteData two = ChartOfNotes(2);
  // Status 8001 shows the rounding up: 8001 * 0.0125 = 100.0125 becomes 101 a note, and the
  // missing PERFECT row counts as 1, giving 202. A missing level row gives 0 instead. The 1e30
  // coefficient goes far past the int range and has to stop at its largest value.
  for (const Case& c : {Case{std::nullopt, 1.0f, 8000, 0}, Case{1.0f, std::nullopt, 8001, 2 * 101},
                        Case{1.0f, 0.5f, 8000, 2 * 50}, Case{1.0f, 1.0f, 0, 0},
                        Case{1.0e30f, 1.0f, 8000, 2147483647}}) {
    EXPECT_EQ(LiveUtils::EstimatePerfectScore(c.level, c.perfect, {{0, 0.0f}}, c.status, two), c.expected)
        << c.status;
  }
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {{0, 0.0f}}, 8000, Testing::MakeChart({})), 0);
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {{0, 0.0f}}, 8000, ChartOfNotes(0)), 0);  // the unplayed row only
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {}, 8000, two), 200);  // no tiers: no bonus
}

// The live's options as times.
class LiveOptionTimes : public ::testing::Test {
 protected:
  // The option source and the target frame rate are global, so a test that left them set would
  // change the times seen by later tests. A null source brings back a new player's defaults, and
  // -1 the platform's default frame rate.
  void TearDown() override {
    LiveUtils::SetOptionSource(nullptr);
    Engine::Time::setTargetFrameRate(-1);
  }
  // The lambda holds its own copy of the options, so changing the caller's struct afterwards has
  // no effect until Use is called again.
  static void Use(LiveOptions o) {
    LiveUtils::SetOptionSource([o] { return o; });
  }
};

TEST_F(LiveOptionTimes, MarkerTravelTimeFromTheNoteSpeed) {
  struct Case {
    float speed;
    float seconds;
  };
  // The times follow 1.725 - 0.125 * speed: speed 5 gives 1.725 - 0.625 = 1.1 s. The result is
  // held between 0.1 s, reached at speed 13, and 4.6 s, reached at -23, so 40 and -24 give the
  // same times as those ends.
  for (const Case& c : {Case{0, 1.725f}, Case{1, 1.6f}, Case{5, 1.1f}, Case{9, 0.6f}, Case{13, 0.1f}, Case{40, 0.1f},
                        Case{-23, 4.6f}, Case{-24, 4.6f}, Case{-22, 4.475f}})
    EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(c.speed), c.seconds, 1e-5f) << c.speed;
  // The level form reads the level's saved speed: a new player's, then the player's own.
  EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(Tarsk::LIVE_LEVEL::NORMAL), LiveUtils::GetMarkerMoveTime(4.0f), 1e-6f);
  EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(Tarsk::LIVE_LEVEL::NONE), 1.725f, 1e-6f);
  LiveOptions o;
  // Each level gets a different speed, so reading another level's option would show up as a time
  // at least half a second off.
  o.rhythmIconSpeedNormal = 1;
  o.rhythmIconSpeedHard = 5;
  o.rhythmIconSpeedExpart = 9;
  o.rhythmIconSpeedMaster = 13;
  Use(o);
  struct LevelCase {
    Tarsk::LIVE_LEVEL level;
    float seconds;
  };
  for (const LevelCase& c : {LevelCase{Tarsk::LIVE_LEVEL::NORMAL, 1.6f}, LevelCase{Tarsk::LIVE_LEVEL::HARD, 1.1f},
                             LevelCase{Tarsk::LIVE_LEVEL::EXPERT, 0.6f}, LevelCase{Tarsk::LIVE_LEVEL::MASTER, 0.1f},
                             LevelCase{Tarsk::LIVE_LEVEL::NONE, 1.725f}})
    EXPECT_NEAR(LiveUtils::GetMarkerMoveTime(c.level), c.seconds, 1e-5f) << static_cast<int>(c.level);
}

// The offset is the option in sixtieths of a second times 0.4, the same at every frame rate.
TEST_F(LiveOptionTimes, LaneTapOffsetBySideAtEveryFrameRate) {
  // Three different values tell the sides apart. Lanes 0 and 3 must take the right option (9 / 60
  // * 0.4 = 0.06 s), lane 4 the centre one and lanes 5 and 8 the left one; 3 and 5 are the lanes
  // next to the centre, where a shifted border would show.
  LiveOptions o;
  o.tapTimingLeft = 3;
  o.tapTimingCenter = 6;
  o.tapTimingRight = 9;
  Use(o);
  struct Case {
    int fps;  // -1: the platform default, taken as 60
    int lane;
    float seconds;
  };
  for (const Case& c : {Case{-1, 0, 9 / 60.0f * 0.4f}, Case{-1, 3, 9 / 60.0f * 0.4f}, Case{-1, 4, 6 / 60.0f * 0.4f},
                        Case{-1, 5, 3 / 60.0f * 0.4f}, Case{-1, 8, 3 / 60.0f * 0.4f}, Case{30, 4, 6 / 60.0f * 0.4f},
                        Case{120, 0, 9 / 60.0f * 0.4f}}) {
    Engine::Time::setTargetFrameRate(c.fps);
    EXPECT_NEAR(LiveUtils::GetLaneTapOffset(c.lane), c.seconds, 1e-6f) << c.fps << " fps, lane " << c.lane;
  }
  // The lane options are still installed here, so this also shows that they do not enter the
  // Bluetooth delay.
  EXPECT_EQ(LiveUtils::GetTapTimingDelay(true), 0.0f);
  LiveUtils::SetOptionSource(nullptr);
  EXPECT_EQ(LiveUtils::GetLaneTapOffset(4), 0.0f);  // a new player taps on time
}

TEST_F(LiveOptionTimes, IconDelayAndFallCurves) {
  struct Case {
    int attenuation;
    float delay;
  };
  // Only type 1 selects the shorter delay; unknown and negative values fall back to ICON_DELAY.
  for (const Case& c : {Case{0, 0.515f}, Case{1, 0.225f}, Case{2, 0.515f}, Case{-1, 0.515f}}) {
    LiveOptions o;
    o.iconAttenuationType = c.attenuation;
    Use(o);
    EXPECT_FLOAT_EQ(LiveUtils::GetIconDelay(), c.delay) << c.attenuation;
  }
  EXPECT_FLOAT_EQ(LiveUtils::CalcMarkerProgressRateF(1.0f), 1.0f);
  // These three points lie on exp((t - 1) * 4.2730045). At 0 that is about 0.01394, close to
  // StartRate but not equal to it.
  EXPECT_NEAR(LiveUtils::CalcMarkerProgressRateF(0.0f), 0.01394f, 1e-5f);
  EXPECT_NEAR(LiveUtils::CalcMarkerProgressRateF(0.5f), std::exp(-0.5f * 4.2730045f), 1e-6f);
  // The curve runs from StartRate to 1 whatever the delay; between, the quadratic form.
  for (float delay : {0.225f, 0.515f}) {
    EXPECT_NEAR(LiveUtils::CalcAnimeRate(1.0f, delay), 1.0f, 1e-6f);
    for (float rate : {0.0f, 0.25f, 0.5f, 0.75f}) {
      // First the rate is mapped onto StartRate to EndRate, 0.98608 being their difference. The
      // next two lines then evaluate a quadratic Bezier curve with control values StartRate, delay
      // and 1 at r. For rate 0.5 and delay 0.515, r is 0.50696, b about 0.268 and the result about
      // 0.518.
      const float r = rate * 0.98608f + 0.01392f;
      const float b = 0.01392f + (delay - 0.01392f) * r;
      EXPECT_NEAR(LiveUtils::CalcAnimeRate(rate, delay), b + r * ((1 - delay) * r + delay - b), 1e-6f) << rate;
    }
  }
}

TEST(LiveUtilsSettings, ResetValuesRestoresTheBoostSelections) {
  namespace S = Tarsk::StaminaUtils;
  // Every setting starts away from its default, so a reset that skipped one would be noticed. The
  // values live in two places, the stamina settings and LiveUtils, and one ResetValues call has to
  // restore both.
  S::Settings::SelectStaminaBoost = 3;
  S::Settings::SelectMultiStaminaBoost = 4;
  S::Settings::LpCampaignValue = 0.25f;
  LiveUtils::SelectEventStaminaBoost = 5;
  LiveUtils::ResetValues();
  EXPECT_EQ(S::Settings::SelectStaminaBoost, 1);
  EXPECT_EQ(S::Settings::SelectMultiStaminaBoost, 1);
  EXPECT_FLOAT_EQ(S::Settings::LpCampaignValue, 0.5f);
  EXPECT_EQ(LiveUtils::SelectEventStaminaBoost, 1);
}

// Returns the whole text of a shipped table; a file that cannot be opened gives an empty string.
std::string ContentTable(const char* name) {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/" + name + ".csv");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped live 11 (borders 20000, 40000, 60000, 80000; multiplayer twice those) with its
// level and judgement tables.
class LiveUtilsTables : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    // A failed ASSERT here ends SetUp and keeps the test body from running, so no test uses `live`
    // while it is still null.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ContentTable("release_label")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicMstTable>(ContentTable("music")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(ContentTable("live")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicLevelMstTable>(ContentTable("music_level")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveInputResultMstTable>(ContentTable("live_input_result")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveComboMstTable>(ContentTable("live_combo")));
    // Built last because it takes its row from the live table loaded above.
    live = std::make_unique<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(11u));
  }
  std::unique_ptr<Tarsk::LiveData> live;
};

TEST_F(LiveUtilsTables, JudgementWindowsAndTheEstimateFromTheTables) {
  EXPECT_FLOAT_EQ(LiveUtils::GetPerfectSliderOffsetTime(), 0.06f);
  const auto* bad = Tarsk::LiveInputResultMstTable::Get(Tarsk::INPUT_RESULT_TYPE::BAD).get();
  ASSERT_NE(bad, nullptr);
  // Compared with the row's own columns rather than with literals, so the check is about which
  // column is chosen and holds whatever windows the table gives.
  EXPECT_FLOAT_EQ(LiveUtils::GetMissOffsetTime(false), bad->OffsetTimeSec());
  EXPECT_FLOAT_EQ(LiveUtils::GetMissOffsetTime(true), bad->OffsetTimeSecSlider());
  const NoteData two = Testing::MakeChart({{1, 0, 0, 1.0f}, {2, 4, 1, 2.0f}});
  // Level NORMAL of music 1: coefficient 1.0, PERFECT 1.0; the first notes already take the
  // 5% of the combo table's tier at 50.
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(*live, Tarsk::LIVE_LEVEL::NORMAL, 8001, two), 2 * 107);  // ceil(101 * 1.05)
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(*live, Tarsk::LIVE_LEVEL::HARD, 8000, two), 2 * 111);    // ceil(105 * 1.05)
  // For a level the live lacks, the estimate quietly gives 0, while loading its chart throws.
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(*live, Tarsk::LIVE_LEVEL::NONE, 8000, two), 0);
  EXPECT_THROW(LiveUtils::LoadNoteData(root, *live, Tarsk::LIVE_LEVEL::NONE), NoteDataError);
}

TEST_F(LiveUtilsTables, ScoreRankGauge) {
  const std::vector<float> gauge = {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 1.0f};
  struct Case {
    Tarsk::LIVE_TYPE type;
    std::int32_t score;
    float rate;
  };
  using T = Tarsk::LIVE_TYPE;
  // Between two borders the rate is interpolated linearly: 50000 is halfway from 40000 (0.3) to
  // 60000 (0.5), so 0.4. 90000 gives 0.85, halfway from 0.7 to 1, as the live's maximum is 100000.
  // EVENT_HOMEWORK uses the doubled borders, so 20000 is only half of its first one and gives
  // 0.05. Scores below 0 or above the maximum stay at the ends.
  for (const Case& c : {Case{T::FREE, 0, 0.0f}, Case{T::FREE, 10000, 0.05f}, Case{T::FREE, 20000, 0.1f},
                        Case{T::FREE, 50000, 0.4f}, Case{T::FREE, 90000, 0.85f}, Case{T::FREE, 100000, 1.0f},
                        Case{T::FREE, 250000, 1.0f}, Case{T::FREE, -5000, 0.0f}, Case{T::EVENT_HOMEWORK, 20000, 0.05f},
                        Case{T::EVENT_HOMEWORK, 40000, 0.1f}, Case{T::EVENT_HOMEWORK, 200000, 1.0f}})
    EXPECT_NEAR(LiveUtils::CalculateScoreRankGaugeRate(c.type, *live, c.score, gauge), c.rate, 1e-6f)
        << static_cast<int>(c.type) << " " << c.score;
  // Five positions are one too few, so the result is 1 even for a score of 0.
  EXPECT_EQ(LiveUtils::CalculateScoreRankGaugeRate(T::FREE, *live, 0, std::span(gauge).first(5)), 1.0f);
  // A gauge whose positions overshoot stays within 0 and 1.
  const std::vector<float> wide = {0.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
  // 15000 is three quarters of the way to the first border, and 0.75 * 2.0 = 1.5 is cut to 1.
  EXPECT_EQ(LiveUtils::CalculateScoreRankGaugeRate(T::FREE, *live, 15000, wide), 1.0f);
}

class UnmetConditions : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
  }
  // The held amounts, the rank and the title come from global sources, so they are cleared here
  // before the base fixture is torn down.
  void TearDown() override {
    Tarsk::HeldAmounts::Set(nullptr);
    Tarsk::UserRankPort::SetRankSource(nullptr);
    LiveUtils::SetCurrentTitleSource(nullptr);
    EngineTest::TearDown();
  }
  const Tarsk::CardData* Card(std::uint32_t cardId) { return cards.Add(cardId); }
  // Parses condition rows straight from text without loading them as the master table. The column
  // header is added here, so `body` holds data rows only, each ending in a newline.
  static LiveUtils::ConditionList Rows(const std::string& body) {
    LiveUtils::ConditionList out;
    for (auto& r : Tarsk::LiveConditionMstTable::ParseCsvToObjects(
             "master_live_id,number,detail,type,values,amount,compare_type,master_release_label_id\n" + body))
      out.push_back(std::make_shared<const Tarsk::LiveConditionMst>(std::move(r)));
    return out;
  }
  // Reduces a list to its row numbers in list order, so comparing the result also checks that the
  // query's order is kept.
  static std::vector<std::uint32_t> Numbers(const LiveUtils::ConditionList& list) {
    std::vector<std::uint32_t> n;
    for (const auto& r : list) n.push_back(r->Number());
    return n;
  }
  Testing::OwnedCards cards{1000};
};

// The rows show how the comparison types work: 1 is equal, 2 is at least and 3 is at most, while
// an unknown type such as 7 counts as met. Cards are counted once per copy in the deck, so `a`
// counts twice.
TEST_F(UnmetConditions, EachKindCountedAndCompared) {
  const Tarsk::CardData* a = Card(1);
  const Tarsk::CardData* b = Card(4);  // another character, group and type
  ASSERT_NE(a->CharacterId(), 0u);
  // The ids come from the card itself, so the rows below follow whatever the card table says about
  // it.
  const std::string ch = std::to_string(a->CharacterId()), grp = std::to_string(a->GroupId()),
                    type = std::to_string(static_cast<int>(a->CardType())), id = std::to_string(a->CardId());
  // Rows numbered by what they expect of the deck [a, a, b]: 1xx met, 2xx unmet.
  const auto query = Rows("1,101,,CHARACTER,[" + ch + "],2,2,1\n" +      // a twice: 2 >= 2
                          "1,201,,CHARACTER,[" + ch + "],3,2,1\n" +      // 2 < 3
                          "1,102,,GROUP,[" + grp + "],1,2,1\n" +
                          "1,202,,CARD,[" + id + "],1,1,1\n" +           // 2 != 1
                          "1,103,,CARD,[" + id + "],2,1,1\n" +
                          "1,203,,CARD_TYPE,[" + type + "],0,3,1\n" +    // at least 2 > 0
                          "1,104,,CARD,[999999],0,3,1\n" +
                          "1,105,,CARD,[" + id + "],9,7,1\n" +           // unknown comparison: met
                          "1,106,,USER_RANK,[],10,2,1\n" +
                          "1,204,,USER_RANK,[],10,3,1\n" +
                          "1,205,,TITLE,[7],0,0,1\n" +                   // title not listed
                          "1,107,,TITLE,[4/5],9,1,1\n" +
                          "1,206,,ITEM,[30/31],1,2,1\n" +                // item 31 not held
                          "1,108,,ITEM,[30],1,2,1\n" +
                          "1,109,,NONE,[],5,1,1\n");
  // Rank 12 meets "at least 10" (106) but not "at most 10" (204). Title 5 is in [4/5], which is
  // enough for 107 although its amount of 9 would not match anything. Two of item 30 satisfy 108,
  // but 206 also lists item 31, and each listed item has to reach the amount.
  Tarsk::UserRankPort::SetRankSource([] { return 12; });
  LiveUtils::SetCurrentTitleSource([] { return 5u; });
  Tarsk::ModelTesting::SettableHeldAmounts::Install()->items[30] = 2;
  // The null entry is skipped, so the counts are those of a, a and b.
  EXPECT_EQ(Numbers(LiveUtils::CreateUnmatchedLiveConditionList(query, {a, a, nullptr, b})),
            (std::vector<std::uint32_t>{201, 202, 203, 204, 205, 206}));
  EXPECT_TRUE(LiveUtils::CreateUnmatchedLiveConditionList(LiveUtils::ConditionList{}, {a}).empty());
}

TEST_F(UnmetConditions, DecksThroughTheCardManager) {
  const Tarsk::CardData* a = Card(1);
  // Row 1 wants the card at least once, row 2 its character exactly once, and row 3 a rank of at
  // least 0, which is met without any rank source or card.
  const auto query = Rows("1,1,,CARD,[" + std::to_string(a->CardId()) + "],1,2,1\n1,2,,CHARACTER,[" +
                          std::to_string(a->CharacterId()) + "],1,1,1\n1,3,,USER_RANK,[],0,2,1\n");
  Tarsk::ProtocolData::Deck record;
  // Of these ids only the first belongs to a card that is handed out below; 0 and 77 match none
  // and add nothing to the counts.
  record.main_card_ids = {a->UniqueId(), 0, 77};
  const Tarsk::DeckData deck(record);
  EXPECT_TRUE(LiveUtils::CreateUnmatchedLiveConditionList(query, nullptr).empty());
  // A null first argument selects the overload that takes a live, which has no conditions to
  // report without one.
  EXPECT_TRUE(LiveUtils::CreateUnmatchedLiveConditionList(nullptr, &deck).empty());
  // No card manager: every card is missing and counts 0.
  EXPECT_EQ(Numbers(LiveUtils::CreateUnmatchedLiveConditionList(query, &deck)), (std::vector<std::uint32_t>{1, 2}));
  // The deck holds only ids, and they are looked up on each call. The same deck and query
  // therefore change their result once the card is held: `a` now counts 1, which meets both rows 1
  // and 2.
  Tarsk::ModelTesting::SettableHeldAmounts::Install()->owned = {a};
  EXPECT_TRUE(LiveUtils::CreateUnmatchedLiveConditionList(query, &deck).empty());
}

}  // namespace
}  // namespace Lumeva
