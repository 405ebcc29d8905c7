/*
 * Looks up movie rows by id, locates or fetches their files through a replaceable storage, and
 * counts users per movie key. The static calls act on the current instance, which Start sets;
 * without one, lookups come back empty and changes to rows or counts do nothing. Storage and cache
 * deleter live outside the instance in one shared settings object, so they can be set before a
 * manager starts. When a key's count falls below one, the storage is told to delete its split
 * cache.
 */
#include "tarsk/sound/MovieManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "system/Statics.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/sound/MediaStorage.h"

namespace Tarsk {
namespace {

struct MovieSettings {
  std::function<void(const std::string&)> deleter;
  std::shared_ptr<IMovieStorage> storage;
};
MovieSettings& Settings() {
  static MovieSettings s;
  return s;
}
System::StaticReset s_movieManagerReset([] { Settings() = {}; });

// Movie files in one folder by their joined path (confined to it), with ".webm" or ".ogv"
// when the name has no extension; nothing to download.
class FolderMovieStorage final : public IMovieStorage {
 public:
  explicit FolderMovieStorage(std::filesystem::path root) : m_Root(std::move(root)) {}
  // The key plays no part here. Suffixes are appended to the whole name and the first regular file
  // wins: "op" is tried as "op", "op.webm", "op.ogv", and "op.mp4" would go on to "op.mp4.webm".
  std::string PlayableFilePath(const std::string&, const std::filesystem::path& joinedPath) override {
    // Normalising folds inner steps, so "a/../b" becomes "b" and passes, while "../b" keeps its
    // ".." and is refused. An absolute path is refused because joining it would replace the root.
    const auto joined = joinedPath.lexically_normal();
    if (joined.is_absolute() || joined.empty()) return {};
    for (const auto& p : joined)
      if (p == "..") return {};
    const auto root = m_Root.empty() ? Engine::Application::resourcesPath() : m_Root;
    std::error_code ec;
    for (const char* ext : {"", ".webm", ".ogv"}) {
      auto candidate = root / joined;
      candidate += ext;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate.generic_string();
    }
    return {};
  }
  void DeleteSplitCache(const std::string& key) override {
    if (Settings().deleter) Settings().deleter(key);
  }

