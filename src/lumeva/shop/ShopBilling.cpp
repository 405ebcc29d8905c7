/*
 * Keeps the client's billing data and wraps the payment calls. Request callbacks fill one
 * process-wide state, and the list accessors return references into it. Send calls made while the
 * library is not in use succeed at once, with no data or with fixed data. RefreshConsumableCache
 * works on the product lists already loaded, so those must be fetched first; IsBuyable then
 * answers from that cache, and MarkBought adjusts it after a purchase. The page records at the end
 * pair master rows with store products by product id.
 */
#include "lumeva/shop/ShopBilling.h"

#include <algorithm>
#include <memory>

#include "system/Json.h"

#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/login/LoginFlow.h"
#include "tarsk/mgl/Requests.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"

namespace Lumeva {
namespace {

struct ShopBillingState {
  ShopBilling::Products products;
  ShopBilling::Products subscriptions;
  std::vector<MirqGameLib::Ticket> tickets;
  // Product id to whether it can still be ordered. A refresh replaces it whole, and an id that is
  // absent counts as not buyable.
  ShopBilling::ConsumableMap consumable;
  bool needsRefresh = false;
};

// The state is built on first use, so it is ready for whichever caller comes first, whatever the
// order of static initialisation.
ShopBillingState& BillingState() {
  static ShopBillingState state;
  return state;
}

// Assigns an empty state over the old one, so a client started again after a statics reset does
// not see the lists of the previous run. References handed out earlier stay valid and show empty
// lists.
const System::StaticReset s_shopBillingReset([] { BillingState() = ShopBillingState{}; });

// Asks the library for each one-time product in turn whether it can still be ordered.
void QueryOneTimeProducts(std::shared_ptr<std::vector<std::string>> ids, std::size_t index,
                          std::shared_ptr<ShopBilling::ConsumableMap> map,
                          System::Action<const ShopBilling::ConsumableMap&> onComplete) {
  // Reached after the last id, or at once for an empty list. With two ids the function runs with
  // index 0, 1 and 2, and the third run only hands over the map.
  if (index >= ids->size()) {
    onComplete.Call(*map);
    return;
  }
  const std::string id = (*ids)[index];
  auto request = Tarsk::MGL::Make<Tarsk::MGL::Payment::MGLQueryOrder>(id);
  // The next query starts from this one's answer, so a chain has one request open at a time. The
  // callback holds copies of the shared pointers, which keeps the ids and the map alive until the
  // chain ends. Only the duplicate purchase error marks an id false; after another error the
  // product still counts as orderable.
  request->OnCompleted([ids, index, map, onComplete, id](auto&, const auto& result) {
    (*map)[id] = !(result.IsError() && result.ResponceCode() == ShopBilling::SUBMIT_DUPLICATE_PURCHASE_ID);
    QueryOneTimeProducts(ids, index + 1, map, onComplete);
  });
  request->Execute();
}

}  // namespace

bool ShopBilling::IsUseMGL() { return Tarsk::LoginFlow::IsUseMGL(); }

const ShopBilling::Products& ShopBilling::ProductList() { return BillingState().products; }
const ShopBilling::Products& ShopBilling::SubscriptionProductList() { return BillingState().subscriptions; }
const std::vector<MirqGameLib::Ticket>& ShopBilling::TicketList() { return BillingState().tickets; }

ShopBilling::Products ShopBilling::GetSubscriptionProductList(const std::optional<std::string>& productId) {
  // No id means the whole list. An id gives just its matches, and an unknown id an empty list.
  if (!productId) return BillingState().subscriptions;
  Products found;
  for (const auto& product : BillingState().subscriptions)
    if (product.getProductId() == *productId) found.push_back(product);
  return found;
}

void ShopBilling::SendProductList(System::Action<> onComplete, System::Action<> onError) {
  // The old list goes before the request is sent, so a failed product request leaves the list
  // empty instead of outdated.
  BillingState().products.clear();
  if (!IsUseMGL()) {
    onComplete.Call();
    return;
  }
  Tarsk::MngMGLData::SendGetPaymentItems(
      [onComplete, onError](const MirqGameLib::ProductList& list) {
        auto& products = BillingState().products;
        products.insert(products.end(), list.getProducts().begin(), list.getProducts().end());
        // Completion waits for the tickets too. If the ticket request fails, onError runs although
        // the product list is already filled.
        SendTicketStatus(onComplete, onError);
      },
      onError);
}

void ShopBilling::SendSubscriptionItems(System::Action<> onComplete, System::Action<> onError) {
  BillingState().subscriptions.clear();
  if (!IsUseMGL()) {
    onComplete.Call();
    return;
  }
  Tarsk::MngMGLData::SendGetSubscriptionItems(
      [onComplete](const MirqGameLib::ProductList& list) {
        auto& products = BillingState().subscriptions;
        products.insert(products.end(), list.getProducts().begin(), list.getProducts().end());
        onComplete.Call();
      },
      onError);
}

void ShopBilling::SendTicketStatus(System::Action<> onSuccess, System::Action<> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call();
    return;
  }
  Tarsk::MngMGLData::SendTicketStatus(
      [onSuccess](const std::vector<MirqGameLib::Ticket>& tickets) {
        // Replaced only on success, so a failed request keeps the earlier tickets, unlike the
        // product lists, which are cleared up front.
        BillingState().tickets = tickets;
        onSuccess.Call();
      },
      onError);
}

