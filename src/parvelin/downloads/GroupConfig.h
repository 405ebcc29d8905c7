#pragma once
// Where a group's files live: path assets turn the run-time platform into an access point
// (a server, a local folder), a file path format makes file names from a bundle's name and
// hash, and the save data configuration names the cache folder and its table file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parvelin/downloads/AccessLocation.h"

namespace Parvelin {

using Platform = std::string;  // the engine's run-time platform name ("Android")

class PlatformName {
 public:
  explicit PlatformName(std::vector<std::pair<Platform, std::string>> table = {}) : m_Table(std::move(table)) {}
  // The first entry's name; InvalidOperationException "Not Found Platform :: <platform>".
  const std::string& Get(const Platform& platform) const;

 private:
  std::vector<std::pair<Platform, std::string>> m_Table;
};

class FilePathFormat {
 public:
  FilePathFormat(std::string format, PlatformName platform) : m_Format(std::move(format)), m_Platform(std::move(platform)) {}
  // {0} the platform's name, {1} the name, {2} the hash.
  std::string Format(const Platform& platform, const std::string& name, const std::string& hash) const;

 private:
  std::string m_Format;
  PlatformName m_Platform;
};

class ServerPath {
 public:
  virtual ~ServerPath() = default;
  virtual Downloads::AccessPointPtr Get(const Platform& platform) const = 0;
};
using ServerPathPtr = std::shared_ptr<const ServerPath>;

class InputUrlPath final : public ServerPath {
 public:
  explicit InputUrlPath(std::string url) : m_Url(std::move(url)) {}
  Downloads::AccessPointPtr Get(const Platform&) const override;

 private:
  std::string m_Url;
};

class PersistentDataPath final : public ServerPath {
 public:
  Downloads::AccessPointPtr Get(const Platform&) const override;
};

// A named folder below its parent. The name must be a safe relative path (an empty name
// would name the parent itself): ArgumentException otherwise.
class SubStorage final : public ServerPath {
 public:
  SubStorage(ServerPathPtr parent, std::string dirName);
  Downloads::AccessPointPtr Get(const Platform& platform) const override;

 private:
  ServerPathPtr m_Parent;
  std::string m_DirName;
};

class PlatformPath final : public ServerPath {
 public:
  PlatformPath(ServerPathPtr parent, PlatformName platform) : m_Parent(std::move(parent)), m_Platform(std::move(platform)) {}
  Downloads::AccessPointPtr Get(const Platform& platform) const override;

 private:
  ServerPathPtr m_Parent;
  PlatformName m_Platform;
};

class SaveDataConfig {
 public:
  SaveDataConfig(std::string fileName, ServerPathPtr storagePath, FilePathFormat formatter)
      : m_FileName(std::move(fileName)), m_StoragePath(std::move(storagePath)), m_Formater(std::move(formatter)) {}
  Downloads::AccessPointPtr GetSaveStorage(const Platform& platform) const { return m_StoragePath->Get(platform); }
  Downloads::AccessLocationPtr GetSaveFile(const Platform& platform) const;
  Downloads::AccessLocationPtr GetFileLocation(const Platform& platform, const std::string& name, const std::string& hash,
                                               const std::string& extension) const;
  // The cached file's name relative to the save storage.
  std::string GetFileName(const Platform& platform, const std::string& name, const std::string& hash) const {
    return m_Formater.Format(platform, name, hash);
  }

 private:
  std::string m_FileName;
  ServerPathPtr m_StoragePath;
  FilePathFormat m_Formater;
};

class GroupConfig {
 public:
  GroupConfig(std::string identifier, std::string buildMapName, ServerPathPtr serverPath, ServerPathPtr remoteServerPath,
              FilePathFormat formatter, SaveDataConfig saveData)
      : m_Identifier(std::move(identifier)),
        m_BuildMapName(std::move(buildMapName)),
        m_ServerPath(std::move(serverPath)),
        m_RemoteServerPath(std::move(remoteServerPath)),
        m_Formatter(std::move(formatter)),
        m_SaveData(std::move(saveData)) {}
  virtual ~GroupConfig() = default;

  const std::string& Identifier() const { return m_Identifier; }
  const std::string& BuildMapName() const { return m_BuildMapName; }
  Downloads::AccessPointPtr GetServer(const Platform& platform) const { return m_ServerPath->Get(platform); }
  Downloads::AccessPointPtr GetRemoteServer(const Platform& platform) const { return m_RemoteServerPath->Get(platform); }
  std::string GetName(const Platform& platform, const std::string& name, const std::string& hash) const {
    return m_Formatter.Format(platform, name, hash);
  }
  Downloads::AccessLocationPtr GetUrl(const Platform& platform, const std::string& name, const std::string& hash,
                                      const std::string& extension) const;
  Downloads::AccessLocationPtr GetRemoteUrl(const Platform& platform, const std::string& name, const std::string& hash,
                                            const std::string& extension) const;
  Downloads::AccessPointPtr GetSaveStorage(const Platform& platform) const { return m_SaveData.GetSaveStorage(platform); }
  Downloads::AccessLocationPtr GetSaveData(const Platform& platform) const { return m_SaveData.GetSaveFile(platform); }
  Downloads::AccessLocationPtr GetSaveLocation(const Platform& platform, const std::string& name, const std::string& hash,
                                               const std::string& extension) const {
    return m_SaveData.GetFileLocation(platform, name, hash, extension);
  }
  std::string GetSaveName(const Platform& platform, const std::string& name, const std::string& hash) const {
    return m_SaveData.GetFileName(platform, name, hash);
  }

 private:
  std::string m_Identifier;
  std::string m_BuildMapName;
  ServerPathPtr m_ServerPath;
  ServerPathPtr m_RemoteServerPath;
  FilePathFormat m_Formatter;
  SaveDataConfig m_SaveData;
};

}  // namespace Parvelin
