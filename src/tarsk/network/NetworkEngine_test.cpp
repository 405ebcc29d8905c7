/*
 * Drives the engine frame by frame against a fake HTTP client and a fake dialog. In the fixture
 * tests a request is queued through Protocol, one Tick sends it, the test answers or fails it, and
 * a further Tick lets the engine act on the outcome. Time moves only through Tick, so a wait of 40
 * seconds costs nothing. The tests outside the fixture build their own NetworkEngine and call
 * SetNextRequest and CreateRequest directly, or only the static signature function; those that
 * install global sources remove them at the end.
 */
#include "tarsk/network/NetworkEngine.h"

#include <gtest/gtest.h>

#include "fenlow/native/testing/ScriptedBridge.h"

#include "mirqgamelib/Payment.h"
#include "mirqgamelib/SystemInfo.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/network/Base64.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/UWPRequest.h"
#include "tarsk/network/testing/FakeHttpClient.h"
#include "tarsk/network/testing/TransportTest.h"

namespace {

using namespace Tarsk::Network;
using Tarsk::FuncId;
using Tarsk::Protocol;
using Doubles::FakeHttpClient;
using Doubles::FakeHttpRequest;

// An answer envelope with code 0 and empty data, used for each function the tests answer
// successfully.
constexpr const char* Ok = R"({"code":0,"server_time":1800000000,"data":{}})";

// Returns the first match. A missing header marks the test as failed but lets it run on, so the
// empty result must not be read as an empty header.
std::string HeaderOf(const FakeHttpRequest& request, const std::string& name) {
  for (const auto& [n, v] : request.options.headers)
    if (n == name) return v;
  ADD_FAILURE() << "no header " << name;
  return {};
}

// An absent body and an empty one both give "", so tests that care about the difference look at
// the option itself.
std::string BodyOf(const FakeHttpRequest& request) {
  return request.options.body ? std::string(request.options.body->begin(), request.options.body->end()) : std::string();
}

// Rebuilds the signature from the headers actually sent. It therefore fails if the engine signs a
// user id, version or timestamp other than the one it puts in the headers.
std::string ExpectedSignature(const FakeHttpRequest& request, const std::string& bodyPart) {
  const std::string text = HeaderOf(request, "LUMEVA-USER-ID") + std::string(NetworkSecrets::SignatureSecret().View()) +
                           HeaderOf(request, "LUMEVA-CLIENT-VERSION") + HeaderOf(request, "LUMEVA-TIMESTAMP") + bodyPart;
  return MirqGameLib::DesktopPayment::HmacSha256Hex(MirqGameLib::SigningSettings::Key(), Base64::Encode(text));
}

class NetworkEngineTest : public Doubles::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    http = std::make_shared<FakeHttpClient>();
    HttpClient::Set(http);
    Protocol::Engine().SetServerUrl("https://api.example.com/");
  }

  // Queues user_update (POST) for user 7 and runs the frame that sends it.
  FakeHttpRequest& SendUserUpdate(const std::string& json = R"({"name":"Mina"})") {
    // User id and URL are set at each call because Protocol::Init clears both. The single Tick
    // below sends the request only if the engine is in Ready with nothing queued ahead.
    Protocol::SetUserId(7);
    Protocol::Engine().SetServerUrl("https://api.example.com/");
    Protocol::OnSent(FuncId::USER_UPDATE, "POST", "/api/user_update", json);
    Tick();
    return http->Last();
  }

  // Lets the engine's 40-second wait run out on the current attempt.
  void RunOutEngineWait() {
    Tick();                     // first advance starts the stopwatch
    Tick(1, 40.0);              // the limit is reached
  }

  // Shared with HttpClient, so the tests can inspect and answer the requests the engine starts.
  std::shared_ptr<FakeHttpClient> http;
};

