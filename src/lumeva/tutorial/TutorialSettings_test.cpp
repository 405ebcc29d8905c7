/*
 * Checks the tutorial's settings and progress table against small JSON texts and, in the last
 * test, against the settings file that ships. The accessors of TutorialSettings are static and
 * answer from the instance last given to SetInstance, so the tests share that state and install
 * their own settings before relying on them. Per-band answers follow the favourite set with
 * FavoriteBand, except where the band is passed as an argument. The last test looks up the ids and
 * names it gets in columns of the sample CSV tables.
 */
#include "lumeva/tutorial/TutorialSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include "tarsk/masterdata/base/Csv.h"

namespace {

using namespace Tarsk;

// In each list the key is a band number: 1 answers for TRUV and 2 for PLOMRE. Live 7 is given to
// two bands on purpose, so that the list of lives has a duplicate to drop.
constexpr const char* kSettings = R"({
  "m_Scenario_Intro": "intro",
  "m_GroupSettingSoundId": [{"m_Key": 1, "m_Value": "11"}, {"m_Key": 2, "m_Value": "22"}],
  "m_SceneSoundKey": [{"m_Key": 2, "m_Value": "Bgm_Plomre"}],
  "m_ScenarioList_LiveEnd_ADV": [{"m_Key": 1, "m_Value": "live_end_truv"}, {"m_Key": 2, "m_Value": "live_end_plomre"}],
  "m_LiveSettings": {"m_BandCategorypLiveIdList": [{"m_BandCategory": 1, "m_LiveId": 7}, {"m_BandCategory": 2, "m_LiveId": 7},
                                                   {"m_BandCategory": 3, "m_LiveId": 9}]}
})";

TEST(TutorialSettings, PerBandValuesFollowTheFavouriteBandAndTheBandAskedFor) {
  // These two checks must stay ahead of SetInstance, since they describe the state before any
  // settings are installed.
  EXPECT_EQ(TutorialSettings::Scenario_LiveEnd(), "");  // nothing loaded: the empty values
  EXPECT_EQ(TutorialSettings::GetGroupSettingSoundId(BAND_CATEGORY::TRUV), 0u);
  auto settings = TutorialSettings::Parse(kSettings);
  // Set while the test still owns the object; after the move the settings are reached only through
  // the static accessors.
  settings->m_FavoriteBand = BAND_CATEGORY::NONE;  // no favourite chosen yet
  TutorialSettings::SetInstance(std::move(settings));
  // Without a favourite the per-band lookup gives the empty text, while the intro scenario belongs
  // to no band and is answered all the same.
  EXPECT_EQ(TutorialSettings::Scenario_LiveEnd(), "");
  EXPECT_EQ(TutorialSettings::Scenario_Intro(), "intro");
  TutorialSettings::FavoriteBand(BAND_CATEGORY::PLOMRE);
  // PLOMRE is key 2, so the second entry is picked here and the only entry of m_SceneSoundKey on
  // the next line.
  EXPECT_EQ(TutorialSettings::Scenario_LiveEnd(), "live_end_plomre");
  EXPECT_EQ(TutorialSettings::TargetGroupSoundKey(), "Bgm_Plomre");
  EXPECT_EQ(TutorialSettings::FavoriteGroupLiveId(), 7u);
  // The band-choice BGM is that of the band shown, whatever the favourite.
  EXPECT_EQ(TutorialSettings::GetGroupSettingSoundId(BAND_CATEGORY::TRUV), 11u);
  // ULVENA has no entry in the list, which gives 0 and not an exception.
  EXPECT_EQ(TutorialSettings::GetGroupSettingSoundId(BAND_CATEGORY::ULVENA), 0u);
  // A live shared by two bands is listed once.
  EXPECT_EQ(TutorialSettings::LiveInput().TutorialLiveIdList(), (std::vector<std::uint32_t>{7, 9}));
}

// The live's input answers: the settings' live and level, the rest fixed.
TEST(TutorialSettings, TheLiveSettingsAnswerTheTutorialLivesFixedInput) {
  TutorialSettings::SetInstance(TutorialSettings::Parse(R"({"m_LiveSettings": {"m_LiveId": 31, "m_LiveLevel": 2}})"));
  // Declared before the live because the callback holds it by reference.
  int results = 0;
  auto live = TutorialSettings::LiveInput();
  live.SetResultEvent([&results] { ++results; });
  EXPECT_EQ(live.LiveType(), LIVE_TYPE::FREE);
  EXPECT_EQ(live.LiveTypeValue(), 0u);
  EXPECT_EQ(live.LiveId(), 31u);
  EXPECT_EQ(live.LiveLevel(), static_cast<LIVE_LEVEL>(2));
  EXPECT_EQ(live.Stamina(), 0);
  EXPECT_EQ(live.DeckSlot(), 0u);
  EXPECT_FALSE(live.AutoPlay() || live.BluetoothAudio() || live.HasGuest() || live.UseStarAssist() || live.IsLiveTest());
  EXPECT_EQ(live.RecommendId(), 0u);
  EXPECT_EQ(live.LeaderIndex(), 2);
  EXPECT_TRUE(live.IsSkipNetwork());
  // Compares addresses: both accessors must hand out the same list, not two equal copies.
  EXPECT_EQ(&live.MainCards(), &live.CardList());
  live.ResultCallback().Call();
  EXPECT_EQ(results, 1);
}

