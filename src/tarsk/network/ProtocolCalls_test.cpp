// The members of the server calls over the request engine with a fake HTTP client: what every
// call queues, how every send ends for its caller, and the order and lifetime of listeners.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "tarsk/records/RecvPayloads.h"
#include "tarsk/network/AnswerEvent.h"
#include "tarsk/network/ProtocolCallSamples.h"
#include "tarsk/network/testing/FakeHttpClient.h"
#include "tarsk/network/testing/TransportTest.h"

namespace {

using namespace Tarsk::Network;
using Doubles::FakeHttpClient;
using Doubles::FakeHttpRequest;
using Samples::CallSample;
using Samples::kCalls;
using Tarsk::FuncId;
using Tarsk::Protocol;
using Tarsk::RecvData;
using Tarsk::RESULT_CODE;

// Wraps a result code and raw JSON data in the answer form, so Envelope(15) gives
// {"code":15,"server_time":1800000000,"data":{}}. The data text is pasted in unescaped and has to
// be valid JSON itself.
std::string Envelope(int code, const std::string& data = "{}") {
  return R"({"code":)" + std::to_string(code) + R"(,"server_time":1800000000,"data":)" + data + "}";
}

// Runs the real Protocol and engine over a fake HTTP client. A test sends a call, takes its HTTP
// request with Sent(), gives it an answer, and ticks once more so that the engine delivers it.
class ProtocolCallsTest : public Doubles::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    http = std::make_shared<FakeHttpClient>();
    HttpClient::Set(http);
    Connect();
  }
  // Kept apart from SetUp because Protocol::Init clears the engine's URL and user id. A test that
  // resets and then sends again has to call this in between.
  void Connect() {
    Protocol::SetUserId(7);
    Protocol::Engine().SetServerUrl("https://api.example.com");
  }
  // Sends the queued request (one frame) and returns its HTTP request.
  FakeHttpRequest& Sent() {
    // Counting before and after the tick proves that one frame starts exactly one request; with
    // none started, Last() would hand back an older one. EXPECT is used because ASSERT needs a
    // function returning void.
    const std::size_t before = http->started.size();
    Tick();
    EXPECT_EQ(http->started.size(), before + 1);
    return http->Last();
  }
  // Closes whatever dialog is open, as the player would, until none is.
  void CloseDialogs() {
    // The bound of four presses ends the loop even if closing one dialog keeps opening another. A
    // failed ASSERT leaves this helper, not the test that called it.
    for (int i = 0; i < 4 && dialog->IsOpen(); ++i) ASSERT_TRUE(dialog->Press(0));
  }

  // Shared with HttpClient, so the tests can read the started requests of the same client that the
  // engine uses.
  std::shared_ptr<FakeHttpClient> http;
};

// Walks the whole sample table through one engine. Each pass has to finish its request, since the
// next one expects to find a queue of exactly one.
TEST_F(ProtocolCallsTest, EveryCallQueuesItsNumberMethodPathAndBody) {
  std::size_t gets = 0;
  for (const CallSample& call : kCalls) {
    SCOPED_TRACE(std::string(call.name));
    // A null callback is enough here, as the test looks at what is queued and sent and not at who
    // hears the answer.
    call.send4(nullptr);
    EXPECT_EQ(Protocol::LastFuncId(), call.funcId);
    ASSERT_EQ(Protocol::Engine().QueueCount(), 1u);
    const auto& request = *Protocol::Engine().Queue().back();
    EXPECT_EQ(request.FuncId, call.funcId);
    EXPECT_EQ(request.Method, call.method);
    EXPECT_EQ(request.URI, call.path);
    // Every value at its default: the body holds each field in declaration order.
    EXPECT_EQ(request.JsonData, call.body());
    FakeHttpRequest& sent = Sent();
    // A GET call has no parameters to send: its queued JSON is the bare "{}" and the HTTP request
    // carries no body at all.
    if (call.method == "GET") {
      ++gets;
      EXPECT_EQ(request.JsonData, "{}");
      EXPECT_FALSE(sent.options.body.has_value());
    } else {
      // ASSERT guards the dereferences below. The bytes on the wire are packed, so they are
      // decoded before being compared with the queued JSON.
      ASSERT_TRUE(sent.options.body.has_value());
      const std::string body(sent.options.body->begin(), sent.options.body->end());
      EXPECT_EQ(Packer::DecodeString(body), request.JsonData);
    }
    // Answering here empties the engine for the next call of the table.
    sent.Answer(Envelope(0));
    Tick();
    EXPECT_EQ(State(), NetworkStateType::Ready);
  }
  // Pins the number of GET calls in the table, so a call that changes its method or a new GET call
  // has to be matched here.
  EXPECT_EQ(gets, 19u);
}

