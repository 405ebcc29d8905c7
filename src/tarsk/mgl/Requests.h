/*
 * Wraps library operations as request classes whose DoExecute passes the library the callbacks
 * that end the request. SucceedWith hands on the library's value, SucceedNone completes without
 * one and FailWith passes the error. Where more must happen before completion, a lambda captures
 * Self() and calls Succeed or Fail itself. Inputs are taken by the constructor and kept as
 * members, so a retry sends them again.
 */
#pragma once
// The concrete requests of the platform library: payment (age, authorisation, user id,
// balance, orders, lists, alerts, tickets, history, user token), account migration and social
// accounts, the social sign-in, and the keyword filter. Each calls one library operation and
// completes with its value (ResultNone for operations without one).

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "mirqgamelib/KeywordFilter.h"
#include "tarsk/mgl/MGLRequest.h"
#include "tarsk/mgl/PlatformPorts.h"

namespace Tarsk {

// The platform user id as the client keeps it (decimal text).
struct ReceiveMGLGetUserIdR {
  // MGLGetUser fills this from the library's Xuid.
  std::string user_id;
};

namespace MGL {

// Defines a request without inputs: no constructor is generated, so one that needs arguments is
// written out as a class. The library call comes last because its commas are gathered by
// __VA_ARGS__; a comma in RESULT, as in a template with two arguments, would split it wrongly.
#define TARSK_MGL_REQUEST(NAME, RESULT, ...)                       \
  class NAME final : public MGLRequest<NAME, RESULT> {             \
   protected:                                                      \
    void DoExecute() override { __VA_ARGS__; }                     \
  }

namespace Payment {

namespace MP = MirqGameLib;

TARSK_MGL_REQUEST(MGLVerifyAge, MP::AgeVerification, MP::Payment::verifyAge(SucceedWith(), FailWith()));
TARSK_MGL_REQUEST(MGLQueryBalance, MP::Balance, MP::Payment::queryBalance(SucceedWith(), FailWith(), -1));
TARSK_MGL_REQUEST(MGLQueryProductList, MP::ProductList, MP::Payment::queryProductList(SucceedWith(), FailWith()));
TARSK_MGL_REQUEST(MGLQuerySubscriptionProductList, MP::ProductList,
                  MP::Payment::querySubscriptionProductList(SucceedWith(), FailWith()));
TARSK_MGL_REQUEST(MGLQueryTicket, std::vector<MP::Ticket>, MP::Payment::queryTicketStatus(SucceedWith(), FailWith()));

class MGLRestoreOrder final : public MGLRequest<MGLRestoreOrder, ResultNone> {
 public:
  static constexpr std::int32_t SKIP_SUCCESS = 17000;
  // The request does not turn this code into a success. If the library fails with 17000, the
  // request completes with that error, and the caller asks here whether it can be ignored.
  static bool IsNoProbrem(std::int32_t code) { return code == SKIP_SUCCESS; }

 protected:
  void DoExecute() override { MP::Payment::restoreOrder(SucceedNone(), FailWith()); }
};

class MGLQueryUnfinishedOrders final : public MGLRequest<MGLQueryUnfinishedOrders, std::vector<MP::Order>> {
 public:
  // Separate from the constant of the same name in MGLRestoreOrder, so a change to one does not
  // reach the other.
  static constexpr std::int32_t SKIP_SUCCESS = 17000;
  static bool IsNoProbrem(std::int32_t code) { return code == SKIP_SUCCESS; }

 protected:
  void DoExecute() override { MP::Payment::queryUnfinishedOrders(SucceedWith(), FailWith()); }
};

// The caller says whether the user is an adult, but the opposite is stored and sent: isAdult false
// gives IsMinor true.
class MGLRegisterAge final : public MGLRequest<MGLRegisterAge, ResultNone> {
 public:
  static constexpr const char* AGE_FORMAT = "yyyy-MM-dd";
  MGLRegisterAge(std::chrono::year_month_day birthday, bool isAdult);
  const std::string& BirthDay() const { return m_birthDay; }
  bool IsMinor() const { return m_isMinor; }

 protected:
  void DoExecute() override { MP::Payment::registerAge(m_isMinor, m_birthDay, SucceedNone(), FailWith()); }

