#pragma once
// The build map of a bundle group in its JSON form:
//   {"m_prefix": "", "m_bundleList": [{"m_name", "m_identifier", "m_assets", "m_dependencies",
//    "m_hash", "m_crc", "m_fileSize", "m_labels"}], "m_assetDBList": [{"m_path", "m_guid"}]}
// read into a load database, each bundle's URL made by the group configuration.

#include <string>

#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"

namespace Parvelin::Downloads {

class BuildMap {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
  // Success, or a client error naming the fault (not JSON, a missing or mistyped member, an
  // identifier or asset path twice); the database is left empty on failure. Dependencies are
  // linked, unknown ones skipped.
  static ResultCode Read(LoadDatabase& database, const std::string& json, const Platform& platform, const GroupConfig& config,
                         const std::string& extension);
};

}  // namespace Parvelin::Downloads
