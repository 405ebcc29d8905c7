/*
 * Reads bundle files, which are zip archives holding a JSON index and one numbered data entry per
 * asset. Open checks the file and its index before it hands out an archive, so Find and Read can
 * rely on tables that no longer change. Asset contents stay compressed on disk until Read fetches
 * them by index through ReadEntry, which also serves the index and the optional full check.
 * Failures are returned as a message that begins with the file's path.
 */
#include "parvelin/bundles/BundleArchive.h"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include "system/Json.h"

#include "parvelin/bundles/BundleFormat.h"

namespace Parvelin::Bundles {

namespace {

// The header stores the handle as void*, so its users need not include zip.h.
zip_t* Z(void* p) { return static_cast<zip_t*>(p); }

// Reads one whole entry into `out`. On failure `out` may hold partial data and must not be used.
bool ReadEntry(zip_t* zip, const char* name, std::uint64_t limit, std::vector<std::uint8_t>& out, std::string& error) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip, name, ZIP_FL_ENC_RAW, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) {
    error = std::string("missing entry ") + name;
    return false;
  }
  // Checked before the buffer is sized, so a huge declared size cannot cause a huge allocation.
  if (st.size > limit) {
    error = std::string("entry ") + name + " is larger than " + std::to_string(limit) + " bytes";
    return false;
  }
  zip_file_t* file = zip_fopen(zip, name, ZIP_FL_ENC_RAW);
  if (file == nullptr) {
    error = std::string("cannot read entry ") + name + ": " + zip_strerror(zip);
    return false;
  }
  out.resize(static_cast<std::size_t>(st.size));
  std::uint64_t got = 0;
  while (got < st.size) {
    const zip_int64_t n = zip_fread(file, out.data() + got, st.size - got);
    // Zero means the data ended early and a negative value means an error; both leave `got` short
    // and fail below.
    if (n <= 0) break;
    got += static_cast<std::uint64_t>(n);
  }
  // The read past the end must report a clean end: a CRC mismatch of the entry shows here.
  std::uint8_t extra;
  // An empty entry skips the loop but still gets this extra read. A result of 1 would mean more
  // data than declared, which fails too.
  const bool failed = got != st.size || zip_fread(file, &extra, 1) != 0;
  // The text belongs to the open entry, so it is taken before zip_fclose.
  if (failed) error = std::string("entry ") + name + " is damaged: " + zip_file_strerror(file);
  zip_fclose(file);
  return !failed;
}

}  // namespace

// Reads in 64 KiB pieces and carries the running CRC along, so memory use does not grow with the
// file.
std::uint32_t AssetBundle::FileCrc(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // An unreadable file gives 0. Open compares only with a non-zero value, so there it ends as a
  // mismatch.
  if (f == nullptr) return 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::array<unsigned char, 64 * 1024> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) crc = crc32(crc, buffer.data(), static_cast<uInt>(n));
  std::fclose(f);
  return static_cast<std::uint32_t>(crc);
}

