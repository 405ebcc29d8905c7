/*
 * Pins the text forms and the scoring rules that room members depend on. JSON records are written,
 * read back and compared, then malformed or extreme texts are read to fix what is refused, zeroed,
 * clamped or cut. The authentication salt is process-wide state, so its test puts the default back
 * before it ends. The live-end tests pass optional member results to Build and read order, place
 * and total from the request, with small helpers supplying a filled score or a member known by id
 * and score.
 */
#include "lumeva/multi/core/MultiPlayProtocol.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Lumeva {
namespace {

using Scenes::Live::MultiLiveResultProtocolData;

// The score is half of `calced`, so 900 gives 450 and a mix-up of the two scores would show. hp,
// total_param and play_time are non-zero on purpose: only then does reading them back as 0 prove
// that the record leaves them out.
Tarsk::ProtocolData::LiveScore ProtocolTestScore(std::int32_t calced) {
  Tarsk::ProtocolData::LiveScore s;
  s.hp = 500;
  s.score = calced / 2;
  s.perfect = 10;
  s.great = 4;
  s.good = 3;
  s.bad = 2;
  s.miss = 1;
  s.max_combo = 12;
  s.total_param = 9000;
  s.multi_total_score = calced;
  s.play_time = 88.5f;
  // One activation with a note range and one with an empty range, so both shapes go through the
  // JSON.
  s.skill_log_list = {{1001, 3, {5, 9}}, {1002, 1, {}}};
  return s;
}

TEST(MultiPlayProtocolTest, ResultRecordKeepsTheScoresAndDropsWhatTheServerFillsIn) {
  const MultiLiveResultProtocolData record(100001, ProtocolTestScore(900), true);
  const auto back = MultiLiveResultProtocolData::FromJson(record.ToJson());
  // ASSERT rather than EXPECT, because the lines below dereference the optional.
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, record);
  const auto score = back->GetLiveScore();
  EXPECT_EQ(score.score, 450);
  EXPECT_EQ(score.multi_total_score, 900);
  EXPECT_EQ(score.max_combo, 12);
  EXPECT_EQ(score.skill_log_list, ProtocolTestScore(900).skill_log_list);
  EXPECT_EQ(score.hp, 0);
  EXPECT_EQ(score.total_param, 0);
  EXPECT_EQ(score.play_time, 0.0f);
  EXPECT_EQ(back->GetUserLiveScore().user_id, 100001u);
}

TEST(MultiPlayProtocolTest, EmptyRecordWritesAnEmptySkillListInMemberOrder) {
  const std::string json = MultiLiveResultProtocolData().ToJson();
  // The whole text is compared, so renaming or reordering a member fails here even if reading
  // still works.
  EXPECT_EQ(json,
            R"({"UserId":0,"Score":0,"CalcedScore":0,"Perfect":0,"Great":0,"Good":0,"Bad":0,"Miss":0,"MaxCombo":0,)"
            R"("IsFullCombo":false,"SkillLogList":[]})");
  const auto back = MultiLiveResultProtocolData::FromJson(json);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->SkillLogList.empty());
}

