/*
 * Runs the shop screen: it requests the shop data, builds the banner strip, opens the page of one
 * banner and carries purchases through to a rebuilt page. The load hooks chain down to
 * RollbackScene, which fills the paid pages, then the banners, then the page itself; the page
 * builders read the lists those steps leave behind, so the order matters. Work is asynchronous, so
 * callbacks hold a reference to the scene and test it before touching state. The selected banner
 * id ties it together: banner rows, purchases and later rebuilds read it.
 */
#include "lumeva/shop/scene/ShopScene.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/shop/GemShopController.h"
#include "lumeva/shop/purchase/ConfirmMedalScene.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/sound/SoundManager.h"
#include "mirqgamelib/AccountRecords.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mgl/MGLRequest.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

using Action = System::Action<>;

namespace {

// RollbackScene adds this code to the forced errors, and PreExitScene and the back button take it
// off again. These calls must name the same value, or the entry would outlive the screen.
constexpr std::int32_t kShopSceneError17214 = MirqGameLib::PaymentError::ErrorCodeType::PAYMENT_NOT_PERMITTED;
constexpr float kShopSceneMessageTime = 1.8f;

// Accepts an unset reference, so a layout without one of the page objects needs no check at the
// call sites.
void ShopSceneShow(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, so empty or foreign
// input ends as 0, meaning no particular shop. The type must match exactly: a std::uint32_t 5
// gives 5, while a plain int 5 gives 0.
std::uint32_t ShopSceneInputShopId(const std::any& input) {
  if (const auto* in = std::any_cast<ShopScene::MyInput>(&input)) return in->ShopId;
  if (const auto* id = std::any_cast<std::uint32_t>(&input)) return *id;
  return 0;
}

// The handler is set after Open and for one close only, and it drops the result code, so onClosed
// runs the same way whichever button closed the dialog.
void ShopSceneTextDialog(Engine::Component* owner, const std::string& dialogId, Action onClosed) {
  Tarsk::TextDialog::Open(owner, dialogId, {});
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); }));
}

}  // namespace

// ---- scene hooks ----

void ShopScene::LoadScene(bool isForward, Action onComplete) {
  // The empty-list label is filled only on a full load. A reload or a rollback keeps the text
  // already set, since both enter the chain below this step.
  if (m_ShopBillingItemScroll)
    if (auto* empty = m_ShopBillingItemScroll->sceneObject()->transform()->Find("Empty"))
      if (auto* label = empty->GetComponent<Tarsk::TextMeshUI>())
        label->SetText(Tarsk::TextMstTable::GetText("Exchange_EmptyData", Tarsk::TextMstTable::GetText("Exchange_Name_Purchase")));
  ReloadScene(isForward, std::move(onComplete));
}

// Restarts the background movie and leaves the data to RollbackScene. A rollback on its own
// therefore rebuilds the page without touching the movie.
void ShopScene::ReloadScene(bool, Action onComplete) {
  Lumeva::CommonBgMovieScene::PlayKey(std::string(Tarsk::MovieKey::Common_Shop), nullptr, false);
  RollbackScene(std::move(onComplete));
}

