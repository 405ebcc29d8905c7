/*
 * Checks which line the system voice calls choose and which callbacks they make, against small
 * tables written and loaded before each test. The rows are laid out so that the text handed back
 * tells which table and row won. A text of "-" means the text callback never ran, while an empty
 * text means it ran with nothing to play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/sound/SysVoice.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;
using T = SYSTEM_VOICE_TYPE;

class SysVoiceTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the draws repeat from run to run.
    SysVoice::Seed(7);
    // Card 1 has voice set 5, card 2 none, card 3 set 6 (DAY lines of date 9 only).
    ASSERT_TRUE(WriteAndLoad<CardMstTable>("id,master_character_id,master_card_sys_voice_id\n1,101,5\n2,101,0\n3,102,6\n"));
    std::string card = "id,num,master_voice_id,system_voice_type,value,text_ja,text_en\n";
    // Ten TOUCH lines stand against one TIME line, so that drawing by line and drawing by type
    // give clearly different counts.
    for (int i = 0; i < 10; ++i) card += "5," + std::to_string(i) + ",1,TOUCH,0,touch,\n";
    card += "5,10,2,TIME,0,time,\n6,0,1,DAY,9,day9,\n";
    ASSERT_TRUE(WriteAndLoad<CardSysVoiceMstTable>(card));
    // Voice id 99 is left out of the voice table below, which makes the LOGO line one that can be
    // chosen but has no voice row.
    ASSERT_TRUE(WriteAndLoad<CharacterSysVoiceMstTable>(
        "id,num,master_voice_id,master_character_id,system_voice_type,value,text_ja,text_en\n"
        "1,0,1,101,TOUCH,0,chara,\n2,0,3,102,DAY,8,chara day8,\n3,0,99,101,LOGO,0,novoice,\n"));
    ASSERT_TRUE(WriteAndLoad<VoiceMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                            "1,0,V,v1,1\n2,0,V,v2,1\n3,0,V,v3,1\n"));
  }
  // Text handed to the callback ("-" when none) and completions of one play.
  std::pair<std::string, int> Play(std::uint32_t card, SysVoice::Types types, SysVoice::DateIds dates = {}) {
    // The callbacks capture these locals by reference, so they have to run before Play returns.
    std::string text = "-";
    int done = 0;
    SysVoice::PlaySysVoice(card, false, SysVoice::TextCallback([&](std::string t) { text = t; }),
                           System::Action<>([&] { ++done; }), dates, types);
    return {text, done};
  }
};

TEST_F(SysVoiceTest, EachTypeIsEquallyLikely) {
  int time = 0;
  for (int i = 0; i < 2000; ++i) time += Play(1, {T::TOUCH, T::TIME}).first == "time";
  // Drawing by type gives about 1000 of 2000, with a standard deviation near 22, so the bounds
  // leave ample room. Drawing by line would give about 2000 / 11, or 182, and fail.
  EXPECT_GT(time, 850);
  EXPECT_LT(time, 1150);
}

struct ChoiceCase {
  const char* label;
  std::uint32_t card;
  SysVoice::Types types;
  SysVoice::DateIds dates;
  const char* text;
};

class SysVoiceChoice : public SysVoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SysVoiceChoice, PicksTheLine) {
  const auto& c = GetParam();
  const auto [text, done] = Play(c.card, c.types, c.dates);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(done, 1);  // once, whether or not a line played
}

// With date 8, card 3 finds only its date 9 line, so character 102's date 8 line is taken; with
// date 1 neither fits and the text stays "-". Card 2 has no set, so LOGO goes to character 101,
// whose line has voice 99 and gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysVoiceChoice,
    ::testing::Values(ChoiceCase{"card_line", 1, {T::TIME}, {}, "time"},
                      ChoiceCase{"no_card_set_uses_character", 2, {T::TOUCH}, {}, "chara"},
                      ChoiceCase{"day_matches", 3, {T::DAY}, {9}, "day9"},
                      ChoiceCase{"day_falls_to_character", 3, {T::DAY}, {8}, "chara day8"},
                      ChoiceCase{"day_nowhere", 3, {T::DAY}, {1}, "-"},
                      ChoiceCase{"no_types", 1, {}, {}, "-"},
                      ChoiceCase{"no_card", 77, {T::TOUCH}, {}, "-"},
                      ChoiceCase{"line_without_voice_row", 2, {T::LOGO}, {}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SysVoiceTest, OneTypeFormsCallBackEmptyWhenNothingFits) {
  std::string text = "-";
  auto capture = SysVoice::TextCallback([&](std::string t) { text = t; });
  SysVoice::PlayCardSysVoice(2, T::TOUCH, false, capture);
  EXPECT_EQ(text, "");
  // This call also sets the text to "time", so the empty text expected next proves that the
  // callback ran again.
  SysVoice::PlayCardSysVoice(1, T::TIME, false, capture);
  EXPECT_EQ(text, "time");
  SysVoice::PlayCharacterSysVoice(101, T::TIME, false, capture);
  EXPECT_EQ(text, "");
  int done = 0;
  SysVoice::LoadSysVoice(1, System::Action<>([&] { ++done; }), {}, {T::TOUCH});
  // Card 77 does not exist, yet its completion must come too, which makes two in all.
  SysVoice::LoadSysVoice(77, System::Action<>([&] { ++done; }), {}, {T::TOUCH});
  EXPECT_EQ(done, 2);
}

// The card-row, short and one-line forms choose and play as the card-id form does.
TEST_F(SysVoiceTest, CardRowShortAndLineFormsPlayTheSameLines) {
  // Each case wraps one overload behind the same two callbacks, so that a single loop can check
  // them all.
  struct Case {
    const char* label;
    std::function<void(SysVoice::TextCallback, System::Action<>)> play;
    const char* text;
    int completions;  // the short forms take none
  };
  // These raw pointers own nothing; the loaded table has to keep the rows while the cases run.
  const CardMst* card1 = CardMstTable::Get(1).get();
  const CardMst* card3 = CardMstTable::Get(3).get();
  ASSERT_NE(card1, nullptr);
  // The short forms pass an empty date list, so for card 3 neither its own date 9 line nor the
  // character's date 8 line fits. They also drop the completion handed to the case, hence the
  // expected count of 0. The line forms look up rows by id and number: (1, 0) has a voice, while
  // (3, 0) points at voice 99.
  const Case cases[] = {
      {"row", [&](auto t, auto d) { SysVoice::PlaySysVoice(card1, false, t, d, {}, {T::TIME}); }, "time", 1},
      {"row_day", [&](auto t, auto d) { SysVoice::PlaySysVoice(card3, false, t, d, {9}, {T::DAY}); }, "day9", 1},
      {"no_row", [](auto t, auto d) { SysVoice::PlaySysVoice(static_cast<const CardMst*>(nullptr), false, t, d, {}, {T::TIME}); },
       "-", 1},
      {"short_id", [](auto t, auto) { SysVoice::PlaySysVoice(1u, false, t, {T::TIME}); }, "time", 0},
      {"short_row", [&](auto t, auto) { SysVoice::PlaySysVoice(card1, false, t, {T::TIME}); }, "time", 0},
      {"short_row_day_needs_a_date", [&](auto t, auto) { SysVoice::PlaySysVoice(card3, false, t, {T::DAY}); }, "-", 0},
      {"line", [](auto t, auto d) { SysVoice::PlaySysVoice(*CharacterSysVoiceMstTable::Get(1u, 0u), t, d, false); }, "chara", 1},
      {"line_without_voice_row",
       [](auto t, auto d) { SysVoice::PlaySysVoice(*CharacterSysVoiceMstTable::Get(3u, 0u), t, d, false); }, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Both are reset for each case, so a callback that fails to run cannot pass on the result of
    // the case before.
    std::string text = "-";
    int done = 0;
    c.play(SysVoice::TextCallback([&](std::string t) { text = t; }), System::Action<>([&] { ++done; }));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(done, c.completions);
  }
  int prepared = 0;
  SysVoice::LoadSysVoice(card1, System::Action<>([&] { ++prepared; }), {}, {T::TOUCH});
  // A null card row has nothing to prepare but still completes.
  SysVoice::LoadSysVoice(static_cast<const CardMst*>(nullptr), System::Action<>([&] { ++prepared; }), {}, {T::TOUCH});
  EXPECT_EQ(prepared, 2);
}

}  // namespace
}  // namespace Tarsk
