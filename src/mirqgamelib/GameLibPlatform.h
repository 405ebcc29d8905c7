#pragma once
// The one interface behind the binding: what the client asks of the platform game library's
// native side (payment, account migration, the keyword filter and the core). Synchronous
// calls answer at once. Every asynchronous call gets a NativeReply and answers through it
// exactly once: the reply sends the answer envelope as a message to the binding's receiver,
// which runs the caller's callback on the main thread. A reply dropped unanswered answers the
// failure 17220 (internal client error) itself, so no caller waits forever.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "system/Json.h"

namespace MirqGameLib {

class NativeReply {
 public:
  NativeReply(std::string objectName, std::string method);
  NativeReply(NativeReply&& other) noexcept;
  NativeReply& operator=(NativeReply&& other) noexcept;
  NativeReply(const NativeReply&) = delete;
  NativeReply& operator=(const NativeReply&) = delete;
  ~NativeReply();

  const std::string& ObjectName() const { return m_ObjectName; }
  const std::string& Method() const { return m_Method; }
  bool Answered() const { return m_Answered; }

  // {"RESULT": <successResult>, "DATA": data}; an absent data leaves "DATA" out.
  void Success(const nlohmann::json& data = nlohmann::json::object());
  void SuccessWithoutData();
  // {"RESULT": "FAILED", "DATA": {"code": "<code>", "description": ...}}.
  void Failure(std::int32_t code, const std::string& description);
  // Sends `text` unchanged (a malformed answer, in tests).
  void Raw(std::string text);
  // Drops the reply without any answer (the native side stopped with the client).
  void Abandon() { m_Answered = true; }

 private:
  void Send(std::string text);
  std::string m_ObjectName;
  std::string m_Method;
  bool m_Answered = false;
};

using StringMap = std::map<std::string, std::string>;

class IGameLibPlatform {
 public:
  virtual ~IGameLibPlatform() = default;

  // ---- core ----
  virtual void setMessageHandler(const std::string& receiverEntry) = 0;

  // ---- payment, synchronous ----
  virtual bool initializePayment(const std::string& appId, const std::string& appSecret, const StringMap& config) = 0;
  virtual bool isAuthorized() const = 0;
  virtual std::string getUuid() = 0;
  virtual bool isDeviceChanged() = 0;
  virtual std::string sign(const std::string& text) = 0;
  virtual void resetAuthorization() = 0;
  // The JSON text of the library's error record of `code`.
  virtual std::string getError(std::int32_t code) = 0;
  virtual bool tryCancelingSubmit() = 0;