// How a send ends: each outcome, for every call and each of the four overloads.
enum class Outcome {
  Success,           // code 0
  DeliveredCode,     // a dialog without reset: the answer is delivered
  SilentCode,        // no dialog: the answer is delivered
  StoppedCode,       // a dialog with reset: the answer is stopped
  SpecialDialog,     // maintenance (code 10): stopped
  NetworkError,      // no answer at all
  HttpErrorNoBody,   // 500 with an empty body
  Undecodable,       // a body that is not Base64
  NotJson,           // decrypts to a text that is not JSON
  TimeOutDeclined,   // the retry dialog is answered with "no"
  Cancelled,         // the protocol is cancelled while the request is in flight
  ResetWhileQueued,  // the application resets before the request was sent
};

// Pairs one outcome with what the caller should hear. Success needs both delivered and SUCCESS;
// any other pair is expected at onError with this code.
struct OutcomeCase {
  const char* name;
  Outcome outcome;
  bool delivered;   // the answer record reaches the caller
  RESULT_CODE code; // the code the caller hears (SUCCESS for success)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class CallEndings : public ProtocolCallsTest, public ::testing::WithParamInterface<OutcomeCase> {
 protected:
  // Brings the one queued send to the given outcome and leaves the engine idle, connected and
  // without a dialog, ready for the next send in the loop. Exactly one request has to be queued on
  // entry, because Sent() expects one to start.
  void Run(Outcome outcome) {
    if (outcome == Outcome::ResetWhileQueued) {
      // Init ends the caller at once with TransportFailure, before anything went over the wire. It
      // also clears the URL and user id, hence the new Connect before the request can go out.
      Protocol::Init();  // as the reset scene does
      Connect();
      // The request stays queued; its answer comes later and reaches no caller.
      Sent().Answer(Envelope(0));
      Tick();
      return;
    }
    FakeHttpRequest& request = Sent();
    switch (outcome) {
      case Outcome::Success: request.Answer(Envelope(0)); break;
      case Outcome::DeliveredCode: request.Answer(Envelope(15)); break;
      case Outcome::SilentCode: request.Answer(Envelope(18)); break;
      case Outcome::StoppedCode: request.Answer(Envelope(14)); break;
      // Written by hand and not with Envelope, so that this answer has no data field and no
      // message.
      case Outcome::SpecialDialog: request.Answer(R"({"code":10,"server_time":1800000000})"); break;
      case Outcome::NetworkError: request.FailNetwork(); break;
      case Outcome::HttpErrorNoBody: request.AnswerRaw("", 500); break;
      case Outcome::Undecodable: request.AnswerRaw("not base64!"); break;
      case Outcome::NotJson: request.Answer("<html>not json</html>"); break;
      // The request gets no answer at all. The first tick passes while it is in flight, the second
      // with 41.0 has to bring up the retry dialog, and button 0 declines the retry.
      case Outcome::TimeOutDeclined:
        Tick();
        Tick(1, 41.0);
        ASSERT_EQ(dialog->CurrentId(), "NetworkError_Retry");
        ASSERT_TRUE(dialog->Press(0));
        break;
      case Outcome::Cancelled: Protocol::Cancel(); break;
      // Already handled by the early return above; listed so that the switch names every
      // enumerator.
      case Outcome::ResetWhileQueued: break;
    }
    // Lets the engine take in the ending set above. Closing the dialogs comes after it, since a
    // dialog for a result code opens during this tick.
    Tick();
    CloseDialogs();
    // Closing a dialog can reset the application, as ErrorTitle and the maintenance dialog do. The
    // next send then needs the URL and user id again.
    if (resets > 0) Connect();
  }
};

