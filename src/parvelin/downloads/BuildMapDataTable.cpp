/*
 * Holds a build map in memory and converts it to and from JSON and NRBF bytes. Both parsers read
 * the two lists into vectors and pass them to TakeLists, which refuses repeated keys and negative
 * sizes, so the two forms obey the same rules there. A table pairs a vector, which keeps the order
 * of first insertion, with a sorted index from key to position in that vector.
 */
#include "parvelin/downloads/BuildMapDataTable.h"

#include "system/Json.h"

#include "parvelin/base/NrbfTable.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

constexpr const char* kBuildMapTableClass = "Parvelin.Downloads.BuildMapDataTable";
namespace Nrbf = System::Serialization::Nrbf;

[[noreturn]] void Fail(const std::string& what) { throw System::InvalidDataException(what); }

std::string Text(const nlohmann::json& j, const char* key) {
  // The contains test comes first because operator[] on a const json must not be given a missing
  // key. A null value counts as mistyped and fails.
  if (!j.contains(key) || !j[key].is_string()) Fail(std::string("\"") + key + "\" must be a text");
  return j[key].get<std::string>();
}

std::string OptionalText(const nlohmann::json& j, const char* key) {
  return j.contains(key) && !j[key].is_null() ? Text(j, key) : std::string();
}

std::vector<std::string> Texts(const nlohmann::json& j, const char* key) {
  std::vector<std::string> out;
  // Missing and null both read as an empty list, so a bundle may leave out its assets,
  // dependencies or labels.
  if (!j.contains(key) || j[key].is_null()) return out;
  if (!j[key].is_array()) Fail(std::string("\"") + key + "\" must be a list");
  for (const auto& v : j[key]) {
    if (!v.is_string()) Fail(std::string("\"") + key + "\" must hold texts");
    out.push_back(v.get<std::string>());
  }
  return out;
}

template <class T>
T Number(const nlohmann::json& j, const char* key, T low, T high) {
  if (!j.contains(key) || !j[key].is_number_integer()) Fail(std::string("\"") + key + "\" must be a whole number");
  // The JSON parser stores a non-negative integer as unsigned and a negative one as signed, so one
  // bound is enough for either. For m_crc, 4294967296 is unsigned and above high, -1 is signed and
  // below low, and both fail. Testing in 64 bits before the conversion keeps a large value from
  // being cut down to one that fits.
  if (j[key].is_number_unsigned() ? j[key].get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                                  : j[key].get<std::int64_t>() < static_cast<std::int64_t>(low))
    Fail(std::string("\"") + key + "\" is out of range");
  return j[key].get<T>();
}

// The result points into root, which must outlive it. Missing and null give nullptr and leave the
// choice to the caller: FromJson refuses that for bundles and accepts it for assets.
const nlohmann::json* List(const nlohmann::json& root, const char* key) {
  if (!root.contains(key) || root[key].is_null()) return nullptr;
  if (!root[key].is_array()) Fail(std::string("\"") + key + "\" must be a list");
  if (root[key].size() > BuildMapDataTable::kMaxRecords) Fail(std::string("\"") + key + "\" has too many entries");
  return &root[key];
}

}  // namespace

template <class Record>
void BuildMapDataTable::Table<Record>::Put(std::string key, Record record) {
  // The current size is the position a new key will get. For a known key emplace leaves the index
  // alone and the record is overwritten in place: putting a, b, a leaves a at 0 and b at 1.
  const auto [it, added] = index.emplace(std::move(key), records.size());
  if (added) records.push_back(std::move(record));
  else records[it->second] = std::move(record);
}

std::vector<const BundleBuildData*> BuildMapDataTable::BundleList() const {
  // The pointers lead into the table's own vector, so a later Add, which may reallocate it, can
  // leave them dangling.
  std::vector<const BundleBuildData*> list;
  for (const auto& record : m_runtimeBundleTable.records) list.push_back(&record);
  return list;
}

std::vector<const AssetBuildData*> BuildMapDataTable::AssetList() const {
  std::vector<const AssetBuildData*> list;
  for (const auto& record : m_runtimeAssetTable.records) list.push_back(&record);
  return list;
}

void BuildMapDataTable::Add(BundleBuildData bundle) {
  // The key is copied out first, since the record holding it is moved in the same call to Put.
  auto key = bundle.m_name;
  m_runtimeBundleTable.Put(std::move(key), std::move(bundle));
}

void BuildMapDataTable::Add(AssetBuildData asset) {
  auto key = asset.m_path;
  m_runtimeAssetTable.Put(std::move(key), std::move(asset));
}

std::string BuildMapDataTable::ToString() const {
  std::string text;
  // Walking the index gives the lines sorted by key, not in the order of BundleList.
  for (const auto& [key, at] : m_runtimeBundleTable.index) text += key + "\n";
  return text;
}

