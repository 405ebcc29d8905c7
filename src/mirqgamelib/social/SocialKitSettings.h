#pragma once
// The social login kit's configuration: for each provider and each target system whether its
// login is offered, and the credentials the providers issued. The object is read from the
// resource "SocialKitSettings" (a JSON object with the fields' names as keys) on every read of
// Instance(); without the resource a new object with the defaults is used (every login off but
// Apple's on iOS). Credentials are never logged.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"

namespace MirqGameLib::SocialKit::Internal {

class SocialKitSettings {
 public:
  static constexpr const char* SOCIAL_KIT_SETTINGS_ASSET_NAME = "SocialKitSettings";
  static constexpr const char* SOCIAL_KIT_SETTINGS_PATH = "MirqGameLibSocialKit/Resources";
  static constexpr const char* SOCIAL_KIT_ANDROID_DEPENDENCIES_FILE_OLD = "GamelibSocialKitDependencies.xml";
  static constexpr const char* SOCIAL_KIT_ANDROID_DEPENDENCIES_PATH_OLD = "MirqGameLibSocialKit/Editor";
  static constexpr const char* TWITTER_WINDOWS_URL_SCHEME_WARNING = "Twitter Windows URL Scheme has not been set.";

  using Callback = System::Action<>;

  bool appleLoginIOS = true;
  bool twitterLoginIOS = false;
  bool twitterLoginAndroid = false;
  bool twitterLoginWindows = false;
  bool twitterLoginPlayStation = false;
  std::string twitterAPIKey;
  std::string twitterAPISecret;
  std::string twitterClientID;
  std::string twitterClientSecret;
  std::string twitterIOSURLScheme;
  bool googleLoginIOS = false;
  bool googleLoginAndroid = false;
  bool googleLoginWindows = false;
  bool googleLoginPlayStation = false;
  bool googleUseForIAP = false;
  std::string googleAndroidClientID;
  std::string googleIOSClientID;
  std::string googleIOSURLScheme;
  std::string googleWindowsClientID;
  std::string googleWindowsClientSecret;
  std::string googleWindowsCompleteUrl;
  std::string googleClientID;
  std::string googleClientSecret;
  bool lineLoginIOS = false;
  bool lineLoginAndroid = false;
  bool lineLoginWindows = false;
  bool lineLoginPlayStation = false;
  std::string lineChannelID;
  std::string lineChannelSecret;
  std::string lineCallbackurl;
  bool facebookLoginIOS = false;
  bool facebookLoginAndroid = false;
  bool facebookLoginWindows = false;
  bool facebookLoginPlayStation = false;
  std::string facebookAppID;
  std::string facebookClientToken;
  bool facebookAutoInitEnabled = false;
  bool facebookAutoLogAppEventsEnabled = false;
  bool facebookAdvertiserIDCollectionEnabled = false;

  // Reads the settings resource again (see above); never null.
  static std::shared_ptr<SocialKitSettings> Instance();
  // The resource's settings, or null when there is none or it does not read as settings.
  static std::shared_ptr<SocialKitSettings> ResourceInstance();
  // Reads settings from the JSON text of the resource; throws on a malformed text.
  static std::shared_ptr<SocialKitSettings> FromJson(const std::string& json);

