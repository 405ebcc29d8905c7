#pragma once
// ShopScene: the shop screen. A strip of banners, one per shop page with something to sell
// now, and the page of the selected banner: paid currency, shop items, passes and packs, or the
// membership. Item purchases go through the item confirmation and the shop-buy call; paid
// purchases through the paid-currency logic, after which the product bought is asked about
// again, so a one-time product stops being buyable. Every call ends once and releases the lock
// and the loading indicator it took on both outcomes.
// Item pages list only the offers whose rows are open now: a row not yet open or already closed
// is not on sale, and its bought count is never brought up to date. An item-only shop shows its
// banners rather than the empty-shop text, yet asks the store once per load as an empty store
// does, so a refused payment is still told.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/ShopBilling.h"
#include "lumeva/shop/scene/ItemConfirmDialog.h"
#include "lumeva/shop/scene/MembershipDialogs.h"
#include "lumeva/shop/scene/ShopPages.h"
#include "lumeva/shop/scene/ShopRows.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

class ShopScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    std::uint32_t ShopId = 0;
  };
  struct MySave {
    std::uint32_t ShopId = 0;
  };
  static MyInput CreateInput(std::uint32_t shopId) { return MyInput{shopId}; }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ShopScene; }
  static ShopScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void RollbackScene(Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void SetMainHeader() override;

  void UpdateShopItem(std::uint32_t shopId, Action onComplete);
  void SetupItem(const Tarsk::BillingShopMst& shop, Action onComplete);
  void SelectBanner(std::uint32_t shopId);
  // Buys one shop item: the stamina check, the affordability check, the confirmation and the
  // shop-buy call; `onItemsUpdated` after a purchase (or an expired offer).
  void OnRequestPurchaseItem(const Tarsk::MstPtr<Tarsk::ShopItemMst>& item, Action onItemsUpdated);
  void BuyOrder(const MirqGameLib::Product& product);
  void OpenShortMessage(const std::string& text);

  // For the screen's tests.
  std::uint32_t SelectBannerShopId() const { return m_SelectBannerShopId; }
  ShopType ShownPage() const { return m_ShownPage; }
  const std::vector<ShopPages::ShopMstPtr>& Banners() const { return m_ShopMstList; }
  const std::vector<ShopPages::ShopItemPtr>& ItemPageOffers() const { return m_ItemPage; }
  const std::vector<ShopGemData>& ProductPageRows() const { return m_ProductRows; }
  Tarsk::UI::ItemConfirmDialog* ConfirmDialog() const { return m_ItemConfirmDialog.Get(); }
  Tarsk::SimpleScroll* ItemList() const { return m_ShopItemScroll.Get(); }
  Tarsk::SimpleScroll* BillingList() const { return m_ShopBillingItemScroll.Get(); }
  Tarsk::SimpleScroll* BannerList() const { return m_ShopBannerScroll.Get(); }
  Tarsk::SimpleScroll* PassList() const { return m_ShopPassItemScroll.Get(); }
  Engine::SceneObject* EmptyShopText() const { return m_EmptyShopText.Get(); }
  Engine::SceneObject* BannerStrip() const { return m_BannerStripObject.Get(); }
  Tarsk::ButtonEvent* AttentionButton() const { return m_AttentionButton.Get(); }
  Tarsk::ButtonEvent* GemHoldingsButton() const { return m_GemHoldingsButton.Get(); }
  // The legal notices: the specified commercial transactions, then the fund settlement.
  Tarsk::ButtonEvent* LegalButton(std::size_t i) const { return i < m_LegalButtons.size() ? m_LegalButtons[i].Get() : nullptr; }
  Tarsk::WebViewDialog* WebView() const { return m_WebViewDialog.Get(); }
  Tarsk::UI::ShopSubscriptionItem* SubscriptionView() const { return m_ShopSubscriptionItem.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  MembershipCardDialog* CardDialog() const { return m_MembershipCardDialog.Get(); }
  MembershipInfoDialog* InfoDialog() const { return m_MembershipInfoDialog.Get(); }
  Tarsk::UI::PassContentsDialog* PassDialog() const { return m_PassContentsDialog.Get(); }
  const ShopConsumableCache& ConsumableCache() const { return m_ConsumableCache; }
  bool IsLoaded() const { return m_IsLoaded; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void CreateShopData(Action onComplete);
  std::uint32_t SetupBanner(std::uint32_t shopId);
  // The banner shops in display order: those with something to sell, highest priority first.
  static std::vector<ShopPages::ShopMstPtr> BannerShops();
  void SetActiveShopContent(ShopType type);
  void SetShopItem(const Tarsk::BillingShopMst& shop, Action onComplete);
  void SetProductPage(const Tarsk::BillingShopMst& shop, ShopType type, Action onComplete);
  void SetSubscriptionPage(const Tarsk::BillingShopMst& shop, Action onComplete);
  void OnItemsUpdated();
  void OpenAllBuyDialig(const Tarsk::BillingShopMst& shop, const char* titleTextId, Action onClosed);
  void BuyItem(const std::shared_ptr<Tarsk::ShopItemData>& item, Action onItemsUpdated);
  const ShopBillingData* PageOf(std::uint32_t shopId) const;

  static inline Engine::Ref<ShopScene> ms_Instance;
  std::vector<ShopBillingData> m_ShopList;
  std::vector<ShopPages::ShopMstPtr> m_ShopMstList;
  std::vector<ShopPages::ShopItemPtr> m_ItemPage;
  std::vector<ShopGemData> m_ProductRows;
  std::uint32_t m_SelectBannerShopId = 0;
  ShopType m_ShownPage = ShopType::LP;
  ShopConsumableCache m_ConsumableCache;
  bool m_isCheckedGameLibError17214 = false;
  bool m_IsLoaded = false;
  std::uint64_t m_PageGeneration = 0;

  // The banner, item, paid-currency and pass lists are plain simple scrolls: their rows carry
  // all that differs, so no list class of its own is needed for any of them.
  Engine::Ref<Tarsk::SimpleScroll> m_ShopBannerScroll;
  Engine::Ref<Tarsk::SimpleScroll> m_ShopItemScroll;
  Engine::Ref<Tarsk::SimpleScroll> m_ShopBillingItemScroll;
  Engine::Ref<Tarsk::SimpleScroll> m_ShopPassItemScroll;
  Engine::Ref<Tarsk::UI::ShopSubscriptionItem> m_ShopSubscriptionItem;
  Engine::Ref<Engine::SceneObject> m_ItemPageObject, m_BillingPageObject, m_PassPageObject, m_SubscriptionPageObject;
  Engine::Ref<Engine::SceneObject> m_BannerStripObject, m_EmptyShopText, m_CompleteRewardBanner;
  Engine::Ref<Tarsk::ButtonEvent> m_CompleteRewardDetailButton;
  Engine::Ref<Tarsk::ButtonEvent> m_AttentionButton, m_GemHoldingsButton;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_LegalButtons;
  Engine::Ref<Tarsk::WebViewDialog> m_WebViewDialog;
  Engine::Ref<Tarsk::UI::ItemConfirmDialog> m_ItemConfirmDialog;
  Engine::Ref<Tarsk::TextMeshUI> m_PageTitleText;
  Engine::Ref<MembershipCardDialog> m_MembershipCardDialog;
  Engine::Ref<MembershipInfoDialog> m_MembershipInfoDialog;
  Engine::Ref<Tarsk::UI::PassContentsDialog> m_PassContentsDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopScene);
};

}  // namespace Lumeva
