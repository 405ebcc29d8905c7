// The server calls end to end against the API test peer: the exact body each family sends for
// fixed values and its answer read back into records, how each family's sends end under every
// fault the peer can script, and what the log may hold of requests and answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "peers/api/ApiPeer.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/network/ProtocolCallSamples.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace {

using namespace Tarsk::Network;
using ::Testing::ApiAnswer;
using ::Testing::ApiFault;
using Tarsk::FuncId;
using Tarsk::Protocol;
using Tarsk::RecvData;
using Tarsk::RESULT_CODE;
namespace PD = Tarsk::ProtocolData;

// Held in the requests of these tests; the log must never show them.
constexpr const char* Password = "pw-Zq81-secret";
// Sent by the dummy login, which must put it in the body whole while the log stays free of it.
constexpr const char* Uuid = "5f0c2a9e-1b7d-4c3a-9e51-77d2a0c4e8b1";

class CallFamiliesTest : public Doubles::PeerTransportTest {
 protected:
  // Plain substring search over the messages the fixture has collected in `logs`, so a secret
  // embedded in a longer line is found too.
  bool LogHolds(const std::string& text) const {
    for (const auto& entry : logs)
      if (entry.message.find(text) != std::string::npos) return true;
    return false;
  }

};

// --- golden requests and answers, one or two calls per family -------------------------------

using Answer = std::shared_ptr<RecvData>;

// Keeps a copy of the delivered answer.
template <class R>
System::Action<const R&> Keep(Answer& slot) {
  // The slot is captured by reference and must outlive the delivery. The copy is made as R and
  // held through the base pointer, so its dynamic type survives for As to cast back.
  return [&slot](const R& r) { slot = std::make_shared<R>(r); };
}

// The reference cast throws std::bad_cast when the delivered record is of another type, so a
// mix-up fails the test instead of reading wrong fields.
template <class R>
const R& As(const RecvData& r) {
  return dynamic_cast<const R&>(r);
}

