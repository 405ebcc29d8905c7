#pragma once
// The base of the sound-bank and movie file managers: the group's storage folder and its
// version table (in memory and in its file), the downloader with its job engine, the prepare
// operations run each frame, and the error handler that reports each frame's failures as one
// list. Files that finish downloading or merging and pass their MD5 test are registered in the
// table, replacing (and deleting) the file of an older version; start-up cleans entries whose
// files vanished, files no entry names, and empty folders.
//
// Every deletion is confined to the storage folder.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/base/FileBuilder.h"
#include "parvelin/downloads/ErrorHandler.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/JobEngine.h"
#include "parvelin/manifest/ManifestLoader.h"
#include "parvelin/media/MediaDownloader.h"
#include "parvelin/media/MediaFwd.h"
#include "parvelin/media/MediaVersionTable.h"

namespace Parvelin::Downloads::Media {

// A prepare operation: it follows one load process and ends exactly once, completed or
// failed (also when disposed or dropped by Stop before it ended). The failure's codes go to
// the manager's error list, not to the operation.
class MediaPreloadOperation {
 public:
  explicit MediaPreloadOperation(LoadProcessPtr process) : m_Process(std::move(process)) {}
  ~MediaPreloadOperation();

  // Called once with true (completed) or false (failed, cancelled or disposed).
  System::Action<bool> OnFinished;
  System::Action<> OnStart, OnStop;

  void Update();
  void Dispose();
  float Progress() const;
  bool IsCompleted() const { return m_IsCompleted; }
  bool IsError() const { return m_IsError; }
  bool IsEnded() const { return m_IsCompleted || m_IsError; }
  const LoadProcessPtr& Process() const { return m_Process; }

 private:
  void Finish(bool ok);
  LoadProcessPtr m_Process;
  bool m_Started = false, m_IsCompleted = false, m_IsError = false;
};

class IMediaFileManager {
 public:
  virtual ~IMediaFileManager() = default;
  virtual void SetOnStartAny(System::Action<> callback) = 0;
  virtual void SetOnStopAny(System::Action<> callback) = 0;
  virtual void SetOnError(System::Action<const std::vector<ResultCode>&> callback) = 0;
  // Fills the remote database from the loader's manifest named by the config's build map.
  virtual Engine::Coroutine Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) = 0;
  virtual void Logout() = 0;
  virtual void DoUpdate() = 0;
  virtual void Stop() = 0;
  virtual Engine::Coroutine ClearStorage() = 0;
  virtual Engine::Coroutine Clean() = 0;
  virtual void Dispose() = 0;
};

class MediaFileManager : public virtual IMediaFileManager {
 public:
  using SaveBuilder = FileBuilder<MediaVersionTable>;

  MediaFileManager(Platform platform, const GroupConfig& config, std::unique_ptr<IJobEngine> engine,
                   std::unique_ptr<IErrorHandler> errorHandler, SaveBuilder saveBuilder);
  ~MediaFileManager() override;

  void SetOnStartAny(System::Action<> callback) override { OnStartAny = std::move(callback); }
  void SetOnStopAny(System::Action<> callback) override { OnStopAny = std::move(callback); }
  void SetOnError(System::Action<const std::vector<ResultCode>&> callback) override;
  Engine::Coroutine Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) override;
  void Logout() override { DoLogout(); }
  void DoUpdate() override;
  void Stop() override;
  Engine::Coroutine ClearStorage() override;
  Engine::Coroutine Clean() override;
  void Dispose() override;

  LoadProcessPtr Download(AccessLocationPtr url, AccessLocationPtr savePath, const IMediaFileData& data);
  LoadProcessPtr Merge(LoadProcessPtr prerequisite, AccessLocationPtr primaryPartPath, AccessLocationPtr secondaryPartPath,
                       AccessLocationPtr savePath, const IMediaFileData& data);
  // A missing or unreadable file gives an empty table when the builder reads EmptyIfFailure;
  // otherwise the failure propagates.
  void LoadCacheDatabase(const std::string& path);
  void SaveDatabase();
  void ClearDatabase() { CacheDatabase = MediaVersionTable(); }
  MediaPreloadOperationPtr AddQueue(MediaPreloadOperationPtr operation);
  static bool ValidateFile(const IMediaFileData& data, const FileInfo& info);
  ResultCode RegisterFileData(const IMediaFileData& data);
  ResultCode DeleteOutdatedFile(const IMediaFileData& data);
  ResultCode DeleteFiles(const std::vector<const IMediaFileData*>& files);
  ResultCode DeleteFile(const IMediaFileData& data);
  ResultCode DeleteFile(const MediaVersionTable::FileData& entry);
  // The table holds the record's hash and the stored file has the record's size and, the first
  // time a session, its MD5 (a file that fails is removed, with a warning).
  bool HasCacheFile(const IMediaFileData& data) const;
  std::vector<std::string> GetSavedFileList() const;
  void Error(ResultCode code);

  bool IsRunning() const { return m_IsRunning; }
  const Platform& GetPlatform() const { return m_Platform; }
  const MediaVersionTable& Table() const { return CacheDatabase; }
  const AccessPointPtr& Storage() const { return SaveStorage; }
  const AccessLocationPtr& TableFile() const { return SaveFile; }
  IJobEngine* JobEngine() const { return m_Engine.get(); }
  MediaDownloader* Downloader() const { return m_Downloader.get(); }
  std::size_t QueuedOperations() const { return m_Routine.size(); }

 protected:
  virtual void DoDispose() {}
  virtual Engine::Coroutine DoLogin(Platform platform, VersionManifestPtr manifest) = 0;
  virtual void DoLogout() = 0;
  // The stored files of this manager's kinds under a folder (full paths).
  virtual std::vector<std::string> GetLocalFileList(const std::string& dirPath) const = 0;
  virtual AccessLocationPtr GetSaveLocation(const IMediaFileData& data) const = 0;
  virtual AccessLocationPtr GetSaveLocation(const MediaVersionTable::FileData& entry) const = 0;

  Engine::Coroutine CleanMissingFiles();
  Engine::Coroutine CleanOrphanFiles(std::string folder);
  // True when `path` lies inside the storage folder.
  bool IsInStorage(const std::string& path) const;

  Platform m_Platform;
  AccessPointPtr SaveStorage;
  AccessLocationPtr SaveFile;
  MediaVersionTable CacheDatabase;
  SaveBuilder m_SaveBuilder;
  std::unique_ptr<IJobEngine> m_Engine;
  std::unique_ptr<MediaDownloader> m_Downloader;
  std::vector<MediaPreloadOperationPtr> m_Routine;
  std::unique_ptr<IErrorHandler> m_ErrorHandler;
  bool m_IsRunning = false;
  System::Action<> OnStartAny, OnStopAny;
  // "<identifier>/<hash>" of the files whose MD5 matched this session.
  mutable std::set<std::string> m_Verified;
};

}  // namespace Parvelin::Downloads::Media
