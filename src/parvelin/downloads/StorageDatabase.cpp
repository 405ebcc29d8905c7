/*
 * Keeps the record of which downloaded bundles lie under m_SaveDirRoot and persists it as a table
 * file. Initialize has to run first: it sets what the paths are derived from and fills
 * m_RuntimeTable, keyed by identifier, and m_Rows, which share one LocalBundleData per bundle.
 * Save, Delete, Flush and CleanUp change the two together and then call Apply, which hands the
 * rows to the Writer's thread. Changes to m_Rows are therefore made under LockRows, while
 * m_RuntimeTable and m_Verified are not seen by that thread.
 */
#include "parvelin/downloads/StorageDatabase.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include "system/Json.h"
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Log.h"

#include "parvelin/base/NrbfTable.h"
#include "parvelin/base/SafePath.h"
#include "parvelin/bundles/AssetBundle.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Parvelin::Downloads {

namespace fs = std::filesystem;

namespace {
std::function<void(const fs::path&)>& WriteHook() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}
System::StaticReset s_storageDatabaseReset([] { WriteHook() = nullptr; });

// Throws for an absent key as well as for another type, so a damaged row does not read as empty
// text.
std::string TextOf(const nlohmann::json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_string()) throw System::InvalidDataException(std::string("missing text ") + key);
  return j[key].get<std::string>();
}
}  // namespace

void StorageFileTable::SetWriteHook(std::function<void(const fs::path&)> hook) { WriteHook() = std::move(hook); }

namespace {
constexpr const char* kStorageTableClass = "Parvelin.Downloads.StorageFileTable";
}  // namespace

Bytes StorageFileTable::ToJson(const StorageFileTable& table) {
  auto list = nlohmann::json::array();
  for (const auto& d : table.m_list)
    list.push_back({{"m_key", d.m_key}, {"m_path", d.m_path}, {"m_hash", d.m_hash}, {"m_crc", d.m_crc}});
  const std::string text = nlohmann::json{{"m_list", std::move(list)}}.dump(4);
  return Bytes(text.begin(), text.end());
}

StorageFileTable StorageFileTable::FromJson(const Bytes& bytes) {
  // Checked before parsing, as the row count is before the loop, so an oversized table is not
  // worked through.
  if (bytes.size() > kMaxFileBytes) throw System::InvalidDataException("the storage table is too large");
  // With exceptions off, broken text gives a discarded value. That is no object, so bad syntax and
  // a wrong shape end in the same exception.
  auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!json.is_object() || !json.contains("m_list") || !json["m_list"].is_array())
    throw System::InvalidDataException("not a storage table");
  if (json["m_list"].size() > kMaxRows) throw System::InvalidDataException("too many rows in the storage table");
  StorageFileTable table;
  for (const auto& row : json["m_list"]) {
    if (!row.is_object()) throw System::InvalidDataException("bad row");
    LocalBundleData data{TextOf(row, "m_key"), TextOf(row, "m_path"), TextOf(row, "m_hash"), 0};
    // A CRC is a whole number from 0 to 4294967295. The parser does not class -1 or 1.5 as
    // unsigned, and 4294967296 would be cut to 0 by the 32-bit read below.
    if (!row.contains("m_crc") || !row["m_crc"].is_number_unsigned() || row["m_crc"].get<std::uint64_t>() > 0xffffffffu)
      throw System::InvalidDataException("bad m_crc");
    data.m_crc = row["m_crc"].get<std::uint32_t>();
    table.m_list.push_back(std::move(data));
  }
  return table;
}

Bytes StorageFileTable::ToBinary(const StorageFileTable& table) {
  NrbfTable::Writer out(kStorageTableClass);
  out.List("m_list", table.m_list);
  return out.Finish();
}

StorageFileTable StorageFileTable::FromBinary(const Bytes& bytes) {
  NrbfTable::Reader in(bytes, kStorageTableClass, {&System::Serialization::Nrbf::RowInfoOf<LocalBundleData>()},
                       {static_cast<std::size_t>(kMaxFileBytes), kMaxRows});
  StorageFileTable table;
  table.m_list = in.List<LocalBundleData>("m_list");
  return table;
}

