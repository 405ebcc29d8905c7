/*
 * Keeps the files in the storage folder and the version table CacheDatabase in step. Download and
 * Merge hand work to the downloader, which runs it on m_Engine and calls back RegisterFileData for
 * a checked file or Error for a failed one. DoUpdate drives the engine first and the queued
 * preload operations after it, so an operation can see a job's end in the same pass. The clean-up
 * methods compare table and disk in both directions, and deletions of single files are limited to
 * paths inside the storage folder.
 */
#include "parvelin/media/MediaFileManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "engine/Log.h"
#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/base/SafePath.h"
#include "parvelin/media/FileHash.h"

namespace Parvelin::Downloads::Media {

namespace fs = std::filesystem;

// ---- MediaPreloadOperation ----

MediaPreloadOperation::~MediaPreloadOperation() = default;

void MediaPreloadOperation::Update() {
  if (IsEnded()) return;
  // The start is reported on the first Update, not when the operation is queued.
  if (!m_Started) {
    m_Started = true;
    OnStart.Call();
  }
  // No process means there was nothing to wait for: the operation succeeds on its first Update.
  if (!m_Process || m_Process->IsCompleted()) {
    Finish(true);
  } else if (m_Process->IsError()) {
    Finish(false);
  }
}

void MediaPreloadOperation::Dispose() {
  // An operation dropped before its end reports false to OnFinished, so a waiting caller is still
  // answered.
  if (!IsEnded()) Finish(false);
  m_Process = nullptr;
}

float MediaPreloadOperation::Progress() const {
  if (m_IsCompleted) return 1.0f;
  return m_Process ? m_Process->Progress() : 0.0f;
}

void MediaPreloadOperation::Finish(bool ok) {
  (ok ? m_IsCompleted : m_IsError) = true;
  // An operation disposed before its first Update reported no start, so it reports no stop either;
  // the two calls stay paired.
  if (m_Started) OnStop.Call();
  // The callback is moved out and the members are cleared before the call, so it runs at most
  // once, and callbacks that replace or dispose members of this operation do not disturb the one
  // running.
  auto finished = std::move(OnFinished);
  OnFinished = nullptr;
  OnStart = nullptr;
  OnStop = nullptr;
  finished.Call(ok);
}

// ---- MediaFileManager ----

MediaFileManager::MediaFileManager(Platform platform, const GroupConfig& config, std::unique_ptr<IJobEngine> engine,
                                   std::unique_ptr<IErrorHandler> errorHandler, SaveBuilder saveBuilder)
    : m_Platform(std::move(platform)),
      SaveStorage(config.GetSaveStorage(m_Platform)),
      SaveFile(config.GetSaveData(m_Platform)),
      m_SaveBuilder(std::move(saveBuilder)),
      m_Engine(std::move(engine)),
      m_Downloader(std::make_unique<MediaDownloader>(m_Platform, config)),
      m_ErrorHandler(std::move(errorHandler)) {
  // ValidateFile runs on a worker thread and gets no pointer to the manager. The two callbacks
  // below do capture it; Dispose drops them before the manager goes.
  m_Downloader->SetGetSuccessDL(&MediaFileManager::ValidateFile);
  m_Downloader->SetOnError([this](ResultCode code) { Error(std::move(code)); });
  m_Downloader->SetOnInstalled([this](const IMediaFileData& data) { RegisterFileData(data); });
}

MediaFileManager::~MediaFileManager() { Dispose(); }

void MediaFileManager::SetOnError(System::Action<const std::vector<ResultCode>&> callback) {
  if (m_ErrorHandler) m_ErrorHandler->SetOnError(std::move(callback));
}

Engine::Coroutine MediaFileManager::Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) {
  m_IsRunning = true;
  // The loader and config are references and are used before the first yield only; the caller need
  // not keep them alive for the later steps on this method's account.
  auto manifest = loader.GetManifest(config.BuildMapName());
  co_yield DoLogin(std::move(platform), std::move(manifest));
  // The login steps may span frames, and Dispose can come in between, so the downloader is tested
  // again.
  if (m_Downloader) co_yield m_Downloader->Init();
}