// One call with fixed arguments and everything expected of it. `send` starts the call and stores
// the answer through Keep, `body` is compared character for character, `answer` is the data JSON
// the peer returns, and `check` reads the record that came out of it.
struct GoldenCase {
  const char* name;
  const char* method;
  const char* path;  // under "/api/"
  std::function<void(Answer&)> send;
  std::string body;  // the exact request body ("" for GET)
  std::string answer;
  std::function<void(const RecvData&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// Gives the counters distinct values, so two swapped fields would show up in the LiveEnd body.
// multi_total_score is left at its default and appears there as 0. 92.5 has an exact binary form
// and prints without rounding digits, and the second skill entry covers an empty range.
PD::LiveScore SampleScore() {
  PD::LiveScore score;
  score.hp = 31;
  score.score = 987654;
  score.perfect = 500;
  score.great = 20;
  score.good = 3;
  score.bad = 1;
  score.miss = 2;
  score.max_combo = 480;
  score.total_param = 123456;
  score.play_time = 92.5f;
  score.skill_log_list = {{.master_card_id = 100101, .level = 5, .notes_num_range = {10, 24}},
                          {.master_card_id = 200202, .level = 1, .notes_num_range = {}}};
  return score;
}

// The bodies are literal text, so field order and number format are part of what is checked. Many
// ids sit at the edge of their type, to show that they are neither narrowed nor rounded on the way
// out or back.
const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases = {
      {"AccountTransfer", "POST", "user/zol/migrate",
       [](Answer& a) { Protocol::send_migrate("zol-0042", Password, Keep<Tarsk::RecvMigrateR>(a)); },
       R"({"zol_user_id":"zol-0042","password":"pw-Zq81-secret"})",
       R"({"zol_migrate_status":2,"user":{"id":42,"name":"Mio"},"master_title_ids":[7,8]})",
       [](const RecvData& r) {
         const auto& data = *As<Tarsk::RecvMigrateR>(r).data;
         EXPECT_EQ(*data.zol_migrate_status, 2);
         EXPECT_EQ(data.user->name, "Mio");
         EXPECT_EQ(*data.master_title_ids, (std::vector<std::uint32_t>{7, 8}));
         // gift_list is missing from the answer and must read as absent, which differs from an
         // empty list: the ProfileUpdate case sends [] and expects a present, empty value.
         EXPECT_FALSE(data.gift_list.has_value());
       }},
      {"ProfileUpdate", "POST", "user",
       [](Answer& a) { Protocol::send_user_update("Mina", "", 4294967295u, 1, 2, 3, Keep<Tarsk::RecvUserUpdateR>(a)); },
       R"({"name":"Mina","comment":"","favorite_master_card_id":4294967295,"guest_smile_master_card_id":1,)"
       R"("guest_pure_master_card_id":2,"guest_cool_master_card_id":3})",
       R"({"user":{"id":42,"name":"Mina","favorite_master_card_id":4294967295},"clear_mission_ids":[]})",
       [](const RecvData& r) {
         const auto& data = *As<Tarsk::RecvUserUpdateR>(r).data;
         // 4294967295 is the largest 32-bit unsigned value; a pass through a signed 32-bit field
         // would turn it into -1.
         EXPECT_EQ(data.user->favorite_master_card_id, 4294967295u);
         EXPECT_TRUE(data.clear_mission_ids->empty());
       }},
      {"HomePreset", "POST", "home/preset",
       [](Answer& a) { Protocol::send_save_preset_setting(4, 10, 20, 30, 40, 1, Keep<Tarsk::RecvSavePresetSettingR>(a)); },
       R"({"slot":4,"master_preset_background_id":10,"master_preset_foreground_id":20,"master_card_id":30,)"
       R"("illust_master_card_id":40,"evolve":1})",
       "{}", [](const RecvData& r) { EXPECT_EQ(r.code, 0); }},
      {"GiftReceive", "POST", "gift",
       [](Answer& a) { Protocol::send_gift_receive({18446744073709551615ull, 4294967296ull}, Keep<Tarsk::RecvGiftReceiveR>(a)); },
       R"({"gift_ids":[18446744073709551615,4294967296]})",
       R"({"failed_gift_ids":[4294967296],"reward_list":[{"type":3,"value":9,"amount":50}]})",
       [](const RecvData& r) {
         const auto& data = *As<Tarsk::RecvGiftReceiveR>(r).data;
         // 4294967296 is 2^32, so keeping just the low 32 bits would give 0. The request also
         // carries 2^64 - 1, the largest id the type can hold.
         EXPECT_EQ(*data.failed_gift_ids, std::vector<std::uint64_t>{4294967296ull});
         ASSERT_EQ(data.reward_list->size(), 1u);
         EXPECT_EQ((*data.reward_list)[0].amount, 50);
       }},
      {"ChatTalkEnd", "POST", "chat/talk/end",
       [](Answer& a) { Protocol::send_chat_talk_end(1, 2, 3, {"talk_b", "talk_\"q\""}, Keep<Tarsk::RecvChatTalkEndR>(a)); },
       R"({"chat_id":1,"room_id":2,"chapter_id":3,"select_talk_id_list":["talk_b","talk_\"q\""]})",
       R"({"master_chat_attachment_ids":[11]})",
       [](const RecvData& r) {
         EXPECT_EQ(*As<Tarsk::RecvChatTalkEndR>(r).data->master_chat_attachment_ids, std::vector<std::uint32_t>{11});
       }},
      {"MissionReceive", "POST", "mission/receive",
       [](Answer& a) { Protocol::send_mission_receive({}, Keep<Tarsk::RecvMissionReceiveR>(a)); },
       R"({"master_mission_ids":[]})", R"({"gift_list":[{"id":9007199254740993}]})",
       [](const RecvData& r) {
         // 9007199254740993 is 2^53 + 1, the first whole number a double can't represent. A reader
         // going through floating point would deliver 9007199254740992.
         EXPECT_EQ((*As<Tarsk::RecvMissionReceiveR>(r).data->gift_list)[0].id, 9007199254740993ull);
       }},
      {"LiveEnd", "POST", "live/end",
       [](Answer& a) { Protocol::send_live_end(3001, 4, SampleScore(), 25, 0, Keep<Tarsk::RecvLiveEndR>(a)); },
       R"({"master_live_id":3001,"level":4,"live_score":{"hp":31,"score":987654,"perfect":500,"great":20,"good":3,)"
       R"("bad":1,"miss":2,"max_combo":480,"total_param":123456,"multi_total_score":0,"play_time":92.5,)"
       R"("skill_log_list":[{"master_card_id":100101,"level":5,"notes_num_range":[10,24]},)"
       R"({"master_card_id":200202,"level":1,"notes_num_range":[]}]},"use_lp":25,"use_icon":0})",
       R"({"total_score":987654,"clear_master_live_mission_ids":[1,2]})",
       [](const RecvData& r) {
         const auto& data = *As<Tarsk::RecvLiveEndR>(r).data;
         EXPECT_EQ(*data.total_score, 987654u);
         EXPECT_EQ(data.clear_master_live_mission_ids->size(), 2u);
       }},
      {"MultiLiveEnd", "POST", "multi_live/end",
       [](Answer& a) {
         // Sets just the user id and the score; the zeros in the expected body show that untouched
         // fields are still written, and play_time as 0.0 rather than 0.
         PD::UserLiveScore other;
         other.user_id = 18446744073709551615ull;
         other.live_score.score = 5;
         Protocol::send_multi_live_end(3001, 4, PD::LiveScore{}, {other}, 5, 2, "42.tok", Keep<Tarsk::RecvMultiLiveEndR>(a));
       },
       R"({"master_live_id":3001,"level":4,"live_score":{"hp":0,"score":0,"perfect":0,"great":0,"good":0,"bad":0,)"
       R"("miss":0,"max_combo":0,"total_param":0,"multi_total_score":0,"play_time":0.0,"skill_log_list":[]},)"
       R"("other_live_score_list":[{"user_id":18446744073709551615,"live_score":{"hp":0,"score":5,"perfect":0,)"
       R"("great":0,"good":0,"bad":0,"miss":0,"max_combo":0,"total_param":0,"multi_total_score":0,"play_time":0.0,)"
       R"("skill_log_list":[]}}],"total_score":5,"multi_live_rank":2,"token":"42.tok"})",
       R"({"is_penalty_miss_ratio":1})",
       [](const RecvData& r) { EXPECT_EQ(*As<Tarsk::RecvMultiLiveEndR>(r).data->is_penalty_miss_ratio, 1); }},
      {"EventRanking", "POST", "event/ranking",
       [](Answer& a) { Protocol::send_event_ranking_get(21, 3, 1, 42, 1, 20, 5, Keep<Tarsk::RecvEventRankingGetR>(a)); },
       R"({"master_event_id":21,"ranking_type":3,"ranking_group_type":1,"user_id":42,"start_rank":1,"count":20,)"
       R"("group_id":5})",
       R"({"ranking_detail_list":[{"rank":1,"score":777,"user_detail":{"user":{"id":9,"name":"Sora"}}}]})",
       [](const RecvData& r) {
         const auto& list = *As<Tarsk::RecvEventRankingGetR>(r).data->ranking_detail_list;
         // Fatal on purpose: the next line indexes the list, which must not happen when it is
         // empty.
         ASSERT_EQ(list.size(), 1u);
         EXPECT_EQ(list[0].user_detail.user.name, "Sora");
       }},
      {"CardReinforce", "POST", "card/reinforce",
       [](Answer& a) {
         // The second material has amount 0 and must still be sent; an entry with a zero amount is
         // not dropped from the list.
         Protocol::send_card_reinforce(5000000000ull, {{.master_item_id = 3, .amount = 2}, {.master_item_id = 4, .amount = 0}},
                                       Keep<Tarsk::RecvCardReinforceR>(a));
       },
       R"({"id":5000000000,"material_item_list":[{"master_item_id":3,"amount":2},{"master_item_id":4,"amount":0}]})",
       R"({"card":{"id":5000000000,"master_card_id":100101,"exp":300}})",
       [](const RecvData& r) {
         const auto& card = *As<Tarsk::RecvCardReinforceR>(r).data->card;
         EXPECT_EQ(card.id, 5000000000ull);
         EXPECT_EQ(card.exp, 300);
       }},
      {"DeckUpdate", "POST", "deck",
       [](Answer& a) { Protocol::send_deck_update(100, {1, 4294967296ull}, Keep<Tarsk::RecvDeckUpdateR>(a)); },
       R"({"slot":100,"main_card_ids":[1,4294967296]})", R"({"deck":{"slot":100,"main_card_ids":[1,4294967296]}})",
       [](const RecvData& r) {
         EXPECT_EQ(As<Tarsk::RecvDeckUpdateR>(r).data->deck->main_card_ids, (std::vector<std::uint64_t>{1, 4294967296ull}));
       }},
      {"LotteryDraw", "POST", "lottery",
       [](Answer& a) { Protocol::send_lottery_draw(7, 2, 0, 0, Keep<Tarsk::RecvLotteryDrawR>(a)); },
       R"({"master_lottery_id":7,"master_lottery_price_number":2,"draw_count":0,"item_id":0})",
       R"({"lottery_item_list":[{"master_lottery_item_id":70,"is_new":1}]})",
       [](const RecvData& r) {
         EXPECT_EQ((*As<Tarsk::RecvLotteryDrawR>(r).data->lottery_item_list)[0].master_lottery_item_id, 70u);
       }},
      {"MembershipWallpaper", "POST", "subscription/wallpaper",
       [](Answer& a) {
         // The parameter is signed, so 4294967295 becomes -1 and the body carries -1. The answer's
         // field is unsigned and gives 4294967295 back, so the same bits have a different spelling
         // in each direction.
         Protocol::send_subscription_wallpaper(static_cast<std::int32_t>(4294967295u), Keep<Tarsk::RecvSubscriptionWallpaperR>(a));
       },
       R"({"master_membership_wallpaper_id":-1})", R"({"membership":{"master_membership_wallpaper_id":4294967295}})",
       [](const RecvData& r) {
         EXPECT_EQ(As<Tarsk::RecvSubscriptionWallpaperR>(r).data->membership->master_membership_wallpaper_id, 4294967295u);
       }},
      {"FriendList", "GET", "friend/ids", [](Answer& a) { Protocol::send_friend_get_user_ids(Keep<Tarsk::RecvFriendGetUserIdsR>(a)); },
       "", R"({"friend_user_id_list":[18446744073709551615]})",
       [](const RecvData& r) {
         // A GET call: the expected body is empty, and the answer holds the largest 64-bit id,
         // which a signed reader could not take.
         EXPECT_EQ(*As<Tarsk::RecvFriendGetUserIdsR>(r).data->friend_user_id_list,
                   std::vector<std::uint64_t>{18446744073709551615ull});
       }},
  };
  return cases;
}

