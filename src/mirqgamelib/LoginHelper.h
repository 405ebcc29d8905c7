#pragma once
// The binding's ready-made account flows over Payment: authorise this installation and fetch
// its platform user id, sign up anew, log in to an existing account by migration id and
// password or by a social-platform account, and manage those credentials. The flows that
// change the authorisation are serialised by one busy flag: a second one while the first
// runs fails at once with 17219. Each flow ends in exactly one of its callbacks, and the busy
// flag is cleared before it. The client's screens use Tarsk::MngMGLData instead.

#include <cstdint>
#include <string>
#include <vector>

#include "mirqgamelib/Payment.h"

namespace MirqGameLib {

class LoginHelper {
 public:
  static constexpr std::int32_t ERROR_CODE_LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR = 40000;
  static constexpr const char* ERROR_MESSAGE_LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR = "Not found Auth info in local storage";
  static constexpr std::int32_t ERROR_CODE_PROCESSING_IS_PROGRESS = 17219;
  static constexpr const char* ERROR_MESSAGE_PROCESSING_IS_PROGRESS = "The process is already in progress";
  static constexpr std::int32_t kAlreadyRegisteredAccount = 8044;

  static bool isAuthError(std::int32_t errorCode);
  static bool isLoginError(std::int32_t errorCode);
  static bool isInProgress();
  static std::int32_t queryXuidRetryCount();

  static void authorize(OnValue<Xuid> onSuccess, OnFailure onFailure);
  static void signup(const std::string& payload, OnValue<Xuid> onSuccess, OnFailure onFailure);
  static void verifyLoginUserAccount(const std::string& loginID, const std::string& password,
                                     OnValue<LoginVerifyResult> onSuccess, OnFailure onFailure);
  static void verifyLogin3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                             const std::string& accessToken, OnValue<LoginVerifyResult> onSuccess,
                                             OnFailure onFailure);
  static void login(const LoginVerifyResult& verifyResult, OnValue<Xuid> onSuccess, OnFailure onFailure);
  static void login(const std::string& loginID, const std::string& password, OnValue<Xuid> onSuccess,
                    OnFailure onFailure);
  static void login(std::int32_t platform, const std::string& accountId, const std::string& accessToken,
                    OnValue<Xuid> onSuccess, OnFailure onFailure);
  static void requestLoginID(OnValue<std::string> onSuccess, OnFailure onFailure);
  static void registerLoginPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure);
  // Links a social account, moving it from another account when it is linked there (8044).
  static void registerLogin3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                               const std::string& accessToken, OnDone onSuccess, OnFailure onFailure);
  static void logout();
};

}  // namespace MirqGameLib