// Runs the outcome for each call with each of the four overloads. Overloads 1 and 2 take onError,
// 3 and 4 do not, so a failure is silent for the last two but must still release their callbacks.
TEST_P(CallEndings, EverySendEndsExactlyOnceForItsCaller) {
  const OutcomeCase& c = GetParam();
  for (const CallSample& call : kCalls) {
    for (int overload = 1; overload <= 4; ++overload) {
      SCOPED_TRACE(std::string(call.name) + " overload " + std::to_string(overload));
      int successes = 0;
      int errors = 0;
      RESULT_CODE heard = RESULT_CODE::SUCCESS;
      FuncId answered{};
      // Held by the caller's callbacks: released when the send has ended for the caller.
      auto held = std::make_shared<int>(0);
      // Capturing held by value gives each callback, and each copy made of it, one share of the
      // pointer. The share count thus shows whether a copy is still alive somewhere.
      auto onRecord = [&, held](const RecvData& r) {
        ++successes;
        answered = r.GetFuncId();
      };
      auto onNothing = [&, held] { ++successes; };
      auto onError = [&, held](RESULT_CODE code) {
        ++errors;
        heard = code;
      };
      // Four at this point: held itself and one share in each of the three lambdas. Copies made by
      // the send raise it until the request drops them.
      const long baseline = held.use_count();  // the three callbacks above
      switch (overload) {
        case 1: call.send1(onRecord, onError); break;
        case 2: call.send2(onNothing, onError); break;
        case 3: call.send3(onRecord); break;
        default: call.send4(onNothing); break;
      }
      Run(c.outcome);
      // Extra frames after the ending, so that a second completion arriving late would be counted
      // too.
      Tick(3);
      // DeliveredCode is delivered with code 15, so success is false: overloads 1 and 2 expect one
      // error with ERROR_FUNCTION_LOCK, 3 and 4 expect no call.
      const bool success = c.delivered && c.code == RESULT_CODE::SUCCESS;
      EXPECT_EQ(successes, success ? 1 : 0);
      EXPECT_EQ(errors, !success && overload <= 2 ? 1 : 0);
      if (errors == 1) {
        EXPECT_EQ(heard, c.code);
      }
      // Overloads 2 and 4 use onNothing, which gets no record and leaves answered unset.
      if (successes == 1 && overload != 2 && overload != 4) {
        EXPECT_EQ(answered, call.funcId);
      }
      // Back at four means that the engine, the queue and the answer events keep no copy of the
      // callbacks.
      EXPECT_EQ(held.use_count(), baseline) << "the caller's callbacks are still held";
      EXPECT_FALSE(InputLock::IsAnyLocked());
      EXPECT_EQ(LoadingIndicator::Count(), 0);
      EXPECT_FALSE(dialog->IsOpen());
      EXPECT_EQ(State(), NetworkStateType::Ready);
      // Cleared for each send, so that Run connects again only for a reset that its own outcome
      // caused.
      resets = 0;
    }
  }
}

// The codes must agree with the numbers that Run answers with: 15 is heard as ERROR_FUNCTION_LOCK,
// 18 as ERROR_USER_STAMINA_SHORTAGE and 14 as ERROR_SESSION. The names become part of the test
// names, so they have to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CallEndings,
    ::testing::Values(OutcomeCase{"Success", Outcome::Success, true, RESULT_CODE::SUCCESS},
                      OutcomeCase{"DeliveredCode", Outcome::DeliveredCode, true, RESULT_CODE::ERROR_FUNCTION_LOCK},
                      OutcomeCase{"SilentCode", Outcome::SilentCode, true, RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE},
                      OutcomeCase{"StoppedCode", Outcome::StoppedCode, false, RESULT_CODE::ERROR_SESSION},
                      OutcomeCase{"SpecialDialog", Outcome::SpecialDialog, false, RESULT_CODE::ERROR_MAINTENANCE},
                      OutcomeCase{"NetworkError", Outcome::NetworkError, false, NetworkConst::TransportFailure},
                      OutcomeCase{"HttpErrorNoBody", Outcome::HttpErrorNoBody, false, NetworkConst::TransportFailure},
                      OutcomeCase{"Undecodable", Outcome::Undecodable, false, NetworkConst::TransportFailure},
                      OutcomeCase{"NotJson", Outcome::NotJson, false, NetworkConst::TransportFailure},
                      OutcomeCase{"TimeOutDeclined", Outcome::TimeOutDeclined, false, NetworkConst::TransportFailure},
                      OutcomeCase{"Cancelled", Outcome::Cancelled, false, NetworkConst::TransportFailure},
                      OutcomeCase{"ResetWhileQueued", Outcome::ResetWhileQueued, false, NetworkConst::TransportFailure}),
    [](const auto& info) { return std::string(info.param.name); });