StorageFileTable StorageFileTable::Read(const fs::path& file, const FileBuilder<StorageFileTable>* builder) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) throw System::IOException("Cannot read " + file.string());
  // Asked before the bytes are read, so that an oversized file is not loaded into memory.
  if (size > kMaxFileBytes) throw System::InvalidDataException(file.string() + " is too large");
  auto bytes = detail::ReadAllBytes(file);
  try {
    return builder != nullptr ? builder->Parse(std::move(bytes)) : FromJson(bytes);
  } catch (const System::Exception& e) {
    // The parsers see only bytes, so the path is added to their message here.
    throw System::InvalidDataException(file.string() + ": " + e.what());
  }
}

void StorageFileTable::Write(const fs::path& file, const FileBuilder<StorageFileTable>* builder) const {
  detail::ReplaceFile(file, builder != nullptr ? builder->Content(*this) : ToJson(*this), WriteHook());
}

// The worker that writes the table file: one thread per database, one write at a time. A
// write follows the previous one by at least the write interval, and takes the rows as they
// are then: a burst of saves costs one copy and one write per interval. The rows stay the
// database's; they change on the main thread under the writer's lock. Wait asks for a waiting
// write at once.
struct StorageDatabase::Writer {
  using Rows = std::vector<std::shared_ptr<const LocalBundleData>>;
  using Clock = std::chrono::steady_clock;
  // Guards the rows behind source and the state shared with the thread.
  std::mutex mutex;
  std::condition_variable wake, idle;
  const Rows* source = nullptr;  // the database's rows
  bool dirty = false;            // they changed since the last write began
  fs::path file;
  Clock::duration interval = StorageDatabase::kDefaultWriteInterval;
  Clock::time_point lastWrite{};
  // Set when the thread takes up a change and kept until its write has ended, the wait for the
  // interval included.
  bool busy = false;
  bool urgent = false;
  bool stopping = false;
  // The latest failure, kept until Wait takes it, because the thread has no caller to throw to.
  std::exception_ptr error;
  std::thread thread;

  std::shared_ptr<const FileBuilder<StorageFileTable>> builder;  // none: the JSON form