void ShopBilling::CheckConsumable(const Products& products, System::Action<const ConsumableMap&> onComplete) {
  auto map = std::make_shared<ConsumableMap>();
  auto oneTime = std::make_shared<std::vector<std::string>>();
  for (const auto& product : products) {
    // Consumables and products with a purchase count of 1 or more are entered as orderable without
    // asking. Only the rest, with consumable 0 and a count below 1, cost a query each.
    if (product.getConsumable() != 0 || product.getLimitedCount() >= 1)
      (*map)[product.getProductId()] = true;
    else
      oneTime->push_back(product.getProductId());
  }
  QueryOneTimeProducts(oneTime, 0, map, std::move(onComplete));
}

bool ShopBilling::GetConsumable(const ConsumableMap& map, const std::string& productId) {
  const auto it = map.find(productId);
  return it != map.end() && it->second;
}

void ShopBilling::SendBuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                               System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call();
    return;
  }
  Tarsk::MngMGLData::SendBuyOrder(product, std::move(onSuccess), std::move(onSuccessWithAlert), std::move(onError));
}

void ShopBilling::RestoreUnfinishedOrders(System::Action<const Orders&> onSuccess, System::Action<> onError) {
  // Both cases end in onSuccess with nullopt, which tells the caller that no restore was run.
  if (!IsUseMGL() || Tarsk::ShopUtils::CheckRejectPurchaseFlag()) {
    onSuccess.Call(std::nullopt);
    return;
  }
  Tarsk::MngMGLData::RestoreUnfinishedOrders(std::move(onSuccess), std::move(onError));
}

void ShopBilling::SendGetMyCredit(System::Action<> onSuccess, System::Action<> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call();
    return;
  }
  Tarsk::MngMGLData::SendGetMyCredit(
      [onSuccess](const MirqGameLib::Balance& balance) {
        // The balance is not stored here but sent out as a gem notification. That happens before
        // onSuccess, so whatever continues from there runs after the notification call.
        Tarsk::ProtocolData::Gem gem;
        gem.total = balance.getTotal();
        gem.charge = balance.getCharge();
        gem.free = balance.getFree();
        Tarsk::Protocol::CallOnUpdateGemNotify(gem);
        onSuccess.Call();
      },
      onError);
}

void ShopBilling::SendVerifyAge(System::Action<> onUnregistered,
                                System::Action<const MirqGameLib::AgeVerification&> onRegistered,
                                System::Action<> onError) {
  // Used for the offline record as well as the library's answer, so both are sorted into
  // registered and unregistered by the same rule.
  auto decide = [onUnregistered, onRegistered](const MirqGameLib::AgeVerification& verification) {
    if (verification.getGroup() == MirqGameLib::AgeGroup::AGE_GROUP_UNSUBMITTED)
      onUnregistered.Call();
    else
      onRegistered.Call(verification);
  };
  if (!IsUseMGL()) {
    decide(OfflineAgeVerification());
    return;
  }
  Tarsk::MngMGLData::SendVerifyAge(decide, std::move(onError));
}