// Three sends with empty callbacks get the codes 15, 0 and 18. The persistent listener hears all
// three, which shows that it is not limited to successful answers, and no missing callback may
// lead to a logged error.
TEST_F(ProtocolCallsTest, MissingCallbacksAreSkippedAndListenersHearErrorAnswers) {
  std::vector<std::int32_t> persistent;
  Protocol::recv_shop_r() += [&](const Tarsk::RecvShopR& r) { persistent.push_back(r.code); };
  // The empty actions are spelled with their types because a bare nullptr would not tell the
  // overloads apart.
  Protocol::send_shop(System::Action<const Tarsk::RecvShopR&>(), System::Action<RESULT_CODE>());
  Sent().Answer(Envelope(15));
  Tick();
  CloseDialogs();
  Protocol::send_shop(System::Action<>(), System::Action<RESULT_CODE>());
  Sent().Answer(Envelope(0));
  Tick();
  Protocol::send_shop(System::Action<>());
  Sent().Answer(Envelope(18));
  Tick();
  EXPECT_EQ(persistent, (std::vector<std::int32_t>{15, 0, 18}));
  EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0u);
  EXPECT_EQ(State(), NetworkStateType::Ready);
}

// Guards the rule that a completion belongs to its request. If callbacks were kept per call, the
// first answer would reach both.
TEST_F(ProtocolCallsTest, TwoSendsOfOneCallEachHearTheirOwnAnswer) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  // Dereferences data and user_detail_list without a check, so the answers below have to carry the
  // list.
  const auto names = [](const Tarsk::RecvUserDetailR& r) {
    std::vector<std::string> out;
    for (const auto& detail : *r.data->user_detail_list) out.push_back(detail.user.name);
    return out;
  };
  Protocol::send_user_detail({1}, [&](const Tarsk::RecvUserDetailR& r) { first = names(r); });
  Protocol::send_user_detail({2}, [&](const Tarsk::RecvUserDetailR& r) { second = names(r); });
  // Only the first send is on the wire now; the second waits in the queue until the next Sent().
  Sent().Answer(Envelope(0, R"({"user_detail_list":[{"user":{"id":1,"name":"Aki"}}]})"));
  Tick();
  EXPECT_EQ(first, std::vector<std::string>{"Aki"});
  EXPECT_TRUE(second.empty()) << "the second caller heard the first answer";
  Sent().Answer(Envelope(0, R"({"user_detail_list":[{"user":{"id":2,"name":"Ren"}}]})"));
  Tick();
  EXPECT_EQ(first, std::vector<std::string>{"Aki"});
  EXPECT_EQ(second, std::vector<std::string>{"Ren"});
}

// The listeners are added in an order unlike the one they run in, so the expected list proves that
// the order comes from the delivery and not from registration.
TEST_F(ProtocolCallsTest, ListenersRunPersistentThenOneShotThenTheCaller) {
  std::vector<std::string> steps;
  Protocol::RecvOnceEvent(FuncId::HOME) += [&](const RecvData&) { steps.push_back("once by id"); };
  Protocol::recv_home_r_once() += [&](const Tarsk::RecvHomeR&) { steps.push_back("once"); };
  Protocol::send_home([&] { steps.push_back("caller"); });
  Protocol::recv_home_r() += [&](const Tarsk::RecvHomeR&) {
    steps.push_back("persistent");
    // Read after the persistent listeners ran: a one-shot listener added now hears this answer.
    Protocol::recv_home_r_once() += [&](const Tarsk::RecvHomeR&) { steps.push_back("late once"); };
  };
  Protocol::RecvEvent(FuncId::HOME) += [&](const RecvData&) { steps.push_back("persistent by id"); };
  Sent().Answer(Envelope(0));
  Tick();
  EXPECT_EQ(steps, (std::vector<std::string>{"persistent by id", "persistent", "once by id", "once", "late once", "caller"}));
  // The one-shot list is taken before its listeners run, which removes the late one as well. The
  // persistent listener stays for later answers.
  EXPECT_TRUE(Protocol::recv_home_r_once().IsEmpty());
  EXPECT_EQ(Protocol::recv_home_r().Count(), 1u);
}

