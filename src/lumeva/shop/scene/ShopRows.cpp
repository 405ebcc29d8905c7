/*
 * Fills the rows of the shop's lists and its subscription panel from one record each, and shows
 * the rewards of an offer in a dialog. A Setup call writes the texts, switches the parts on or off
 * and starts loading the pictures; where a plain icon or a name stands in for a picture, the
 * load's second callback decides which of the two stays visible. The detail button leads from an
 * item row through ShopPages::RewardsOf to OpenShopRewardDialog. Buying is left to the owner,
 * which hands in the button actions. The loads hold a pointer to their row, so OnDestroy disposes
 * of the pictures before the base class is torn down.
 */
#include "lumeva/shop/scene/ShopRows.h"

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/data/model/ShopItemData.h"

namespace Lumeva {

void OpenShopRewardDialog(Engine::Component* owner, std::vector<Tarsk::RewardData> rewards, std::vector<bool> bonus,
                          const std::string& title, System::Action<> onClosed) {
  // The callback runs here, before the function returns, so a caller that waits for it goes on
  // even when there is nothing to show.
  if (rewards.empty()) return onClosed.Call();
  // The bonus flags are not passed on in this branch; only the dialog for several rewards receives
  // them.
  if (rewards.size() == 1) {
    SingleRewardDialog::Settings settings(SingleRewardDialog::Type::Custom);
    settings.TitleText = title;
    return SingleRewardDialog::Open(owner, rewards.front(), std::move(settings), std::move(onClosed));
  }
  MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
  settings.TitleText = title;
  settings.BonusDispList = std::move(bonus);
  MultiRewardDialog::Open(owner, std::move(rewards), std::move(settings), std::move(onClosed));
}

}  // namespace Lumeva

