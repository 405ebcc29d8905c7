/*
 * Runs the paid purchase flow and works out which shop pages can be sold now, on top of
 * ShopBilling and the master tables. BuyOrder submits under an input lock, marks the product
 * bought and then passes through RefreshAfterPurchase; RestoreUnfinishedOrders joins the same
 * refresh for orders delivered late. A failed refresh leaves a stale flag in ShopBilling, and
 * RefreshIfStale repeats the refresh while it is set. Pages are derived in steps: sellable product
 * rows, the shops they point to, then a page per shop, from which the banner list is partly
 * decided.
 */
#include "lumeva/shop/GemShopController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/FunctionLockId.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/platform/GemShopBilling.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"

namespace Lumeva {
namespace {

// An input lock released by whichever outcome comes first; later releases do nothing.
class GemShopBuyLock {
 public:
  GemShopBuyLock() : m_Lock(Tarsk::InputManager::Lock()) {}
  void Release() {
    if (!m_Lock) return;
    Tarsk::InputManager::Unlock(m_Lock);
    // Cleared so that a second release, such as the destructor's after an explicit one, returns at
    // the check above.
    m_Lock = nullptr;
  }
  void Retake() {
    if (!m_Lock) m_Lock = Tarsk::InputManager::Lock();
  }
  // Covers a purchase dropped without an outcome: when the last lambda sharing this object is
  // destroyed, the lock goes with it.
  ~GemShopBuyLock() { Release(); }