void MediaFileManager::DoUpdate() {
  // While an error stands, the whole pass is skipped: jobs, operations and the handler's own
  // Update.
  if (m_ErrorHandler && m_ErrorHandler->IsError()) return;
  if (m_Engine) m_Engine->Update();
  if (!m_Routine.empty()) {
    const auto running = m_Routine;  // operations may queue more while they end
    for (const auto& operation : running) operation->Update();
    // Erases from the live list, not from the copy, so operations queued during the loop stay for
    // the next pass.
    std::erase_if(m_Routine, [](const MediaPreloadOperationPtr& op) { return op->IsEnded(); });
  }
  if (m_ErrorHandler) m_ErrorHandler->Update();
}

void MediaFileManager::Stop() {
  m_IsRunning = false;
  if (m_Engine) m_Engine->Cancel();
  // The list is taken out first because Dispose calls OnFinished, which may queue new operations;
  // those land in m_Routine and are not dropped with the old ones.
  auto dropped = std::move(m_Routine);
  m_Routine.clear();
  for (const auto& operation : dropped) operation->Dispose();
  if (m_ErrorHandler) m_ErrorHandler->Init();
}

Engine::Coroutine MediaFileManager::ClearStorage() {
  std::error_code ec;
  const fs::path folder = SaveStorage->Path();
  // Errors are swallowed: even if some files remain, the table is emptied below, and a later Clean
  // treats them as orphans.
  if (!folder.empty() && fs::is_directory(folder, ec)) fs::remove_all(folder, ec);
  CacheDatabase = MediaVersionTable();
  SaveDatabase();
  co_return;
}

Engine::Coroutine MediaFileManager::Clean() {
  // The order matters: entries without a file go first, then files without an entry, and last the
  // folders that this may have left empty.
  co_yield CleanMissingFiles();
  co_yield CleanOrphanFiles(SaveStorage->Path());
  co_yield ParvelinUtils::CleanEmptyDirectory(SaveStorage->Path());
}

Engine::Coroutine MediaFileManager::CleanMissingFiles() {
  // Keys are collected first, so the table is not changed while its list is being walked.
  std::vector<std::string> missing;
  std::error_code ec;
  for (const auto& entry : CacheDatabase.GetList()) {
    const auto location = GetSaveLocation(entry);
    if (!location || !fs::is_regular_file(location->FullPath(), ec)) missing.push_back(entry.key);
  }
  for (const auto& key : missing) CacheDatabase.Remove(key);
  co_return;
}

Engine::Coroutine MediaFileManager::CleanOrphanFiles(std::string folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) co_return;
  std::unordered_set<std::string> orphans;
  // Both sides are normalised alike, so that "a/./b" and "a/b" compare equal. Otherwise a
  // registered file spelled differently would pass for an orphan and be deleted.
  for (auto& path : GetLocalFileList(folder)) orphans.insert(fs::path(path).lexically_normal().string());
  for (const auto& saved : GetSavedFileList()) orphans.erase(fs::path(saved).lexically_normal().string());
  for (const auto& path : orphans)
    if (IsInStorage(path)) fs::remove(path, ec);
  co_yield nullptr;
}

void MediaFileManager::Dispose() {
  if (m_Downloader) {
    // The downloader goes first: its weak pointers expire before the engine does, and jobs ended
    // by the engine's disposal no longer call into the manager.
    m_Downloader->Dispose();
    m_Downloader.reset();
  }
  if (m_Engine) {
    m_Engine->Dispose();
    m_Engine.reset();
  }
  // Operations still queued end as failed here and may call OnStopAny, which is why it is cleared
  // only afterwards.
  for (const auto& operation : m_Routine) operation->Dispose();
  m_Routine.clear();
  OnStartAny = nullptr;
  OnStopAny = nullptr;
  m_ErrorHandler.reset();
  DoDispose();
}

