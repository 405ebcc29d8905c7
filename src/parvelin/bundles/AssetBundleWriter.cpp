/*
 * Collects assets and scene paths in memory and writes them as one zip bundle. The Add calls only
 * store; Write builds the JSON index, puts it and the asset bytes into a temporary file, and
 * renames that to the final path. Assets are tied to their entries by position, so the order of
 * the Add calls shapes the file and its CRC. Failures to write are thrown as System::IOException.
 */
#include "parvelin/bundles/AssetBundleWriter.h"

#include <zip.h>

#include "system/Json.h"

#include "parvelin/bundles/BundleFormat.h"
#include "system/Exceptions.h"

namespace Parvelin::Bundles {

AssetBundleWriter& AssetBundleWriter::Add(std::string assetPath, AssetType type, std::vector<std::uint8_t> bytes) {
  m_Assets.push_back({std::move(assetPath), type, std::move(bytes)});
  return *this;
}

AssetBundleWriter& AssetBundleWriter::Add(std::string assetPath, AssetType type, const std::string& text) {
  return Add(std::move(assetPath), type, std::vector<std::uint8_t>(text.begin(), text.end()));
}

AssetBundleWriter& AssetBundleWriter::AddScene(std::string scenePath) {
  m_Scenes.push_back(std::move(scenePath));
  return *this;
}

std::uint32_t AssetBundleWriter::Write(const std::filesystem::path& path) const {
  nlohmann::json index = {{"format", Format::kMagic}, {"version", Format::kVersion}, {"name", m_Name}};
  auto assets = nlohmann::json::array();
  // Position i in this array belongs to the entry AssetEntry(i) added below, so both loops must
  // keep the same order.
  for (const auto& a : m_Assets) assets.push_back({{"path", a.path}, {"type", AssetTypeName(a.type)}});
  index["assets"] = std::move(assets);
  index["scenes"] = m_Scenes;
  const std::string indexText = index.dump(1);

  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Beside the target, so the rename stays within one directory: "a.bundle" is built as
  // "a.bundle.tmp".
  const auto temp = std::filesystem::path(path.string() + ".tmp");
  std::filesystem::remove(temp, ec);
  int code = 0;
  zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (zip == nullptr) throw System::IOException("Cannot write " + path.string());
  // Entries carry a fixed time instead of the moment of writing, so the same assets give the
  // same bytes and CRC: a client keeps its cached copy of a bundle whose content did not change.
  auto add = [&](const std::string& name, const void* data, std::size_t size) {
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
    // indexText and m_Assets must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, data, size, 0);
    const zip_int64_t index = source == nullptr ? -1 : zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0 || zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0) < 0) {
      // A source belongs to the archive once zip_file_add succeeds; only after a failed add is it
      // still ours to free.
      if (source != nullptr && index < 0) zip_source_free(source);
      zip_discard(zip);
      throw System::IOException("Cannot write " + path.string());
    }
  };
  add(Format::kIndexEntry, indexText.data(), indexText.size());
  for (std::size_t i = 0; i < m_Assets.size(); ++i)
    add(Format::AssetEntry(i), m_Assets[i].bytes.data(), m_Assets[i].bytes.size());
  if (zip_close(zip) != 0) {
    // A failed zip_close leaves the archive open, so it must still be discarded.
    zip_discard(zip);
    std::filesystem::remove(temp, ec);
    throw System::IOException("Cannot write " + path.string());
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) throw System::IOException("Cannot write " + path.string() + ": " + ec.message());
  return AssetBundle::FileCrc(path);
}

}  // namespace Parvelin::Bundles