 private:
  std::string m_birthDay;
  bool m_isMinor;
};

class MGLAuth final : public MGLRequest<MGLAuth, ResultNone> {
 public:
  static constexpr std::int32_t MIGRATED_DEVICE = 20;
  // Meant for the code of a failed authorisation; the request itself does not treat a migrated
  // device differently from other errors.
  static bool IsMigreted(std::int32_t code) { return code == MIGRATED_DEVICE; }
  explicit MGLAuth(MGLPaymentPayload payload) : m_payload(std::move(payload)) {}

 protected:
  // The payload is turned into JSON at each execution, for example {"client_version":"3.1.0"}.
  void DoExecute() override { MP::Payment::authorize(m_payload.ToJson(), SucceedNone(), FailWith()); }

 private:
  MGLPaymentPayload m_payload;
};

class MGLGetUser final : public MGLRequest<MGLGetUser, ReceiveMGLGetUserIdR> {
 public:
  static constexpr std::int32_t ERROR_CODE_TIME_OUT = 3000;
  static constexpr std::int32_t RETRY_COUNT = 4;
  static bool IsTimeout(std::int32_t code) { return code == ERROR_CODE_TIME_OUT; }

 protected:
  void DoExecute() override {
    // SucceedWith would complete with the library's Xuid, so a lambda converts it to the client's
    // own struct first. The retry count goes to the library in this one call; nothing here loops.
    MP::Payment::queryXUserIdWithRetry(
        [self = Self()](const MP::Xuid& xuid) { self->Succeed(ReceiveMGLGetUserIdR{xuid.getXuid()}); }, FailWith(),
        RETRY_COUNT);
  }
};

class MGLQueryOrder final : public MGLRequest<MGLQueryOrder, MP::Order> {
 public:
  explicit MGLQueryOrder(std::string productId) : m_productId(std::move(productId)) {}
  // False unless the library answers through the caution callback. Such an order still counts as a
  // success, so a caller has to check this flag as well as the result.
  bool IsAlert = false;

 protected:
  void DoExecute() override {
    // The library takes three callbacks here: a plain order, a failure and an order that needs a
    // caution. The flag is set before Succeed because the completion callback may read it.
    MP::Payment::queryOrder(m_productId, SucceedWith(), FailWith(), [self = Self()](const MP::Order& order) {
      self->IsAlert = true;
      self->Succeed(order);
    });
  }

 private:
  std::string m_productId;
};

// Takes an MP::Order, the type MGLQueryOrder completes with, so the order is queried first and
// submitted by a second request.
class MGLSubmitBuy final : public MGLRequest<MGLSubmitBuy, ResultNone> {
 public:
  explicit MGLSubmitBuy(MP::Order order) : m_order(std::move(order)) {}

 protected:
  void DoExecute() override { MP::Payment::submit(m_order, SucceedNone(), FailWith()); }

 private:
  MP::Order m_order;
};

class MGLQueryPurchaseAlert final : public MGLRequest<MGLQueryPurchaseAlert, MP::PurchaseAlert> {
 public:
  explicit MGLQueryPurchaseAlert(MP::Product product) : m_product(std::move(product)) {}

 protected:
  void DoExecute() override { MP::Payment::queryPurchaseAlert(m_product, SucceedWith(), FailWith()); }

 private:
  MP::Product m_product;
};

class MGLQueryPurchaseAlertSetting final : public MGLRequest<MGLQueryPurchaseAlertSetting, ResultNone> {
 public:
  explicit MGLQueryPurchaseAlertSetting(MP::PurchaseAlertSetting setting) : m_setting(std::move(setting)) {}

 protected:
  void DoExecute() override { MP::Payment::updatePurchaseAlertSetting(m_setting, SucceedNone(), FailWith()); }

 private:
  MP::PurchaseAlertSetting m_setting;
};

class MGLQueryTransactionHistory final : public MGLRequest<MGLQueryTransactionHistory, MP::TransactionHistory> {
 public:
  // Both parameters have the same type, so the compiler won't notice a swap: offset comes first,
  // then limit.
  MGLQueryTransactionHistory(std::int32_t offset, std::int32_t limit) : m_offset(offset), m_limit(limit) {}

 protected:
  void DoExecute() override { MP::Payment::queryTransactionHistory(SucceedWith(), FailWith(), m_offset, m_limit); }