TEST(MultiPlayProtocolTest, ResultTextFromAnotherPlayerIsReadLenientlyAndBounded) {
  EXPECT_FALSE(MultiLiveResultProtocolData::FromJson("not json"));
  EXPECT_FALSE(MultiLiveResultProtocolData::FromJson("[1,2]"));
  // Unclosed brackets nested 20000 deep must come back as no record instead of exhausting the
  // parser.
  EXPECT_FALSE(MultiLiveResultProtocolData::FromJson(std::string(20000, '[')));
  // Well-formed JSON, but nested seven levels deep where the record needs four (record, list,
  // activation, range). The whole text is refused, not just the odd member.
  EXPECT_FALSE(MultiLiveResultProtocolData::FromJson(R"({"SkillLogList":[{"notes_num_range":[[[[1]]]]}]})"));
  // Wrong types read as absent, numbers out of range are clamped.
  const auto odd = MultiLiveResultProtocolData::FromJson(
      R"({"UserId":"7","CalcedScore":99999999999,"Miss":-5,"IsFullCombo":1,"MaxCombo":3})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->UserId, 0u);
  // 99999999999 does not fit 32 bits, so it has to be clamped from a wider number; cutting it to
  // 32 bits first would give an unrelated score.
  EXPECT_EQ(odd->CalcedScore, MultiLiveResultProtocolData::MaxScore);
  EXPECT_EQ(odd->Miss, 0);
  EXPECT_FALSE(odd->IsFullCombo);
  EXPECT_EQ(odd->MaxCombo, 3);
  // 200 activations are well over the limit of 64. The surplus is cut and the record is still
  // accepted.
  std::string many = R"({"SkillLogList":[)";
  for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + R"({"master_card_id":1})";
  many += "]}";
  EXPECT_EQ(MultiLiveResultProtocolData::FromJson(many)->SkillLogList.size(), MultiLiveResultProtocolData::MaxSkillLogs);
}

TEST(MultiPlayProtocolTest, LeaderCardRecordRoundTripsAndRefusesOtherTexts) {
  const Tarsk::MatchPlayerInfomation::InfoData info{1203, 60, 1, true, 4};
  EXPECT_EQ(info.ToJson(), R"({"CardId":1203,"CardLevel":60,"EvolveCount":1,"UsesEvolveIllust":true,"SkillLevel":4})");
  // An empty optional never equals a value, so this one comparison also covers a failed parse.
  EXPECT_EQ(Tarsk::MatchPlayerInfomation::InfoData::FromJson(info.ToJson()), info);
  EXPECT_FALSE(Tarsk::MatchPlayerInfomation::InfoData::FromJson("{"));
}

TEST(MultiPlayProtocolTest, RoomTokenIsTheMastersIdAndAFreshGuid) {
  // The fixed 4 is the GUID's version digit and [89ab] its variant digit. regex_match needs the
  // whole token to fit, so extra text before or after it fails too.
  const std::regex form(R"(100001\.[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12})");
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto token = MultiPlayProtocol::CreateRoomToken(100001);
    EXPECT_TRUE(std::regex_match(token, form)) << token;
    seen.insert(token);
  }
  // A set drops duplicates, so a size of 50 means that no token repeated.
  EXPECT_EQ(seen.size(), 50u);
}

TEST(MultiPlayProtocolTest, AuthTokenIsTheSha1OfSaltAndUserIdWithTheSaltASetting) {
  // Relies on the built-in salt being in force, which is why a test that changes the salt must
  // restore it.
  EXPECT_EQ(MultiPlayProtocol::CreateAuthToken(100001), "8cc40d479454aa84293183c4c7fe2f4d000b1ae3");
  EXPECT_EQ(MultiPlayProtocol::CreateAuthToken("abcdefgh", 42), "9b98408291a51360d0f9fab45590a377b39319c6");
  // Five characters here and nine in the next call: both miss the required length of eight, and
  // the salt must be unchanged afterwards.
  EXPECT_FALSE(MultiPlayProtocol::SetAuthSalt("short"));
  EXPECT_FALSE(MultiPlayProtocol::SetAuthSalt("has space"));
  EXPECT_EQ(MultiPlayProtocol::AuthSalt(), "Lv7mQ2xR");
  EXPECT_TRUE(MultiPlayProtocol::SetAuthSalt("abcdefgh"));
  // The same digest as with the salt passed explicitly, which shows that the one-argument form
  // reads the setting on each call.
  EXPECT_EQ(MultiPlayProtocol::CreateAuthToken(42), "9b98408291a51360d0f9fab45590a377b39319c6");
  MultiPlayProtocol::RestoreAuthSalt();
  EXPECT_EQ(MultiPlayProtocol::AuthSalt(), "Lv7mQ2xR");
}