 private:
  std::filesystem::path m_Root;
};

// Built on first need, and again after a null SetStorage. The reference is good only until the
// settings get another storage, so take it afresh for each call.
IMovieStorage& Storage() {
  if (!Settings().storage) Settings().storage = std::make_shared<MediaMovieStorage>();
  return *Settings().storage;
}

void DeleteCache(const std::string& key) { Storage().DeleteSplitCache(key); }

}  // namespace

MovieManager* MovieManager::m_Instance = nullptr;

MovieMstData_External::MovieMstData_External(const MovieMst& row)
    : MovieMstData_External(row.Id(), row.FolderPath(), row.FileName(), !row.MasterMusicIdList().empty(),
                            row.MasterReleaseLabelId()) {
  MovieLengthType = row.LengthType();
  ScreenType = row.ScreenType();
  MovieName = row.MovieName();
  MovieDetail = row.MovieDetail();
  CharacterIdList = row.MasterCharacterIdList();
  // Has to come after the length type and character list are set, since it reads both.
  BandCategoryList = MakeBandCategoryList(MovieLengthType, CharacterIdList);
  GetCategory = row.GetCategory();
  ThumbnailSpriteName = row.ThumbnailSpriteName();
}

std::vector<BAND_CATEGORY> MovieMstData_External::MakeBandCategoryList(MOVIE_LENGTH_TYPE lengthType,
                                                                       const std::vector<std::uint32_t>& characterIds) {
  if (lengthType == MOVIE_LENGTH_TYPE::NONE) return {};
  if (characterIds.empty()) return {BAND_CATEGORY::OTHER};
  std::vector<BAND_CATEGORY> list;
  for (const auto id : characterIds) {
    const auto chara = CharacterMstTable::Get(id);
    const auto group = chara ? GroupMstTable::Get(chara->MasterGroupId()) : nullptr;
    const auto category = group ? group->Category() : BAND_CATEGORY::OTHER;
    if (std::find(list.begin(), list.end(), category) == list.end()) list.push_back(category);
  }
  return list;
}

std::shared_ptr<const ReleaseLabelMst> MovieMstData_External::ReleaseLabelMst() const {
  return ReleaseLabelMstTable::Get(m_ReleaseLabelId);
}

// m_Key is built from the two members, not the moved-from parameters, and relies on their being
// declared before it. It is plain concatenation: folder "a/" and file "b" give "a/b", folder "a"
// gives "ab".
MovieMstData_External::MovieMstData_External(std::uint32_t id, std::string folderPath, std::string fileName,
                                             bool sendAnalysis, std::uint32_t releaseLabelId)
    : m_Id(id),
      m_FolderPath(std::move(folderPath)),
      m_FileName(std::move(fileName)),
      m_Key(m_FolderPath + m_FileName),
      m_IsSendAnalysis(sendAnalysis),
      m_ReleaseLabelId(releaseLabelId) {}

bool MovieMstData_External::IsAvailable() const { return ReleaseLabelMstTable::IsAvailable(m_ReleaseLabelId); }

MovieMstPtr MovieMstDataTable::GetData(std::uint32_t id) const {
  auto it = m_Datas.find(id);
  return it == m_Datas.end() ? nullptr : it->second;
}

std::vector<MovieMstPtr> MovieMstDataTable::GetDatas() const {
  std::vector<MovieMstPtr> list;
  for (const auto& [id, d] : m_Datas) list.push_back(d);
  return list;
}

void MovieManager::SetRoot(std::filesystem::path root) { Settings().storage = std::make_shared<FolderMovieStorage>(std::move(root)); }
void MovieManager::SetStorage(std::shared_ptr<IMovieStorage> storage) { Settings().storage = std::move(storage); }

void MovieManager::SetCacheDeleter(std::function<void(const std::string&)> deleter) { Settings().deleter = std::move(deleter); }

// Clears the pointer only while it is still this one, so destroying an old manager leaves a newer
// one in charge.
MovieManager::~MovieManager() {
  if (m_Instance == this) m_Instance = nullptr;
}

// The latest manager to start becomes the current one. Its table is emptied on its first start
// only, so a repeated start keeps the rows.
void MovieManager::Start() {
  m_Instance = this;
  if (!m_IsInitialized) {
    m_MstTable.Clear();
    m_IsInitialized = true;
  }
}

void MovieManager::Update() {
  if (m_Instance == this) Storage().Update();
}

void MovieManager::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

bool MovieManager::IsInitialize() { return m_Instance && m_Instance->m_IsInitialized; }

// Rows are stored by id, so running this again replaces equal ids and leaves the others. Holders
// of an old row keep it alive through their shared pointer.
void MovieManager::AddAll() {
  for (const auto& row : MovieMstTable::Items()) m_MstTable.AddData(std::make_shared<MovieMstData_External>(*row));
}

// Local and remote setup have separate flags but fill from the same table, so the second to run
// rebuilds the rows from what the table holds then.
void MovieManager::AddLocalMstData() {
  if (!m_Instance || m_Instance->m_IsSetupLocalMst) return;
  m_Instance->AddAll();
  m_Instance->m_IsSetupLocalMst = true;
}

void MovieManager::AddRemoteMstData() {
  if (!m_Instance || m_Instance->m_IsSetupMst) return;
  m_Instance->AddAll();
  m_Instance->m_IsSetupMst = true;
}

void MovieManager::ResetIsSetupMst() {
  if (m_Instance) m_Instance->m_IsSetupMst = false;
}

void MovieManager::ResetAddRemoteMstData() {
  ResetIsSetupMst();
  AddRemoteMstData();
}

void MovieManager::AddData(MovieMstPtr data) {
  if (m_Instance && data) m_Instance->m_MstTable.AddData(std::move(data));
}

MovieMstPtr MovieManager::GetMstData(std::uint32_t id) { return m_Instance ? m_Instance->m_MstTable.GetData(id) : nullptr; }

std::vector<MovieMstPtr> MovieManager::GetMstDatas() {
  return m_Instance ? m_Instance->m_MstTable.GetDatas() : std::vector<MovieMstPtr>{};
}

// Compares by id alone, so a different row object with a known id also counts.
bool MovieManager::HasData(const IMovieMstData* mst) { return mst && GetMstData(mst->Id()); }

std::filesystem::path MovieManager::JoinedPath(const IMovieMstData& mst) {
  return std::filesystem::path(mst.FolderPath()) / mst.FileName();
}

// The path is cleared first, so a false result leaves it empty even when the caller reuses a
// string.
bool MovieManager::TryGetMovieFilePath(const IMovieMstData* mst, std::string& path) {
  path.clear();
  if (!m_Instance || !mst || mst->FileName().empty()) return false;
  path = Storage().PlayableFilePath(mst->Key(), JoinedPath(*mst));
  return !path.empty();
}

bool MovieManager::HasFile(const IMovieMstData* mst) {
  std::string path;
  return TryGetMovieFilePath(mst, path);
}

bool MovieManager::NeedsMovieCacheDownload(const IMovieMstData* mst) {
  return m_Instance && mst && Storage().NeedsMovieCacheDownload(JoinedPath(*mst).generic_string());
}

// Completes at once without a manager or movie, or when the file is already playable. Otherwise
// completion means only that the storage has answered; the caller has to ask for the path again.
void MovieManager::PrepareMovie(const IMovieMstData* mst, System::Action<> onComplete) {
  if (!m_Instance || !mst || HasFile(mst)) {
    onComplete.Call();
    return;
  }
  // Once, however the storage answers.
  auto called = std::make_shared<bool>(false);
  Storage().PrepareMovieForPlaying(mst->Key(), System::Action<>([called, onComplete] {
    // The flag is shared by copies of the action and set before the completion runs, so a second
    // answer from inside it is dropped too.
    if (*called) return;
    *called = true;
    onComplete.Call();
  }));
}

void MovieManager::DeleteUnusedSplitCache() {
  if (!m_Instance) return;
  for (const auto& key : Storage().GetSplitFileMovieCacheList())
    if (!IsInUse(key)) Storage().DeleteSplitCache(key);
}

void MovieManager::DeleteBundleData(const std::string& identifier) {
  if (m_Instance) Storage().DeleteBundleData(identifier);
}

bool MovieManager::IsInUse(const std::string& key) { return ReferenceCount(key) > 0; }

int MovieManager::ReferenceCount(const std::string& key) {
  if (!m_Instance || key.empty()) return 0;
  auto it = m_Instance->m_ReferenceCount.find(key);
  return it == m_Instance->m_ReferenceCount.end() ? 0 : it->second;
}

void MovieManager::IncrementReference(const std::string& key) {
  if (m_Instance && !key.empty()) ++m_Instance->m_ReferenceCount[key];
}

// From a count of 2 the first call leaves 1; the next reaches 0, drops the entry and deletes the
// cache. A key without an entry starts at 0, goes to -1 and takes the same way.
void MovieManager::DecrementReference(const std::string& key) {
  if (!m_Instance || key.empty()) return;
  auto& count = m_Instance->m_ReferenceCount[key];
  if (--count < 1) {
    m_Instance->m_ReferenceCount.erase(key);
    DeleteCache(key);
  }
}

}  // namespace Tarsk
