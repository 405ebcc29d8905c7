/*
 * Forwards the game's account, purchase, migration and word-filter calls to the platform library
 * as request objects, and turns their results into plain callbacks. Three feature flags and the
 * configuration sit in one shared state; a request whose feature is off is answered at once as a
 * success with a default or empty value. RunRequest wires cancel, failure and success before it
 * starts a request, and longer flows such as buying or linking an account start the next request
 * from the success handler of the one before. The caller's onError is tied to cancelling, while a
 * failure that no handler takes goes to the request's own ErrorCall().
 */
#include "tarsk/platform/MngMGLData.h"

#include <charconv>

#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mgl/MGLInit.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk {
namespace {

namespace MP = MirqGameLib;
using namespace MGL;
using namespace MGL::Payment;

// The features start switched on, and Info stays null until SetServerType() gives a configuration.
struct State {
  bool Payment = true;
  bool KeyWord = true;
  bool SocialKit = true;
  std::shared_ptr<const IMGLConfig> Info;
};

// A function-local static is built on first use, so the state is ready even if another static
// object asks for it during start-up.
State& S() {
  static State state;
  return state;
}

// Assigning a fresh State switches the three features on again and lets go of the configuration.
System::StaticReset s_mngMGLDataReset([] { S() = State{}; });

// Runs a request: its cancel action is `onCancel`; a failure that `treat` does not take goes
// to the request's error handling; a success goes to `onSuccess`.
template <class R, class Success, class Treat>
void RunRequest(std::shared_ptr<R> request, System::Action<> onCancel, Success onSuccess, Treat treat) {
  // The handlers are set before Execute(), so an answer that comes during the call still finds
  // them.
  request->OnCancel = std::move(onCancel);
  request->OnCompleted([onSuccess, treat](R& r, const typename R::Result& result) {
    if (result.IsError()) {
      // `treat` returns true when it has dealt with the code itself. False leads to ErrorCall(),
      // so a handler that reports a failure and still returns false would have it handled twice.
      if (!treat(r, result.ResponceCode())) r.ErrorCall();
      return;
    }
    onSuccess(r, result);
  });
  request->Execute();
}

// The form for requests without special error codes: its `treat` takes nothing, so each failure
// goes to ErrorCall().
template <class R, class Success>
void RunRequest(std::shared_ptr<R> request, System::Action<> onCancel, Success onSuccess) {
  RunRequest(std::move(request), std::move(onCancel), std::move(onSuccess), [](R&, std::int32_t) { return false; });
}

std::string ClientVersion() { return Network::ClientInfoPort::Get().ClientVersion; }

// The common error path of a client error: the error dialog, then the reset.
void ClientError(const std::string& message) {
  MP::MGLLog::Error(message);
  Network::SystemDialog::Create("ErrorTitle");
  Network::SystemDialog::SetMessageParameters({message});
  // The reset waits until the player has closed the dialog, so the message can be read first. The
  // forced error codes are cleared before the application is reset.
  Network::SystemDialog::OnClosedOnce([](int) {
    MGLErrorInfo::ClearForceErrorCodeTypes();
    Network::ApplicationPorts::ResetApplication();
  });
  Network::SystemDialog::Open();
}

void RunInit(MGLInit& init) {
  const auto info = S().Info;
  // A missing configuration is only logged; the initialisation still runs, with an empty id and
  // secret.
  if (!info) MP::MGLLog::Warning("The platform library is initialised without its configuration.");
  init.Execute(info ? info->AppId() : std::string(), info ? info->AppSecret() : std::string());
}

}  // namespace

bool MngMGLData::IsEnablePayment() { return S().Payment; }
void MngMGLData::IsEnablePayment(bool on) { S().Payment = on; }
bool MngMGLData::IsEnableKeyWord() { return S().KeyWord; }
void MngMGLData::IsEnableKeyWord(bool on) { S().KeyWord = on; }
bool MngMGLData::IsEnableSocialKit() { return S().SocialKit; }
void MngMGLData::IsEnableSocialKit(bool on) { S().SocialKit = on; }
// True as soon as one of the three features is on.
bool MngMGLData::IsUseMGL() { return S().Payment || S().KeyWord || S().SocialKit; }
void MngMGLData::SetServerType(std::shared_ptr<const IMGLConfig> config) { S().Info = std::move(config); }
std::shared_ptr<const IMGLConfig> MngMGLData::PaymentInfo() { return S().Info; }

