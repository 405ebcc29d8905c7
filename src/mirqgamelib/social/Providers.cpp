#include "mirqgamelib/social/Providers.h"

#include "system/Json.h"

#include "engine/Log.h"
#include "mirqgamelib/social/HttpCall.h"
#include "mirqgamelib/social/SocialKitSettings.h"
#include "mirqgamelib/social/UiThreadInvoker.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit::Internal {

namespace {

ProviderHosts& Hosts() {
  static ProviderHosts hosts;
  return hosts;
}

const System::StaticReset s_providersReset([] {
  Hosts() = ProviderHosts{};
  ProviderBase::DebugLog = false;
});

void Debug(const std::string& line) {
  if (ProviderBase::DebugLog) Engine::Log::Message(line);
}

// Sends a revoke request and only logs its end.
void Revoke(std::shared_ptr<Engine::WebRequest> request, std::string answerLabel, std::string failurePrefix) {
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerBuffer>());
  SendHttp(std::move(request), [answerLabel, failurePrefix](Engine::WebRequest& answer) {
    if (answer.result() != Engine::WebRequest::Result::Success) {
      Debug(failurePrefix + answer.error());
      return;
    }
    Debug(answerLabel + answer.text());
  });
}

}  // namespace

bool ProviderBase::DebugLog = false;

const ProviderHosts& ProviderHosts::Current() { return Hosts(); }
void ProviderHosts::Set(ProviderHosts hosts) { Hosts() = std::move(hosts); }

std::string ProviderBase::CommonRedirectUri() { return Hosts().commonRedirect + COMMON_REDIRECT_PATH; }

void ProviderBase::Login(Done done) {
  const Platform platform = GetPlatform();
  std::weak_ptr<ProviderBase> weak = weak_from_this();
  auto fail = [done, platform](const std::string& error) {
    LoginResult result;
    result.platform = platform;
    result.error = error;
    done.Call(result);
  };
  Auth2Config config;
  UserEndpoint user;
  try {
    config = Config();
    user = User();
  } catch (const std::exception& e) {
    UiThreadInvoker::Post([fail, error = std::string(e.what())] { fail(error); });
    return;
  }
  Auth2Flow::Authorize(config, [weak, user, platform, done, fail](bool ok, const std::string& token, const std::string& error) {
    if (!ok) return fail(error);
    auto self = weak.lock();
    if (!self) return fail("The login's provider is gone");
    self->accessToken = token;
    auto request = Engine::WebRequest::Get(user.url);
    request->SetRequestHeader("Authorization", "Bearer " + token);
    SendHttp(request, [user, platform, token, done, fail](Engine::WebRequest& answer) {
      if (answer.result() != Engine::WebRequest::Result::Success) return fail("The user request failed: " + answer.error());
      try {
        const std::string text = answer.text();
        Debug("user json: " + text);
        const auto j = nlohmann::json::parse(text);
        const nlohmann::json* holder = &j;
        if (!user.parent.empty()) {
          if (!j.is_object() || !j.contains(user.parent)) return fail("The user answer has no \"" + user.parent + "\"");
          holder = &j[user.parent];
        }
        if (!holder->is_object() || !holder->contains(user.idField))
          return fail("The user answer has no \"" + user.idField + "\"");
        const auto& id = (*holder)[user.idField];
        LoginResult result;
        result.ok = true;
        result.platform = platform;
        result.userId = id.is_string() ? id.get<std::string>() : std::string();
        result.accessToken = token;
        done.Call(result);
      } catch (const std::exception& e) {
        fail(e.what());
      }
    });
  });
}

Auth2Config FacebookLogin::Config() const {
  Auth2Config c;
  c.authorizeUri = Hosts().facebookWeb + "/v15.0/dialog/oauth";
  c.clientId = m_AppId;
  c.redirectUri = CommonRedirectUri();
  c.responseType = "token";
  c.scope = "public_profile";
  return c;
}
ProviderBase::UserEndpoint FacebookLogin::User() const {
  return {Auth2Utility::MakeUriString(Hosts().facebookGraph + "/v15.0/me", {{"fields", "id"}}), "", "id"};
}
void FacebookLogin::Logout() {
  if (accessToken.empty()) return;
  auto request = Engine::WebRequest::Create(
      Auth2Utility::MakeUriString(Hosts().facebookGraph + "/v15.0/me/permissions", {{"access_token", accessToken}}), "DELETE");
  Revoke(std::move(request), "response: ", "Logout Failed. ");
}

Auth2Config TwitterLogin::Config() const {
  Auth2Config c;
  c.authorizeUri = Hosts().twitterWeb + "/i/oauth2/authorize";
  c.accessTokenUri = Hosts().twitterApi + "/2/oauth2/token";
  c.clientId = m_Id;
  c.clientSecret = m_Secret;
  c.redirectUri = CommonRedirectUri();
  c.scope = "users.read tweet.read";
  c.pkce = true;
  return c;
}
ProviderBase::UserEndpoint TwitterLogin::User() const { return {Hosts().twitterApi + "/2/users/me", "data", "id"}; }

