#pragma once
// A group's build map read into a load database, each bundle's URL made by the group
// configuration. The map comes as the bytes of a manifest entry, read by the parser of the
// group's build-map builder (JSON or binary form, see BuildMapDataTable).
//
// The game's groups read no build map: their bundles come from the game's own bundle manifest
// and its load database (Tarsk::Downloads::TarskLoadDatabase, chosen by ConfigGroup's
// UseGameDatabase, which the shipped configuration never turns off), merged by the asset
// manager in the same way. The content build still writes the build map of every version
// ("buildMap" in the manifest bundle) for the content tools and for a group configured with
// the library's database; this reader serves such a group.

#include <memory>
#include <string>

#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"

namespace Parvelin::Downloads {

class IAssetManager;

// Makes the run-time record of a bundle of a build map. The group configuration has no
// extension of its own here, so the maker is given the manager's.
class IRuntimeBundleDataCreater {
 public:
  virtual ~IRuntimeBundleDataCreater() = default;
  virtual std::unique_ptr<RuntimeBundleData> Create(IAssetManager* manager, const BundleBuildData& build, const Platform& platform,
                                                    const GroupConfig& config, const std::string& extension) const = 0;
};

// A new record over the bundle's build record: its URL and its save location made by the group
// configuration from the platform, name, hash and extension, with its labels; deep references
// reach the listed dependencies. The record asks the manager whether it is cached.
class RuntimeBundleDataCreater final : public IRuntimeBundleDataCreater {
 public:
  std::unique_ptr<RuntimeBundleData> Create(IAssetManager* manager, const BundleBuildData& build, const Platform& platform,
                                            const GroupConfig& config, const std::string& extension) const override;
  static const RuntimeBundleDataCreater& Default();
};

class BuildMap {
 public:
  static constexpr std::size_t kMaxBytes = BuildMapDataTable::kMaxBytes;
  // Success; the client error "Json Parse Error" with the fault after a line break when the
  // bytes are no build map (not a map, a missing or mistyped member, an identifier or asset
  // path twice), for either form; or "BuildMap Create Error" with the fault when the map is
  // broken (an asset path under two bundles or missing from the asset list, a dependency no
  // bundle has). The database is left empty on failure.
  // Records are made by `creater`, handed `manager`.
  static ResultCode Read(LoadDatabase& database, const Bytes& raw, const FileBuilder<BuildMapDataTable>::Parser& parser,
                         const Platform& platform, const GroupConfig& config, const std::string& extension,
                         const IRuntimeBundleDataCreater& creater = RuntimeBundleDataCreater::Default(),
                         IAssetManager* manager = nullptr);
  // The JSON form.
  static ResultCode Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                         const std::string& extension, IAssetManager* manager = nullptr);
  // Fills the database (emptied first) with the table's assets (with their ids) and bundles,
  // linked; throws InvalidDataException on a broken map.
  static void Fill(LoadDatabase& database, const BuildMapDataTable& table, const Platform& platform, const GroupConfig& config,
                   const std::string& extension, const IRuntimeBundleDataCreater& creater = RuntimeBundleDataCreater::Default(),
                   IAssetManager* manager = nullptr);
};

}  // namespace Parvelin::Downloads
