/*
 * Resolves a platform to an access point at the moment of the call and keeps no result, so a
 * changed folder shows up in the next call. Wrapping paths ask the path they hold first and then
 * append a folder or turn the result into a URL. The configuration classes at the end format a
 * file name and place it below the resolved root. Most configuration mistakes surface as
 * exceptions from Get, while a bad sub-storage folder is refused on construction.
 */
#include "parvelin/downloads/GroupConfig.h"

#include <filesystem>
#include "system/Json.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "fenlow/native/Native.h"
#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"

namespace Parvelin {

using Downloads::AccessLocationPtr;
using Downloads::AccessPointPtr;

// The reference points into the table, so it is valid only as long as this object.
const std::string& PlatformName::Get(const Platform& platform) const {
  for (const auto& [p, name] : m_Table)
    if (p == platform) return name;
  throw System::InvalidOperationException("Not Found Platform :: " + platform);
}

// Works in one pass, so inserted text is not scanned again and a name containing "{2}" keeps it.
// With "Android", "remote" and "h", "{0}/{1}_{2}" gives "Android/remote_h".
std::string FilePathFormat::Format(const Platform& platform, const std::string& name, const std::string& hash) const {
  std::string out;
  for (std::size_t i = 0; i < m_Format.size(); ++i) {
    // The length test keeps the look-ahead inside the string; "{3}" or an unclosed "{1" is copied
    // as plain text.
    if (m_Format[i] == '{' && i + 2 < m_Format.size() && m_Format[i + 2] == '}' && m_Format[i + 1] >= '0' &&
        m_Format[i + 1] <= '2') {
      const char which = m_Format[i + 1];
      // The platform is looked up only for {0}, so a format without it also works for a platform
      // missing from the table.
      out += which == '0' ? m_Platform.Get(platform) : which == '1' ? name : hash;
      i += 2;
    } else {
      out += m_Format[i];
    }
  }
  return out;
}

AccessPointPtr InputUrlPath::Get(const Platform&) const { return std::make_shared<Downloads::NetworkAccessPoint>(m_Url); }

// The application's data folder as the platform gives it (the engine's persistent folder on the desktop).
AccessPointPtr PersistentDataPath::Get(const Platform&) const {
  const auto data = Fenlow::Native::Path::DataPath();
  if (!data) throw System::InvalidOperationException("The platform gives no data folder for the download storage");
  return std::make_shared<Downloads::FileSystemAccessPoint>(*data);
}

SubStorage::SubStorage(ServerPathPtr parent, std::string dirName) : m_Parent(std::move(parent)), m_DirName(std::move(dirName)) {
  // Checks the member, because the parameter has already been moved from.
  if (!SafePath::IsSafeRelativePath(m_DirName))
    throw System::ArgumentException("A sub-storage needs a folder name inside its parent: '" + m_DirName + "'");
}

AccessPointPtr DirectoryServerPath::Get(const Platform&) const {
  return std::make_shared<Downloads::FileSystemAccessPoint>((std::filesystem::current_path() / m_RelativePath).string());
}

AccessPointPtr ApplicationDataPath::Get(const Platform&) const {
  return std::make_shared<Downloads::FileSystemAccessPoint>(Engine::Application::dataPath().string());
}

AccessPointPtr StreamingAssetsPath::Get(const Platform& platform) const {
  const auto data = Engine::Application::dataPath();
  if (platform == "Android")
    return std::make_shared<Downloads::NetworkAccessPoint>("jar:file://" + data.generic_string() + "!/assets/");
  return std::make_shared<Downloads::NetworkAccessPoint>(
      Downloads::FileLocation((data / "StreamingAssets").string()).ToUrlAccessPoint()->FullPath());
}

AccessPointPtr RootStorage::Get(const Platform& platform) const {
  // An entry with a null storage is passed over, and a later entry for the same platform can still
  // match.
  for (const auto& [p, storage] : m_StorageDatas)
    if (p == platform && storage) return storage->Get(platform);
  return ApplicationDataPath().Get(platform);
}

AccessPointPtr FileProtocolPath::Get(const Platform& platform) const {
  return std::make_shared<Downloads::NetworkAccessPoint>(
      Downloads::FileLocation(m_Storage->Get(platform)->Path()).ToUrlAccessPoint()->FullPath());
}

Bundles::Hash128 VersionPath::ParseHash(const std::string& text) {
  const auto hash = Bundles::Hash128::Parse(text);
  // Parse marks bad text by an invalid value; throwing here keeps such a value from reaching
  // callers as a version.
  if (!hash.isValid()) throw System::FormatException("Not a version hash: '" + text + "'");
  return hash;
}

Bundles::Hash128 ResourcesVersionPath::Get(const Platform& platform) const {
  // Passing "{1}" as the identifier leaves a {1} in the key as it stands, so only the platform is
  // filled in: "version_{0}" becomes "version_Android" when the table maps the platform to that
  // name.
  const auto name = m_AccessKey.Format(platform, "{1}");
  const auto bytes = Engine::Resources::LoadBytes(name);
  if (!bytes) throw System::InvalidOperationException("Not Found Version Asset :: " + name);
  const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  // Unparsable text ends here as well, since the parser then returns a value that is not an
  // object.
  if (!json.is_object() || !json.contains("m_hash") || !json["m_hash"].is_string())
    throw System::InvalidOperationException("No version hash in " + name);
  return ParseHash(json["m_hash"].get<std::string>());
}

AccessPointPtr SubStorage::Get(const Platform& platform) const { return m_Parent->Get(platform)->ToAppend(m_DirName); }

AccessPointPtr PlatformPath::Get(const Platform& platform) const {
  const auto& name = m_Platform.Get(platform);
  // The name is known only after the platform lookup, so it is checked on each call, before it
  // becomes part of a path.
  if (!SafePath::IsSafeName(name)) throw System::ArgumentException("Bad platform folder name: '" + name + "'");
  return m_Parent->Get(platform)->ToAppend(name);
}

AccessLocationPtr SaveDataConfig::GetSaveFile(const Platform& platform) const {
  return GetSaveStorage(platform)->ToLocation(m_FileName);
}

AccessLocationPtr SaveDataConfig::GetFileLocation(const Platform& platform, const std::string& name, const std::string& hash,
                                                  const std::string& extension) const {
  // The extension is added after formatting, so "{1}/{2}" with ".bundle" gives "remote/h.bundle",
  // whereas GetFileName returns "remote/h" without it.
  return GetSaveStorage(platform)->ToLocation(m_Formater.Format(platform, name, hash) + extension);
}

AccessLocationPtr GroupConfig::GetUrl(const Platform& platform, const std::string& name, const std::string& hash,
                                      const std::string& extension) const {
  return GetServer(platform)->ToLocation(GetName(platform, name, hash) + extension);
}

AccessLocationPtr GroupConfig::GetRemoteUrl(const Platform& platform, const std::string& name, const std::string& hash,
                                            const std::string& extension) const {
  // Builds the same relative name as GetUrl, so both servers must share one folder layout.
  return GetRemoteServer(platform)->ToLocation(GetName(platform, name, hash) + extension);
}

}  // namespace Parvelin