// Counts full years: born 2000-05-20, the age on 2018-05-19 is 18 - 1 = 17, and a day later 18.
// Someone born on 29 February turns a year older on 1 March in a common year. A birthday after
// today gives 0, not a negative age.
int ShopBilling::AgeOn(std::chrono::year_month_day birthday, std::chrono::year_month_day today) {
  int age = static_cast<int>(today.year()) - static_cast<int>(birthday.year());
  if (today.month() < birthday.month() || (today.month() == birthday.month() && today.day() < birthday.day()))
    age -= 1;
  return std::max(0, age);
}

void ShopBilling::SendRegisterAge(int adultAge, std::chrono::year_month_day birthday, System::Action<> onSuccess,
                                  System::Action<> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call();
    return;
  }
  const auto now = Fenlow::GameTime::Now();
  const std::chrono::year_month_day today{std::chrono::year{now.Year()},
                                          std::chrono::month{static_cast<unsigned>(now.Month())},
                                          std::chrono::day{static_cast<unsigned>(now.Day())}};
  // The age is reduced to an adult flag here, and the limit itself counts as adult: with adultAge
  // 18, an age of 18 gives true and 17 gives false.
  Tarsk::MngMGLData::SendRegisterAge(AgeOn(birthday, today) >= adultAge, birthday, std::move(onSuccess),
                                     std::move(onError));
}

void ShopBilling::SendPurchaseAlert(const MirqGameLib::Product& product,
                                    System::Action<const MirqGameLib::PurchaseAlert&> onSuccess,
                                    System::Action<> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call(OfflinePurchaseAlert());
    return;
  }
  Tarsk::MngMGLData::SendPurchaseAlert(product, std::move(onSuccess), std::move(onError));
}

void ShopBilling::SendGetPaymentLog(std::int32_t length, std::int32_t page,
                                    System::Action<const MirqGameLib::TransactionHistory&> onSuccess,
                                    System::Action<> onError) {
  if (!IsUseMGL()) {
    onSuccess.Call(MirqGameLib::TransactionHistory());
    return;
  }
  Tarsk::MngMGLData::SendGetPaymentLog(length, page, std::move(onSuccess), std::move(onError));
}

void ShopBilling::SendRestoreSubscriptionTransaction(System::Action<> onSuccess,
                                                     System::Action<std::int32_t, const std::string&> onFailure) {
  if (!IsUseMGL()) {
    onSuccess.Call();
    return;
  }
  Tarsk::MngMGLData::SendRestoreSubscriptionTransaction(std::move(onSuccess), std::move(onFailure));
}

const ShopBilling::ConsumableMap& ShopBilling::ConsumableCache() { return BillingState().consumable; }

bool ShopBilling::IsBuyable(const std::string& productId) { return GetConsumable(BillingState().consumable, productId); }

void ShopBilling::RefreshConsumableCache(System::Action<> onDone) {
  // A copy, so that appending the subscriptions does not alter the stored product list.
  Products products = BillingState().products;
  products.insert(products.end(), BillingState().subscriptions.begin(), BillingState().subscriptions.end());
  CheckConsumable(products, [onDone](const ConsumableMap& map) {
    // The cache is swapped only once the whole chain has answered, so IsBuyable gives its earlier
    // answers until then.
    BillingState().consumable = map;
    onDone.Call();
  });
}

void ShopBilling::MarkBought(const std::string& productId) {
  // The same test as in CheckConsumable, so only products that would be queried there can be
  // marked. Consumables and products with a purchase count stay buyable after a purchase, and an
  // id found in neither list changes nothing.
  const auto oneTime = [&productId](const Products& list) {
    for (const auto& product : list)
      if (product.getProductId() == productId) return product.getConsumable() == 0 && product.getLimitedCount() < 1;
    return false;
  };
  if (oneTime(BillingState().products) || oneTime(BillingState().subscriptions))
    BillingState().consumable[productId] = false;
}

bool ShopBilling::NeedsRefresh() { return BillingState().needsRefresh; }
void ShopBilling::SetNeedsRefresh(bool stale) { BillingState().needsRefresh = stale; }

