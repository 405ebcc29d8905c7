/*
 * Keeps one map from resource path to loaded configuration asset and splits an asset file into
 * converter and payload. Load asks FindLoaded first and on a miss runs ReadAssetFile, Create and
 * RememberLoaded in that order, so a file that fails to read leaves no map entry. Reads and writes
 * of a payload reach the converter through Converter(), which throws when it is missing.
 */
#include "bramblet/ConfigObject.h"

#include <algorithm>
#include <unordered_map>

#include "bramblet/AesConverter.h"
#include "engine/Resources.h"
#include "system/Statics.h"

namespace Bramblet {
namespace {

std::unordered_map<std::string, Engine::Ref<ConfigObject<>>> s_Loaded;
System::StaticReset s_configObjectReset([] { s_Loaded.clear(); });

Engine::Ref<ConfigConverter> CreateConverter(std::string_view name, const std::string& path) {
  if (name == "RawJsonConverter") return RawJsonConverter::Create();
  if (name == "AesConverter") return AesConverter::Create();
  throw System::InvalidDataException("The configuration asset \"" + path + "\" names an unknown converter.");
}

}  // namespace

// Leaves a record already cached by Get in place, so the new payload shows there only after
// Get(true).
void ConfigObject<>::Serialize(const std::string& contents) { m_datas = Converter().Serialize(contents); }

const ConfigConverter& ConfigObject<>::Converter() const {
  if (!m_converter)
    throw System::MissingReferenceException("The configuration object \"" + name() + "\" has no converter.");
  return *m_converter;
}

void ConfigObject<>::ThrowCachedTypeMismatch() {
  throw System::InvalidCastException("The cached configuration record is of another type.");
}

ConfigObject<>* ConfigObject<>::FindLoaded(const std::string& path) {
  const auto it = s_Loaded.find(path);
  if (it == s_Loaded.end()) return nullptr;
  if (ConfigObject<>* asset = it->second.Get()) return asset;
  // The asset behind this entry is gone; dropping the entry makes Load read the file again.
  s_Loaded.erase(it);
  return nullptr;
}

std::unique_ptr<ConfigObject<>::AssetFile> ConfigObject<>::ReadAssetFile(const std::string& path) {
  auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  // The first newline ends the name; later ones belong to the payload, which may be binary.
  const auto newline = std::find(bytes->begin(), bytes->end(), std::uint8_t{'\n'});
  if (newline == bytes->end())
    throw System::InvalidDataException("The configuration asset \"" + path + "\" has no converter line.");
  std::string converterName(bytes->begin(), newline);
  // Accepts a "\r\n" ending too: "AesConverter\r" becomes "AesConverter".
  if (!converterName.empty() && converterName.back() == '\r') converterName.pop_back();

  auto file = std::make_unique<AssetFile>();
  file->converter = CreateConverter(converterName, path);
  file->datas.assign(newline + 1, bytes->end());
  const auto slash = path.find_last_of('/');
  file->name = slash == std::string::npos ? path : path.substr(slash + 1);
  return file;
}

void ConfigObject<>::RememberLoaded(const std::string& path, ConfigObject<>* asset) { s_Loaded[path] = asset; }

}  // namespace Bramblet
