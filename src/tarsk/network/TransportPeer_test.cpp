// The transport end to end: the request engine over the engine's HTTP client against the API
// test peer on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/WebRequest.h"
#include "fenlow/time/GameTime.h"
#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Packer.h"
#include "tarsk/network/UWPRequest.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace {

using namespace Tarsk::Network;
using ::Testing::ApiAnswer;
using ::Testing::ApiFault;
using ::Testing::ApiPeer;
using Tarsk::FuncId;
using Tarsk::Protocol;
using Tarsk::RecvData;

using Doubles::SharedKeys;

// `handled` collects the result code of each user_update and home answer that gets as far as the
// handlers. Its size therefore serves the tests as a signal that a delivery has happened, and it
// stays empty when an answer is refused.
class TransportPeerTest : public Doubles::PeerTransportTest {
 protected:
  void SetUp() override {
    PeerTransportTest::SetUp();
    Protocol::RecvEvent(FuncId::USER_UPDATE) += [this](const RecvData& r) {
      handled.push_back(static_cast<std::int32_t>(r.code));
    };
    Protocol::RecvEvent(FuncId::HOME) += [this](const RecvData& r) { handled.push_back(r.code); };
  }

  bool RunUntilSettled() {
    // Gives the queued request a chance to start; a state that is still Ready would otherwise meet
    // the condition below at once.
    Tick();
    return RunUntil([this] { return State() != NetworkStateType::Connect || dialog->IsOpen(); });
  }
  void SendUserUpdate(const std::string& json = R"({"name":"Mina"})") {
    Protocol::OnSent(FuncId::USER_UPDATE, "POST", "/api/user_update", json);
  }
  // Reads the newest attempt, so at least one must have reached the peer, and a value needed later
  // has to be saved before the next request.
  std::string LastHeader(const std::string& name) const { return peer->Attempts().back().Header(name); }

  std::vector<std::int32_t> handled;
};

// Follows one POST from the scripted answer to the clock, the one-shot handler and the persistent
// handler, then checks that the engine is idle and the input lock released.
TEST_F(TransportPeerTest, RoundTripSetsTheClockAndReachesTheHandlers) {
  std::string name;
  Protocol::RecvOnceEvent(FuncId::USER_UPDATE) += [&](const RecvData& r) {
    name = dynamic_cast<const Tarsk::RecvUserUpdateR&>(r).data->user->name;
  };
  ApiAnswer answer;
  answer.serverTime = 4102444800;  // after 2038
  answer.dataJson = R"({"user":{"id":42,"name":"Rin"}})";
  peer->Script("user_update", answer);
  SendUserUpdate(R"({"name":"Rin"})");
  // The wait watches the persistent handler, which runs before the one-shot one, but both belong
  // to the same dispatch, so `name` is set by the time the loop looks.
  ASSERT_TRUE(RunUntil([&] { return !handled.empty(); }));
  EXPECT_EQ(name, "Rin");
  EXPECT_EQ(Fenlow::GameTime::NowUnixTime(), 4102444800);
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_FALSE(InputLock::IsAnyLocked());
  ASSERT_EQ(peer->AttemptCount(), 1u);
  EXPECT_EQ(peer->Attempts()[0].json, R"({"name":"Rin"})");
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});

  // A GET carries no body and signs none.
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");
  // The first delivery is still in the list, so the GET makes it two.
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 2; }));
  EXPECT_EQ(peer->Attempts()[1].method, "GET");
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