 private:
  Tarsk::InputManager::LockPtr m_Lock;
};

}  // namespace

void GemShopController::VerifyAge(System::Action<> onUnregistered,
                                  System::Action<const MirqGameLib::AgeVerification&> onRegistered,
                                  System::Action<> onError) {
  ShopBilling::SendVerifyAge(std::move(onUnregistered), std::move(onRegistered), std::move(onError));
}

void GemShopController::SendRegisterAge(std::chrono::year_month_day birthday, System::Action<> onRegistered,
                                        System::Action<> onError) {
  ShopBilling::SendRegisterAge(ShopBilling::AdlutAge, birthday, std::move(onRegistered), std::move(onError));
}

void GemShopController::RefreshAfterPurchase(System::Action<> onComplete, System::Action<> onError) {
  auto failed = [onError] {
    // The store has charged and delivered; what is stale is only the client's copy.
    ShopBilling::SetNeedsRefresh(true);
    onError.Call();
  };
  // Nested, so a step is sent only after the one before it succeeded; a failed balance request
  // sends neither list request.
  BuyOrderGetMyCredit(
      [onComplete, failed] {
        ShopBilling::SendProductList(
            [onComplete, failed] {
              ShopBilling::SendSubscriptionItems(
                  [onComplete] {
                    // Cleared only once the last list has arrived, and before onComplete, so the
                    // caller's callback already sees fresh data.
                    ShopBilling::SetNeedsRefresh(false);
                    onComplete.Call();
                  },
                  failed);
            },
            failed);
      },
      failed);
}

void GemShopController::RefreshIfStale(System::Action<> onComplete, System::Action<> onError) {
  if (!ShopBilling::NeedsRefresh()) {
    onComplete.Call();
    return;
  }
  RefreshAfterPurchase(std::move(onComplete), std::move(onError));
}

void GemShopController::BuyOrder(const MirqGameLib::Product& product, System::Action<> onComplete,
                                 System::Action<System::Action<>> onWithAlert, System::Action<int> onError) {
  // One purchase ends once: completion, caution hand-over or error, whichever comes first;
  // a continued submission ends once again.
  auto lock = std::make_shared<GemShopBuyLock>();
  auto ended = std::make_shared<bool>(false);
  // The id is copied because product is a reference that may be gone when the answer arrives.
  auto bought = [lock, ended, onComplete, productId = product.getProductId()] {
    // A one-time product bought now is no longer buyable, for the buy buttons at once.
    ShopBilling::MarkBought(productId);
    // The submission went through: the purchase is reported as bought whatever the refresh
    // answers, so that the player is never led to buy the same thing again.
    RefreshAfterPurchase(
        [lock, ended, onComplete] {
          if (std::exchange(*ended, true)) return;
          onComplete.Call();
          lock->Release();
        },
        [lock, ended, onComplete] {
          if (std::exchange(*ended, true)) return;
          onComplete.Call();
          lock->Release();
        });
  };
  auto failed = [lock, ended, onError](int code) {
    if (std::exchange(*ended, true)) return;
    // Keeps the pending code and folds the others into the general one: 1 stays 1, while 5555
    // becomes 0.
    onError.Call(code == BuyErrorPending ? BuyErrorPending : BuyErrorGeneral);
    lock->Release();
  };
  ShopBilling::SendBuyOrder(
      product, bought,
      [lock, ended, onWithAlert](System::Action<> proceed) {
        if (std::exchange(*ended, true)) return;
        // Touches are free while the player decides; the submission takes the lock again and
        // its own outcome (bought or failed) reaches the caller and releases it.
        lock->Release();
        // Needs its own flag: ended is set back to false below, so it could not stop a second run
        // of proceed.
        auto once = std::make_shared<bool>(false);
        onWithAlert.Call(System::Action<>([lock, ended, once, proceed] {
          if (std::exchange(*once, true)) return;
          // The lock and the flag are set up before proceed because its outcome may arrive inside
          // that call; with ended still true it would be swallowed.
          lock->Retake();
          *ended = false;
          proceed.Call();
        }));
      },
      failed);
}

void GemShopController::BuyOrderGetMyCredit(System::Action<> onSuccess, System::Action<> onError) {
  ShopBilling::SendGetMyCredit(std::move(onSuccess), std::move(onError));
}

bool GemShopController::IsLimitTimeOver(const MirqGameLib::Product& product) {
  return Tarsk::GemShopBilling().IsLimitTimeOver(product);
}

void GemShopController::SendPurchaseAlert(const MirqGameLib::Product& product,
                                          System::Action<const MirqGameLib::PurchaseAlert&> onComplete,
                                          System::Action<> onError) {
  ShopBilling::SendPurchaseAlert(product, std::move(onComplete), std::move(onError));
}

void GemShopController::RestoreUnfinishedOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                                System::Action<> onError) {
  ShopBilling::RestoreUnfinishedOrders(
      [onSuccess, onError](const ShopBilling::Orders& orders) {
        // Shared because the refresh callbacks may read the list after this lambda has returned. A
        // null answer leaves it empty.
        auto purchased = std::make_shared<std::vector<MirqGameLib::Order>>();
        if (orders)
          for (const auto& order : *orders)
            if (order.isPurchasedPendingOrder()) purchased->push_back(order);
        if (purchased->empty()) {
          onSuccess.Call(*purchased);
          return;
        }
        for (const auto& order : *purchased) ShopBilling::MarkBought(order.getProductId());
        // The restored orders are delivered: report them even when the refresh fails (it is
        // marked for the next load), so that their completion message is never lost.
        RefreshAfterPurchase([onSuccess, purchased] { onSuccess.Call(*purchased); },
                             [onSuccess, purchased] { onSuccess.Call(*purchased); });
      },
      std::move(onError));
}

// Keeps the rows that are released, inside their start-dash window and offered by the store, in
// table order. With BILLING_ANDROID locked the result is empty, which also empties the pages built
// from it.
std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> GemShopController::GetValidityProductMstList(
    const ShopBilling::Products& products) {
  std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> valid;
  if (Tarsk::FunctionLockMstTable::IsLocked(Tarsk::FunctionLockId::BILLING_ANDROID)) return valid;
  for (const auto& row : Tarsk::BillingProductMstTable::Items()) {
    if (!Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) continue;
    // Only two zeros mean that there is no window; a single non-zero time is enough for the period
    // to be checked.
    const bool noWindow = row->StartdashTime() == 0 && row->StartdashExpireTime() == 0;
    if (!noWindow && !Tarsk::TarskUtils::IsInPeriodSinceStart(row->StartdashTime(), row->StartdashExpireTime()))
      continue;
    const bool sold = std::any_of(products.begin(), products.end(), [&row](const MirqGameLib::Product& product) {
      return product.getProductId() == row->Id() && !IsLimitTimeOver(product);
    });
    if (sold) valid.push_back(row);
  }
  return valid;
}

