#pragma once
// The social login kit: signs the player in with an account of a social platform and hands
// back the platform's user id and access token. One implementation does the work:
//   - SocialKitNativeImpl hands init, login and logout to the platform's native social kit
//     (INativeSocialKitWrapper), which answers through SocialKitReceiver messages;
//   - SocialKitBrowserImpl (Providers.h) runs each provider's OAuth 2 flow in the external
//     browser: the desktop form, installed by InstallDesktop();
//   - SocialKitDefaultImpl, for systems without one: every login fails at once.
// Every Login is answered exactly once, on the main thread, with success or failure.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mirqgamelib/social/SocialKitReceiver.h"
#include "mirqgamelib/social/SocialUserAccount.h"

namespace MirqGameLib::SocialKit {

class ISocialKit {
 public:
  virtual ~ISocialKit() = default;
  virtual void Init() = 0;
  virtual void Login(Platform platform) = 0;
  virtual void Logout(Platform platform) = 0;
};

class SocialKit {
 public:
  static constexpr const char* MGL_SOCIALKIT_VERSION = "1.1.20";
  static constexpr std::int32_t ERROR_CODE_LOGIN_FAILED = 1100;
  static constexpr const char* ERROR_MESSAGE_LOGIN_FAILED = "Login Failed";

  static void Init();
  // Later exactly one of the two callbacks runs, once, on the main thread. A login started
  // while another is pending answers the earlier caller with failure 1100 "Login Superseded".
  static void Login(Platform platform, SocialKitReceiver::SuccessAction successCallback,
                    SocialKitReceiver::FailureAction failureCallback);
  static void Logout(Platform platform);

  // The implementation in use (the default one until a platform installs its own).
  static void SetImpl(std::shared_ptr<ISocialKit> impl);
  static ISocialKit& Impl();
};

// Every login fails at once: this system has no social login.
class SocialKitDefaultImpl final : public ISocialKit {
 public:
  void Init() override {}
  void Login(Platform platform) override;
  void Logout(Platform) override {}
};

// The native social kit's wrapper class: "init" with the parameter map (in insertion order)
// and the platforms, "login" and "logout" with a platform number. It answers each login with at
// most one "LoginSuccess" or "LoginFailed" message to the receiver.
class INativeSocialKitWrapper {
 public:
  using ParameterMap = std::vector<std::pair<std::string, std::string>>;
  virtual ~INativeSocialKitWrapper() = default;
  virtual void init(const ParameterMap& parameters, const std::vector<std::int32_t>& platforms) = 0;
  virtual void login(std::int32_t platform) = 0;
  virtual void logout(std::int32_t platform) = 0;
};

class SocialKitNativeImpl final : public ISocialKit {
 public:
  static constexpr const char* TWITTER_API_KEY = "twitter_api_key";
  static constexpr const char* TWITTER_API_SECRET = "twitter_api_secret";
  static constexpr const char* GOOGLE_CLIENT_ID = "google_client_id";
  static constexpr const char* GOOGLE_USE_FOR_IAP = "google_use_for_iap";
  static constexpr const char* LINE_CHANNEL_ID = "line_channel_id";

  explicit SocialKitNativeImpl(std::shared_ptr<INativeSocialKitWrapper> wrapper) : m_Wrapper(std::move(wrapper)) {}

  // The parameters and platforms of "init", from the kit settings' Android values.
  static std::pair<INativeSocialKitWrapper::ParameterMap, std::vector<std::int32_t>> InitParameters();

  void Init() override;
  void Login(Platform platform) override { m_Wrapper->login(static_cast<std::int32_t>(platform)); }
  void Logout(Platform platform) override { m_Wrapper->logout(static_cast<std::int32_t>(platform)); }

 private:
  std::shared_ptr<INativeSocialKitWrapper> m_Wrapper;
};

}  // namespace MirqGameLib::SocialKit
