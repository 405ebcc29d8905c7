#pragma once
// What the sound-bank and movie file managers share, over the kind of their records (see
// SoundDatabaseKind and MovieDatabaseKind): the built-in database of the package and the
// remote one refilled at each login, the set-up, the split download (primary part unless
// stored or in the package, secondary part, merge into the whole file), the download of a
// primary part for caching, and where a file is stored.

#include <memory>
#include <string>
#include <vector>

#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/downloads/JobEngine.h"
#include "parvelin/media/MediaFileManager.h"
#include "parvelin/media/MediaLoadDatabase.h"

namespace Parvelin::Downloads::Media {

template <class Kind>
class MediaFileManagerOf : public MediaFileManager {
 public:
  using Database = typename Kind::Interface;
  using Data = typename Kind::DataInterface;
  using Config = typename Kind::Config;
  using FileKind = typename Kind::FileKind;

  Database* BuiltinDatabase() const { return m_builtinDatabase.get(); }
  Database* RemoteDatabase() const { return m_remoteDatabase.get(); }

 protected:
  MediaFileManagerOf(Platform platform, const Config& config, std::unique_ptr<IJobEngine> engine,
                     std::unique_ptr<Database> database, SaveBuilder builder, std::unique_ptr<IErrorHandler> handler)
      : MediaFileManager(std::move(platform), config, std::move(engine), std::move(handler), std::move(builder)),
        m_config(config),
        m_remoteDatabase(std::move(database)) {}

  // The version table read, unused files cleaned and the table saved (before the frame's wait
  // when `saveBeforeFrame`, after it otherwise), then the package's database built from the
  // loader's manifest; a failed build is reported.
  Engine::Coroutine SetupDatabases(Platform platform, const IManifestLoader& loader, const Config& config,
                                   bool saveBeforeFrame) {
    LoadCacheDatabase(SaveFile->FullPath());
    co_yield Clean();
    if (saveBeforeFrame) SaveDatabase();
    co_yield nullptr;
    if (!saveBeforeFrame) SaveDatabase();
    auto manifest = loader.GetManifest(config.BuildMapName());
    m_builtinDatabase = config.BuildDatabase(platform);
    auto task = m_builtinDatabase->Build(platform, std::move(manifest));
    co_yield task;
    if (task->Error())
      Error(ParvelinResult::LoadError(std::string(Kind::Name) + " database of the package: " + task->ErrorMessage(), task->Error()));
    ParvelinUtils::SetNoBackupForIOS(SaveStorage->Path());
  }

  Engine::Coroutine DoLogin(Platform platform, VersionManifestPtr manifest) override {
    if (!m_remoteDatabase) co_return;
    auto task = m_remoteDatabase->Build(platform, std::move(manifest));
    co_yield task;
    if (task->Error()) Error(ParvelinResult::LoadError(std::string(Kind::Name) + " database: " + task->ErrorMessage(), task->Error()));
  }

  void DoLogout() override {
    if (m_remoteDatabase) m_remoteDatabase->Dispose();
  }

  // The preparation of a record queued as a preload operation.
  MediaPreloadOperationPtr QueuePreparation(const std::string& key, bool cacheOnly) {
    return AddQueue(std::make_shared<MediaPreloadOperation>(PrepareImpl(key, cacheOnly)));
  }
  virtual LoadProcessPtr PrepareImpl(const std::string& key, bool cacheOnly) = 0;

  // Playing a split file: the primary part (downloaded unless stored, read in place when the
  // package holds it), the secondary part from the remote server, then both merged into the
  // whole file.
  LoadProcessPtr DownloadSplitFiles(Database& database, const Data& record, const IMediaFileData& whole,
                                    const IMediaFileData& primary, const IMediaFileData& secondary, FileKind primaryKind,
                                    FileKind secondaryKind) {
    AccessLocationPtr primarySource = GetSaveLocation(primary);
    LoadProcessPtr first = SkipLoadProcess::Empty();
    if (!HasCacheFile(primary)) {
      auto server = database.GetServerLocation(record, primary, primaryKind);
      if (server->IsLocal()) {
        primarySource = server;  // the part ships in the package
      } else {
        first = std::make_shared<JoinLoadProcess>(first, Download(server, GetSaveLocation(primary), primary));
      }
    }
    auto secondarySave = GetSaveLocation(secondary);
    auto prerequisite = std::make_shared<JoinLoadProcess>(
        first, Download(database.GetRemoteServerLocation(record, secondary, secondaryKind), secondarySave, secondary));
    auto merge = Merge(prerequisite, primarySource, secondarySave, GetSaveLocation(whole), whole);
    return std::make_shared<JoinLoadProcess>(prerequisite, merge);
  }

  // Caching a split file: its primary part, unless stored or in the package.
  LoadProcessPtr DownloadPrimaryPart(Database& database, const Data& record, const IMediaFileData& primary,
                                     FileKind primaryKind) {
    if (HasCacheFile(primary)) return SkipLoadProcess::Empty();
    auto server = database.GetServerLocation(record, primary, primaryKind);
    if (server->IsLocal()) return SkipLoadProcess::Empty();
    return Download(server, GetSaveLocation(primary), primary);
  }

  std::vector<Data*> RemoteList() const { return m_remoteDatabase ? m_remoteDatabase->GetList() : std::vector<Data*>{}; }

  AccessLocationPtr GetSaveLocation(const IMediaFileData& data) const override {
    return SaveLocationOf(data.Identifier(), data.Name(), data.Hash());
  }
  AccessLocationPtr GetSaveLocation(const MediaVersionTable::FileData& entry) const override {
    return SaveLocationOf(entry.key, entry.path, entry.hash);
  }
  // The extension of a file by its identifier's suffix (empty for none).
  virtual std::string ExtensionOf(const std::string& identifier) const = 0;

  const Config& m_config;
  std::unique_ptr<Database> m_builtinDatabase;
  std::unique_ptr<Database> m_remoteDatabase;

 private:
  AccessLocationPtr SaveLocationOf(const std::string& identifier, const std::string& name, const std::string& hash) const {
    return m_config.GetSaveLocation(m_Platform, name, hash, ExtensionOf(identifier));
  }
};

// The runtime manager of a kind: one engine line, the configuration's database as the
// remote one, a new error handler.
template <class Manager, class Config>
std::unique_ptr<Manager> BuildRuntimeMediaManager(const Platform& platform, const Config& config,
                                                  const MediaFileManager::SaveBuilder& saveBuilder) {
  return std::make_unique<Manager>(platform, config, std::make_unique<MultiLineJobEngine>(1), config.BuildDatabase(platform),
                                   saveBuilder, std::make_unique<ErrorHandler>());
}

}  // namespace Parvelin::Downloads::Media
