/*
 * Builds the confirmation's display data by joining the store product, which gives price, dates
 * and gem amounts, with its master row, which gives the texts and extra rewards.
 */
#include "lumeva/shop/PurchaseConfirmData.h"

#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"

namespace Lumeva::PurchaseConfirm {

ItemData FromProduct(const MirqGameLib::Product& product) {
  ItemData data;
  const auto row = Tarsk::BillingProductMstTable::Get(product.getProductId());
  if (row) {
    data.Name = row->ItemName();
    data.Detail = row->Detail();
  }
  data.PriceText = product.getFormattedPrice();
  // Either date is enough to show a period, but the text is made from the start and end dates.
  if (!product.getLimitedDatetime().empty() || !product.getEndDatetime().empty()) {
    const auto shown = [](const std::string& text) {
      return Fenlow::GameTime::TryParseLocal(text).ToPattern(Fenlow::DateTimePattern::YMD_HM);
    };
    data.PeriodText =
        Tarsk::TextMstTable::GetText("GemShopItem_Season", shown(product.getStartDatetime()), shown(product.getEndDatetime()));
  }
  const auto gems = [](std::int32_t amount) {
    return Tarsk::RewardData(Tarsk::REWARD_TYPE::GEM, 1, amount, 0, Tarsk::GIVE_TYPE::DIRECT);
  };
  // A zero amount gets no row: 100 paid and 0 free gems give a single gem entry. The order of
  // these blocks is the order of the list.
  if (product.getCharge() > 0)
    data.items.push_back({Tarsk::TextMstTable::GetText("ShopCommon_ChargeGem"), gems(product.getCharge())});
  if (product.getFree() > 0)
    data.items.push_back({Tarsk::TextMstTable::GetText("ShopCommon_FreeGem"), gems(product.getFree())});
  if (row) {
    const auto rewards =
        Tarsk::BillingProductRewardMstTable::GetBillingProductRewardMstList(row->MasterBillingProductRewardId());
    // The reward list can be null, which adds nothing.
    if (rewards)
      for (const auto& reward : *rewards) data.items.push_back({std::string(), Tarsk::RewardData(*reward)});
  }
  return data;
}

}  // namespace Lumeva::PurchaseConfirm