  // Only notes the change; copying and writing happen on the thread. The latest target and form
  // win, so three saves within one interval end in a single write of the newest rows.
  void Post(const Rows* rows, fs::path target, std::shared_ptr<const FileBuilder<StorageFileTable>> form) {
    std::lock_guard lock(mutex);
    source = rows;
    // A writer that is busy, or waiting out its interval with rows to write, takes these
    // changes without being woken.
    const bool asleep = !busy && !dirty;
    dirty = true;
    file = std::move(target);
    builder = std::move(form);
    // Started by the first change, so a database that is only read has no thread.
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    if (asleep) wake.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || dirty; });
      // A pending change goes before stopping: the loop ends only with nothing left to write.
      if (!dirty) return;
      busy = true;
      // With an interval of 2 seconds and a write that ended at second 10, a change at 10.5 is
      // written at 12, and one at 15 without delay.
      wake.wait_until(lock, lastWrite + interval, [this] { return stopping || urgent; });
      urgent = false;
      StorageFileTable table;
      table.m_list.reserve(source->size());
      // Copies the records while the lock is held, so that the slow write below can run without it
      // and hold up no Post.
      for (const auto& row : *source) table.m_list.push_back(*row);
      // Cleared under the same lock as the copy: a Post during the write sets it again and gets a
      // write of its own.
      dirty = false;
      const auto target = file;
      const auto form = builder;
      lock.unlock();
      try {
        table.Write(target, form.get());
      } catch (...) {
        // An exception leaving the thread would end the program, so it is stored. The flag dirty
        // stays clear, and the next attempt comes with the next Post.
        std::lock_guard guard(mutex);
        error = std::current_exception();
      }
      lock.lock();
      lastWrite = Clock::now();
      busy = false;
      idle.notify_all();
    }
  }

  // Blocks until nothing is left to write, then throws a stored failure once, since the exchange
  // empties the slot. Before the first Post it returns at once.
  void Wait() {
    std::exception_ptr failure;
    {
      std::unique_lock lock(mutex);
      urgent = true;
      wake.notify_all();
      idle.wait(lock, [this] { return !busy && !dirty; });
      urgent = false;
      failure = std::exchange(error, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
  }

  // Pending changes are written before the thread is told to end, and a failure is logged because
  // a destructor must not throw. The join is needed: destroying a joinable std::thread terminates
  // the program.
  ~Writer() {
    try {
      Wait();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Storage table not written: ") + e.what());
    }
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }
};

StorageDatabase::StorageDatabase() : m_Writer(std::make_unique<Writer>()) {}
StorageDatabase::StorageDatabase(FileBuilder<StorageFileTable> builder)
    : m_Writer(std::make_unique<Writer>()), m_Builder(std::make_shared<const FileBuilder<StorageFileTable>>(std::move(builder))) {}
StorageDatabase::~StorageDatabase() = default;
// Leaves the source without a writer; Apply or SetWriteInterval gives it a new one if it is used
// again.
StorageDatabase::StorageDatabase(StorageDatabase&& other) noexcept { *this = std::move(other); }
StorageDatabase& StorageDatabase::operator=(StorageDatabase&& other) noexcept {
  if (this != &other) {
    // This database's own writer finishes first, because it reads m_Rows, which is overwritten
    // below.
    m_Writer.reset();
    // The other's writer may be reading its rows: move them under its lock and point it here.
    std::unique_lock<std::mutex> lock;
    if (other.m_Writer) lock = std::unique_lock(other.m_Writer->mutex);
    m_Platform = std::move(other.m_Platform);
    m_Config = other.m_Config;
    m_Extension = std::move(other.m_Extension);
    m_SaveDirRoot = std::move(other.m_SaveDirRoot);
    m_VersionFile = std::move(other.m_VersionFile);
    m_RuntimeTable = std::move(other.m_RuntimeTable);
    m_Rows = std::move(other.m_Rows);
    m_Writer = std::move(other.m_Writer);
    m_Builder = std::move(other.m_Builder);
    if (m_Writer) m_Writer->source = &m_Rows;
  }
  return *this;
}

// A negative interval counts as zero. A wait already under way keeps its old end.
void StorageDatabase::SetWriteInterval(std::chrono::milliseconds interval) {
  if (!m_Writer) m_Writer = std::make_unique<Writer>();
  std::lock_guard lock(m_Writer->mutex);
  m_Writer->interval = std::max(interval, std::chrono::milliseconds(0));
}

void StorageDatabase::Sync() {
  if (m_Writer) m_Writer->Wait();
}

void StorageDatabase::Dispose() {
  // Changes still waiting for their write go to the table file before the rows are let go;
  // a write pending after the clear would empty the table.
  try {
    Sync();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Storage table not written: ") + e.what());
  }
  // Only memory is emptied, and no Apply follows: the table file and the bundles stay on disk.
  m_Verified.clear();
  m_RuntimeTable.clear();
  {
    const auto lock = LockRows();
    m_Rows.clear();
  }
}

// Checks the relative name first and then the joined path against the root. Names also come from a
// table file on disk, so one that leads out of the folder has to give nullopt, as does a call
// before Initialize.
std::optional<fs::path> StorageDatabase::Locate(const std::string& name, const std::string& hash) const {
  if (m_Config == nullptr) return std::nullopt;
  const auto relative = m_Config->GetSaveName(m_Platform, name, hash) + m_Extension;
  if (!SafePath::IsSafeRelativePath(relative)) return std::nullopt;
  auto path = m_SaveDirRoot / relative;
  if (!SafePath::IsInside(m_SaveDirRoot, path)) return std::nullopt;
  return path;
}

AccessLocationPtr StorageDatabase::GetSaveLocation(const CachableBundle& bundle) const {
  auto path = Locate(bundle.Name, bundle.Hash);
  return path ? std::make_shared<FileLocation>(path->string()) : nullptr;
}

bool StorageDatabase::IsBreak(const CachedFileData& data, const CachableBundle& bundle) const {
  std::error_code ec;
  if (!data.File || !fs::is_regular_file(*data.File, ec)) return true;
  return static_cast<std::int64_t>(fs::file_size(*data.File, ec)) != bundle.PreviewSize;
}

// Goes from cheap checks to dear ones: entry and version, file, length, then CRC. A damaged file
// is deleted but its row stays, until the next Save replaces it or Flush drops it.
bool StorageDatabase::HasStorage(const CachableBundle& bundle) const {
  auto it = m_RuntimeTable.find(bundle.Identifier);
  if (it == m_RuntimeTable.end() || !it->second.BundleInfo->IsMatchVersion(bundle)) return false;
  const auto& file = it->second.File;
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec)) return false;
  // The stored copy of this version is checked against the manifest (its length, and once a
  // session its CRC) before it is trusted; a damaged one goes, and the bundle is downloaded
  // again as if it had never been.
  const auto damaged = [&](const std::string& why) {
    Engine::Log::Warning("Removed the damaged downloaded bundle " + file->string() + " (" + why + "); downloading it again");
    RemoveInside(*file);
    return false;
  };
  if (IsBreak(it->second, bundle))
    return damaged(std::to_string(fs::file_size(*file, ec)) + " bytes, expected " + std::to_string(bundle.PreviewSize));
  // A bundle CRC of 0 skips the comparison, as does an identifier that has passed before. The
  // length above is still checked on each call.
  if (bundle.Crc == 0 || m_Verified.contains(bundle.Identifier)) return true;
  if (const auto crc = Bundles::AssetBundle::FileCrc(*file); crc != bundle.Crc)
    return damaged("CRC " + std::to_string(crc) + ", expected " + std::to_string(bundle.Crc));
  m_Verified.insert(bundle.Identifier);
  return true;
}

