#pragma once
// Exchanges, where a currency (an item, a point or an event's points) is traded for rewards:
// the exchanges, their offers and the offers' reward sets. An exchange's offers are the offer
// rows whose ConsumeType and Value equal the exchange's.

#include <cstdint>
#include <string>
#include <tuple>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/EXCHANGE_TAB.h"
#include "tarsk/enums/EXCHANGE_TYPE.h"
#include "tarsk/enums/TIME_RESET_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

// DisplayControlFlag non-zero: left out of the exchange top while the player owns none of item Value.
struct ExchangeMst final : IGameMst {
  LUMEVA_MST_ROW(ExchangeMst, "Tarsk.ExchangeMst",
                 (std::uint32_t, Id, _id),
                 (EXCHANGE_TYPE, ExchangeType, _exchangeType),
                 (CONSUME_TYPE, ConsumeType, _consumeType),
                 (std::uint32_t, Value, _value),
                 (std::string, BannerSpriteName, _bannerSpriteName),
                 (std::string, Name, _name),
                 (EXCHANGE_TAB, ExchangeTab, _exchangeTab),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, DisplayControlFlag, _displayControlFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ExchangeMstTable final : public GameMstTableBase<ExchangeMstTable, ExchangeMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ExchangeMstTable, "Mst/exchange");
  static std::uint32_t KeyOf(const ExchangeMst& row) { return row.Id(); }
  // Gives the card acquisition texts of exchanged cards the exchanges' names.
  static void LoadPostProcess();
};

// One offer. ExchangeLimit 0 or less: no limit.
struct ExchangeItemMst final : IGameMst {
  LUMEVA_MST_ROW(ExchangeItemMst, "Tarsk.ExchangeItemMst",
                 (std::uint32_t, Id, _id),
                 (CONSUME_TYPE, ConsumeType, _consumeType),
                 (std::uint32_t, Value, _value),
                 (std::int32_t, Amount, _amount),
                 (std::uint32_t, MasterExchangeItemRewardId, _masterExchangeItemRewardId),
                 (std::int32_t, ExchangeLimit, _exchangeLimit),
                 (TIME_RESET_TYPE, TimeResetType, _timeResetType),
                 (std::string, RecommendMarkClosedAtText, _recommendMarkClosedAt),
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // RecommendMarkClosedAt from its UTC text; an empty or unreadable text gives unix time 0 (no mark).
  void AfterParsed() override;
  const Fenlow::GameTime& RecommendMarkClosedAt() const { return m_RecommendMarkClosedAt; }

 private:
  Fenlow::GameTime m_RecommendMarkClosedAt;
};

class ExchangeItemMstTable final : public GameMstTableBase<ExchangeItemMstTable, ExchangeItemMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ExchangeItemMstTable, "Mst/exchange_item");
  static std::uint32_t KeyOf(const ExchangeItemMst& row) { return row.Id(); }
};

struct ExchangeItemRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(ExchangeItemRewardMst, "Tarsk.ExchangeItemRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class ExchangeItemRewardMstTable final
    : public GameMstTableBase<ExchangeItemRewardMstTable, ExchangeItemRewardMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(ExchangeItemRewardMstTable, "Mst/exchange_item_reward");
  static auto KeyOf(const ExchangeItemRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