void ShopScene::RollbackScene(Action onComplete) {
  Tarsk::MGL::MGLErrorInfo::AddForceErrorCodeTypes(kShopSceneError17214);
  // Clearing this flag allows one store question in the coming load. CreateShopData runs twice
  // during a load, directly and through UpdateShopItem, and the flag keeps the second run from
  // asking again.
  m_isCheckedGameLibError17214 = false;
  m_IsLoaded = false;
  MembershipInfoDialog::Register(m_MembershipInfoDialog.Get());
  Engine::Ref<ShopScene> self(this);
  // The completion lives in a shared holder and is swapped for null as it is taken, so the success
  // and failure paths can both hold it while the caller's action is handed out at most once.
  auto done = std::make_shared<Action>(std::move(onComplete));
  const auto finish = [done] { std::exchange(*done, nullptr).Call(); };
  Tarsk::MngShopItemData::RequestShop(
      Action([self, finish] {
        // The scene may be gone when the reply arrives. The completion still has to run, or
        // whoever waits for this load would never go on.
        if (!self) return finish();
        const std::uint32_t requested = ShopSceneInputShopId(self->InputData());
        // The lock and the indicator are taken before CreateShopData because its completion can
        // run inside that call. The release does not depend on the scene, so both go away even if
        // the screen is destroyed while the store is being asked.
        auto lock = Tarsk::InputManager::Lock(self.Get());
        Tarsk::Network::LoadingIndicator::On();
        self->CreateShopData(Action([lock] {
          Tarsk::InputManager::Unlock(lock);
          Tarsk::Network::LoadingIndicator::Off();
        }));
        // The banners must exist before UpdateShopItem, which looks the shop up in m_ShopMstList.
        // The result is the id to open, or 0 when there is no banner.
        const std::uint32_t first = self->SetupBanner(requested);
        // The item page stays hidden until its list has been created; SetShopItem shows it again
        // through SetActiveShopContent.
        ShopSceneShow(self->m_ItemPageObject, false);
        if (self->m_GemHoldingsButton)
          self->m_GemHoldingsButton->SetOnClick(Action([] {
            // The amounts are read at the press rather than at setup, so gems bought or spent
            // since the page loaded are counted.
            ConfirmMedalScene::Open(Tarsk::MngCurrencyData::ChargeGemAmount(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                    Tarsk::MngCurrencyData::TotalGemAmount(), nullptr, ConfirmMedalScene::FirstTab::Log);
          }));
        Tarsk::ShopUtils::AddCautionWebPageButtonClick(self->m_WebViewDialog,
                                                       std::span<const Engine::Ref<Tarsk::ButtonEvent>>(self->m_LegalButtons));
        if (self->m_AttentionButton)
          self->m_AttentionButton->SetOnClick(Action([self] {
            if (self) ShopSceneTextDialog(self.Get(), "ShopAttentionWording", nullptr);
          }));
        // The scene counts as loaded only once the first page reports completion. When the shop
        // request fails, the load still finishes but m_IsLoaded stays false.
        self->UpdateShopItem(first, Action([self, finish] {
          if (self) self->m_IsLoaded = true;
          finish();
        }));
      }),
      // The transport has shown its dialog; the load ends without a page.
      Action([finish] { finish(); }));
}

void ShopScene::EnterScene(bool, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

void ShopScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // The wipe the leaving screen prepared opens first, then the header comes in.
  Lumeva::WipeSystem::Play(Action([isForward, onComplete]() mutable { Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete)); }));
  // Orders paid but not yet given are restored without holding the entry; a restored order
  // builds the page again, and the membership's makes the membership visible.
  Engine::Ref<ShopScene> self(this);
  Tarsk::ShopUtils::RestoreUnfinishedOrders(
      System::Action<const std::vector<std::string>&>([self](const std::vector<std::string>& subscriptionIds) {
        if (!self) return;
        auto shop = ShopPages::BannerOrFirst(self->m_ShopMstList, self->m_SelectBannerShopId);
        // The lookup may return another banner than the selected one. That fallback is accepted
        // only while there are paid pages; otherwise the current page is left alone.
        if (shop && shop->Id() != self->m_SelectBannerShopId && self->m_ShopList.empty()) shop = nullptr;
        if (!shop) return;
        self->SetupItem(*shop, nullptr);
        const auto membership = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(false);
        // The user data is requested again only if the membership's own product is among the
        // restored ids. Other restored orders need just the page rebuild above.
        if (membership && std::find(subscriptionIds.begin(), subscriptionIds.end(), membership->MasterBillingProductId()) !=
                              subscriptionIds.end())
          Tarsk::MngLoginData::SendGetUserData(nullptr, nullptr);
      }),
      Action([] {}));
}

void ShopScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MGL::MGLErrorInfo::RemoveForceErrorCodeTypes(kShopSceneError17214);
  // The back action belongs to this scene, so it is cleared before the header plays its exit and
  // cannot be pressed on the way out.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void ShopScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "Shop", true, true, true, false, Tarsk::SceneType::ShopScene);
  Engine::Ref<ShopScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    if (!self) return;
    Tarsk::MGL::MGLErrorInfo::RemoveForceErrorCodeTypes(kShopSceneError17214);
    // Input stays locked from the press until the wipe is ready, so a second press cannot start
    // another pop. The unlock comes before the scene check, because the lock must go even if the
    // scene has.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    Lumeva::WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      if (self) self->PopScene();
    }));
  }));
}

