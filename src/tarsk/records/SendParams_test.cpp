/*
 * Checks how request bodies are written to JSON and read back, and that the method and path
 * constants of the send types agree with the kRecvCalls table. Bodies are compared as exact
 * strings where key order and number format matter, and as records after a round trip where
 * nesting matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/records/SendParams.h"

namespace Tarsk {
namespace {

TEST(SendParams, BodiesKeepTheirKeyOrderAndWriteFlagsAsNumbers) {
  CJsonSendParamUserUpdate update;
  update.name = "Mio";
  // The largest unsigned 32-bit value; a signed field would write -1. Fields left unset are still
  // written, with their defaults.
  update.favorite_master_card_id = 4294967295u;
  EXPECT_EQ(WriteJson(update),
            R"({"name":"Mio","comment":"","favorite_master_card_id":4294967295,"guest_smile_master_card_id":0,)"
            R"("guest_pure_master_card_id":0,"guest_cool_master_card_id":0})");
  CJsonSendParamUserUpdateMainDeckSlot slot;
  slot.main_deck_slot = 1;
  EXPECT_EQ(WriteJson(slot), R"({"main_deck_slot":1})");
  EXPECT_EQ(WriteJson(CJsonSendParamUserGet{}), "{}");
  EXPECT_EQ(WriteJson(CJsonSendParamLoginBonus{}), "{}");
}

TEST(SendParams, RecordsInsideBodies) {
  CJsonSendParamCardReinforce reinforce;
  // The largest unsigned 64-bit value, which would lose digits if it passed through a double.
  reinforce.id = 18446744073709551615ull;
  reinforce.material_item_list = {{.master_item_id = 3, .amount = 2}};
  EXPECT_EQ(WriteJson(reinforce), R"({"id":18446744073709551615,"material_item_list":[{"master_item_id":3,"amount":2}]})");

  CJsonSendParamMultiLiveEnd end;
  // 92.5 has an exact binary form, so the comparison after the round trip does not depend on
  // rounding.
  end.live_score.play_time = 92.5f;
  end.live_score.skill_log_list = {{.master_card_id = 1, .level = 2, .notes_num_range = {10, 20}}};
  end.other_live_score_list = {{.user_id = 7, .live_score = {.score = 5}}};
  EXPECT_EQ(ReadJson<CJsonSendParamMultiLiveEnd>(WriteJson(end)), end);
}

TEST(SendParams, EnumerationProperties) {
  CJsonSendParamTutorialStep step;
  step.SetStep(TUTORIAL_PROGRESS::CHAT);
  EXPECT_EQ(WriteJson(step), R"({"step":110})");
  CJsonSendParamEventRankingGet ranking;
  ranking.SetRankingType(RANKING_TYPE::SCORE);
  ranking.SetRankingGroupType(RANKING_GROUP_TYPE::GROUP);
  // The setter stores the enumeration as its plain number, here 3, and that number is what the
  // body holds.
  EXPECT_EQ(ranking.ranking_type, 3);
  EXPECT_EQ(ranking.RankingGroupType(), RANKING_GROUP_TYPE::GROUP);
  EXPECT_EQ(ReadJson<CJsonSendParamDebugError>(R"({"code":12})").Code(), RESULT_CODE::ERROR_GAME_VERSION_UPDATED);
}

TEST(SendParams, MethodsAndPaths) {
  EXPECT_EQ(CJsonSendParamAssetHashGet::kPath, "/api/start/assetHash");
  EXPECT_EQ(CJsonSendParamUserGet::kMethod, "GET");
  EXPECT_EQ(CJsonSendParamLiveEnd::kFuncId, FuncId::LIVE_END);
  const auto count = [](auto pred) { return std::count_if(kRecvCalls.begin(), kRecvCalls.end(), pred); };
  EXPECT_EQ(count([](const RecvCallInfo& c) { return c.method == "GET"; }), 19);
  EXPECT_EQ(count([](const RecvCallInfo& c) { return c.path == "/api/user"; }), 11);
  EXPECT_EQ(count([](const RecvCallInfo& c) { return c.path.substr(0, 5) != "/api/"; }), 0);
  int empty = 0;
  ForEachSendType([&empty](auto type) {
    using T = typename decltype(type)::type;
    if (WriteJson(T{}) == "{}") ++empty;
    // The result is dereferenced directly, so kRecvCalls must hold a row for the kFuncId of each
    // send type.
    const auto& info = *std::find_if(kRecvCalls.begin(), kRecvCalls.end(), [](const RecvCallInfo& c) { return c.funcId == T::kFuncId; });
    EXPECT_EQ(info.method, T::kMethod);
    EXPECT_EQ(info.path, T::kPath);
  });
  // Counts the bodies without fields; adding or removing such a request type changes this number.
  EXPECT_EQ(empty, 22);
}

}  // namespace
}  // namespace Tarsk
