#pragma once
// The sound-bank file manager: which banks exist (a built-in database from the package's
// manifest and a remote one refilled at each login), which of their files are stored, and
// getting the missing ones. A split bank keeps its primary parts between uses; playing it
// fetches the secondary parts and merges each family into its whole file. Lookups are by
// cue-sheet name.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parvelin/media/MediaConfig.h"
#include "parvelin/media/MediaFileManagerOf.h"

namespace Parvelin::Downloads::Media {

struct SoundFileDataExtension {
  static const IMediaFileData* GetDataByType(const ISoundFileData& bank, SoundFileType type);
  // Acb primary part plus awb primary part.
  static std::int64_t GetCacheSize(const ISoundFileData& bank);
  // Acb plus awb.
  static std::int64_t GetTotalSize(const ISoundFileData& bank);
  // "[Path]", cue sheet, "[Acb]", ..., "[Labels]", "  -<label>" lines.
  static std::string ToDetail(const ISoundFileData& bank);
};

class ISoundFileManager : public virtual IMediaFileManager {
 public:
  virtual Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const SoundConfig& config) = 0;
  virtual MediaPreloadOperationPtr PrepareForPlaying(const std::string& cueSheet) = 0;
  virtual MediaPreloadOperationPtr PrepareForCaching(const std::string& cueSheet) = 0;
  virtual ISoundFileData* Find(const std::string& cueSheet) const = 0;
  // (acb location, awb location); nulls for a cue sheet the database in use does not know.
  virtual std::pair<AccessLocationPtr, AccessLocationPtr> GetFileLocation(const std::string& cueSheet) const = 0;
  virtual bool HasPlayableFile(const std::string& cueSheet) const = 0;
  virtual bool NeedsCacheDownload(const std::string& cueSheet) const = 0;
  virtual ResultCode DeleteBundleData(const std::string& cueSheet) = 0;
  virtual ResultCode DeleteSplitFileCache(const std::string& cueSheet) = 0;
  virtual std::vector<std::string> GetSplitFileCacheList() const = 0;
  virtual std::vector<ISoundFileData*> GetList() const = 0;
};

class SoundFileManager final : public MediaFileManagerOf<SoundDatabaseKind>, public ISoundFileManager {
 public:
  SoundFileManager(Platform platform, const SoundConfig& config, std::unique_ptr<IJobEngine> engine,
                   std::unique_ptr<ISoundLoadDatabase> database, SaveBuilder builder,
                   std::unique_ptr<IErrorHandler> handler);
  ~SoundFileManager() override;

  Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const SoundConfig& config) override;
  MediaPreloadOperationPtr PrepareForPlaying(const std::string& cueSheet) override;
  MediaPreloadOperationPtr PrepareForCaching(const std::string& cueSheet) override;
  ISoundFileData* Find(const std::string& cueSheet) const override;
  std::pair<AccessLocationPtr, AccessLocationPtr> GetFileLocation(const std::string& cueSheet) const override;
  bool HasPlayableFile(const std::string& cueSheet) const override;
  bool NeedsCacheDownload(const std::string& cueSheet) const override;
  ResultCode DeleteBundleData(const std::string& cueSheet) override;
  ResultCode DeleteSplitFileCache(const std::string& cueSheet) override;
  std::vector<std::string> GetSplitFileCacheList() const override;
  std::vector<ISoundFileData*> GetList() const override;

  // The database that answers for a cue sheet; null before the set-up.
  ISoundLoadDatabase* GetUseDatabase(const std::string& cueSheet) const;

 protected:
  void DoDispose() override;
  std::vector<std::string> GetLocalFileList(const std::string& dirPath) const override;
  std::string ExtensionOf(const std::string& identifier) const override;
  LoadProcessPtr PrepareImpl(const std::string& cueSheet, bool cacheOnly) override;

 private:
  LoadProcessPtr DownloadImpl(ISoundLoadDatabase& database, const std::string& cueSheet, bool cacheOnly);
  LoadProcessPtr DownloadSplit(ISoundLoadDatabase& database, const ISoundFileData& bank, SoundFileType type);
  LoadProcessPtr DownloadSplitCache(ISoundLoadDatabase& database, const ISoundFileData& bank, SoundFileType type);
  LoadProcessPtr FetchFamily(ISoundLoadDatabase& database, const ISoundFileData& bank, SoundFileType type, bool cacheOnly);
  bool HasPlayableFile(const ISoundLoadDatabase& database, const ISoundFileData& bank) const;
};

class RuntimeSoundManagerBuilder final : public SoundManagerBuilder {
 public:
  explicit RuntimeSoundManagerBuilder(MediaFileManager::SaveBuilder saveDataBuilder = JsonMediaSaveDataBuilder::Build())
      : m_saveDataBuilder(std::move(saveDataBuilder)) {}
  // One-line job engine, the config's database as the remote one, a new error handler.
  std::unique_ptr<ISoundFileManager> Build(const Platform& platform, const SoundConfig& config) const override;

 private:
  MediaFileManager::SaveBuilder m_saveDataBuilder;
};

}  // namespace Parvelin::Downloads::Media