LoadProcessPtr MediaFileManager::Download(AccessLocationPtr url, AccessLocationPtr savePath, const IMediaFileData& data) {
  // Dereferences the downloader and the engine without a test, so it must not be called after
  // Dispose.
  return m_Downloader->Start(*m_Engine, std::move(url), std::move(savePath), data);
}

LoadProcessPtr MediaFileManager::Merge(LoadProcessPtr prerequisite, AccessLocationPtr primaryPartPath,
                                       AccessLocationPtr secondaryPartPath, AccessLocationPtr savePath,
                                       const IMediaFileData& data) {
  return m_Downloader->StartMerge(*m_Engine, std::move(prerequisite), std::move(primaryPartPath),
                                  std::move(secondaryPartPath), std::move(savePath), data);
}

void MediaFileManager::LoadCacheDatabase(const std::string& path) {
  std::error_code ec;
  // When damaged tables are not to be replaced by an empty one, or no file exists, Read decides
  // the outcome and its exceptions reach the caller.
  if (!m_SaveBuilder.EmptyIfFailure() || !fs::is_regular_file(path, ec)) {
    CacheDatabase = m_SaveBuilder.Read(path);
    return;
  }
  // A table that does not read names no file: the files it listed are cleaned up as orphans
  // and downloaded again.
  try {
    // Reading stands inside the try as well, so a file that cannot be read is treated like one
    // that cannot be parsed.
    CacheDatabase = m_SaveBuilder.Parse(detail::ReadAllBytes(path));
  } catch (const std::exception&) {
    // (The parser's message may quote the damaged bytes: the log gets none of them.)
    Engine::Log::Warning("Removed the damaged media version table " + path + " (it does not read); its files are downloaded again");
    fs::remove(path, ec);
    CacheDatabase = MediaVersionTable();
  }
}

void MediaFileManager::SaveDatabase() { m_SaveBuilder.Write(SaveFile->FullPath(), CacheDatabase); }

MediaPreloadOperationPtr MediaFileManager::AddQueue(MediaPreloadOperationPtr operation) {
  // Connected only if a listener is set at this moment; one set later does not hear of operations
  // already queued.
  if (OnStartAny) operation->OnStart = [this] { OnStartAny.Call(); };
  if (OnStopAny) operation->OnStop = [this] { OnStopAny.Call(); };
  m_Routine.push_back(operation);
  return operation;
}

bool MediaFileManager::ValidateFile(const IMediaFileData& data, const FileInfo& info) {
  return FileHash::Validate(info.fullName, data.Hash());
}

ResultCode MediaFileManager::RegisterFileData(const IMediaFileData& data) {
  auto result = DeleteOutdatedFile(data);
  // Only a result of level Error keeps the new record out; with any other result the registration
  // goes on.
  if (result.Level() == ErrorLevel::Error) return result;
  CacheDatabase.AddOrReplace(data);
  // Written after each file, so a session that ends abruptly keeps the downloads registered so
  // far.
  SaveDatabase();
  return ParvelinResult::Success();
}

ResultCode MediaFileManager::DeleteOutdatedFile(const IMediaFileData& data) {
  const auto* entry = CacheDatabase.Find(data.Identifier());
  if (entry == nullptr) return ParvelinResult::NotFoundSaveData(data.Identifier());
  if (entry->hash == data.Hash()) return ParvelinResult::Success();
  // The entry is copied because the pointer leads into the table, and DeleteFile still needs the
  // key and location after removing it there.
  return DeleteFile(MediaVersionTable::FileData(*entry));
}

ResultCode MediaFileManager::DeleteFiles(const std::vector<const IMediaFileData*>& files) {
  for (const auto* file : files) {
    if (file == nullptr) continue;
    auto result = DeleteFile(*file);
    // Stops at the first error; files deleted before it stay deleted.
    if (result.Level() == ErrorLevel::Error) return result;
  }
  return ParvelinResult::Success();
}

