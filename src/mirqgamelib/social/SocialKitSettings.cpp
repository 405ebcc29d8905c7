/*
 * Keeps one process-wide settings object, read from JSON and changed in memory through the
 * setters. Each getter goes through Instance(), which loads the resource bytes again and hands
 * back the same object while those bytes are unchanged, or a default object when nothing usable
 * loads. A setter compares, writes, then notifies: first the change callbacks and then, for some
 * flags, the OnChangeSelected handlers. The first callback list is a plain vector in State, the
 * second an immutable list swapped atomically. The IsValid checks combine a login flag with the
 * credentials it needs.
 */
#include "mirqgamelib/social/SocialKitSettings.h"

#include "system/Json.h"

#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit::Internal {

namespace {

using CallbackList = std::vector<SocialKitSettings::Callback>;

struct State {
  std::shared_ptr<SocialKitSettings> instance;
  std::vector<std::uint8_t> instanceBytes;  // the resource bytes `instance` was read from
  // Tells a loaded object from a default one. Instance() needs it to decide whether a load that
  // gives nothing keeps the present object or replaces it.
  bool fromResource = false;
  CallbackList onChangeCallbacks;
};

State& S() {
  // Constructed on first use, so it is ready even when it is first reached during static
  // initialisation.
  static State state;
  return state;
}

// OnChangeSelected: the handler list is replaced whole with a compare-and-exchange.
std::atomic<std::shared_ptr<const CallbackList>>& Selected() {
  static std::atomic<std::shared_ptr<const CallbackList>> list{std::make_shared<const CallbackList>()};
  return list;
}

// Forgets the settings object and both callback lists. The selected list becomes an empty list and
// not null, because its readers dereference it without a check.
const System::StaticReset s_socialKitSettingsReset([] {
  S() = State{};
  Selected().store(std::make_shared<const CallbackList>());
});

// An absent key or a JSON null leaves the field's default in place. A value of the wrong type
// throws from get: "yes" for a bool field makes the whole text unreadable, not just that field.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& field) {
  if (const auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<T>();
}

// Logs as a side effect, so the order in which a check calls it decides which of several missing
// values is reported.
bool Missing(const std::string& value, const char* warning) {
  if (!value.empty()) return false;
  Engine::Log::Warning(warning);
  return true;
}

// Works without a lock: copy the current list, change the copy, and publish it only if nobody else
// published in between. `change` may run several times for one update, so it must build its result
// from its argument alone and have no other effect.
void UpdateSelected(const std::function<CallbackList(const CallbackList&)>& change) {
  auto& list = Selected();
  auto current = list.load();
  while (true) {
    auto next = std::make_shared<const CallbackList>(change(*current));
    // On failure `current` is refreshed with the list now in place, so the next round starts from
    // the other thread's change and does not lose it.
    if (list.compare_exchange_weak(current, next)) return;
  }
}

}  // namespace

std::shared_ptr<SocialKitSettings> SocialKitSettings::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("the social kit settings are not a JSON object");
  auto s = std::make_shared<SocialKitSettings>();
// The JSON key is the field's own spelling, so renaming a field also renames the key it is read
// from. A field left out of this list keeps its default whatever the resource says.
#define MGL_READ(field) ReadField(j, #field, s->field);
  MGL_READ(appleLoginIOS) MGL_READ(twitterLoginIOS) MGL_READ(twitterLoginAndroid) MGL_READ(twitterLoginWindows)
  MGL_READ(twitterLoginPlayStation) MGL_READ(twitterAPIKey) MGL_READ(twitterAPISecret) MGL_READ(twitterClientID)
  MGL_READ(twitterClientSecret) MGL_READ(twitterIOSURLScheme) MGL_READ(googleLoginIOS) MGL_READ(googleLoginAndroid)
  MGL_READ(googleLoginWindows) MGL_READ(googleLoginPlayStation) MGL_READ(googleUseForIAP)
  MGL_READ(googleAndroidClientID) MGL_READ(googleIOSClientID) MGL_READ(googleIOSURLScheme)
  MGL_READ(googleWindowsClientID) MGL_READ(googleWindowsClientSecret) MGL_READ(googleWindowsCompleteUrl)
  MGL_READ(googleClientID) MGL_READ(googleClientSecret) MGL_READ(lineLoginIOS) MGL_READ(lineLoginAndroid)
  MGL_READ(lineLoginWindows) MGL_READ(lineLoginPlayStation) MGL_READ(lineChannelID) MGL_READ(lineChannelSecret)
  MGL_READ(lineCallbackurl) MGL_READ(facebookLoginIOS) MGL_READ(facebookLoginAndroid) MGL_READ(facebookLoginWindows)
  MGL_READ(facebookLoginPlayStation) MGL_READ(facebookAppID) MGL_READ(facebookClientToken)
  MGL_READ(facebookAutoInitEnabled) MGL_READ(facebookAutoLogAppEventsEnabled)
  MGL_READ(facebookAdvertiserIDCollectionEnabled)
