#pragma once
// Background images and movies of the home screen and of the screens sharing its background.

#include <cstdint>
#include <string>

#include "tarsk/enums/HOME_BG_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct HomeBgMst final : IGameMst {
  LUMEVA_MST_ROW(HomeBgMst, "Tarsk.HomeBgMst",
                 (std::uint32_t, Id, _id),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, MasterMovieId, _masterMovieId),
                 (HOME_BG_TYPE, HomeBgType, _homeBgType),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class HomeBgMstTable final : public GameMstTableBase<HomeBgMstTable, HomeBgMst, std::uint32_t> {
  LUMEVA_MST_TABLE(HomeBgMstTable, "Mst/home_bg");
  static std::uint32_t KeyOf(const HomeBgMst& row) { return row.Id(); }
};

}  // namespace Tarsk