void BuildMapDataTable::TakeLists(std::vector<BundleBuildData> bundles, std::vector<AssetBuildData> assets) {
  for (auto& bundle : bundles) {
    // FromJson has already refused negative sizes through Number; this test catches them in the
    // binary form.
    if (bundle.m_fileSize < 0) Fail("negative size of bundle " + bundle.m_identifier);
    // Put would replace the earlier record without notice, so a repeat must be refused before it.
    if (m_runtimeBundleTable.index.contains(bundle.m_identifier)) Fail("bundle identifier twice: " + bundle.m_identifier);
    auto key = bundle.m_identifier;
    m_runtimeBundleTable.Put(std::move(key), std::move(bundle));
  }
  for (auto& asset : assets) {
    if (m_runtimeAssetTable.index.contains(asset.m_path)) Fail("asset path twice: " + asset.m_path);
    auto key = asset.m_path;
    m_runtimeAssetTable.Put(std::move(key), std::move(asset));
  }
}

Bytes BuildMapDataTable::ToJson(const BuildMapDataTable& table) {
  // ordered_json writes members in the order given here, where plain json would sort them by name.
  auto bundles = nlohmann::ordered_json::array();
  for (const auto& b : table.m_runtimeBundleTable.records)
    bundles.push_back(nlohmann::ordered_json{{"m_name", b.m_name},
                                             {"m_identifier", b.m_identifier},
                                             {"m_assets", b.m_assets},
                                             {"m_dependencies", b.m_dependencies},
                                             {"m_hash", b.m_hash},
                                             {"m_crc", b.m_crc},
                                             {"m_fileSize", b.m_fileSize},
                                             {"m_labels", b.m_labels}});
  auto assets = nlohmann::ordered_json::array();
  for (const auto& a : table.m_runtimeAssetTable.records) assets.push_back({{"m_path", a.m_path}, {"m_guid", a.m_guid}});
  nlohmann::ordered_json root;
  root["m_prefix"] = table.m_prefix;
  root["m_bundleList"] = std::move(bundles);
  root["m_assetDBList"] = std::move(assets);
  const std::string text = root.dump(4);
  return Bytes(text.begin(), text.end());
}

BuildMapDataTable BuildMapDataTable::FromJson(const Bytes& bytes) {
  if (bytes.size() > kMaxBytes) Fail("the build map is too large");
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next test. An empty bundle list passes it.
  const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!root.is_object() || List(root, "m_bundleList") == nullptr) Fail("not a build map");
  std::vector<BundleBuildData> bundles;
  for (const auto& b : *List(root, "m_bundleList")) {
    if (!b.is_object()) Fail("a bundle entry must be an object");
    bundles.push_back({Text(b, "m_name"), Text(b, "m_identifier"), Texts(b, "m_assets"), Texts(b, "m_dependencies"),
                       Text(b, "m_hash"), Number<std::uint32_t>(b, "m_crc", 0, 0xffffffffu),
                       Number<std::int64_t>(b, "m_fileSize", 0, INT64_MAX), Texts(b, "m_labels")});
  }
  std::vector<AssetBuildData> assets;
  if (const auto* list = List(root, "m_assetDBList"))
    for (const auto& a : *list) {
      if (!a.is_object()) Fail("an asset entry must be an object");
      assets.push_back({Text(a, "m_path"), OptionalText(a, "m_guid")});
    }
  BuildMapDataTable table;
  table.m_prefix = OptionalText(root, "m_prefix");
  table.TakeLists(std::move(bundles), std::move(assets));
  return table;
}

Bytes BuildMapDataTable::ToBinary(const BuildMapDataTable& table) {
  NrbfTable::Writer out(kBuildMapTableClass);
  out.Text("m_prefix", table.m_prefix);
  out.List("m_bundleList", table.m_runtimeBundleTable.records);
  out.List("m_assetDBList", table.m_runtimeAssetTable.records);
  return out.Finish();
}

BuildMapDataTable BuildMapDataTable::FromBinary(const Bytes& bytes) {
  // The reader is handed the same byte and record limits that the JSON path tests itself.
  NrbfTable::Reader in(bytes, kBuildMapTableClass, {&Nrbf::RowInfoOf<BundleBuildData>(), &Nrbf::RowInfoOf<AssetBuildData>()},
                       {kMaxBytes, kMaxRecords});
  BuildMapDataTable table;
  table.m_prefix = in.Text("m_prefix");
  table.TakeLists(in.List<BundleBuildData>("m_bundleList"), in.List<AssetBuildData>("m_assetDBList"));
  return table;
}

}  // namespace Parvelin::Downloads
