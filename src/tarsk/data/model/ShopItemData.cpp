/*
 * Combines an offer's table rows with its bought count to answer whether it can be bought, is
 * expired or restores stamina, and holds the helpers for payments and price texts. Offer times are
 * seconds since the player's start, which OfferStatePort supplies, and release labels are checked
 * on top of them. Held amounts, events and seen ids also come through ports, so the results depend
 * on what is installed there.
 */
#include "tarsk/data/model/ShopItemData.h"

#include "fenlow/text/Format.h"
#include "system/Int.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/ShopSaveDataPort.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"

namespace Tarsk {

// The reward lookup reads the member because the parameter has already been moved from. This
// relies on m_ShopItemMst being declared before m_RewardMstList, and the row must not be null.
ShopItemData::ShopItemData(MstPtr<Tarsk::ShopItemMst> mst)
    : m_ShopItemMst(std::move(mst)), m_RewardMstList(ShopRewardMstTable::GetShopRewardMstList(m_ShopItemMst->MasterShopRewardId())) {}

// Goes negative when Count exceeds the limit. For an unlimited offer it is just the negated count,
// so test HasLimit or CanBuy first.
std::int32_t ShopItemData::Remain() const { return System::WrapSub(static_cast<std::int32_t>(BuyLimit()), Count); }

bool ShopItemData::IsTimeLimited() const { return IGameMstExtensions::IsTimeLimited(*m_ShopItemMst); }

bool ShopItemData::IsStartdashPeriodWithIn(std::uint32_t expiredTime) const {
  // An end of 0 means both start and length are 0, so the offer has no window and is on at any
  // time.
  if (StartdashExpireTime() == 0) return true;
  return StartdashTime() < expiredTime && expiredTime < StartdashExpireTime();
}

bool ShopItemData::IsStaminaRecovery() const {
  if (!m_RewardMstList) return false;
  for (const auto& reward : *m_RewardMstList)
    if (reward->Type() == REWARD_TYPE::STAMINA) return true;
  return false;
}

namespace ShopItemDataExtensions {
std::string ToPeriodTimeText(const ShopItemData* item) {
  if (item == nullptr) return {};
  const std::int64_t end = item->StartdashExpireTime();
  const std::int64_t elapsed = OfferStatePort::ElapsedSinceStart();
  // Stops at 0 once the window has closed, so the text never shows a negative time.
  const std::int64_t left = elapsed < end ? end - elapsed : 0;
  // Hours are not wrapped into days and seconds are dropped: 90061 seconds left gives 25 hours and
  // minute 1501 % 60 = 1, so "25:01".
  return Fenlow::StringExtensions::AsFormat("{0:D2}:{1:D2}", left / 3600, left / 60 % 60);
}
}  // namespace ShopItemDataExtensions

namespace ConsumeDataExtensions {
bool IsLack(const IConsumeData& consume) {
  // Strictly below, so holding exactly the price is enough.
  return ConsumeTypeExtensions::GetOwnAmount(consume.ConsumeType(), consume.DetailId()) < consume.Price();
}
}  // namespace ConsumeDataExtensions

namespace ConsumeUtils {

std::string GetConsumeName(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId) {
  switch (type) {
    case CONSUME_TYPE::GEM: return TextMstTable::GetText("Common_Gem");
    case CONSUME_TYPE::CHARGE_GEM: return TextMstTable::GetText("Common_ChargeGem");
    case CONSUME_TYPE::ITEM: {
      const auto item = ItemMstTable::Get(detailId);
      return item ? item->Name() : std::string();
    }
    case CONSUME_TYPE::POINT: return RewardUtils::GetRewardName(REWARD_TYPE::POINT, static_cast<std::uint32_t>(pointType));
    case CONSUME_TYPE::EVENT_POINT: {
      const EventData* event = EventDataPort::GetEventData(detailId);
      return event ? event->EventPointName() : std::string();
    }
    default: return {};
  }
}

std::string GetConsumeName(CONSUME_TYPE type, POINT_TYPE pointType, const ItemMst* item) {
  return GetConsumeName(type, pointType, item ? item->Id() : 0u);
}

}  // namespace ConsumeUtils

namespace ShopUtils {

std::pair<std::int64_t, std::int64_t> CalculateGemAmount(std::int64_t price, std::int64_t freeAmount,
                                                         std::int64_t chargeAmount) {
  // With price 100, 30 free and 80 paid, freeLeft is -70 and total is 10, giving {0, 10}. With
  // only 50 paid the total is -20, giving {-20, 0}.
  const std::int64_t freeLeft = freeAmount - price;
  if (freeLeft >= 0) return {freeLeft, chargeAmount};
  const std::int64_t total = freeLeft + chargeAmount;
  return total >= 0 ? std::pair<std::int64_t, std::int64_t>{0, total} : std::pair<std::int64_t, std::int64_t>{total, 0};
}

std::string ToPriceCommaString(const std::optional<std::string>& price) {
  return price ? ToPriceCommaString(std::string_view(*price)) : std::string();
}

std::string ToPriceCommaString(std::string_view price) {
  if (price.empty()) return {};
  std::string prefix;
  std::string digits;
  // The bytes of a multi-byte UTF-8 sign all lie outside '0' to '9', so they reach the prefix
  // together and in order.
  for (char c : price) (c >= '0' && c <= '9' ? digits : prefix).push_back(c);
  if (digits.empty()) return prefix;
  // Grouped as text, so a number of any length keeps its value.
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  digits = firstSignificant == std::string::npos ? std::string("0") : digits.substr(firstSignificant);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: in "1200" that is at
    // i = 1. The i > 0 test prevents a leading comma in "999".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return prefix + grouped;
}

bool IsItemExpired(const ShopItemData& item) {
  if (item.IsStartdashLimited()) {
    // Widened to signed 64 bits so that a passed end gives a negative value. At the closing second
    // itself left is 0, which already counts as expired.
    const std::int64_t left = static_cast<std::int64_t>(item.StartdashExpireTime()) - OfferStatePort::ElapsedSinceStart();
    if (left < 1) return true;
  }
  return IGameMstExtensions::IsClosed(*item.ShopItemMst());
}

bool DoesMusicShopHaveNewLineup() {
  const auto& read = ShopSaveDataPort::ReadMusicShopIdHash();
  for (const auto& row : MusicShopPriceMstTable::Items())
    if (!read.contains(row->MasterMusicId())) return true;
  return false;
}

bool DoesExchangeItemHaveNewLineup(POINT_TYPE pointType) {
  const auto& read = ShopSaveDataPort::ReadExchangeIdHash();
  for (const auto& row : ExchangeItemMstTable::Items())
    if (row->Value() == static_cast<std::uint32_t>(pointType) && !read.contains(row->Id())) return true;
  return false;
}

bool CheckRejectPurchaseFlag() {
  const auto row = ConstMstTable::Get(ConstId::REJECT_PURCHASE_FLAG);
  return row != nullptr && IGameMstExtensions::IsAvailable(*row);
}

}  // namespace ShopUtils

}  // namespace Tarsk
