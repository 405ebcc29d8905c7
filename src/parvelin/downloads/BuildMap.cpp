#include "parvelin/downloads/BuildMap.h"

#include <string_view>
#include <unordered_map>

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

ResultCode BuildMap::Read(LoadDatabase& database, const Bytes& raw, const FileBuilder<BuildMapDataTable>::Parser& parser,
                          const Platform& platform, const GroupConfig& config, const std::string& extension) {
  database.Clear();
  try {
    if (raw.size() > kMaxBytes) return ParvelinResult::ClientError("Json Parse Error\nthe build map is too large");
    Fill(database, parser(raw), platform, config, extension);
  } catch (const std::exception& e) {
    database.Clear();
    return ParvelinResult::ClientError(std::string("Json Parse Error\n") + e.what());
  }
  return ParvelinResult::Success();
}

ResultCode BuildMap::Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                          const std::string& extension) {
  return Read(database, Bytes(json.begin(), json.end()), &BuildMapDataTable::FromJson, platform, config, extension);
}

void BuildMap::Fill(LoadDatabase& database, const BuildMapDataTable& table, const Platform& platform, const GroupConfig& config,
                    const std::string& extension) {
  database.Clear();
  std::unordered_map<std::string_view, const std::string*> owners;  // asset path -> bundle
  for (const auto* b : table.BundleList())
    for (const auto& path : b->m_assets)
      if (!owners.emplace(path, &b->m_identifier).second)
        throw System::InvalidDataException("asset path twice: " + path + " in " + *owners[path] + " and " + b->m_identifier);
  for (const auto* b : table.BundleList()) {
    CachableBundle bundle{b->m_identifier, b->m_name, b->m_hash, b->m_crc, b->m_fileSize};
    auto url = config.GetUrl(platform, bundle.Name, bundle.Hash, extension);
    database.AddBundle(std::move(bundle), std::move(url), b->m_assets, b->m_dependencies, b->m_labels);
  }
  database.Link();
}

}  // namespace Parvelin::Downloads