TEST(MultiPlayProtocolTest, KeysStatusesAndLobbyName) {
  EXPECT_EQ(MultiPlayProtocol::RoomConst::LobbyProperties(), (std::vector<std::string>{"C0", "C1"}));
  EXPECT_EQ(MultiPlayProtocol::LobbyName(42), "MultiEventLobby_42");
  // 5 is the highest player status and 6 the first value past it; -1 lies just below the lowest
  // room status.
  EXPECT_EQ(MultiPlayProtocol::ToPlayerStatus(5), MultiPlayProtocol::PlayerStatus::Result);
  EXPECT_FALSE(MultiPlayProtocol::ToPlayerStatus(6));
  EXPECT_FALSE(MultiPlayProtocol::ToRoomStatus(-1));
}

// Returns an optional so that it can stand in a member list beside std::nullopt. The counts stay
// 0, as ordering and total depend on CalcedScore alone.
std::optional<MultiLiveResultProtocolData> ProtocolTestMember(std::uint64_t id, std::int32_t calced) {
  MultiLiveResultProtocolData d;
  d.UserId = id;
  d.CalcedScore = calced;
  return d;
}

TEST(MultiPlayProtocolTest, LiveEndRequestOrdersByScoreKeepingRoomOrderOnTies) {
  struct Case {
    const char* name;
    std::vector<std::optional<MultiLiveResultProtocolData>> members;
    std::uint64_t local;
    std::vector<std::uint64_t> order;
    std::uint32_t rank;
    std::uint32_t total;
  };
  // In the first case members 1 and 3 both have 800. Member 2 leads with 900, then 1 comes before
  // 3 as in the room, so local player 3 is at place 3: LiveRank is the position in the list, not a
  // placing shared between equals. The total is 900 + 800 + 800 + 700 = 3200.
  const std::vector<Case> cases = {
      {"ties keep room order", {ProtocolTestMember(1, 800), ProtocolTestMember(2, 900), ProtocolTestMember(3, 800), ProtocolTestMember(4, 700)},
       3, {2, 1, 3, 4}, 3, 3200},
      {"a member without a result is left out", {ProtocolTestMember(1, 500), std::nullopt, ProtocolTestMember(3, 600)}, 1, {3, 1}, 2, 1100},
      {"the local player without a result is 1st", {ProtocolTestMember(1, 500), std::nullopt}, 2, {1}, 1, 500},
      {"nobody", {}, 1, {}, 1, 0},
  };
  for (const auto& c : cases) {
    const auto r = MultiLiveEndRequest::Build(c.members, c.local, "t");
    std::vector<std::uint64_t> order;
    for (const auto& s : r.OrderedScores) order.push_back(s.user_id);
    EXPECT_EQ(order, c.order) << c.name;
    EXPECT_EQ(r.LiveRank, c.rank) << c.name;
    EXPECT_EQ(r.TotalScore, c.total) << c.name;
    EXPECT_EQ(r.Token, "t");
  }
}

TEST(MultiPlayProtocolTest, OtherPlayersScoresAreBoundedBeforeTheyAreSentOn) {
  MultiLiveResultProtocolData cheat;
  cheat.UserId = 9;
  // Still fits a signed 32-bit integer, so it is Build's bounding that lowers it and not an
  // overflow.
  cheat.CalcedScore = 2'000'000'000;
  cheat.Miss = -3;
  const auto r = MultiLiveEndRequest::Build({cheat, ProtocolTestMember(1, 10)}, 1, "t");
  EXPECT_EQ(r.OrderedScores[0].live_score.multi_total_score, MultiLiveResultProtocolData::MaxScore);
  EXPECT_EQ(r.OrderedScores[0].live_score.miss, 0);
  // The total is summed from the bounded scores: 100000000 + 10. Adding up the raw values would
  // let one member inflate the whole room's total.
  EXPECT_EQ(r.TotalScore, static_cast<std::uint32_t>(MultiLiveResultProtocolData::MaxScore + 10));
}

}  // namespace
}  // namespace Lumeva