void ShopScene::DoOnDestroy() {
  // Clears the shared instance only while it still points here. If a newer ShopScene has already
  // registered itself in DoAwake, the late destruction of the old one must not wipe it.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// ---- page data ----

const ShopBillingData* ShopScene::PageOf(std::uint32_t shopId) const {
  // Only shops with a paid page are found; others give null, which callers treat as an empty page.
  // The pointer refers into m_ShopList and dies when CreateShopData replaces that list, so callers
  // copy what they need before going asynchronous.
  for (const auto& page : m_ShopList)
    if (page.ShopId() == shopId) return &page;
  return nullptr;
}

// The store sells something when it has a paid page or the player is a member; the banners
// show and the empty text hides when any banner has something to sell, item pages included
// (an item-only shop telling that nothing is on sale over its offers, with the banners to its
// other pages hidden, would be wrong). An empty store is asked once all the same.
void ShopScene::CreateShopData(Action onComplete) {
  m_ShopList = GemShopController::CreateShopData();
  bool membershipPage = false;
  for (const auto& row : Tarsk::BillingShopMstTable::Items())
    if (ShopPages::TypeOf(*row) == ShopType::Subscription && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId()))
      membershipPage = true;
  // Two separate answers are kept. With no paid page, no membership and one item banner,
  // storeSells is false and content is true: the strip shows, the empty text hides, and the store
  // is still asked below.
  const bool storeSells = !m_ShopList.empty() || (membershipPage && Tarsk::MngSubscriptionData::IsMembershipAvailable());
  const bool content = storeSells || !BannerShops().empty();
  // Pages are only ever hidden here. Which one to show is left to SetActiveShopContent, so a
  // refresh with content does not disturb the page on screen.
  for (const auto* object : {&m_ItemPageObject, &m_BillingPageObject, &m_PassPageObject, &m_SubscriptionPageObject, &m_BannerStripObject})
    if (!content) ShopSceneShow(*object, false);
  ShopSceneShow(m_BannerStripObject, content);
  ShopSceneShow(m_EmptyShopText, !content);
  if (storeSells || m_isCheckedGameLibError17214) return onComplete.Call();
  // The store sells nothing: ask it once with payment on, so that a refused payment is told.
  m_isCheckedGameLibError17214 = true;
  // The switch is turned on just to start the request and goes back to its earlier value when the
  // send call returns, without waiting for the reply.
  const bool was = Tarsk::MngMGLData::IsEnablePayment();
  Tarsk::MngMGLData::IsEnablePayment(true);
  auto done = std::make_shared<Action>(std::move(onComplete));
  // The product list itself is ignored. Success and failure both end in the same completion, taken
  // at most once through the shared holder.
  Tarsk::MngMGLData::SendGetPaymentItems(
      System::Action<const MirqGameLib::ProductList&>([done](const MirqGameLib::ProductList&) { std::exchange(*done, nullptr).Call(); }),
      Action([done] { std::exchange(*done, nullptr).Call(); }));
  Tarsk::MngMGLData::IsEnablePayment(was);
}

