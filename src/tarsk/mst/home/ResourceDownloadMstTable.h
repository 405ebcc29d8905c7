/*
 * Declares a row of an id, an image name and a release label, and the table that loads such rows
 * from its master data asset and finds them by id.
 */
#pragma once
// Background images of the resource download screen.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ResourceDownloadMst final : IGameMst {
  LUMEVA_MST_ROW(ResourceDownloadMst, "Tarsk.ResourceDownloadMst",
                 (std::uint32_t, Id, _id),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ResourceDownloadMstTable final
    : public GameMstTableBase<ResourceDownloadMstTable, ResourceDownloadMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ResourceDownloadMstTable, "Mst/resource_download");
  // The key is the id column alone, so a lookup takes one number.
  static std::uint32_t KeyOf(const ResourceDownloadMst& row) { return row.Id(); }
};

}  // namespace Tarsk
