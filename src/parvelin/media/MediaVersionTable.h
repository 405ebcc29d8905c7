#pragma once
// The table of the files present in a sound or movie manager's storage folder: one entry per
// stored file (key, path, hash), in insertion order, at most one per key. It is kept in one
// file written through a temporary file that is renamed over it, so a crash leaves the old
// table or the new one, in one of two forms:
//   JSON: {"m_list": [{"key", "path", "hash"}, ...]} (UTF-8, indented);
//   binary: the MS-NRBF graph of a "Parvelin.Downloads.Media.MediaVersionTable" whose member
//   "m_list" is an array of "Parvelin.Downloads.Media.MediaVersionTable+FileData" rows with
//   the text members "key", "path" and "hash".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parvelin/base/FileBuilder.h"
#include "parvelin/media/MediaFileData.h"
#include "system/nrbf/Rows.h"

namespace Parvelin::Downloads::Media {

class MediaVersionTable {
 public:
  struct FileData {
    std::string key;   // the file record's Identifier
    std::string path;  // its Name
    std::string hash;  // the version in storage
    const std::string& Identifier() const { return key; }
    const std::string& Name() const { return path; }
    const std::string& Hash() const { return hash; }
    bool operator==(const FileData&) const = default;
    LUMEVA_NRBF_ROW(FileData, "Parvelin.Downloads.Media.MediaVersionTable+FileData", key, path, hash)
  };
  static constexpr const char* kClassName = "Parvelin.Downloads.Media.MediaVersionTable";
  static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 20;

  void AddOrReplace(const IMediaFileData& file);
  void Save(const IMediaFileData& file) { AddOrReplace(file); }
  // An entry of the file's key exists and its hash equals the file's exactly.
  bool IsSameVersion(const IMediaFileData& file) const;
  const FileData* Find(std::string_view identifier) const;
  const FileData* Find(const IMediaFileData& file) const { return Find(file.Identifier()); }
  // Always true; a missing key leaves the table as it is.
  bool Remove(std::string_view identifier);
  bool Remove(const IMediaFileData& file) { return Remove(file.Identifier()); }
  const std::vector<FileData>& GetList() const { return m_list; }
  // One line per entry: key "/" hash.
  std::string ToString() const;
  void Dispose() {}

  // The JSON form. Reading is bounded and refuses entries whose key or path is not a safe
  // relative path or whose hash is not a safe name (System::InvalidDataException).
  static MediaVersionTable ParseJson(const Bytes& bytes);
  static Bytes WriteJson(const MediaVersionTable& table);
  // The binary form, read with the same bounds and checks (System::InvalidDataException).
  static MediaVersionTable ParseBinary(const Bytes& bytes);
  static Bytes WriteBinary(const MediaVersionTable& table);

 private:
  // The table of read entries, their names checked; a repeated key keeps one entry.
  static MediaVersionTable FromRead(std::vector<FileData> rows);
  std::vector<FileData> m_list;
};

// The older JSON-only version table, read straight from a file: the same entries and the
// same JSON form. Reading never fails: a missing or unreadable file gives an empty table.
class MediaVersionTableJson {
 public:
  using Data = MediaVersionTable::FileData;
  static MediaVersionTableJson ReadLocal(const std::filesystem::path& path);
  void AddOrReplace(const Data& data);
  void Replace(const Data& data) { AddOrReplace(data); }
  const Data* Find(std::string_view identifier) const { return m_Table.Find(identifier); }
  bool IsSameVersion(const IMediaFileData& file) const { return m_Table.IsSameVersion(file); }
  // The entry's hash; empty without an entry.
  std::string GetVersion(std::string_view key) const;
  const std::vector<Data>& GetList() const { return m_Table.GetList(); }
  std::string ToString() const { return m_Table.ToString(); }
  void Dispose() {}

 private:
  MediaVersionTable m_Table;
};

// The file builder of a group's version table in the JSON form.
class JsonMediaSaveDataBuilder {
 public:
  static FileBuilder<MediaVersionTable> Build(
      std::shared_ptr<const IFileConverter> converter = RawFileConverter::Default(),
      int readOption = static_cast<int>(FileReadOption::EmptyIfFailure));
};

// The file builder of a group's version table in the binary form.
class BinaryMediaSaveDataBuilder {
 public:
  static FileBuilder<MediaVersionTable> Build(
      std::shared_ptr<const IFileConverter> converter = RawFileConverter::Default(),
      int readOption = static_cast<int>(FileReadOption::EmptyIfFailure));
};

}  // namespace Parvelin::Downloads::Media
