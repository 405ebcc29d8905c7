/*
 * Feeds JSON answers straight into Protocol::Dispatch, without a server, and checks which effects
 * follow, in which order, and which answers produce none. Callbacks subscribed on Protocol's
 * static events append to a list, so one comparison covers both what ran and its order. The
 * user_update answers drive the ordering test, the gift_receive answers drive the fan-out of
 * updated values, and the home answers cover one-shot handlers, a missing code and refused codes.
 * Subscriptions have to be in place before the dispatch, since the effects are checked as soon as
 * it returns.
 */
#include "tarsk/network/Protocol.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/network/testing/TransportTest.h"

namespace {

using namespace Tarsk::Network;
using Tarsk::FuncId;
using Tarsk::Protocol;
using Tarsk::RecvData;

// The fixture records clock updates in `steps`. Tests that care about order push their own entries
// into the same list, so the position of the clock relative to the handlers is part of the
// comparison.
class ProtocolDispatchTest : public Doubles::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    // Installed after the base class has set up, so nothing done there can replace this callback.
    ApplicationPorts::SetOnRecvGameTimeData([this](std::int64_t t) {
      steps.push_back("clock " + std::to_string(t));
      // Recording alone would leave the game clock untouched, and the NowUnixTime check of the
      // ordering test needs the time passed on.
      Fenlow::GameTime::SetBaseTime(t);
    });
  }
  std::vector<std::string> steps;
};

// One answer triggers five effects: the clock comes first, so that handlers already see the new
// time, then the notifications, then the persistent handler, then the one-shot one.
TEST_F(ProtocolDispatchTest, ClockThenNotifyThenPersistentThenOneShotHandlers) {
  Protocol::OnUpdateUserNotify() += [this](const Tarsk::ProtocolData::User& u) { steps.push_back("user " + u.name); };
  Protocol::OnClearMissionListNotify() += [this](const std::vector<std::uint32_t>& ids) {
    steps.push_back("missions " + std::to_string(ids.size()));
  };
  Protocol::RecvEvent(FuncId::USER_UPDATE) += [this](const RecvData& r) {
    // The reference cast throws std::bad_cast if the answer was parsed into another record type,
    // so a wrong mapping from FuncId to record cannot pass unnoticed.
    const auto& answer = dynamic_cast<const Tarsk::RecvUserUpdateR&>(r);
    steps.push_back("persistent " + answer.data->user->name);
  };
  Protocol::RecvOnceEvent(FuncId::USER_UPDATE) += [this](const RecvData&) {
    steps.push_back("once");
    // Cleared before it ran: a handler registered now waits for the next answer.
    Protocol::RecvOnceEvent(FuncId::USER_UPDATE) += [this](const RecvData&) { steps.push_back("next once"); };
  };
  // A server time past 2038 is read whole.
  const std::string answer =
      R"({"code":0,"server_time":4102444800,"data":{"user":{"id":7,"name":"Mina"},"clear_mission_ids":[3,4]}})";
  EXPECT_TRUE(Protocol::Dispatch(FuncId::USER_UPDATE, answer));
  EXPECT_EQ(steps, (std::vector<std::string>{"clock 4102444800", "user Mina", "missions 2", "persistent Mina", "once"}));
  EXPECT_EQ(Fenlow::GameTime::NowUnixTime(), 4102444800);
  // The one handler counted here is the one registered from inside the running one-shot handler;
  // the one that ran is gone.
  EXPECT_EQ(Protocol::RecvOnceEvent(FuncId::USER_UPDATE).Count(), 1u);

  // The second dispatch repeats the clock, user, missions and persistent steps, so only the last
  // entry is of interest.
  steps.clear();
  EXPECT_TRUE(Protocol::Dispatch(FuncId::USER_UPDATE, answer));
  EXPECT_EQ(steps.back(), "next once");
  EXPECT_TRUE(Protocol::RecvOnceEvent(FuncId::USER_UPDATE).IsEmpty());
}

