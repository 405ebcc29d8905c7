#pragma once
// What a gacha offer costs and gives: price options, rarity entries with their weights, pools
// of drawable entries and the bonus rewards of a price option. Every table is keyed by
// (id, number): "id" names a set of rows, "number" one row of the set.

#include <cstdint>
#include <tuple>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

// One price option. LimitCount / DailyLimitCount of 0 or less: no limit.
struct LotteryPriceMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryPriceMst, "Tarsk.LotteryPriceMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (CONSUME_TYPE, ConsumeType, _consumeType),
                 (std::int32_t, Count, _count),
                 (std::int32_t, Price, _price),
                 (std::int32_t, LimitCount, _limitCount),
                 (std::int32_t, DailyLimitCount, _dailyLimitCount),
                 (std::uint32_t, MasterItemId, _masterItemId),
                 (std::uint32_t, MasterLotteryRewardId, _masterLotteryRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryPriceMstTable final
    : public GameMstTableBase<LotteryPriceMstTable, LotteryPriceMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LotteryPriceMstTable, "Mst/lottery_price");
  static auto KeyOf(const LotteryPriceMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// One rarity entry; PickupRatio is the share (in ten-thousandths) of its rate on pickup entries.
struct LotteryRarityMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryRarityMst, "Tarsk.LotteryRarityMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (std::uint32_t, MasterLotteryItemId, _masterLotteryItemId),
                 (RARITY, Rarity, _rarity),
                 (std::int32_t, Ratio, _ratio),
                 (std::int32_t, PickupRatio, _pickupRatio),
                 (std::uint32_t, Ensured, _ensured),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryRarityMstTable final
    : public GameMstTableBase<LotteryRarityMstTable, LotteryRarityMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LotteryRarityMstTable, "Mst/lottery_rarity");
  static auto KeyOf(const LotteryRarityMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// One pool entry: a card (CARD) or an item (ITEM) with its amount.
struct LotteryItemMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryItemMst, "Tarsk.LotteryItemMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (REWARD_TYPE, Type, _type),
                 (std::uint32_t, Value, _value),
                 (std::int32_t, Amount, _amount),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, Pickup, _pickup),
                 (std::uint32_t, Show, _show),
                 (std::uint32_t, BoxCount, _boxCount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryItemMstTable final
    : public GameMstTableBase<LotteryItemMstTable, LotteryItemMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LotteryItemMstTable, "Mst/lottery_item");
  static auto KeyOf(const LotteryItemMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// One bonus reward of a price option's reward set.
struct LotteryRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(LotteryRewardMst, "Tarsk.LotteryRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class LotteryRewardMstTable final
    : public GameMstTableBase<LotteryRewardMstTable, LotteryRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LotteryRewardMstTable, "Mst/lottery_reward");
  static auto KeyOf(const LotteryRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
