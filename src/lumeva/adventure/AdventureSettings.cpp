/*
 * Turns adventure settings from JSON text into an object and caches one shared instance for later
 * callers. Parse starts from a default-constructed object and overwrites just the values present
 * in the text, so absent keys keep their defaults, while values of the wrong shape raise
 * std::runtime_error. Load hands out the cached instance or fetches the asset, parses it and
 * stores the result; if either step fails, it logs the reason and caches the defaults instead. The
 * lookup methods answer out-of-range or unknown ids with zero values rather than an error.
 */
#include "lumeva/adventure/AdventureSettings.h"

#include "system/Json.h"
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk {

namespace {

using Json = nlohmann::json;
using Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE;

template <class T>
void Read(const Json& json, const char* key, T& out) {
  // A missing key leaves out untouched, which is how defaults survive. A key that is present but
  // null goes on to get_to, which throws for a number.
  if (!json.contains(key)) return;
  try {
    json.at(key).get_to(out);
  } catch (const Json::exception& e) {
    // Rethrown with the key, since the JSON library's own message would not say which setting was
    // wrong.
    throw std::runtime_error(std::string("adventure settings: ") + key + ": " + e.what());
  }
}

void ReadColor(const Json& json, const char* key, Engine::Color& out) {
  if (!json.contains(key)) return;
  const Json& c = json.at(key);
  // Without this check a colour written as a string would pass unnoticed: contains returns false
  // on a non-object, so each channel would silently keep its default.
  if (!c.is_object()) throw std::runtime_error(std::string("adventure settings: ") + key + ": not a colour");
  Read(c, "r", out.r), Read(c, "g", out.g), Read(c, "b", out.b), Read(c, "a", out.a);
}

void ReadVector(const Json& json, Engine::Vector2& out) {
  // An empty object keeps the slot's default position, but null is rejected, so a list cannot use
  // null to skip a slot.
  if (!json.is_object()) throw std::runtime_error("adventure settings: a position is not an object");
  Read(json, "x", out.x), Read(json, "y", out.y);
}

struct Shared {
  std::shared_ptr<const AdventureSettings> settings;
};
// The function-local static is built on first use, so the cache does not depend on initialisation
// order between source files.
Shared& S() {
  static Shared s;
  return s;
}
System::StaticReset s_adventureSettingsReset([] { S() = Shared(); });

}  // namespace

Engine::Vector2 AdventureSettings::GetImagePosition(std::int32_t id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= imageCharaPositions.size()) return {0, 0};
  return imageCharaPositions[static_cast<std::size_t>(id)];
}

std::int32_t AdventureSettings::GetCharaMoveSpeed(std::int32_t id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= charaMoveSpeed.size()) return 0;
  return charaMoveSpeed[static_cast<std::size_t>(id)];
}

float AdventureSettings::GetCharaFadeTime(CHARACTER_PRODUCTION_TYPE fadeType) const {
  // The first match wins: with entries (1, 0.5) and (1, 0.8), type 1 gives 0.5. A type not listed
  // gives 0.
  for (const auto& entry : charaFadeTimeList)
    if (entry.fadeType == fadeType) return entry.fadeTime;
  return 0;
}

