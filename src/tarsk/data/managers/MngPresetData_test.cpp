/*
 * Checks the preset lists after Init, after good answers and after a failing one, and the exact
 * body that a save sends. The lists are static, so the tests that look at them call Init first:
 * its 1000 entries make a list that was not replaced easy to tell from an answered one.
 */
#include "tarsk/data/managers/MngPresetData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/records/recv/RecvPresetGetR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

using MngPresetDataTest = ManagerTesting::MemberManagerTest;

TEST_F(MngPresetDataTest, InitFillsEachListWithAThousandDefaults) {
  MngPresetData::Init();
  ASSERT_EQ(MngPresetData::CardList().size(), 1000u);
  EXPECT_EQ(MngPresetData::CardList()[999], ProtocolData::PossessionCardData{});
  EXPECT_EQ(MngPresetData::PresetBackgroundIds(), std::vector<std::uint32_t>(1000, 0));
  EXPECT_EQ(MngPresetData::PresetForegroundIds(), std::vector<std::uint32_t>(1000, 0));
}

TEST_F(MngPresetDataTest, APresetAnswerReplacesTheListsBeforeTheCallerHearsIt) {
  struct Case {
    const char* json;
    std::vector<std::uint32_t> backgrounds, foregrounds;
    std::size_t cards;
  };
  const Case cases[] = {
      {R"({"master_preset_background_ids":[3,1],"master_preset_foreground_ids":[2],)"
       R"("card_list":[{"id":5,"master_card_id":1,"exp":0,"skill_exp":0,"evolve":[1],"episode":[]}]})",
       {3, 1}, {2}, 1},
      // Empty lists stay empty, and so does a list the answer leaves out.
      {R"({"master_preset_background_ids":[],"master_preset_foreground_ids":[],"card_list":[]})", {}, {}, 0},
      {R"({"master_preset_background_ids":[4]})", {4}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Refills the lists for each case, so the ids of the case before cannot pass for this one's
    // result.
    MngPresetData::Init();
    Answer("preset_get", c.json);
    // A start value that no case expects and that also differs from Init's 1000. If onComplete ran
    // before the lists were replaced, 1000 would be recorded and the check against c.cards would
    // fail.
    std::size_t seenCards = 9999;
    MngPresetData::SendPresetGetApi([&] { seenCards = MngPresetData::CardList().size(); });
    ASSERT_TRUE(RunUntil([&] { return seenCards != 9999; }));
    EXPECT_EQ(seenCards, c.cards);
    EXPECT_EQ(MngPresetData::PresetBackgroundIds(), c.backgrounds);
    EXPECT_EQ(MngPresetData::PresetForegroundIds(), c.foregrounds);
  }
  // The last answer had no card_list, so the 1000 cards from Init are gone as well.
  EXPECT_EQ(MngPresetData::CardList().size(), 0u);
}

TEST_F(MngPresetDataTest, AFailingPresetAnswerCallsNothingBackAndChangesNothing) {
  MngPresetData::Init();
  bool answered = false;
  // Since no callback is expected from the send, the receive event is the sign that the answer has
  // come in.
  Protocol::recv_preset_get_r() += [&](const RecvPresetGetR&) { answered = true; };
  Answer("preset_get", R"({"master_preset_background_ids":[4]})", kSilentCode);
  bool called = false;
  MngPresetData::SendPresetGetApi([&] { called = true; });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  // A few more ticks give a late onComplete the chance to show itself before it is ruled out.
  Tick(3);
  EXPECT_FALSE(called);
  // Had the failing answer been taken, this would be 1, for the single id in its body.
  EXPECT_EQ(MngPresetData::PresetBackgroundIds().size(), 1000u);
}

TEST_F(MngPresetDataTest, SavingAPresetSendsTheSlotWithTheEvolveFlagAsAByte) {
  for (const bool evolve : {true, false}) {
    Answer("save_preset_setting", "{}");
    bool done = false;
    MngPresetData::SendSavePresetSettingApi(2, 11, 12, 1, 4, evolve, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The whole body is compared, so the key order counts too, and the flag must be written as 1
    // or 0, not as true or false.
    EXPECT_EQ(LastBody(), std::string(R"({"slot":2,"master_preset_background_id":11,"master_preset_foreground_id":12,)") +
                              R"("master_card_id":1,"illust_master_card_id":4,"evolve":)" + (evolve ? "1" : "0") + "}");
  }
}

}  // namespace
}  // namespace Tarsk