// Both handlers are subscribed before Init, so the counts 1 and 0 after one answer show which list
// Init empties.
TEST_F(ProtocolDispatchTest, InitDropsOneShotHandlersAndKeepsPersistentOnes) {
  int persistent = 0;
  int once = 0;
  Protocol::RecvEvent(FuncId::HOME) += [&](const RecvData&) { ++persistent; };
  Protocol::RecvOnceEvent(FuncId::HOME) += [&](const RecvData&) { ++once; };
  Protocol::Init();
  EXPECT_TRUE(Protocol::Dispatch(FuncId::HOME, R"({"code":0,"server_time":1,"data":{}})"));
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(once, 0);
}

// Three kinds of input that reach no handler differ in their result: an empty answer gives false,
// an unknown id gives true and is ignored, and an answer without an envelope gives false and
// cancels the engine.
TEST_F(ProtocolDispatchTest, EmptyUnknownAndUnreadableAnswers) {
  EXPECT_FALSE(Protocol::Dispatch(FuncId::HOME, ""));
  EXPECT_TRUE(Protocol::Dispatch(static_cast<FuncId>(4242), "whatever"));
  EXPECT_TRUE(steps.empty());

  // An answer that gives no envelope: reported (redacted and cut), engine cancelled.
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");
  const std::string secret = "tok-9f8e7d6c5b4a";
  // Well-formed JSON that has a code and a server time but no "data", with two values that must
  // not reach the log.
  const std::string bad = R"({"code":0,"server_time":1,"token":")" + secret + R"(","payback_code":"PB-1234"})";
  EXPECT_FALSE(Protocol::Dispatch(FuncId::USER_UPDATE, bad));
  EXPECT_TRUE(Protocol::Engine().IsEmpty());
  // Asserted rather than expected, because logs.back() on an empty list would be undefined.
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  const std::string& line = logs.back().message;
  EXPECT_TRUE(line.starts_with("USER_UPDATE_R\nJsonデータの変換に失敗 ")) << line;
  EXPECT_EQ(line.find(secret), std::string::npos);
  EXPECT_EQ(line.find("PB-1234"), std::string::npos);
  // The key stays readable in the report and only its value is replaced.
  EXPECT_NE(line.find(R"("token":"***")"), std::string::npos);
}

// The handler counts only when the code reads as 0, so this also pins the value a missing code
// takes.
TEST_F(ProtocolDispatchTest, AnEnvelopeWithoutCodeIsAccepted) {
  int handled = 0;
  Protocol::RecvEvent(FuncId::HOME) += [&](const RecvData& r) { handled += r.code == 0 ? 1 : 0; };
  EXPECT_TRUE(Protocol::Dispatch(FuncId::HOME, R"({"server_time":1,"data":{}})"));
  EXPECT_EQ(handled, 1);
}

// The loaded table holds a single row, for ERROR_SESSION, so codes 7, 10 and 12 find none and fall
// back to the generic dialog with the code as its text. Dispatch still returns true: the answer
// was readable, though its handlers do not run.
TEST_F(ProtocolDispatchTest, SpecialCodesWithoutTheirRowShowTheGenericDialogAndReset) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ResultCodeMstTable>(
      "result_code,master_dialog_id,reset_flag,silent_flag,master_release_label_id\n"
      "ERROR_SESSION,Error_Session,1,0,1\n"));
  int handled = 0;
  Protocol::RecvEvent(FuncId::HOME) += [&](const RecvData&) { ++handled; };
  for (int code : {7, 10, 12}) {
    const std::string answer = R"({"code":)" + std::to_string(code) + R"(,"server_time":1,"data":{}})";
    EXPECT_TRUE(Protocol::Dispatch(FuncId::HOME, answer));
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->CurrentId(), "ErrorTitle");
    EXPECT_EQ(dialog->CurrentParameters(), std::vector<std::string>{std::to_string(code)});
    // Closing the dialog is what resets the game, once per code, which makes three resets after
    // the loop.
    ASSERT_TRUE(dialog->Press(0));
  }
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(resets, 3);
  EXPECT_TRUE(steps.empty());  // the clock is not set from a refused answer
}

// The fan-out of an updated value list (through the gift_receive answer).
struct FanOutCase {
  // `list` is the JSON object placed under "updated_value_list"; `events` names the notifications
  // expected, in order.
  const char* name;
  const char* list;
  std::vector<std::string> events;
};

void PrintTo(const FanOutCase& c, std::ostream* os) { *os << c.name; }

