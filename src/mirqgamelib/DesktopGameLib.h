#pragma once
// The desktop form of the platform game library, what the `lumeva` client runs with: offline,
// it answers as a platform without a store would. Authorisation gives this installation a
// UUID and a platform user id, kept in a key-value file when a folder is given; age
// registration is kept the same way. Product lists, tickets and the history are empty, the
// balance is what the game's server holds (below), orders and submissions fail with 17214
// (payment not permitted), restores and unfinished orders answer 17000 (none remains), and the
// account-migration calls that need the library's server fail with 1000 (network error), whose
// error details tell the player that transfer is not available on this device (a failed social
// sign-in, and every other failure, has a message of its own too). The keyword filter passes
// every text. Signatures are HMAC-SHA256 under SigningSettings::Key().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>

#include "mirqgamelib/GameLibPlatform.h"
#include "mirqgamelib/KVStorage.h"

namespace MirqGameLib {

// The signing key of the desktop form (32 bytes), by default the built-in one. The key is
// never logged or put into an error message.
class SigningSettings {
 public:
  static constexpr std::size_t KeySize = 32;
  static std::string Key();
  // Throws System::ArgumentException unless `key` is KeySize bytes.
  static void SetKey(std::string_view key);
  static void Restore();
};

class DesktopGameLib : public IGameLibPlatform {
 public:
  // State in memory only.
  DesktopGameLib();
  // State in "<folder>/MirqGameLibDesktop.json".
  explicit DesktopGameLib(const std::filesystem::path& folder);

  static constexpr const char* StateFile = "MirqGameLibDesktop.json";
  // The messages of this form's error details, which the error dialog shows the player: its
  // network error (1000), which every call that needs the library's migration server answers;
  // a failed social sign-in (the social kit's code); every other code without a fixed message.
  static constexpr const char* NoMigrationServerMessage = "この端末ではデータの引き継ぎを利用できません。";
  static constexpr std::int32_t SocialLoginFailedCode = 1100;
  static constexpr const char* SocialLoginFailedMessage = "ソーシャルアカウントでログインできませんでした。";
  static constexpr const char* NotCompletedMessage = "処理を完了できませんでした。";

  // Without a store the platform keeps no gems of its own: the game's server is their only
  // keeper. The balance answers the figures this source gives (the server's last record;
  // none before its first), each at least 0; without a source, or while it gives none, zero.
  struct Gems {
    std::int64_t total = 0, charge = 0, free = 0;
  };
  using GemSource = std::function<std::optional<Gems>()>;
  void SetGemSource(GemSource source);

  void SetAuthorized(bool authorized);
  // Lower-case hex of HMAC-SHA256(key, text).
  static std::string HmacSha256Hex(std::string_view key, std::string_view text);

  void setMessageHandler(const std::string& receiverEntry) override;
  bool initializePayment(const std::string& appId, const std::string& appSecret, const StringMap& config) override;
  bool isAuthorized() const override;
  std::string getUuid() override;
  bool isDeviceChanged() override { return false; }
  std::string sign(const std::string& text) override;
  void resetAuthorization() override;
  std::string getError(std::int32_t code) override;
  bool tryCancelingSubmit() override { return false; }

  void authorize(const std::string& payload, NativeReply reply) override;
  void resetAuthorizationWith(NativeReply reply) override;
  void queryXuid(std::int32_t retryCount, NativeReply reply) override;
  void registerAge(bool isMinor, const std::string& birthDay, NativeReply reply) override;
  void verifyAge(NativeReply reply) override;
  void updateUserToken(NativeReply reply) override { reply.Success(); }
  void requestMigrationCode(std::int32_t, NativeReply reply) override { Offline(reply); }
  void registerMigrationPassword(const std::string&, NativeReply reply) override { Offline(reply); }
  void verifyMigrationCode(const std::string&, const std::string&, NativeReply reply) override { Offline(reply); }
  void requestMigration(const std::string&, NativeReply reply) override { Offline(reply); }
  void requestMigration3rdPartyUserAccount(NativeReply reply) override;
  void registerMigration3rdPartyUserAccount(std::int32_t, const std::string&, const std::string&,
                                            NativeReply reply) override {
    Offline(reply);
  }
  void unregisterMigration3rdPartyUserAccount(std::int32_t, NativeReply reply) override { Offline(reply); }
  void verifyMigration3rdPartyUserAccount(std::int32_t, const std::string&, const std::string&,
                                          NativeReply reply) override {
    Offline(reply);
  }
  void clearMigration3rdPartyUserAccount(std::int32_t, const std::string&, const std::string&,
                                         NativeReply reply) override {
    Offline(reply);
  }
  void queryProductList(NativeReply reply) override;
  void querySubscriptionProductList(NativeReply reply) override;
  void queryOrder(const std::string&, NativeReply reply) override { NoStore(reply); }
  void queryUnfinishedOrders(NativeReply reply) override { NoneRemains(reply); }
  void submit(const std::string&, NativeReply reply) override { NoStore(reply); }
  void restorePurchaseTransaction(NativeReply reply) override { NoneRemains(reply); }
  void querySubmittedOrder(const std::string&, NativeReply reply) override { NoStore(reply); }
  void queryBalance(std::int32_t days, NativeReply reply) override;
  void queryHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) override;
  void queryPurchaseAlert(const std::string&, NativeReply reply) override { reply.Success(); }
  void updatePurchaseAlertSetting(bool, double, NativeReply reply) override { reply.Success(); }
  void queryTicketStatus(NativeReply reply) override;