// Reads a decimal id and returns 0 for anything else: empty text, a sign or space in front,
// trailing characters such as "12a", or a number beyond 64 bits. The text "0" gives 0 too, so
// callers cannot tell it from a failure.
std::uint64_t MngMGLData::ParseUserId(const std::string& text) {
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit and reports no error for it, so the
  // end pointer must be compared as well.
  if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
  return value;
}

// ---- initialisation and account ----

void MngMGLData::InitPayment() {
  if (!IsEnablePayment()) return;
  RunInit(*MGLInitPayment::Create());
}

void MngMGLData::InitKeyword() {
  if (!IsEnableKeyWord()) return;
  RunInit(*Keyword::MGLInitKeyword::Create());
}

void MngMGLData::InitSocialKit() {
  if (!IsEnableSocialKit()) return;
  RunInit(*MGL::SocialKit::MGLInitSocialKit::Create());
}

std::string MngMGLData::GetUUID() { return MP::Payment::getUUID(); }
bool MngMGLData::HasUUID() { return !GetUUID().empty(); }
bool MngMGLData::IsChangedNewDevice() { return MP::Payment::isDeviceChanged(); }

// Answers false when the device has not changed and true when it has and the new device is now
// registered. Both dialog buttons put their follow-up into the close handler and then close the
// dialog, so the next step, which may create a dialog of its own, starts after this one has gone.
void MngMGLData::CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<> onError) {
  // The ordinary case: the caller is answered at once and no dialog appears.
  if (!IsChangedNewDevice()) {
    onCompleted.Call(false);
    return;
  }
  Network::SystemDialog::Create("Migration_CheckDeviceChanged");
  Network::SystemDialog::SetButtonEvent(0, [onError] {
    Network::SystemDialog::OnClosedOnce([onError](int) { onError.Call(); });
    Network::SystemDialog::Close();
  });
  Network::SystemDialog::SetButtonEvent(1, [onCompleted, onError] {
    Network::SystemDialog::OnClosedOnce([onCompleted, onError](int) {
      // This runs when registering succeeds. The second action is tied to cancelling the request;
      // other failures first go through the request's own error handling.
      SendRegisterNewDevice([onCompleted] { onCompleted.Call(true); },
                            [onError] {
                              // The registration failed and the player gave up: say so, then the
                              // caller's error path.
                              Network::SystemDialog::Create("Migration_ErrorRegisterNewDevice");
                              Network::SystemDialog::OnClosedOnce([onError](int) { onError.Call(); });
                              Network::SystemDialog::Open();
                            });
    });
    Network::SystemDialog::Close();
  });
  Network::SystemDialog::Open();
}

void MngMGLData::SendAuthPayment(System::Action<> onCompleted, System::Action<> onMigratedDeviceError,
                                 System::Action<> onError) {
  if (!IsEnablePayment()) {
    onCompleted.Call();
    return;
  }
  MGLPaymentPayload payload;
  payload.client_version = ClientVersion();
  RunRequest(
      Make<MGLAuth>(payload), onError, [onCompleted](auto&, const auto&) { onCompleted.Call(); },
      [onMigratedDeviceError](auto&, std::int32_t code) {
        // A migrated device has its own callback; taking the code here keeps the general error
        // handling from running as well.
        if (!MGLAuth::IsMigreted(code)) return false;
        onMigratedDeviceError.Call();
        return true;
      });
}

void MngMGLData::SendAuthKeyword(const std::string& userId, System::Action<> onCompleted, System::Action<> onError) {
  if (!IsEnableKeyWord()) {
    onCompleted.Call();
    return;
  }
  MGLKeywordPayload payload;
  payload.client_version = ClientVersion();
  // The game's user id goes into the payload as the xuid, so the user must be known before this
  // call.
  payload.xuid = userId;
  RunRequest(Make<Keyword::MGLAuth>(payload), onError, [onCompleted](auto&, const auto&) { onCompleted.Call(); });
}

