/*
 * Joins an exchange item row with its reward row and answers what the offer costs, what the player
 * holds and how often it can still be taken. The constructor resolves the reward row once, while
 * names, held amounts, read marks and the clock are looked up on every call, so an offer kept for
 * a while still gives current answers. CalcExchangeLimit combines the price, the exchange count
 * set from outside and the reward's holding room.
 */
#include "tarsk/data/model/ExchangeItemData.h"

#include <algorithm>

#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/ShopSaveDataPort.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {

// The row must not be null, since the accessors dereference it. A reward set can have several
// rows; the first in table order is kept.
ExchangeItemData::ExchangeItemData(MstPtr<Tarsk::ExchangeItemMst> mst) : m_ExchangeItemMst(std::move(mst)) {
  for (const auto& row : ExchangeItemRewardMstTable::Items())
    if (row->Id() == m_ExchangeItemMst->MasterExchangeItemRewardId()) {
      m_ExchangeItemRewardMst = row;
      break;
    }
  m_IsRewardCountable = m_ExchangeItemRewardMst && RewardTypeExtensions::IsCountable(m_ExchangeItemRewardMst->Type());
}

// Consume type and value must both match, as the same value can name an item under one type and a
// point under another.
std::optional<ExchangeItemData> ExchangeItemData::CreateFirstItemSampleDataForExchange(const ExchangeMst& exchangeMst) {
  for (const auto& row : ExchangeItemMstTable::Items())
    if (row->ConsumeType() == exchangeMst.ConsumeType() && row->Value() == exchangeMst.Value())
      return ExchangeItemData(row);
  return std::nullopt;
}

bool ExchangeItemData::IsRead() const { return ShopSaveDataPort::ReadExchangeIdHash().contains(ExchangeItemId()); }

bool ExchangeItemData::IsRecommended() const {
  const std::int64_t closedAt = RecommendMarkClosedAt().UnixTime();
  return closedAt != 0 && closedAt >= Fenlow::GameTime::NowUnixTime();
}

// An empty string stands for a missing item row or a consume type without a name here, while
// nullopt is kept for an event currency that can't be found.
std::optional<std::string> ExchangeItemData::GetPointName() const {
  switch (ConsumeType()) {
    case CONSUME_TYPE::ITEM: {
      const auto item = ItemMstTable::Get(Value());
      return item ? item->Name() : std::string();
    }
    case CONSUME_TYPE::POINT: return RewardUtils::GetRewardName(REWARD_TYPE::POINT, Value());
    case CONSUME_TYPE::EVENT_POINT: {
      const EventData* event = EventDataPort::GetEventData(EventId());
      const EventPointData* currency = event ? event->GetEventPointData(EVENT_POINT_TYPE::NONE) : nullptr;
      if (!currency) return std::nullopt;
      return currency->EventPointName();
    }
    default: return std::string();
  }
}

std::int64_t ExchangeItemData::GetOwnPointAmount() const {
  switch (ConsumeType()) {
    case CONSUME_TYPE::ITEM:
    case CONSUME_TYPE::POINT: return ConsumeTypeExtensions::GetOwnAmount(ConsumeType(), Value());
    case CONSUME_TYPE::EVENT_POINT: {
      const EventData* event = EventDataPort::GetEventData(EventId());
      return event ? event->EventCurrencyAmount() : 0;
    }
    default: return 0;
  }
}

REWARD_TYPE ExchangeItemData::ConvertRewardTypeToConsumeType() const {
  switch (ConsumeType()) {
    case CONSUME_TYPE::GEM:
    case CONSUME_TYPE::CHARGE_GEM: return REWARD_TYPE::GEM;
    case CONSUME_TYPE::CARD: return REWARD_TYPE::CARD;
    case CONSUME_TYPE::ITEM: return REWARD_TYPE::ITEM;
    case CONSUME_TYPE::POINT: return REWARD_TYPE::POINT;
    case CONSUME_TYPE::EVENT_POINT: return REWARD_TYPE::EVENT_POINT_PICK;
    default: return REWARD_TYPE::NONE;
  }
}

namespace ExchangeItemUtils {

// Takes the smallest of three counts. With price 1, limit 5, 4 taken, 1000 held and room for 100
// of a reward of 10, they are 1000, 1 and 10, so the result is 1.
std::int32_t CalcExchangeLimit(const ExchangeItemData& exchangeData, std::int32_t ownPointAmount) {
  const std::int32_t price = exchangeData.PointAmount();
  // A price of 0 gives 0 exchanges and keeps the division from failing.
  std::int64_t byPoints = price == 0 ? 0 : static_cast<std::int64_t>(ownPointAmount) / price;
  if (exchangeData.IsLimited())
    byPoints = std::min<std::int64_t>(byPoints, static_cast<std::int64_t>(exchangeData.ExchangeLimit()) - exchangeData.ExchangeCount);
  const auto& reward = exchangeData.ExchangeItemRewardMst();
  if (!reward || reward->Amount() < 1) return 0;
  const std::int64_t room = RewardUtils::GetRewardLimitAmount(*reward) - RewardUtils::GetRewardOwnAmount(*reward);
  // Part of a reward can't be granted: room 9 for a reward of 10 gives 0. A negative room, when
  // more than the limit is held, ends here too.
  if (room < reward->Amount()) return 0;
  const std::int64_t byRoom = room / reward->Amount();
  // Compared in single precision: counts above 2^24 lose precision.
  const float smaller = std::min(static_cast<float>(byPoints), static_cast<float>(byRoom));
  // 2147483520 is the largest float below 2^31; INT32_MAX itself would round up to 2^31, which the
  // cast can't represent.
  return static_cast<std::int32_t>(std::clamp(smaller, -2147483648.0f, 2147483520.0f));
}

std::string GetExchangeName(POINT_TYPE pointType) {
  return TextMstTable::GetText(pointType == POINT_TYPE::COIN ? "Exchange_Name_Purchase" : "Exchange_Name_Exchange");
}

}  // namespace ExchangeItemUtils

}  // namespace Tarsk
