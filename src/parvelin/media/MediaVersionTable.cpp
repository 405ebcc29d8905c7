/*
 * Holds the lookups and edits of the version table and its conversion to and from JSON and the
 * binary form. Both parsers first collect plain rows and then pass them to FromRead, which checks
 * the names and folds repeated keys. Edits change only the table in memory. The builders join the
 * writer and parser of one form with a converter and a read option.
 */
#include "parvelin/media/MediaVersionTable.h"

#include <algorithm>
#include <unordered_map>

#include "system/Json.h"

#include "parvelin/base/NrbfTable.h"
#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads::Media {

namespace {

// A missing or null member reads as an empty text, while another type throws with the row and
// member named. For example, a number as the first row's key reports m_list[0].key.
std::string Member(const nlohmann::json& entry, const char* name, std::size_t index) {
  const auto it = entry.find(name);
  if (it == entry.end() || it->is_null()) return {};
  if (!it->is_string())
    throw System::InvalidDataException("Version table: m_list[" + std::to_string(index) + "]." + name + " is not a text");
  return it->get<std::string>();
}

}  // namespace

// A known key is overwritten where it stands, so the order of the entries does not change. The
// file's size is not kept.
void MediaVersionTable::AddOrReplace(const IMediaFileData& file) {
  FileData data{file.Identifier(), file.Name(), file.Hash()};
  for (auto& entry : m_list) {
    if (entry.key == data.key) {
      entry = std::move(data);
      return;
    }
  }
  m_list.push_back(std::move(data));
}

// Two empty hashes also count as equal, provided the entry exists.
bool MediaVersionTable::IsSameVersion(const IMediaFileData& file) const {
  const auto* entry = Find(file.Identifier());
  return entry != nullptr && entry->hash == file.Hash();
}

// A linear scan. The pointer refers into the list, so do not keep it across a later add or remove.
const MediaVersionTable::FileData* MediaVersionTable::Find(std::string_view identifier) const {
  for (const auto& entry : m_list)
    if (entry.key == identifier) return &entry;
  return nullptr;
}

bool MediaVersionTable::Remove(std::string_view identifier) {
  const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const FileData& e) { return e.key == identifier; });
  // The check is needed because erasing the end iterator is undefined.
  if (it != m_list.end()) m_list.erase(it);
  return true;
}

MediaVersionTableJson MediaVersionTableJson::ReadLocal(const std::filesystem::path& path) {
  MediaVersionTableJson table;
  std::error_code ec;
  // The error_code overload reports a failed file query as false instead of throwing, which leads
  // to the empty table.
  if (!std::filesystem::is_regular_file(path, ec)) return table;
  try {
    table.m_Table = JsonMediaSaveDataBuilder::Build(RawFileConverter::Default(), 0).Read(path);
  } catch (const std::exception&) {
    // One bad row costs the whole table, since no partial result is kept.
    table.m_Table = MediaVersionTable();
  }
  return table;
}

// The rows hold no size, so 0 is passed; the table does not read it.
void MediaVersionTableJson::AddOrReplace(const Data& data) { m_Table.AddOrReplace(MediaFileData(data.key, data.path, data.hash, 0)); }

// An entry with an empty hash gives the same result as no entry; use Find to tell them apart.
std::string MediaVersionTableJson::GetVersion(std::string_view key) const {
  const auto* entry = m_Table.Find(key);
  return entry != nullptr ? entry->hash : std::string();
}

std::string MediaVersionTable::ToString() const {
  std::string text;
  for (const auto& entry : m_list) text += entry.key + "/" + entry.hash + "\n";
  return text;
}

MediaVersionTable MediaVersionTable::ParseJson(const Bytes& bytes) {
  // Checked before parsing, so an oversized file never becomes a JSON tree. The limit is 32 *
  // 1048576 = 33554432 bytes, and a file of just that size passes.
  if (bytes.size() > kMaxFileBytes) throw System::InvalidDataException("Version table: the file is too large");
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& e) {
    throw System::InvalidDataException(std::string("Version table: bad JSON: ") + e.what());
  }
  if (!root.is_object()) throw System::InvalidDataException("Version table: the text is not a JSON object");
  const auto list = root.find("m_list");
  if (list == root.end() || list->is_null()) return {};
  if (!list->is_array()) throw System::InvalidDataException("Version table: m_list is not an array");
  // Checked before the reserve below, which takes its size from the input.
  if (list->size() > kMaxEntries) throw System::InvalidDataException("Version table: too many entries");
  std::vector<FileData> rows;
  rows.reserve(list->size());
  for (const auto& entry : *list) {
    // Each pass adds one row or throws, so the row count is also the index of the current entry.
    const std::size_t index = rows.size();
    if (!entry.is_object())
      throw System::InvalidDataException("Version table: m_list[" + std::to_string(index) + "] is not an object");
    rows.push_back({Member(entry, "key", index), Member(entry, "path", index), Member(entry, "hash", index)});
  }
  return FromRead(std::move(rows));
}

