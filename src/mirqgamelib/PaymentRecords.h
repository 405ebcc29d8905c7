#pragma once
// The answer records of the payment side: products, orders, restore results, balances, the
// gem history, age verification, spending alerts and tickets. Each is built from the JSON text
// of an answer (or a decoded list element) and read through its fields and accessors.
//
// A key read as text (a text value unchanged; any other value, or none) is kept as the empty
// text where no text came, not as none. On purpose: every caller uses these texts as they are
// (product ids as map keys and in comparisons, labels, dates and messages shown or handed
// on), and to each of them a missing text and an empty one mean the same thing; the rules that
// ask whether a text came (a subscription label, a formatted price) ask "none or empty",
// which the empty text answers alike. Only the price text (getPriceString), where a price
// sent as a number and one sent as text must stay apart, and a restore result's error
// message keep none. The account records (AccountRecords.h) keep their texts the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mirqgamelib/PluginObjectBase.h"

namespace MirqGameLib {

struct ObjectTag {};

#define MGL_RECORD_CONSTRUCTORS(X)                  \
  X() = default;                                    \
  explicit X(std::string_view json) {               \
    Assign(json);                                   \
    init();                                         \
  }                                                 \
  X(ObjectTag, const nlohmann::json& object) {      \
    Assign(object);                                 \
    init();                                         \
  }

class Product : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Product)

  enum CampaignType { CAMPAIGN_TYPE_NOT_CAMPAIGN = 0, CAMPAIGN_TYPE_APPLYING_CAMPAIGN = 1, CAMPAIGN_TYPE_CAMPAIGN_ONLY = 2 };
  enum ProductType { PRODUCT_TYPE_GEM = 0, PRODUCT_TYPE_TICKET = 1, PRODUCT_TYPE_SUBSCRIPTION = 2 };
  enum SubscriptionPeriodUnit {
    SUBSCRIPTION_PERIOD_UNIT_NONE = 0,
    SUBSCRIPTION_PERIOD_UNIT_DAY = 1,
    SUBSCRIPTION_PERIOD_UNIT_WEEK = 2,
    SUBSCRIPTION_PERIOD_UNIT_MONTH = 3,
    SUBSCRIPTION_PERIOD_UNIT_YEAR = 4,
  };

  const std::string& getProductId() const { return mProductId; }
  const std::string& getName() const { return mName; }
  std::int32_t getCharge() const { return convertToInt(mCharge); }
  std::int32_t getFree() const { return convertToInt(mFree); }
  std::int32_t getBonus() const { return convertToInt(mBonus); }
  std::int32_t getTotal() const { return convertToInt(mTotal); }
  std::int32_t getCampaignType() const { return convertToInt(mCampaignType); }
  double getPrice() const { return mPrice; }
  const std::optional<std::string>& getPriceString() const { return mPriceString; }
  std::int32_t getTier() const { return 0; }
  const std::string& getDescription() const { return mDescription; }
  const std::string& getThumbnail() const { return mThumbnail; }
  const std::string& getDefaultProductId() const { return mDefaultProductId; }
  double getDefaultPrice() const { return mDefaultPrice; }
  std::int32_t getDefaultTier() const { return mDefaultTier; }
  std::int32_t getIncreaseGem() const { return mIncreaseGem; }
  std::int32_t getCampaignMode() const { return mCampaignMode; }
  std::int32_t getPriority() const { return mPriority; }
  std::int32_t getConsumable() const { return mConsumable; }
  const std::string& getStartDatetime() const { return mStartDatetime; }
  const std::string& getEndDatetime() const { return mEndDatetime; }
  const std::string& getFormattedPrice() const { return mFormattedPrice; }
  const std::string& getCountryCode() const { return mCountryCode; }
  const std::string& getCurrencyCode() const { return mCurrencyCode; }
  const std::string& getLimitedDatetime() const { return mLimitedDatetime; }
  std::int32_t getLimitedCount() const { return mLimitedCount; }
  std::int32_t getProductType() const { return mProductType; }
  std::int32_t getTicketValidDays() const { return mTicketValidDays; }
  std::int32_t getTicketIssuingGem() const { return mTicketIssuingGem; }
  const std::string& getAmenityLabel() const { return mAmenityLabel; }
  const std::string& getSubscriptionLabel() const { return mSubscriptionLabel; }
  std::int32_t getSubscriptionTerm() const { return mTerm; }
  std::int32_t getSubscriptionTermUnit() const { return mTermUnit; }
  std::int32_t getSubscriptionFreeTerm() const { return mFreeTerm; }
  std::int32_t getSubscriptionFreeTermUnit() const { return mFreeTermUnit; }
  const std::string& getEntitlementLabel() const { return mEntitlementLabel; }

  static bool isSubscriptionProduct(const std::optional<std::string>& productId);

  std::string mProductId, mName, mCharge, mFree, mBonus, mTotal, mCampaignType;
  double mPrice = 0;
  std::optional<std::string> mPriceString;
  std::string mDescription, mThumbnail, mDefaultProductId;
  double mDefaultPrice = 0;
  std::int32_t mDefaultTier = 0, mIncreaseGem = 0, mCampaignMode = 0, mPriority = 0, mConsumable = 0;
  std::string mStartDatetime, mEndDatetime, mFormattedPrice, mCountryCode, mCurrencyCode, mLimitedDatetime;
  std::int32_t mLimitedCount = 0, mProductType = 0, mTicketValidDays = 0, mTicketIssuingGem = 0;
  std::string mAmenityLabel, mSubscriptionLabel;
  std::int32_t mTerm = 0, mTermUnit = 0, mFreeTerm = 0, mFreeTermUnit = 0;
  std::string mEntitlementLabel;

 private:
  void init();
};