std::vector<ShopPages::ShopMstPtr> ShopScene::BannerShops() {
  auto banners = GemShopController::CreateShopBannerList();
  // Item pages that only offer unlimited items count as well.
  const auto items = Tarsk::MngShopItemData::AvailableShopItemDataList();
  for (const auto& row : Tarsk::BillingShopMstTable::Items()) {
    if (ShopPages::TypeOf(*row) != ShopType::Item || !Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) continue;
    // An item shop can already be in the list from the controller; without this check it would get
    // two banners.
    if (std::any_of(banners.begin(), banners.end(), [&](const auto& b) { return b->Id() == row->Id(); })) continue;
    if (ShopPages::HasOfferLeft(row->Id(), items)) banners.push_back(row);
  }
  // The stable sort keeps shops of equal priority in the order they were added. A with 10, B with
  // 30 and C with 30 come out as B, C, A.
  std::stable_sort(banners.begin(), banners.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
  return banners;
}

std::uint32_t ShopScene::SetupBanner(std::uint32_t shopId) {
  m_ShopMstList = BannerShops();
  // With no banners the method stops before the save data and the strip, so an existing strip is
  // not recreated; CreateShopData hides it when there is no content.
  if (m_ShopMstList.empty()) return 0;
  auto& save = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData();
  // This is a reference into the save data, so push_back changes it directly. Save is called only
  // when a new id was added, and a failed save is logged without stopping the screen.
  auto& confirmed = save.ConfirmedShopIDList();
  bool added = false;
  for (const auto& b : m_ShopMstList)
    if (std::find(confirmed.begin(), confirmed.end(), b->Id()) == confirmed.end()) {
      confirmed.push_back(b->Id());
      added = true;
    }
  if (added && !save.Save()) Engine::Log::Warning("shop: the confirmed shops were not saved");
  if (m_ShopBannerScroll) {
    Engine::Ref<ShopScene> self(this);
    m_ShopBannerScroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      auto* row = dynamic_cast<Tarsk::UI::ShopBannerScrollItem*>(item);
      if (!self || !row) return;
      // The cast also covers negative indexes: -1 becomes the largest std::size_t and fails the
      // range check. The list is read when the row is initialized, so a row left from a longer
      // list is skipped.
      const auto i = static_cast<std::size_t>(row->Index());
      if (i >= self->m_ShopMstList.size()) return;
      const auto shop = self->m_ShopMstList[i];
      const bool selected = shop->Id() == self->m_SelectBannerShopId;
      row->Setup(*shop, selected);
      // The selected banner grows back to full size, the others shrink.
      if (auto* tween = row->TweenScale()) tween->Begin(!selected);
      // The button keeps the shop id, not the row index, so a press still means the same shop if
      // the banners have been rebuilt in another order.
      if (auto* button = row->BannerButton())
        button->SetOnClick(Action([self, id = shop->Id()] {
          if (self) self->SelectBanner(id);
        }));
    });
    m_ShopBannerScroll->Create(static_cast<int>(m_ShopMstList.size()), 0, nullptr, false);
  }
  return ShopPages::FirstShopId(m_ShopMstList, shopId);
}

void ShopScene::SelectBanner(std::uint32_t shopId) {
  if (shopId == m_SelectBannerShopId) return;
  const auto shop = ShopPages::BannerOrFirst(m_ShopMstList, shopId);
  // The lookup can fall back to a different banner. A tap must open exactly the shop it named, so
  // any other result is dropped and the selection stays.
  if (!shop || shop->Id() != shopId) return;
  // The selection is stored before the rows are set up again, because each row compares its shop
  // with this id to decide whether it is highlighted.
  m_SelectBannerShopId = shopId;
  SetupItem(*shop, nullptr);
  // The shown banners are set up again in place, so their scale tweens run on from where they stand.
  if (m_ShopBannerScroll) m_ShopBannerScroll->InitializeScrollItem();
}

// Refreshes the paid pages but not the banners: the shop is searched in the list SetupBanner built
// last. A shop that is no longer there is replaced by the fallback banner, whose id becomes the
// selection.
void ShopScene::UpdateShopItem(std::uint32_t shopId, Action onComplete) {
  CreateShopData(nullptr);
  const auto shop = ShopPages::BannerOrFirst(m_ShopMstList, shopId);
  // Without a banner there is no page to build, yet the completion must still run for the load to
  // finish.
  if (!shop) return onComplete.Call();
  m_SelectBannerShopId = shop->Id();
  SetupItem(*shop, std::move(onComplete));
}

// Showing one page hides the other three. A type outside these four, such as the initial LP, hides
// them all.
void ShopScene::SetActiveShopContent(ShopType type) {
  m_ShownPage = type;
  ShopSceneShow(m_ItemPageObject, type == ShopType::Item);
  ShopSceneShow(m_BillingPageObject, type == ShopType::Billing);
  ShopSceneShow(m_PassPageObject, type == ShopType::PACK);
  ShopSceneShow(m_SubscriptionPageObject, type == ShopType::Subscription);
}

// Picks the builder by shop type and passes the completion on, so each branch is responsible for
// running it. A type without a builder completes at once and leaves the shown page in place.
void ShopScene::SetupItem(const Tarsk::BillingShopMst& shop, Action onComplete) {
  ++m_PageGeneration;
  if (m_PageTitleText) m_PageTitleText->SetText(shop.Name());
  switch (ShopPages::TypeOf(shop)) {
    case ShopType::Billing:
    case ShopType::PACK: return SetProductPage(shop, ShopPages::TypeOf(shop), std::move(onComplete));
    case ShopType::Subscription: return SetSubscriptionPage(shop, std::move(onComplete));
    case ShopType::Item: return SetShopItem(shop, std::move(onComplete));
    default: return onComplete.Call();
  }
}