namespace {

// Puts the payment flag back when it leaves scope, whatever way the scope is left.
class ShopBillingPaymentFlagGuard {
 public:
  // IsEnablePayment reads the flag without an argument and sets it with one. The initialiser list
  // runs before the body, so m_Was holds the value from before the change.
  ShopBillingPaymentFlagGuard() : m_Was(Tarsk::MngMGLData::IsEnablePayment()) { Tarsk::MngMGLData::IsEnablePayment(true); }
  ~ShopBillingPaymentFlagGuard() { Tarsk::MngMGLData::IsEnablePayment(m_Was); }
  // A copy would put the flag back a second time when it was destroyed.
  ShopBillingPaymentFlagGuard(const ShopBillingPaymentFlagGuard&) = delete;
  ShopBillingPaymentFlagGuard& operator=(const ShopBillingPaymentFlagGuard&) = delete;

 private:
  bool m_Was;
};

}  // namespace

void ShopBilling::ProbePaymentPermission(System::Action<> onDone) {
  // Shared by the success and failure callbacks, so onDone runs once at most even if both are
  // called.
  auto done = std::make_shared<bool>(false);
  auto finish = [done, onDone] {
    if (*done) return;
    *done = true;
    onDone.Call();
  };
  // The flag is forced on for the span of this call only. It returns to its earlier value when the
  // function is left, whether or not the answer has arrived.
  ShopBillingPaymentFlagGuard guard;
  Tarsk::MngMGLData::SendGetPaymentItems([finish](const MirqGameLib::ProductList&) { finish(); }, finish);
}

MirqGameLib::AgeVerification ShopBilling::OfflineAgeVerification() {
  const nlohmann::json dummy{{"age_group", "3"}, {"birthday", "1999-10-10"}, {"limit", "10000"}};
  return MirqGameLib::AgeVerification(dummy.dump());
}

MirqGameLib::PurchaseAlert ShopBilling::OfflinePurchaseAlert() {
  const nlohmann::json dummy{{"totalAmount", 0.0},     {"thresholdAmount", 0.0}, {"price", 0.0},
                             {"purchaseAlert", false}, {"displayAlert", false}};
  return MirqGameLib::PurchaseAlert(dummy.dump());
}

std::string ShopBilling::GetEndOrLimitedTime(const MirqGameLib::Product& product) {
  // The end date wins when both are set; with neither, the result is an empty string.
  if (!product.getEndDatetime().empty()) return product.getEndDatetime();
  return product.getLimitedDatetime();
}

ShopBilling::ProductType ShopBilling::GetProductType(const MirqGameLib::Product& product) {
  constexpr int CampaignMode_None = 0, CampaignMode_Increase = 2, CampaignMode_Bargain = 4,
                CampaignMode_LimitedAmountUp = 5, CampaignMode_LimitedPriceDown = 6, CampaignType_Limited = 2;
  const bool consumable = product.getConsumable() != 0;
  const bool limited = product.getCampaignType() == CampaignType_Limited;
  // Without a default product id the result is NoRegister, whichever types were passed in.
  // Otherwise the campaign type picks between the timed and the plain variant.
  const auto campaign = [&](ProductType timed, ProductType plain) {
    if (product.getDefaultProductId().empty()) return ProductType::NoRegister;
    return limited ? timed : plain;
  };
  switch (product.getCampaignMode()) {
    case CampaignMode_None:
      if (consumable) return ProductType::Default;
      // For a product that is not consumable, a purchase count of 3 gives TimeLimitedAmount and a
      // count of 0 gives FirstLimited.
      return product.getLimitedCount() != 0 ? ProductType::TimeLimitedAmount : ProductType::FirstLimited;
    case CampaignMode_Increase: return campaign(ProductType::TimeIncrease, ProductType::Increase);
    case CampaignMode_Bargain: return campaign(ProductType::TimeBargain, ProductType::Bargain);
    // Does not go through the campaign helper, so a missing default product id has no effect in
    // this mode.
    case CampaignMode_LimitedAmountUp:
      if (consumable) return ProductType::Default;
      return limited ? ProductType::TimeLimitedAmountUp : ProductType::LimitedAmountUp;
    // Consumable is tested first, so a consumable product is Default here even when it has no
    // default product id.
    case CampaignMode_LimitedPriceDown:
      if (consumable) return ProductType::Default;
      return campaign(ProductType::TimeLimitedPriceDown, ProductType::LimitedPriceDown);
    default: return ProductType::Default;
  }
}

