/*
 * Decides for each movie whether the built-in or the remote database serves it, then answers
 * queries and builds download processes from that choice. GetUseDatabase makes the choice, and
 * preparation, file location and cache checks go through it, while Find and the delete calls use
 * simpler lookups of their own. CacheDatabase records which files are stored and with which hash.
 * For split movies the primary part counts as the cached file, while playing needs the whole usm.
 */
#include "parvelin/media/MovieFileManager.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "parvelin/base/ParvelinUtils.h"

namespace Parvelin::Downloads::Media {

namespace fs = std::filesystem;

std::string MovieFileDataExtension::ToDetail(const IMovieFileData& movie) {
  // Whole mebibytes are rounded down and the exact count follows: 5242879 bytes prints as
  // 4MB(5242879).
  const auto size = movie.Usm().Size();
  std::string text = "[Path]\n" + movie.Name() + "\nHash : " + movie.Hash() + "\n\nSize : " +
                     std::to_string(size / 1048576) + "MB(" + std::to_string(size) + ")\n\n[Labels]\n";
  for (const auto& label : movie.Labels()) text += "  -" + label + "\n";
  return text;
}

MovieFileManager::MovieFileManager(Platform platform, const MovieConfig& config, std::unique_ptr<IJobEngine> engine,
                                   std::unique_ptr<IMovieLoadDatabase> database, SaveBuilder builder,
                                   std::unique_ptr<IErrorHandler> handler)
    : MediaFileManagerOf(std::move(platform), config, std::move(engine), std::move(database), std::move(builder),
                         std::move(handler)) {}

// Disposal has to start here, while this class is still intact: during a base destructor a virtual
// call no longer reaches the DoDispose override below.
MovieFileManager::~MovieFileManager() { MediaFileManager::Dispose(); }

Engine::Coroutine MovieFileManager::Setup(Platform platform, const IManifestLoader& loader, const MovieConfig& config) {
  return SetupDatabases(std::move(platform), loader, config, false);
}

void MovieFileManager::DoDispose() {
  // The remote database may be absent, so it is checked first.
  if (m_remoteDatabase) m_remoteDatabase->Dispose();
}

// The result can be null, and a built-in database may be returned for a movie it does not know
// either, so callers still have to check Find.
IMovieLoadDatabase* MovieFileManager::GetUseDatabase(const std::string& identifier) const {
  if (!m_remoteDatabase) return m_builtinDatabase.get();
  const IMovieFileData* remote = m_remoteDatabase->Find(identifier);
  if (remote == nullptr) return m_builtinDatabase.get();
  const IMovieFileData* builtin = m_builtinDatabase ? m_builtinDatabase->Find(identifier) : nullptr;
  // The packaged copy is used only if it is present and current. With a local built-in hash "aa",
  // a remote "aa" selects the built-in database and a remote "bb" the remote one.
  if (builtin != nullptr && builtin->HasLocal() && builtin->Hash() == remote->Hash()) return m_builtinDatabase.get();
  return m_remoteDatabase.get();
}

bool MovieFileManager::HasUsm(const IMovieFileData& movie) const { return HasCacheFile(movie.Usm()); }

bool MovieFileManager::IsCached(const IMovieFileData& movie) const {
  // A split movie counts as cached with its primary part alone, even though HasUsm is still false
  // for it.
  return HasCacheFile(movie.EnableSplit() ? movie.UsmPrimaryPart() : movie.Usm());
}

MediaPreloadOperationPtr MovieFileManager::PrepareForPlaying(const std::string& identifier) {
  return QueuePreparation(identifier, false);
}

MediaPreloadOperationPtr MovieFileManager::PrepareForCaching(const std::string& identifier) {
  return QueuePreparation(identifier, true);
}

LoadProcessPtr MovieFileManager::PrepareImpl(const std::string& identifier, bool cacheOnly) {
  auto* database = GetUseDatabase(identifier);
  const auto* movie = database ? database->Find(identifier) : nullptr;
  // An unknown movie or a usm already stored gives an empty process, not an error.
  if (movie == nullptr || HasUsm(*movie)) return SkipLoadProcess::Empty();
  // This test comes before the built-in one below, so a split movie from the built-in database is
  // also fetched part by part.
  if (movie->EnableSplit()) {
    return cacheOnly ? DownloadPrimaryPart(*database, *movie, movie->UsmPrimaryPart(), FileVariant::PrimaryPart)
                     : DownloadSplitFiles(*database, *movie, movie->Usm(), movie->UsmPrimaryPart(), movie->UsmSecondaryPart(),
                                          FileVariant::PrimaryPart, FileVariant::SecondaryPart);
  }
  // A whole built-in movie is not copied to the cache; GetFileLocation points to it where it lies.
  if (database == m_builtinDatabase.get()) return SkipLoadProcess::Empty();
  return Download(database->GetServerLocation(*movie, movie->Usm(), FileVariant::Whole), GetSaveLocation(movie->Usm()),
                  movie->Usm());
}

// Prefers the remote record without comparing hashes, so it may return a different record from the
// one GetUseDatabase leads to.
IMovieFileData* MovieFileManager::Find(const std::string& identifier) const {
  if (m_remoteDatabase) {
    if (auto* movie = m_remoteDatabase->Find(identifier)) return movie;
  }
  return m_builtinDatabase ? m_builtinDatabase->Find(identifier) : nullptr;
}

AccessLocationPtr MovieFileManager::GetFileLocation(const std::string& identifier) const {
  const auto* database = GetUseDatabase(identifier);
  const auto* movie = database ? database->Find(identifier) : nullptr;
  if (movie == nullptr) return nullptr;
  // Must agree with PrepareImpl: split movies and remote ones are read from the save location, and
  // only a whole built-in movie is read from its source.
  if (movie->EnableSplit() || database == m_remoteDatabase.get())
    return database->GetSaveLocation(*movie, movie->Usm(), FileVariant::Whole);
  return database->GetServerLocation(*movie, movie->Usm(), FileVariant::Whole)->ToFileSystemAccessPoint();
}

bool MovieFileManager::HasPlayableFile(const std::string& identifier) const {
  const auto* database = GetUseDatabase(identifier);
  const auto* movie = database ? database->Find(identifier) : nullptr;
  return movie != nullptr && HasUsm(*movie);
}

bool MovieFileManager::NeedsCacheDownload(const std::string& identifier) const {
  const auto* database = GetUseDatabase(identifier);
  const auto* movie = database ? database->Find(identifier) : nullptr;
  // Movies served by the built-in database report false without a look at the cache.
  if (movie == nullptr || database == m_builtinDatabase.get()) return false;
  return !IsCached(*movie);
}

bool MovieFileManager::ExistsStaleFileCache(const std::string& identifier) const {
  const auto* database = GetUseDatabase(identifier);
  const auto* movie = database ? database->Find(identifier) : nullptr;
  if (movie == nullptr || database == m_builtinDatabase.get()) return false;
  // The same file that IsCached looks at.
  const IMediaFileData& record = movie->EnableSplit() ? movie->UsmPrimaryPart() : movie->Usm();
  const auto* entry = CacheDatabase.Find(record);
  // Stale means stored under another hash: an entry "11" against a record "22" is stale, while no
  // entry at all is merely not cached.
  return entry != nullptr && entry->hash != record.Hash();
}

ResultCode MovieFileManager::DeleteBundleData(const std::string& identifier) {
  // Searches only the remote database, so a movie known just to the built-in one gives
  // NotFoundIdentifier.
  const auto* movie = m_remoteDatabase ? m_remoteDatabase->Find(identifier) : nullptr;
  if (movie == nullptr) return ParvelinResult::NotFoundIdentifier(identifier);
  return DeleteFiles({&movie->Usm(), &movie->UsmPrimaryPart(), &movie->UsmSecondaryPart()});
}

ResultCode MovieFileManager::DeleteSplitFileCache(const std::string& identifier) {
  const auto* movie = Find(identifier);
  if (movie == nullptr) return ParvelinResult::NotFoundIdentifier(identifier);
  // For a whole movie the usm is its only cached file, so nothing is deleted and the call
  // succeeds.
  if (!movie->EnableSplit()) return ParvelinResult::Success();
  // The primary part is left out on purpose, which keeps the movie cached in the sense of
  // IsCached.
  return DeleteFiles({&movie->Usm(), &movie->UsmSecondaryPart()});
}

std::vector<std::string> MovieFileManager::GetSplitFileCacheList() const {
  std::vector<std::string> list;
  std::set<std::string> seen;
  for (const auto& entry : CacheDatabase.GetList()) {
    // A primary part alone does not list a movie, as DeleteSplitFileCache would not remove it.
    // Entries z_usm, z_usmPrimaryPart and z_usmSecondaryPart list z once.
    if (MovieFileDataUtility::GetFileVariant(entry.key) == FileVariant::PrimaryPart) continue;
    auto identifier = MovieFileDataUtility::GetBundleName(entry.key);
    const auto* movie = Find(identifier);
    // The insert comes last, so only listed names are marked as seen; it copies the name before
    // the move empties it.
    if (movie != nullptr && movie->EnableSplit() && seen.insert(identifier).second) list.push_back(std::move(identifier));
  }
  return list;
}

std::vector<IMovieFileData*> MovieFileManager::GetList() const { return RemoteList(); }

// Whole usm files anywhere below the folder; part files carry another extension after it.
std::vector<std::string> MovieFileManager::GetLocalFileList(const std::string& dirPath) const {
  std::vector<std::string> list;
  const std::string extension = m_config.Extension();
  // With an error code instead of exceptions, a missing folder gives an empty list and a failure
  // midway ends the walk with what was found so far.
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dirPath, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string path = it->path().string();
    if (path.ends_with(extension)) list.push_back(path);
  }
  return list;
}

std::string MovieFileManager::ExtensionOf(const std::string& identifier) const {
  // An identifier without a known suffix is treated as Whole; a variant with no configured
  // extension gives an empty string.
  return m_config.GetExtension(MovieFileDataUtility::GetFileVariant(identifier)).value_or(std::string());
}

std::unique_ptr<IMovieFileManager> RuntimeMovieManagerBuilder::Build(const Platform& platform,
                                                                     const MovieConfig& config) const {
  return BuildRuntimeMediaManager<MovieFileManager>(platform, config, m_saveData);
}

}  // namespace Parvelin::Downloads::Media