// Shows the rhythm of the queue: the frame that handles an answer only returns the engine to
// Ready, and the frame after it sends the next request.
TEST_F(NetworkEngineTest, TwoQueuedRequestsAreSentOneAfterTheOther) {
  Protocol::SetUserId(7);
  Protocol::OnSent(FuncId::USER_UPDATE, "POST", "/api/user_update", "{}");
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");
  EXPECT_EQ(Protocol::LastFuncId(), FuncId::HOME);
  Tick();
  ASSERT_EQ(http->started.size(), 1u);
  // The base URL ends with a slash and the path starts with one, yet the joined URL has just one
  // between them.
  EXPECT_EQ(http->Last().options.url, "https://api.example.com/api/user_update");
  EXPECT_TRUE(InputLock::IsAnyLocked());
  EXPECT_EQ(LoadingIndicator::Count(), 1);

  http->Last().Answer(Ok);
  Tick();
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_FALSE(InputLock::IsAnyLocked());
  EXPECT_EQ(LoadingIndicator::Count(), 0);
  // The second request is still waiting here, so for this one frame nothing is locked.
  EXPECT_EQ(http->started.size(), 1u);

  Tick();
  ASSERT_EQ(http->started.size(), 2u);
  EXPECT_EQ(http->Last().options.method, "GET");
  // The "{}" given for the GET is not uploaded.
  EXPECT_FALSE(http->Last().options.body.has_value());
}

// With user id 0, Validation lets the asset hash request through and refuses USER_GET. The refused
// request ends in the Error state without reaching the HTTP client.
TEST_F(NetworkEngineTest, WithoutUserIdOnlyTheProbeAndTheLoginAreSent) {
  Protocol::OnSent(FuncId::ASSET_HASH_GET, "GET", "/api/asset_hash_get", "{}");
  Tick();
  ASSERT_EQ(http->started.size(), 1u);
  EXPECT_EQ(HeaderOf(http->Last(), "LUMEVA-USER-ID"), "0");
  EXPECT_TRUE(HeaderOf(http->Last(), "LUMEVA-SID").starts_with("0"));
  http->Last().Answer(Ok);
  Tick();

  Protocol::OnSent(FuncId::USER_GET, "GET", "/api/user_get", "{}");
  Tick();
  // Still the one request from before; USER_GET was stopped ahead of sending.
  EXPECT_EQ(http->started.size(), 1u);
  EXPECT_EQ(State(), NetworkStateType::Error);
  EXPECT_FALSE(InputLock::IsAnyLocked());
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
  EXPECT_EQ(dialog->CurrentParameters(), std::vector<std::string>{""});
  EXPECT_TRUE(dialog->Press(0));
  // Closing the error dialog triggers the application reset and brings the engine back to Ready.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(State(), NetworkStateType::Ready);
}

// Times out four attempts' worth of signatures against one body: the payload must stay the same
// byte for byte, while the retry headers and the signature change with each attempt.
TEST_F(NetworkEngineTest, ManualRetriesSendTheSameBytesWithRisingCounts) {
  FakeHttpRequest& first = SendUserUpdate();
  const std::string body = BodyOf(first);
  EXPECT_EQ(HeaderOf(first, "RETRY-FLAG"), "NONE");
  EXPECT_EQ(HeaderOf(first, "RETRY-COUNT"), "0");
  std::vector<std::string> signatures{HeaderOf(first, ThisSignatureHeader)};

  for (int retry = 1; retry <= 3; ++retry) {
    RunOutEngineWait();
    ASSERT_TRUE(dialog->IsOpen()) << retry;
    EXPECT_EQ(dialog->CurrentId(), "NetworkError_Retry");
    // The engine still holds the input lock; the dialog must take the answer all the same.
    EXPECT_TRUE(InputLock::IsAnyLocked());
    EXPECT_TRUE(dialog->opened.back().takesInputUnderLock);
    // Button 1 retries and sends at once, without another Tick.
    ASSERT_TRUE(dialog->Press(1));
    ASSERT_EQ(http->started.size(), static_cast<std::size_t>(retry + 1));
    // Retry 1 checks started[0], the first attempt: each new attempt aborts the one before it.
    EXPECT_TRUE(http->started[static_cast<std::size_t>(retry) - 1]->aborted);
    const FakeHttpRequest& attempt = http->Last();
    EXPECT_EQ(BodyOf(attempt), body);
    EXPECT_EQ(HeaderOf(attempt, "RETRY-FLAG"), "MANUAL");
    EXPECT_EQ(HeaderOf(attempt, "RETRY-COUNT"), std::to_string(retry));
    // Retries chosen in the dialog do not count as automatic ones.
    EXPECT_EQ(Protocol::Engine().Connect().AutoRetryCount(), 0);
    EXPECT_EQ(HeaderOf(attempt, LastSignatureHeader), "");  // nothing dispatched yet
    signatures.push_back(HeaderOf(attempt, ThisSignatureHeader));
    EXPECT_NE(signatures.back(), signatures[signatures.size() - 2]);  // new timestamp, new signature
  }
  // The uploaded body is packed, so it has to be decoded before it can be compared with the JSON.
  EXPECT_EQ(Packer::DecodeString(body), R"({"name":"Mina"})");
  http->Last().Answer(Ok);
  Tick();
  EXPECT_EQ(State(), NetworkStateType::Ready);
}

