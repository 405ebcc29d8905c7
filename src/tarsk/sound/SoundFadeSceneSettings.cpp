/*
 * Looks up the fade-in and fade-out times of a scene and loads the table behind them from a JSON
 * file. Load gathers the whole file into local values and replaces the stored settings only at the
 * end, so a throw leaves the earlier ones in force. The lookup without a name asks a process-wide,
 * replaceable source for the top scene, then goes through the lookup by name.
 */
#include "tarsk/sound/SoundFadeSceneSettings.h"

#include <fstream>
#include "system/Json.h"
#include <stdexcept>

#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"

namespace Tarsk::Sound {
namespace {

std::function<std::string()>& TopSceneName() {
  static std::function<std::string()> source;
  return source;
}

// A source that was set wins over the scene stack; setting an empty function brings the scene
// stack back.
std::string CurrentTopSceneName() {
  if (TopSceneName()) return TopSceneName()();
  return SceneName::GetSceneName(SceneController::TopSceneType());
}

constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

SoundFadeSetting ReadSetting(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) throw std::runtime_error(where + ": not an object");
  auto ms = [&](const char* key) -> std::int32_t {
    if (!j.contains(key)) return 0;
    const auto& v = j.at(key);
    // The range is checked in 64 bits before narrowing: 600000 passes, while 600001, -1 and 2.0
    // throw.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 600000)
      throw std::runtime_error(where + ": \"" + key + "\" must be a whole number of ms from 0 to 600000");
    return v.get<std::int32_t>();
  };
  return SoundFadeSetting(ms("fade_in_ms"), ms("fade_out_ms"));
}

}  // namespace

void SoundFadeSceneSettings::SetTopSceneNameSource(std::function<std::string()> source) {
  TopSceneName() = std::move(source);
}

void SoundFadeSceneSettings::GetSoundFadeTime(std::int32_t& fadeIn, std::int32_t& fadeOut) const {
  GetSoundFadeTime(CurrentTopSceneName(), fadeIn, fadeOut);
}

void SoundFadeSceneSettings::GetSoundFadeTime(const std::string& sceneName, std::int32_t& fadeIn,
                                              std::int32_t& fadeOut) const {
  fadeIn = fadeOut = 0;
  const SoundFadeSetting* setting = m_DefaultSoundFadeSetting ? &*m_DefaultSoundFadeSetting : nullptr;
  // A scene entry replaces the default as a whole: an entry of 0 and 500 gives a fade-in of 0 even
  // when the default has 1000.
  if (auto it = m_SoundFadeTimeList.find(sceneName); it != m_SoundFadeTimeList.end()) setting = &it->second;
  if (!setting) return;
  fadeIn = setting->FadeInTime();
  fadeOut = setting->FadeOutTime();
}

void SoundFadeSceneSettings::Load(const std::filesystem::path& file) {
  const std::string where = file.string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw std::runtime_error(where + ": cannot read the file");
  if (size > kMaxFileBytes) throw std::runtime_error(where + ": file larger than 1 MiB");
  std::ifstream in(file, std::ios::binary);
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(where + ": not a JSON object");
  std::optional<SoundFadeSetting> fallback;
  SoundFadeTimeList list;
  if (doc.contains("default")) fallback = ReadSetting(doc["default"], where + ": default");
  if (doc.contains("scenes")) {
    if (!doc["scenes"].is_object()) throw std::runtime_error(where + ": \"scenes\" must be an object");
    for (const auto& [name, value] : doc["scenes"].items()) list[name] = ReadSetting(value, where + ": " + name);
  }
  // A file without "default" or "scenes" clears that part; nothing is merged with earlier
  // settings.
  m_DefaultSoundFadeSetting = fallback;
  m_SoundFadeTimeList = std::move(list);
}

}  // namespace Tarsk::Sound