void ShopScene::SetProductPage(const Tarsk::BillingShopMst& shop, ShopType type, Action onComplete) {
  // Emptied first, so a shop without a paid page gives an empty list instead of the rows of the
  // shop shown before.
  m_ProductRows.clear();
  ShopBilling::Products products;
  if (const auto* page = PageOf(shop.Id())) {
    m_ProductRows = page->GetShopGemDataList();
    // Rows without a store product stay in the list but are left out of the question to the store;
    // their buy state is disabled when they are set up.
    for (const auto& row : m_ProductRows)
      if (row.Product()) products.push_back(*row.Product());
  }
  Engine::Ref<ShopScene> self(this);
  const std::uint32_t shopId = shop.Id();
  // Runs either at once or after the store's reply, so it takes the completion as a parameter and
  // checks the scene for itself. The page is shown before its list is created.
  const auto fill = [self, shopId, type](Action complete) {
    if (!self) return complete.Call();
    self->SetActiveShopContent(type);
    auto* list = (type == ShopType::PACK ? self->m_ShopPassItemScroll : self->m_ShopBillingItemScroll).Get();
    if (!list) return complete.Call();
    list->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self, shopId](Tarsk::ScrollItemBase* item) {
      auto* row = dynamic_cast<Tarsk::UI::ShopBillingItemScrollItem*>(item);
      if (!self || !row) return;
      const auto i = static_cast<std::size_t>(row->Index());
      if (i >= self->m_ProductRows.size()) return;
      const ShopGemData& gem = self->m_ProductRows[i];
      const std::string productId = gem.Product() ? gem.Product()->getProductId() : std::string();
      // A row can be bought only if it has a product and the cache says that product is consumable
      // for this shop. This is why the cache has to be filled before the list is created.
      row->SetEnable(gem.Product() && self->m_ConsumableCache.IsConsumable(shopId, productId));
      row->Setup(gem, false);
      // Billing and pass lists share this initializer. The cast picks out pass rows, the only ones
      // with a button for their contents.
      if (auto* pass = dynamic_cast<Tarsk::UI::ShopPassItemScrollItem*>(row); pass && pass->ContentsButton())
        pass->ContentsButton()->SetOnClick(Action([self, i] {
          if (!self || !self->m_PassContentsDialog || i >= self->m_ProductRows.size()) return;
          self->m_PassContentsDialog->Setup(self->m_ProductRows[i]);
          self->m_PassContentsDialog->Open();
        }));
      row->SetBuyAction(Action([self, i] {
        if (!self || i >= self->m_ProductRows.size() || !self->m_ProductRows[i].Product()) return;
        // The product is copied at the press. The request and the confirmation take time, and a
        // rebuild of m_ProductRows meanwhile would leave a reference or an index pointing at
        // something else.
        const MirqGameLib::Product product = *self->m_ProductRows[i].Product();
        Tarsk::ShopUtils::OnRequestBuyOrder(product, Action([self, product] {
          if (!self) return;
          Tarsk::ShopUtils::BuyOrderWithConfirm(product, Action([self, product] {
            if (self) self->BuyOrder(product);
          }));
        }));
      }));
    });
    list->Create(static_cast<int>(self->m_ProductRows.size()), 0, std::move(complete), false);
  };
  // The store is asked about a shop once; later visits use the cached answer. After a purchase
  // BuyOrder updates the single product, so the rest need no new question.
  if (m_ConsumableCache.Has(shopId)) return fill(std::move(onComplete));
  ShopBilling::CheckConsumable(products, System::Action<const ShopBilling::ConsumableMap&>([self, shopId, fill, onComplete](
                                                                                                 const ShopBilling::ConsumableMap& map) {
                                 if (!self) return onComplete.Call();
                                 self->m_ConsumableCache.Store(shopId, map);
                                 fill(onComplete);
                               }));
}

