/*
 * Turns one content file into indented JSON text, or throws a ContentError that names the file.
 * Dump checks the path and size, loads the whole file, and lets its first byte choose between the
 * JSON path and the binary readers. Either way the bytes go through a typed parser and back out
 * through its JSON writer, so a JSON input is checked and rewritten rather than echoed.
 */
#include "system/Json.h"

#include "ContentTool.h"
#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/StorageDatabase.h"
#include "parvelin/media/MediaVersionTable.h"
#include "tarsk/assets/TarskManifestParser.h"
#include "tarsk/loader/content/ContentPackage.h"

namespace LumevaContent {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Tarsk::Downloads::ManifestForm;

// The limit is 64 * 2^20 = 67108864 bytes; a file of exactly that size still passes.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

template <class Record>
std::string ManifestJson(ManifestForm form, const Bytes& bytes) {
  return Text(Tarsk::Downloads::WriteManifest(ManifestForm::Json, Tarsk::Downloads::ParseManifest<Record>(form, bytes)));
}

// Indents by one space per level; nlohmann::json keeps object members sorted by name, so the
// writers' own member order is not kept.
std::string Pretty(const std::string& json) { return nlohmann::json::parse(json).dump(1); }

// A JSON file, by its top-level members.
std::string DumpJson(const Bytes& bytes) {
  // With exceptions off, a syntax error yields a discarded value, so broken JSON and a top-level
  // array end in the same message.
  const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a known file");
  if (json.contains("m_bundleList")) return Text(Parvelin::Downloads::BuildMapDataTable::ToJson(Parvelin::Downloads::BuildMapDataTable::FromJson(bytes)));
  if (json.contains("m_manifestCollection")) {
    const auto& list = json["m_manifestCollection"];
    // An empty collection has no first record to tell the kinds apart, so {"m_manifestCollection":
    // []} is read as a bundle manifest.
    const nlohmann::json first = list.is_array() && !list.empty() ? list.front() : nlohmann::json::object();
    if (first.contains("m_acbHash")) return ManifestJson<TarskSoundManifest>(ManifestForm::Json, bytes);
    if (first.contains("m_usmHash")) return ManifestJson<TarskMovieManifest>(ManifestForm::Json, bytes);
    return ManifestJson<TarskBundleManifest>(ManifestForm::Json, bytes);
  }
  if (json.contains("m_list")) {
    const auto& list = json["m_list"];
    // Two kinds of file share m_list; only m_key in the first row marks a storage table, so an
    // empty list goes to the media version table.
    const bool storage = list.is_array() && !list.empty() && list.front().is_object() && list.front().contains("m_key");
    if (storage) return Text(Parvelin::Downloads::StorageFileTable::ToJson(Parvelin::Downloads::StorageFileTable::FromJson(bytes)));
    return Text(Parvelin::Downloads::Media::MediaVersionTable::WriteJson(Parvelin::Downloads::Media::MediaVersionTable::ParseJson(bytes)));
  }
  throw std::runtime_error("not a known file");
}

}  // namespace

std::string Dump(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file.string(), "no such file");
  // A failed size query returns the largest uintmax_t value, so it also ends here.
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes) throw ContentError(file.string(), "too large");
  Bytes bytes;
  try {
    bytes = Tarsk::Content::ReadFileBytes(file);
  } catch (const std::exception&) {
    throw ContentError(file.string(), "cannot be read");
  }
  // A file that starts like JSON is never retried as binary; an empty file goes to the binary
  // readers.
  if (!bytes.empty() && (bytes.front() == '{' || bytes.front() == '[' || bytes.front() == ' ' || bytes.front() == '\n')) {
    try {
      return Pretty(DumpJson(bytes));
    } catch (const std::exception& e) {
      throw ContentError(file.string(), e.what());
    }
  }
  // The binary forms: a manifest of any kind, a build map, a storage table, a media version table.
  std::string fault;
  const std::function<std::string()> readers[] = {
      [&] { return ManifestJson<TarskBundleManifest>(ManifestForm::Binary, bytes); },
      [&] { return ManifestJson<TarskSoundManifest>(ManifestForm::Binary, bytes); },
      [&] { return ManifestJson<TarskMovieManifest>(ManifestForm::Binary, bytes); },
      [&] { return Text(Parvelin::Downloads::BuildMapDataTable::ToJson(Parvelin::Downloads::BuildMapDataTable::FromBinary(bytes))); },
      [&] { return Text(Parvelin::Downloads::StorageFileTable::ToJson(Parvelin::Downloads::StorageFileTable::FromBinary(bytes))); },
      [&] {
        using Parvelin::Downloads::Media::MediaVersionTable;
        return Text(MediaVersionTable::WriteJson(MediaVersionTable::ParseBinary(bytes)));
      },
  };
  // Order matters: the first reader that does not throw decides the kind.
  for (const auto& read : readers) {
    try {
      return Pretty(read());
    } catch (const std::exception& e) {
      // Only the first message is kept, normally the bundle manifest reader's.
      if (fault.empty()) fault = e.what();
    }
  }
  throw ContentError(file.string(), "not a manifest, build map, storage table or media version table (" + fault + ")");
}

}  // namespace LumevaContent