// ---- page records ----

ShopGemData::ShopGemData(Tarsk::MstPtr<Tarsk::BillingProductMst> mst, std::optional<MirqGameLib::Product> product)
    : m_Mst(std::move(mst)), m_Product(std::move(product)) {
  // A record without a master row looks up reward id 0 instead of dereferencing null.
  const std::uint32_t rewardId = m_Mst ? m_Mst->MasterBillingProductRewardId() : 0;
  const auto rewards = Tarsk::BillingProductRewardMstTable::GetBillingProductRewardMstList(rewardId);
  // One reward is a plain item and two or more make a pack; a null list counts as no pack.
  m_IsPackItem = rewards && rewards->size() > 1;
}

ShopBillingData::ShopBillingData(Tarsk::MstPtr<Tarsk::BillingShopMst> shop,
                                 std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> rows,
                                 const ShopBilling::Products& products)
    : m_ShopMst(std::move(shop)), m_ProductMst(std::move(rows)) {
  // Keeps the products that belong to this shop's rows, in the order of the store list. Leaving
  // the inner loop at the first match stops a repeated row id from adding a product twice.
  for (const auto& product : products)
    for (const auto& row : m_ProductMst)
      if (row && row->Id() == product.getProductId()) {
        m_MGLProduct.push_back(product);
        break;
      }
  // Each row gets a record, even one the store returned no product for; its product is then empty.
  // The first matching product is taken.
  for (const auto& row : m_ProductMst) {
    std::optional<MirqGameLib::Product> product;
    for (const auto& candidate : m_MGLProduct)
      if (row && candidate.getProductId() == row->Id()) {
        product = candidate;
        break;
      }
    m_ShopGemData.emplace_back(row, std::move(product));
  }
  // Highest priority first. The stable sort leaves rows of equal priority in master order, so the
  // page does not shuffle them.
  std::stable_sort(m_ShopGemData.begin(), m_ShopGemData.end(),
                   [](const ShopGemData& a, const ShopGemData& b) { return a.Priority() > b.Priority(); });
}

// The index counts matched store products, while GetProductMst counts master rows, so the same
// index can mean different items. The pointer leads into this object's vector and must not outlive
// it; an index past the end gives null.
const MirqGameLib::Product* ShopBillingData::GetMGLProduct(std::size_t index) const {
  return index < m_MGLProduct.size() ? &m_MGLProduct[index] : nullptr;
}

Tarsk::MstPtr<Tarsk::BillingProductMst> ShopBillingData::GetProductMst(std::size_t index) const {
  return index < m_ProductMst.size() ? m_ProductMst[index] : nullptr;
}

std::optional<std::string> ShopBillingData::GetDetail(std::size_t index) const {
  const auto row = GetProductMst(index);
  // No row gives nullopt, which a caller can tell apart from a row whose detail text is empty.
  if (!row) return std::nullopt;
  return row->Detail();
}

std::optional<MirqGameLib::Product> ShopBillingData::GetMGLSubscriptionProduct(std::uint32_t shopId) const {
  for (const auto& row : m_ProductMst) {
    // The first row of the shop decides. If the store has no product for it, the answer is nullopt
    // and later rows of the same shop are not tried.
    if (!row || row->MasterBillingShopId() != shopId) continue;
    for (const auto& product : m_MGLProduct)
      if (product.getProductId() == row->Id()) return product;
    return std::nullopt;
  }
  return std::nullopt;
}

// Only the two named shops have a type of their own; any other id is shown as a pack shop.
ShopBillingData::SHOP_TYPE ShopBillingData::ShopType() const {
  if (ShopId() == ShopBilling::MEDAL_SHOP_ID) return SHOP_TYPE::Gem;
  if (ShopId() == ShopBilling::ITEM_SHOP_ID) return SHOP_TYPE::Item;
  return SHOP_TYPE::Pack;
}

}  // namespace Lumeva