#undef MGL_READ
  return s;
}

std::shared_ptr<SocialKitSettings> SocialKitSettings::ResourceInstance() {
  auto bytes = Engine::Resources::LoadBytes(SOCIAL_KIT_SETTINGS_ASSET_NAME);
  if (!bytes) return nullptr;
  auto& s = S();
  // The same resource reads as the same object, so changes made through the setters stay.
  if (s.instance && s.fromResource && s.instanceBytes == *bytes) return s.instance;
  try {
    auto settings = FromJson(std::string(bytes->begin(), bytes->end()));
    // The move has to follow the parsing, which still needs the bytes. When parsing throws, the
    // remembered bytes stay as they were.
    s.instanceBytes = std::move(*bytes);
    return settings;
  } catch (const std::exception&) {
    Engine::Log::Warning("SocialKitSettings: the resource does not read as social kit settings");
    return nullptr;
  }
}

std::shared_ptr<SocialKitSettings> SocialKitSettings::Instance() {
  auto& s = S();
  auto loaded = ResourceInstance();
  if (loaded) {
    s.instance = std::move(loaded);
    s.fromResource = true;
  } else if (!s.instance || s.fromResource) {
    // A default object is made only when there is no object yet or the present one came from a
    // resource that no longer loads. An existing default object is kept, so values set without a
    // resource survive the next Instance() call.
    s.instance = std::make_shared<SocialKitSettings>();
    s.fromResource = false;
    s.instanceBytes.clear();
  }
  return s.instance;
}

template <class T>
void SocialKitSettings::Change(T SocialKitSettings::*field, const T& value, bool selected) {
  auto instance = Instance();
  if ((*instance).*field == value) return;
  (*instance).*field = value;
  // The new value is already stored when the callbacks run, so they can read it back from the
  // object. The change lives in memory only; nothing here writes it to the resource.
  SettingsChanged();
  if (selected) RaiseOnChangeSelected();
}

// Defines one static setter. `Name` is the public name and `field` the member it writes, and the
// two can differ, as with AuthCompletedUrlForWindows and googleWindowsCompleteUrl. The last
// argument says whether OnChangeSelected follows a change.
#define MGL_SETTER(Name, T, field, selected) \
  void SocialKitSettings::Set##Name(T value) { Change(&SocialKitSettings::field, std::decay_t<T>(value), selected); }