Bytes MediaVersionTable::WriteJson(const MediaVersionTable& table) {
  // The ordered type writes key, path and hash in that order; the plain JSON type would sort them
  // by name.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& entry : table.m_list)
    list.push_back(nlohmann::ordered_json{{"key", entry.key}, {"path", entry.path}, {"hash", entry.hash}});
  const std::string text = nlohmann::ordered_json{{"m_list", std::move(list)}}.dump(4);
  return {text.begin(), text.end()};
}

MediaVersionTable MediaVersionTable::FromRead(std::vector<FileData> rows) {
  MediaVersionTable table;
  // The views point at the key texts inside rows, so rows must not grow and a first key must not
  // be moved or cleared while the map is in use. That is why the entries are moved out only in the
  // second loop.
  std::unordered_map<std::string_view, std::size_t> at;  // key to position, so a long file reads in linear time
  for (std::size_t index = 0; index < rows.size(); ++index) {
    FileData& data = rows[index];
    // An empty hash is accepted here, unlike one that is not a safe name.
    if (!SafePath::IsSafeRelativePath(data.key) || !SafePath::IsSafeRelativePath(data.path) ||
        (!data.hash.empty() && !SafePath::IsSafeName(data.hash)))
      throw System::InvalidDataException("Version table: m_list[" + std::to_string(index) + "] names an unsafe path");
    // Entries only come in through AddOrReplace, so a repeated key keeps one entry, in place.
    if (const auto found = at.find(data.key); found != at.end()) {
      // The later values win at the earlier position: keys a, b, a with hashes h1, h2, h3 become a
      // with h3, then b with h2.
      rows[found->second].path = std::move(data.path);
      rows[found->second].hash = std::move(data.hash);
      // The empty key marks this row as merged, and the last loop skips it. The map's view is of
      // the first row's key, so it stays valid.
      data.key.clear();
      continue;
    }
    at.emplace(data.key, index);
  }
  for (auto& data : rows)
    if (!data.key.empty()) table.m_list.push_back(std::move(data));
  return table;
}

MediaVersionTable MediaVersionTable::ParseBinary(const Bytes& bytes) {
  std::vector<FileData> rows;
  try {
    const NrbfTable::Reader in(bytes, kClassName, {&System::Serialization::Nrbf::RowInfoOf<FileData>()},
                               {kMaxFileBytes, kMaxEntries});
    rows = in.List<FileData>("m_list");
  } catch (const System::Exception& e) {
    throw System::InvalidDataException(std::string("Version table: ") + e.what());
  }
  // Called outside the try, so its messages are not wrapped a second time.
  return FromRead(std::move(rows));
}

// The class name and the member name must match those ParseBinary asks for.
Bytes MediaVersionTable::WriteBinary(const MediaVersionTable& table) {
  NrbfTable::Writer out(kClassName);
  out.List("m_list", table.m_list);
  return out.Finish();
}

FileBuilder<MediaVersionTable> JsonMediaSaveDataBuilder::Build(std::shared_ptr<const IFileConverter> converter,
                                                               int readOption) {
  return FileBuilder<MediaVersionTable>(&MediaVersionTable::WriteJson, &MediaVersionTable::ParseJson,
                                        std::move(converter), readOption);
}

// Files of this form cannot be read by the JSON builder, so a stored table needs the same builder
// for reading and writing.
FileBuilder<MediaVersionTable> BinaryMediaSaveDataBuilder::Build(std::shared_ptr<const IFileConverter> converter,
                                                                 int readOption) {
  return FileBuilder<MediaVersionTable>(&MediaVersionTable::WriteBinary, &MediaVersionTable::ParseBinary,
                                        std::move(converter), readOption);
}

}  // namespace Parvelin::Downloads::Media