TEST_F(TransportPeerTest, HeadersGoOutInTheirOrderWithEmptyValuesAndWithoutExpect) {
  std::vector<std::string> lines;
  // The callback refers to the local `lines`, so it is removed again once the request is over.
  // Each call overwrites the list, which leaves the headers of the latest request.
  Engine::WebRequest::SetHeaderCapture([&](const Engine::WebRequest&, const std::vector<std::string>& sent) {
    lines = sent;
  });
  // The text stays valid JSON: an empty object followed by 4094 spaces.
  SendUserUpdate(std::string(4096, ' ').replace(0, 2, "{}"));  // a body large enough for curl to consider Expect
  ASSERT_TRUE(RunUntil([&] { return !handled.empty(); }));
  Engine::WebRequest::SetHeaderCapture(nullptr);

  const std::vector<std::string>& order = Doubles::HeaderOrder;
  std::vector<std::string> sent;
  for (const auto& line : lines) {
    const auto colon = line.find(':');
    const std::string name = line.substr(0, colon);
    EXPECT_NE(name, "Expect") << line;
    // Headers outside the expected list are skipped, so additions by the HTTP client do no harm,
    // while a missing, repeated or reordered known header makes the comparison fail.
    if (std::find(order.begin(), order.end(), name) != order.end()) sent.push_back(name);
  }
  EXPECT_EQ(sent, order);
  // Empty values reach the server as empty headers.
  EXPECT_EQ(LastHeader("4eddbbe3"), "");
  EXPECT_EQ(LastHeader("LUMEVA-ASSET-HASH"), "");
  EXPECT_EQ(LastHeader("LUMEVA-USER-ID"), "42");
  EXPECT_EQ(LastHeader("RETRY-FLAG"), "NONE");
  EXPECT_EQ(LastHeader("RETRY-COUNT"), "0");
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

// The 4eddbbe3 header of a request repeats the a6573cbe header of the last request that moved the
// chain, and is empty on the first. An answered request moves it, even with HTTP status 500; a
// time-out and a probe do not. The signatures are saved step by step, because each new attempt
// hides the one before it from LastHeader.
TEST_F(TransportPeerTest, TheSignatureChainOverSuccessHttpErrorTimeOutAndProbe) {
  SendUserUpdate();
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 1; }));
  const std::string sig1 = LastHeader("a6573cbe");
  EXPECT_EQ(LastHeader("4eddbbe3"), "");

  ApiAnswer httpError;
  httpError.httpStatus = 500;  // with an encrypted envelope, dispatched like a success
  peer->Script("user_update", httpError);
  SendUserUpdate();
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 2; }));
  EXPECT_EQ(LastHeader("4eddbbe3"), sig1);
  const std::string sig2 = LastHeader("a6573cbe");

  ApiAnswer hang;
  hang.fault = ApiFault::Hang;
  peer->Script("user_update", hang);
  SendUserUpdate();
  // Waits for the peer to have the request, since a hanging one never shows up in `handled`.
  ASSERT_TRUE(RunUntil([&] { return peer->AttemptCount() == 3; }));
  EXPECT_EQ(LastHeader("4eddbbe3"), sig2);
  // 41 seconds is just over the 40000 milliseconds of NetworkConst::TimeoutMilliSeconds.
  Tick(1, 41.0);  // past the engine's limit
  ASSERT_TRUE(dialog->IsOpen());
  ASSERT_EQ(dialog->CurrentId(), "NetworkError_Retry");
  // Button 1 sends the request again. The hang was scripted only once, so this attempt is
  // answered.
  ASSERT_TRUE(dialog->Press(1));
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 3; }));
  EXPECT_EQ(LastHeader("4eddbbe3"), sig2);  // the time-out moved nothing
  EXPECT_EQ(LastHeader("RETRY-FLAG"), "MANUAL");
  const std::string sig3 = LastHeader("a6573cbe");

  // The probe is followed through the returned object instead of the handlers: the test polls
  // IsDone, disposes of it itself, and the next delivery is still the fourth.
  auto probe = Protocol::SendRequest(FuncId::ASSET_HASH_GET, "GET", "/api/asset_hash_get", "{}", 2);
  ASSERT_TRUE(RunUntil([&] { return probe->IsDone(); }));
  EXPECT_EQ(probe->ResponseCode(), 200);
  EXPECT_EQ(LastHeader("4eddbbe3"), sig3);
  probe->Dispose();

  SendUserUpdate();
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 4; }));
  EXPECT_EQ(LastHeader("4eddbbe3"), sig3);  // the probe never moves the chain
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