 private:
  std::int32_t m_offset;
  std::int32_t m_limit;
};

class MGLUpdateUserToken final : public MGLRequest<MGLUpdateUserToken, ResultNone> {
 public:
  // Static, so the authorisation can also be reset without a request at hand.
  static void ResetPayment() { MP::Payment::resetAuthorization(); }

 protected:
  void DoExecute() override {
    // The reset must come before Fail, since Fail runs the completion callback, which may start a
    // new authorisation that a later reset would undo.
    MP::Payment::updateUserToken(SucceedNone(), [self = Self()](std::int32_t code, const std::string& message) {
      ResetPayment();
      self->Fail(code, message);
    });
  }
};

// ---- migration ----

TARSK_MGL_REQUEST(MGLRequestMigrationCode, std::string, MP::Payment::requestMigrationCode(0, SucceedWith(), FailWith()));
TARSK_MGL_REQUEST(MGLRequestMigration3rdPartyUserAccount, std::vector<MP::Migration3rdPartyUserAccount>,
                  MP::Payment::requestMigration3rdPartyUserAccount(SucceedWith(), FailWith()));

class MGLRegisterMigrationPassword final : public MGLRequest<MGLRegisterMigrationPassword, ResultNone> {
 public:
  explicit MGLRegisterMigrationPassword(std::string pass) : m_pass(std::move(pass)) {}

 protected:
  void DoExecute() override { MP::Payment::registerMigrationPassword(m_pass, SucceedNone(), FailWith()); }

 private:
  std::string m_pass;
};

class MGLVerifyMigrationCode final : public MGLRequest<MGLVerifyMigrationCode, MP::MigrationCodeVerifyResult> {
 public:
  static constexpr std::int32_t MISS_PASSWORD_RETRY = 7004;
  // Matches exactly one code: 7004 allows another try at the password, while 7005 does not.
  static bool CanRetry(std::int32_t code) { return code == MISS_PASSWORD_RETRY; }
  MGLVerifyMigrationCode(std::string inputCode, std::string pass)
      : m_inputCode(std::move(inputCode)), m_pass(std::move(pass)) {}

 protected:
  void DoExecute() override { MP::Payment::verifyMigrationCode(m_inputCode, m_pass, SucceedWith(), FailWith()); }

 private:
  std::string m_inputCode;
  std::string m_pass;
};

// Starts the migration from an MP::MigrationVerifyResult, the type
// MGLVerifyMigration3rdPartyUserAccount completes with, so verification has to come first.
class MGLRequestMigration final : public MGLRequest<MGLRequestMigration, ResultNone> {
 public:
  explicit MGLRequestMigration(MP::MigrationVerifyResult result) : m_verified(std::move(result)) {}

 protected:
  void DoExecute() override { MP::Payment::requestMigration(m_verified, SucceedNone(), FailWith()); }

 private:
  MP::MigrationVerifyResult m_verified;
};

// The social-account requests carry the platform, account id and access token.
template <class T, class TResult>
class MGLSocialAccountRequest : public MGLRequest<T, TResult> {
 public:
  MGLSocialAccountRequest(SocialPlatform platform, std::string accountId, std::string accessToken)
      : Platform(platform), AccountId(std::move(accountId)), AccessToken(std::move(accessToken)) {}
  // These fields are public and read at each execution, so a value changed between runs is what a
  // retry sends.
  SocialPlatform Platform;
  std::string AccountId;
  std::string AccessToken;