Auth2Config GoogleLogin::Config() const {
  Auth2Config c;
  c.authorizeUri = Hosts().googleAccounts + "/o/oauth2/v2/auth";
  c.accessTokenUri = Hosts().googleOAuth2 + "/token";
  c.clientId = m_Id;
  c.clientSecret = m_Secret;
  c.redirectUri = CommonRedirectUri();
  c.scope = "profile";
  return c;
}
ProviderBase::UserEndpoint GoogleLogin::User() const { return {Hosts().googleApi + "/oauth2/v3/userinfo", "", "sub"}; }
void GoogleLogin::Logout() {
  if (accessToken.empty()) return;
  auto request = Engine::WebRequest::Create(
      Auth2Utility::MakeUriString(Hosts().googleAccounts + "/o/oauth2/revoke", {{"token", accessToken}}), "GET");
  Revoke(std::move(request), "access token json: ", "Logout Failed. ");
}

Auth2Config LINELogin::Config() const {
  Auth2Config c;
  c.authorizeUri = Hosts().lineAccess + "/oauth2/v2.1/authorize";
  c.accessTokenUri = Hosts().lineApi + "/oauth2/v2.1/token";
  c.clientId = m_Id;
  c.clientSecret = m_Secret;
  c.redirectUri = m_Callback.empty() ? CommonRedirectUri() : m_Callback;
  c.scope = "profile";
  return c;
}
ProviderBase::UserEndpoint LINELogin::User() const { return {Hosts().lineApi + "/v2/profile", "", "userId"}; }
void LINELogin::Logout() {
  if (accessToken.empty()) return;
  const std::string form =
      Auth2Utility::FormEncode({{"client_id", m_Id}, {"client_secret", m_Secret}, {"access_token", accessToken}});
  Revoke(FormPost(Hosts().lineApi + "/oauth2/v2.1/revoke", form), "revoke access token json: ", "Logout Failed.");
}

}  // namespace MirqGameLib::SocialKit::Internal

namespace MirqGameLib::SocialKit {

using Internal::SocialKitSettings;

void SocialKitBrowserImpl::Init() {
  // A login that ends another way (dismissed, superseded) stops its browser step.
  SocialKitReceiver::SetOnLoginEnded([] { Internal::Auth2Flow::WebBrowserLogin().Cancel(); });
  m_Providers.clear();
  if (SocialKitSettings::IsValidFacebookWindowsSettings())
    m_Providers[Platform::Facebook] = std::make_shared<Internal::FacebookLogin>(SocialKitSettings::FacebookAppID());
  if (SocialKitSettings::TwitterLoginWindows() && !SocialKitSettings::TwitterClientID().empty())
    m_Providers[Platform::Twitter] = std::make_shared<Internal::TwitterLogin>(SocialKitSettings::TwitterClientID(),
                                                                             SocialKitSettings::TwitterClientSecret());
  if (SocialKitSettings::IsValidGoogleWindowsSettings())
    m_Providers[Platform::Google] = std::make_shared<Internal::GoogleLogin>(SocialKitSettings::GoogleClientID(),
                                                                           SocialKitSettings::GoogleClientSecret());
  if (SocialKitSettings::IsValidLineWindowsSettings())
    m_Providers[Platform::Line] = std::make_shared<Internal::LINELogin>(
        SocialKitSettings::LineChannelID(), SocialKitSettings::LineChannelSecret(), SocialKitSettings::LineCallbackUrl());
  m_Initialized = true;
}

void SocialKitBrowserImpl::Login(Platform platform) {
  if (!m_Initialized) Init();
  auto* receiver = SocialKitReceiver::Instance();
  const std::uint64_t generation = receiver->LoginGeneration();
  Internal::Auth2Flow::WebBrowserLogin().Cancel();
  auto report = [generation](const Internal::LoginResult& result) {
    auto* current = SocialKitReceiver::Existing();
    if (!current || !current->IsLoginDoing() || current->LoginGeneration() != generation) {
      Engine::Log::Warning("SocialKit: the result of a login that is no longer pending was dropped");
      return;
    }
    if (result.ok) {
      current->LoginSuccess(SocialUserAccount(result.platform, result.userId, result.accessToken).ToJson());
    } else {
      current->LoginFailed(SocialLoginError{SocialKit::ERROR_CODE_LOGIN_FAILED, "Login Failed, " + result.error}.ToJson());
    }
  };
  const auto it = m_Providers.find(platform);
  if (it == m_Providers.end()) {
    Internal::LoginResult result;
    result.platform = platform;
    result.error = "the login of platform " + std::to_string(static_cast<int>(platform)) + " is not switched on";
    UiThreadInvoker::Post([report, result] { report(result); });
    return;
  }
  it->second->Login(report);
}

void SocialKitBrowserImpl::Logout(Platform platform) {
  if (const auto it = m_Providers.find(platform); it != m_Providers.end()) it->second->Logout();
}

void InstallDesktop() {
  Internal::Auth2Flow::SetWebBrowserLogin(std::make_shared<Internal::LoopbackBrowserLogin>());
  SocialKit::SetImpl(std::make_shared<SocialKitBrowserImpl>());
}

}  // namespace MirqGameLib::SocialKit