// The listener sends the same call again while the first answer is still being delivered. The new
// request must wait for its own answer and not complete with the current one.
TEST_F(ProtocolCallsTest, APersistentListenerThatSendsAgainDoesNotHandItsCallerThisAnswer) {
  std::vector<std::int32_t> heard;
  bool again = true;
  Protocol::recv_live_mv_r() += [&](const Tarsk::RecvLiveMvR&) {
    // True on the first answer only. Without this guard the second answer would send a third
    // request, and so on.
    if (!std::exchange(again, false)) return;
    Protocol::send_live_mv(0, [&](const Tarsk::RecvLiveMvR& r) { heard.push_back(r.code); }, [&](RESULT_CODE code) { heard.push_back(static_cast<std::int32_t>(code)); });
  };
  Protocol::send_live_mv(0, [&] { heard.push_back(-1); });
  Sent().Answer(Envelope(0));
  Tick();
  // The -1 comes from the first caller; the callbacks of the nested send have heard nothing yet.
  EXPECT_EQ(heard, std::vector<std::int32_t>{-1});
  Sent().Answer(Envelope(15));
  Tick();
  CloseDialogs();
  EXPECT_EQ(heard, (std::vector<std::int32_t>{-1, 15}));
}

// The throw happens before the one-shot list is taken, so that list survives. The report then
// cancels the engine, which ends the request being answered and also the unrelated one queued
// behind it.
TEST_F(ProtocolCallsTest, AFailingPersistentListenerEndsTheCallersAndKeepsTheOneShotListeners) {
  Protocol::recv_user_get_r() += [](const Tarsk::RecvUserGetR&) { throw std::runtime_error("listener broke"); };
  int once = 0;
  Protocol::recv_user_get_r_once() += [&](const Tarsk::RecvUserGetR&) { ++once; };
  std::vector<RESULT_CODE> userGet;
  std::vector<RESULT_CODE> home;
  Protocol::send_user_get([&](const Tarsk::RecvUserGetR&) { userGet.push_back(RESULT_CODE::SUCCESS); },
                          [&](RESULT_CODE code) { userGet.push_back(code); });
  Protocol::send_home([] {}, [&](RESULT_CODE code) { home.push_back(code); });  // queued behind
  Sent().Answer(Envelope(0));
  Tick();
  EXPECT_EQ(userGet, std::vector<RESULT_CODE>{NetworkConst::TransportFailure});
  EXPECT_EQ(home, std::vector<RESULT_CODE>{NetworkConst::TransportFailure});
  EXPECT_EQ(once, 0);
  EXPECT_EQ(Protocol::recv_user_get_r_once().Count(), 1u);
  EXPECT_TRUE(Protocol::Engine().IsEmpty());
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  // The log names USER_GET_R because Deliver reports the request's number plus one, the id of the
  // answer.
  EXPECT_NE(logs.back().message.find("USER_GET_R コールバック関数内で例外が発生しました listener broke"), std::string::npos);
}