// Records a file already stored at its place; nothing is moved here. The refusals come before any
// change, so they leave the old entry as it was. Success means the row is handed to the writer,
// not that the table is on disk.
ResultCode StorageDatabase::Save(const FileInfo& fileInfo, const CachableBundle& bundle) {
  const auto info = FileInfo::Of(fileInfo.fullName);
  if (!info.exists) return ParvelinResult::FileNotFound(fileInfo.fullName);
  if (info.length != bundle.PreviewSize) return ParvelinResult::FileCheckError(info.length, bundle.PreviewSize);
  auto location = Locate(bundle.Name, bundle.Hash);
  if (!location) return ParvelinResult::ClientError("Refused bundle name: " + bundle.Name);
  // A broken copy fetched again lies where the new one is: keep the file just verified.
  auto previous = m_RuntimeTable.find(bundle.Identifier);
  if (previous != m_RuntimeTable.end() && previous->second.File == location) {
    {
      const auto lock = LockRows();
      std::erase(m_Rows, previous->second.BundleInfo);
    }
    m_RuntimeTable.erase(previous);
  } else {
    // Another version lies at another path and goes with its file. On a first save Delete answers
    // NotFoundSaveData, which is only a warning, and the save goes on.
    const auto deleted = Delete(bundle);
    if (deleted.IsError()) return deleted;
  }
  // The m_path field gets the bundle's name, not a file path; Initialize passes it through Locate
  // again.
  auto row = std::make_shared<const LocalBundleData>(LocalBundleData{bundle.Identifier, bundle.Name, bundle.Hash, bundle.Crc});
  m_RuntimeTable[bundle.Identifier] = {row, location};
  // The download job checked the file it stored.
  m_Verified.insert(bundle.Identifier);
  {
    const auto lock = LockRows();
    m_Rows.push_back(std::move(row));
  }
  Apply();
  return ParvelinResult::Success();
}

