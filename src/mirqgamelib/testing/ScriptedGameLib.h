#pragma once
// A scriptable stand-in of the platform game library for tests. Every asynchronous call is
// recorded with its arguments and answered once: by the next scripted answer of its method
// (success with data, failure with any code, a malformed text, or held until released), else
// by a small store. The store sells the products it is given: an order charges the player
// and stays unfinished until it is submitted or restored, which grants its gems exactly once
// (a second submission of a purchase id fails with 17002). With a folder, the store's ledger
// is written crash-safely after every change and read back by the next instance, so a test
// can stop the client between any two steps and start again.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/Json.h"

#include "mirqgamelib/GameLibPlatform.h"
#include "mirqgamelib/KVStorage.h"

namespace MirqGameLib::Testing {

struct ScriptedAnswer {
  enum class Kind { Success, SuccessWithoutData, Failure, Raw, Hold };
  Kind kind = Kind::Success;
  nlohmann::json data = nlohmann::json::object();
  std::int32_t code = 0;
  std::string text;

  static ScriptedAnswer Ok(nlohmann::json data = nlohmann::json::object()) { return {Kind::Success, std::move(data), 0, {}}; }
  static ScriptedAnswer OkWithoutData() { return {Kind::SuccessWithoutData, nlohmann::json::object(), 0, {}}; }
  static ScriptedAnswer Fail(std::int32_t code, std::string description = "scripted failure") {
    return {Kind::Failure, {}, code, std::move(description)};
  }
  static ScriptedAnswer Malformed(std::string text) { return {Kind::Raw, {}, 0, std::move(text)}; }
  static ScriptedAnswer Held() { return {Kind::Hold, nlohmann::json::object(), 0, {}}; }
};

struct RecordedCall {
  std::string method;
  nlohmann::json args;
};

struct StoreProduct {
  std::string productId;
  std::string name;
  double price = 0;
  std::int32_t chargeGem = 0;
  bool needCaution = false;
};

class ScriptedGameLib final : public IGameLibPlatform {
 public:
  ScriptedGameLib();
  // The ledger lives in `folder` (read back when it exists).
  explicit ScriptedGameLib(const std::filesystem::path& folder);

  // ---- scripting ----
  void Script(const std::string& method, ScriptedAnswer answer);
  void SetProducts(std::vector<StoreProduct> products);
  // An unfinished order the store reports beside its own (status as the library's codes).
  void AddForeignUnfinishedOrder(const std::string& productId, std::int32_t status, const std::string& xuid = "");
  void SetDeviceChanged(bool changed) { m_DeviceChanged = changed; }
  void SetUuid(std::string uuid) { m_Uuid = std::move(uuid); }
  void SetErrorLevel(std::int32_t code, std::int32_t level) { m_ErrorLevels[code] = level; }
  // Answers every held call: `answer` for each, in order.
  void ReleaseHeld(const ScriptedAnswer& answer);
  std::size_t HeldCount() const { return m_Held.size(); }
  void SetStepHook(std::function<void()> step);

  // ---- inspection ----
  const std::vector<RecordedCall>& Calls() const { return m_Calls; }
  std::vector<RecordedCall> CallsOf(const std::string& method) const;
  int CountOf(const std::string& method) const { return static_cast<int>(CallsOf(method).size()); }
  int ResetAuthorizationCount() const { return m_ResetCount; }
  std::string MessageHandlerEntry() const { return m_MessageHandler; }
  const std::map<std::string, std::string>& LastConfig() const { return m_LastConfig; }
  // Ledger: gems granted, orders charged and granted.
  std::int32_t Balance() const;
  int ChargedCount() const;
  int GrantedCount() const;
  int UnfinishedCount() const;

  // ---- IGameLibPlatform ----
  void setMessageHandler(const std::string& receiverEntry) override { m_MessageHandler = receiverEntry; }
  bool initializePayment(const std::string& appId, const std::string& appSecret, const StringMap& config) override;
  bool isAuthorized() const override { return m_Authorized; }
  std::string getUuid() override { return m_Uuid; }
  bool isDeviceChanged() override { return m_DeviceChanged; }
  // Signs as the desktop form does, so that the API test peer accepts the calls.
  std::string sign(const std::string& text) override;
  void resetAuthorization() override;
  std::string getError(std::int32_t code) override;
  bool tryCancelingSubmit() override {
    ++m_CancelCount;
    return false;
  }
  int TryCancelingSubmitCount() const { return m_CancelCount; }

