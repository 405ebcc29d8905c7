#pragma once
// The game's facade over the platform game library. Each operation answers at once while the
// part of the library it needs is switched off, otherwise runs one request of the request layer
// whose cancel action is the operation's error callback, treats the codes it knows and hands
// every other failure to the request's error handling (dialog, then retry, cancel or reset).
// Every operation calls back at most once; each ends in exactly one of its callbacks unless the
// error handling resets the application.
//
// It reads client state only through: the transport's client information (client version),
// the save registry's user section (the saved user id), the transport's system dialog and
// application reset, and the request layer's social-kit and attribution ports.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/KeywordFilter.h"
#include "system/Delegate.h"
#include "tarsk/boot/IMGLConfig.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/mgl/Requests.h"

namespace Tarsk {

class MngMGLData {
 public:
  using Orders = std::optional<std::vector<MirqGameLib::Order>>;

  // ---- state and switches ----
  static bool IsEnablePayment();
  static void IsEnablePayment(bool on);
  static bool IsEnableKeyWord();
  static void IsEnableKeyWord(bool on);
  static bool IsEnableSocialKit();
  static void IsEnableSocialKit(bool on);
  static bool IsUseMGL();
  static bool ForceError() { return false; }
  static void SetServerType(std::shared_ptr<const MGL::IMGLConfig> config);
  static std::shared_ptr<const MGL::IMGLConfig> PaymentInfo();

  // ---- initialisation and account ----
  static void InitPayment();
  static void InitKeyword();
  static void InitSocialKit();
  static std::string GetUUID();
  static bool HasUUID();
  static bool IsChangedNewDevice();
  static void CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<> onError);
  static void SendAuthPayment(System::Action<> onCompleted, System::Action<> onMigratedDeviceError,
                              System::Action<> onError);
  static void SendAuthKeyword(const std::string& userId, System::Action<> onCompleted, System::Action<> onError);
  static void SendGetUserId(System::Action<const ReceiveMGLGetUserIdR&> onCompleted, System::Action<> onTimeout,
                            System::Action<> onError);
  static void SendRegisterNewDevice(System::Action<> onComplete, System::Action<> onError);
  static void DeleteUserData(System::Action<bool> onComplete);
  static void SendVerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError);
  static void SendRegisterAge(bool isAdult, std::chrono::year_month_day birthday, System::Action<> onSuccess,
                              System::Action<> onError);
  static void SendGetMyCredit(System::Action<const MirqGameLib::Balance&> onSuccess, System::Action<> onError);

  // ---- purchases ----
  static void SendGetPaymentItems(System::Action<const MirqGameLib::ProductList&> onComplete, System::Action<> onError);
  static void SendGetSubscriptionItems(System::Action<const MirqGameLib::ProductList&> onComplete,
                                       System::Action<> onError);
  // The library's subscription restore, without request or error dialog: its failure goes
  // straight to onFailure. With payment switched off there is nothing to restore: onSuccess.
  static void SendRestoreSubscriptionTransaction(System::Action<> onSuccess,
                                                 System::Action<std::int32_t, const std::string&> onFailure);
  // Facade codes of onError.
  static constexpr int BuyErrorGeneral = 0;
  static constexpr int BuyErrorPending = 1;
  static void SendBuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                           System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError);
  static void RestoreUnfinishedOrders(System::Action<const Orders&> onSuccess, System::Action<> onError);
  static void SendGetBuy(const MirqGameLib::Product& product, System::Action<> onSuccess,
                         System::Action<System::Action<>> onSuccessWithAlert, System::Action<> onError);
  static void SubmitBuy(const MirqGameLib::Order& order, System::Action<> onSuccess, System::Action<> onError);
  static void SendGetPaymentLog(std::int32_t length, std::int32_t page,
                                System::Action<const MirqGameLib::TransactionHistory&> onSuccess,
                                System::Action<> onError);
  static void SendPurchaseAlert(const MirqGameLib::Product& product,
                                System::Action<const MirqGameLib::PurchaseAlert&> onSuccess, System::Action<> onError);
  static void SendPurchaseAlertSetting(const MirqGameLib::PurchaseAlertSetting& setting, System::Action<> onSuccess,
                                       System::Action<> onError);
  static void SendTicketStatus(System::Action<const std::vector<MirqGameLib::Ticket>&> onSuccess,
                               System::Action<> onError);

  // ---- migration, social accounts, keyword filter ----
  static void SendGetMigrationCode(System::Action<const std::string&> onSuccess, System::Action<> onError);
  static void SendRegisterPassword(const std::string& pass, System::Action<> onSuccess, System::Action<> onError);
  static void GetRegisteredPlatformList(
      System::Action<const std::optional<std::vector<MGL::SocialPlatform>>&> onSuccess, System::Action<> onError);
  static void SendSocialKitLoginOut(MGL::SocialPlatform platform, bool isSignIn, System::Action<> onSuccess,
                                    System::Action<> onError);
  static void SendMigration(const std::string& migrationCode, const std::string& pass,
                            System::Action<const MirqGameLib::MigrationCodeVerifyResult&> onSuccess,
                            System::Action<> onPleaseRetry, System::Action<> onError);
  static void SendCheckMigration(const std::string& migrationCode, const std::string& pass,
                                 System::Action<const MirqGameLib::MigrationCodeVerifyResult&> onSuccess,
                                 System::Action<> onPleaseRetry, System::Action<> onError);
  static void SendApplyMigration(const MirqGameLib::MigrationVerifyResult& verifyResult,
                                 System::Action<std::uint64_t> onSuccess, System::Action<> onError);
  static void SendApplyMigrationForSns(MGL::SocialPlatform platform, System::Action<std::uint64_t> onSuccess,
                                       System::Action<> onError);
  static void SendGeteNGWordList(System::Action<> onSuccess, System::Action<> onError);
  static void SendNgWord(const std::string& text, System::Action<MirqGameLib::KeywordFilter::Result> onComplete,
                         System::Action<> onError);

  // The decimal user id, 0 when it is not one.
  static std::uint64_t ParseUserId(const std::string& text);
};

}  // namespace Tarsk
