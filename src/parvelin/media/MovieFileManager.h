#pragma once
// The movie file manager: the sound-bank manager's twin for movies (one usm file, whole or
// as primary and secondary part). A movie the remote database lacks resolves to the built-in
// one; the choice compares the movies' own hashes. Lookups are by movie identifier.

#include <memory>
#include <string>
#include <vector>

#include "parvelin/media/MediaConfig.h"
#include "parvelin/media/MediaFileManagerOf.h"

namespace Parvelin::Downloads::Media {

struct MovieFileDataExtension {
  static std::int64_t GetCacheSize(const IMovieFileData& movie) { return movie.UsmPrimaryPart().Size(); }
  static std::int64_t GetTotalSize(const IMovieFileData& movie) { return movie.Usm().Size(); }
  static std::string ToDetail(const IMovieFileData& movie);
};

class IMovieFileManager : public virtual IMediaFileManager {
 public:
  virtual Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const MovieConfig& config) = 0;
  virtual MediaPreloadOperationPtr PrepareForPlaying(const std::string& identifier) = 0;
  virtual MediaPreloadOperationPtr PrepareForCaching(const std::string& identifier) = 0;
  virtual IMovieFileData* Find(const std::string& identifier) const = 0;
  // Null for a movie the database in use does not know.
  virtual AccessLocationPtr GetFileLocation(const std::string& identifier) const = 0;
  virtual bool HasPlayableFile(const std::string& identifier) const = 0;
  virtual bool NeedsCacheDownload(const std::string& identifier) const = 0;
  virtual bool ExistsStaleFileCache(const std::string& identifier) const = 0;
  virtual ResultCode DeleteBundleData(const std::string& identifier) = 0;
  virtual ResultCode DeleteSplitFileCache(const std::string& identifier) = 0;
  virtual std::vector<std::string> GetSplitFileCacheList() const = 0;
  virtual std::vector<IMovieFileData*> GetList() const = 0;
};

class MovieFileManager final : public MediaFileManagerOf<MovieDatabaseKind>, public IMovieFileManager {
 public:
  MovieFileManager(Platform platform, const MovieConfig& config, std::unique_ptr<IJobEngine> engine,
                   std::unique_ptr<IMovieLoadDatabase> database, SaveBuilder builder,
                   std::unique_ptr<IErrorHandler> handler);
  ~MovieFileManager() override;

  Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const MovieConfig& config) override;
  MediaPreloadOperationPtr PrepareForPlaying(const std::string& identifier) override;
  MediaPreloadOperationPtr PrepareForCaching(const std::string& identifier) override;
  IMovieFileData* Find(const std::string& identifier) const override;
  AccessLocationPtr GetFileLocation(const std::string& identifier) const override;
  bool HasPlayableFile(const std::string& identifier) const override;
  bool NeedsCacheDownload(const std::string& identifier) const override;
  bool ExistsStaleFileCache(const std::string& identifier) const override;
  ResultCode DeleteBundleData(const std::string& identifier) override;
  ResultCode DeleteSplitFileCache(const std::string& identifier) override;
  std::vector<std::string> GetSplitFileCacheList() const override;
  std::vector<IMovieFileData*> GetList() const override;

  IMovieLoadDatabase* GetUseDatabase(const std::string& identifier) const;

 protected:
  void DoDispose() override;
  std::vector<std::string> GetLocalFileList(const std::string& dirPath) const override;
  std::string ExtensionOf(const std::string& identifier) const override;
  LoadProcessPtr PrepareImpl(const std::string& identifier, bool cacheOnly) override;

 private:
  // The version table has the usm's entry with its hash and the stored file holds (its size, and
  // once a session its MD5); a damaged one is removed with a warning, to be downloaded again.
  bool HasUsm(const IMovieFileData& movie) const;
  // The cached file for the movie, checked the same way: its primary part when split, else its usm.
  bool IsCached(const IMovieFileData& movie) const;
};

class RuntimeMovieManagerBuilder final : public MovieManagerBuilder {
 public:
  explicit RuntimeMovieManagerBuilder(MediaFileManager::SaveBuilder saveData = JsonMediaSaveDataBuilder::Build())
      : m_saveData(std::move(saveData)) {}
  std::unique_ptr<IMovieFileManager> Build(const Platform& platform, const MovieConfig& config) const override;

 private:
  MediaFileManager::SaveBuilder m_saveData;
};

}  // namespace Parvelin::Downloads::Media
