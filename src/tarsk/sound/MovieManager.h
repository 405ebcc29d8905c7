#pragma once
// The movie rows and the movie manager: where a movie's file is, and how many players use
// each movie, so a merged split-file cache is deleted once no player needs it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/GET_CATEGORY.h"
#include "tarsk/enums/MOVIE_LENGTH_TYPE.h"
#include "tarsk/enums/MOVIE_SCREEN_TYPE.h"

namespace Tarsk {

struct MovieMst;
struct ReleaseLabelMst;

class IMovieMstData {
 public:
  virtual ~IMovieMstData() = default;
  virtual std::uint32_t Id() const = 0;
  virtual const std::string& FolderPath() const = 0;
  virtual const std::string& FileName() const = 0;
  virtual const std::string& Key() const = 0;
  virtual bool IsSendAnalysis() const = 0;
  virtual bool IsAvailable() const = 0;
};
using MovieMstPtr = std::shared_ptr<const IMovieMstData>;

// One movie row. Its band categories are worked out when it is made, from the character and
// group tables loaded then.
class MovieMstData_External final : public IMovieMstData {
 public:
  explicit MovieMstData_External(const MovieMst& row);
  MovieMstData_External(std::uint32_t id, std::string folderPath, std::string fileName, bool sendAnalysis = false,
                        std::uint32_t releaseLabelId = 0);
  std::uint32_t Id() const override { return m_Id; }
  const std::string& FolderPath() const override { return m_FolderPath; }
  const std::string& FileName() const override { return m_FileName; }
  const std::string& Key() const override { return m_Key; }
  bool IsSendAnalysis() const override { return m_IsSendAnalysis; }
  bool IsAvailable() const override;
  // The row's release label; none when the label table has no row of its id.
  std::shared_ptr<const ::Tarsk::ReleaseLabelMst> ReleaseLabelMst() const;
  // None for the length type NONE; OTHER alone for a movie without characters; else the band
  // category of each character's main group in character order, OTHER for a character or
  // group without a row, each category once.
  static std::vector<BAND_CATEGORY> MakeBandCategoryList(MOVIE_LENGTH_TYPE lengthType,
                                                         const std::vector<std::uint32_t>& characterIds);

  MOVIE_LENGTH_TYPE MovieLengthType = MOVIE_LENGTH_TYPE::NONE;
  MOVIE_SCREEN_TYPE ScreenType = MOVIE_SCREEN_TYPE::NONE;
  std::string MovieName;
  std::string MovieDetail;
  std::vector<std::uint32_t> CharacterIdList;
  std::vector<BAND_CATEGORY> BandCategoryList;
  GET_CATEGORY GetCategory = GET_CATEGORY::NONE;
  std::string ThumbnailSpriteName;

 private:
  std::uint32_t m_Id;
  std::string m_FolderPath, m_FileName, m_Key;
  bool m_IsSendAnalysis;
  std::uint32_t m_ReleaseLabelId;
};

class MovieMstDataTable {
 public:
  void AddData(MovieMstPtr data) { m_Datas[data->Id()] = std::move(data); }
  MovieMstPtr GetData(std::uint32_t id) const;
  std::vector<MovieMstPtr> GetDatas() const;
  void Clear() { m_Datas.clear(); }

 private:
  std::map<std::uint32_t, MovieMstPtr> m_Datas;
};

// Where movie files are stored and how the missing ones arrive (the media storage): the
// playable file of a movie by its key and joined path, downloading and merging, and the
// stored data and merged split-file caches. The default is the asset facade's movie file
// manager (MediaMovieStorage); SetRoot puts a plain folder in its place (tools, tests).
class IMovieStorage {
 public:
  virtual ~IMovieStorage() = default;
  // The full path of the movie's playable file; empty when there is none now.
  virtual std::string PlayableFilePath(const std::string& key, const std::filesystem::path& joinedPath) = 0;
  virtual bool NeedsMovieCacheDownload(const std::string& key) { return false; }
  // Brings the movie's file into storage and calls `onCompleted` once when that has ended,
  // whether or not the file became playable.
  virtual void PrepareMovieForPlaying(const std::string& key, System::Action<> onCompleted) { onCompleted.Call(); }
  virtual void DeleteSplitCache(const std::string& key) {}
  virtual void DeleteBundleData(const std::string& key) {}
  virtual std::vector<std::string> GetSplitFileMovieCacheList() { return {}; }
  // Once a frame (by the movie manager): advances running downloads.
  virtual void Update() {}
};

class MovieManager final : public Engine::Behaviour {
 public:
  // Replaces the movie storage (null: the asset facade's).
  static void SetStorage(std::shared_ptr<IMovieStorage> storage);
  // The movie storage becomes a folder: movie files lie under it by their joined path (an
  // empty root: the resources folder); a path with ".." or an absolute one is not located. A
  // name without an extension is tried with ".webm" and ".ogv".
  static void SetRoot(std::filesystem::path root);
  // Called with a movie key when its split-file cache is to be deleted.
  static void SetCacheDeleter(std::function<void(const std::string&)> deleter);

  static bool IsInitialize();
  static void AddLocalMstData();
  static void AddRemoteMstData();
  static void ResetIsSetupMst();
  static void ResetAddRemoteMstData();
  static void AddData(MovieMstPtr data);
  static MovieMstPtr GetMstData(std::uint32_t id);
  static std::vector<MovieMstPtr> GetMstDatas();
  static bool HasData(const IMovieMstData* mst);
  static bool HasFile(const IMovieMstData* mst);
  static bool NeedsMovieCacheDownload(const IMovieMstData* mst);
  static void PrepareMovie(const IMovieMstData* mst, System::Action<> onComplete);
  static void DeleteUnusedSplitCache();
  static void DeleteBundleData(const std::string& identifier);
  static bool TryGetMovieFilePath(const IMovieMstData* mst, std::string& path);
  static bool IsInUse(const std::string& key);
  static void IncrementReference(const std::string& key);
  static void DecrementReference(const std::string& key);
  static int ReferenceCount(const std::string& key);
  static MovieManager* Instance() { return m_Instance; }

  ~MovieManager() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static std::filesystem::path JoinedPath(const IMovieMstData& mst);
  void AddAll();

  static MovieManager* m_Instance;
  bool m_IsInitialized = false;
  bool m_IsSetupLocalMst = false;
  bool m_IsSetupMst = false;
  MovieMstDataTable m_MstTable;
  std::map<std::string, int> m_ReferenceCount;
};

}  // namespace Tarsk
