#pragma once
// The table of the files present in a sound or movie manager's storage folder: one entry per
// stored file (key, path, hash), in insertion order, at most one per key. It is kept in one
// JSON file ({"m_list": [{"key", "path", "hash"}, ...]}) written through a temporary file
// that is renamed over it, so a crash leaves the old table or the new one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parvelin/base/FileBuilder.h"
#include "parvelin/media/MediaFileData.h"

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
  };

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

 private:
  std::vector<FileData> m_list;
};

// The file builder of a group's version table in the JSON form.
class JsonMediaSaveDataBuilder {
 public:
  static FileBuilder<MediaVersionTable> Build(
      std::shared_ptr<const IFileConverter> converter = RawFileConverter::Default(),
      int readOption = static_cast<int>(FileReadOption::EmptyIfFailure));
};

}  // namespace Parvelin::Downloads::Media
