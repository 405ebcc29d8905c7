#include "mirqgamelib/LoginHelper.h"

#include <algorithm>

#include "system/Statics.h"

namespace MirqGameLib {
namespace {

struct HelperState {
  bool isInProgress = false;
  std::int32_t queryXuidRetryCount = 3;
};

HelperState& S() {
  static HelperState state;
  return state;
}

System::StaticReset s_loginHelperReset([] { S() = HelperState(); });

const std::vector<std::int32_t>& AuthErrorCodes() {
  static const std::vector<std::int32_t> codes = {4, 14, 15, 17, 18, 20, 3000, 8012, 40000};
  return codes;
}

const std::vector<std::int32_t>& LoginErrorCodes() {
  static const std::vector<std::int32_t> codes = {7002, 7003, 7004, 8073, 3000};
  return codes;
}

// The busy check at the start of a serialised flow; false (with the failure answered) when one runs.
bool Begin(const OnFailure& onFailure) {
  if (S().isInProgress) {
    onFailure.Call(LoginHelper::ERROR_CODE_PROCESSING_IS_PROGRESS, LoginHelper::ERROR_MESSAGE_PROCESSING_IS_PROGRESS);
    return false;
  }
  S().isInProgress = true;
  return true;
}

void End() { S().isInProgress = false; }

// Ends a flow with a failure: the flag first, then the caller.
OnFailure Failing(OnFailure onFailure) {
  return [onFailure](std::int32_t code, const std::string& message) {
    End();
    onFailure.Call(code, message);
  };
}

// The user-id step that ends authorize, signup and login.
void QueryUserId(OnValue<Xuid> onSuccess, OnFailure onFailure) {
  Payment::queryXUserIdWithRetry(
      [onSuccess](const Xuid& xuid) {
        End();
        onSuccess.Call(xuid);
      },
      Failing(std::move(onFailure)), S().queryXuidRetryCount);
}

OnValue<MigrationVerifyResult> Verified(OnValue<LoginVerifyResult> onSuccess) {
  return [onSuccess](const MigrationVerifyResult& result) {
    End();
    LoginVerifyResult login(result.toJsonString());
    onSuccess.Call(login);
  };
}

}  // namespace

bool LoginHelper::isAuthError(std::int32_t errorCode) {
  const auto& codes = AuthErrorCodes();
  return std::find(codes.begin(), codes.end(), errorCode) != codes.end();
}

bool LoginHelper::isLoginError(std::int32_t errorCode) {
  const auto& codes = LoginErrorCodes();
  return std::find(codes.begin(), codes.end(), errorCode) != codes.end();
}

bool LoginHelper::isInProgress() { return S().isInProgress; }
std::int32_t LoginHelper::queryXuidRetryCount() { return S().queryXuidRetryCount; }

void LoginHelper::authorize(OnValue<Xuid> onSuccess, OnFailure onFailure) {
  if (!Begin(onFailure)) return;
  if (Payment::isDeviceChanged()) {
    Payment::updateUserToken([onSuccess, onFailure] { QueryUserId(onSuccess, onFailure); }, Failing(onFailure));
    return;
  }
  if (Payment::getUUID().empty()) {
    End();
    onFailure.Call(ERROR_CODE_LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR, ERROR_MESSAGE_LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR);
    return;
  }
  Payment::authorize("", [onSuccess, onFailure] { QueryUserId(onSuccess, onFailure); }, Failing(onFailure));
}

void LoginHelper::signup(const std::string& payload, OnValue<Xuid> onSuccess, OnFailure onFailure) {
  if (!Begin(onFailure)) return;
  Payment::resetAuthorization();
  Payment::authorize(payload, [onSuccess, onFailure] { QueryUserId(onSuccess, onFailure); }, Failing(onFailure));
}

void LoginHelper::verifyLoginUserAccount(const std::string& loginID, const std::string& password,
                                         OnValue<LoginVerifyResult> onSuccess, OnFailure onFailure) {
  if (!Begin(onFailure)) return;
  Payment::resetAuthorization();
  Payment::verifyMigrationCode(
      loginID, password,
      [onSuccess](const MigrationCodeVerifyResult& result) { Verified(onSuccess)(result); }, Failing(onFailure));
}

void LoginHelper::verifyLogin3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                 const std::string& accessToken, OnValue<LoginVerifyResult> onSuccess,
                                                 OnFailure onFailure) {
  if (!Begin(onFailure)) return;
  Payment::resetAuthorization();
  Payment::verifyMigration3rdPartyUserAccount(platform, accountId, accessToken, Verified(onSuccess), Failing(onFailure));
}

void LoginHelper::login(const LoginVerifyResult& verifyResult, OnValue<Xuid> onSuccess, OnFailure onFailure) {
  if (!Begin(onFailure)) return;
  Payment::requestMigration(verifyResult, [onSuccess, onFailure] { QueryUserId(onSuccess, onFailure); },
                            Failing(onFailure));
}

void LoginHelper::login(const std::string& loginID, const std::string& password, OnValue<Xuid> onSuccess,
                        OnFailure onFailure) {
  verifyLoginUserAccount(
      loginID, password, [onSuccess, onFailure](const LoginVerifyResult& result) { login(result, onSuccess, onFailure); },
      onFailure);
}

void LoginHelper::login(std::int32_t platform, const std::string& accountId, const std::string& accessToken,
                        OnValue<Xuid> onSuccess, OnFailure onFailure) {
  verifyLogin3rdPartyUserAccount(
      platform, accountId, accessToken,
      [onSuccess, onFailure](const LoginVerifyResult& result) { login(result, onSuccess, onFailure); }, onFailure);
}

void LoginHelper::requestLoginID(OnValue<std::string> onSuccess, OnFailure onFailure) {
  Payment::requestMigrationCode(0, std::move(onSuccess), std::move(onFailure));
}

void LoginHelper::registerLoginPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure) {
  Payment::registerMigrationPassword(password, std::move(onSuccess), std::move(onFailure));
}

void LoginHelper::registerLogin3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                   const std::string& accessToken, OnDone onSuccess,
                                                   OnFailure onFailure) {
  Payment::registerMigration3rdPartyUserAccount(
      platform, accountId, accessToken, onSuccess,
      [platform, accountId, accessToken, onSuccess, onFailure](std::int32_t code, const std::string& message) {
        if (code != kAlreadyRegisteredAccount) {
          onFailure.Call(code, message);
          return;
        }
        Payment::clearMigration3rdPartyUserAccount(
            platform, accountId, accessToken,
            [platform, accountId, accessToken, onSuccess, onFailure](const std::string&) {
              Payment::registerMigration3rdPartyUserAccount(platform, accountId, accessToken, onSuccess, onFailure);
            },
            onFailure);
      });
}

void LoginHelper::logout() { Payment::resetAuthorization(); }

}  // namespace MirqGameLib