void ShopScene::BuyOrder(const MirqGameLib::Product& product) {
  // Bought: ask about this product again (a one-time product is no longer buyable), refresh
  // the user data and build the page again from the new lists.
  Engine::Ref<ShopScene> self(this);
  // The shop id is taken now, so the answer is filed under the shop the product was bought in even
  // if the player changes banners while waiting.
  const std::uint32_t shopId = m_SelectBannerShopId;
  ShopBilling::CheckConsumable({product}, System::Action<const ShopBilling::ConsumableMap&>([self, shopId, product](
                                                                                              const ShopBilling::ConsumableMap& map) {
                                 if (!self) return;
                                 self->m_ConsumableCache.Set(shopId, product.getProductId(),
                                                             ShopBilling::GetConsumable(map, product.getProductId()));
                                 // Used for both outcomes of the user data request, so a failed
                                 // refresh still rebuilds the page. It reads the selection when it
                                 // runs: after buying in shop 3 and moving to shop 5, the cache of
                                 // 3 is updated and page 5 is rebuilt.
                                 const auto rebuild = Action([self] {
                                   if (!self) return;
                                   Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self] {
                                     if (self) self->UpdateShopItem(self->m_SelectBannerShopId, nullptr);
                                   }));
                                 });
                                 Tarsk::MngLoginData::SendGetUserData(rebuild, System::Action<Tarsk::RESULT_CODE>([rebuild](Tarsk::RESULT_CODE) {
                                                                        rebuild.Call();
                                                                      }));
                               }));
}

void ShopScene::SetSubscriptionPage(const Tarsk::BillingShopMst& shop, Action onComplete) {
  const bool isMember = Tarsk::MngSubscriptionData::IsMembershipAvailable();
  // Holds its own copy of the row and product, because the page pointer would not outlast the next
  // CreateShopData. It stays empty when the shop has no paid page, and the buy button then does
  // nothing.
  std::optional<ShopGemData> gem;
  if (const auto* page = PageOf(shop.Id()))
    gem.emplace(page->GetProductMst(0), page->GetMGLSubscriptionProduct(shop.Id()));
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<ShopScene> self(this);
  // The view is built whether the refresh succeeds or fails; the lock goes either way.
  const auto build = [self, lock, isMember, gem, onComplete] {
    const auto& productRow = gem ? gem->BillingProductMst() : nullptr;
    const std::string image = ShopPages::SubscriptionPageImageName(productRow ? productRow->Id() : std::string());
    // Released before the scene check, since an early return for a destroyed scene would otherwise
    // leave input locked.
    Tarsk::InputManager::Unlock(lock);
    if (!self) return onComplete.Call();
    if (auto* view = self->m_ShopSubscriptionItem.Get()) {
      if (isMember)
        view->SetupViewMembership(image);
      else
        view->SetupViewBuy(gem ? &*gem : nullptr, image);
      view->SetButtonAction(
          Action([self, gem] {
            if (!self || !gem || !gem->Product()) return;
            const MirqGameLib::Product product = *gem->Product();
            Tarsk::ShopUtils::OnRequestBuyOrder(product, Action([self, product] {
              Tarsk::ShopUtils::BuyOrderWithConfirm(product, Action([self, product] {
                if (self) self->BuyOrder(product);
              }));
            }));
          }),
          Action([self] {
            if (!self || !self->m_MembershipCardDialog) return;
            // The membership data is fetched at the press, so the card shows the current state
            // rather than the one from when the page was built.
            self->m_MembershipCardDialog->Initialize(Tarsk::MngSubscriptionData::MembershipData());
            self->m_MembershipCardDialog->Open();
          }),
          Action([self] {
            if (!self) return;
            MembershipInfoDialog::OpenDialog(Tarsk::MngSubscriptionData::MembershipData(), MembershipInfoDialog::TabIndex::SUMMARY);
          }),
          Action([self] {
            if (!self) return;
            auto restoreLock = Tarsk::InputManager::Lock(self.Get());
            Tarsk::MngMGLData::SendRestoreSubscriptionTransaction(
                Action([self, restoreLock] {
                  Tarsk::InputManager::Unlock(restoreLock);
                  // A successful restore does not mean a membership was found. The membership is
                  // looked up again after the reply, and that decides between the two messages.
                  ShopSceneTextDialog(self.Get(),
                                      Tarsk::MngSubscriptionData::IsMembershipAvailable() ? "Subscription_Restore_Ok"
                                                                                         : "Subscription_Restore_0_Have",
                                      nullptr);
                }),
                System::Action<std::int32_t, const std::string&>([self, restoreLock](std::int32_t, const std::string&) {
                  Tarsk::InputManager::Unlock(restoreLock);
                  ShopSceneTextDialog(self.Get(), "Subscription_Restore_Error", nullptr);
                }));
          }));
    }
    // The page is switched on only after the view has been filled, so the player does not see the
    // contents of an earlier setup.
    self->SetActiveShopContent(ShopType::Subscription);
    onComplete.Call();
  };
  Tarsk::MngLoginData::SendGetUserData(Action(build), System::Action<Tarsk::RESULT_CODE>([build](Tarsk::RESULT_CODE) { build(); }));
}

