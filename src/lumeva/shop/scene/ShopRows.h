#pragma once
// The rows of the shop's lists: a banner of the strip, an item of an item page, a paid-currency
// product, a pass or pack product, the reward rows of the item confirmation, and the
// subscription panel. Each fills itself from one record; the owner binds its buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/shop/ShopBilling.h"
#include "lumeva/shop/purchase/ShopBillingItem.h"
#include "lumeva/shop/purchase/ShopConfirmItemScroll.h"
#include "lumeva/shop/scene/ShopPages.h"
#include "lumeva/shop/purchase/ShopPicture.h"
#include "system/Delegate.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"

namespace Lumeva {

// The rewards of an offer or of a whole item page under a title: one reward in the single-reward
// dialog, several in the multi-reward dialog with their bonus marks (`bonus` may be empty), none
// in no dialog; `onClosed` runs once when the dialog has closed, at once when none opens.
void OpenShopRewardDialog(Engine::Component* owner, std::vector<Tarsk::RewardData> rewards, std::vector<bool> bonus,
                          const std::string& title, System::Action<> onClosed);

}  // namespace Lumeva

namespace Tarsk::UI {

// A banner of the shop's strip. Its scale tween runs between the selected banner's full size
// (the start) and the others' smaller size (the end): the owner plays it backwards for the
// selected banner and forwards for the others. The row makes the tween on its button when the
// template has none.
class ShopBannerScrollItem : public Tarsk::ScrollItemBase {
 public:
  static constexpr float kUnselectedScale = 0.9f;
  static constexpr float kScaleSeconds = 0.15f;

  void Setup(const Tarsk::BillingShopMst& shopMst, bool selected);
  Tarsk::ButtonEvent* BannerButton() const { return m_Button.Get(); }
  Fenlow::TweenScale* TweenScale() const { return m_TweenScale.Get(); }
  bool IsSelected() const { return m_Selected; }
  Engine::Image* BannerImage() const { return m_BannerImage.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_NameText.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  void Awake() override;
  void OnDestroy() override;

  Engine::Ref<Fenlow::TweenScale> m_TweenScale;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Engine::SceneObject> m_SelectedMark;
  // The banner's picture; the tab name stands in its place when the shop has none.
  Engine::Ref<Engine::Image> m_BannerImage;
  Lumeva::ShopPicture m_Picture;
  bool m_Selected = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopBannerScrollItem);
};

class ShopItemScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(const Tarsk::ShopItemData& itemData);
  void SetButtonAction(System::Action<> action);
  // The detail button shows the offer's rewards in the reward dialog.
  void SetDetailButtonAction(const Tarsk::MstPtr<Tarsk::ShopItemMst>& shopItemMst);
  Tarsk::ButtonEvent* BuyButton() const { return m_BuyButton.Get(); }
  Tarsk::ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  Engine::Image* ItemImage() const { return m_ItemImage.Get(); }
  // The small icon of what the offer is paid with; hidden while it loads and when there is none.
  Engine::Image* CurrencyIcon() const { return m_CurrencyIcon.Get(); }
  const Lumeva::ShopPages::ItemRow& View() const { return m_View; }
  std::uint32_t ShopItemId() const { return m_ShopItemId; }

 private:
  void OnDestroy() override;

  Engine::Ref<Tarsk::TextMeshUI> m_NameText, m_PriceText, m_RemainText, m_DeadlineText;
  Engine::Ref<Engine::SceneObject> m_RemainObject, m_DeadlineObject, m_SoldOutCover, m_BuyLabel, m_PaidGemLabel;
  Engine::Ref<Engine::Image> m_CurrencyIcon;
  Lumeva::ShopPicture m_CurrencyPicture;
  Engine::Ref<Tarsk::ButtonEvent> m_BuyButton, m_DetailButton;
  // The offer's picture over the plain bag icon, which stays when the offer has none.
  Engine::Ref<Engine::Image> m_ItemImage;
  Engine::Ref<Engine::SceneObject> m_DefaultIcon;
  Lumeva::ShopPicture m_Picture;
  Lumeva::ShopPages::ItemRow m_View;
  std::uint32_t m_ShopItemId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopItemScrollItem);
};

// A pass or pack: the same row without the detail line, and a contents button.
class ShopPassItemScrollItem : public ShopBillingItemScrollItem {
 public:
  void Setup(const Lumeva::ShopGemData& shopGemData) { ShopBillingItemScrollItem::Setup(shopGemData, false); }
  Tarsk::ButtonEvent* ContentsButton() const { return m_ContentsButton.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ContentsButton;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopPassItemScrollItem);
};

class ShopSubscriptionItem : public Fenlow::FenlowBehaviour {
 public:
  void SetupViewBuy(const Lumeva::ShopGemData* shopGemData, const std::string& imageName);
  void SetupViewMembership(const std::string& imageName);
  void SetButtonAction(System::Action<> onBuy, System::Action<> onOpenMembership, System::Action<> onOpenInfo,
                       System::Action<> onRestoreSubscription);
  Tarsk::ButtonEvent* BuyButton() const { return m_BuyButton.Get(); }
  Tarsk::ButtonEvent* MembershipButton() const { return m_MembershipButton.Get(); }
  Tarsk::ButtonEvent* InfoButton() const { return m_InfoButton.Get(); }
  Tarsk::ButtonEvent* RestoreButton() const { return m_RestoreButton.Get(); }
  bool IsMemberView() const { return m_IsMember; }
  Engine::Image* Image() const { return m_Image.Get(); }
  Engine::RectTransform* ButtonBg() const { return m_ButtonBg.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Fill(bool isMember, const std::string& price, const std::string& imageName);

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText, m_SummaryText, m_PriceText, m_RemainingText;
  Engine::Ref<Engine::SceneObject> m_BuyObject, m_MemberObject, m_SeparateLine;
  // The button background, sized for the member's buttons or the buyer's.
  Engine::Ref<Engine::RectTransform> m_ButtonBg;
  Engine::Vector2 m_MembershipButtonBgSize{}, m_BuyButtonBgSize{};
  // The page's picture, hidden until it has arrived.
  Engine::Ref<Engine::Image> m_Image;
  Lumeva::ShopPicture m_Picture;
  Engine::Ref<Tarsk::ButtonEvent> m_BuyButton, m_MembershipButton, m_InfoButton, m_RestoreButton;
  bool m_IsMember = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ShopSubscriptionItem);
};

}  // namespace Tarsk::UI