  // The rest as a platform without a store and offline: no country, currency or store app,
  // no subscriptions, nothing to restore or refund, the migration server unreachable.
  std::string getCountryCode() override { return std::string(); }
  std::string getCurrencyCode() override { return std::string(); }
  std::string getAppId() override { return std::string(); }
  bool sendLogOnce(const std::string& title, const std::string&, const std::string&, double) override;
  bool isNewPlayer() override;
  void registerXuid(const std::string&, const std::string&, NativeReply reply) override { Offline(reply); }
  void registerMigrationUserAccount(const std::string&, const std::string&, NativeReply reply) override { Offline(reply); }
  void verifyMigrationUserAccount(const std::string&, const std::string&, NativeReply reply) override { Offline(reply); }
  void queryUnfinishedOrder(NativeReply reply) override { NoneRemains(reply); }
  void confirmPurchaseTransaction(NativeReply reply) override { reply.Success({{"status", "false"}}); }
  void queryRestoreOrderResults(NativeReply reply) override { reply.Success({{"results", nlohmann::json::array()}}); }
  void queryRefundBalance(NativeReply reply) override;
  void queryPurchaseAlertSetting(NativeReply reply) override;
  void querySubscriptionStatus(NativeReply reply) override {
    reply.Success({{"subscriptions", nlohmann::json::array()}});
  }
  void querySubscriptionHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) override;
  void restoreSubscriptionTransaction(NativeReply reply) override { reply.SuccessWithoutData(); }
  void requestActiveDeviceInfo(NativeReply reply) override { Offline(reply); }
  void updateActiveDevice(NativeReply reply) override { Offline(reply); }
  void initializeMigration(NativeReply reply) override { Offline(reply); }
  void requestQrMigrationAccessToken(const std::string&, NativeReply reply) override { Offline(reply); }
  void generateQrMigrationToken(const std::string&, NativeReply reply) override { Offline(reply); }
  void queryQrMigrationToken(NativeReply reply) override { Offline(reply); }
  void requestQrMigrationApproval(const std::string&, NativeReply reply) override { Offline(reply); }
  void requestQrMigration(NativeReply reply) override { Offline(reply); }
  void requestQrMigrationTimeout(NativeReply reply) override { Offline(reply); }
  void requestQrMigrationCancel(const std::string&, NativeReply reply) override { Offline(reply); }
  // Developer support is off on the desktop and cannot be switched on.
  bool isDevSupport() override { return false; }
  void setDevSupport(bool enable) override;
  void setDevSupport(bool enable, bool) override { setDevSupport(enable); }
  bool getDevSupportFlagFormStorage(bool) override { return false; }

  bool keywordInitialize(const std::string&, const std::string&, const StringMap&) override { return true; }
  void filterWithBase64EncodedString(const std::string&, NativeReply reply) override;
  void queryKeywordList(NativeReply reply) override { reply.SuccessWithoutData(); }

 private:
  static void Offline(NativeReply& reply);
  static void NoStore(NativeReply& reply);
  static void NoneRemains(NativeReply& reply);
  void SaveState();

  mutable std::mutex m_Mutex;
  std::unique_ptr<KVStorage> m_State;
  bool m_Authorized = false;
  GemSource m_GemSource;
};

}  // namespace MirqGameLib