class UpdatedValueListFanOut : public ProtocolDispatchTest, public ::testing::WithParamInterface<FanOutCase> {};

TEST_P(UpdatedValueListFanOut, RaisesThePresentPartsInOrder) {
  std::vector<std::string> raised;
  // The inner lambda takes any arguments, so it fits events of different signatures. It copies
  // `name`, a parameter of the outer lambda that is gone by the time the event is raised.
  auto record = [&](const char* name) { return [&raised, name](auto&&...) { raised.push_back(name); }; };
  Protocol::OnUpdateGemNotify() += record("gem");
  Protocol::OnUpdateCardListNotify() += record("card");
  Protocol::OnUpdateSubCardListNotify() += record("card_sub");
  Protocol::OnUpdateItemListNotify() += record("item");
  Protocol::OnUpdatePointListNotify() += record("point");
  Protocol::OnUpdateTitleListNotify() += record("title");
  Protocol::OnUpdateMusicListNotify() += record("music");
  Protocol::OnUpdateEventPointListNotify() += record("event_point");
  Protocol::OnUpdateStaminaNotify() += record("stamina");
  Protocol::OnUpdateStampListNotify() += record("stamp");
  Protocol::OnUpdateMovieListNotify() += record("movie");
  const std::string answer =
      std::string(R"({"code":0,"server_time":1,"data":{"updated_value_list":)") + GetParam().list + "}}";
  EXPECT_TRUE(Protocol::Dispatch(FuncId::GIFT_RECEIVE, answer));
  EXPECT_EQ(raised, GetParam().events);
}

// The gem cases treat -1 as absent and 0 as a real value: a total of 0 or a free amount of 0 is
// enough to raise the event. Stamina goes by its time, so 50 with time 0 raises nothing and 0 with
// time 1 does. In "Everything" the stamps stand before the event points in the JSON but are raised
// after the stamina, so the order does not follow the answer's text.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatedValueListFanOut,
    ::testing::Values(
        FanOutCase{"OnlyItems", R"({"item_list":[{"id":1,"master_item_id":2,"amount":3}]})", {"item"}},
        FanOutCase{"GemTotalZero", R"({"gem":{"total":0,"charge":-1,"free":-1}})", {"gem"}},
        FanOutCase{"GemFreeZero", R"({"gem":{"total":-1,"charge":-1,"free":0}})", {"gem"}},
        FanOutCase{"NothingPresent", R"({"gem":{"total":-1,"charge":-1,"free":-1},"stamina":{"stamina":50,"last_updated_time":0}})", {}},
        FanOutCase{"StaminaTimeOne", R"({"stamina":{"stamina":0,"last_updated_time":1}})", {"stamina"}},
        FanOutCase{"EmptyLists", R"({"card_list":[],"item_list":[],"master_stamp_ids":[],"master_movie_ids":[]})", {}},
        FanOutCase{"Everything",
                   R"({"gem":{"total":5,"charge":2,"free":3},"card_list":[{"id":1}],"card_sub_list":[{"master_card_id":1}],
                       "item_list":[{"id":1}],"point_list":[{"type":1,"amount":2}],"master_title_ids":[1],
                       "master_music_ids":[2],"master_stamp_ids":[3],"event_point_list":[{"master_event_id":1}],
                       "stamina":{"stamina":1,"last_updated_time":5},"master_movie_ids":[4]})",
                   {"gem", "card", "card_sub", "item", "point", "title", "music", "event_point", "stamina", "stamp",
                    "movie"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtocolEvents, RaisingWithoutSubscribersDoesNothingAndTheDialogTableHoldsThree) {
  Protocol::CallOnUpdateCostumeListNotify({1, 2});
  Protocol::CallOnUpdatePointNotify({});
  const auto& table = Protocol::DialogList();
  // The exact size together with the three lookups rules out any further entry.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_TRUE(table.contains(Tarsk::RESULT_CODE::ERROR_FORBIDDEN));
  EXPECT_TRUE(table.contains(Tarsk::RESULT_CODE::ERROR_MAINTENANCE));
  EXPECT_TRUE(table.contains(Tarsk::RESULT_CODE::ERROR_GAME_VERSION_UPDATED));
  EXPECT_EQ(Protocol::LastFuncId(), FuncId::START);
}

}  // namespace
