#pragma once
// The coin shop: offers bought with in-game currencies and the reward sets they grant (the
// same sets serve a shop page's buy-all offer).

#include <cstdint>
#include <string>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/TIME_RESET_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/mst/gacha/RewardSetMstTable.h"

namespace Tarsk {

// One offer. BuyLimit 0: no limit. Both start-dash fields 0: no starter window.
struct ShopItemMst final : IGameMst {
  LUMEVA_MST_ROW(ShopItemMst, "Tarsk.ShopItemMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::uint32_t, MasterBillingShopId, _masterBillingShopId),
                 (CONSUME_TYPE, ConsumeType, _consumeType),
                 (std::uint32_t, Price, _price),
                 (std::uint32_t, MasterShopRewardId, _masterShopRewardId),
                 (std::uint32_t, BuyLimit, _buyLimit),
                 (std::uint32_t, StartdashTime, _startdashTime),
                 (std::uint32_t, StartdashExpireTime, _startdashExpireTime),
                 (std::int32_t, Priority, _priority),
                 (std::string, SpriteName, _spriteName),
                 (TIME_RESET_TYPE, TimeResetType, _timeResetType),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ShopItemMstTable final : public GameMstTableBase<ShopItemMstTable, ShopItemMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ShopItemMstTable, "Mst/shop_item");
  static std::uint32_t KeyOf(const ShopItemMst& row) { return row.Id(); }
};

// One reward of a set; IsBonus non-zero marks a bonus of the offer.
struct ShopRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(ShopRewardMst, "Tarsk.ShopRewardMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (REWARD_TYPE, Type, _type),
                 (GIVE_TYPE, GiveType, _giveType),
                 (std::uint32_t, Value, _value),
                 (std::uint32_t, IsBonus, _isBonus),
                 (std::int32_t, Level, _level),
                 (std::int32_t, Amount, _amount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ShopRewardMstTable final : public RewardSetMstTableBase<ShopRewardMstTable, ShopRewardMst> {
  LUMEVA_MST_TABLE(ShopRewardMstTable, "Mst/shop_reward");

  // The rows of a reward set in file order; an empty list when the set has no row.
  static RewardList GetShopRewardMstList(std::uint32_t shopRewardId) { return GetSet(shopRewardId); }
};

}  // namespace Tarsk
