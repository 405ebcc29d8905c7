#pragma once
// One exchange offer: its exchange item row, its reward row and how often the player took it
// in the current reset period.

#include <cstdint>
#include <optional>
#include <string>

#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/mst/gacha/ExchangeTables.h"

namespace Tarsk {

class ExchangeItemData {
 public:
  explicit ExchangeItemData(MstPtr<Tarsk::ExchangeItemMst> mst);
  // The offer of the first exchange item row paid like the exchange; none without one.
  static std::optional<ExchangeItemData> CreateFirstItemSampleDataForExchange(const ExchangeMst& exchangeMst);

  const MstPtr<Tarsk::ExchangeItemMst>& ExchangeItemMst() const { return m_ExchangeItemMst; }
  // None when the reward set has no row; such an offer can never be taken.
  const MstPtr<Tarsk::ExchangeItemRewardMst>& ExchangeItemRewardMst() const { return m_ExchangeItemRewardMst; }
  bool IsRewardCountable() const { return m_IsRewardCountable; }

  std::int32_t ExchangeCount = 0;
  void SetExchangeCount(std::int32_t exchangeCount) { ExchangeCount = exchangeCount; }

  std::uint32_t ExchangeItemId() const { return m_ExchangeItemMst->Id(); }
  std::uint32_t EventId() const { return m_ExchangeItemMst->MasterEventId(); }
  std::uint32_t ExchangeItemRewardId() const { return m_ExchangeItemMst->MasterExchangeItemRewardId(); }
  CONSUME_TYPE ConsumeType() const { return m_ExchangeItemMst->ConsumeType(); }
  std::uint32_t Value() const { return m_ExchangeItemMst->Value(); }
  POINT_TYPE PointType() const { return static_cast<POINT_TYPE>(m_ExchangeItemMst->Value()); }
  std::int32_t PointAmount() const { return m_ExchangeItemMst->Amount(); }
  std::int32_t ExchangeLimit() const { return m_ExchangeItemMst->ExchangeLimit(); }
  TIME_RESET_TYPE TimeResetType() const { return m_ExchangeItemMst->TimeResetType(); }
  const Fenlow::GameTime& RecommendMarkClosedAt() const { return m_ExchangeItemMst->RecommendMarkClosedAt(); }
  std::int32_t Priority() const { return m_ExchangeItemMst->Priority(); }

  bool IsLimited() const { return ExchangeLimit() > 0; }
  bool IsSoldOut() const { return ExchangeLimit() >= 1 && ExchangeCount >= ExchangeLimit(); }
  // The recommend mark shows until its closing second (inclusive).
  bool IsRecommended() const;
  // The player has seen the offer (its id is in the shop save section's read exchange ids).
  bool IsRead() const;

  // The name of what is paid; none for the currency of an event the client does not know.
  std::optional<std::string> GetPointName() const;
  // The held amount of what is paid; 0 for the currency of an unknown event.
  std::int64_t GetOwnPointAmount() const;
  REWARD_TYPE ConvertRewardTypeToConsumeType() const;

 private:
  MstPtr<Tarsk::ExchangeItemMst> m_ExchangeItemMst;
  MstPtr<Tarsk::ExchangeItemRewardMst> m_ExchangeItemRewardMst;
  bool m_IsRewardCountable = false;
};

namespace ExchangeItemUtils {
// How many more times the offer can be taken with `ownPointAmount` held, within its limit and
// the reward's holding room.
std::int32_t CalcExchangeLimit(const ExchangeItemData& exchangeData, std::int32_t ownPointAmount);
std::string GetExchangeName(POINT_TYPE pointType);
inline std::string GetExchangeName(const ExchangeItemData& exchangeData) { return GetExchangeName(exchangeData.PointType()); }
}  // namespace ExchangeItemUtils

}  // namespace Tarsk