namespace Tarsk::UI {

void ShopBannerScrollItem::Setup(const Tarsk::BillingShopMst& shopMst, bool selected) {
  m_Selected = selected;
  ShopRowsShow(m_SelectedMark, selected);
  ShopRowsText(m_NameText, shopMst.TabName());
  // The callback below gets its own copy of this reference and tests it again, since the text may
  // be gone by the time the load ends.
  const Engine::Ref<Tarsk::TextMeshUI> name = m_NameText;
  // Hidden while the load runs, so the name does not flash up before the picture. It comes back
  // only when no picture is found.
  if (name) name->sceneObject()->SetActive(false);
  // Copied because the loader callback takes it along, while shopMst is only a reference the
  // caller lends for this call.
  const std::string sprite = shopMst.SpriteName();
  m_Picture.Load(
      m_BannerImage.Get(),
      [this, sprite](Tarsk::SpriteCallback done) { return Tarsk::ShopBannerLoader::LoadBanner(this, sprite, std::move(done)); },
      [name](bool found) {
        if (name) name->sceneObject()->SetActive(!found);
      });
}

void ShopBannerScrollItem::Awake() {
  ScrollItemBase::Awake();
  // An existing tween is kept, so a second one never ends up scaling the same object.
  if (m_TweenScale) return;
  // The tween belongs on the button; a row without one is scaled as a whole.
  Engine::SceneObject* target = m_Button ? m_Button->sceneObject() : sceneObject();
  m_TweenScale = target->AddComponent<Fenlow::TweenScale>();
  m_TweenScale->setFrom({1, 1, 1});
  m_TweenScale->setTo({kUnselectedScale, kUnselectedScale, 1});
  m_TweenScale->setDurationBase(kScaleSeconds);
  // Switched off so that the banner does not start shrinking by itself from 1 to 0.9; the owner
  // starts it in the direction it needs.
  m_TweenScale->setEnabled(false);
}

void ShopBannerScrollItem::OnDestroy() {
  // The loader callback of Setup captures this, so the picture has to go while the row still
  // exists.
  m_Picture.Dispose();
  ScrollItemBase::OnDestroy();
}

void ShopItemScrollItem::Setup(const Tarsk::ShopItemData& itemData) {
  // Worked out once and kept, so the texts, the sold-out state and what View() returns come from
  // the same moment.
  m_View = Lumeva::ShopPages::ItemRowOf(itemData);
  m_ShopItemId = itemData.ShopItemMst()->Id();
  ShopRowsText(m_NameText, itemData.Name());
  const Engine::Ref<Engine::SceneObject> plain = m_DefaultIcon;
  // Shown first on each Setup, because a reused row may have hidden it for the picture of its
  // previous offer.
  ShopRowsShow(plain, true);
  const std::string sprite = itemData.ShopItemMst()->SpriteName();
  m_Picture.Load(
      m_ItemImage.Get(),
      [this, sprite](Tarsk::SpriteCallback done) { return Tarsk::ShopItemLoader::LoadSprite(this, sprite, std::move(done)); },
      [plain](bool found) { ShopRowsShow(plain, !found); });
  // Bound again with each record; otherwise a reused row would open the rewards of its former
  // offer.
  SetDetailButtonAction(itemData.ShopItemMst());
  ShopRowsText(m_PriceText, m_View.price);
  const Tarsk::CONSUME_TYPE consume = itemData.ShopItemMst()->ConsumeType();
  m_CurrencyPicture.Load(m_CurrencyIcon.Get(), [this, consume](Tarsk::SpriteCallback done) {
    return Tarsk::MiniIconLoader::Load(this, consume, Tarsk::POINT_TYPE::NONE, 0, std::move(done));
  });
  ShopRowsShow(m_RemainObject, m_View.showRemain);
  ShopRowsText(m_RemainText, m_View.remain);
  ShopRowsShow(m_DeadlineObject, m_View.showDeadline);
  ShopRowsText(m_DeadlineText, m_View.deadline);
  // Cover and buy label are exact opposites. An offer with a limit of 2 that was bought twice
  // shows the cover, hides the label and has its button disabled and greyed.
  ShopRowsShow(m_SoldOutCover, m_View.soldOut);
  ShopRowsShow(m_BuyLabel, !m_View.soldOut);
  ShopRowsShow(m_PaidGemLabel, m_View.showPaidGemLabel);
  if (m_BuyButton) {
    m_BuyButton->SetEnable(!m_View.soldOut);
    m_BuyButton->SetGrayout(m_View.soldOut);
  }
}

void ShopItemScrollItem::SetButtonAction(System::Action<> action) {
  if (m_BuyButton) m_BuyButton->SetOnClick(std::move(action));
}

void ShopItemScrollItem::SetDetailButtonAction(const Tarsk::MstPtr<Tarsk::ShopItemMst>& shopItemMst) {
  if (!m_DetailButton) return;
  // The click may come after the row is gone, so the action holds a reference it can test instead
  // of a bare this. The master row is captured by value, and its rewards are looked up at the
  // click, not at Setup.
  Engine::Ref<ShopItemScrollItem> self(this);
  m_DetailButton->SetOnClick(System::Action<>([self, shopItemMst] {
    if (!self || !shopItemMst) return;
    auto rewards = Lumeva::ShopPages::RewardsOf(*shopItemMst);
    Lumeva::OpenShopRewardDialog(self.Get(), std::move(rewards.rewards), std::move(rewards.bonus),
                                 Tarsk::TextMstTable::GetText("Shop_ItemDetaiTitle"), nullptr);
  }));
}

void ShopItemScrollItem::OnDestroy() {
  m_Picture.Dispose();
  m_CurrencyPicture.Dispose();
  ScrollItemBase::OnDestroy();
}

void ShopSubscriptionItem::SetupViewBuy(const Lumeva::ShopGemData* shopGemData, const std::string& imageName) {
  std::string price;
  // Without a record or a store product the price stays empty, and the panel is still filled.
  if (shopGemData && shopGemData->Product()) price = shopGemData->Product()->getFormattedPrice();
  Fill(false, price, imageName);
}

void ShopSubscriptionItem::SetupViewMembership(const std::string& imageName) { Fill(true, {}, imageName); }

void ShopSubscriptionItem::OnDestroy() {
  m_Picture.Dispose();
  FenlowBehaviour::OnDestroy();
}

// Both views pass through here and set each part explicitly, so the panel can change from buying
// to membership and back without leftovers of the other view.
void ShopSubscriptionItem::Fill(bool isMember, const std::string& price, const std::string& imageName) {
  m_IsMember = isMember;
  m_Picture.Load(m_Image.Get(), [this, imageName](Tarsk::SpriteCallback done) {
    return Tarsk::ShopItemLoader::LoadSprite(this, imageName, std::move(done));
  });
  // The title and summary come from the membership row in both views; when there is no such row,
  // the texts keep what they had.
  if (const auto row = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(true)) {
    ShopRowsText(m_TitleText, row->Title());
    ShopRowsText(m_SummaryText, row->Summary());
  }
  ShopRowsShow(m_BuyObject, !isMember);
  ShopRowsShow(m_SeparateLine, !isMember);
  ShopRowsShow(m_MemberObject, isMember);
  if (m_RestoreButton) m_RestoreButton->sceneObject()->SetActive(false);
  if (isMember) {
    const auto data = Tarsk::MngSubscriptionData::MembershipData();
    ShopRowsText(m_RemainingText, Tarsk::TextMstTable::GetText("GemShopItem_SubscriptionRemainingText",
                                                               data ? data->GetExpireString() : std::string()));
  } else {
    ShopRowsText(m_PriceText, price);
  }
  if (m_ButtonBg) {
    m_ButtonBg->setSizeDelta(isMember ? m_MembershipButtonBgSize : m_BuyButtonBgSize);
    // A member keeps the background even while purchasing is stopped; for a buyer it is hidden
    // then.
    m_ButtonBg->sceneObject()->SetActive(isMember || !Tarsk::ShopUtils::CheckRejectPurchaseFlag());
  }
}

void ShopSubscriptionItem::SetButtonAction(System::Action<> onBuy, System::Action<> onOpenMembership, System::Action<> onOpenInfo,
                                           System::Action<> onRestoreSubscription) {
  // All actions are bound whichever view is showing, so a later change of view needs no new
  // binding.
  if (m_BuyButton) m_BuyButton->SetOnClick(std::move(onBuy));
  if (m_MembershipButton) m_MembershipButton->SetOnClick(std::move(onOpenMembership));
  if (m_InfoButton) m_InfoButton->SetOnClick(std::move(onOpenInfo));
  if (m_RestoreButton) m_RestoreButton->SetOnClick(std::move(onRestoreSubscription));
}

// The list names fields that no method of the row assigns; m_Picture and m_Selected, which Setup
// fills, stay out of it.
LUMEVA_COMPONENT_DEFINE(ShopBannerScrollItem, "Tarsk.UI.ShopBannerScrollItem", m_Button, m_NameText, m_SelectedMark, m_BannerImage);
LUMEVA_COMPONENT_DEFINE(ShopItemScrollItem, "Tarsk.UI.ShopItemScrollItem", m_NameText, m_PriceText, m_RemainText, m_DeadlineText,
                        m_CurrencyIcon, m_RemainObject, m_DeadlineObject, m_SoldOutCover, m_BuyLabel, m_PaidGemLabel, m_BuyButton,
                        m_DetailButton, m_ItemImage, m_DefaultIcon);
// Names only the field this class adds to its base row.
LUMEVA_DERIVED_COMPONENT_DEFINE(ShopPassItemScrollItem, ShopBillingItemScrollItem, "Tarsk.UI.ShopPassItemScrollItem", m_ContentsButton);
LUMEVA_COMPONENT_DEFINE(ShopSubscriptionItem, "Tarsk.UI.ShopSubscriptionItem", m_TitleText, m_SummaryText, m_PriceText,
                        m_RemainingText, m_BuyObject, m_MemberObject, m_SeparateLine, m_ButtonBg, m_MembershipButtonBgSize,
                        m_BuyButtonBgSize, m_Image, m_BuyButton, m_MembershipButton, m_InfoButton, m_RestoreButton);

}  // namespace Tarsk::UI
