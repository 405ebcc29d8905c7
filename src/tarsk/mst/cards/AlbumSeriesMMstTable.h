#pragma once
// Album series: group, series tab, display order, title, card layout and thumbnail; and the
// selection of the series of one album group and tab.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumSeriesMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumSeriesMMst, "Tarsk.AlbumSeriesMMst",
                 (std::uint32_t, AlbumSeriesId, _albumSeriesId),
                 (std::uint32_t, AlbumGroupId, _albumGroupId),
                 (std::uint32_t, AlbumTabId, _albumTabId),
                 (std::uint32_t, OrderNum, _orderNum),
                 (std::string, Name, _name),
                 (std::string, NameEn, _nameEn),
                 (std::uint32_t, LayoutType, _layoutType),
                 (std::string, ThumbnailPath, _thumbnailPath),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumSeriesMMstTable final : public GameMstTableBase<AlbumSeriesMMstTable, AlbumSeriesMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumSeriesMMstTable, "Mst/album_series_m");
  static std::uint32_t KeyOf(const AlbumSeriesMMst& row) { return row.AlbumSeriesId(); }

  // The album group of the common series, listed behind group 1's series of the other tab.
  static constexpr std::uint32_t COMMON_GROUP_ID = 99;
  static constexpr std::uint32_t SERIES_OTHER = 99;

  // The selection of the last UpdateSortItems (empty before the first). Each update makes new
  // lists; a list taken earlier keeps its content. Loads leave the selection alone.
  static std::shared_ptr<const std::vector<RowPtr>> SortedItems();
  static std::shared_ptr<const std::list<RowPtr>> LinkedSortedItems();

  // Selects the series of album group `category` and tab `series` by OrderNum (stable); for
  // group 1 and tab 99 the common group's tab 99 series follow, ordered the same way.
  static void UpdateSortItems(BAND_CATEGORY category, std::uint32_t series);
};

}  // namespace Tarsk