// When the program stops midway, table and folder may disagree: Initialize skips a row without its
// file, and Flush removes a file without its row. A missing entry or file is answered with a
// warning.
ResultCode StorageDatabase::Delete(const CachableBundle& bundle) {
  m_Verified.erase(bundle.Identifier);
  auto it = m_RuntimeTable.find(bundle.Identifier);
  if (it == m_RuntimeTable.end()) return ParvelinResult::NotFoundSaveData(bundle.Identifier);
  // Copied, because the entry that holds it is erased before the file is removed.
  auto file = it->second.File;
  {
    const auto lock = LockRows();
    std::erase(m_Rows, it->second.BundleInfo);
  }
  m_RuntimeTable.erase(it);
  Apply();
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec)) return ParvelinResult::FileNotFound(file ? file->string() : bundle.Name);
  RemoveInside(*file);
  return ParvelinResult::Success();
}

// The gate before single deletions: a path outside the save folder is left alone. False also means
// that nothing was there to remove.
bool StorageDatabase::RemoveInside(const fs::path& path) const {
  if (!SafePath::IsInside(m_SaveDirRoot, path)) return false;
  std::error_code ec;
  return fs::remove(path, ec);
}

// To be called with the lock of LockRows released: Post takes the same mutex, which one thread
// cannot lock twice.
void StorageDatabase::Apply() {
  if (!m_Writer) m_Writer = std::make_unique<Writer>();
  m_Writer->Post(&m_Rows, m_VersionFile, m_Builder);
}

// Without a writer no other thread reads the rows, so an empty lock will do.
std::unique_lock<std::mutex> StorageDatabase::LockRows() {
  return m_Writer ? std::unique_lock(m_Writer->mutex) : std::unique_lock<std::mutex>();
}

void StorageDatabase::CleanUp() {
  // A write under way would put the old table back over the emptied folder: let it end first.
  // Its failure no longer matters: the table is written anew, empty.
  try {
    Sync();
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Storage table write before clearing failed: ") + e.what());
  }
  m_Verified.clear();
  m_RuntimeTable.clear();
  {
    const auto lock = LockRows();
    m_Rows.clear();
  }
  std::error_code ec;
  if (fs::is_directory(m_SaveDirRoot, ec)) {
    for (const auto& entry : fs::directory_iterator(m_SaveDirRoot, ec)) fs::remove_all(entry.path(), ec);
  }
  // Puts a table without rows on disk, to match the emptied folder.
  Apply();
}

Engine::Coroutine StorageDatabase::Initialize(Platform platform, const GroupConfig& config, std::string extension) {
  m_Platform = std::move(platform);
  // Only the address is kept, so the config has to outlive its use here.
  m_Config = &config;
  m_Extension = std::move(extension);
  const auto storage = config.GetSaveStorage(m_Platform);
  const auto versionFile = config.GetSaveData(m_Platform);
  m_SaveDirRoot = fs::path(storage->Path()).lexically_normal();
  m_VersionFile = versionFile->FullPath();
  // A trailing separator leaves an empty last part: /data/cache/ becomes /data/cache.
  if (m_SaveDirRoot.filename().empty()) m_SaveDirRoot = m_SaveDirRoot.parent_path();
  // Rows still pending go to the former table file, because the writer keeps the path of its last
  // Post and not the m_VersionFile just set.
  Dispose();
  std::error_code ec;
  if (!fs::exists(m_VersionFile, ec)) co_return;
  try {
    auto table = StorageFileTable::Read(m_VersionFile, m_Builder.get());
    for (auto& record : table.m_list) {
      // A repeated identifier gives up the whole table, not just this row.
      if (m_RuntimeTable.contains(record.m_key)) throw System::InvalidDataException("identifier twice: " + record.m_key);
      auto file = Locate(record.m_path, record.m_hash);
      // A row whose file is gone or whose path is refused is left out; the table file loses it
      // with the next write.
      if (!file || !fs::is_regular_file(*file, ec)) continue;
      auto row = std::make_shared<const LocalBundleData>(std::move(record));
      m_RuntimeTable[row->m_key] = {row, file};
      {
        const auto lock = LockRows();
        m_Rows.push_back(std::move(row));
      }
    }
  } catch (const std::exception&) {
    // The files it listed are unclaimed now: the next flush deletes them and they are
    // downloaded again. (The parser's message may quote the damaged bytes: the log gets none.)
    Engine::Log::Warning("Removed the damaged storage table " + m_VersionFile.string() +
                         " (it does not read); the downloaded bundles are fetched again");
    fs::remove(m_VersionFile, ec);
    // Rows read before the bad one go as well, from both tables, so that the two stay in step.
    m_RuntimeTable.clear();
    {
      const auto lock = LockRows();
      m_Rows.clear();
    }
  }
  co_yield nullptr;
}