// With a limit of 1000 ms, the first Tick starts the stopwatch, 0.9 s stays below the limit and
// another 0.2 s brings it to 1.1 s, which opens the retry dialog.
TEST_F(NetworkEngineTest, TheEngineWaitLimitIsASetting) {
  Protocol::Engine().SetTimeoutMilliSeconds(1000);
  FakeHttpRequest& request = SendUserUpdate();
  Tick();
  Tick(1, 0.9);
  EXPECT_FALSE(dialog->IsOpen());
  Tick(1, 0.2);
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Retry");
  EXPECT_FALSE(request.aborted);  // the timed-out request runs on until the next attempt
  // The web request's own time-out keeps its default of 15 seconds; changing the engine's wait
  // limit does not touch it.
  EXPECT_EQ(Protocol::Engine().Connect().Request()->Timeout(), 15);
}

// Button 0 gives up instead of retrying: the engine goes to Error, which releases the input lock
// and shows the error dialog in place of the retry dialog.
TEST_F(NetworkEngineTest, EscapingTheRetryDialogEndsInTheErrorDialog) {
  SendUserUpdate();
  RunOutEngineWait();
  ASSERT_TRUE(dialog->Press(0));
  EXPECT_EQ(State(), NetworkStateType::Error);
  EXPECT_FALSE(InputLock::IsAnyLocked());
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");

  // A cancel while in Error leaves the dialog; closing it still resets.
  Protocol::Cancel();
  EXPECT_EQ(State(), NetworkStateType::Ready);
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(dialog->Press(0));
  EXPECT_EQ(resets, 1);
}

// The retry dialog outlives the cancel, so its answer arrives when the engine is no longer in
// Connect. Pressing the retry button then must neither send again nor open another dialog.
TEST_F(NetworkEngineTest, ARetryDialogClosedAfterACancelSendsNothing) {
  SendUserUpdate();
  RunOutEngineWait();
  ASSERT_TRUE(dialog->IsOpen());
  Protocol::Cancel();
  EXPECT_FALSE(InputLock::IsAnyLocked());
  ASSERT_TRUE(dialog->Press(1));
  EXPECT_EQ(http->started.size(), 1u);
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_FALSE(dialog->IsOpen());
}

// A second Begin would start another request, and a second lock would raise the indicator to 2;
// the early return in SetState prevents both.
TEST_F(NetworkEngineTest, SettingTheCurrentStateAgainChangesNothing) {
  SendUserUpdate();
  Protocol::Engine().SetState(NetworkStateType::Connect);
  EXPECT_EQ(http->started.size(), 1u);
  EXPECT_FALSE(http->Last().aborted);
  EXPECT_TRUE(InputLock::IsAnyLocked());
  EXPECT_EQ(LoadingIndicator::Count(), 1);
}

// Init clears the user id and URL but leaves the two queued requests, which can be sent once both
// are set again. Cancel then aborts the one in flight and drops the one still waiting.
TEST_F(NetworkEngineTest, InitKeepsTheQueueAndCancelEmptiesIt) {
  Protocol::SetUserId(7);
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");
  Protocol::OnSent(FuncId::USER_GET, "GET", "/api/user_get", "{}");
  Protocol::Init();
  EXPECT_EQ(Protocol::Engine().QueueCount(), 2u);
  EXPECT_EQ(Protocol::Engine().UserId(), 0u);
  EXPECT_EQ(Protocol::Engine().ServerUrl(), "");
  Protocol::SetUserId(7);
  Protocol::Engine().SetServerUrl("https://api.example.com");
  Tick();
  ASSERT_EQ(http->started.size(), 1u);
  Protocol::Cancel();
  EXPECT_TRUE(Protocol::Engine().IsEmpty());
  EXPECT_TRUE(http->Last().aborted);
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_FALSE(InputLock::IsAnyLocked());
}