  void authorize(const std::string& payload, NativeReply reply) override;
  void resetAuthorizationWith(NativeReply reply) override;
  void queryXuid(std::int32_t retryCount, NativeReply reply) override;
  void registerAge(bool isMinor, const std::string& birthDay, NativeReply reply) override;
  void verifyAge(NativeReply reply) override;
  void updateUserToken(NativeReply reply) override;
  void requestMigrationCode(std::int32_t renew, NativeReply reply) override;
  void registerMigrationPassword(const std::string& password, NativeReply reply) override;
  void verifyMigrationCode(const std::string& code, const std::string& password, NativeReply reply) override;
  void requestMigration(const std::string& verifyResultJson, NativeReply reply) override;
  void requestMigration3rdPartyUserAccount(NativeReply reply) override;
  void registerMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                            const std::string& accessToken, NativeReply reply) override;
  void unregisterMigration3rdPartyUserAccount(std::int32_t platform, NativeReply reply) override;
  void verifyMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                          const std::string& accessToken, NativeReply reply) override;
  void clearMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                         const std::string& accessToken, NativeReply reply) override;
  void queryProductList(NativeReply reply) override;
  void querySubscriptionProductList(NativeReply reply) override;
  void queryOrder(const std::string& productJson, NativeReply reply) override;
  void queryUnfinishedOrders(NativeReply reply) override;
  void submit(const std::string& orderJson, NativeReply reply) override;
  void restorePurchaseTransaction(NativeReply reply) override;
  void querySubmittedOrder(const std::string& purchaseId, NativeReply reply) override;
  void queryBalance(std::int32_t days, NativeReply reply) override;
  void queryHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) override;
  void queryPurchaseAlert(const std::string& productJson, NativeReply reply) override;
  void updatePurchaseAlertSetting(bool alertPurchase, double thresholdAmount, NativeReply reply) override;
  void queryTicketStatus(NativeReply reply) override;

  // Less used calls: a scripted answer, else the library's default ("Unimplemented method").
  void registerXuid(const std::string& xUserId, const std::string& xAppId, NativeReply reply) override;
  void registerMigrationUserAccount(const std::string& account, const std::string& password, NativeReply reply) override;
  void verifyMigrationUserAccount(const std::string& account, const std::string& password, NativeReply reply) override;
  void queryUnfinishedOrder(NativeReply reply) override;
  void confirmPurchaseTransaction(NativeReply reply) override;
  void queryRestoreOrderResults(NativeReply reply) override;
  void queryRefundBalance(NativeReply reply) override;
  void queryPurchaseAlertSetting(NativeReply reply) override;
  void querySubscriptionStatus(NativeReply reply) override;
  void querySubscriptionHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) override;
  void restoreSubscriptionTransaction(NativeReply reply) override;
  void requestActiveDeviceInfo(NativeReply reply) override;
  void updateActiveDevice(NativeReply reply) override;
  void initializeMigration(NativeReply reply) override;
  void requestQrMigrationAccessToken(const std::string& wsConnectId, NativeReply reply) override;
  void generateQrMigrationToken(const std::string& accessToken, NativeReply reply) override;
  void queryQrMigrationToken(NativeReply reply) override;
  void requestQrMigrationApproval(const std::string& migrationToken, NativeReply reply) override;
  void requestQrMigration(NativeReply reply) override;
  void requestQrMigrationTimeout(NativeReply reply) override;
  void requestQrMigrationCancel(const std::string& accessToken, NativeReply reply) override;
  bool isDevSupport() override { return m_DevSupport; }
  void setDevSupport(bool enable) override { m_DevSupport = enable; }
  void setDevSupport(bool enable, bool persistent) override {
    m_DevSupport = enable;
    if (persistent) m_StoredDevSupport = enable;
  }
  bool getDevSupportFlagFormStorage(bool defaultValue) override { return m_StoredDevSupport.value_or(defaultValue); }

  bool keywordInitialize(const std::string& appId, const std::string& appSecret, const StringMap& config) override;
  void filterWithBase64EncodedString(const std::string& base64, NativeReply reply) override;
  void queryKeywordList(NativeReply reply) override;

 private:
  // Records the call; true when a scripted answer took the reply.
  bool Scripted(const std::string& method, nlohmann::json args, NativeReply& reply);
  void Apply(const ScriptedAnswer& answer, NativeReply& reply);
  void LoadLedger();
  void SaveLedger();
  nlohmann::json OrderJson(const nlohmann::json& entry) const;
  const StoreProduct* FindProduct(const std::string& productId) const;
  void Grant(nlohmann::json& entry);

  std::vector<RecordedCall> m_Calls;
  std::map<std::string, std::deque<ScriptedAnswer>> m_Scripts;
  std::deque<NativeReply> m_Held;
  std::vector<StoreProduct> m_Products;
  std::vector<nlohmann::json> m_Foreign;
  std::map<std::int32_t, std::int32_t> m_ErrorLevels;
  std::map<std::string, std::string> m_LastConfig;
  std::string m_MessageHandler;
  std::string m_Uuid = "uuid-1";
  bool m_DeviceChanged = false;
  bool m_Authorized = false;
  int m_ResetCount = 0;
  bool m_DevSupport = false;
  int m_CancelCount = 0;
  std::optional<bool> m_StoredDevSupport;

  std::shared_ptr<FileStorage> m_Storage;
  std::unique_ptr<KVStorage> m_LedgerFile;
  nlohmann::json m_Ledger;  // {"next": n, "balance": g, "orders": [{purchase_id, product_id, granted}]}
};

}  // namespace MirqGameLib::Testing
