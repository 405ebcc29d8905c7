#include "mirqgamelib/PaymentRecords.h"

#include <algorithm>

#include <cstdio>

namespace MirqGameLib {
namespace {

// A number in the default general form ("120", "120.5").
std::string GeneralNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// "D", "W", "M" or "Y" at `key` sets the unit; anything else keeps `unit`.
std::int32_t LetterUnit(const PluginObjectBase& record, std::string_view key, std::int32_t unit) {
  const auto text = record.readText(key);
  if (!text) return unit;
  if (*text == "D") return Product::SUBSCRIPTION_PERIOD_UNIT_DAY;
  if (*text == "W") return Product::SUBSCRIPTION_PERIOD_UNIT_WEEK;
  if (*text == "M") return Product::SUBSCRIPTION_PERIOD_UNIT_MONTH;
  if (*text == "Y") return Product::SUBSCRIPTION_PERIOD_UNIT_YEAR;
  return unit;
}

}  // namespace

void Product::init() {
  mProductId = readTextOrEmpty("product_id");
  mName = readTextOrEmpty("name");
  mCharge = readTextOrEmpty("charge_gem");
  mFree = readTextOrEmpty("free_gem");
  mBonus = readTextOrEmpty("bonus_gem");
  mTotal = readTextOrEmpty("total_gem");
  mCampaignType = readTextOrEmpty("campaign_type");
  mPrice = readAsDouble("price");
  mPriceString = readText("price");
  mDescription = readTextOrEmpty("description");
  mThumbnail = readTextOrEmpty("thumbnail_url");
  mDefaultProductId = readTextOrEmpty("default_product_id");
  mDefaultPrice = readAsDouble("default_price");
  mDefaultTier = readAsInt("default_price_tier");
  mIncreaseGem = readAsInt("increase_gem");
  mCampaignMode = readAsInt("campaign_mode");
  mPriority = readAsInt("priority");
  mConsumable = readAsInt("consumable");
  mStartDatetime = readTextOrEmpty("start_datetime");
  mEndDatetime = readTextOrEmpty("end_datetime");
  mFormattedPrice = readTextOrEmpty("formatted_price");
  mCountryCode = readTextOrEmpty("country_code");
  mCurrencyCode = readTextOrEmpty("currency_code");
  mLimitedDatetime = readTextOrEmpty("limited_datetime");
  mLimitedCount = readAsInt("limited_count");
  mProductType = readAsInt("product_type");
  mTicketValidDays = readAsInt("ticket_valid_days");
  mTicketIssuingGem = readAsInt("ticket_issuing_gem");
  mAmenityLabel = readTextOrEmpty("amenity_label");
  mSubscriptionLabel = readTextOrEmpty("subscription_label");
  mTerm = readAsInt("term");
  mTermUnit = readAsInt("term_unit");
  mFreeTerm = readAsInt("free_term");
  mFreeTermUnit = readAsInt("free_term_unit");
  mEntitlementLabel = readTextOrEmpty("entitlement_label");

  if (!has("product_type") && !mSubscriptionLabel.empty()) mProductType = PRODUCT_TYPE_SUBSCRIPTION;
  if (!has("formatted_price") && mFormattedPrice.empty()) mFormattedPrice = "¥" + GeneralNumber(mPrice);
  mTermUnit = LetterUnit(*this, "term_unit", mTermUnit);
  mFreeTermUnit = LetterUnit(*this, "free_term_unit", mFreeTermUnit);
}

bool Product::isSubscriptionProduct(const std::optional<std::string>& productId) {
  return productId && productId->find("subscription") != std::string::npos;
}

void ProductList::init() {
  mWelcome = readAsInt("welcome");
  mProducts.clear();
  const auto* products = Find("products");
  if (!products || !products->is_array()) return;
  for (const auto& element : *products) mProducts.emplace_back(ObjectTag{}, element);
}

const Product* ProductList::getProduct(int index) const {
  if (index < 0 || index >= getProductCount()) return nullptr;
  return &mProducts[static_cast<std::size_t>(index)];
}

void ProductList::sortByProductPriority() {
  std::stable_sort(mProducts.begin(), mProducts.end(),
                   [](const Product& a, const Product& b) { return a.getPriority() < b.getPriority(); });
}

void Order::init() {
  mPurchaseId = readAsString("purchase_id");
  mProductId = readAsString("product_id");
  mNeedCaution = optBool("need_caution", false);
  mProductName = readAsString("product_name");
  mSubscription = optBool("subscription", false);
  mFormattedPrice = readAsString("formatted_price");
  mPrice = readAsDouble("price");
  mCurrencyCode = readAsString("currency_code");
  mCountryCode = readAsString("country_code");
  mPurchaseStatus = readAsInt("purchase_status");
  mReceipt = readAsString("receipt");
  mXuid = readAsString("xuid");
  mOrderId = readAsString("order_id");
  mPurchaseToken = readAsString("purchase_token");
  mPurchaseTime = readAsString("purchase_time");
  mSignature = readAsString("signature");
}

void Order::updateProductInfo(const Product& product) {
  mProductId = product.getProductId();
  mEntitlementLabel = product.getEntitlementLabel();
  mProductName = product.getName();
  mPrice = product.getPrice();
  mFormattedPrice = product.getFormattedPrice();
  mCurrencyCode = product.getCurrencyCode();
  mCountryCode = product.getCountryCode();
}

Product Order::getProduct() const {
  nlohmann::json object = {{"product_id", mProductId},         {"entitlement_label", mEntitlementLabel},
                           {"name", mProductName},             {"price", mPrice},
                           {"formatted_price", mFormattedPrice}, {"currency_code", mCurrencyCode},
                           {"country_code", mCountryCode}};
  return Product(ObjectTag{}, object);
}

void RestoreResult::init() {
  const auto* o = Find("order");
  if (!o || !o->is_object()) throw RecordBuildError("The restore result holds no order.");
  order = Order(o->dump());
  success = readRequiredFlag("success");
  errorCode = readAsInt("error_code");
  errorMessage = readText("error_message");
}

void Balance::init() {
  mCharge = readAsInt("balance_charge_gem");
  mFree = readAsInt("balance_free_gem");
  mTotal = readAsInt("balance_total_gem");
}

void Transaction::init() {
  mType = readTextOrEmpty("transaction_type");
  mDate = readTextOrEmpty("date");
  mReason = readTextOrEmpty("reason");
  mCharge = readTextOrEmpty("balance_change_charge");
  mFree = readTextOrEmpty("balance_change_free");
  mPrice = readAsDouble("price");
  mExpireCharge = readTextOrEmpty("expire_charge");
  mExpireFree = readTextOrEmpty("expire_free");
  mFormattedPrice = readTextOrEmpty("formatted_price");
}

void TransactionHistory::init() {
  mOffset = readTextOrEmpty("offset");
  mLimit = readTextOrEmpty("limit");
  mHasNext = readRequiredFlag("has_next");
  mTransactions.reset();
  const auto* list = Find("transactions");
  if (!list || !list->is_array()) return;
  mTransactions.emplace();
  for (const auto& element : *list) mTransactions->emplace_back(element.dump());
}

void AgeVerification::init() {
  mAgeGroup = static_cast<AgeGroup>(readAsInt("age_group"));
  mBirthday = readTextOrEmpty("birthday");
  mLimit = readAsDouble("limit");
}

PurchaseAlertSetting::PurchaseAlertSetting(bool alertPurchase, double thresholdAmount) {
  Assign(nlohmann::json{{"purchaseAlert", alertPurchase}, {"thresholdAmount", thresholdAmount}});
}

std::vector<Ticket> Ticket::parseList(std::string_view json) { return ParseRecordList<Ticket>(json, "tickets"); }

void RefundBalance::init() {
  mCharge = readTextOrEmpty("balance_charge_gem");
  mFree = readTextOrEmpty("balance_free_gem");
  mTotal = readTextOrEmpty("balance_total_gem");
  mPaybackCode = readTextOrEmpty("payback_code");
}

void Subscription::init() {
  mSubscriptionLabel = readTextOrEmpty("subscription_label");
  mStartDatetime = readTextOrEmpty("start_datetime");
  mEndDatetime = readTextOrEmpty("end_datetime");
  mAutoRenew = readAsInt("auto_renew");
  mStatus = readAsInt("status");
  mProvider = readTextOrEmpty("provider");
  mTermType = readAsInt("term_type");
  mGracePeriodType = readAsInt("grace_period_type");
  mCountPurchase = readAsInt("count_purchase");
}

std::vector<Subscription> Subscription::parseList(std::string_view json) {
  return ParseRecordList<Subscription>(json, "subscriptions");
}

void SubscriptionNotification::init() {
  mSubscriptionLabel = readTextOrEmpty("subscription_label");
  mProvider = readTextOrEmpty("provider");
  mNotificationType = readTextOrEmpty("notification_type");
  mNotificationDatetime = readTextOrEmpty("notification_datetime");
}

void SubscriptionHistory::init() {
  mOffset = readAsInt("offset");
  mLimit = readAsInt("limit");
  mHasNext = readRequiredFlag("has_next");
  mSubscriptions.reset();
  const auto* list = Find("subscriptions");
  if (!list || !list->is_array()) return;
  mSubscriptions.emplace();
  for (const auto& element : *list) mSubscriptions->emplace_back(ObjectTag{}, element);
}

}  // namespace MirqGameLib