// ---- item pages ----

void ShopScene::SetShopItem(const Tarsk::BillingShopMst& shop, Action onComplete) {
  // A reward id of 0 means the shop gives nothing for buying it out, so the banner is hidden.
  ShopSceneShow(m_CompleteRewardBanner, shop.MasterShopRewardId() != 0);
  Engine::Ref<ShopScene> self(this);
  if (m_CompleteRewardDetailButton) {
    // The row is fetched from the table again because the click handler outlives this call, and
    // the shop parameter is only a reference.
    const auto row = Tarsk::BillingShopMstTable::Get(shop.Id());
    m_CompleteRewardDetailButton->SetOnClick(Action([self, row] {
      if (self && row) self->OpenAllBuyDialig(*row, "Shop_AllItemDetaiTitle", nullptr);
    }));
  }
  // Only rows open now: the others are not on sale and keep no bought count.
  const auto all = Tarsk::MngShopItemData::AvailableShopItemDataList();
  m_ItemPage = ShopPages::ItemPage(shop.Id(), all);
  if (!m_ShopItemScroll) {
    // Even without a list the page has to be switched and the completion run, or the load would
    // hang.
    SetActiveShopContent(ShopType::Item);
    return onComplete.Call();
  }
  m_ShopItemScroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<Tarsk::UI::ShopItemScrollItem*>(item);
    if (!self || !row) return;
    const auto i = static_cast<std::size_t>(row->Index());
    if (i >= self->m_ItemPage.size()) return;
    const auto offer = self->m_ItemPage[i];
    row->Setup(*offer);
    // The button keeps the offer's master row, so the purchase does not depend on m_ItemPage,
    // which is replaced on each rebuild.
    row->SetButtonAction(Action([self, mst = offer->ShopItemMst()] {
      if (self) self->OnRequestPurchaseItem(mst, Action([self] {
                   if (self) self->OnItemsUpdated();
                 }));
    }));
  });
  m_ShopItemScroll->Create(static_cast<int>(m_ItemPage.size()), 0, Action([self, onComplete] {
                             if (self) self->SetActiveShopContent(ShopType::Item);
                             onComplete.Call();
                           }),
                           false);
}

void ShopScene::OnItemsUpdated() {
  // A purchase can sell a shop out, so the banners are built again first. The returned id is not
  // needed, as the shop is chosen below.
  SetupBanner(0);
  const auto items = Tarsk::MngShopItemData::AvailableShopItemDataList();
  auto shop = Tarsk::BillingShopMstTable::Get(m_SelectBannerShopId);
  // The selected shop is kept while it has an offer left. If shop 4 is sold out and the banners
  // are 2 and 5, page 2 is built; with no banners the page stays as it is.
  if (!shop || !ShopPages::HasOfferLeft(shop->Id(), items)) shop = m_ShopMstList.empty() ? nullptr : m_ShopMstList.front();
  if (shop) SetupItem(*shop, nullptr);
}