// The three scripted hangs use up three attempts, and the fourth gets the peer's ordinary answer,
// which makes one delivery for four sends.
TEST_F(TransportPeerTest, ThreeManualRetriesSendIdenticalBytes) {
  ApiAnswer hang;
  hang.fault = ApiFault::Hang;
  for (int i = 0; i < 3; ++i) peer->Script("user_update", hang);
  SendUserUpdate(R"({"favorite":[1,2,3]})");
  for (int retry = 1; retry <= 3; ++retry) {
    // Time may move on only after the attempt has reached the peer; otherwise the time-out could
    // come before the peer has recorded the body to compare.
    ASSERT_TRUE(RunUntil([&] { return peer->AttemptCount() == static_cast<std::size_t>(retry); }));
    Tick(1, 41.0);
    ASSERT_TRUE(dialog->IsOpen()) << retry;
    ASSERT_TRUE(dialog->Press(1));
  }
  ASSERT_TRUE(RunUntil([&] { return handled.size() == 1; }));
  const auto attempts = peer->Attempts();
  ASSERT_EQ(attempts.size(), 4u);
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    // Encrypting again would use a fresh IV and give other bytes, so equal bodies show that the
    // bytes kept by RequestData::RawData were sent again. The count goes up with each attempt: the
    // third one carries MANUAL and 2.
    EXPECT_EQ(attempts[i].body, attempts[0].body) << i;
    EXPECT_EQ(attempts[i].Header("RETRY-FLAG"), i == 0 ? "NONE" : "MANUAL");
    EXPECT_EQ(attempts[i].Header("RETRY-COUNT"), std::to_string(i));
  }
  EXPECT_EQ(attempts[0].json, R"({"favorite":[1,2,3]})");
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

// With user id 0 the login still goes out, but the user update ends in the network error dialog
// before the peer sees it. The user_id 77 in the login's answer does not lift this by itself, so
// the attempt count stays at 1.
TEST_F(TransportPeerTest, UserIdZeroReachesOnlyTheProbeAndTheLogin) {
  Protocol::SetUserId(0);
  // -1 is a marker of the test, told apart from the result codes the fixture's own handlers push.
  Protocol::RecvEvent(FuncId::DUMMY_LOGIN) += [this](const RecvData&) { handled.push_back(-1); };
  ApiAnswer login;
  login.dataJson = R"({"user_id":77})";
  peer->Script("dummy_login", login);
  Protocol::OnSent(FuncId::DUMMY_LOGIN, "POST", "/api/dummy_login", "{}");
  ASSERT_TRUE(RunUntil([&] { return !handled.empty(); }));
  SendUserUpdate();
  ASSERT_TRUE(RunUntilSettled());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
  EXPECT_EQ(peer->AttemptCount(), 1u);
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

// Each fault of the peer ends in its dialog or path, never in a hang.
struct FaultCase {
  const char* name;
  ApiAnswer answer;
  const char* dialogId;        // the dialog that ends the case; "" when the answer is accepted
  bool handlersRun;
  // LogType::Log switches the log check off; it does not demand an entry of that type.
  Engine::LogType logType;     // the report written (Log when none)
  // Left empty, the dialog's parameters are not compared.
  std::vector<std::string> parameters = {};
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class TransportFaults : public TransportPeerTest, public ::testing::WithParamInterface<FaultCase> {};

// Sends one request against one scripted fault and waits for either a dialog or a delivery, so a
// fault that leads to neither fails as "hung". Whatever the outcome, the input lock and the
// loading indicator must be released at the end.
TEST_P(TransportFaults, EndInTheirDialogOrPath) {
  const FaultCase& c = GetParam();
  // The delay case answers after 2500 milliseconds, so a limit of one second makes it time out
  // without a long wait.
  Protocol::Engine().SetWebTimeoutSeconds(1);
  peer->Script("user_update", c.answer);
  SendUserUpdate();
  ASSERT_TRUE(RunUntil([&] { return peer->AttemptCount() == 1; }));
  if (c.answer.fault == ApiFault::Hang) Tick(1, 41.0);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() || !handled.empty(); })) << "hung";
  EXPECT_EQ(!handled.empty(), c.handlersRun);
  if (std::string(c.dialogId).empty()) {
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(State(), NetworkStateType::Ready);
  } else {
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->CurrentId(), c.dialogId);
    if (!c.parameters.empty()) {
      EXPECT_EQ(dialog->CurrentParameters(), c.parameters);
    }
    // Declining the retry does not end the case: it leads to the network error dialog, and closing
    // that one does the reset. A hang therefore takes two presses, the other dialogs one, and each
    // case resets once.
    if (c.answer.fault == ApiFault::Hang) {
      ASSERT_TRUE(dialog->Press(0));
      EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
    }
    ASSERT_TRUE(dialog->Press(0));
    EXPECT_EQ(resets, 1);
  }
  if (c.logType != Engine::LogType::Log) {
    EXPECT_GE(CountLogs(c.logType), 1u);
  }
  EXPECT_FALSE(InputLock::IsAnyLocked());
  EXPECT_EQ(LoadingIndicator::Count(), 0);
}