MGL_SETTER(AppleLoginIOS, bool, appleLoginIOS, false)
MGL_SETTER(TwitterLoginIOS, bool, twitterLoginIOS, true)
MGL_SETTER(TwitterLoginAndroid, bool, twitterLoginAndroid, true)
MGL_SETTER(TwitterLoginWindows, bool, twitterLoginWindows, false)
MGL_SETTER(TwitterLoginPlayStation, bool, twitterLoginPlayStation, false)
MGL_SETTER(TwitterAPIKey, const std::string&, twitterAPIKey, false)
MGL_SETTER(TwitterAPISecret, const std::string&, twitterAPISecret, false)
MGL_SETTER(TwitterClientID, const std::string&, twitterClientID, false)
MGL_SETTER(TwitterClientSecret, const std::string&, twitterClientSecret, false)
MGL_SETTER(TwitterIOSURLScheme, const std::string&, twitterIOSURLScheme, false)
MGL_SETTER(GoogleLoginIOS, bool, googleLoginIOS, true)
MGL_SETTER(GoogleLoginAndroid, bool, googleLoginAndroid, true)
MGL_SETTER(GoogleLoginWindows, bool, googleLoginWindows, false)
MGL_SETTER(GoogleLoginPlayStation, bool, googleLoginPlayStation, false)
MGL_SETTER(GoogleUseForIAP, bool, googleUseForIAP, false)
MGL_SETTER(GoogleAndroidClientID, const std::string&, googleAndroidClientID, false)
MGL_SETTER(GoogleIOSClientID, const std::string&, googleIOSClientID, false)
MGL_SETTER(GoogleIOSURLScheme, const std::string&, googleIOSURLScheme, false)
MGL_SETTER(AuthCompletedUrlForWindows, const std::string&, googleWindowsCompleteUrl, false)
MGL_SETTER(GoogleClientID, const std::string&, googleClientID, false)
MGL_SETTER(GoogleClientSecret, const std::string&, googleClientSecret, false)
MGL_SETTER(LineLoginIOS, bool, lineLoginIOS, true)
MGL_SETTER(LineLoginAndroid, bool, lineLoginAndroid, true)
MGL_SETTER(LineLoginWindows, bool, lineLoginWindows, false)
MGL_SETTER(LineLoginPlayStation, bool, lineLoginPlayStation, false)
MGL_SETTER(LineChannelID, const std::string&, lineChannelID, false)
MGL_SETTER(LineChannelSecret, const std::string&, lineChannelSecret, false)
MGL_SETTER(LineCallbackUrl, const std::string&, lineCallbackurl, false)
MGL_SETTER(FacebookLoginIOS, bool, facebookLoginIOS, true)
MGL_SETTER(FacebookLoginAndroid, bool, facebookLoginAndroid, true)
MGL_SETTER(FacebookLoginWindows, bool, facebookLoginWindows, false)
MGL_SETTER(FacebookLoginPlayStation, bool, facebookLoginPlayStation, false)
MGL_SETTER(FacebookAppID, const std::string&, facebookAppID, false)
MGL_SETTER(FacebookClientToken, const std::string&, facebookClientToken, false)
MGL_SETTER(FacebookAutoInitEnabled, bool, facebookAutoInitEnabled, false)
MGL_SETTER(FacebookAutoLogAppEventsEnabled, bool, facebookAutoLogAppEventsEnabled, false)
MGL_SETTER(FacebookAdvertiserIDCollectionEnabled, bool, facebookAdvertiserIDCollectionEnabled, false)
#undef MGL_SETTER

std::string SocialKitSettings::GoogleClientID() {
  // One object is held for both reads, so the test and the returned value come from the same
  // settings. The id and the secret fall back separately: an empty id does not make the secret
  // fall back too.
  const auto s = Instance();
  return s->googleClientID.empty() ? s->googleWindowsClientID : s->googleClientID;
}

std::string SocialKitSettings::GoogleClientSecret() {
  const auto s = Instance();
  return s->googleClientSecret.empty() ? s->googleWindowsClientSecret : s->googleClientSecret;
}