std::shared_ptr<BundleArchive> BundleArchive::Open(const std::filesystem::path& path, std::uint32_t crc, std::string& error,
                                                   bool checkEveryEntry) {
  const std::string where = path.string() + ": ";
  std::error_code ec;
  // The error_code overload does not throw; a failed lookup counts as no file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = where + "no such bundle file";
    return nullptr;
  }
  if (crc != 0) {
    const std::uint32_t actual = AssetBundle::FileCrc(path);
    if (actual != crc) {
      error = where + "CRC mismatch (expected " + std::to_string(crc) + ", file " + std::to_string(actual) + ")";
      return nullptr;
    }
  }
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (zip == nullptr) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    error = where + "not a bundle (" + zip_error_strerror(&ze) + ")";
    zip_error_fini(&ze);
    return nullptr;
  }
  // From here the archive owns the handle, so each early return below closes it through the
  // destructor.
  std::shared_ptr<BundleArchive> archive(new BundleArchive());
  archive->m_Zip = zip;
  archive->m_Path = path;
  std::vector<std::uint8_t> indexBytes;
  std::string why;
  if (!ReadEntry(zip, Format::kIndexEntry, kMaxIndexBytes, indexBytes, why)) {
    error = where + why;
    return nullptr;
  }
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so fails
  // the first check.
  auto index = nlohmann::json::parse(indexBytes.begin(), indexBytes.end(), nullptr, false);
  auto bad = [&](const std::string& what) {
    error = where + "bad index: " + what;
    return nullptr;
  };
  if (!index.is_object() || index.value("format", "") != Format::kMagic) return bad("not a bundle index");
  if (!index.contains("version") || !index["version"].is_number_integer() || index["version"].get<int>() != Format::kVersion)
    return bad("unsupported version");
  if (!index.contains("name") || !index["name"].is_string() || index["name"].get<std::string>().empty())
    return bad("no name");
  archive->m_Name = index["name"].get<std::string>();
  // An absent list counts as empty, so an index may name just assets, just scenes or neither.
  const auto assets = index.value("assets", nlohmann::json::array());
  const auto scenes = index.value("scenes", nlohmann::json::array());
  if (!assets.is_array() || !scenes.is_array()) return bad("assets and scenes must be arrays");
  if (assets.size() > kMaxAssets || scenes.size() > kMaxAssets) return bad("too many entries");
  // The position in the list is the link to the data: the third asset has i = 2 and is stored as
  // a/2.
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const auto& a = assets[i];
    if (!a.is_object() || !a.contains("path") || !a["path"].is_string() || !a.contains("type") || !a["type"].is_string())
      return bad("asset " + std::to_string(i) + " needs a path and a type");
    const auto assetPath = a["path"].get<std::string>();
    AssetType type;
    if (assetPath.empty() || !ParseAssetType(a["type"].get<std::string>(), type))
      return bad("asset " + std::to_string(i) + " has an unknown type or an empty path");
    if (!archive->m_Assets.emplace(assetPath, Asset{type, i}).second) return bad("asset path twice: " + assetPath);
    // Only looks for the entry's presence; damaged contents are found when it is read.
    if (zip_name_locate(zip, Format::AssetEntry(i).c_str(), ZIP_FL_ENC_RAW) < 0) return bad("no data for " + assetPath);
    archive->m_Order.push_back(assetPath);
  }
  for (const auto& s : scenes) {
    if (!s.is_string() || s.get<std::string>().empty()) return bad("scene paths must be texts");
    archive->m_Scenes.push_back(s.get<std::string>());
  }
  if (!archive->m_Scenes.empty() && !archive->m_Order.empty()) return bad("a scene bundle holds no assets");
  if (checkEveryEntry) {
    std::vector<std::uint8_t> bytes;
    // Each accepted asset was appended once, so position i in m_Order is also its entry number.
    for (std::size_t i = 0; i < archive->m_Order.size(); ++i)
      if (!ReadEntry(zip, Format::AssetEntry(i).c_str(), kMaxAssetBytes, bytes, why)) {
        error = where + why;
        return nullptr;
      }
  }
  return archive;
}

BundleArchive::~BundleArchive() {
  // Closes without writing anything back.
  if (m_Zip != nullptr) zip_discard(Z(m_Zip));
}

// The pointer leads into the archive's own map and is valid only while the archive lives.
const BundleArchive::Asset* BundleArchive::Find(const std::string& assetPath) const {
  auto it = m_Assets.find(assetPath);
  return it == m_Assets.end() ? nullptr : &it->second;
}

bool BundleArchive::Read(const Asset& asset, std::vector<std::uint8_t>& bytes, std::string& error) {
  // Reads share one zip handle, which libzip does not allow several threads to use at once.
  std::lock_guard lock(m_Mutex);
  std::string why;
  if (ReadEntry(Z(m_Zip), Format::AssetEntry(asset.index).c_str(), kMaxAssetBytes, bytes, why)) return true;
  error = m_Path.string() + ": " + why;
  return false;
}

}  // namespace Parvelin::Bundles
