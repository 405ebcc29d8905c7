/*
 * Checks the script parser from text to records, then the typed reading of parameters and the
 * adventure helpers for folders, colours, font sizes and shakes. The parser tests go through
 * Parse, which makes a fresh parser for each text. Many cases pin down edge behaviour that scripts
 * can depend on, such as a quoted last column swallowing the next row's number, so a change there
 * alters how existing scripts read.
 */
#include "lumeva/adventure/ScriptParseSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fenlow/general/EnumUtils.h"
#include "lumeva/adventure/AdventureUtils.h"

namespace {

using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;

CommandList Parse(std::string_view text) { return ScriptParseSystem().Read(text); }

std::vector<std::string> Texts(const NormalCommandData& c) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < c.ParamCount(); ++i) out.push_back(*c.GetStrParam(static_cast<int>(i)));
  return out;
}

TEST(ScriptParseSystemTest, QuotedTalkTextTakesLineFeedsAndLosesItsQuotes) {
  const auto list = Parse("12|Talk|Mio|101|\"Hello$there\"|0|NORMAL|TALK|\r\n");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->LineNum(), 12);
  EXPECT_EQ(list[0]->CommandType(), CommandType::Talk);
  // The empty last entry comes from the bar that closes the row.
  EXPECT_EQ(Texts(*list[0]), (std::vector<std::string>{"Mio", "101", "Hello\nthere", "0", "NORMAL", "TALK", ""}));

  // A quoted text over two file lines is one parameter; the next row still parses.
  const auto two = Parse("3|Talk|Mio|101|\"first\r\nsecond\"|0||\n4|PlayBgm|12|\n");
  ASSERT_EQ(two.size(), 2u);
  // Parameters count from the column after the command: "Mio" is 0, "101" is 1 and the text is 2.
  EXPECT_EQ(*two[0]->GetStrParam(2), "first\nsecond");
  EXPECT_EQ(two[1]->LineNum(), 4);
  EXPECT_EQ(two[1]->CommandType(), CommandType::PlayBgm);
}

TEST(ScriptParseSystemTest, QuotesDecideWhetherLineBreaksStayInAPiece) {
  // A quoted last column takes the line break and the next row's number into itself.
  const auto joined = Parse("1|Talk|a|0|\"x\"\n2|Wait|5");
  ASSERT_EQ(joined.size(), 1u);
  // No bar closes the first row, so the piece runs from the first quote to the bar after 2. It
  // becomes "x$2", the row break is gone, and "Wait" and "5" follow as further Talk parameters.
  EXPECT_EQ(*joined[0]->GetStrParam(2), "x\n2");
  EXPECT_EQ(*joined[0]->GetStrParam(3), "Wait");
  // A piece whose only quote is its first character keeps the quote and its line breaks.
  const auto kept = Parse("1|Talk|a|0|\"x|\n2|Wait|5|\n");
  ASSERT_EQ(kept.size(), 2u);
  // The search for a quote starts at the second character and finds none, so the piece is copied
  // unchanged.
  EXPECT_EQ(*kept[0]->GetStrParam(2), "\"x");
  EXPECT_EQ(kept[1]->CommandType(), CommandType::Wait);
}

TEST(ScriptParseSystemTest, RowsWithoutACommandAreSkippedAndBadLineNumbersReadZero) {
  // Three rows survive. The empty rows and "no bars here" have too few columns, and "5||x|" has an
  // empty command. The two "\r" in a row end one line and make an empty one. " 7 " and "+8" still
  // read as line numbers.
  const auto list = Parse("\n|Wait|100|\n5||x|\nno bars here\n 7 |11|n|\r\r+8|PlayBgm|STOP|");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->LineNum(), 0);
  EXPECT_EQ(list[0]->CommandType(), CommandType::Wait);
  EXPECT_EQ(list[1]->LineNum(), 7);
  EXPECT_EQ(list[1]->CommandType(), CommandType::Talk);  // by number
  EXPECT_EQ(list[2]->LineNum(), 8);
}