std::shared_ptr<const AdventureSettings> AdventureSettings::Parse(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("adventure settings: not JSON: ") + e.what());
  }
  if (!json.is_object()) throw std::runtime_error("adventure settings: not an object");
  auto s = std::make_shared<AdventureSettings>();
  if (json.contains("imageCharaPositions")) {
    const Json& list = json.at("imageCharaPositions");
    if (!list.is_array()) throw std::runtime_error("adventure settings: imageCharaPositions is not a list");
    // Stops at the shorter of the two lengths. With five slots and three listed positions, slots 0
    // to 2 are read and 3 and 4 keep their defaults; surplus entries are ignored.
    for (std::size_t i = 0; i < list.size() && i < s->imageCharaPositions.size(); ++i) ReadVector(list[i], s->imageCharaPositions[i]);
  }
  Read(json, "charaAutoFadeInTime", s->charaAutoFadeInTime);
  Read(json, "charaAutoFadeOutTime", s->charaAutoFadeOutTime);
  Read(json, "charaEndFadeOutTime", s->charaEndFadeOutTime);
  Read(json, "bgViewTime", s->bgViewTime);
  ReadColor(json, "screenFadeColor", s->screenFadeColor);
  Read(json, "screenFadeTime", s->screenFadeTime);
  Read(json, "screenWaitTime", s->screenWaitTime);
  Read(json, "autoTextViewTime", s->autoTextViewTime);
  Read(json, "quickTextViewTime", s->quickTextViewTime);
  Read(json, "quickSpeed", s->quickSpeed);
  Read(json, "messageDelayTime", s->messageDelayTime);
  if (json.contains("charaFadeTimeList")) {
    const Json& list = json.at("charaFadeTimeList");
    if (!list.is_array()) throw std::runtime_error("adventure settings: charaFadeTimeList is not a list");
    for (const Json& item : list) {
      if (!item.is_object()) throw std::runtime_error("adventure settings: a fade time is not an object");
      CharacterFadeTime entry;
      // Read as a plain integer and then cast to the enum; an entry without fadeType counts as
      // type 0.
      std::int32_t type = 0;
      Read(item, "fadeType", type);
      entry.fadeType = static_cast<CHARACTER_PRODUCTION_TYPE>(type);
      Read(item, "fadeTime", entry.fadeTime);
      s->charaFadeTimeList.push_back(entry);
    }
  }
  if (json.contains("darkTime")) {
    const Json& dark = json.at("darkTime");
    if (!dark.is_object()) throw std::runtime_error("adventure settings: darkTime is not an object");
    ReadColor(dark, "color", s->darkTime.color);
    Read(dark, "startTime", s->darkTime.startTime);
    Read(dark, "waitTime", s->darkTime.waitTime);
    Read(dark, "endTime", s->darkTime.endTime);
  }
  Read(json, "seFadeValue", s->seFadeValue);
  Read(json, "bgmFadeValue", s->bgmFadeValue);
  if (json.contains("charaMoveSpeed")) {
    const Json& list = json.at("charaMoveSpeed");
    if (!list.is_array()) throw std::runtime_error("adventure settings: charaMoveSpeed is not a list");
    for (std::size_t i = 0; i < list.size() && i < s->charaMoveSpeed.size(); ++i) {
      try {
        list[i].get_to(s->charaMoveSpeed[i]);
      } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("adventure settings: charaMoveSpeed: ") + e.what());
      }
    }
  }
  return s;
}

void AdventureSettings::Load(System::Action<std::shared_ptr<const AdventureSettings>> onLoaded) {
  // With a cached instance the callback runs before Load returns, so callers must be ready for
  // that.
  if (S().settings) return onLoaded.Call(S().settings);
  // Both the success and the failure callback need the action, so they share one copy through this
  // pointer.
  auto done = std::make_shared<System::Action<std::shared_ptr<const AdventureSettings>>>(std::move(onLoaded));
  auto fallback = [done](const std::string& why) {
    Engine::Log::Error("adventure settings: " + why + "; the defaults stand in");
    // The defaults go into the cache too, so later calls get them without retrying the asset until
    // the cache is cleared or replaced.
    S().settings = std::make_shared<AdventureSettings>();
    done->Call(S().settings);
  };
  Loader::LoadAsset(
      kAssetPath, System::Action<Engine::TextAsset*>([done, fallback](Engine::TextAsset* asset) {
        try {
          S().settings = Parse(asset->text());
        } catch (const std::exception& e) {
          // Returning here keeps the callback to a single call, as fallback has already made it.
          return fallback(e.what());
        }
        // Kept outside the try so that an exception from the callback is not mistaken for a parse
        // failure, which would call it again with defaults.
        done->Call(S().settings);
      }),
      System::Action<>([fallback] { fallback(std::string("LoadAsset Error: ") + kAssetPath); }));
}

// Drops just the cache's reference; holders of the pointer keep their settings alive, and the next
// Load fetches the asset again.
void AdventureSettings::Release() { S().settings.reset(); }
// Replaces the cached instance, so later Load calls return it without touching the asset. Passing
// null has the same effect as Release.
void AdventureSettings::Use(std::shared_ptr<const AdventureSettings> settings) { S().settings = std::move(settings); }

}  // namespace Tarsk
