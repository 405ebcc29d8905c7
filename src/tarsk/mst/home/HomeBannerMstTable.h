#pragma once
// Banners the home screen turns through: the kind and parameter of a tap, the image, the
// device it is meant for and its display priority.

#include <cstdint>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/HOME_BANNER_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct HomeBannerMst final : IGameMst {
  LUMEVA_MST_ROW(HomeBannerMst, "Tarsk.HomeBannerMst",
                 (std::uint32_t, Id, _id),
                 (HOME_BANNER_TYPE, Type, _type),
                 (std::string, Value, _value),
                 (std::int32_t, DeviceType, _deviceType),
                 (std::string, SpriteName, _spriteName),
                 (std::int32_t, Position, _position),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class HomeBannerMstTable final : public GameMstTableBase<HomeBannerMstTable, HomeBannerMst, std::uint32_t> {
  LUMEVA_MST_TABLE(HomeBannerMstTable, "Mst/home_banner");
  static std::uint32_t KeyOf(const HomeBannerMst& row) { return row.Id(); }

  // The platform number of this client (Android); device type 0 means every device.
  static constexpr std::int32_t DEVICE_TYPE = 2;

  using Condition = System::Func<bool, const HomeBannerMst&>;
  // The banners to show now, in display order: rows of Items for every device or this one
  // whose release label is available now (and that pass `conditionFunction` when it is
  // set), by priority, then by their label's opening time (latest first), then by id, all
  // descending. A new array each call.
  static std::vector<RowPtr> GetHomeBannerItems(const Condition& conditionFunction = nullptr);
};

}  // namespace Tarsk