class GoldenCalls : public CallFamiliesTest, public ::testing::WithParamInterface<GoldenCase> {};

// Scripts the peer before sending, waits for the delivery, then compares what the peer received
// with the case. The attempt count of exactly one also rules out a repeated send.
TEST_P(GoldenCalls, SendTheirExactBodyAndReadTheirAnswer) {
  const GoldenCase& c = GetParam();
  ApiAnswer answer;
  answer.dataJson = c.answer;
  peer->Script(c.path, answer);
  Answer delivered;
  c.send(delivered);
  // The call returns before its answer is there. A fatal assertion is needed because c.check
  // dereferences `delivered` further down.
  ASSERT_TRUE(RunUntil([&] { return delivered != nullptr; }));
  const auto attempts = peer->Attempts();
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_EQ(attempts[0].method, c.method);
  EXPECT_EQ(attempts[0].call, c.path);
  EXPECT_EQ(attempts[0].json, c.body);
  // Compared with an empty list rather than tested for emptiness, so a failure prints the problems
  // the peer noted.
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
  c.check(*delivered);
  // Runs for all cases, though it has weight in AccountTransfer, the one whose request holds the
  // password.
  EXPECT_FALSE(LogHolds(Password));
}

// The suffix becomes part of the test name, so case names must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Families, GoldenCalls, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallFamiliesTest, LoginAndDetailRequestsKeepTheirValues) {
  // The dummy login's UUID and the second predecessor title's password go out whole and are
  // never logged, even when the answer does not read.
  ApiAnswer broken;
  broken.fault = ApiFault::NonJson;
  // Scripted for the second call; the dummy login gets the peer's unscripted answer.
  peer->Script("user/qx/migrate", broken);
  Protocol::SetUserId(0);
  Answer login;
  Protocol::send_dummy_login(Uuid, Keep<Tarsk::RecvDummyLoginR>(login));
  // The login is finished before the next call starts, which fixes the order of the two attempts
  // checked below.
  ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
  Connect();
  int errors = 0;
  // The success callback does nothing, so a wrongly delivered success leaves `errors` at 0 and the
  // wait below fails.
  Protocol::send_qx_migrate("qx-9", Password, [](const Tarsk::RecvQxMigrateR&) {}, [&](RESULT_CODE) { ++errors; });
  ASSERT_TRUE(RunUntil([&] { return errors == 1; }));
  const auto attempts = peer->Attempts();
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].call, "dummy/login");
  EXPECT_EQ(attempts[0].json, std::string(R"({"uuid":")") + Uuid + R"("})");
  EXPECT_EQ(attempts[1].json, std::string(R"({"qx_user_id":"qx-9","password":")") + Password + R"("})");
  // Proves that the unreadable answer was logged at all; otherwise the two checks for absent
  // secrets could pass on an empty log.
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_FALSE(LogHolds(Password));
  EXPECT_FALSE(LogHolds(Uuid));
}

TEST_F(CallFamiliesTest, AnUnreadableAnswerIsLoggedRedactedAndCut) {
  ApiAnswer answer;
  // The id is text where a number is due, so conversion fails although the JSON is well formed.
  // The 900 padding characters make the answer longer than the 700 allowed for the whole log line,
  // so it can pass just by being cut.
  answer.dataJson = R"({"user":{"id":"not a number"},"token":"tok-9f8e7d6c5b4a","padding":")" + std::string(900, 'p') + "\"}";
  peer->Script("user/zol/migrate", answer);
  int errors = 0;
  Protocol::send_migrate("zol-1", Password, [](const Tarsk::RecvMigrateR&) {}, [&](RESULT_CODE) { ++errors; });
  ASSERT_TRUE(RunUntil([&] { return errors == 1; }));
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  // Relies on the error being the last entry logged. The reference stays valid because nothing is
  // logged while it is in use.
  const std::string& line = logs.back().message;
  EXPECT_NE(line.find("MIGRATE_R\nJsonデータの変換に失敗 "), std::string::npos);
  EXPECT_NE(line.find(" bytes)"), std::string::npos) << "the answer is cut";
  EXPECT_LT(line.size(), 700u);
  EXPECT_FALSE(LogHolds("tok-9f8e7d6c5b4a"));
  EXPECT_FALSE(LogHolds(Password));
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
  // The padding is made of 'p', so a single 'p' in a dialog parameter would mean that answer text
  // had reached the player.
  for (const auto& parameter : dialog->CurrentParameters()) EXPECT_EQ(parameter.find('p'), std::string::npos);
}

