/*
 * Declares the price row of a song and its table. The key is the song's id, as the row has no id
 * of its own.
 */
#pragma once
// Prices of the songs sold in the music shop, one per song.

#include <cstdint>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct MusicShopPriceMst final : IGameMst {
  LUMEVA_MST_ROW(MusicShopPriceMst, "Tarsk.MusicShopPriceMst",
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (CONSUME_TYPE, ConsumeType, _consumeType),
                 (std::uint32_t, Value, _value),
                 (std::int32_t, Amount, _amount),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MusicShopPriceMstTable final : public GameMstTableBase<MusicShopPriceMstTable, MusicShopPriceMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MusicShopPriceMstTable, "Mst/music_shop_price");
  // A song cannot have two prices, for instance in two consume types, because both rows would have
  // the same key.
  static std::uint32_t KeyOf(const MusicShopPriceMst& row) { return row.MasterMusicId(); }
};

}  // namespace Tarsk