// Brings table and folder into step in stages with yields between: rows without a file go first,
// then files without a row, then empty folders.
Engine::Coroutine StorageDatabase::Flush() {
  std::error_code ec;
  {
    const auto lock = LockRows();
    std::erase_if(m_Rows, [&](const std::shared_ptr<const LocalBundleData>& row) {
      // Throws if a row has no entry, so both tables must hold the same identifiers.
      const auto& data = m_RuntimeTable.at(row->m_key);
      if (data.File && fs::is_regular_file(*data.File, ec)) return false;
      m_RuntimeTable.erase(row->m_key);
      return true;
    });
  }
  Apply();
  co_yield nullptr;

  // Collected after the yield, since the table may have changed while the routine was suspended.
  std::set<fs::path> claimed;
  for (const auto& [id, data] : m_RuntimeTable)
    if (data.File) claimed.insert(data.File->lexically_normal());
  // Gathered first and deleted after the walk, so that the iterator does not cross folders that
  // are changing.
  std::vector<fs::path> orphans;
  const auto table = m_VersionFile.lexically_normal();
  // The write started by Apply above may be using this file right now.
  const auto tableTemp = fs::path(m_VersionFile.string() + ".tmp").lexically_normal();
  if (fs::is_directory(m_SaveDirRoot, ec)) {
    for (auto it = fs::recursive_directory_iterator(m_SaveDirRoot, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const auto path = it->path().lexically_normal();
      if (it->is_regular_file(ec) && path.string().ends_with(m_Extension) && !claimed.contains(path) && path != table &&
          path != tableTemp)
        orphans.push_back(path);
    }
  }
  for (const auto& path : orphans) RemoveInside(path);
  co_yield nullptr;

  // Empty folders, deepest first; the cache folder itself stays.
  std::vector<fs::path> folders;
  if (fs::is_directory(m_SaveDirRoot, ec)) {
    for (auto it = fs::recursive_directory_iterator(m_SaveDirRoot, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec)) folders.push_back(it->path());
  }
  // A child's path is longer than its parent's, so cache/a/b is tried before cache/a, which may be
  // empty by then and goes in the same pass.
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) { return a.string().size() > b.string().size(); });
  for (const auto& folder : folders)
    if (SafePath::IsInside(m_SaveDirRoot, folder) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
  co_yield nullptr;
}

// Returns copies, so the list stays valid when rows change. No lock is taken, because the writer's
// thread only reads the rows; call it from the thread that changes them.
std::vector<LocalBundleData> StorageDatabase::GetCachedList() const {
  std::vector<LocalBundleData> list;
  for (const auto& row : m_Rows) list.push_back(*row);
  return list;
}

// An unknown identifier gives an empty text.
std::string StorageDatabase::GetVersion(const CachableBundle& bundle) const {
  auto it = m_RuntimeTable.find(bundle.Identifier);
  return it == m_RuntimeTable.end() ? std::string() : it->second.BundleInfo->m_hash;
}

std::string StorageDatabase::ToString() const {
  std::string text;
  for (const auto& row : m_Rows) text += row->ToString() + "\n";
  return text;
}

}  // namespace Parvelin::Downloads