// --- every family's sends end once, whatever the peer does ----------------------------------

struct FamilyCall {
  // One call stands in for its family; `call` is looked up in Samples::kCalls to get its path and
  // its sender.
  const char* family;
  FuncId call;
};

// One scripted behaviour of the peer and the outcome it must lead to. `code` is compared when
// `success` is false; for a success the error list must be empty.
struct PeerFault {
  const char* name;
  ApiAnswer answer;
  bool success;
  RESULT_CODE code;  // what onError hears
};

ApiAnswer WithFault(ApiFault fault) {
  ApiAnswer a;
  a.fault = fault;
  return a;
}
// The envelope's code and the HTTP status are set apart, so a case can send a readable envelope
// under a failing status.
ApiAnswer WithCode(std::int32_t code, int httpStatus = 200) {
  ApiAnswer a;
  a.code = code;
  a.httpStatus = httpStatus;
  return a;
}

// Each id needs an entry in Samples::kCalls, since the test dereferences the lookup's result
// without checking for the end.
const FamilyCall kFamilies[] = {
    {"StartAccountUser", FuncId::USER_UPDATE_BIRTHDAY}, {"HomeGiftSerial", FuncId::SERIAL_CODE},
    {"MissionStoryChat", FuncId::STORY_READ},           {"Live", FuncId::LIVE_START},
    {"MultiEventStar", FuncId::STAR_LIVE_SKIP},         {"CardDeckItem", FuncId::ITEM_USE},
    {"GachaShopFriend", FuncId::FRIEND_GET},
};

