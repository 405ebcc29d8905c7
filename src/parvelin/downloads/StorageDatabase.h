#pragma once
// The storage database: which version of each bundle the cache folder holds. The table is
// kept in memory by bundle identifier and rewritten whole after every change, as the
// storage table file (JSON), through a temporary file that is written whole and renamed over
// the old one, so a crash while writing leaves the previous table. The writes run on a
// worker thread, one at a time and at most one per write interval; changes made meanwhile are
// written together by the next one. A crash therefore loses at most the records saved in the
// last interval: their files are then unclaimed, the next Flush deletes them and they are
// downloaded again; the table itself is never cut or emptied.
//
// Every file it deletes lies inside the cache folder; names that would leave it are refused.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/base/FileBuilder.h"
#include "system/nrbf/Rows.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/LoadJob.h"
#include "parvelin/downloads/ResultCode.h"

namespace Parvelin::Downloads {

// A bundle as the manifest describes it.
struct CachableBundle {
  std::string Identifier;
  std::string Name;
  std::string Hash;
  std::uint32_t Crc = 0;
  std::int64_t PreviewSize = 0;
};

struct LocalBundleData {
  std::string m_key;
  std::string m_path;
  std::string m_hash;
  std::uint32_t m_crc = 0;
  bool IsMatchKey(const std::string& key) const { return key == m_key; }
  bool IsMatchVersion(const CachableBundle& bundle) const { return m_hash == bundle.Hash && m_crc == bundle.Crc; }
  std::string ToString() const { return m_key + "[" + m_hash + "](" + std::to_string(m_crc) + ")"; }
  LUMEVA_NRBF_ROW(LocalBundleData, "Parvelin.Downloads.LocalBundleData", m_key, m_path, m_hash, m_crc)
};

// The storage table file, in one of two forms:
//   JSON: {"m_list": [{"m_key", "m_path", "m_hash", "m_crc"}, ...]} (UTF-8, indented);
//   binary: the MS-NRBF graph of a "Parvelin.Downloads.StorageFileTable" whose member
//   "m_list" is an array of "Parvelin.Downloads.LocalBundleData" rows of the same members.
class StorageFileTable {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
  static constexpr std::size_t kMaxRows = std::size_t{1} << 20;
  std::vector<LocalBundleData> m_list;

  // The forms' writers and parsers; parsing throws InvalidDataException or
  // SerializationException for a malformed or oversized table.
  static Bytes ToJson(const StorageFileTable& table);
  static StorageFileTable FromJson(const Bytes& bytes);
  static Bytes ToBinary(const StorageFileTable& table);
  static StorageFileTable FromBinary(const Bytes& bytes);

  // Throws on an unreadable or malformed file (InvalidDataException, IOException). Without a
  // builder the JSON form.
  static StorageFileTable Read(const std::filesystem::path& file, const FileBuilder<StorageFileTable>* builder = nullptr);
  // Writes "<file>.tmp" whole, closes it and renames it over `file`. Throws
  // IOException; the previous file is then untouched.
  void Write(const std::filesystem::path& file, const FileBuilder<StorageFileTable>* builder = nullptr) const;
  // Called between the flush of the temporary file and the rename (tests inject crashes).
  static void SetWriteHook(std::function<void(const std::filesystem::path& temp)> hook);
};

// The configuration assets that choose the storage table's form.
using BundleSaveDataBuilder = FileBuilderCreater<StorageFileTable>;
class JsonBundleSaveDataBuilder final : public BundleSaveDataBuilder {
 public:
  using BundleSaveDataBuilder::BundleSaveDataBuilder;

 protected:
  FileBuilder<StorageFileTable>::Parser DoParser() const override { return &StorageFileTable::FromJson; }
  FileBuilder<StorageFileTable>::Writer DoWriter() const override { return &StorageFileTable::ToJson; }
};
class BinaryBundleSaveDataBuilder final : public BundleSaveDataBuilder {
 public:
  using BundleSaveDataBuilder::BundleSaveDataBuilder;

 protected:
  FileBuilder<StorageFileTable>::Parser DoParser() const override { return &StorageFileTable::FromBinary; }
  FileBuilder<StorageFileTable>::Writer DoWriter() const override { return &StorageFileTable::ToBinary; }
};

class StorageDatabase {
 public:
  // The table file in the JSON form.
  StorageDatabase();
  // The table file in the form (and through the converter) of `builder`.
  explicit StorageDatabase(FileBuilder<StorageFileTable> builder);
  ~StorageDatabase();
  StorageDatabase(StorageDatabase&&) noexcept;
  StorageDatabase& operator=(StorageDatabase&&) noexcept;

  static constexpr std::chrono::milliseconds kDefaultWriteInterval{100};
  // The least time between two writes of the table file (0: write after every change).
  void SetWriteInterval(std::chrono::milliseconds interval);
  // Writes the waiting changes now and waits until they are in the table file; rethrows the
  // failure of a write (IOException) once.
  void Sync();

  // Reads the table file; records whose file is gone are dropped, an unreadable table starts
  // empty. Ends one frame later (at once when there is no table file).
  Engine::Coroutine Initialize(Platform platform, const GroupConfig& config, std::string extension);

  // None for a bundle whose name or hash would leave the cache folder.
  AccessLocationPtr GetSaveLocation(const CachableBundle& bundle) const;
  // Whether the cache holds this version: a record, its file of the manifest's length and, the
  // first time a session, of the manifest's CRC (a file that fails is removed, with a warning).
  bool HasStorage(const CachableBundle& bundle) const;
  ResultCode Save(const FileInfo& fileInfo, const CachableBundle& bundle);
  ResultCode Delete(const CachableBundle& bundle);
  void CleanUp();
  // Drops records without files, deletes bundle files no record claims and empty folders;
  // four steps one frame apart.
  Engine::Coroutine Flush();
  std::vector<LocalBundleData> GetCachedList() const;
  std::string GetVersion(const CachableBundle& bundle) const;
  std::string ToString() const;
  void Dispose();

  const std::filesystem::path& SaveDirRoot() const { return m_SaveDirRoot; }
  const std::filesystem::path& VersionFile() const { return m_VersionFile; }

 private:
  struct CachedFileData {
    std::shared_ptr<const LocalBundleData> BundleInfo;  // shared with the writer's snapshots
    std::optional<std::filesystem::path> File;
  };
  std::optional<std::filesystem::path> Locate(const std::string& name, const std::string& hash) const;
  bool IsBreak(const CachedFileData& data, const CachableBundle& bundle) const;
  void Apply();
  // Held while the rows change: the writer reads them on its thread.
  std::unique_lock<std::mutex> LockRows();
  bool RemoveInside(const std::filesystem::path& path) const;

  Platform m_Platform;
  const GroupConfig* m_Config = nullptr;
  std::string m_Extension;
  std::filesystem::path m_SaveDirRoot;
  std::filesystem::path m_VersionFile;
  std::map<std::string, CachedFileData> m_RuntimeTable;
  // Identifiers whose file matched the manifest's CRC this session.
  mutable std::set<std::string> m_Verified;
  std::vector<std::shared_ptr<const LocalBundleData>> m_Rows;  // in insertion order, read by the writer
  struct Writer;
  std::unique_ptr<Writer> m_Writer;
  std::shared_ptr<const FileBuilder<StorageFileTable>> m_Builder;
};

}  // namespace Parvelin::Downloads
