#pragma once
// Text and texture files by asset path through the asset facade, for the lifetime of a
// component. The extension of the kind is appended unless the path already ends with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Resources.h"
#include "fenlow/text/Format.h"
#include "system/Delegate.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk {

namespace AssetNames {
// `path` with `extension` appended unless it already ends with it.
inline std::string WithExtension(std::string path, std::string_view extension) {
  if (!path.ends_with(extension)) path += extension;
  return path;
}
}  // namespace AssetNames

namespace TextLoader {
inline constexpr const char* CSV_EXT = ".csv";
inline constexpr const char* JSON_EXT = ".json";
inline constexpr const char* SCENARIO_TEXT_FORMAT = "Sound/VoiceMst/{0}.csv";
using TextCallback = System::Action<Engine::TextAsset*>;

// The text asset, or none when there is no such file; no extension added.
inline LoadAssetHandle Load(Engine::Component* comp, const std::string& path, TextCallback onLoaded) {
  return Loader::TryLoadAsset<Engine::TextAsset>(comp, path, std::move(onLoaded));
}
inline LoadAssetHandle LoadFromCsv(Engine::Component* comp, const std::string& path, TextCallback onLoaded) {
  return Load(comp, AssetNames::WithExtension(path, CSV_EXT), std::move(onLoaded));
}
inline LoadAssetHandle LoadFromJson(Engine::Component* comp, const std::string& path, TextCallback onLoaded) {
  return Load(comp, AssetNames::WithExtension(path, JSON_EXT), std::move(onLoaded));
}
inline std::string ScenarioVoiceTablePath(std::uint32_t scenarioId) {
  return Fenlow::StringExtensions::AsFormat(SCENARIO_TEXT_FORMAT, scenarioId);
}
inline LoadAssetHandle LoadScenarioVoiceTable(Engine::Component* comp, std::uint32_t scenarioId, TextCallback onLoaded) {
  return Load(comp, ScenarioVoiceTablePath(scenarioId), std::move(onLoaded));
}
}  // namespace TextLoader

namespace TextureLoader {
inline constexpr const char* PNG_EXT = ".png";
// A missing texture is reported as "LoadAsset Error:" with the path; onLoaded is not called.
template <class T = Engine::Texture2D>
LoadAssetHandle Load(Engine::Component* lifeCycle, const std::string& path, System::Action<T*> onLoaded) {
  return Loader::LoadAsset<T>(lifeCycle, AssetNames::WithExtension(path, PNG_EXT), std::move(onLoaded));
}
// The texture, or none when there is no such file.
template <class T = Engine::Texture2D>
LoadAssetHandle TryLoad(Engine::Component* lifeCycle, const std::string& path, System::Action<T*> onLoaded) {
  return Loader::TryLoadAsset<T>(lifeCycle, AssetNames::WithExtension(path, PNG_EXT), std::move(onLoaded));
}
}  // namespace TextureLoader

}  // namespace Tarsk
