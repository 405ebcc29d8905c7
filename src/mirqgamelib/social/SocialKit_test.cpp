/*
 * Tests the settings, the login receiver, the OAuth helpers and complete browser logins. The first
 * fixture sends logins through a recording native kit or the default implementation and collects
 * each outcome in an Answer. The second points the providers' hosts at a local OAuth peer and lets
 * a simulated browser play the user, so the flows make real loopback requests. Outcomes arrive
 * over frames, so a test starts a login, runs frames until an answer is counted, and then checks
 * that exactly one came.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "engine/Player.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/ExternalBrowser.h"
#include "mirqgamelib/social/Auth2.h"
#include "mirqgamelib/social/Providers.h"
#include "mirqgamelib/social/SocialKit.h"
#include "mirqgamelib/social/SocialKitSettings.h"
#include "mirqgamelib/social/UiThreadInvoker.h"
#include "peers/oauth/OAuthPeer.h"
#include "peers/oauth/PeerBrowser.h"

namespace MirqGameLib::SocialKit {
namespace {

using Internal::Auth2Flow;
namespace Auth2Utility = Internal::Auth2Utility;
using Internal::SocialKitSettings;
using Testing::OAuthPeer;

// Counts the calls as well as keeping the last values, so a login answered twice shows up as a
// total of 2 and is not hidden by an overwrite.
struct Answer {
  int successes = 0;
  int failures = 0;
  std::optional<SocialUserAccount> account;
  std::int32_t code = 0;
  std::optional<std::string> message;
  int total() const { return successes + failures; }
};

class SocialKitTest : public Testing::EngineTest {
 protected:
  // The callbacks hold `answer` by reference, so it must outlive the login, including any late
  // second answer.
  void Login(Platform platform, Answer& answer) {
    SocialKit::Login(
        platform,
        [&answer](const SocialUserAccount& account) {
          ++answer.successes;
          answer.account = account;
        },
        [&answer](std::int32_t code, const std::optional<std::string>& message) {
          ++answer.failures;
          answer.code = code;
          answer.message = message;
        });
  }
  // Runs frames until `done` holds (bounded).
  template <class F>
  bool RunUntil(F done, int maxFrames = 600) {
    // `done` is tested before each frame, so a condition that already holds costs none. The wait
    // and the sleep give the network and browser threads real time between frames; the sleeps
    // alone add up to at least 1.2 s over 600 frames.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      Frames();
      Engine::WebRequest::WaitForActivity(5);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, because the last frame may have fulfilled the condition just as the count
    // ran out.
    return done();
  }
  std::size_t CountLogsContaining(const std::string& text) const {
    std::size_t n = 0;
    // Counts log entries, not occurrences: an entry holding the text twice adds 1.
    for (const auto& e : logs) n += e.message.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

// --- settings -------------------------------------------------------------------------------

TEST_F(SocialKitTest, SettingsWithoutAssetHaveTheirDefaultsAndNoValidLogin) {
  EXPECT_FALSE(SocialKitSettings::TwitterLoginAndroid());
  EXPECT_TRUE(SocialKitSettings::AppleLoginIOS());
  // Each login checked here is off by default, so the checks must stop at the flag. The warning
  // count after the loop proves that none went on to look at a credential.
  for (auto test : {&SocialKitSettings::IsValidTwitterAndroidSettings, &SocialKitSettings::IsValidGoogleAndroidSettings,
                    &SocialKitSettings::IsValidLineAndroidSettings, &SocialKitSettings::IsValidFacebookIOSSettings,
                    &SocialKitSettings::IsValidTwitterIOSSettings, &SocialKitSettings::IsValidGoogleIOSSettings,
                    &SocialKitSettings::IsValidLineIOSSettings, &SocialKitSettings::IsValidFacebookWindowsSettings,
                    &SocialKitSettings::IsValidTwitterWindowsSettings, &SocialKitSettings::IsValidGoogleWindowsSettings,
                    &SocialKitSettings::IsValidLineWindowsSettings, &SocialKitSettings::IsValidFacebookPlayStationSettings,
                    &SocialKitSettings::IsValidTwitterPlayStationSettings,
                    &SocialKitSettings::IsValidGooglePlayStationSettings, &SocialKitSettings::IsValidLinePlayStationSettings})
    EXPECT_FALSE(test());
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0u);
}

TEST_F(SocialKitTest, ValidityTestsWarnOnceAboutTheFirstMissingValue) {
  SocialKitSettings::SetTwitterLoginAndroid(true);
  // With the key set and the secret empty, the check gets past the first credential and must warn
  // about the second alone.
  SocialKitSettings::SetTwitterAPIKey("key");
  EXPECT_FALSE(SocialKitSettings::IsValidTwitterAndroidSettings());
  EXPECT_EQ(CountLogsContaining("Twitter API Secret has not been set."), 1u);
  EXPECT_EQ(CountLogsContaining("Twitter API Key"), 0u);

  SocialKitSettings::SetGoogleLoginIOS(true);
  // Both iOS values are filled below, so the purchase option is the only reason left for the check
  // to fail, through the missing Android client id.
  SocialKitSettings::SetGoogleUseForIAP(true);
  SocialKitSettings::SetGoogleIOSClientID("ios");
  SocialKitSettings::SetGoogleIOSURLScheme("scheme");
  EXPECT_FALSE(SocialKitSettings::IsValidGoogleIOSSettings());
  EXPECT_EQ(CountLogsContaining("Google Android Client ID has not been set."), 1u);

  SocialKitSettings::SetGoogleLoginWindows(true);
  // The older Windows values have no setter and are written straight into the object. This works
  // because Instance() keeps returning the same default object when there is no resource.
  Internal::SocialKitSettings::Instance()->googleWindowsClientID = "old-id";
  Internal::SocialKitSettings::Instance()->googleWindowsClientSecret = "old-secret";
  EXPECT_EQ(SocialKitSettings::GoogleClientID(), "old-id");
  EXPECT_TRUE(SocialKitSettings::IsValidGoogleWindowsSettings());
}

TEST_F(SocialKitTest, SettersCallTheChangeCallbacksOnlyOnChangeAndSelectionOnlyForMobileFlags) {
  int changed = 0;
  int selected = 0;
  // Kept in a variable because the same callback is passed again later to unregister it.
  SocialKitSettings::Callback onChange([&] { ++changed; });
  SocialKitSettings::RegisterChangeEventCallback(onChange);
  SocialKitSettings::AddOnChangeSelected([&] {
    EXPECT_EQ(changed, 1);  // after the change callbacks
    ++selected;
  });
  // The flag is false by default, so this sets an equal value and must notify nobody.
  SocialKitSettings::SetLineLoginAndroid(false);
  EXPECT_EQ(changed + selected, 0);
  SocialKitSettings::SetLineLoginAndroid(true);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(selected, 1);
  changed = 0;
  selected = 0;
  // A Windows flag is a change but not a selected one, so the counts become 1 and 0.
  SocialKitSettings::SetLineLoginWindows(true);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(selected, 0);
  SocialKitSettings::UnregisterChangeEventCallback(onChange);
  // A real change again, true to false, but the callback is gone, so the count stays at 1.
  SocialKitSettings::SetLineLoginWindows(false);
  EXPECT_EQ(changed, 1);
}

// --- account and receiver -------------------------------------------------------------------

TEST_F(SocialKitTest, AccountAndErrorJsonReadTheirKeys) {
  // An access token that is not text reads as no value, while the account itself is still
  // accepted.
  const SocialUserAccount account(R"({"platform":4,"user_id":"u","access_token":7})");
  EXPECT_EQ(account.platform, Platform::Line);
  EXPECT_EQ(account.userID, "u");
  EXPECT_FALSE(account.accessToken.has_value());
  // The platform must be a number, and the access_token key must be present even though its value
  // may be of another type.
  EXPECT_THROW(SocialUserAccount(R"({"platform":"4","user_id":"u","access_token":"t"})"), std::exception);
  EXPECT_THROW(SocialUserAccount(R"({"platform":4,"user_id":"u"})"), std::exception);
  // The error's message follows the same rule: 12 reads as no message, but a missing key throws.
  const auto error = SocialLoginError::FromJson(R"({"code":5,"message":12})");
  EXPECT_EQ(error.code, 5);
  EXPECT_FALSE(error.message.has_value());
  EXPECT_THROW(SocialLoginError::FromJson(R"({"code":5})"), std::exception);
}

// A native kit that only records; the test sends its answers.
struct RecordingNative final : INativeSocialKitWrapper {
  ParameterMap parameters;
  std::vector<std::int32_t> platforms;
  std::vector<std::string> calls;
  void init(const ParameterMap& p, const std::vector<std::int32_t>& list) override {
    parameters = p;
    platforms = list;
    calls.push_back("init");
  }
  void login(std::int32_t platform) override { calls.push_back("login " + std::to_string(platform)); }
  void logout(std::int32_t platform) override { calls.push_back("logout " + std::to_string(platform)); }
};

TEST_F(SocialKitTest, NativeLoginAnswersOnceAndALaterFocusReturnDoesNothing) {
  auto native = std::make_shared<RecordingNative>();
  SocialKit::SetImpl(std::make_shared<SocialKitNativeImpl>(native));
  Answer answer;
  Login(Platform::Line, answer);
  // The native kit receives the platform as its number, 4 for LINE, and nothing has answered the
  // caller yet.
  EXPECT_EQ(native->calls, std::vector<std::string>{"login 4"});
  SocialKitReceiver::SendMessage("LoginSuccess", R"({"platform":4,"user_id":"line-u","access_token":"secret-token"})");
  // SendMessage only queues the message; the frame delivers it to the receiver.
  Frames();
  ASSERT_EQ(answer.successes, 1);
  EXPECT_EQ(answer.account->userID, "line-u");
  EXPECT_EQ(answer.account->accessToken, "secret-token");
  // The focus change comes after the answer, so no login is pending and no dismissal may be
  // scheduled. At 60 frames a second the 120 frames cover two seconds, well past the one second
  // delay.
  Engine::Player::SetFocus(false);
  Engine::Player::SetFocus(true);
  Frames(120);
  EXPECT_EQ(answer.total(), 1);
  // The token went through the JSON and the account, and must not have reached the log on the way.
  EXPECT_EQ(CountLogsContaining("secret-token"), 0u);
}

TEST_F(SocialKitTest, FocusReturnWithoutResultFailsAsDismissedAfterOneSecond) {
  SocialKit::SetImpl(std::make_shared<SocialKitNativeImpl>(std::make_shared<RecordingNative>()));
  Answer answer;
  Login(Platform::Google, answer);
  Engine::Player::SetFocus(false);
  Engine::Player::SetFocus(true);
  Frames(30);  // half a second
  EXPECT_EQ(answer.total(), 0);
  // Together with the 30 frames before, this makes 70 frames or about 1.17 s, just beyond the
  // delay of one second.
  Frames(40);
  ASSERT_EQ(answer.failures, 1);
  EXPECT_EQ(answer.code, 1100);
  EXPECT_EQ(answer.message, "Login Dismissed");
  EXPECT_FALSE(SocialKitReceiver::Instance()->IsLoginDoing());
}

TEST_F(SocialKitTest, ReceiverMessagesOutsideALoginAndFailuresAsSent) {
  SocialKit::SetImpl(std::make_shared<SocialKitNativeImpl>(std::make_shared<RecordingNative>()));
  auto* receiver = SocialKitReceiver::Instance();
  // Calls the handler with no login pending: the account is read, but there is no callback to give
  // it to, so a warning is all that happens.
  receiver->LoginSuccess(R"({"platform":1,"user_id":"x","access_token":"t"})");
  EXPECT_EQ(CountLogsContaining("loginSuccessAction is not set!"), 1u);
  Answer answer;
  Login(Platform::Facebook, answer);
  // A message that does not read leaves the login pending.
  EXPECT_THROW(receiver->LoginFailed(R"({"message":"m"})"), std::exception);
  EXPECT_TRUE(receiver->IsLoginDoing());
  // The failed reading above changed nothing, so this readable error still reaches the same
  // caller. Its code is passed on as sent, and a message that is not text arrives as no value.
  receiver->LoginFailed(R"({"code":5,"message":3})");
  EXPECT_EQ(answer.failures, 1);
  EXPECT_EQ(answer.code, 5);
  EXPECT_FALSE(answer.message.has_value());
  // The login has already been answered, so finishing it now must not produce a second answer.
  receiver->LoginProcessFinished();
  EXPECT_EQ(answer.total(), 1);
}

TEST_F(SocialKitTest, ASecondLoginAnswersTheFirstCallerAndTheResultGoesToTheSecond) {
  SocialKit::SetImpl(std::make_shared<SocialKitNativeImpl>(std::make_shared<RecordingNative>()));
  Answer first;
  Answer second;
  Login(Platform::Twitter, first);
  // Starting the second login ends the first with the general failure code before the new
  // callbacks are stored.
  Login(Platform::Twitter, second);
  ASSERT_EQ(first.failures, 1);
  EXPECT_EQ(first.code, 1100);
  SocialKitReceiver::Instance()->LoginSuccess(R"({"platform":2,"user_id":"u","access_token":"t"})");
  // The result must go to the second caller alone; the first keeps the single failure it already
  // had.
  EXPECT_EQ(first.total(), 1);
  EXPECT_EQ(second.successes, 1);
}

TEST_F(SocialKitTest, NativeInitParametersFollowTheAndroidSettings) {
  auto native = std::make_shared<RecordingNative>();
  SocialKitNativeImpl impl(native);
  // With no Android login enabled the kit is still initialised, just with no parameters and no
  // platforms.
  impl.Init();
  EXPECT_EQ(native->calls, std::vector<std::string>{"init"});
  EXPECT_TRUE(native->parameters.empty());
  EXPECT_TRUE(native->platforms.empty());

  SocialKitSettings::SetFacebookLoginAndroid(true);
  SocialKitSettings::SetGoogleLoginAndroid(true);
  // Google and LINE each pass one id to the kit. Facebook adds its number 1 to the platforms but
  // no entry to the parameters.
  SocialKitSettings::SetGoogleAndroidClientID("g-id");
  SocialKitSettings::SetLineLoginAndroid(true);
  SocialKitSettings::SetLineChannelID("line-ch");
  impl.Init();
  const INativeSocialKitWrapper::ParameterMap expected{{"google_client_id", "g-id"}, {"line_channel_id", "line-ch"}};
  EXPECT_EQ(native->parameters, expected);
  EXPECT_EQ(native->platforms, (std::vector<std::int32_t>{1, 3, 4}));
}

TEST_F(SocialKitTest, DefaultImplFailsEveryLoginOnce) {
  // No implementation is set in this test, so the default one answers: one failure with code 1100
  // and no success.
  Answer answer;
  Login(Platform::Apple, answer);
  Frames();
  EXPECT_EQ(answer.failures, 1);
  EXPECT_EQ(answer.code, 1100);
}

// --- OAuth utility --------------------------------------------------------------------------

TEST_F(SocialKitTest, UriBuildingReplacesTheQueryWithFormEncodedPairs) {
  // The old query disappears and the fragment stays at the end. Form encoding turns a space into
  // +, & into %26 and = into %3D, so separators inside keys or values cannot split a pair.
  EXPECT_EQ(Auth2Utility::MakeUriString("https://h/p?old=1#f", {{"scope", "users.read tweet.read"}, {"a&b", "c=d"}}),
            "https://h/p?scope=users.read+tweet.read&a%26b=c%3Dd#f");
  EXPECT_EQ(Auth2Utility::UrlDecode("a+b%2Fc"), "a b/c");
}

TEST_F(SocialKitTest, PkceVerifierAndChallengeFollowTheRules) {
  // The example of RFC 7636.
  EXPECT_EQ(Auth2Utility::S256Challenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
  // RFC 7636 allows 43 to 128 characters from the unreserved set, which the bounds and the
  // character list below repeat.
  const std::string verifier = Auth2Utility::MakeCodeVerifier();
  EXPECT_GE(verifier.size(), 43u);
  EXPECT_LE(verifier.size(), 128u);
  EXPECT_EQ(verifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
            std::string::npos);
  // Two values in a row must differ; a constant verifier or state would pass the other checks
  // here.
  EXPECT_NE(verifier, Auth2Utility::MakeCodeVerifier());
  const std::string state = Auth2Utility::MakeState();
  EXPECT_EQ(state.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_NE(state, Auth2Utility::MakeState());
}

// --- browser logins against the OAuth peer --------------------------------------------------

class BrowserLoginTest : public SocialKitTest {
 protected:
  void SetUp() override {
    SocialKitTest::SetUp();
    browser = std::make_shared<Testing::PeerBrowser>();
    Engine::ExternalBrowser::SetPort(browser);
    Auth2Flow::SetWebBrowserLogin(std::make_shared<Internal::LoopbackBrowserLogin>(10));
    // The provider hosts all become the peer's origin, so no request of these tests leaves the
    // machine. The providers stay distinguishable by their paths.
    Internal::ProviderHosts hosts;
    for (std::string* host : {&hosts.facebookWeb, &hosts.facebookGraph, &hosts.twitterWeb, &hosts.twitterApi,
                              &hosts.googleAccounts, &hosts.googleOAuth2, &hosts.googleApi, &hosts.lineAccess,
                              &hosts.lineApi})
      *host = peer.Origin();
    // A free port is picked for each test, so a listener still closing from an earlier test is
    // less likely to be in the way.
    hosts.commonRedirect = "http://127.0.0.1:" + std::to_string(Testing::FreeLoopbackPort());
    Internal::ProviderHosts::Set(hosts);
    SocialKitSettings::SetTwitterLoginWindows(true);
    SocialKitSettings::SetTwitterClientID("tw-id");
    SocialKitSettings::SetTwitterClientSecret("tw-secret");
    SocialKitSettings::SetLineLoginWindows(true);
    SocialKitSettings::SetLineChannelID("line-id");
    SocialKitSettings::SetLineChannelSecret("line-secret");
    SocialKitSettings::SetGoogleLoginWindows(true);
    SocialKitSettings::SetGoogleClientID("g-id");
    SocialKitSettings::SetGoogleClientSecret("g-secret");
    SocialKitSettings::SetFacebookLoginWindows(true);
    // Facebook gets an app id and, unlike the other three, no client at the peer, since its flow
    // sends no token request.
    SocialKitSettings::SetFacebookAppID("fb-app");
    peer.AddClient("tw-id", "tw-secret");
    peer.AddClient("line-id", "line-secret");
    peer.AddClient("g-id", "g-secret");
    // The hosts, the settings and the peer's clients are in place before the implementation is set
    // and initialised.
    SocialKit::SetImpl(std::make_shared<SocialKitBrowserImpl>());
    SocialKit::Init();
  }
  void TearDown() override {
    // The order matters: cancel the login, wait for the browser, then run up to 20 frames so
    // callbacks already queued are delivered within this test. The browser port is taken away
    // last.
    Auth2Flow::WebBrowserLogin().Cancel();
    browser->Join();
    RunUntil([] { return MirqGameLib::SocialKit::UiThreadInvoker::Pending() == 0; }, 20);
    Engine::ExternalBrowser::SetPort(nullptr);
    SocialKitTest::TearDown();
  }
  // Searches the whole log for the tokens the peer has issued so far, so it belongs after the
  // logins of a test. With no token issued it passes without checking anything.
  void ExpectNoTokenLogged() {
    for (const auto& token : peer.IssuedTokens()) EXPECT_EQ(CountLogsContaining(token), 0u) << token;
  }
  // Keeps the order and the repeats of the pairs, which lets the tests compare the exact sequence
  // of parameters and not merely their presence.
  static std::vector<std::string> Keys(const std::string& query) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : Auth2Utility::ParseQuery(query)) keys.push_back(k);
    return keys;
  }

  // Declared before the browser, so it is destroyed after the fixture has let go of its browser.
  OAuthPeer peer;
  std::shared_ptr<Testing::PeerBrowser> browser;
};

TEST_F(BrowserLoginTest, TwitterLoginUsesStateAndS256AndReadsTheUserInsideData) {
  // An id other than the peer's default shows that the account's id really comes from the user
  // answer.
  peer.SetUserId("tw-user");
  Answer answer;
  Login(Platform::Twitter, answer);
  ASSERT_TRUE(RunUntil([&] { return answer.total() > 0; }));
  ASSERT_EQ(answer.successes, 1) << answer.message.value_or("");
  EXPECT_EQ(answer.account->platform, Platform::Twitter);
  EXPECT_EQ(answer.account->userID, "tw-user");
  ASSERT_EQ(peer.IssuedTokens().size(), 1u);
  EXPECT_EQ(answer.account->accessToken, peer.IssuedTokens()[0]);

  const auto authorize = peer.RequestsTo("/i/oauth2/authorize");
  // One request is expected: a repeated authorisation would also open the browser page twice.
  ASSERT_EQ(authorize.size(), 1u);
  EXPECT_EQ(Keys(authorize[0].query), (std::vector<std::string>{"client_id", "response_type", "redirect_uri", "scope",
                                                                "state", "code_challenge", "code_challenge_method"}));
  const auto query = Auth2Utility::ParseQuery(authorize[0].query);
  // The indexes follow the key list just checked: 6 is code_challenge_method and 2 is
  // redirect_uri.
  EXPECT_EQ(query[6].second, "S256");
  EXPECT_EQ(query[2].second, Internal::ProviderBase::CommonRedirectUri());
  const auto token = peer.RequestsTo("/2/oauth2/token");
  ASSERT_EQ(token.size(), 1u);
  // The token request has to carry the code_verifier that belongs to the challenge, and the same
  // redirect_uri parameter again.
  EXPECT_EQ(Keys(token[0].body), (std::vector<std::string>{"code", "client_id", "client_secret", "grant_type",
                                                           "redirect_uri", "code_verifier"}));
  ExpectNoTokenLogged();
}

TEST_F(BrowserLoginTest, LineAndGoogleUseTheCommonPageAndReportTheirPlatform) {
  // The three logins run one after another on the same redirect address, so each has to release it
  // before the next can listen there.
  for (auto platform : {Platform::Line, Platform::Google, Platform::Facebook}) {
    Answer answer;
    Login(platform, answer);
    ASSERT_TRUE(RunUntil([&] { return answer.total() > 0; }));
    ASSERT_EQ(answer.successes, 1) << static_cast<int>(platform) << " " << answer.message.value_or("");
    EXPECT_EQ(answer.account->platform, platform);
    // This is the peer's default user, as no test user is set here.
    EXPECT_EQ(answer.account->userID, "peer-user-1");
  }
  const auto line = peer.RequestsTo("/oauth2/v2.1/authorize");
  ASSERT_EQ(line.size(), 1u);
  // Index 2 is the redirect address, which has to equal the common one used by the Twitter login
  // too.
  EXPECT_EQ(Auth2Utility::ParseQuery(line[0].query)[2].second, Internal::ProviderBase::CommonRedirectUri());
  EXPECT_EQ(Keys(line[0].query).size(), 5u);  // no PKCE for LINE
  EXPECT_TRUE(peer.RequestsTo("/oauth2/v2.1/token").size() == 1u);
  // Facebook's implicit answer needs no token request; its user request carries the token.
  const auto me = peer.RequestsTo("/v15.0/me");
  ASSERT_EQ(me.size(), 1u);
  // The exact match also shows that the access token is not part of this query.
  EXPECT_EQ(me[0].query, "fields=id");
  ExpectNoTokenLogged();
}

TEST_F(BrowserLoginTest, FaultsEndInOneFailureWithTheFlowsError) {
  struct Case {
    OAuthPeer::Fault fault;
    std::string message;
  };
  // The peer misbehaves at one step per case, from the redirect through the token answer to the
  // user answer. The expected texts share the prefix "Login Failed, " followed by the reason found
  // by the flow.
  const std::vector<Case> cases{
      {OAuthPeer::Fault::MissingState, "Login Failed, The redirect carries no state"},
      {OAuthPeer::Fault::WrongState, "Login Failed, The redirect's state differs from the one sent"},
      {OAuthPeer::Fault::ErrorAnswer, "Login Failed, The user denied the request"},
      {OAuthPeer::Fault::TokenError, "Login Failed, The token request failed: HTTP/1.1 400 Bad Request"},
      {OAuthPeer::Fault::TokenWithoutToken, "Login Failed, The token answer has no access token"},
      {OAuthPeer::Fault::UserWithoutId, "Login Failed, The user answer has no \"id\""},
  };
  // The cases share one fixture, so a fault that left something behind would disturb the next
  // case.
  for (const auto& c : cases) {
    peer.SetFault(c.fault);
    Answer answer;
    Login(Platform::Twitter, answer);
    ASSERT_TRUE(RunUntil([&] { return answer.total() > 0; })) << c.message;
    // Runs on for a few frames after the first answer, to catch a second one before the count is
    // checked.
    Frames(5);
    EXPECT_EQ(answer.failures, 1) << c.message;
    EXPECT_EQ(answer.code, 1100);
    EXPECT_EQ(answer.message, c.message);
    // Waits for this case's browser before the next case changes the peer's fault, so it cannot
    // meet the wrong one.
    browser->Join();
  }
  ExpectNoTokenLogged();
}

TEST_F(BrowserLoginTest, UserIdThatIsNotTextStillSucceedsWithAnEmptyId) {
  // The id is present but not text. That differs from the missing id among the faults above, which
  // fails the login; here it succeeds with an empty id.
  peer.SetFault(OAuthPeer::Fault::UserIdNotString);
  Answer answer;
  Login(Platform::Google, answer);
  ASSERT_TRUE(RunUntil([&] { return answer.total() > 0; }));
  ASSERT_EQ(answer.successes, 1);
  EXPECT_EQ(answer.account->userID, "");
}

TEST_F(BrowserLoginTest, DismissedBrowserLoginFailsOnceAndTheNextLoginWorks) {
  peer.SetFault(OAuthPeer::Fault::Dismiss);
  Answer dismissed;
  Login(Platform::Twitter, dismissed);
  // The browser has finished without a result, so only the return of focus can end this login, one
  // second later.
  browser->Join();
  Engine::Player::SetFocus(false);
  Engine::Player::SetFocus(true);
  ASSERT_TRUE(RunUntil([&] { return dismissed.total() > 0; }));
  EXPECT_EQ(dismissed.message, "Login Dismissed");
  // Its redirect listener is gone: a late redirect finds no one.
  ASSERT_TRUE(RunUntil([&] {
    httplib::Client late(Internal::ProviderHosts::Current().commonRedirect);
    // The arguments are seconds and microseconds, so an attempt to connect gives up after 0.2 s.
    late.set_connection_timeout(0, 200000);
    return !late.Get(Internal::ProviderBase::COMMON_REDIRECT_PATH);
  }, 100));

  peer.SetFault(OAuthPeer::Fault::None);
  Answer next;
  // Listens on the same redirect address as the dismissed login, so it can succeed only if that
  // one let go of it.
  Login(Platform::Twitter, next);
  ASSERT_TRUE(RunUntil([&] { return next.total() > 0; }));
  EXPECT_EQ(next.successes, 1) << next.message.value_or("");
  Frames(5);
  // The later success must not reach the first caller, whose one answer was the dismissal.
  EXPECT_EQ(dismissed.total(), 1);
}

TEST_F(BrowserLoginTest, ABrowserThatDoesNotOpenAndAProviderSwitchedOffFailAtOnce) {
  browser->refuse = true;
  Answer refused;
  Login(Platform::Google, refused);
  // Focus is never changed here, so the failure cannot come from the dismissal timer; the message
  // confirms the real cause.
  ASSERT_TRUE(RunUntil([&] { return refused.total() > 0; }));
  EXPECT_EQ(refused.message, "Login Failed, The browser could not be opened");
  Answer apple;
  // Nothing has been set up for an Apple login in this fixture, and it too must end in one
  // failure.
  Login(Platform::Apple, apple);
  ASSERT_TRUE(RunUntil([&] { return apple.total() > 0; }));
  EXPECT_EQ(apple.failures, 1);
}

TEST_F(BrowserLoginTest, LogoutRevokesTheTokenOfTheLastLogin) {
  Answer answer;
  Login(Platform::Google, answer);
  ASSERT_TRUE(RunUntil([&] { return answer.successes > 0; }));
  SocialKit::Logout(Platform::Google);
  ASSERT_TRUE(RunUntil([&] { return peer.RequestsTo("/o/oauth2/revoke").size() == 1; }));
  // Google's token travels in the query, and it has to be the one the login handed to the caller.
  EXPECT_EQ(peer.RequestsTo("/o/oauth2/revoke")[0].query, "token=" + *answer.account->accessToken);
  Answer line;
  Login(Platform::Line, line);
  ASSERT_TRUE(RunUntil([&] { return line.successes > 0; }));
  SocialKit::Logout(Platform::Line);
  ASSERT_TRUE(RunUntil([&] { return peer.RequestsTo("/oauth2/v2.1/revoke").size() == 1; }));
  // LINE's revoke request carries the token in its body, together with the channel's credentials
  // as client id and secret.
  EXPECT_EQ(Keys(peer.RequestsTo("/oauth2/v2.1/revoke")[0].body),
            (std::vector<std::string>{"client_id", "client_secret", "access_token"}));
  // The revoke answers end before the test does (a request still running at the end is kept
  // by its own completion).
  EXPECT_TRUE(RunUntil([] { return Engine::WebRequest::RunningCount() == 0; }));
  SocialKit::Logout(Platform::Twitter);  // does nothing
  ExpectNoTokenLogged();
}

}  // namespace
}  // namespace MirqGameLib::SocialKit
