#pragma once
// The account records of the platform library (user id, migration results, linked social
// accounts) and its error record with the codes the client treats.

#include <cstdint>
#include <string>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"

namespace MirqGameLib {

class Xuid : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Xuid)
  const std::string& getXuid() const { return mXuid; }
  const std::string& getXAppId() const { return mXAppId; }
  std::string mXuid, mXAppId;

 private:
  void init() {
    mXuid = readTextOrEmpty("x_uid");
    mXAppId = readTextOrEmpty("x_app_id");
  }
};

class MigrationVerifyResult : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(MigrationVerifyResult)
  const std::string& migrationToken() const { return mMigrationToken; }
  const std::string& sourceUUID() const { return mSourceUUID; }
  const std::string& sourceXUID() const { return mSourceXUID; }
  const Balance& balance() const { return mBalance; }

  std::string mMigrationToken, mSourceUUID, mSourceXUID;
  Balance mBalance;

 private:
  void init() {
    mMigrationToken = readTextOrEmpty("migration_token");
    mSourceUUID = readTextOrEmpty("src_uuid");
    mSourceXUID = readTextOrEmpty("src_x_uid");
    mBalance = Balance(ObjectTag{}, *mJsonData);
  }
};

class MigrationCodeVerifyResult : public MigrationVerifyResult {
 public:
  MigrationCodeVerifyResult() = default;
  explicit MigrationCodeVerifyResult(std::string_view json) : MigrationVerifyResult(json) {}
  MigrationCodeVerifyResult(ObjectTag tag, const nlohmann::json& object) : MigrationVerifyResult(tag, object) {}
};

// The result of the account verification of the binding's login flows.
class LoginVerifyResult : public MigrationVerifyResult {
 public:
  LoginVerifyResult() = default;
  explicit LoginVerifyResult(std::string_view json) : MigrationVerifyResult(json) {}
  LoginVerifyResult(ObjectTag tag, const nlohmann::json& object) : MigrationVerifyResult(tag, object) {}
};

// The device currently linked to the account.
class LinkedDeviceInfo : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(LinkedDeviceInfo)
  const std::string& getIdentifier() const { return mIdentifier; }
  const std::string& getModel() const { return mModel; }
  const std::string& getActiveTime() const { return mActiveTime; }
  bool isActive() const { return mActive; }
  std::string mIdentifier, mModel, mActiveTime;
  bool mActive = false;

 private:
  void init() {
    mIdentifier = readTextOrEmpty("identifier");
    mModel = readTextOrEmpty("model");
    mActiveTime = readTextOrEmpty("activeTime");
    mActive = readRequiredFlag("active");
  }
};

class Migration3rdPartyUserAccount : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Migration3rdPartyUserAccount)
  static constexpr std::int32_t StatusLinked = 1;
  std::int32_t platform = 0;
  std::string hashedAccountId;
  std::int32_t status = 0;
  // The records of the array "accounts"; empty when the text does not decode.
  static std::vector<Migration3rdPartyUserAccount> parseList(std::string_view json) {
    return ParseRecordList<Migration3rdPartyUserAccount>(json, "accounts");
  }

 private:
  void init() {
    platform = readAsInt("platform");
    hashedAccountId = readTextOrEmpty("hashed_account_id");
    status = readAsInt("status");
  }
};

enum class ErrorLevelType : std::int32_t { Info = 0, Warning = 1, Error = 2 };
enum class ErrorLocationType : std::int32_t { Client = 0, Server = 1 };

// The library's description of one error code; the properties read the object on access.
class PaymentError : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(PaymentError)

  // The codes the client names (the library has more).
  struct ErrorCodeType {
    static constexpr std::int32_t COMMON_INVALID_PARAMETER = 1;
    static constexpr std::int32_t COMMON_INVALID_USER_STATUS = 14;
    static constexpr std::int32_t COMMON_MIGRATED_DEVICE = 20;
    static constexpr std::int32_t COMMON_NETWORK_ERROR = 1000;
    static constexpr std::int32_t QUERY_XUID_OVER_MAX_RETRY_COUNT = 3000;
    static constexpr std::int32_t VERIFY_MIGRATION_CODE_NOT_EXIST = 7002;
    static constexpr std::int32_t VERIFY_MIGRATION_INCORRECT_PASSWORD = 7004;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT = 8044;
    static constexpr std::int32_t COMMON_PAYMENT_MISSING_PARAMETER = 10002;
    static constexpr std::int32_t COMMON_PAYMENT_UNDER_MAINTENANCE = 10006;
    static constexpr std::int32_t QUERY_ORDER_EXCEEDED_MAX_AMOUNT = 16002;
    static constexpr std::int32_t RESTORE_ORDER_NO_REMAIN_ORDER = 17000;
    static constexpr std::int32_t SUBMIT_DUPLICATE_PURCHASE_ID = 17002;
    static constexpr std::int32_t SUBMIT_CANCELED = 17100;
    static constexpr std::int32_t QUERY_PRODUCT_LIST_STORE_LIST_IS_EMPTY = 17202;
    static constexpr std::int32_t SUBMIT_INVALID_PRODUCT_ID = 17213;
    static constexpr std::int32_t PAYMENT_NOT_PERMITTED = 17214;
    static constexpr std::int32_t COMMON_PROCESSING_IS_PROGRESS = 17219;
    static constexpr std::int32_t COMMON_INTERNAL_CLIENT_ERROR = 17220;
    static constexpr std::int32_t LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR = 40000;
    static constexpr std::int32_t JSON_PARSE_ERROR = 90001;
  };

  static constexpr const char* GAMELIB_INTERNAL_ERROR_MSG = "Internal error occurred .";

  std::int32_t ErrorCode() const { return optInt("error_code", 0); }
  ErrorLevelType ErrorLevel() const { return static_cast<ErrorLevelType>(optInt("error_level", 0)); }
  ErrorLocationType ErrorLocation() const { return static_cast<ErrorLocationType>(optInt("error_location", 0)); }
  std::string ErrorMessage() const;

 private:
  void init() {}
};

}  // namespace MirqGameLib