class ProductList : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(ProductList)
  std::int32_t getWelcome() const { return mWelcome; }
  const std::vector<Product>& getProducts() const { return mProducts; }
  int getProductCount() const { return static_cast<int>(mProducts.size()); }
  // None outside 0 <= index < count.
  const Product* getProduct(int index) const;
  void sortByProductPriority();

  std::int32_t mWelcome = 0;
  std::vector<Product> mProducts;

 private:
  void init();
};

class Order : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Order)

  enum PurchaseStatus {
    ORDER_PURCHASE_STATUS_NOT_PURCHASE = 0,
    ORDER_PURCHASE_STATUS_COMMITTED = 1,
    ORDER_PURCHASE_STATUS_COMMIT_FAILED = 2,
    ORDER_PURCHASE_STATUS_PENDING = 3,
    ORDER_PURCHASE_STATUS_PENDING_TRANSACTION_PURCHASED = 4,
    ORDER_PURCHASE_STATUS_PURCHASED_OUTSIDE_APP = 5,
    ORDER_PURCHASE_STATUS_PURCHASED_ANOTHER_USER = 6,
  };

  const std::string& getPurchaseId() const { return mPurchaseId; }
  const std::string& getProductId() const { return mProductId; }
  bool getNeedCaution() const { return mNeedCaution; }
  const std::string& getProductName() const { return mProductName; }
  bool isSubscription() const { return mSubscription; }
  const std::string& getFormattedPrice() const { return mFormattedPrice; }
  double getPrice() const { return mPrice; }
  const std::string& getCurrencyCode() const { return mCurrencyCode; }
  const std::string& getCountryCode() const { return mCountryCode; }
  std::int32_t getPurchaseStatus() const { return mPurchaseStatus; }
  const std::string& getReceipt() const { return mReceipt; }
  const std::string& getXuid() const { return mXuid; }
  const std::string& getOrderId() const { return mOrderId; }
  const std::string& getPurchaseToken() const { return mPurchaseToken; }
  const std::string& getPurchaseTime() const { return mPurchaseTime; }
  const std::string& getSignature() const { return mSignature; }
  std::string getTransactionId() const { return {}; }
  std::string getTransactionDate() const { return {}; }
  const std::string& getEntitlementLabel() const { return mEntitlementLabel; }

  bool isCommitFailedOrder() const { return mPurchaseStatus == ORDER_PURCHASE_STATUS_COMMIT_FAILED; }
  bool isPendingOrder() const { return mPurchaseStatus == ORDER_PURCHASE_STATUS_PENDING; }
  bool isPurchasedPendingOrder() const { return mPurchaseStatus == ORDER_PURCHASE_STATUS_PENDING_TRANSACTION_PURCHASED; }
  bool isPurchasedOutsideAppOrder() const { return mPurchaseStatus == ORDER_PURCHASE_STATUS_PURCHASED_OUTSIDE_APP; }
  bool isPurchasedAnotherUser() const { return mPurchaseStatus == ORDER_PURCHASE_STATUS_PURCHASED_ANOTHER_USER; }

  void updatePurchaseStatus(std::int32_t status) { mPurchaseStatus = status; }
  void updateProductInfo(const Product& product);
  Product getProduct() const;

  std::string mPurchaseId, mProductId;
  bool mNeedCaution = false;
  std::string mProductName;
  bool mSubscription = false;
  std::string mFormattedPrice;
  double mPrice = 0;
  std::string mCurrencyCode, mCountryCode;
  std::int32_t mPurchaseStatus = 0;
  std::string mReceipt, mXuid, mOrderId, mPurchaseToken, mPurchaseTime, mSignature, mEntitlementLabel;

 private:
  void init();
};