// The two failures take different paths. A 500 answer has a body and reaches the handlers like any
// other answer, while a network error has nothing to dispatch and stops the engine.
TEST_F(NetworkEngineTest, ANetworkErrorEndsInTheErrorDialogAndAnHttpErrorIsDispatched) {
  int handled = 0;
  Protocol::RecvEvent(FuncId::USER_UPDATE) += [&](const Tarsk::RecvData&) { ++handled; };
  SendUserUpdate().Answer(Ok, 500);
  Tick();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(State(), NetworkStateType::Ready);

  SendUserUpdate().FailNetwork();
  Tick();
  // Still 1: the network error did not call the handler.
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(State(), NetworkStateType::Error);
  EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
}

TEST_F(NetworkEngineTest, AnAnswerThatDoesNotDecodeIsReportedAndLeavesConnect) {
  // The first body is not Base64 at all; the other two are, but their bytes do not unpack.
  for (const std::string& body : std::vector<std::string>{"not base64!", "QUJD", Base64::Encode(std::string(16, 'x'))}) {
    SendUserUpdate().AnswerRaw(body);
    Tick();
    EXPECT_EQ(State(), NetworkStateType::Error) << body;
    EXPECT_FALSE(InputLock::IsAnyLocked());
    EXPECT_EQ(dialog->CurrentId(), "NetworkError_Title");
    // The dialog must be closed before the next round, since only an engine back in Ready can send
    // again.
    ASSERT_TRUE(dialog->Press(0));
  }
  // One logged exception and one reset for each of the three bodies.
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 3u);
  EXPECT_EQ(resets, 3);
}

// The handler throws while the engine is still inside Dispatch, and the resulting cancel disposes
// the very request being dispatched. The engine must come out in Ready with an empty queue.
TEST_F(NetworkEngineTest, AFailingHandlerCancelsTheEngineWithoutTouchingAFreedRequest) {
  int once = 0;
  Protocol::RecvEvent(FuncId::USER_UPDATE) += [](const Tarsk::RecvData&) { throw std::runtime_error("handler broke"); };
  Protocol::RecvOnceEvent(FuncId::USER_UPDATE) += [&](const Tarsk::RecvData&) { ++once; };
  FakeHttpRequest& request = SendUserUpdate();
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");  // waits behind; the cancel drops it
  request.Answer(Ok);
  Tick();
  EXPECT_EQ(State(), NetworkStateType::Ready);
  EXPECT_TRUE(Protocol::Engine().IsEmpty());
  // The one-time handler was not reached, so it stays registered and its count is still 1.
  EXPECT_EQ(once, 0);
  EXPECT_EQ(Protocol::RecvOnceEvent(FuncId::USER_UPDATE).Count(), 1u);
  ASSERT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_NE(logs.back().message.find("USER_UPDATE_R コールバック関数内で例外が発生しました handler broke"), std::string::npos);
}

// SendRequest builds and starts its request at once, past the queue and without a Tick.
// USER_UPDATE stays in flight, and HOME and USER_GET keep their places.
TEST_F(NetworkEngineTest, TheProbeLeavesTheQueueAndTheRequestInFlightAlone) {
  int userUpdates = 0;
  int hashes = 0;
  Protocol::RecvEvent(FuncId::USER_UPDATE) += [&](const Tarsk::RecvData&) { ++userUpdates; };
  Protocol::RecvEvent(FuncId::ASSET_HASH_GET) += [&](const Tarsk::RecvData&) { ++hashes; };
  FakeHttpRequest& inFlight = SendUserUpdate();
  Protocol::OnSent(FuncId::HOME, "GET", "/api/home", "{}");
  Protocol::OnSent(FuncId::USER_GET, "GET", "/api/user_get", "{}");

  auto probe = Protocol::SendRequest(FuncId::ASSET_HASH_GET, "GET", "/api/asset_hash_get", "{}", 2);
  EXPECT_EQ(probe->Timeout(), 2);
  EXPECT_EQ(HeaderOf(http->Last(), "RETRY-FLAG"), "NONE");
  ASSERT_EQ(Protocol::Engine().QueueCount(), 2u);
  EXPECT_EQ(Protocol::Engine().Queue()[0]->FuncId, FuncId::HOME);
  EXPECT_EQ(Protocol::Engine().Queue()[1]->FuncId, FuncId::USER_GET);
  http->Last().Answer(Ok);
  // Done without a Tick, because the engine does not poll the probe; whoever sent it does.
  EXPECT_TRUE(probe->IsDone());
  probe->Dispose();

  inFlight.Answer(Ok);
  Tick();
  EXPECT_EQ(userUpdates, 1);
  // The probe's answer is not dispatched, so the asset hash listener hears nothing.
  EXPECT_EQ(hashes, 0);
}

