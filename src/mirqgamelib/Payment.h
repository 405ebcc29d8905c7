#pragma once
// The payment side of the platform game library as the client reaches it: MirqGameLib::Payment,
// whose every asynchronous operation registers its caller's callbacks with the receiver
// "MGLReceiver" under the operation's callback type and then calls the native side (the
// installed IGameLibPlatform). Each answers exactly one of its callbacks, once, on the main
// thread. A success answer whose record cannot be built answers the failure 90001.
// The transport uses sign() and isAuthorized() for its request headers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/DesktopGameLib.h"
#include "mirqgamelib/GameLibPlatform.h"
#include "mirqgamelib/NativeBridge.h"
#include "system/Delegate.h"

namespace MirqGameLib {

using IPayment = IGameLibPlatform;
// The desktop form under the name the transport's tests know it by.
using DesktopPayment = DesktopGameLib;

using OnFailure = System::Action<std::int32_t, const std::string&>;
using OnDone = System::Action<>;
template <class T>
using OnValue = System::Action<const T&>;

// The payment receiver: one-shot callbacks per request, "SUCCESS" and "FAILED" results.
class MGLReceiver final : public NativeReceiver {
 public:
  static MGLReceiver& Receiver();
  static void Reset();
  MGLReceiver();
};

class Payment {
 public:
  static constexpr std::int32_t ERROR_CODE_UNIMPLEMENTED_METHOD = 0;
  static constexpr std::int32_t ERROR_CODE_MISSING_PARAMETER = 10002;
  static constexpr std::int32_t ERROR_CODE_INVALID_PRODUCT_ID = 17213;

  // ---- synchronous ----
  static bool initialize(const std::string& applicationId, const std::string& applicationSecret, StringMap config);
  static bool isInitialized();
  static bool isAuthorized();
  static std::string getUUID();
  static bool isDeviceChanged();
  // The signature text of `text`; neither text is logged.
  static std::string sign(const std::string& text);
  static void resetAuthorization();
  static PaymentError getError(std::int32_t errorCode);
  static std::string getCountryCode();
  static std::string getCurrencyCode();
  static std::string getAppId();
  static bool _tryCancelingSubmit();
  static bool _sendLogOnce(const std::string& title, const std::string& description, const std::string& slackId,
                           double tryPercent);
  static bool isNewPlayer();

