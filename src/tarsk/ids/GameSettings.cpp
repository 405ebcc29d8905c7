/*
 * Loads the settings asset on first use, turns its JSON into a _GameSettings and serves the
 * getters from that one cached object. Parsing starts from the default values and overwrites a
 * field when its key is present with a fitting type. Parse errors name the bad field, but Instance
 * replaces them with one fixed load failure message.
 */
#include "tarsk/ids/GameSettings.h"

#include <cmath>
#include <limits>
#include <utility>

#include "system/Json.h"

#include "engine/Resources.h"
#include "system/Exceptions.h"

namespace Tarsk {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(const std::string& key, const char* expected) {
  throw System::InvalidDataException("GameSettings: " + key + " is not " + expected);
}

void ReadText(const Json& object, const char* key, std::string& out) {
  if (!object.contains(key)) return;
  if (!object[key].is_string()) Bad(key, "a text");
  out = object[key].get<std::string>();
}

// The key and axis are joined just for the error text, so a bad x reads as "m_baseScreenSize.x";
// an absent axis leaves its default alone.
void ReadFloat(const Json& object, const std::string& key, const char* axis, float& out) {
  if (!object.contains(axis)) return;
  const Json& value = object[axis];
  // The range is checked as a double before narrowing: 1e39 fits a double but exceeds the largest
  // float, so it is refused.
  if (!value.is_number() || !(std::fabs(value.get<double>()) <= std::numeric_limits<float>::max()))
    Bad(key + "." + axis, "a 32-bit number");
  out = value.get<float>();
}

}  // namespace

_GameSettings _GameSettings::FromJson(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next check just as an array does.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) throw System::InvalidDataException("GameSettings: not a JSON object");
  _GameSettings s;
  ReadText(j, "m_assetsRootPath", s.m_assetsRootPath);
  ReadText(j, "m_relativeAssetBundlePath", s.m_relativeAssetBundlePath);
  // Presence is tested first because operator[] on a const JSON object must not be given a missing
  // key.
  if (j.contains("m_baseScreenSize")) {
    const Json& size = j["m_baseScreenSize"];
    if (!size.is_object()) Bad("m_baseScreenSize", "an object with x and y");
    ReadFloat(size, "m_baseScreenSize", "x", s.m_baseScreenSize.x);
    ReadFloat(size, "m_baseScreenSize", "y", s.m_baseScreenSize.y);
  }
  if (j.contains("m_defaultFrameRate")) {
    const Json& fps = j["m_defaultFrameRate"];
    // Unsigned is asked first because is_number_integer is also true for unsigned values.
    // 2147483648 is one past the 32-bit maximum and fails, and 59.5 is no integer at all.
    const bool fits = fps.is_number_unsigned()  ? std::in_range<std::int32_t>(fps.get<std::uint64_t>())
                      : fps.is_number_integer() ? std::in_range<std::int32_t>(fps.get<std::int64_t>())
                                                : false;
    if (!fits) Bad("m_defaultFrameRate", "a 32-bit integer");
    s.m_defaultFrameRate = fps.get<std::int32_t>();
  }
  if (j.contains("m_isMultiTouch")) {
    if (!j["m_isMultiTouch"].is_boolean()) Bad("m_isMultiTouch", "true or false");
    s.m_isMultiTouch = j["m_isMultiTouch"].get<bool>();
  }
  return s;
}

std::unique_ptr<_GameSettings> GameSettings::m_instance;
// The callback drops the cached settings, so the next getter loads the asset again and string
// references handed out earlier become invalid.
System::StaticReset GameSettings::ms_reset([] { m_instance.reset(); });

const _GameSettings& GameSettings::Instance() {
  if (!m_instance) {
    const auto bytes = Engine::Resources::LoadBytes("GameSettings");
    try {
      // Thrown inside the try so that a missing asset ends in the same message as a malformed one.
      if (!bytes) throw System::FileNotFoundException("GameSettings");
      // The cache is assigned after parsing succeeds, so a failure leaves it empty and the next
      // call retries.
      m_instance = std::make_unique<_GameSettings>(_GameSettings::FromJson(std::string(bytes->begin(), bytes->end())));
    } catch (const System::Exception&) {
      throw System::Exception("Load Failure GameSettings int \"Resources/GameSettings.asset\"");
    }
  }
  return *m_instance;
}

std::int32_t GameSettings::DefaultFps() { return Instance().DefaultFps(); }
Engine::Vector2 GameSettings::ScreenSize() { return Instance().BaseScreenSize(); }
bool GameSettings::IsMultiTouch() { return Instance().IsMultiTouch(); }
const std::string& GameSettings::AssetsPath() { return Instance().AssetsRootPath(); }
const std::string& GameSettings::RelativePath() { return Instance().RelativeAssetBundlePath(); }

}  // namespace Tarsk
