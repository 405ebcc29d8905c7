#include "mirqgamelib/social/SocialKit.h"

#include "engine/Log.h"
#include "mirqgamelib/social/SocialKitSettings.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit {

namespace {

std::shared_ptr<ISocialKit>& Current() {
  static std::shared_ptr<ISocialKit> impl = std::make_shared<SocialKitDefaultImpl>();
  return impl;
}

const System::StaticReset s_socialKitReset([] { Current() = std::make_shared<SocialKitDefaultImpl>(); });

}  // namespace

void SocialKit::SetImpl(std::shared_ptr<ISocialKit> impl) {
  Current() = impl ? std::move(impl) : std::make_shared<SocialKitDefaultImpl>();
}

ISocialKit& SocialKit::Impl() { return *Current(); }

void SocialKit::Init() { Impl().Init(); }

void SocialKit::Login(Platform platform, SocialKitReceiver::SuccessAction successCallback,
                      SocialKitReceiver::FailureAction failureCallback) {
  SocialKitReceiver::Instance()->LoginProcessStart(std::move(successCallback), std::move(failureCallback));
  Impl().Login(platform);
}

void SocialKit::Logout(Platform platform) { Impl().Logout(platform); }

void SocialKitDefaultImpl::Login(Platform platform) {
  Engine::Log::Warning("SocialKit: no social login on this system (platform " +
                       std::to_string(static_cast<int>(platform)) + ")");
  SocialLoginError error{SocialKit::ERROR_CODE_LOGIN_FAILED, std::string("Login Failed, no social login on this system")};
  SocialKitReceiver::SendMessage("LoginFailed", error.ToJson());
}

std::pair<INativeSocialKitWrapper::ParameterMap, std::vector<std::int32_t>> SocialKitNativeImpl::InitParameters() {
  using Settings = Internal::SocialKitSettings;
  INativeSocialKitWrapper::ParameterMap map;
  std::vector<std::int32_t> platforms;
  if (Settings::FacebookLoginAndroid()) platforms.push_back(static_cast<std::int32_t>(Platform::Facebook));
  if (Settings::IsValidTwitterAndroidSettings()) {
    map.emplace_back(TWITTER_API_KEY, Settings::TwitterAPIKey());
    map.emplace_back(TWITTER_API_SECRET, Settings::TwitterAPISecret());
    platforms.push_back(static_cast<std::int32_t>(Platform::Twitter));
  }
  if (Settings::IsValidGoogleAndroidSettings()) {
    map.emplace_back(GOOGLE_CLIENT_ID, Settings::GoogleAndroidClientID());
    if (Settings::GoogleUseForIAP()) map.emplace_back(GOOGLE_USE_FOR_IAP, "true");
    platforms.push_back(static_cast<std::int32_t>(Platform::Google));
  }
  if (Settings::IsValidLineAndroidSettings()) {
    map.emplace_back(LINE_CHANNEL_ID, Settings::LineChannelID());
    platforms.push_back(static_cast<std::int32_t>(Platform::Line));
  }
  return {std::move(map), std::move(platforms)};
}

void SocialKitNativeImpl::Init() {
  const auto [map, platforms] = InitParameters();
  m_Wrapper->init(map, platforms);
}

}  // namespace MirqGameLib::SocialKit
