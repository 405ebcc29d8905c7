#pragma once
// What a platform product contains before it is bought: name, detail (or, for a subscription,
// a summary the player reads to its end before OK can be pressed), sale period, price, the
// granted contents and the two legal-notice pages. OK starts the purchase.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/PurchaseConfirmData.h"
#include "lumeva/shop/purchase/ShopBillingItem.h"
#include "lumeva/shop/purchase/ShopConfirmItemScroll.h"
#include "lumeva/shop/purchase/ShopPicture.h"
#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

class PurchaseConfirmDialog : public Tarsk::DialogBase {
 public:
  using ItemData = PurchaseConfirm::ItemData;
  using SetItem = PurchaseConfirm::SetItem;

  // From the product and its billing rows, with the header of its shop's type.
  void Init(const MirqGameLib::Product& product, System::Action<> onOk, System::Action<> onCancel);
  void Init(const ItemData& data, System::Action<> onOk, System::Action<> onCancel);
  void SetUI(const ItemData& data);

  bool IsSubscription() const { return m_IsSubscription; }
  bool IsOkEnabled() const { return m_OkEnabled; }
  const ItemData& Data() const { return m_Data; }
  Tarsk::TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  Engine::SceneObject* PeriodLine() const { return m_itemPeriod.Get(); }
  Engine::Image* PackHeader() const { return m_packItem.Get(); }
  // The paid-currency header: the shop's product row of the product.
  Tarsk::UI::ShopBillingItemScrollItem* GemHeader() const { return m_gemShopItem.Get(); }
  Engine::Image* SubscriptionHeader() const { return m_subscriptionItem.Get(); }
  // The summary's scroll position changed (0 = scrolled to its end).
  void OnSummaryScrolled(float verticalPosition);
  void Update() override;

 protected:
  void DoOnDestroy() override { m_HeaderPicture.Dispose(); }

 private:
  void SetHeader(const MirqGameLib::Product& product);
  void SetOkEnabled(bool enabled);

  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_CautionButtons;
  Engine::Ref<Tarsk::UI::ShopConfirmItemScroll> m_ShopConfirmItemScroll;
  Engine::Ref<Engine::SceneObject> m_ItemScroll, m_SummaryScroll;
  Engine::Ref<Tarsk::ScrollRectUI> m_SummaryScrollRect;
  Engine::Ref<Tarsk::TextMeshUI> m_itemDetailText;
  Engine::Ref<Engine::SceneObject> m_itemPeriod;
  Engine::Ref<Tarsk::TextMeshUI> m_itemPeriodText, m_itemPrice, m_summaryText;
  Engine::Ref<Tarsk::UI::ShopBillingItemScrollItem> m_gemShopItem;
  // The small picture of a pack or a subscription, each header shown once its picture arrived.
  Engine::Ref<Engine::Image> m_packItem, m_subscriptionItem;
  ShopPicture m_HeaderPicture;
  std::string m_WebViewTemplate = "periphery/WebViewDialog";
  Engine::Ref<Tarsk::WebViewDialog> m_webViewDialog;
  bool m_IsSubscription = false;
  bool m_OkEnabled = true;
  bool m_WatchSummary = false;
  ItemData m_Data;

 public:
  LUMEVA_COMPONENT_DECLARE(PurchaseConfirmDialog);
};

}  // namespace Lumeva