ResultCode MediaFileManager::DeleteFile(const IMediaFileData& data) {
  const auto* entry = CacheDatabase.Find(data.Identifier());
  if (entry == nullptr) return ParvelinResult::NotFoundSaveData(data.Identifier());
  return DeleteFile(MediaVersionTable::FileData(*entry));
}

ResultCode MediaFileManager::DeleteFile(const MediaVersionTable::FileData& entry) {
  // The entry is removed and saved before the file. An interruption in between leaves a file
  // without an entry, which Clean removes, instead of an entry that names a missing file.
  if (!CacheDatabase.Remove(entry.key)) return ParvelinResult::CantDeleteSaveData(entry.key);
  SaveDatabase();
  const auto location = GetSaveLocation(entry);
  const std::string path = location ? location->FullPath() : std::string();
  std::error_code ec;
  if (!path.empty() && IsInStorage(path) && fs::is_regular_file(path, ec)) {
    fs::remove(path, ec);
    return ParvelinResult::Success();
  }
  return ParvelinResult::FileNotFound(path);
}

namespace {
// A manifest's hash that names the file's MD5 (32 hexadecimal digits); a record without one
// has nothing to check its stored bytes against.
bool IsMd5Text(const std::string& hash) {
  return hash.size() == 32 &&
         std::all_of(hash.begin(), hash.end(), [](char c) { return FileHash::ConvertHexCharacterToInt32(c) >= 0; });
}
}  // namespace

// Checks run from cheap to costly: version, presence, size, then MD5. Although const, the method
// can delete a damaged file and remembers verified ones in m_Verified.
bool MediaFileManager::HasCacheFile(const IMediaFileData& data) const {
  if (!CacheDatabase.IsSameVersion(data)) return false;
  const auto location = GetSaveLocation(data);
  if (!location) return false;
  const auto info = FileInfo::Of(location->FullPath());
  if (!info.exists) return false;
  // The stored file of this version is checked against the manifest (its size, and once a
  // session its MD5) before it is trusted; a damaged one goes (start-up drops its entry) and
  // the file is downloaded again as if it had never been there.
  const auto damaged = [&](const std::string& why) {
    Engine::Log::Warning("Removed the damaged media file " + info.fullName + " (" + why + "); downloading it again");
    std::error_code ec;
    if (IsInStorage(info.fullName)) fs::remove(info.fullName, ec);
    return false;
  };
  if (info.length != data.Size())
    return damaged(std::to_string(info.length) + " bytes, expected " + std::to_string(data.Size()));
  // The hash is part of the key, so a new version of the same file is hashed again: "x/aa" being
  // verified says nothing about "x/bb".
  const std::string verified = data.Identifier() + "/" + data.Hash();
  // The size has been compared by now on every call; only the hashing is spared. For a record
  // without an MD5 the size alone decides.
  if (m_Verified.contains(verified) || !IsMd5Text(data.Hash())) return true;
  if (!FileHash::Validate(info.fullName, data.Hash())) return damaged("not of its MD5");
  m_Verified.insert(verified);
  return true;
}

std::vector<std::string> MediaFileManager::GetSavedFileList() const {
  std::vector<std::string> list;
  // Entries for which no location can be built are left out, so they protect no file from the
  // orphan clean-up.
  for (const auto& entry : CacheDatabase.GetList())
    if (auto location = GetSaveLocation(entry)) list.push_back(location->FullPath());
  return list;
}

void MediaFileManager::Error(ResultCode code) {
  // The handler is null after Dispose; an error arriving then is dropped.
  if (m_ErrorHandler) m_ErrorHandler->Receive(std::move(code));
}

bool MediaFileManager::IsInStorage(const std::string& path) const {
  // Without a storage folder no path counts as inside, so the deletions guarded by this test do
  // not happen.
  return SaveStorage && SafePath::IsInside(SaveStorage->Path(), path);
}

}  // namespace Parvelin::Downloads::Media