class RestoreResult : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(RestoreResult)
  RestoreResult(Order o, std::int32_t code, std::string message)
      : order(std::move(o)), success(code == 0), errorCode(code), errorMessage(std::move(message)) {}

  Order order;
  bool success = false;
  std::int32_t errorCode = 0;
  std::optional<std::string> errorMessage;

 private:
  void init();
};

class Balance : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Balance)
  std::int32_t getCharge() const { return mCharge; }
  std::int32_t getFree() const { return mFree; }
  std::int32_t getTotal() const { return mTotal; }
  std::int32_t mCharge = 0, mFree = 0, mTotal = 0;

 private:
  void init();
};

class Transaction : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Transaction)
  enum Type { TYPE_CONSUME_GEM = 1, TYPE_PURCHASE_CHARGE_GEM = 2, TYPE_ISSUING_FREE_GEM = 3 };
  std::int32_t getType() const { return convertToInt(mType); }
  const std::string& getDate() const { return mDate; }
  const std::string& getReason() const { return mReason; }
  std::int32_t getCharge() const { return convertToInt(mCharge); }
  std::int32_t getFree() const { return convertToInt(mFree); }
  double getPrice() const { return mPrice; }
  const std::string& getExpireChargeDate() const { return mExpireCharge; }
  const std::string& getExpireFreeDate() const { return mExpireFree; }
  const std::string& getFormattedPrice() const { return mFormattedPrice; }

  std::string mType, mDate, mReason, mCharge, mFree;
  double mPrice = 0;
  std::string mExpireCharge, mExpireFree, mFormattedPrice;

 private:
  void init();
};

class TransactionHistory : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(TransactionHistory)
  std::int32_t getOffset() const { return convertToInt(mOffset); }
  std::int32_t getLimit() const { return convertToInt(mLimit); }
  bool hasMore() const { return mHasNext; }
  // None when the answer held no list.
  const std::optional<std::vector<Transaction>>& getTransactions() const { return mTransactions; }

  std::string mOffset, mLimit;
  bool mHasNext = false;
  std::optional<std::vector<Transaction>> mTransactions;

 private:
  void init();
};

enum class AgeGroup : std::int32_t {
  AGE_GROUP_UNSUBMITTED = 0,
  AGE_GROUP_MINOR_JUNIOR = 1,
  AGE_GROUP_MINOR_SENIOR = 2,
  AGE_GROUP_ADULT = 3,
};

class AgeVerification : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(AgeVerification)
  AgeGroup getGroup() const { return mAgeGroup; }
  const std::string& getBirthday() const { return mBirthday; }
  double getLimit() const { return mLimit; }

  AgeGroup mAgeGroup = AgeGroup::AGE_GROUP_UNSUBMITTED;
  std::string mBirthday;
  double mLimit = 0;

 private:
  void init();
};

// Getters read the kept object on every access.
class PurchaseAlert : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(PurchaseAlert)
  double TotalAmount() const { return optDouble("totalAmount", 0); }
  double ThresholdAmount() const { return optDouble("thresholdAmount", 0); }
  double Price() const { return optDouble("price", 0); }
  bool AlertPurchase() const { return optBool("purchaseAlert", false); }
  bool DisplayAlert() const { return optBool("displayAlert", false); }

 private:
  void init() {}
};

class PurchaseAlertSetting : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(PurchaseAlertSetting)
  PurchaseAlertSetting(bool alertPurchase, double thresholdAmount);
  bool AlertPurchase() const { return optBool("purchaseAlert", false); }
  void AlertPurchase(bool value) { Object()["purchaseAlert"] = value; }
  double ThresholdAmount() const { return optDouble("thresholdAmount", 0); }
  void ThresholdAmount(double value) { Object()["thresholdAmount"] = value; }

 private:
  void init() {}
};