// The completion runs inside the delivery's try block, so the caller's exception is logged like a
// listener's. The cancel that follows must not call the same caller again.
TEST_F(ProtocolCallsTest, ACallerThatThrowsIsReportedAndHeardOnce) {
  int calls = 0;
  Protocol::send_shop([&] {
    ++calls;
    throw std::runtime_error("screen broke");
  });
  Sent().Answer(Envelope(0));
  Tick(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_EQ(State(), NetworkStateType::Ready);
}

// Covers both kinds of pending request: gift_get is on the wire and shop is still queued when Init
// runs.
TEST_F(ProtocolCallsTest, ResetEmptiesOneShotListsKeepsPersistentOnesAndEndsPendingCallers) {
  int persistent = 0;
  int once = 0;
  for (const CallSample& call : kCalls)
    call.listen([&](const RecvData&) { ++persistent; }, [&](const RecvData&) { ++once; });
  std::vector<RESULT_CODE> pending;
  Protocol::send_gift_get([] {}, [&](RESULT_CODE code) { pending.push_back(code); });
  FakeHttpRequest& inFlight = Sent();
  Protocol::send_shop([] {}, [&](RESULT_CODE code) { pending.push_back(code); });
  Protocol::Init();
  // Checked before any tick, so Init has to end both callers itself, within the call.
  EXPECT_EQ(pending, std::vector<RESULT_CODE>(2, NetworkConst::TransportFailure));
  for (const CallSample& call : kCalls) {
    EXPECT_EQ(call.onceCount(), 0u) << call.name;
    EXPECT_EQ(call.persistentCount(), 1u) << call.name;
  }
  // The answer that still comes reaches the persistent listener alone.
  inFlight.Answer(Envelope(0));
  Tick();
  // Each call has a persistent listener, but only the one of gift_get has an answer to hear.
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(pending.size(), 2u);
}

// Both calls use the same URL, so the address cannot tell their answers apart. The FuncId kept
// with each request does, and each typed listener therefore counts one.
TEST_F(ProtocolCallsTest, OneRequestOnTheWireTwoCallsByNumber) {
  int userGet = 0;
  int userGetLocal = 0;
  Protocol::recv_user_get_r() += [&](const Tarsk::RecvUserGetR&) { ++userGet; };
  Protocol::recv_user_get_local_r() += [&](const Tarsk::RecvUserGetLocalR&) { ++userGetLocal; };
  std::string name;
  Protocol::send_user_get_local([&](const Tarsk::RecvUserGetLocalR& r) { name = r.data->user->name; });
  FakeHttpRequest& local = Sent();
  local.Answer(Envelope(0, R"({"user":{"id":7,"name":"Nao"}})"));
  Tick();
  Protocol::send_user_get([] {});
  FakeHttpRequest& full = Sent();
  full.Answer(Envelope(0));
  Tick();
  EXPECT_EQ(local.options.url, full.options.url);
  EXPECT_FALSE(local.options.body.has_value());
  EXPECT_EQ(name, "Nao");
  EXPECT_EQ(userGet, 1);
  EXPECT_EQ(userGetLocal, 1);
}

// Identity means that copies of one action match each other, while a and b differ although their
// types are the same.
TEST(AnswerEvent, AddAndRemoveByIdentity) {
  AnswerEvent<int> event;
  std::vector<int> calls;
  const System::Action<const int&> a = [&](const int&) { calls.push_back(1); };
  const System::Action<const int&> b = [&](const int&) { calls.push_back(2); };
  event.Remove(a);  // not in the list
  EXPECT_TRUE(event.IsEmpty());
  event += a;
  event += b;
  event += a;
  // Adding null leaves the list as it is, so the count below is 3 for a, b, a.
  event += nullptr;
  EXPECT_EQ(event.Count(), 3u);
  // Takes out the second a and leaves a, b; removing the first one would give the calls 2, 1.
  event -= a;  // the last occurrence
  AnswerEvent<int>::CallAll(event.Snapshot(), 0);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // A delivery walks the list it read.
  const auto read = event.Snapshot();
  event -= a;
  event -= b;
  EXPECT_TRUE(event.IsEmpty());
  // The snapshot still holds a and b although the event is empty, so a listener may remove itself
  // during a delivery without disturbing the walk.
  EXPECT_EQ(read->size(), 2u);
}

// Four threads add 200 listeners each and remove every second one again: 800 - 400 = 400 remain.
// An update lost between threads would change that count.
TEST(AnswerEvent, AddsFromManyThreadsAreNotLost) {
  AnswerEvent<int> event;
  std::atomic<int> sum{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        // A new action in each pass, so that the removal below hits this thread's own listener.
        const System::Action<const int&> listener = [&](const int& v) { sum += v; };
        event += listener;
        if (i % 2 == 1) event -= listener;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(event.Count(), 400u);
  // Take hands over the list and empties the event; each of the 400 listeners then adds 1.
  AnswerEvent<int>::CallAll(event.Take(), 1);
  EXPECT_EQ(sum.load(), 400);
  EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