// A readable envelope decides the code even under HTTP 500, where code 2 is reported as
// ERROR_INTERNAL_SERVER. Hangs, drops and answers that can't be read all end in TransportFailure.
const PeerFault kPeerFaults[] = {
    {"Success", WithCode(0), true, RESULT_CODE::SUCCESS},
    {"DeliveredCode", WithCode(15), false, RESULT_CODE::ERROR_FUNCTION_LOCK},
    {"StoppedCode", WithCode(14), false, RESULT_CODE::ERROR_SESSION},
    {"HttpErrorWithEnvelope", WithCode(2, 500), false, RESULT_CODE::ERROR_INTERNAL_SERVER},
    {"HangDeclined", WithFault(ApiFault::Hang), false, NetworkConst::TransportFailure},
    {"Dropped", WithFault(ApiFault::Drop), false, NetworkConst::TransportFailure},
    {"NotBase64", WithFault(ApiFault::NonBase64), false, NetworkConst::TransportFailure},
    {"BadPadding", WithFault(ApiFault::BadPadding), false, NetworkConst::TransportFailure},
    {"NotJson", WithFault(ApiFault::NonJson), false, NetworkConst::TransportFailure},
    {"MissingData", WithFault(ApiFault::MissingData), false, NetworkConst::TransportFailure},
};