// The checks from here on share a pattern. A login that is switched off gives false silently,
// because && stops before Missing can log. With the login on, the first empty credential logs one
// warning and ends the check, so a second empty one goes unreported until the first is filled.
bool SocialKitSettings::IsValidTwitterAndroidSettings() {
  return TwitterLoginAndroid() && !Missing(TwitterAPIKey(), "Twitter API Key has not been set.") &&
         !Missing(TwitterAPISecret(), "Twitter API Secret has not been set.");
}
bool SocialKitSettings::IsValidGoogleAndroidSettings() {
  return GoogleLoginAndroid() && !Missing(GoogleAndroidClientID(), "Google Android Client ID has not been set.");
}
bool SocialKitSettings::IsValidLineAndroidSettings() {
  return LineLoginAndroid() && !Missing(LineChannelID(), "Line Channel ID has not been set.");
}
bool SocialKitSettings::IsValidFacebookIOSSettings() {
  return FacebookLoginIOS() && !Missing(FacebookAppID(), "Facebook Application ID has not been set.") &&
         !Missing(FacebookClientToken(), "Facebook Client Token has not been set.");
}
bool SocialKitSettings::IsValidTwitterIOSSettings() {
  return TwitterLoginIOS() && !Missing(TwitterAPIKey(), "Twitter API Key has not been set.") &&
         !Missing(TwitterAPISecret(), "Twitter API Secret has not been set.") &&
         !Missing(TwitterIOSURLScheme(), "Twitter iOS URL Scheme has not been set.");
}
bool SocialKitSettings::IsValidGoogleIOSSettings() {
  if (!GoogleLoginIOS()) return false;
  // Only when Google is also used for purchases does the iOS check ask for the Android client id,
  // and it asks for that before the iOS values.
  if (GoogleUseForIAP() && Missing(GoogleAndroidClientID(), "Google Android Client ID has not been set.")) return false;
  return !Missing(GoogleIOSClientID(), "Google iOS Client ID has not been set.") &&
         !Missing(GoogleIOSURLScheme(), "Google iOS URL Scheme has not been set.");
}
bool SocialKitSettings::IsValidLineIOSSettings() {
  return LineLoginIOS() && !Missing(LineChannelID(), "Line Channel ID has not been set.");
}
// The app id is enough here, while the iOS check for the same provider also wants the client
// token.
bool SocialKitSettings::IsValidFacebookWindowsSettings() {
  return FacebookLoginWindows() && !Missing(FacebookAppID(), "Facebook Application ID has not been set.");
}
bool SocialKitSettings::IsValidTwitterWindowsSettings() {
  return TwitterLoginWindows() && !Missing(TwitterAPIKey(), "Twitter API Key has not been set.") &&
         !Missing(TwitterAPISecret(), "Twitter API Secret has not been set.");
}
bool SocialKitSettings::IsValidGoogleWindowsSettings() {
  // Goes through the getters with the fallback, so settings that hold just the older Windows id
  // and secret pass without a warning.
  return GoogleLoginWindows() && !Missing(GoogleClientID(), "Google Client ID has not been set.") &&
         !Missing(GoogleClientSecret(), "Google Client Secret has not been set.");
}
bool SocialKitSettings::IsValidLineWindowsSettings() {
  return LineLoginWindows() && !Missing(LineChannelID(), "Line Channel ID has not been set.") &&
         !Missing(LineChannelSecret(), "Line Channel Secret has not been set.");
}
bool SocialKitSettings::IsValidFacebookPlayStationSettings() {
  return FacebookLoginPlayStation() && !Missing(FacebookAppID(), "Facebook Application ID has not been set.");
}
bool SocialKitSettings::IsValidTwitterPlayStationSettings() {
  // Reads the client id and client secret; the API key pair plays no part in this check.
  return TwitterLoginPlayStation() && !Missing(TwitterClientID(), "Twitter Client ID has not been set.") &&
         !Missing(TwitterClientSecret(), "Twitter Client Secret has not been set.");
}
bool SocialKitSettings::IsValidGooglePlayStationSettings() {
  return GoogleLoginPlayStation() && !Missing(GoogleClientID(), "Google Client ID has not been set.") &&
         !Missing(GoogleClientSecret(), "Google Client Secret has not been set.");
}
bool SocialKitSettings::IsValidLinePlayStationSettings() {
  return LineLoginPlayStation() && !Missing(LineChannelID(), "Line Channel ID has not been set.") &&
         !Missing(LineChannelSecret(), "Line Channel Secret has not been set.");
}

void SocialKitSettings::RegisterChangeEventCallback(Callback callback) {
  // Duplicates are kept: a callback registered twice is called twice and takes two calls of
  // UnregisterChangeEventCallback to remove. This list has no synchronisation of its own.
  S().onChangeCallbacks.push_back(std::move(callback));
}

void SocialKitSettings::UnregisterChangeEventCallback(const Callback& callback) {
  auto& list = S().onChangeCallbacks;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == callback) {
      list.erase(it);
      return;
    }
  }
}

void SocialKitSettings::AddOnChangeSelected(Callback callback) {
  UpdateSelected([&](const CallbackList& list) {
    CallbackList next = list;
    // Copies the callback and does not move it, since a retry of the update needs it again.
    next.push_back(callback);
    return next;
  });
}

void SocialKitSettings::RemoveOnChangeSelected(const Callback& callback) {
  UpdateSelected([&](const CallbackList& list) {
    CallbackList next = list;
    for (auto it = next.begin(); it != next.end(); ++it) {
      if (*it == callback) {
        next.erase(it);
        // Leaves the loop at once, because erase has invalidated the iterator. Just the first
        // equal entry goes; with no match the list is published unchanged.
        break;
      }
    }
    return next;
  });
}

void SocialKitSettings::SettingsChanged() {
  // Iterates over a copy, so a callback may register or unregister during the round without
  // invalidating the loop. Such a change counts from the next round.
  const CallbackList callbacks = S().onChangeCallbacks;
  for (const auto& callback : callbacks) callback.Call();
}

void SocialKitSettings::RaiseOnChangeSelected() {
  // The loaded pointer keeps this version of the list alive while it is walked. A handler removed
  // meanwhile is still called in this round.
  const auto list = Selected().load();
  for (const auto& callback : *list) callback.Call();
}

}  // namespace MirqGameLib::SocialKit::Internal