// Follows the chain: once the first attempt is answered, the second carries sig1 as the previous
// signature. The second times out, so its retry carries sig1 again and signs itself sig2b. After
// the retry's answer, both the probe and the third request carry sig2b.
TEST_F(NetworkEngineTest, SignaturesChainOverDispatchedAnswersOnly) {
  FakeHttpRequest& first = SendUserUpdate();
  const std::string sig1 = HeaderOf(first, ThisSignatureHeader);
  EXPECT_EQ(HeaderOf(first, LastSignatureHeader), "");
  first.Answer(Ok, 500);  // an HTTP error moves the chain too
  Tick();

  FakeHttpRequest& second = SendUserUpdate();
  EXPECT_EQ(HeaderOf(second, LastSignatureHeader), sig1);
  const std::string sig2 = HeaderOf(second, ThisSignatureHeader);
  RunOutEngineWait();  // an engine time-out does not
  ASSERT_TRUE(dialog->Press(1));
  FakeHttpRequest& retry = http->Last();
  EXPECT_EQ(HeaderOf(retry, LastSignatureHeader), sig1);
  const std::string sig2b = HeaderOf(retry, ThisSignatureHeader);
  EXPECT_NE(sig2b, sig2);
  retry.Answer(Ok);
  Tick();

  auto probe = Protocol::SendRequest(FuncId::ASSET_HASH_GET, "GET", "/api/asset_hash_get", "{}", 2);
  EXPECT_EQ(HeaderOf(http->Last(), LastSignatureHeader), sig2b);
  http->Last().Answer(Ok);
  probe->Dispose();

  FakeHttpRequest& third = SendUserUpdate();
  EXPECT_EQ(HeaderOf(third, LastSignatureHeader), sig2b);  // the probe never becomes the previous one
}

// Uses an engine of its own and never calls Update, so no state acts and the test decides when a
// request is taken and built. Sixteen values are compared in the table; the session id, timestamp
// and own signature depend on the clock and are checked apart.
TEST(NetworkEngineHeaders, NineteenHeadersInOrderWithTheirValues) {
  // The OS version is the platform bridge's release string, not the game library's device record.
  MirqGameLib::SystemInfo::Set({"Pixel 9", "Android OS 15 / API-35", "14"});
  Fenlow::Native::Android::SetBridge(std::make_shared<Fenlow::Native::Testing::ScriptedBridge>());
  auto payment = std::make_shared<MirqGameLib::DesktopPayment>();
  payment->SetAuthorized(true);
  MirqGameLib::Payment::SetImplementation(payment);
  // Payment off in the platform library's switch, which the headers follow over the info's own.
  ClientInfoPort::Set({"2.3.4", "Android", "av-17", "production", "hash-9", "install-1", true});
  // The info above says payment is on; the source's false wins, which makes LUMEVA-IGNORE-GAMELIB
  // "1".
  ClientInfoPort::SetPaymentSource([] { return false; });
  auto http = std::make_shared<FakeHttpClient>();
  HttpClient::Set(http);

  // Built after the bridge is set, because the constructor reads the OS version once and keeps it.
  NetworkEngine engine;
  engine.SetServerUrl("https://api.example.com");
  engine.SetUserId(12345);
  engine.AddRequest(FuncId::USER_UPDATE, "POST", "/api/user_update", "{}");
  engine.AddRequest(FuncId::HOME, "GET", "/api/home", "{}");
  engine.SetNextRequest();
  auto post = engine.CreateRequest(NetworkConst::RetryType::Manual, 2, 15);
  post->Send();
  // Refers to the POST; after the GET is sent below, http->Last() is a different request.
  const FakeHttpRequest& sent = http->Last();

  const std::vector<std::string>& names = Doubles::HeaderOrder;
  std::vector<std::string> sentNames;
  for (const auto& [name, value] : sent.options.headers) sentNames.push_back(name);
  // Compares the whole list, so a missing, added or moved header fails here.
  EXPECT_EQ(sentNames, names);

  const std::string timeStamp = HeaderOf(sent, "LUMEVA-TIMESTAMP");
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Content-Type", "application/json"}, {"LUMEVA-USER-ID", "12345"},
      {"LUMEVA-DEVICE", "Pixel 9"},         {"LUMEVA-PLATFORM", "Android"},
      {"LUMEVA-OS", "Android OS 15 / API-35"}, {"LUMEVA-OS-VERSION", "15"},
      {"LUMEVA-CLIENT-VERSION", "2.3.4"},   {"LUMEVA-CRASH-REPORTER", "install-1"},
      {"LUMEVA-IGNORE-GAMELIB", "1"},       {"LUMEVA-IS-AUTHORIZED", "TRUE"},
      {"4eddbbe3", ""},                     {"LUMEVA-ASSET-VERSION", "av-17"},
      {"LUMEVA-ASSET-HASH", "hash-9"},      {"LUMEVA-ENVIRONMENT", "production"},
      {"RETRY-FLAG", "MANUAL"},             {"RETRY-COUNT", "2"}};
  for (const auto& [name, value] : values) EXPECT_EQ(HeaderOf(sent, name), value) << name;
  // "12345" takes up the first five characters, and the rest is the time in seconds.
  EXPECT_EQ(HeaderOf(sent, "LUMEVA-SID").substr(0, 5), "12345");
  EXPECT_EQ(HeaderOf(sent, "LUMEVA-SID").substr(5), timeStamp);
  // A POST of a record without fields signs "{}" as its body part.
  EXPECT_EQ(HeaderOf(sent, ThisSignatureHeader), ExpectedSignature(sent, "{}"));
  EXPECT_EQ(engine.ThisSignature(), HeaderOf(sent, ThisSignatureHeader));

  engine.SetNextRequest();
  auto get = engine.CreateRequest(NetworkConst::RetryType::None, 0, 15);
  get->Send();
  EXPECT_FALSE(get->HasUpload());
  // The same "{}" that a POST signs adds nothing to the signature of a GET.
  EXPECT_EQ(HeaderOf(http->Last(), ThisSignatureHeader), ExpectedSignature(http->Last(), ""));
  // The source is global and would otherwise change the headers in later tests.
  ClientInfoPort::SetPaymentSource(nullptr);
}