class FamilyFaults : public CallFamiliesTest,
                     public ::testing::WithParamInterface<std::tuple<FamilyCall, PeerFault>> {};

// Whatever the peer does, the caller must hear exactly one callback, and afterwards the input
// lock, the loading indicator and the network state must be back at rest. With 7 families and 10
// peer behaviours this runs 70 times.
TEST_P(FamilyFaults, EndOnceAndReleaseTheScreen) {
  const auto& [family, fault] = GetParam();
  const auto& call = *std::find_if(Samples::kCalls.begin(), Samples::kCalls.end(),
                                   [&](const Samples::CallSample& s) { return s.funcId == family.call; });
  // Cuts off the five characters of "/api/", because the peer names calls by the path below it.
  peer->Script(std::string(call.path.substr(5)), fault.answer);
  int successes = 0;
  std::vector<RESULT_CODE> errors;
  call.send1([&](const RecvData&) { ++successes; }, [&](RESULT_CODE code) { errors.push_back(code); });
  // The request has to reach the peer before time is moved on, so that a hang is met with the
  // request under way.
  ASSERT_TRUE(RunUntil([&] { return peer->AttemptCount() == 1; }));
  if (fault.answer.fault == ApiFault::Hang) {
    // A hanging peer never answers, so the time step brings up the retry dialog. Button 0 declines
    // the retry and lets the call end with TransportFailure.
    Tick(1, 41.0);
    ASSERT_EQ(dialog->CurrentId(), "NetworkError_Retry");
    ASSERT_TRUE(dialog->Press(0));
  }
  ASSERT_TRUE(RunUntil([&] { return successes + errors.size() > 0; })) << "the caller was left waiting";
  while (dialog->IsOpen()) ASSERT_TRUE(dialog->Press(0));
  // Runs on for a few frames before counting, so a second callback arriving late would be caught.
  Tick(3);
  EXPECT_EQ(successes, fault.success ? 1 : 0);
  // Comparing whole lists checks the code and the count together: the same error reported twice
  // fails as well.
  EXPECT_EQ(errors, fault.success ? std::vector<RESULT_CODE>{} : std::vector<RESULT_CODE>{fault.code});
  EXPECT_FALSE(InputLock::IsAnyLocked());
  EXPECT_EQ(LoadingIndicator::Count(), 0);
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_EQ(peer->Attempts()[0].call, call.path.substr(5));
}

// Combine pairs each family with each fault; the generated names join both parts, as in
// "Live_Dropped".
INSTANTIATE_TEST_SUITE_P(Families, FamilyFaults, ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::ValuesIn(kPeerFaults)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).family) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