// Fetches the user's identity and treats a timeout in two ways, depending on whether the save data
// already holds a user id. Other failures are left to the request's error handling.
void MngMGLData::SendGetUserId(System::Action<const ReceiveMGLGetUserIdR&> onCompleted, System::Action<> onTimeout,
                               System::Action<> onError) {
  if (!IsEnablePayment()) {
    onCompleted.Call(ReceiveMGLGetUserIdR{});
    return;
  }
  RunRequest(
      Make<MGLGetUser>(), onError, [onCompleted](auto&, const auto& result) { onCompleted.Call(*result.Result()); },
      [onTimeout](auto&, std::int32_t code) {
        if (!MGLGetUser::IsTimeout(code)) return false;
        // With a user id already saved, the authorisation is left as it is and the caller is
        // simply told of the timeout.
        if (MngSaveData::UserSaveData().UserID() != 0) {
          onTimeout.Call();
          return true;
        }
        // Without a saved id the authorisation is reset before the timeout is reported. If the
        // reset fails, ClientError() takes over with its dialog and application reset, and neither
        // of the caller's error callbacks is called.
        MP::Payment::resetAuthorization(System::Action<bool>([onTimeout](bool ok) {
          if (ok)
            onTimeout.Call();
          else
            ClientError("Faild Reset Gamelib User");
        }));
        // The timeout counts as taken here, whatever the reset answers through its own callback.
        return true;
      });
}

void MngMGLData::SendRegisterNewDevice(System::Action<> onComplete, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onComplete.Call();
    return;
  }
  RunRequest(Make<MGLUpdateUserToken>(), onError, [onComplete](auto&, const auto&) { onComplete.Call(); });
}

void MngMGLData::DeleteUserData(System::Action<bool> onComplete) {
  if (HasUUID()) {
    // The library's own flag reaches the caller unchanged, so onComplete may also be given false.
    MP::Payment::resetAuthorization(onComplete);
    return;
  }
  // No identity on this device: nothing to delete.
  onComplete.Call(true);
}

void MngMGLData::SendVerifyAge(System::Action<const MP::AgeVerification&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(MP::AgeVerification());
    return;
  }
  RunRequest(Make<MGLVerifyAge>(), onError, [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

void MngMGLData::SendRegisterAge(bool isAdult, std::chrono::year_month_day birthday, System::Action<> onSuccess,
                                 System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  // The request takes the birthday first and the adult flag second, the reverse of this method's
  // order.
  RunRequest(Make<MGLRegisterAge>(birthday, isAdult), onError, [onSuccess](auto&, const auto&) { onSuccess.Call(); });
}

void MngMGLData::SendGetMyCredit(System::Action<const MP::Balance&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(MP::Balance());
    return;
  }
  RunRequest(Make<MGLQueryBalance>(), onError,
             [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

// ---- purchases ----

void MngMGLData::SendGetPaymentItems(System::Action<const MP::ProductList&> onComplete, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onComplete.Call(MP::ProductList());
    return;
  }
  RunRequest(Make<MGLQueryProductList>(), [onError] { onError.Call(); },
             [onComplete](auto&, const auto& result) {
               if (result.Result()) onComplete.Call(*result.Result());
             });
}

void MngMGLData::SendGetSubscriptionItems(System::Action<const MP::ProductList&> onComplete, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onComplete.Call(MP::ProductList());
    return;
  }
  RunRequest(Make<MGLQuerySubscriptionProductList>(), onError,
             [onComplete](auto&, const auto& result) { onComplete.Call(*result.Result()); });
}

void MngMGLData::SendRestoreSubscriptionTransaction(System::Action<> onSuccess,
                                                    System::Action<std::int32_t, const std::string&> onFailure) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  // This goes straight to the library instead of through RunRequest, so the failure code and its
  // text reach the caller's own handler.
  MP::Payment::restoreSubscriptionTransaction(std::move(onSuccess), std::move(onFailure));
}

// Settles unfinished orders first and only then starts a new purchase. `onError` gets
// BuyErrorPending when the same product still has a pending order, and BuyErrorGeneral when the
// restoring or the purchase is cancelled. The product and callbacks are captured by value because
// the answers may come after this method has returned.
void MngMGLData::SendBuyOrder(const MP::Product& product, System::Action<> onSuccess,
                              System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) {
  RestoreUnfinishedOrders(
      [product, onSuccess, onSuccessWithAlert, onError](const Orders& orders) {
        if (orders) {
          for (const auto& order : *orders) {
            // Orders for other products do not block: a pending "gem.100" stops a new "gem.100"
            // but not a "gem.500".
            if (order.getProductId() != product.getProductId()) continue;
            if (order.isPendingOrder()) {
              onError.Call(BuyErrorPending);
              return;
            }
            // An order that belongs to another user is only logged, and the purchase goes on.
            if (order.isPurchasedAnotherUser())
              MP::MGLLog::Warning(
                  "[SendBuyOrder] RestoreUnfinishedOrders : isPurchaedAnotherUser  productid: " + product.getProductId() +
                  " xuid:" + order.getXuid());
          }
        }
        // SendGetBuy reports errors without a number, so the general code is added here.
        SendGetBuy(product, onSuccess, onSuccessWithAlert, [onError] { onError.Call(BuyErrorGeneral); });
      },
      [onError] { onError.Call(BuyErrorGeneral); });
}

// Asks for the unfinished orders and, if there are any, has them restored before answering.
// RunRequest would treat each error code as a failure, but here some codes still count as success,
// so the handlers are wired by hand. The answer is nullopt when payment is off or the query ended
// with such a code.
void MngMGLData::RestoreUnfinishedOrders(System::Action<const Orders&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(std::nullopt);
    return;
  }
  auto query = Make<MGLQueryUnfinishedOrders>();
  query->OnCancel = onError;
  query->OnCompleted([onSuccess, onError](MGLQueryUnfinishedOrders& r, const MGLQueryUnfinishedOrders::Result& result) {
    if (result.IsError() && !MGLQueryUnfinishedOrders::IsNoProbrem(result.ResponceCode())) {
      r.ErrorCall();
      return;
    }
    // An error that passed the check above carries no list to use, so it becomes nullopt instead
    // of reading the result.
    const Orders orders = result.IsError() ? Orders() : result.Result();
    // With nothing to restore, the second request is skipped.
    if (!orders || orders->empty()) {
      onSuccess.Call(orders);
      return;
    }
    auto restore = Make<MGLRestoreOrder>();
    restore->OnCancel = onError;
    restore->OnCompleted([onSuccess, orders](MGLRestoreOrder& rr, const MGLRestoreOrder::Result& restored) {
      if (restored.IsError() && !MGLRestoreOrder::IsNoProbrem(restored.ResponceCode())) {
        rr.ErrorCall();
        return;
      }
      // The caller gets the list from the first query, so the orders show their status from before
      // the restore.
      onSuccess.Call(orders);
    });
    restore->Execute();
  });
  query->Execute();
}

