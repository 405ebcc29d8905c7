/*
 * Checks how script columns become typed arguments, and then two neighbours that work on the same
 * scripts: the preload lists built from a whole parsed script, and the settings parsed from JSON.
 * The argument tests build a record by hand with Row and skip the script parser, so a failure
 * there points at a Read method or at the record's column getters. The preload test goes through
 * the real parser, so its result depends on parsing as well.
 */
#include "lumeva/adventure/CommandArgs.h"

#include <gtest/gtest.h>

#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/ScriptParseSystem.h"

namespace {

using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;

// Builds a record directly from column texts. The line defaults to 4, which is why many expected
// strings below begin with "#L4". An empty list stands for a row with no columns, while "" is a
// column that is present but empty.
NormalCommandData Row(CommandType type, std::vector<std::string> params, int line = 4) {
  std::vector<CommandParam> p(params.begin(), params.end());
  return NormalCommandData(line, type, std::move(p));
}

TEST(CommandArgsTest, StageArgumentsReadTheirColumnsWithTheirDefaults) {
  auto bg = ShowBackgroundArgs::Read(Row(CommandType::ShowBackground, {"RESET"}));
  EXPECT_TRUE(bg.IsReset);
  EXPECT_EQ(bg.BgId, "0");
  // No columns at all gives no id, unlike the reset above, which gives the id "0".
  EXPECT_EQ(ShowBackgroundArgs::Read(Row(CommandType::ShowBackground, {})).BgId, std::nullopt);
  EXPECT_EQ(ShowStillArgs::Read(Row(CommandType::ShowStill, {"st_02"})).StillId, "st_02");

  // 150 percent becomes 1.5 and 500 milliseconds become 0.5 seconds.
  auto scale = ScaleBackgroundArgs::Read(Row(CommandType::ScaleBackground, {"150", "500"}));
  EXPECT_FLOAT_EQ(scale.Scale, 1.5f);
  EXPECT_FLOAT_EQ(scale.Duration, 0.5f);
  auto none = ScaleBackgroundArgs::Read(Row(CommandType::ScaleBackground, {}));
  EXPECT_EQ(none.Scale, 0.0f);
  EXPECT_EQ(none.Duration, 0.0f);
  // Integer columns holding a fraction read 0.
  EXPECT_EQ(ScaleBackgroundArgs::Read(Row(CommandType::ScaleBackground, {"1.5", "2.5"})).Duration, 0.0f);

  auto move = MoveBackgroundArgs::Read(Row(CommandType::MoveBackground, {"10", "-20", "250"}, 9));
  EXPECT_EQ(move.ToString(), "#L9,offsetX:10,offsetY:-20,duration:0.25");

  // The empty colour must stay absent, the written NONE must become ALL, and 750 must stay in
  // milliseconds, unlike the duration in the case above.
  auto fade = PlayColorFadeArgs::Read(Row(CommandType::PlayColorFade, {"FADE_OUT", "", "NONE", "750", "0.5"}));
  EXPECT_TRUE(fade.IsValid());
  EXPECT_EQ(fade.FadeColor, std::nullopt);
  EXPECT_EQ(fade.FadeType, PRODUCTION_FADE_TYPE::ALL);
  EXPECT_EQ(fade.FadeTime, 750.0f);
  EXPECT_EQ(fade.FadeAlpha, 0.5f);
  EXPECT_FALSE(PlayColorFadeArgs::Read(Row(CommandType::PlayColorFade, {"SIDEWAYS"})).IsValid());

  // The empty third column must leave WaitTime without a value and must not shift the columns
  // after it.
  auto dark = PlayDarkArgs::Read(Row(CommandType::PlayDark, {"BLACK", "300", "", "400"}));
  EXPECT_EQ(dark.FadeColor, Engine::Color::black());
  EXPECT_EQ(dark.StartTime, 300.0f);
  EXPECT_EQ(dark.WaitTime, std::nullopt);

  auto shake = ShakeScreenArgs::Read(Row(CommandType::ShakeScreen, {"HORIZONTAL", "8", "300"}));
  EXPECT_EQ(shake.ShakeDirection, SHAKE_DIRECTION::HORIZONTAL);
  EXPECT_EQ(shake.Strength, 8.0f);
  EXPECT_FLOAT_EQ(shake.Duration, 0.3f);

  // A row with no columns keeps the default name and so resets every filter.
  auto filterAll = ShowFilterArgs::Read(Row(CommandType::ShowFilter, {}));
  EXPECT_TRUE(filterAll.IsResetAll);
  EXPECT_EQ(filterAll.Type, SCREEN_FILTER_TYPE::NONE);
  // The lower-case "front" is accepted, so enum words are matched without regard to case, while
  // the reset word in the last column sets IsReset alone.
  auto filterOne = ShowFilterArgs::Read(Row(CommandType::ShowFilter, {"rain", "front", "RESET"}));
  EXPECT_FALSE(filterOne.IsResetAll);
  EXPECT_TRUE(filterOne.IsReset);
  EXPECT_EQ(filterOne.Type, SCREEN_FILTER_TYPE::FRONT);
}

TEST(CommandArgsTest, CharacterArgumentsReadBlocksPositionsAndFaces) {
  // The block number is still read on a reset, and the empty position column falls back to NONE.
  auto show = ShowCharacterArgs::Read(Row(CommandType::ShowCharacter, {"RESET", "casual", "", "", "2"}));
  EXPECT_TRUE(show.IsReset);
  EXPECT_EQ(show.CharaId, 0u);
  EXPECT_EQ(show.BlockNo, 2);
  EXPECT_EQ(show.PositionId, POSITION_ID::NONE);
  // Lower-case "left_1" prints as LEFT_1 because ToString uses the enum's own name and not the
  // script's text. The empty fifth column gives block 0.
  auto named = ShowCharacterArgs::Read(Row(CommandType::ShowCharacter, {"101", "casual", "left_1", "FADE_IN_2", "", "BLACK"}, 3));
  EXPECT_EQ(named.ToString(),
            "#L3,characterId:101,imageName:casual,positionId:LEFT_1,productType:FADE_IN_2,blockNo:0,overlayType:BLACK");

  // Five columns are given, so 300 in the last one lands in PivotY and the offsets keep their
  // default of 0.
  auto morph = MorphingCharacterArgs::Read(Row(CommandType::MorphingCharacter, {"1", "120", "500", "0", "300"}));
  EXPECT_FLOAT_EQ(morph.Scale, 1.2f);
  EXPECT_FLOAT_EQ(morph.Duration, 0.5f);
  EXPECT_EQ(morph.PivotY, 300);
  EXPECT_FALSE(morph.IsReset);
  // The reset word sits in the scale column, so the flag is set and the scale reads 0.
  auto back = MorphingCharacterArgs::Read(Row(CommandType::MorphingCharacter, {"1", "RESET", "500"}));
  EXPECT_TRUE(back.IsReset);
  EXPECT_EQ(back.Scale, 0.0f);

  // The closing motion is given as the number 3 and prints by name, so enum columns take numbers
  // as well as words.
  EXPECT_EQ(PlayCharacterFacialArgs::Read(Row(CommandType::PlayCharacterFacial, {"0", "smile", "3"})).ToString(),
            "#L4,blockNo:0,FacialId:SMILE,CloseFacialId:CLOSE_EYES_AND_MOUTH");
  // "grin" is not a known face and falls back to NORMAL.
  EXPECT_EQ(PlayCharacterMotionArgs::Read(Row(CommandType::PlayCharacterMotion, {"0", "grin"})).MotionId, Tarsk::FaceType::NORMAL);
  EXPECT_EQ(MoveCharacterArgs::Read(Row(CommandType::MoveCharacter, {"1", "RIGHT_2"})).ToString(),
            "#L4,blockNo:1,movePositionId:RIGHT_2,moveSpeedId:SLOW");
}

TEST(CommandArgsTest, TextAndSoundArgumentsReadStopWordsSlotsAndSizes) {
  // Covers the fallbacks in one row: an empty id gives 0, the unknown volume "huge" gives NORMAL,
  // and the lower-case "telop" is still recognised.
  auto talk = TalkArgs::Read(Row(CommandType::Talk, {"Mio", "", "Hi", "", "huge", "telop"}));
  EXPECT_EQ(talk.DispName, "Mio");
  EXPECT_EQ(talk.CharaId, 0u);
  EXPECT_EQ(talk.TalkVolume, TALK_VOLUME::NORMAL);
  EXPECT_EQ(talk.ViewType, TEXT_VIEW_TYPE::TELOP);

  struct BgmCase {
    const char* word;
    bool stop;
    std::uint32_t id;
  };
  // The last two rows matter most: an unreadable word and a lower-case "stop" both give id 0
  // without being a stop.
  for (const BgmCase& c : {BgmCase{"STOP", true, 0}, BgmCase{"RESET", true, 0}, BgmCase{"12", false, 12},
                           BgmCase{"loud", false, 0}, BgmCase{"stop", false, 0}}) {
    auto bgm = PlayBgmArgs::Read(Row(CommandType::PlayBgm, {c.word}));
    EXPECT_EQ(bgm.IsStop, c.stop) << c.word;
    EXPECT_EQ(bgm.BgmId, c.id) << c.word;
  }
  // The written NONE in the type column must come out as ONE, and the lower-case "after" must
  // still parse.
  auto se = PlaySeArgs::Read(Row(CommandType::PlaySe, {"31", "NONE", "after", "2"}));
  EXPECT_EQ(se.SeType, SE_TYPE::ONE);
  EXPECT_EQ(se.PlayTiming, SE_TIMING::AFTER);
  EXPECT_EQ(se.ToString(), "SeId:31,SeNum:2,PlayTiming:AFTER,IsStop:False");
  // An empty column has no value, while 1500 below is kept as it stands and not divided into
  // seconds.
  EXPECT_EQ(WaitArgs::Read(Row(CommandType::Wait, {""})).WaitTime, std::nullopt);
  EXPECT_EQ(WaitArgs::Read(Row(CommandType::Wait, {"1500"})).WaitTime, 1500.0f);
  EXPECT_EQ(ShowLocationArgs::Read(Row(CommandType::ShowLocation, {"Studio"})).ToString(), "#L4,LocationName:Studio");
  EXPECT_EQ(ShowTitleArgs::Read(Row(CommandType::ShowTitle, {"Dawn", "01"})).ToString(), "#L4,TitleName:Dawn,TitleNumber:01");
  EXPECT_EQ(TutorialNameInputArgs::Read(Row(CommandType::TutorialNameInput, {})).ToString(), "#L4");
}

TEST(AdvDataTest, PreloadListsKeepEachNameOnceAndSkipResets) {
  const std::string script =
      "1|ShowBackground|12|\n2|ShowBackground|RESET|\n3|ShowBackground|12|\n3|ShowBackground|14|\n"
      "4|PlayBgm|STOP|\n5|PlayBgm|12|\n6|PlayBgm|13|\n"
      "7|ShowCharacter|101|a|\n8|ShowCharacter|101|b|\n9|ShowCharacter|101|a|\n10|ShowCharacter|RESET||||1|\n"
      "11|ShowCharacter|102||\n12|ShowStill|s1|\n13|PlayTelop|t1|x|\n13|PlayFlash|f1|\n"
      "14|ShowFilter|rain|1|\n15|ShowFilter|snow|all|\n16|ShowFilter|fog|NONE|\n17|ShowFilter|mist|7|\n18|ShowFilter|rain|ALL|\n";
  const AdvData data(ScriptParseSystem().Read(script));
  // 12 appears twice and is listed once, RESET is left out, and the order is that of first
  // appearance.
  EXPECT_EQ(data.BGIdList, (std::vector<std::string>{"12", "14"}));
  EXPECT_EQ(data.FirstBgmId, 12u);
  // ASSERT ends the test here if the size is wrong, so the indexing below cannot run past the end.
  // The two entries are characters 101 and 102; the reset row adds none.
  ASSERT_EQ(data.CharaImageIdList.size(), 2u);
  EXPECT_EQ(data.CharaImageIdList[0].first, 101u);
  EXPECT_EQ(data.CharaImageIdList[0].second, (std::vector<std::string>{"a", "b"}));
  // A character shown without an image name is still listed, with one empty name.
  EXPECT_EQ(data.CharaImageIdList[1].second, (std::vector<std::string>{""}));
  EXPECT_EQ(data.StillIdList, (std::vector<std::string>{"s1"}));
  EXPECT_EQ(data.TelopNameList, (std::vector<std::string>{"t1"}));
  EXPECT_EQ(data.FlashNameList, (std::vector<std::string>{"f1"}));
  // Three types have an entry although some have no filters, so looking up FRONT with at()
  // succeeds and gives an empty list.
  ASSERT_EQ(data.ScreenFilterList.size(), 3u);
  EXPECT_EQ(data.ScreenFilterList.at(SCREEN_FILTER_TYPE::ALL), (std::vector<std::string>{"rain", "snow"}));
  EXPECT_TRUE(data.ScreenFilterList.at(SCREEN_FILTER_TYPE::FRONT).empty());

  // With nothing but stop words there is no first track, so the id is 0, and a script without
  // filter commands leaves the filter map with no entries at all.
  const AdvData plain(ScriptParseSystem().Read("1|PlayBgm|STOP|\n2|PlayBgm|RESET|\n"));
  EXPECT_EQ(plain.FirstBgmId, 0u);
  EXPECT_TRUE(plain.ScreenFilterList.empty());

  AdventureLogData entry;
  // Both "(+)" marks must go, the one at the start and the one in the middle, with the spaces
  // around them left alone.
  entry.Text = "(+)and then(+) more";
  EXPECT_EQ(AdventureLogData::CopyForLog(entry).Text, "and then more");
}

TEST(AdventureSettingsTest, DefaultsLookupsAndTheShippedForm) {
  // Default-built settings have no fade list, so the lookup below gives 0 instead of failing.
  const Tarsk::AdventureSettings defaults;
  EXPECT_EQ(defaults.screenWaitTime, 500.0f);
  EXPECT_EQ(defaults.quickSpeed, 1.5f);
  EXPECT_EQ(defaults.GetCharaFadeTime(CHARACTER_PRODUCTION_TYPE::FADE_IN_1), 0.0f);

  // Fade type 1 is listed twice to show that the first entry, 300, wins. The key for quickSpeed is
  // left out, so it must keep its default of 1.5.
  auto s = Tarsk::AdventureSettings::Parse(R"({
    "imageCharaPositions": [{"x": -600, "y": 0}, {"x": -300}, {}, {}, {}, {"x": 9, "y": 9}],
    "charaFadeTimeList": [{"fadeType": 1, "fadeTime": 300}, {"fadeType": 1, "fadeTime": 900}],
    "darkTime": {"color": {"r": 0.1, "g": 0.1, "b": 0.2, "a": 1}, "startTime": 400, "waitTime": 200, "endTime": 400},
    "charaMoveSpeed": [800, 500, 250], "screenWaitTime": 650})");
  EXPECT_EQ(s->GetImagePosition(0), Engine::Vector2(-600, 0));
  EXPECT_EQ(s->GetImagePosition(5), Engine::Vector2(9, 9));
  // Six positions are given, so 5 is the last valid index; 6 and -1 both give the zero vector.
  EXPECT_EQ(s->GetImagePosition(6), Engine::Vector2(0, 0));
  EXPECT_EQ(s->GetImagePosition(-1), Engine::Vector2(0, 0));
  EXPECT_EQ(s->GetCharaFadeTime(CHARACTER_PRODUCTION_TYPE::FADE_IN_1), 300.0f);
  EXPECT_EQ(s->GetCharaMoveSpeed(2), 250);
  // Three speeds are given, so index 3 is one past the end and reads 0, as does -1 below.
  EXPECT_EQ(s->GetCharaMoveSpeed(3), 0);
  EXPECT_EQ(s->GetCharaMoveSpeed(-1), 0);
  EXPECT_EQ(s->GetDarkTime().StartTime(), 400.0f);
  EXPECT_EQ(s->screenWaitTime, 650.0f);
  EXPECT_EQ(s->quickSpeed, 1.5f);
  // The cases are a root that is not an object, cut-off JSON, text where a number belongs, and a
  // list element that is not an object. Each must throw instead of falling back to defaults.
  for (const char* bad : {"[]", "{", R"({"screenWaitTime": "long"})", R"({"charaFadeTimeList": [3]})"})
    EXPECT_THROW(Tarsk::AdventureSettings::Parse(bad), std::runtime_error) << bad;
}

}  // namespace