TEST(ScriptParseSystemTest, ACommandNumberNamesItsEntryOfTheCommandTable) {
  // The first and last digits, signs and the table's ends.
  const std::pair<const char*, CommandType> cases[] = {
      {"1|0|a|", CommandType::ShowCharacter},        {"1|9|a|", CommandType::Wait},
      {"1|+0|a|", CommandType::ShowCharacter},       {"1|-0|a|", CommandType::ShowCharacter},
      {"1|1|a|", CommandType::ShowBackground},       {"1|27|a|", CommandType::TutorialNameInput},
      {"1| 0 |a|", CommandType::ShowCharacter},      {"1|ShowCharacter|a|", CommandType::ShowCharacter},
  };
  for (const auto& [text, type] : cases) {
    CommandList list;
    ASSERT_NO_THROW(list = Parse(text)) << text;
    ASSERT_EQ(list.size(), 1u) << text;
    EXPECT_EQ(list[0]->CommandType(), type) << text;
  }
  // Every command of the vocabulary, by its name and by its number.
  using Traits = Fenlow::EnumTraits<CommandType>;
  // A new command must raise this count, and the loop below wants the values to run from 0 without
  // gaps in table order.
  ASSERT_EQ(Traits::Count, 28u);
  for (std::size_t i = 0; i < Traits::Count; ++i) {
    const std::string name(Traits::Names[i]);
    const std::string number = std::to_string(static_cast<int>(Traits::Values[i]));
    EXPECT_EQ(static_cast<int>(Traits::Values[i]), static_cast<int>(i)) << name;
    EXPECT_EQ(Parse("1|" + name + "|a|")[0]->CommandType(), Traits::Values[i]) << name;
    EXPECT_EQ(Parse("1|" + number + "|a|")[0]->CommandType(), Traits::Values[i]) << number;
  }
  // Characters just outside the digits name no command.
  for (const char* text : {"1|/|a|", "1|:|a|"}) EXPECT_THROW(Parse(text), AdventureScriptError) << text;
}

TEST(ScriptParseSystemTest, AnUnknownCommandNameIsAScriptError) {
  // Names match whole and by case, so lower case, a joined pair and one extra letter all fail.
  for (const char* text : {"1|talk|a|", "1|Walk|", "1|ShowCharacter,Talk|", "1|Talkx|"})
    EXPECT_THROW(Parse(text), AdventureScriptError) << text;
  // Surrounding white space is no part of the name.
  EXPECT_EQ(Parse("1| Talk |a|")[0]->CommandType(), CommandType::Talk);
  // A number outside the command range is read; the player refuses it when it gets there.
  EXPECT_EQ(static_cast<int>(Parse("1|99|")[0]->CommandType()), 99);
  // One byte over the limit. The text has no bar, so without the size check it would be a skipped
  // row and nothing would throw.
  EXPECT_THROW(Parse(std::string(ScriptParseSystem::kMaxScriptBytes + 1, 'a')), AdventureScriptError);
}

TEST(ScriptParseSystemTest, EpisodeCommandsKeepBackgroundsStillsTalksAndBgm) {
  const auto list = Parse("1|ShowBackground|3|\n1|Wait|\n2|Talk|a|\n3|PlayBgm|4|\n4|ShowStill|5|\n4|ShowCharacter|1|\n");
  const auto episode = ScriptParseSystem::CreateEpisodeCommand(list);
  ASSERT_EQ(episode.size(), 4u);
  // Four of the six commands remain, in script order: background, talk, music, still.
  EXPECT_EQ(episode[1]->CommandType(), CommandType::Talk);
  EXPECT_EQ(episode[3]->CommandType(), CommandType::ShowStill);
}

TEST(CommandDataTest, TypedParametersReadNumbersOrNothing) {
  // Mixes text parameters with a stored integer and a stored floating-point number, because the
  // getters accept both kinds.
  const NormalCommandData c(1, CommandType::Wait,
                            {std::string(""), std::string("abc"), std::string(" -12 "), std::string("-1"), std::string("1.5"),
                             std::string("1,000.5"), std::string("4294967296"), std::int64_t{7}, 2.5});
  // An empty optional means that the getter must return nothing for that index.
  struct Case {
    int index;
    std::optional<std::int32_t> i;
    std::optional<std::uint32_t> u;
    std::optional<float> f;
  };
  // "-1" has no unsigned reading. "4294967296" is 2^32, one past the unsigned 32-bit range, so
  // only the float getter takes it. The comma in "1,000.5" is accepted as a group mark. Indexes 9
  // and -1 lie outside the nine parameters and read as nothing.
  const Case cases[] = {
      {0, {}, {}, {}},         {1, {}, {}, {}},       {2, -12, {}, -12.0f},  {3, -1, {}, -1.0f},
      {4, {}, {}, 1.5f},       {5, {}, {}, 1000.5f},  {6, {}, {}, 4294967296.0f}, {7, 7, 7u, 7.0f},
      {8, {}, {}, 2.5f},       {9, {}, {}, {}},       {-1, {}, {}, {}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.GetIntParam(k.index), k.i) << k.index;
    EXPECT_EQ(c.GetUintParam(k.index), k.u) << k.index;
    EXPECT_EQ(c.GetFloatParam(k.index), k.f) << k.index;
  }
  // Index 7 holds an integer, and the text getter does not convert it.
  EXPECT_EQ(c.GetStrParam(7), nullptr);
  // Values are joined by plain commas without quotes, so the comma inside "1,000.5" looks like a
  // separator.
  EXPECT_EQ(c.ToString(), "Wait:,abc, -12 ,-1,1.5,1,000.5,4294967296,7,2.5");
  // Value columns: any case, a name or a number; the default otherwise.
  const NormalCommandData e(1, CommandType::Talk, {std::string("large"), std::string("9"), std::string("LOUD"), std::string("")});
  // The default passed in differs from the expected value here, so a fallback would show. "LOUD",
  // the empty text and the absent index 4 do give the default.
  EXPECT_EQ(e.GetEnumParam(0, TALK_VOLUME::NORMAL), TALK_VOLUME::LARGE);
  EXPECT_EQ(static_cast<int>(e.GetEnumParam(1, TALK_VOLUME::NORMAL)), 9);
  EXPECT_EQ(e.GetEnumParam(2, TALK_VOLUME::SMALL), TALK_VOLUME::SMALL);
  EXPECT_EQ(e.GetEnumParam(3, TALK_VOLUME::SMALL), TALK_VOLUME::SMALL);
  EXPECT_EQ(e.GetEnumParam(4, TALK_VOLUME::SMALL), TALK_VOLUME::SMALL);
}