  // ---- asynchronous ----
  static void authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure);
  // onComplete(true) when the reset worked; a failure answer gives false.
  static void resetAuthorization(System::Action<bool> onComplete);
  static void queryXUserIdWithRetry(OnValue<Xuid> onSuccess, OnFailure onFailure, std::int32_t retryCount);
  static void registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure);
  static void verifyAge(OnValue<AgeVerification> onSuccess, OnFailure onFailure);
  static void updateUserToken(OnDone onSuccess, OnFailure onFailure);
  static void requestMigrationCode(std::int32_t renew, OnValue<std::string> onSuccess, OnFailure onFailure);
  static void registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure);
  static void verifyMigrationCode(const std::string& code, const std::string& password,
                                  OnValue<MigrationCodeVerifyResult> onSuccess, OnFailure onFailure);
  static void requestMigration(const MigrationVerifyResult& result, OnDone onSuccess, OnFailure onFailure);
  static void requestMigration3rdPartyUserAccount(OnValue<std::vector<Migration3rdPartyUserAccount>> onSuccess,
                                                  OnFailure onFailure);
  static void registerMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                   const std::string& accessToken, OnDone onSuccess, OnFailure onFailure);
  static void unregisterMigration3rdPartyUserAccount(std::int32_t platform, OnDone onSuccess, OnFailure onFailure);
  static void verifyMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                 const std::string& accessToken, OnValue<MigrationVerifyResult> onSuccess,
                                                 OnFailure onFailure);
  static void clearMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                const std::string& accessToken, OnValue<std::string> onSuccess,
                                                OnFailure onFailure);
  // Every product answered also enters the product cache.
  static void queryProductList(OnValue<ProductList> onSuccess, OnFailure onFailure);
  static void querySubscriptionProductList(OnValue<ProductList> onSuccess, OnFailure onFailure);
  // An order answered with "need_caution" true goes to onSuccessNeedCaution, or to onSuccess
  // when that is unset, so that the caller is always answered.
  static void queryOrder(const Product& product, OnValue<Order> onSuccess, OnFailure onFailure,
                         OnValue<Order> onSuccessNeedCaution);
  // Through the product cache: an id no product list delivered fails with 17213 at once.
  static void queryOrder(const std::string& productId, OnValue<Order> onSuccess, OnFailure onFailure,
                         OnValue<Order> onSuccessNeedCaution);
  static void queryUnfinishedOrders(OnValue<std::vector<Order>> onSuccess, OnFailure onFailure);
  static void submit(const Order& order, OnDone onSuccess, OnFailure onFailure);
  static void restoreOrder(OnDone onSuccess, OnFailure onFailure);
  static void querySubmittedOrder(const std::string& purchaseId, OnValue<Order> onSuccess, OnFailure onFailure);
  static void queryBalance(OnValue<Balance> onSuccess, OnFailure onFailure, std::int32_t days);
  static void queryTransactionHistory(OnValue<TransactionHistory> onSuccess, OnFailure onFailure, std::int32_t offset,
                                      std::int32_t limit);
  static void queryPurchaseAlert(const Product& product, OnValue<PurchaseAlert> onSuccess, OnFailure onFailure);
  static void updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess, OnFailure onFailure);
  static void queryTicketStatus(OnValue<std::vector<Ticket>> onSuccess, OnFailure onFailure);

  // ---- asynchronous, less used ----
  static void queryXuid(OnValue<Xuid> onSuccess, OnFailure onFailure);
  static void registerXuId(const std::string& xUserId, const std::string& xAppId, OnDone onSuccess, OnFailure onFailure);
  // registerAge(false, birthday); an empty birthday fails with 10002 "Missing parameter" at once.
  static void registerBirthday(const std::string& birthday, OnDone onSuccess, OnFailure onFailure);
  // registerAge(false, "").
  static void registerAdult(OnDone onSuccess, OnFailure onFailure);
  static void registerMigrationUserAccount(const std::string& account, const std::string& password, OnDone onSuccess,
                                           OnFailure onFailure);
  static void verifyMigrationUserAccount(const std::string& account, const std::string& password,
                                         OnValue<MigrationVerifyResult> onSuccess, OnFailure onFailure);
  static void queryUnfinishedOrder(OnValue<Order> onSuccess, OnFailure onFailure);
  // True when the answer's "status" is "true".
  static void confirmPurchaseTransaction(OnValue<bool> onSuccess, OnFailure onFailure);
  static void queryRestoreOrderResults(OnValue<std::vector<RestoreResult>> onSuccess, OnFailure onFailure);
  static void queryRefundBalance(OnValue<RefundBalance> onSuccess, OnFailure onFailure);
  static void queryPurchaseAlertSetting(OnValue<PurchaseAlertSetting> onSuccess, OnFailure onFailure);
  static void querySubscriptionStatus(OnValue<std::vector<Subscription>> onSuccess, OnFailure onFailure);
  static void querySubscriptionHistory(OnValue<SubscriptionHistory> onSuccess, OnFailure onFailure,
                                       std::int32_t offset, std::int32_t limit);
  // Answered by the native side under "restoreSubscriptionTransaction", once.
  static void restoreSubscriptionTransaction(OnDone onSuccess, OnFailure onFailure);
  static void requestActiveDeviceInfo(OnValue<LinkedDeviceInfo> onSuccess, OnFailure onFailure);
  static void updateActiveDevice(OnValue<LinkedDeviceInfo> onSuccess, OnFailure onFailure);
  static void initializeMigration(OnDone onSuccess, OnFailure onFailure);
  static void requestQrMigrationAccessToken(const std::string& wsConnectId, OnValue<std::string> onSuccess,
                                            OnFailure onFailure);
  static void generateQrMigrationToken(const std::string& accessToken, OnDone onSuccess, OnFailure onFailure);
  static void queryQrMigrationToken(OnValue<std::string> onSuccess, OnFailure onFailure);
  static void requestQrMigrationApproval(const std::string& migrationToken, OnDone onSuccess, OnFailure onFailure);
  static void requestQrMigration(OnDone onSuccess, OnFailure onFailure);
  static void requestQrMigrationTimeout(OnDone onSuccess, OnFailure onFailure);
  static void requestQrMigrationCancel(const std::string& accessToken, OnDone onSuccess, OnFailure onFailure);

  // The product cache (filled from product-list answers, never cleared but by a reset).
  static std::optional<Product> CachedProduct(const std::string& productId);

  // The implementation in use; the desktop form until another is installed. Null puts the
  // desktop form back.
  static void SetImplementation(std::shared_ptr<IGameLibPlatform> platform);
  static IGameLibPlatform& Implementation();

  // The failure (code, description) of an answer's data.
  static std::pair<std::int32_t, std::string> ParseFailure(const std::optional<std::string>& data);
};

// The library's one-time log: sent through the payment side once it is initialised, else false.
class TGUtility {
 public:
  static bool SendLogOnce(const std::string& title, const std::string& description, const std::string& slackId,
                          double tryPercent);
};

}  // namespace MirqGameLib