TEST(TutorialSettings, ABadValueNamesItsKey) {
  try {
    TutorialSettings::Parse(R"({"m_LiveSettings": {"m_LiveId": "seven"}})");
    // FAIL leaves the test at once, so a parse that succeeds cannot pass unnoticed.
    FAIL() << "parsed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("m_LiveId"), std::string::npos) << e.what();
  }
  // Here the value is text by format, so Parse accepts "x1"; the error comes only when the lookup
  // turns it into a number.
  TutorialSettings::SetInstance(TutorialSettings::Parse(R"({"m_GroupSettingSoundId": [{"m_Key": 1, "m_Value": "x1"}]})"));
  EXPECT_THROW(TutorialSettings::GetGroupSettingSoundId(BAND_CATEGORY::TRUV), std::runtime_error);
}

TEST(TutorialProgressSettings, EachEntryCoversTheProgressUpToItsOwn) {
  // The first entry leaves Enable out and the second switches it off, so the checks can tell which
  // entry answered.
  const auto table = TutorialProgressSettings::Parse(R"({"m_curve": [[0, 0], [100, 100]],
    "m_progressTable": [{"Progress": 5, "Value": 20}, {"Progress": 10, "Value": 60, "Enable": false}]})");
  // ASSERT and not EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(table.Get(LOCAL_TUTORIAL_PROGRESS::ADV2_END), nullptr);
  // ADV2_END lies after 5 and not beyond 10, so the entry for 10 answers, whose Progress is
  // TUTORIAL_GACHA.
  EXPECT_EQ(table.Get(LOCAL_TUTORIAL_PROGRESS::ADV2_END)->Progress, LOCAL_TUTORIAL_PROGRESS::TUTORIAL_GACHA);
  // LIVE_HOME is past the last entry: there is no entry for it, and its progress below is 0.
  EXPECT_EQ(table.Get(LOCAL_TUTORIAL_PROGRESS::LIVE_HOME), nullptr);
  EXPECT_FALSE(table.GetEnable(LOCAL_TUTORIAL_PROGRESS::ADV2_END));
  EXPECT_TRUE(table.GetEnable(LOCAL_TUTORIAL_PROGRESS::ADV1));
  EXPECT_FLOAT_EQ(table.GetProgress(LOCAL_TUTORIAL_PROGRESS::LIVE_HOME), 0.0f);
  EXPECT_GT(table.GetProgress(LOCAL_TUTORIAL_PROGRESS::ADV2_END), table.GetProgress(LOCAL_TUTORIAL_PROGRESS::ADV1));
}

}  // namespace

namespace {

// The column `column` of a sample master table.
std::set<std::string> Column(const std::string& table, const std::string& column) {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/" + table + ".csv");
  const auto rows = Csv::Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  std::set<std::string> values;
  if (rows.empty()) return values;
  // An unknown column gives the header's width as index, which rows no wider than the header do
  // not reach, so the set stays empty.
  const auto at = static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), column) - rows[0].begin());
  // Starts at 1 because row 0 is the header; rows too short for the column are skipped.
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (at < rows[r].size()) values.insert(rows[r][at]);
  return values;
}

TEST(TutorialSettings, TheShippedSettingsNameRowsTheSampleContentHasForEveryBand) {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/settings/" + TutorialSettings::kAssetPath);
  ASSERT_TRUE(in) << "the package ships " << TutorialSettings::kAssetPath;
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TutorialSettings::SetInstance(TutorialSettings::Parse(text));
  // The sets hold the cells as text, so numeric ids are turned into decimal text before they are
  // looked up.
  const auto scenarios = Column("story_part", "scenario_id");
  const auto cues = Column("bgm", "cue_name");
  const auto bgms = Column("bgm", "id");
  const auto lives = Column("live", "id");
  const auto cards = Column("card", "id");
  EXPECT_TRUE(scenarios.count(TutorialSettings::Scenario_Intro()));
  EXPECT_TRUE(scenarios.count(TutorialSettings::Scenario_MemberDecision()));
  const auto live = TutorialSettings::LiveInput();
  for (std::uint32_t card : {live.m_Card1, live.m_Card2, live.m_Card3, live.m_Card4, live.m_Card5, live.m_Card6, live.m_Card7,
                             live.m_Card8, live.m_Card9})
    EXPECT_TRUE(cards.count(std::to_string(card))) << "card " << card;
  for (BAND_CATEGORY band : {BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE, BAND_CATEGORY::KORVENDA, BAND_CATEGORY::ULVENA}) {
    // Changes the installed settings, so the getters below that take no band answer for this one.
    TutorialSettings::FavoriteBand(band);
    // Adds the band's number to failure messages from this pass of the loop.
    SCOPED_TRACE(static_cast<int>(band));
    for (const std::string& scenario :
         {TutorialSettings::Scenario_GroupDecision(), TutorialSettings::Scenario_GroupSelectEnd(), TutorialSettings::Scenario_Gacha(),
          TutorialSettings::Scenario_GachaResult(), TutorialSettings::Scenario_MusicSelect(), TutorialSettings::Scenario_DeckConfilm(),
          TutorialSettings::Scenario_LiveResult(), TutorialSettings::Scenario_LiveEnd(), TutorialSettings::Scenario_NameInputAfter()})
      EXPECT_TRUE(scenarios.count(scenario)) << "scenario " << scenario;
    // The target sound is matched by cue name, the band-choice sound on the next line by its id.
    EXPECT_TRUE(cues.count(TutorialSettings::TargetGroupSoundKey())) << TutorialSettings::TargetGroupSoundKey();
    EXPECT_TRUE(bgms.count(std::to_string(TutorialSettings::GetGroupSettingSoundId(band))));
    EXPECT_TRUE(lives.count(std::to_string(TutorialSettings::FavoriteGroupLiveId())));
  }
}

}  // namespace