class Ticket : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Ticket)
  enum NextPurchase { TICKET_NEXT_PURCHASE_NOT_ALLOWED = 0, TICKET_NEXT_PURCHASE_ALLOWED = 1 };
  std::string AmenityLabel() const { return optString("amenityLabel", "").value_or(""); }
  std::string TicketStartDatetime() const { return optString("ticketStartDatetime", "").value_or(""); }
  std::string TicketEndDatetime() const { return optString("ticketEndDatetime", "").value_or(""); }
  std::int32_t AllowNextPurchase() const { return optInt("allowNextPurchase", 0); }
  std::int32_t ValidDays() const { return optInt("validDays", 0); }
  // Empty when the text does not decode; an element that cannot be built ends the list.
  static std::vector<Ticket> parseList(std::string_view json);

 private:
  void init() {}
};

// Gems due for refund; the amounts are kept as texts and parsed on access.
class RefundBalance : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(RefundBalance)
  std::int32_t getCharge() const { return convertToInt(mCharge); }
  std::int32_t getFree() const { return convertToInt(mFree); }
  std::int32_t getTotal() const { return convertToInt(mTotal); }
  const std::string& getPaybackCode() const { return mPaybackCode; }
  std::string mCharge, mFree, mTotal, mPaybackCode;

 private:
  void init();
};

class Subscription : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Subscription)
  enum AutoRenew { SUBSCRIPTION_AUTO_RENEW_ALLOWED = 0, SUBSCRIPTION_AUTO_RENEW_NOT_ALLOWED = 1 };
  enum Status { SUBSCRIPTION_STATUS_VALID = 0, SUBSCRIPTION_STATUS_INVALID = 1 };
  enum TermType { SUBSCRIPTION_TERM_TYPE_CHARGE = 0, SUBSCRIPTION_TERM_TYPE_FREE = 1 };
  enum GracePeriodType { SUBSCRIPTION_GRACE_PERIOD_TYPE_NO = 0, SUBSCRIPTION_GRACE_PERIOD_TYPE_YES = 1 };

  const std::string& getSubscriptionLabel() const { return mSubscriptionLabel; }
  const std::string& getSubscriptionStartDatetime() const { return mStartDatetime; }
  const std::string& getSubscriptionEndDatetime() const { return mEndDatetime; }
  std::int32_t getAutoRenew() const { return mAutoRenew; }
  std::int32_t getStatus() const { return mStatus; }
  const std::string& getProvider() const { return mProvider; }
  std::int32_t getTermType() const { return mTermType; }
  std::int32_t getGracePeriodType() const { return mGracePeriodType; }
  std::int32_t getCountPurchase() const { return mCountPurchase; }
  // As Ticket::parseList, under "subscriptions".
  static std::vector<Subscription> parseList(std::string_view json);

  std::string mSubscriptionLabel, mStartDatetime, mEndDatetime;
  std::int32_t mAutoRenew = 0, mStatus = 0;
  std::string mProvider;
  std::int32_t mTermType = 0, mGracePeriodType = 0, mCountPurchase = 0;

 private:
  void init();
};

class SubscriptionNotification : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(SubscriptionNotification)
  const std::string& getSubscriptionLabel() const { return mSubscriptionLabel; }
  const std::string& getProvider() const { return mProvider; }
  const std::string& getNotificationType() const { return mNotificationType; }
  const std::string& getNotificationDatetime() const { return mNotificationDatetime; }
  std::string mSubscriptionLabel, mProvider, mNotificationType, mNotificationDatetime;

 private:
  void init();
};

class SubscriptionHistory : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(SubscriptionHistory)
  std::int32_t getOffset() const { return mOffset; }
  std::int32_t getLimit() const { return mLimit; }
  bool hasNext() const { return mHasNext; }
  // None when the answer held no list.
  const std::optional<std::vector<SubscriptionNotification>>& getSubscriptions() const { return mSubscriptions; }

  std::int32_t mOffset = 0, mLimit = 0;
  bool mHasNext = false;
  std::optional<std::vector<SubscriptionNotification>> mSubscriptions;

 private:
  void init();
};

// Builds one record per element of the array at `key` of the decoded text; stops at the first
// element that is not an object. Empty when the text does not decode or holds no such array.
template <class R>
std::vector<R> ParseRecordList(std::string_view json, std::string_view key) {
  std::vector<R> list;
  nlohmann::json decoded = nlohmann::json::parse(json, nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) return list;
  auto it = decoded.find(key);
  if (it == decoded.end() || !it->is_array()) return list;
  for (const auto& element : *it) {
    try {
      list.emplace_back(ObjectTag{}, element);
    } catch (const RecordBuildError&) {
      break;
    }
  }
  return list;
}

}  // namespace MirqGameLib