 protected:
  // The library receives the enumerator's number, for example 4 for Line, so the values of
  // SocialPlatform must not be renumbered.
  std::int32_t PlatformValue() const { return static_cast<std::int32_t>(Platform); }
};

class MGLRegisterMigration3rdPartyUserAccount final
    : public MGLSocialAccountRequest<MGLRegisterMigration3rdPartyUserAccount, ResultNone> {
 public:
  using MGLSocialAccountRequest::MGLSocialAccountRequest;

 protected:
  void DoExecute() override {
    MP::Payment::registerMigration3rdPartyUserAccount(PlatformValue(), AccountId, AccessToken, SucceedNone(), FailWith());
  }
};

class MGLVerifyMigration3rdPartyUserAccount final
    : public MGLSocialAccountRequest<MGLVerifyMigration3rdPartyUserAccount, MP::MigrationVerifyResult> {
 public:
  using MGLSocialAccountRequest::MGLSocialAccountRequest;

 protected:
  void DoExecute() override {
    MP::Payment::verifyMigration3rdPartyUserAccount(PlatformValue(), AccountId, AccessToken, SucceedWith(), FailWith());
  }
};

// Completes with a string from the library, whereas registering and unregistering an account
// complete without a value.
class MGLClearMigration3rdPartyUserAccount final
    : public MGLSocialAccountRequest<MGLClearMigration3rdPartyUserAccount, std::string> {
 public:
  using MGLSocialAccountRequest::MGLSocialAccountRequest;

 protected:
  void DoExecute() override {
    MP::Payment::clearMigration3rdPartyUserAccount(PlatformValue(), AccountId, AccessToken, SucceedWith(), FailWith());
  }
};

// Needs only the platform, so it derives from MGLRequest directly and does the cast itself.
class MGLUnregisterMigration3rdPartyUserAccount final
    : public MGLRequest<MGLUnregisterMigration3rdPartyUserAccount, ResultNone> {
 public:
  explicit MGLUnregisterMigration3rdPartyUserAccount(SocialPlatform platform) : Platform(platform) {}
  SocialPlatform Platform;

 protected:
  void DoExecute() override {
    MP::Payment::unregisterMigration3rdPartyUserAccount(static_cast<std::int32_t>(Platform), SucceedNone(), FailWith());
  }
};

}  // namespace Payment

namespace SocialKit {

// Signs in to the social platform; on success holds its account id and access token, on
// failure signs the platform out first.
class MGLLogin final : public MGLRequest<MGLLogin, ResultNone> {
 public:
  explicit MGLLogin(SocialPlatform platform) : Platform(platform) {}
  SocialPlatform Platform;
  std::string AccountId;
  std::string AccessToken;

 protected:
  void DoExecute() override {
    // The kit is looked up at each execution, so one installed after construction is still used.
    // With none installed, the fallback fails at once and the request completes with code 0.
    SocialKitPort::Get().Login(
        Platform,
        [self = Self()](const SocialUserAccount& account) {
          // Both fields are filled before Succeed, so the completion callback can already read
          // them. After a failed first sign-in they stay empty.
          self->AccountId = account.userID;
          self->AccessToken = account.accessToken;
          self->Succeed(ResultNone::None());
        },
        [self = Self()](std::int32_t code, const std::string& message) {
          // The port is asked again instead of keeping the earlier reference, as the kit may have
          // been replaced while the sign-in was open.
          SocialKitPort::Get().Logout(self->Platform);
          self->Fail(code, message);
        });
  }
};

}  // namespace SocialKit

namespace Keyword {

// Completes at once without a call to the library; the payload is not sent.
class MGLAuth final : public MGLRequest<MGLAuth, ResultNone> {
 public:
  explicit MGLAuth(MGLKeywordPayload payload) : m_payload(std::move(payload)) {}

 protected:
  // Succeed runs inside Execute, so a completion callback has to be registered before Execute is
  // called.
  void DoExecute() override { Succeed(ResultNone::None()); }

 private:
  MGLKeywordPayload m_payload;
};

// Spelled out in full because the MP alias exists only inside the Payment namespace.
TARSK_MGL_REQUEST(MGLUpdateWordList, ResultNone,
                  MirqGameLib::KeywordFilter::Service::UpdateKeywordList(SucceedNone(), FailWith()));

// A failed judgement completes with the library's error, so the request ends either way.
class MGLWordFiltering final : public MGLRequest<MGLWordFiltering, MirqGameLib::KeywordFilter::Result> {
 public:
  explicit MGLWordFiltering(std::string text) : m_text(std::move(text)) {}

 protected:
  // Each request passes its own pair of callbacks, so several judgements can be open at once and
  // each completes its own request.
  void DoExecute() override { MirqGameLib::KeywordFilter::Service::Filter(m_text, SucceedWith(), FailWith()); }

 private:
  std::string m_text;
};

}  // namespace Keyword

#undef TARSK_MGL_REQUEST

}  // namespace MGL
}  // namespace Tarsk
