#pragma once
// The OAuth 2 logins of the four providers (Facebook, Twitter, Google, LINE) and the kit
// implementation over them: the desktop's social login. Each login runs the provider's
// authorisation in the browser, reads the user id from the provider's user endpoint and reports
// to the receiver; a login's result reaches the receiver only while that login is still the
// pending one. The hosts are settings (ProviderHosts); paths and parameters are fixed.

#include <map>
#include <memory>
#include <string>

#include "mirqgamelib/social/Auth2.h"
#include "mirqgamelib/social/SocialKit.h"

namespace MirqGameLib::SocialKit::Internal {

struct ProviderHosts {
  std::string facebookWeb = "https://www.facebook.com";
  std::string facebookGraph = "https://graph.facebook.com";
  std::string twitterWeb = "https://twitter.com";
  std::string twitterApi = "https://api.twitter.com";
  std::string googleAccounts = "https://accounts.google.com";
  std::string googleOAuth2 = "https://oauth2.googleapis.com";
  std::string googleApi = "https://www.googleapis.com";
  std::string lineAccess = "https://access.line.me";
  std::string lineApi = "https://api.line.me";
  // The common redirect page's origin. The desktop takes the redirect on a loopback port.
  std::string commonRedirect = "http://127.0.0.1:47813";

  static const ProviderHosts& Current();
  static void Set(ProviderHosts hosts);
};

struct LoginResult {
  bool ok = false;
  Platform platform = Platform::Facebook;
  std::string userId;
  std::string accessToken;
  std::string error;
};

class ProviderBase : public std::enable_shared_from_this<ProviderBase> {
 public:
  static constexpr const char* COMMON_REDIRECT_PATH = "/connect/third/login_completed.html";
  using Done = System::Action<const LoginResult&>;

  virtual ~ProviderBase() = default;
  // Runs the login; `done` runs once on the main thread.
  void Login(Done done);
  // Revokes the token of the last login; never reports, failures are logged only.
  virtual void Logout() {}

  virtual Platform GetPlatform() const = 0;
  virtual Auth2Config Config() const = 0;

  static std::string CommonRedirectUri();
  // Logs provider answers (off by default; they hold no tokens of ours).
  static bool DebugLog;

 protected:
  struct UserEndpoint {
    std::string url;       // with its query
    std::string parent;    // the object holding the id ("" for the top level)
    std::string idField;
  };
  virtual UserEndpoint User() const = 0;

  std::string accessToken;
};

class FacebookLogin final : public ProviderBase {
 public:
  explicit FacebookLogin(std::string facebookAppId) : m_AppId(std::move(facebookAppId)) {}
  Platform GetPlatform() const override { return Platform::Facebook; }
  Auth2Config Config() const override;
  void Logout() override;

 protected:
  UserEndpoint User() const override;

 private:
  std::string m_AppId;
};

class TwitterLogin final : public ProviderBase {
 public:
  TwitterLogin(std::string clientId, std::string clientSecret) : m_Id(std::move(clientId)), m_Secret(std::move(clientSecret)) {}
  Platform GetPlatform() const override { return Platform::Twitter; }
  Auth2Config Config() const override;

 protected:
  UserEndpoint User() const override;

 private:
  std::string m_Id, m_Secret;
};

class GoogleLogin final : public ProviderBase {
 public:
  GoogleLogin(std::string clientId, std::string clientSecret) : m_Id(std::move(clientId)), m_Secret(std::move(clientSecret)) {}
  Platform GetPlatform() const override { return Platform::Google; }
  Auth2Config Config() const override;
  void Logout() override;

 protected:
  UserEndpoint User() const override;

 private:
  std::string m_Id, m_Secret;
};

class LINELogin final : public ProviderBase {
 public:
  LINELogin(std::string clientId, std::string clientSecret, std::string callbackUrl)
      : m_Id(std::move(clientId)), m_Secret(std::move(clientSecret)), m_Callback(std::move(callbackUrl)) {}
  Platform GetPlatform() const override { return Platform::Line; }
  Auth2Config Config() const override;
  void Logout() override;

 protected:
  UserEndpoint User() const override;

 private:
  std::string m_Id, m_Secret, m_Callback;
};

}  // namespace MirqGameLib::SocialKit::Internal

namespace MirqGameLib::SocialKit {

// The kit over the browser logins, with the providers switched on for Windows-like systems in
// the kit settings (the desktop's).
class SocialKitBrowserImpl final : public ISocialKit {
 public:
  void Init() override;
  void Login(Platform platform) override;
  void Logout(Platform platform) override;

 private:
  std::map<Platform, std::shared_ptr<Internal::ProviderBase>> m_Providers;
  bool m_Initialized = false;
};

// The desktop's social login: the browser logins with the loopback browser step.
void InstallDesktop();

}  // namespace MirqGameLib::SocialKit