// A scripted answer with one fault; the delay matters to the cases that pass one.
ApiAnswer Fault(ApiFault fault, std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
  ApiAnswer a;
  a.fault = fault;
  a.delay = delay;
  return a;
}
// A well-formed answer with the given code. Without a message the maintenance dialog gets an empty
// first parameter.
ApiAnswer Code(std::int32_t code, std::optional<std::string> message = std::nullopt) {
  ApiAnswer a;
  a.code = code;
  a.message = std::move(message);
  return a;
}

// The expected log type tells where an answer failed. Text that cannot be decoded or decrypted is
// reported as an exception, and text that decrypts but gives no envelope as an error. A missing
// code is the one fault that is accepted, while missing data is not. Code 999 arrives intact but
// has no row, so it ends in the dialog without a log check.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportFaults,
    ::testing::Values(
        FaultCase{"DelayPastWebTimeout", Fault(ApiFault::Delay, std::chrono::milliseconds(2500)), "NetworkError_Title", false, Engine::LogType::Log},
        FaultCase{"HangPastEngineLimit", Fault(ApiFault::Hang), "NetworkError_Retry", false, Engine::LogType::Log},
        FaultCase{"DroppedConnection", Fault(ApiFault::Drop), "NetworkError_Title", false, Engine::LogType::Log},
        FaultCase{"NotBase64", Fault(ApiFault::NonBase64), "NetworkError_Title", false, Engine::LogType::Exception},
        FaultCase{"BadPadding", Fault(ApiFault::BadPadding), "NetworkError_Title", false, Engine::LogType::Exception},
        FaultCase{"ShorterThan32Bytes", Fault(ApiFault::Short), "NetworkError_Title", false, Engine::LogType::Exception},
        FaultCase{"NotJson", Fault(ApiFault::NonJson), "NetworkError_Title", false, Engine::LogType::Error},
        FaultCase{"MissingCode", Fault(ApiFault::MissingCode), "", true, Engine::LogType::Log},
        FaultCase{"MissingData", Fault(ApiFault::MissingData), "NetworkError_Title", false, Engine::LogType::Error},
        FaultCase{"UnknownCode", Code(999), "NetworkError_Title", false, Engine::LogType::Log},
        FaultCase{"MaintenanceWithMessage", Code(10, "until 15:00"), "Error_Maintenance", false, Engine::LogType::Log,
                  {"until 15:00", "https://www.example.com/"}},
        FaultCase{"MaintenanceWithoutMessage", Code(10), "Error_Maintenance", false, Engine::LogType::Log,
                  {"", "https://www.example.com/"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransportPeerBodies, ABrokenPaddingNeverDecryptsWhateverTheIv) {
  const ApiPeer peer(SharedKeys());
  // Lengths from an empty text (one block: the IV is damaged) to several blocks, each under
  // many fresh IVs; a damage of the last ciphertext byte passed about once in 256.
  for (int i = 0; i < 4000; ++i) {
    // Lengths run from 0 to 49, which is one to four blocks after padding, and 4000 rounds try
    // each length 80 times.
    const std::string plain(static_cast<std::size_t>(i % 50), 'j');
    const std::string body = peer.EncryptWithBadPadding(plain);
    EXPECT_ANY_THROW(static_cast<void>(Packer::DecodeString(body))) << "length " << plain.size();
    // The undamaged form of the same text must decode, so the throw above comes from the padding
    // and not from a wrong key or format.
    EXPECT_EQ(Packer::DecodeString(peer.Encrypt(plain)), plain);
  }
}

// Result codes against their master rows.
struct CodeCase {
  const char* name;
  std::int32_t code;
  const char* dialogId;  // "" for none
  bool handlersRun;
  // Whether button 0 resets the game. In these cases it is the opposite of `handlersRun`: an
  // answer goes either to the handlers or to a reset.
  bool resetOnClose;
  std::vector<std::string> parameters = {};
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class TransportResultCodes : public TransportPeerTest, public ::testing::WithParamInterface<CodeCase> {};

// Takes each code through the whole path: delivery to the handlers, choice of dialog, its
// parameters, and the effect of closing it.
TEST_P(TransportResultCodes, DialogHandlersAndReset) {
  const CodeCase& c = GetParam();
  peer->Script("user_update", Code(c.code));
  SendUserUpdate();
  // The engine is also Ready before anything is sent, so the attempt count is needed to tell a
  // finished request from one not yet started.
  ASSERT_TRUE(RunUntil([&] { return State() == NetworkStateType::Ready && peer->AttemptCount() == 1; }));
  // Comparing whole lists also catches an answer delivered twice.
  EXPECT_EQ(handled, c.handlersRun ? std::vector<std::int32_t>{c.code} : std::vector<std::int32_t>{});
  if (std::string(c.dialogId).empty()) {
    // `opened` is checked instead of IsOpen, so a dialog that came and went would be noticed too.
    EXPECT_TRUE(dialog->opened.empty());
    return;
  }
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->CurrentId(), c.dialogId);
  if (!c.parameters.empty()) {
    EXPECT_EQ(dialog->CurrentParameters(), c.parameters);
  }
  if (c.code == 12) {
    // The store button opens the store page and leaves the dialog open, as often as pressed.
    ASSERT_TRUE(dialog->Press(1));
    ASSERT_TRUE(dialog->Press(1));
    EXPECT_EQ(openedUrls, std::vector<std::string>(2, "https://play.example.com/store/apps/lumeva"));
    EXPECT_TRUE(dialog->IsOpen());
    // Only button 0 resets; after two visits to the store the count is still zero.
    EXPECT_EQ(resets, 0);
  }
  ASSERT_TRUE(dialog->Press(0));
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(resets, c.resetOnClose ? 1 : 0);
}

// Code 15 shows a dialog and still reaches the handlers, while 14 shows one and stops there, so a
// dialog alone does not mean refusal. Codes 0 and 18 show none. Codes 7 and 12 list no parameters,
// which leaves those unchecked.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportResultCodes,
    ::testing::Values(CodeCase{"Success", 0, "", true, false},
                      CodeCase{"Silent", 18, "", true, false},
                      CodeCase{"DialogWithoutReset", 15, "Error_FunctionLock", true, false, {"ERROR_FUNCTION_LOCK"}},
                      CodeCase{"DialogWithReset", 14, "Error_Session", false, true, {"ERROR_SESSION"}},
                      CodeCase{"WithoutRow", 999, "NetworkError_Title", false, true},
                      CodeCase{"Forbidden7", 7, "Error_BanUser", false, true},
                      CodeCase{"Maintenance10", 10, "Error_Maintenance", false, true, {"", "https://www.example.com/"}},
                      CodeCase{"VersionUpdate12", 12, "Error_VersionUpdate", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportPeerTest, PlainHttpGoesOnlyToLoopbackHosts) {
  // Replaces the peer's address with plain http to a host that is not loopback. The request then
  // settles in the network error dialog, and the peer counts no attempt.
  Protocol::Engine().SetServerUrl("http://api.example.com");
  SendUserUpdate();
  ASSERT_TRUE(RunUntilSettled());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
  EXPECT_EQ(peer->AttemptCount(), 0u);
}

}  // namespace
