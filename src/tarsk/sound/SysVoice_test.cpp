#include <gtest/gtest.h>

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
    SysVoice::Seed(7);
    // Card 1 has voice set 5, card 2 none, card 3 set 6 (DAY lines of date 9 only).
    ASSERT_TRUE(WriteAndLoad<CardMstTable>("id,master_character_id,master_card_sys_voice_id\n1,101,5\n2,101,0\n3,102,6\n"));
    std::string card = "id,num,master_voice_id,system_voice_type,value,text_ja,text_en\n";
    for (int i = 0; i < 10; ++i) card += "5," + std::to_string(i) + ",1,TOUCH,0,touch,\n";
    card += "5,10,2,TIME,0,time,\n6,0,1,DAY,9,day9,\n";
    ASSERT_TRUE(WriteAndLoad<CardSysVoiceMstTable>(card));
    ASSERT_TRUE(WriteAndLoad<CharacterSysVoiceMstTable>(
        "id,num,master_voice_id,master_character_id,system_voice_type,value,text_ja,text_en\n"
        "1,0,1,101,TOUCH,0,chara,\n2,0,3,102,DAY,8,chara day8,\n3,0,99,101,LOGO,0,novoice,\n"));
    ASSERT_TRUE(WriteAndLoad<VoiceMstTable>("id,num,cue_sheet_name,cue_name,master_release_label_id\n"
                                            "1,0,V,v1,1\n2,0,V,v2,1\n3,0,V,v3,1\n"));
  }
  // Text handed to the callback ("-" when none) and completions of one play.
  std::pair<std::string, int> Play(std::uint32_t card, SysVoice::Types types, SysVoice::DateIds dates = {}) {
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
  SysVoice::PlayCardSysVoice(1, T::TIME, false, capture);
  EXPECT_EQ(text, "time");
  SysVoice::PlayCharacterSysVoice(101, T::TIME, false, capture);
  EXPECT_EQ(text, "");
  int done = 0;
  SysVoice::LoadSysVoice(1, System::Action<>([&] { ++done; }), {}, {T::TOUCH});
  SysVoice::LoadSysVoice(77, System::Action<>([&] { ++done; }), {}, {T::TOUCH});
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Tarsk
