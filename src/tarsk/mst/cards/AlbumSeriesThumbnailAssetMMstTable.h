/*
 * Declares the thumbnail asset row of an album series and the table that finds it by series id.
 */
#pragma once
// A thumbnail asset name and number per album series (loaded with the album tables).

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumSeriesThumbnailAssetMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumSeriesThumbnailAssetMMst, "Tarsk.AlbumSeriesThumbnailAssetMMst",
                 (std::uint32_t, AlbumSeriesId, _albumSeriesId),
                 (std::string, ThumbnailAsset, _thumbnailAsset),
                 (std::uint32_t, ThumbnailAssetEn, _thumbnailAssetEn),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumSeriesThumbnailAssetMMstTable final
    : public GameMstTableBase<AlbumSeriesThumbnailAssetMMstTable, AlbumSeriesThumbnailAssetMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumSeriesThumbnailAssetMMstTable, "Mst/album_series_thumbnail_asset_m");
  // Keyed by the series id itself, so a series has at most one row here, and the id of an
  // AlbumSeriesMMst row can be passed straight to Get.
  static std::uint32_t KeyOf(const AlbumSeriesThumbnailAssetMMst& row) { return row.AlbumSeriesId(); }
};

}  // namespace Tarsk
