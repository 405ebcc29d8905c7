#pragma once
// A paid-currency or pack product as a row: its name, picture (over a plain icon that stays when
// the product has none), detail, price, and, unless hidden, the time left to its deadline and its
// limited count. The shop's paid-currency and pack lists use it, and so does the purchase
// confirmation as its paid-currency header.
// A deadline that has already passed, or that does not read as a date-time, shows no deadline
// label: a time left would be wrong for it (the remaining-time text never goes below one
// minute, so it would promise a minute that is not there).

#include <cstdint>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/ShopBilling.h"
#include "lumeva/shop/purchase/ShopPicture.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

// The texts of one paid-currency or pack row.
struct ShopProductRow {
  std::string detail;
  std::string price;
  bool showDeadline = false;
  std::string deadline;  // the time left to the deadline
  bool showCount = false;
  std::string count;     // "GemShopItem_LimitAmount" with the limited count
  bool enabled = false;
  std::string spriteName;
};
ShopProductRow ShopProductRowOf(const ShopGemData& gem, bool isHideLabel, bool enabled, std::int64_t nowUnix);

}  // namespace Lumeva

namespace Tarsk::UI {

// The shop rows' optional parts: shown or hidden, a label written, each when the row has it.
void ShopRowsShow(const Engine::Ref<Engine::SceneObject>& object, bool shown);
void ShopRowsText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text);

class ShopBillingItemScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(const Lumeva::ShopGemData& shopGemData, bool isHideLabel);
  void SetBuyAction(System::Action<> action);
  void SetEnable(bool enable);
  Tarsk::ButtonEvent* BuyButton() const { return m_BuyButton.Get(); }
  bool IsEnable() const { return m_Enable; }
  Engine::Image* ItemImage() const { return m_ItemImage.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_NameText.Get(); }
  Tarsk::TextMeshUI* PriceText() const { return m_PriceText.Get(); }

 protected:
  void OnDestroy() override;

  Engine::Ref<Tarsk::TextMeshUI> m_NameText, m_DetailText, m_PriceText, m_DeadlineText, m_CountText;
  Engine::Ref<Engine::SceneObject> m_DeadlineObject, m_CountObject, m_CannotBuyCover;
  // The product's picture over the plain gem icon, which stays when the product has none.
  Engine::Ref<Engine::Image> m_ItemImage;
  Engine::Ref<Engine::SceneObject> m_DefaultIcon;
  Lumeva::ShopPicture m_Picture;
  Engine::Ref<Tarsk::ButtonEvent> m_BuyButton;
  bool m_Enable = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopBillingItemScrollItem);
};

}  // namespace Tarsk::UI