  // ---- payment, asynchronous (each answers its reply once) ----
  virtual void authorize(const std::string& payload, NativeReply reply) = 0;
  virtual void resetAuthorizationWith(NativeReply reply) = 0;
  virtual void queryXuid(std::int32_t retryCount, NativeReply reply) = 0;
  virtual void registerAge(bool isMinor, const std::string& birthDay, NativeReply reply) = 0;
  virtual void verifyAge(NativeReply reply) = 0;
  virtual void updateUserToken(NativeReply reply) = 0;
  virtual void requestMigrationCode(std::int32_t renew, NativeReply reply) = 0;
  virtual void registerMigrationPassword(const std::string& password, NativeReply reply) = 0;
  virtual void verifyMigrationCode(const std::string& code, const std::string& password, NativeReply reply) = 0;
  virtual void requestMigration(const std::string& verifyResultJson, NativeReply reply) = 0;
  virtual void requestMigration3rdPartyUserAccount(NativeReply reply) = 0;
  virtual void registerMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                    const std::string& accessToken, NativeReply reply) = 0;
  virtual void unregisterMigration3rdPartyUserAccount(std::int32_t platform, NativeReply reply) = 0;
  virtual void verifyMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                  const std::string& accessToken, NativeReply reply) = 0;
  virtual void clearMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                 const std::string& accessToken, NativeReply reply) = 0;
  virtual void queryProductList(NativeReply reply) = 0;
  virtual void querySubscriptionProductList(NativeReply reply) = 0;
  virtual void queryOrder(const std::string& productJson, NativeReply reply) = 0;
  virtual void queryUnfinishedOrders(NativeReply reply) = 0;
  virtual void submit(const std::string& orderJson, NativeReply reply) = 0;
  virtual void restorePurchaseTransaction(NativeReply reply) = 0;
  virtual void querySubmittedOrder(const std::string& purchaseId, NativeReply reply) = 0;
  virtual void queryBalance(std::int32_t days, NativeReply reply) = 0;
  virtual void queryHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) = 0;
  virtual void queryPurchaseAlert(const std::string& productJson, NativeReply reply) = 0;
  virtual void updatePurchaseAlertSetting(bool alertPurchase, double thresholdAmount, NativeReply reply) = 0;
  virtual void queryTicketStatus(NativeReply reply) = 0;

  // ---- payment, less used ----
  // The library's defaults for the calls a platform does not serve: synchronous ones answer
  // false or the empty text, asynchronous ones the failure 0 "Unimplemented method"; each
  // logs the call.
  // The library's configuration pair, which no platform supports: each logs "Not supported
  // platform." and does nothing; getConfig answers the empty text.
  std::string getConfig(const std::string& key);
  void setConfig(const std::string& key, const std::string& value);
  virtual std::string getCountryCode();
  virtual std::string getCurrencyCode();
  virtual std::string getAppId();
  virtual bool sendLogOnce(const std::string& title, const std::string& description, const std::string& slackId,
                           double tryPercent);
  virtual bool isNewPlayer();
  virtual void registerXuid(const std::string& xUserId, const std::string& xAppId, NativeReply reply);
  virtual void registerMigrationUserAccount(const std::string& account, const std::string& password, NativeReply reply);
  virtual void verifyMigrationUserAccount(const std::string& account, const std::string& password, NativeReply reply);
  virtual void queryUnfinishedOrder(NativeReply reply);
  virtual void confirmPurchaseTransaction(NativeReply reply);
  virtual void queryRestoreOrderResults(NativeReply reply);
  virtual void queryRefundBalance(NativeReply reply);
  virtual void queryPurchaseAlertSetting(NativeReply reply);
  virtual void querySubscriptionStatus(NativeReply reply);
  virtual void querySubscriptionHistory(std::int32_t offset, std::int32_t limit, NativeReply reply);
  // The subscription restore: the native side answers it on its own, once.
  virtual void restoreSubscriptionTransaction(NativeReply reply);
  virtual void requestActiveDeviceInfo(NativeReply reply);
  virtual void updateActiveDevice(NativeReply reply);
  virtual void initializeMigration(NativeReply reply);
  virtual void requestQrMigrationAccessToken(const std::string& wsConnectId, NativeReply reply);
  virtual void generateQrMigrationToken(const std::string& accessToken, NativeReply reply);
  virtual void queryQrMigrationToken(NativeReply reply);
  virtual void requestQrMigrationApproval(const std::string& migrationToken, NativeReply reply);
  virtual void requestQrMigration(NativeReply reply);
  virtual void requestQrMigrationTimeout(NativeReply reply);
  virtual void requestQrMigrationCancel(const std::string& accessToken, NativeReply reply);

  // ---- core, developer support ----
  virtual bool isDevSupport();
  virtual void setDevSupport(bool enable);
  virtual void setDevSupport(bool enable, bool persistent);
  virtual bool getDevSupportFlagFormStorage(bool defaultValue);

  // ---- keyword filter ----
  virtual bool keywordInitialize(const std::string& appId, const std::string& appSecret, const StringMap& config) = 0;
  virtual void filterWithBase64EncodedString(const std::string& base64, NativeReply reply) = 0;
  virtual void queryKeywordList(NativeReply reply) = 0;
};

// Receiver objects and their success results.
inline constexpr const char* PaymentReceiverName = "MGLReceiver";
inline constexpr const char* KeywordReceiverName = "MGLKReceiver";

}  // namespace MirqGameLib