// Gives one entry per shop however many rows share it: rows of shops 1, 3 and 1 give two shops. A
// row whose shop is not in the table is skipped.
std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> GemShopController::GetValidityShopMstList(
    const std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>>& rows) {
  std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> shops;
  for (const auto& row : rows) {
    const auto shop = Tarsk::BillingShopMstTable::Get(row->MasterBillingShopId());
    if (!shop) continue;
    if (std::none_of(shops.begin(), shops.end(), [&shop](const auto& kept) { return kept->Id() == shop->Id(); }))
      shops.push_back(shop);
  }
  // Ascending, so priority 50 comes before 100, the reverse of the banner order. Equal priorities
  // keep the order of their rows.
  std::stable_sort(shops.begin(), shops.end(),
                   [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
  return shops;
}

std::vector<ShopBillingData> GemShopController::CreateShopData() {
  // A local copy, because the subscriptions are appended to it; without them, subscription rows
  // would not count as sold.
  ShopBilling::Products products = ShopBilling::ProductList();
  const auto& subscriptions = ShopBilling::SubscriptionProductList();
  products.insert(products.end(), subscriptions.begin(), subscriptions.end());
  const auto valid = GetValidityProductMstList(products);
  std::vector<ShopBillingData> pages;
  for (const auto& shop : GetValidityShopMstList(valid)) {
    std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> rows;
    for (const auto& row : valid)
      if (row->MasterBillingShopId() == shop->Id()) rows.push_back(row);
    pages.emplace_back(shop, std::move(rows), products);
  }
  return pages;
}

std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> GemShopController::CreateShopBannerList() {
  const auto pages = CreateShopData();
  // Null means that the shop has no product row sold now. The pointers stay valid because pages is
  // not changed afterwards.
  const auto pageOf = [&pages](std::uint32_t shopId) -> const ShopBillingData* {
    for (const auto& page : pages)
      if (page.ShopId() == shopId) return &page;
    return nullptr;
  };
  std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> shops;
  for (const auto& row : Tarsk::BillingShopMstTable::Items()) shops.push_back(row);
  std::stable_sort(shops.begin(), shops.end(),
                   [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
  std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> banners;
  for (const auto& shop : shops) {
    if (!Tarsk::ReleaseLabelMstTable::IsAvailable(shop->MasterReleaseLabelId())) continue;
    const ShopBillingData* page = pageOf(shop->Id());
    bool keep = false;
    // The shop type chooses the evidence for a banner: a paid page for 1 and 3, a shop item for 2,
    // a membership or store subscription for 5. Other types get none.
    switch (shop->ShopType()) {
      case 1:
      case 3: keep = page && !page->GetProductMstList().empty(); break;
      case 2:
        // A sold-out item still counts when it resets: Remain 0 with a non-zero reset type keeps
        // the banner, Remain 0 with reset type 0 does not.
        for (const auto& item : Tarsk::MngShopItemData::ShopItemDataList())
          if (item && item->ShopItemMst()->MasterBillingShopId() == shop->Id() &&
              (item->Remain() >= 1 || static_cast<int>(item->ShopItemMst()->TimeResetType()) != 0))
            keep = true;
        break;
      case 5:
        keep = Tarsk::MngSubscriptionData::IsMembershipAvailable() ||
               (page && page->GetMGLSubscriptionProduct(shop->Id()).has_value());
        break;
      default: break;
    }
    if (keep) banners.push_back(shop);
  }
  return banners;
}

}  // namespace Lumeva
