/*
 * Turns a gem or pack product into plain texts and flags, then puts them on a list row.
 * ShopProductRowOf makes the decisions from the product, the hide flag and a clock value passed
 * in, and Setup applies the result to the labels and starts the picture load. The cover and the
 * button state are kept apart in SetEnable, which Setup does not redraw.
 */
#include "lumeva/shop/purchase/ShopBillingItem.h"

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/text/LumevaTimeUtil.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

ShopProductRow ShopProductRowOf(const ShopGemData& gem, bool isHideLabel, bool enabled, std::int64_t nowUnix) {
  ShopProductRow row;
  row.enabled = enabled;
  if (const auto& mst = gem.BillingProductMst()) {
    row.detail = mst->ItemDetail();
    row.spriteName = mst->SpriteName();
  }
  const auto& product = gem.Product();
  // Without a store product the row keeps just what the master record gave: price stays empty and
  // both optional labels stay off.
  if (!product) return row;
  row.price = product->getFormattedPrice();
  // The limited date wins over the end date, which is used when the limited one is empty.
  const std::string deadline = !product->getLimitedDatetime().empty() ? product->getLimitedDatetime() : product->getEndDatetime();
  if (!isHideLabel && !deadline.empty()) {
    const auto at = Fenlow::GameTime::TryParseLocal(deadline);
    // Strictly later than now: with nowUnix 1000, a deadline at 1000 shows nothing and one at 1001
    // shows its remaining time.
    row.showDeadline = at.UnixTime() > nowUnix;
    if (row.showDeadline) row.deadline = LumevaTimeUtil::RemainTimeText(at);
  }
  if (!isHideLabel && product->getLimitedCount() != 0) {
    row.showCount = true;
    row.count = Tarsk::TextMstTable::GetText("GemShopItem_LimitAmount", product->getLimitedCount());
  }
  return row;
}

}  // namespace Lumeva

namespace Tarsk::UI {

void ShopRowsShow(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShopRowsText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShopBillingItemScrollItem::Setup(const Lumeva::ShopGemData& shopGemData, bool isHideLabel) {
  const auto view = Lumeva::ShopProductRowOf(shopGemData, isHideLabel, m_Enable, Fenlow::GameTime::NowUnixTime());
  const auto& mst = shopGemData.BillingProductMst();
  ShopRowsText(m_NameText, mst ? mst->ItemName() : std::string());
  const Engine::Ref<Engine::SceneObject> plain = m_DefaultIcon;
  // Shown again on each Setup, because a row bound earlier may have hidden it for its own picture.
  // The callback below hides it once a sprite is found, so the icon also covers the loading time.
  ShopRowsShow(plain, true);
  const std::string sprite = mst ? mst->SpriteName() : std::string();
  m_Picture.Load(
      m_ItemImage.Get(),
      [this, sprite](Tarsk::SpriteCallback done) { return Tarsk::ShopItemLoader::LoadSprite(this, sprite, std::move(done)); },
      [plain](bool found) { ShopRowsShow(plain, !found); });
  ShopRowsText(m_DetailText, view.detail);
  ShopRowsText(m_PriceText, view.price);
  ShopRowsShow(m_DeadlineObject, view.showDeadline);
  ShopRowsText(m_DeadlineText, view.deadline);
  ShopRowsShow(m_CountObject, view.showCount);
  ShopRowsText(m_CountText, view.count);
}

void ShopBillingItemScrollItem::OnDestroy() {
  // Goes before the base cleanup so that a sprite arriving late no longer touches this row's image
  // or icon.
  m_Picture.Dispose();
  ScrollItemBase::OnDestroy();
}

void ShopBillingItemScrollItem::SetBuyAction(System::Action<> action) {
  if (m_BuyButton) m_BuyButton->SetOnClick(std::move(action));
}

void ShopBillingItemScrollItem::SetEnable(bool enable) {
  m_Enable = enable;
  ShopRowsShow(m_CannotBuyCover, !enable);
  if (m_BuyButton) m_BuyButton->SetEnable(enable);
}

LUMEVA_COMPONENT_DEFINE(ShopBillingItemScrollItem, "Tarsk.UI.ShopBillingItemScrollItem", m_NameText, m_DetailText, m_PriceText,
                        m_DeadlineText, m_CountText, m_DeadlineObject, m_CountObject, m_CannotBuyCover, m_BuyButton, m_ItemImage,
                        m_DefaultIcon);

}  // namespace Tarsk::UI