TEST(AdventureUtilsTest, ScenarioFoldersColoursSizesAndShakes) {
  using Tarsk::ADV_SCENARIO_TYPE;
  EXPECT_EQ(AdventureUtils::ToSubDirectory(ADV_SCENARIO_TYPE::EVENT), "Event/");
  EXPECT_EQ(AdventureUtils::ToSubDirectory(ADV_SCENARIO_TYPE::CARD), "");
  EXPECT_EQ(AdventureUtils::ToName(ADV_SCENARIO_TYPE::TUTORIAL), "チュートリアル");
  EXPECT_EQ(AdventureUtils::GetUseAdvScenarioTypes().size(), 5u);
  EXPECT_EQ(AdventureUtils::ToScenarioType("BundleObjects/Adventure/Scenario/Event/00000007.csv"), ADV_SCENARIO_TYPE::EVENT);
  // A path outside the scenario folders falls back to DEBUG, even with a familiar file name.
  EXPECT_EQ(AdventureUtils::ToScenarioType("elsewhere/00000007.csv"), ADV_SCENARIO_TYPE::DEBUG);
  EXPECT_EQ(AdventureUtils::GetProductionType("fade_out"), PRODUCTION_TYPE::FADE_OUT);
  EXPECT_EQ(AdventureUtils::GetProductionType("sideways"), PRODUCTION_TYPE::NONE);

  auto color = [](const char* text) {
    // GetColor takes a pointer, where null means no text, so the string needs a local to live in
    // during the call.
    const std::string s = text;
    return AdventureUtils::GetColor(&s);
  };
  EXPECT_EQ(AdventureUtils::GetColor(nullptr), std::nullopt);
  EXPECT_EQ(color(""), std::nullopt);
  // The number is read as red, green and blue bytes: 255 is 0x0000FF, blue, and 16711680 is
  // 0xFF0000, red.
  EXPECT_EQ(color("255"), Engine::Color(0, 0, 1, 1));
  EXPECT_EQ(color("16711680"), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(color("BLACK"), Engine::Color::black());
  // Colour names go by case, so "black" gives white. "0" gives white as well, and black is had
  // here by the name "BLACK".
  EXPECT_EQ(color("black"), Engine::Color::white());
  EXPECT_EQ(color("0"), Engine::Color::white());

  EXPECT_EQ(AdventureUtils::GetTalkFontSize(TALK_VOLUME::LARGE), 56);
  // A volume without a size of its own gets 40.
  EXPECT_EQ(AdventureUtils::GetTalkFontSize(static_cast<TALK_VOLUME>(12)), 40);

  // One second gives 15 offsets, so 0.05 seconds is less than one step (0.75) and leaves a single
  // zero offset with step 0.
  auto [none, noneStep] = AdventureUtils::ShakeAction(SHAKE_DIRECTION::HORIZONTAL, 10, 0.05f);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], Engine::Vector2(0, 0));
  EXPECT_EQ(noneStep, 0.0f);
  auto [offsets, step] = AdventureUtils::ShakeAction(SHAKE_DIRECTION::VERTICAL, 10, 1);
  ASSERT_EQ(offsets.size(), 15u);
  EXPECT_FLOAT_EQ(step, 1.0f / 15.0f);
  for (const auto& o : offsets) {
    // A vertical shake leaves x alone and keeps y within the given strength of 10.
    EXPECT_EQ(o.x, 0.0f);
    EXPECT_LE(std::fabs(o.y), 10.0f);
  }
  // A script's endless shake is cut to ten minutes of offsets, not an endless list.
  EXPECT_EQ(AdventureUtils::ShakeAction(SHAKE_DIRECTION::RANDOM, 10, 2.0e9f).first.size(), 9000u);
  // A duration that is not a number gives one offset, as a very short one does. The 9000 above is
  // 600 seconds at 15 offsets each.
  EXPECT_EQ(AdventureUtils::ShakeAction(SHAKE_DIRECTION::RANDOM, 10, NAN).first.size(), 1u);
}

}  // namespace