// Creates the order and submits it at once, or hands the decision to the caller when the request
// raised an alert.
void MngMGLData::SendGetBuy(const MP::Product& product, System::Action<> onSuccess,
                            System::Action<System::Action<>> onSuccessWithAlert, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  RunRequest(Make<MGLQueryOrder>(product.getProductId()), onError,
             [onSuccess, onSuccessWithAlert, onError](MGLQueryOrder& r, const MGLQueryOrder::Result& result) {
               // The order is copied, because the continuation below may run long after the
               // request and its result are gone.
               const MP::Order order = *result.Result();
               if (!r.IsAlert) {
                 SubmitBuy(order, onSuccess, onError);
                 return;
               }
               // The caller receives the submit step as an action. Nothing is submitted until that
               // action is called, and onSuccess follows only once the submission has succeeded.
               onSuccessWithAlert.Call([order, onSuccess, onError] { SubmitBuy(order, onSuccess, onError); });
             });
}

void MngMGLData::SubmitBuy(const MP::Order& order, System::Action<> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  RunRequest(Make<MGLSubmitBuy>(order), onError, [onSuccess](auto&, const auto&) { onSuccess.Call(); });
}

void MngMGLData::SendGetPaymentLog(std::int32_t length, std::int32_t page,
                                   System::Action<const MP::TransactionHistory&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(MP::TransactionHistory());
    return;
  }
  // Pages count from 0: length 20 and page 3 start at entry 60, and a negative page gives 0. The
  // product is formed in 64 bits, so 100000 times 100000 does not overflow but is cut to INT32_MAX
  // on the next line.
  const std::int64_t offset = std::max<std::int64_t>(0, std::int64_t{length} * page);
  RunRequest(Make<MGLQueryTransactionHistory>(static_cast<std::int32_t>(std::min<std::int64_t>(offset, INT32_MAX)), length),
             onError, [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

void MngMGLData::SendPurchaseAlert(const MP::Product& product, System::Action<const MP::PurchaseAlert&> onSuccess,
                                   System::Action<> onError) {
  if (!IsEnablePayment()) {
    // An empty JSON object stands for an alert without any data.
    onSuccess.Call(MP::PurchaseAlert("{}"));
    return;
  }
  RunRequest(Make<MGLQueryPurchaseAlert>(product), onError,
             [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

void MngMGLData::SendPurchaseAlertSetting(const MP::PurchaseAlertSetting& setting, System::Action<> onSuccess,
                                          System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  RunRequest(Make<MGLQueryPurchaseAlertSetting>(setting), onError, [onSuccess](auto&, const auto&) { onSuccess.Call(); });
}

void MngMGLData::SendTicketStatus(System::Action<const std::vector<MP::Ticket>&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call({});
    return;
  }
  RunRequest(Make<MGLQueryTicket>(), onError, [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

// ---- migration, social accounts, keyword filter ----

void MngMGLData::SendGetMigrationCode(System::Action<const std::string&> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(std::string());
    return;
  }
  RunRequest(Make<MGLRequestMigrationCode>(), onError,
             [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); });
}

void MngMGLData::SendRegisterPassword(const std::string& pass, System::Action<> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  RunRequest(Make<MGLRegisterMigrationPassword>(pass), onError, [onSuccess](auto&, const auto&) { onSuccess.Call(); });
}

// Gives the platforms whose account is linked. nullopt means the social feature is off, while an
// empty list means that no account is linked.
void MngMGLData::GetRegisteredPlatformList(
    System::Action<const std::optional<std::vector<SocialPlatform>>&> onSuccess, System::Action<> onError) {
  if (!IsEnableSocialKit()) {
    onSuccess.Call(std::nullopt);
    return;
  }
  RunRequest(Make<MGLRequestMigration3rdPartyUserAccount>(), onError, [onSuccess](auto&, const auto& result) {
    std::vector<SocialPlatform> platforms;
    for (const auto& account : *result.Result())
      if (account.status == MP::Migration3rdPartyUserAccount::StatusLinked)
        platforms.push_back(static_cast<SocialPlatform>(account.platform));
    onSuccess.Call(platforms);
  });
}

// Links or unlinks a social account. Unlinking is one request; linking signs in to the platform
// first and then registers the account it returned. If that account is already linked elsewhere,
// the player may clear the old link, after which the whole sign-in starts again.
void MngMGLData::SendSocialKitLoginOut(SocialPlatform platform, bool isSignIn, System::Action<> onSuccess,
                                       System::Action<> onError) {
  // Signing in belongs to the social feature and the link to payment, so both must be on.
  if (!IsEnableSocialKit() || !IsEnablePayment()) {
    onSuccess.Call();
    return;
  }
  auto logout = [platform] { SocialKitPort::Get().Logout(platform); };
  if (!isSignIn) {
    RunRequest(Make<MGLUnregisterMigration3rdPartyUserAccount>(platform), onError,
               [onSuccess, logout](auto&, const auto&) {
                 // The caller hears of the success before the platform session is closed.
                 onSuccess.Call();
                 logout();
               });
    return;
  }
  auto login = Make<MGL::SocialKit::MGLLogin>(platform);
  RunRequest(
      login, onError,
      [platform, onSuccess, onError, logout](MGL::SocialKit::MGLLogin& signedIn, const auto&) {
        // The link request uses the account id and access token that the sign-in left on its
        // request object.
        auto link = Make<MGLRegisterMigration3rdPartyUserAccount>(signedIn.Platform, signedIn.AccountId,
                                                                   signedIn.AccessToken);
        RunRequest(
            link, onError,
            [onSuccess, logout](auto&, const auto&) {
              onSuccess.Call();
              logout();
            },
            [platform, onSuccess, onError, logout](MGLRegisterMigration3rdPartyUserAccount& r, std::int32_t code) {
              // Only this code opens the dialog; returning false leaves other codes to the
              // request's error handling.
              if (code != MP::PaymentError::ErrorCodeType::REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT)
                return false;
              // The clear request is built now, while `r` and its credentials are at hand; the
              // button handler then keeps it alive through its shared pointer.
              auto clear = Make<MGLClearMigration3rdPartyUserAccount>(r.Platform, r.AccountId, r.AccessToken);
              Network::SystemDialog::Create("Register3rdPartyAccountAlreadyRegistedAcountConfirm");
              Network::SystemDialog::SetButtonEvent(0, [onError, logout] {
                // The player keeps the other link: sign out again and end in the error path.
                Network::SystemDialog::OnClosedOnce([onError, logout](int) {
                  logout();
                  onError.Call();
                });
                Network::SystemDialog::Close();
              });
              Network::SystemDialog::SetButtonEvent(1, [clear, platform, onSuccess, onError] {
                Network::SystemDialog::OnClosedOnce([clear, platform, onSuccess, onError](int) {
                  // Once the old link is cleared, the method calls itself with the same platform,
                  // which means a new sign-in and a new link request.
                  RunRequest(clear, onError, [platform, onSuccess, onError](auto&, const auto&) {
                    SendSocialKitLoginOut(platform, true, onSuccess, onError);
                  });
                });
                Network::SystemDialog::Close();
              });
              Network::SystemDialog::Open();
              return true;
            });
      },
      [logout](MGL::SocialKit::MGLLogin& r, std::int32_t) {
        // ErrorCall() is made here so that the sign-out can follow it; returning true keeps
        // RunRequest from calling it a second time.
        r.ErrorCall();
        logout();
        return true;
      });
}

void MngMGLData::SendMigration(const std::string& migrationCode, const std::string& pass,
                               System::Action<const MP::MigrationCodeVerifyResult&> onSuccess,
                               System::Action<> onPleaseRetry, System::Action<> onError) {
  SendCheckMigration(migrationCode, pass, std::move(onSuccess), std::move(onPleaseRetry), std::move(onError));
}

void MngMGLData::SendCheckMigration(const std::string& migrationCode, const std::string& pass,
                                    System::Action<const MP::MigrationCodeVerifyResult&> onSuccess,
                                    System::Action<> onPleaseRetry, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(MP::MigrationCodeVerifyResult());
    return;
  }
  RunRequest(
      Make<MGLVerifyMigrationCode>(migrationCode, pass), onError,
      [onSuccess](auto&, const auto& result) { onSuccess.Call(*result.Result()); },
      [onPleaseRetry](auto&, std::int32_t code) {
        // Codes that allow another try, as CanRetry() decides, go to onPleaseRetry so the player
        // can enter the code and password again; the rest are left to the error handling.
        if (!MGLVerifyMigrationCode::CanRetry(code)) return false;
        onPleaseRetry.Call();
        return true;
      });
}

void MngMGLData::SendApplyMigration(const MP::MigrationVerifyResult& verifyResult,
                                    System::Action<std::uint64_t> onSuccess, System::Action<> onError) {
  if (!IsEnablePayment()) {
    onSuccess.Call(0);
    return;
  }
  // The id is read before the request starts, because `verifyResult` is a reference that may be
  // gone when the answer comes. The callback gets 0 if the id does not read.
  const std::uint64_t userId = ParseUserId(verifyResult.sourceXUID());
  RunRequest(Make<MGLRequestMigration>(verifyResult), onError,
             [onSuccess, userId](auto&, const auto&) { onSuccess.Call(userId); });
}

// Runs three requests in a row: sign in to the platform, verify the linked account, then apply the
// migration. Each starts only when the one before has succeeded, and `onError` is passed along as
// the cancel action of all three.
void MngMGLData::SendApplyMigrationForSns(SocialPlatform platform, System::Action<std::uint64_t> onSuccess,
                                          System::Action<> onError) {
  if (!IsEnableSocialKit() || !IsEnablePayment()) {
    onSuccess.Call(0);
    return;
  }
  RunRequest(Make<MGL::SocialKit::MGLLogin>(platform), onError,
             [onSuccess, onError](MGL::SocialKit::MGLLogin& signedIn, const auto&) {
               RunRequest(Make<MGLVerifyMigration3rdPartyUserAccount>(signedIn.Platform, signedIn.AccountId,
                                                                       signedIn.AccessToken),
                          onError, [onSuccess, onError](auto&, const auto& verified) {
                            // The verified result takes the same road from here as a migration by
                            // code, including the reading of the user id.
                            SendApplyMigration(*verified.Result(), onSuccess, onError);
                          });
             });
}

void MngMGLData::SendGeteNGWordList(System::Action<> onSuccess, System::Action<> onError) {
  if (!IsEnableKeyWord()) {
    onSuccess.Call();
    return;
  }
  RunRequest(Make<Keyword::MGLUpdateWordList>(), onError, [onSuccess](auto&, const auto&) { onSuccess.Call(); });
}

void MngMGLData::SendNgWord(const std::string& text, System::Action<MP::KeywordFilter::Result> onComplete,
                            System::Action<> onError) {
  if (!IsEnableKeyWord()) {
    // With the filter off, any text is reported as OK, so callers need no check of their own.
    onComplete.Call(MP::KeywordFilter::Result::OK);
    return;
  }
  RunRequest(Make<Keyword::MGLWordFiltering>(text), onError,
             [onComplete](auto&, const auto& result) { onComplete.Call(*result.Result()); });
}

}  // namespace Tarsk
