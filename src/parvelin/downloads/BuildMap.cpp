/*
 * Turns the bytes of a build map into a filled load database, or into a client error carrying the
 * fault. Read empties the database, has the given parser make a table and hands it to Fill, which
 * adds assets, then bundles, then links them. Standard exceptions from parsing, checking or
 * filling become result codes in Read, while a direct caller of Fill gets them as thrown.
 */
#include "parvelin/downloads/BuildMap.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

// Asset path -> the bundle listing it; a path under two bundles cannot be read.
std::unordered_map<std::string_view, const std::string*> CheckAssetsOnce(const BuildMapDataTable& table) {
  // Keys view the table's path strings and values point at its identifiers, so the table must
  // outlive this map unchanged. A repeat within one bundle fails too: x.png twice in bundle a
  // gives "asset path twice: x.png in a and a".
  std::unordered_map<std::string_view, const std::string*> owners;
  for (const auto* b : table.BundleList())
    for (const auto& path : b->m_assets)
      if (auto [it, added] = owners.emplace(path, &b->m_identifier); !added)
        throw System::InvalidDataException("asset path twice: " + path + " in " + *it->second + " and " + b->m_identifier);
  return owners;
}

}  // namespace

std::unique_ptr<RuntimeBundleData> RuntimeBundleDataCreater::Create(IAssetManager* manager, const BundleBuildData& build,
                                                                    const Platform& platform, const GroupConfig& config,
                                                                    const std::string& extension) const {
  CachableBundle bundle{build.m_identifier, build.m_name, build.m_hash, build.m_crc, build.m_fileSize};
  // Both locations are made before the record, because the call below moves bundle away, its Name
  // and Hash included.
  auto url = config.GetUrl(platform, bundle.Name, bundle.Hash, extension);
  auto savePath = config.GetSaveLocation(platform, bundle.Name, bundle.Hash, extension);
  return std::make_unique<RuntimeBundleData>(std::move(bundle), std::move(url), build.m_labels, DeepReach::Listed, manager,
                                             std::move(savePath));
}

const RuntimeBundleDataCreater& RuntimeBundleDataCreater::Default() {
  static const RuntimeBundleDataCreater creater;
  return creater;
}

ResultCode BuildMap::Read(LoadDatabase& database, const Bytes& raw, const FileBuilder<BuildMapDataTable>::Parser& parser,
                          const Platform& platform, const GroupConfig& config, const std::string& extension,
                          const IRuntimeBundleDataCreater& creater, IAssetManager* manager) {
  database.Clear();
  std::optional<BuildMapDataTable> table;
  try {
    // The limit is inclusive and tested before the parser runs: 67108864 bytes pass, one more is
    // refused.
    if (raw.size() > kMaxBytes) return ParvelinResult::ClientError("Json Parse Error\nthe build map is too large");
    table.emplace(parser(raw));
    CheckAssetsOnce(*table);
  } catch (const std::exception& e) {
    return ParvelinResult::ClientError(std::string("Json Parse Error\n") + e.what());
  }
  try {
    Fill(database, *table, platform, config, extension, creater, manager);
  } catch (const std::exception& e) {
    // Fill can throw with assets or bundles already added, so the partial content is dropped here.
    database.Clear();
    return ParvelinResult::ClientError(std::string("BuildMap Create Error\n") + e.what());
  }
  return ParvelinResult::Success();
}

ResultCode BuildMap::Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                          const std::string& extension, IAssetManager* manager) {
  return Read(database, Bytes(json.begin(), json.end()), &BuildMapDataTable::FromJson, platform, config, extension,
              RuntimeBundleDataCreater::Default(), manager);
}

void BuildMap::Fill(LoadDatabase& database, const BuildMapDataTable& table, const Platform& platform, const GroupConfig& config,
                    const std::string& extension, const IRuntimeBundleDataCreater& creater, IAssetManager* manager) {
  database.Clear();
  const auto owners = CheckAssetsOnce(table);
  // The asset list first (with each asset's id); every asset a bundle lists must be in it.
  std::unordered_set<std::string_view> listed;
  for (const auto* a : table.AssetList()) {
    database.AddAsset(a->m_path, a->m_guid);
    listed.insert(a->m_path);
  }
  // The check runs one way: a listed asset that no bundle holds is accepted. owners is unordered,
  // so which of several missing paths gets reported is not fixed.
  for (const auto& [path, owner] : owners)
    if (!listed.contains(path))
      throw System::InvalidDataException("asset path " + std::string(path) + " of bundle " + *owner + " not in the asset list");
  for (const auto* b : table.BundleList())
    database.AddBundle(creater.Create(manager, *b, platform, config, extension), b->m_assets, b->m_dependencies);
  // Linking waits for the last bundle, since a bundle may depend on one later in the list.
  database.Link();
}

}  // namespace Parvelin::Downloads
