#pragma once
// Where a group's files live: path assets turn the run-time platform into an access point
// (a server, a local folder), a file path format makes file names from a bundle's name and
// hash, and the save data configuration names the cache folder and its table file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parvelin/bundles/Hash128.h"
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

// {0} the platform's name, {1} the identifier; any other text stays as it is.
class DirectoryPathFormat {
 public:
  DirectoryPathFormat(std::string format, PlatformName platform) : m_Format(std::move(format), std::move(platform)) {}
  std::string Format(const Platform& platform, const std::string& identifier) const {
    return m_Format.Format(platform, identifier, "{2}");
  }

 private:
  FilePathFormat m_Format;
};

// A folder below the process's current directory.
class DirectoryServerPath final : public ServerPath {
 public:
  explicit DirectoryServerPath(std::string relativePath = {}) : m_RelativePath(std::move(relativePath)) {}
  Downloads::AccessPointPtr Get(const Platform&) const override;

 private:
  std::string m_RelativePath;
};

// The engine's application data folder.
class ApplicationDataPath final : public ServerPath {
 public:
  Downloads::AccessPointPtr Get(const Platform&) const override;
};

// The package's streaming-assets folder as a URL root: a file URL of "<data>/StreamingAssets",
// on Android the URL into the package ("jar:file://<data>!/assets/").
class StreamingAssetsPath final : public ServerPath {
 public:
  Downloads::AccessPointPtr Get(const Platform& platform) const override;
};

// The folder of a directory path (a project folder of the build tools).
class ProjectDirPath final : public ServerPath {
 public:
  explicit ProjectDirPath(std::shared_ptr<const DirectoryServerPath> directory) : m_Directory(std::move(directory)) {}
  Downloads::AccessPointPtr Get(const Platform& platform) const override { return m_Directory->Get(platform); }

 private:
  std::shared_ptr<const DirectoryServerPath> m_Directory;
};

// The storage of the first entry for the platform; without one the application data folder.
class RootStorage final : public ServerPath {
 public:
  explicit RootStorage(std::vector<std::pair<Platform, ServerPathPtr>> storageDatas) : m_StorageDatas(std::move(storageDatas)) {}
  Downloads::AccessPointPtr Get(const Platform& platform) const override;

 private:
  std::vector<std::pair<Platform, ServerPathPtr>> m_StorageDatas;
};

// A local folder offered as a URL root ("file://" before the folder's path).
class FileProtocolPath final : public ServerPath {
 public:
  explicit FileProtocolPath(ServerPathPtr storage) : m_Storage(std::move(storage)) {}
  Downloads::AccessPointPtr Get(const Platform& platform) const override;

 private:
  ServerPathPtr m_Storage;
};

// One configured path shared by several groups.
class ServerPathLink final : public ServerPath {
 public:
  explicit ServerPathLink(ServerPathPtr server) : m_Server(std::move(server)) {}
  Downloads::AccessPointPtr Get(const Platform& platform) const override { return m_Server->Get(platform); }

 private:
  ServerPathPtr m_Server;
};

// A content version given by configuration. Get throws FormatException for text that is not
// 32 hexadecimal digits.
class VersionPath {
 public:
  virtual ~VersionPath() = default;
  virtual Bundles::Hash128 Get(const Platform& platform) const = 0;
  static Bundles::Hash128 ParseHash(const std::string& text);
};
using VersionPathPtr = std::shared_ptr<const VersionPath>;

class InputVersionPath final : public VersionPath {
 public:
  explicit InputVersionPath(std::string hash = {}) : m_Hash(std::move(hash)) {}
  Bundles::Hash128 Get(const Platform&) const override { return ParseHash(m_Hash); }

 private:
  std::string m_Hash;
};

// The member "m_hash" of the JSON text asset of the resources folder named by the access
// key, whose {0} is the platform's name. A missing asset or member: InvalidOperationException.
class ResourcesVersionPath final : public VersionPath {
 public:
  ResourcesVersionPath(std::string accessKey, PlatformName platform) : m_AccessKey(std::move(accessKey), std::move(platform)) {}
  Bundles::Hash128 Get(const Platform& platform) const override;

 private:
  DirectoryPathFormat m_AccessKey;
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