  // One getter and setter per setting; a setter that changes the value calls the change
  // callbacks (the iOS and Android login flags of Twitter, Google, LINE and Facebook also raise
  // OnChangeSelected afterwards).
#define MGL_SOCIALKIT_BOOL(Name, field) \
  static bool Name() { return Instance()->field; } \
  static void Set##Name(bool value);
#define MGL_SOCIALKIT_TEXT(Name, field) \
  static std::string Name() { return Instance()->field; } \
  static void Set##Name(const std::string& value);
  MGL_SOCIALKIT_BOOL(AppleLoginIOS, appleLoginIOS)
  MGL_SOCIALKIT_BOOL(TwitterLoginIOS, twitterLoginIOS)
  MGL_SOCIALKIT_BOOL(TwitterLoginAndroid, twitterLoginAndroid)
  MGL_SOCIALKIT_BOOL(TwitterLoginWindows, twitterLoginWindows)
  MGL_SOCIALKIT_BOOL(TwitterLoginPlayStation, twitterLoginPlayStation)
  MGL_SOCIALKIT_TEXT(TwitterAPIKey, twitterAPIKey)
  MGL_SOCIALKIT_TEXT(TwitterAPISecret, twitterAPISecret)
  MGL_SOCIALKIT_TEXT(TwitterClientID, twitterClientID)
  MGL_SOCIALKIT_TEXT(TwitterClientSecret, twitterClientSecret)
  MGL_SOCIALKIT_TEXT(TwitterIOSURLScheme, twitterIOSURLScheme)
  MGL_SOCIALKIT_BOOL(GoogleLoginIOS, googleLoginIOS)
  MGL_SOCIALKIT_BOOL(GoogleLoginAndroid, googleLoginAndroid)
  MGL_SOCIALKIT_BOOL(GoogleLoginWindows, googleLoginWindows)
  MGL_SOCIALKIT_BOOL(GoogleLoginPlayStation, googleLoginPlayStation)
  MGL_SOCIALKIT_BOOL(GoogleUseForIAP, googleUseForIAP)
  MGL_SOCIALKIT_TEXT(GoogleAndroidClientID, googleAndroidClientID)
  MGL_SOCIALKIT_TEXT(GoogleIOSClientID, googleIOSClientID)
  MGL_SOCIALKIT_TEXT(GoogleIOSURLScheme, googleIOSURLScheme)
  MGL_SOCIALKIT_TEXT(AuthCompletedUrlForWindows, googleWindowsCompleteUrl)
  MGL_SOCIALKIT_BOOL(LineLoginIOS, lineLoginIOS)
  MGL_SOCIALKIT_BOOL(LineLoginAndroid, lineLoginAndroid)
  MGL_SOCIALKIT_BOOL(LineLoginWindows, lineLoginWindows)
  MGL_SOCIALKIT_BOOL(LineLoginPlayStation, lineLoginPlayStation)
  MGL_SOCIALKIT_TEXT(LineChannelID, lineChannelID)
  MGL_SOCIALKIT_TEXT(LineChannelSecret, lineChannelSecret)
  MGL_SOCIALKIT_TEXT(LineCallbackUrl, lineCallbackurl)
  MGL_SOCIALKIT_BOOL(FacebookLoginIOS, facebookLoginIOS)
  MGL_SOCIALKIT_BOOL(FacebookLoginAndroid, facebookLoginAndroid)
  MGL_SOCIALKIT_BOOL(FacebookLoginWindows, facebookLoginWindows)
  MGL_SOCIALKIT_BOOL(FacebookLoginPlayStation, facebookLoginPlayStation)
  MGL_SOCIALKIT_TEXT(FacebookAppID, facebookAppID)
  MGL_SOCIALKIT_TEXT(FacebookClientToken, facebookClientToken)
  MGL_SOCIALKIT_BOOL(FacebookAutoInitEnabled, facebookAutoInitEnabled)
  MGL_SOCIALKIT_BOOL(FacebookAutoLogAppEventsEnabled, facebookAutoLogAppEventsEnabled)
  MGL_SOCIALKIT_BOOL(FacebookAdvertiserIDCollectionEnabled, facebookAdvertiserIDCollectionEnabled)
#undef MGL_SOCIALKIT_BOOL
#undef MGL_SOCIALKIT_TEXT
  // The client id and secret, falling back to the older Windows values when empty.
  static std::string GoogleClientID();
  static std::string GoogleClientSecret();
  static void SetGoogleClientID(const std::string& value);
  static void SetGoogleClientSecret(const std::string& value);

  static bool IsValidTwitterAndroidSettings();
  static bool IsValidGoogleAndroidSettings();
  static bool IsValidLineAndroidSettings();
  static bool IsValidFacebookIOSSettings();
  static bool IsValidTwitterIOSSettings();
  static bool IsValidGoogleIOSSettings();
  static bool IsValidLineIOSSettings();
  static bool IsValidFacebookWindowsSettings();
  static bool IsValidTwitterWindowsSettings();
  static bool IsValidGoogleWindowsSettings();
  static bool IsValidLineWindowsSettings();
  static bool IsValidFacebookPlayStationSettings();
  static bool IsValidTwitterPlayStationSettings();
  static bool IsValidGooglePlayStationSettings();
  static bool IsValidLinePlayStationSettings();

  static void RegisterChangeEventCallback(Callback callback);
  // Removes the first registered callback equal to `callback`.
  static void UnregisterChangeEventCallback(const Callback& callback);
  // Subscriptions to OnChangeSelected; safe from any thread.
  static void AddOnChangeSelected(Callback callback);
  static void RemoveOnChangeSelected(const Callback& callback);
  static void SettingsChanged();

 private:
  static void RaiseOnChangeSelected();
  template <class T>
  static void Change(T SocialKitSettings::*field, const T& value, bool selected);
};

}  // namespace MirqGameLib::SocialKit::Internal
