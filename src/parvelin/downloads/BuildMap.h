#pragma once
// A group's build map read into a load database, each bundle's URL made by the group
// configuration. The map comes as the bytes of a manifest entry, read by the parser of the
// group's build-map builder (JSON or binary form, see BuildMapDataTable).

#include <string>

#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"

namespace Parvelin::Downloads {

class BuildMap {
 public:
  static constexpr std::size_t kMaxBytes = BuildMapDataTable::kMaxBytes;
  // Success; the client error "Json Parse Error" with the fault after a line break when the
  // bytes are no build map (not a map, a missing or mistyped member, an identifier or asset
  // path twice), for either form; or "BuildMap Create Error" with the fault when the map is
  // broken (an asset path under two bundles or missing from the asset list, a dependency no
  // bundle has). The database is left empty on failure.
  static ResultCode Read(LoadDatabase& database, const Bytes& raw, const FileBuilder<BuildMapDataTable>::Parser& parser,
                         const Platform& platform, const GroupConfig& config, const std::string& extension);
  // The JSON form.
  static ResultCode Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                         const std::string& extension);
  // Fills the database (emptied first) with the table's assets (with their ids) and bundles,
  // linked; throws InvalidDataException on a broken map.
  static void Fill(LoadDatabase& database, const BuildMapDataTable& table, const Platform& platform, const GroupConfig& config,
                   const std::string& extension);
};

}  // namespace Parvelin::Downloads
