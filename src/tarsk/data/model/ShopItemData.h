#pragma once
// A shop offer (one shop item row with its reward rows and the player's bought count), the
// offer as a payment, and the calculation half of the shop utilities.
// No screen of this client calls the new-lineup checks of the music shop and the exchange, nor
// an offer's start-dash window and its period text: no screen draws those marks and texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tarsk/data/model/IConsumeData.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/ShopTables.h"

namespace Tarsk {

class ShopItemData {
 public:
  explicit ShopItemData(MstPtr<Tarsk::ShopItemMst> mst);

  const MstPtr<Tarsk::ShopItemMst>& ShopItemMst() const { return m_ShopItemMst; }
  const std::string& Name() const { return m_ShopItemMst->Name(); }
  std::uint32_t Price() const { return m_ShopItemMst->Price(); }
  // 0: unlimited.
  std::uint32_t BuyLimit() const { return m_ShopItemMst->BuyLimit(); }
  std::int32_t Priority() const { return m_ShopItemMst->Priority(); }
  CONSUME_TYPE ConsumeType() const { return m_ShopItemMst->ConsumeType(); }
  const std::string& BalloonSpriteName() const { return m_ShopItemMst->SpriteName(); }
  const ShopRewardMstTable::RewardList& RewardMstList() const { return m_RewardMstList; }
  // Seconds after the player's start time at which the start-dash window opens and closes.
  std::uint32_t StartdashTime() const { return m_ShopItemMst->StartdashTime(); }
  std::uint32_t StartdashExpireTime() const { return m_ShopItemMst->StartdashTime() + m_ShopItemMst->StartdashExpireTime(); }

  std::int32_t Count = 0;

  std::int32_t Remain() const;
  bool HasLimit() const { return BuyLimit() != 0; }
  bool CanBuy() const { return BuyLimit() == 0 || Remain() > 0; }
  bool IsStartdashLimited() const { return StartdashExpireTime() != 0; }
  bool IsTimeLimited() const;
  bool HasBalloon() const { return !BalloonSpriteName().empty(); }

  // On sale `expiredTime` seconds after the player's start time (bounds exclusive).
  bool IsStartdashPeriodWithIn(std::uint32_t expiredTime) const;
  bool IsStaminaRecovery() const;
  bool IsPackItem() const { return m_RewardMstList && m_RewardMstList->size() > 1; }

 private:
  MstPtr<Tarsk::ShopItemMst> m_ShopItemMst;
  ShopRewardMstTable::RewardList m_RewardMstList;
};

namespace ShopItemDataExtensions {
// Remaining start-dash time "HH:mm"; empty for no offer.
std::string ToPeriodTimeText(const ShopItemData* item);
}  // namespace ShopItemDataExtensions

class ConsumeData final : public IConsumeData {
 public:
  explicit ConsumeData(MstPtr<ShopItemMst> mst) : m_mst(std::move(mst)) {}
  static ConsumeData Create(MstPtr<ShopItemMst> mst) { return ConsumeData(std::move(mst)); }

  std::string Name() const override { return m_mst->Name(); }
  std::int64_t Price() const override { return m_mst->Price(); }
  CONSUME_TYPE ConsumeType() const override { return m_mst->ConsumeType(); }
  POINT_TYPE PointType() const override { return POINT_TYPE::NONE; }
  std::uint32_t DetailId() const override { return 0; }
  std::int32_t Value() const override { return 0; }

 private:
  MstPtr<ShopItemMst> m_mst;
};

namespace ConsumeDataExtensions {
// The held amount of the payment is below its price.
bool IsLack(const IConsumeData& consume);
}  // namespace ConsumeDataExtensions

namespace ConsumeUtils {
// The display name of a payment; empty for NONE, CARD and unknown types, for an item without a
// row and for the points of an unknown event.
std::string GetConsumeName(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId);
std::string GetConsumeName(CONSUME_TYPE type, POINT_TYPE pointType, const ItemMst* item);
}  // namespace ConsumeUtils

namespace ShopUtils {
// Free gems are spent first: (free after, paid after); a shortfall is a negative free amount.
std::pair<std::int64_t, std::int64_t> CalculateGemAmount(std::int64_t price, std::int64_t freeAmount,
                                                         std::int64_t chargeAmount);
// The text's non-digit characters, then its digits as one number with thousands separators
// (any number of digits); a text without digits stays as it is. Empty for no text.
std::string ToPriceCommaString(const std::optional<std::string>& price);
std::string ToPriceCommaString(std::string_view price);
// A song of the music shop, or an exchange item paid with the point type, that the shop save
// section has not seen.
bool DoesMusicShopHaveNewLineup();
bool DoesExchangeItemHaveNewLineup(POINT_TYPE pointType);
// Past the start-dash window, or on a closed release label.
bool IsItemExpired(const ShopItemData& item);
// The purchase switch: the REJECT_PURCHASE_FLAG constant row exists on an open label.
bool CheckRejectPurchaseFlag();
}  // namespace ShopUtils

}  // namespace Tarsk