// The installation id arrives after the start: each request carries the source's answer of its moment.
TEST(NetworkEngineHeaders, TheCrashReporterHeaderCarriesTheInstallationIdKnownWhenItIsSent) {
  std::string installId;
  ClientInfoPort::SetInstallIdSource([&installId] { return installId; });
  auto http = std::make_shared<FakeHttpClient>();
  HttpClient::Set(http);
  NetworkEngine engine;
  engine.SetServerUrl("https://api.example.com");
  engine.SetUserId(12345);
  // Builds a new request each time, since the headers are fixed when CreateRequest runs.
  // SetNextRequest simply replaces the request before it, as no state is involved.
  const auto send = [&] {
    engine.AddRequest(FuncId::HOME, "GET", "/api/home", "{}");
    engine.SetNextRequest();
    engine.CreateRequest(NetworkConst::RetryType::None, 0, 15)->Send();
    return HeaderOf(http->Last(), "LUMEVA-CRASH-REPORTER");
  };
  // While the id is unknown the header is still sent, with an empty value.
  EXPECT_EQ(send(), "");
  installId = "install-77";
  EXPECT_EQ(send(), "install-77");
  // The source refers to the local installId, so it must be removed before that string goes out of
  // scope.
  ClientInfoPort::SetInstallIdSource(nullptr);
}

// Covers the body part rules without an engine, as Create is static. Empty, blank and "{}" data
// all sign as "{}" for a POST and as nothing for a GET; real data such as {"a":1} is signed
// unchanged for both.
TEST(NetworkEngineSignature, BodyPartsOfPostAndGet) {
  const struct {
    bool isPost;
    std::string json, bodyPart;
  } cases[] = {{true, "", "{}"},        {true, "  ", "{}"},     {true, "{}", "{}"},    {true, R"({"a":1})", R"({"a":1})"},
               {false, "", ""},         {false, "{}", ""},      {false, " \t", ""},    {false, R"({"a":1})", R"({"a":1})"}};
  for (const auto& c : cases) {
    // Written out by hand in signing order: user id, secret, client version, timestamp, body part.
    const std::string text = "7" + std::string(NetworkSecrets::SignatureSecret().View()) + "1.0" + "1800000000" + c.bodyPart;
    EXPECT_EQ(NetworkEngine::Create(c.isPost, "7", "1.0", "1800000000", c.json),
              MirqGameLib::DesktopPayment::HmacSha256Hex(MirqGameLib::SigningSettings::Key(), Base64::Encode(text)))
        << c.isPost << " '" << c.json << "'";
  }
}

}  // namespace