void ShopScene::OnRequestPurchaseItem(const Tarsk::MstPtr<Tarsk::ShopItemMst>& mst, Action onItemsUpdated) {
  if (!mst) return;
  // Works on a fresh item carrying the bought count known to the manager, so the confirmation sees
  // how many were bought without sharing the manager's object. An unknown item keeps its default
  // count.
  auto item = std::make_shared<Tarsk::ShopItemData>(mst);
  if (const auto held = Tarsk::MngShopItemData::GetShopItemData(mst->Id())) item->Count = held->Count;
  // Stamina at or above the maximum refuses the item before any cost is checked: 120 of 120 stops
  // here, 119 of 120 goes on. The update action is not called, as nothing has changed.
  if (item->IsStaminaRecovery() && Tarsk::MngStaminaData::Stamina() >= Tarsk::MngStaminaData::MaxStamina())
    return ShopSceneTextDialog(this, "StaminaChargeOver", nullptr);
  const Tarsk::ConsumeData consume(mst);
  if (Tarsk::ConsumeDataExtensions::IsLack(consume)) {
    // When purchases are rejected, the player gets only a short message, since the other path
    // leads from the lack dialog toward getting more currency.
    if (Tarsk::ShopUtils::CheckRejectPurchaseFlag()) return OpenShortMessage(Tarsk::TextMstTable::GetText("GemShop_ClosedGemShopMessage"));
    return Tarsk::ConsumeDialog::OpenFromLackDialog("ShopLackMedal", consume, nullptr, nullptr);
  }
  // Without a confirmation dialog the purchase goes straight ahead. With one, it is closed before
  // BuyItem so that the result dialogs do not open over it.
  if (!m_ItemConfirmDialog) return BuyItem(item, std::move(onItemsUpdated));
  Engine::Ref<ShopScene> self(this);
  m_ItemConfirmDialog->Open(*item, Action([self, item, onItemsUpdated] {
    if (!self) return;
    if (self->m_ItemConfirmDialog) self->m_ItemConfirmDialog->Close();
    self->BuyItem(item, onItemsUpdated);
  }));
}

void ShopScene::BuyItem(const std::shared_ptr<Tarsk::ShopItemData>& item, Action onItemsUpdated) {
  // Checked after the confirmation, because an offer can close while the dialog is open. The list
  // is refreshed once the message closes, which removes the expired offer.
  if (Tarsk::ShopUtils::IsItemExpired(*item)) return ShopSceneTextDialog(this, "GemBuyErrorExpired", onItemsUpdated);
  Engine::Ref<ShopScene> self(this);
  const auto mst = item->ShopItemMst();
  Tarsk::ShopUtils::BuyOrderItem(
      mst,
      Action([self, mst, onItemsUpdated] {
        if (!self) return;
        // The offers are read again after the purchase, so the check below sees the new count. If
        // a shop with a reward had one offer left and it was just bought, the reward dialog opens
        // and the refresh waits until it closes.
        const auto items = Tarsk::MngShopItemData::AvailableShopItemDataList();
        const auto shop = Tarsk::BillingShopMstTable::Get(mst->MasterBillingShopId());
        if (shop && shop->MasterShopRewardId() != 0 && !ShopPages::HasOfferLeft(shop->Id(), items))
          return self->OpenAllBuyDialig(*shop, "Shop_AllItemCompleteTitle", onItemsUpdated);
        onItemsUpdated.Call();
      }),
      // The transport has shown the result; the page stays as it is.
      Action([] {}));
}

void ShopScene::OpenAllBuyDialig(const Tarsk::BillingShopMst& shop, const char* titleTextId, Action onClosed) {
  OpenShopRewardDialog(this, ShopPages::CompleteRewards(shop), {}, Tarsk::TextMstTable::GetText(titleTextId), std::move(onClosed));
}

void ShopScene::OpenShortMessage(const std::string& text) {
  // This dialog is not among the fields registered below, so it can be unset. The shell port then
  // shows the text and is handed the field; a dialog that is already set is reused with the fixed
  // display time.
  if (!m_ShortMessageDialog) {
    Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
    return;
  }
  m_ShortMessageDialog->Initialize(text, kShopSceneMessageTime);
  m_ShortMessageDialog->Open();
}

// Names the references to scene objects, lists and dialogs. Runtime state such as the page lists,
// the selection and the consumable cache is kept out, as the load builds it.
LUMEVA_COMPONENT_DEFINE(ShopScene, "Lumeva.ShopScene", m_ShopBannerScroll, m_ShopItemScroll, m_ShopBillingItemScroll, m_ShopPassItemScroll,
                        m_ShopSubscriptionItem, m_ItemPageObject, m_BillingPageObject, m_PassPageObject, m_SubscriptionPageObject,
                        m_BannerStripObject, m_EmptyShopText, m_CompleteRewardBanner, m_CompleteRewardDetailButton, m_ItemConfirmDialog,
                        m_PageTitleText, m_MembershipCardDialog, m_MembershipInfoDialog, m_PassContentsDialog, m_AttentionButton,
                        m_GemHoldingsButton, m_LegalButtons, m_WebViewDialog);

}  // namespace Lumeva
