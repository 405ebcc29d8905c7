/*
 * Wraps JSON objects from the platform library as typed records. Most records copy their keys into
 * public fields in a private init, and their getters return those fields. PaymentError instead
 * keeps nothing of its own and looks its keys up on each call, choosing a display text from level
 * and code. The two specific verification results add only a type to MigrationVerifyResult, whose
 * fields and reading they share.
 */
#pragma once
// The account records of the platform library (user id, migration results, linked social
// accounts) and its error record with the codes the client treats. A key read as text that
// came as no text is kept as the empty text, for the reason given in PaymentRecords.h.

#include <cstdint>
#include <string>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"

namespace MirqGameLib {

// Both ids are kept as text. A default-made record and one whose keys are absent look the same
// here: two empty strings.
class Xuid : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Xuid)
  const std::string& getXuid() const { return mXuid; }
  // The getters return references into the record, so the text must be copied if it has to outlive
  // it.
  const std::string& getXAppId() const { return mXAppId; }
  // The fields are public and can be written directly; the getters then return the new value,
  // while the JSON object the record was read from is not updated.
  std::string mXuid, mXAppId;

 private:
  void init() {
    mXuid = readTextOrEmpty("x_uid");
    mXAppId = readTextOrEmpty("x_app_id");
  }
};

// What a successful check before a migration yields: a token, the two source ids and the balance.
// It also serves as the base of the results below, which is why it carries nothing specific to one
// kind of check.
class MigrationVerifyResult : public PluginObjectBase {
 public:
  // Supplies the three forms the derived classes pass on: default, from JSON text, and from an
  // already decoded object marked by ObjectTag.
  MGL_RECORD_CONSTRUCTORS(MigrationVerifyResult)
  const std::string& migrationToken() const { return mMigrationToken; }
  const std::string& sourceUUID() const { return mSourceUUID; }
  const std::string& sourceXUID() const { return mSourceXUID; }
  const Balance& balance() const { return mBalance; }

  std::string mMigrationToken, mSourceUUID, mSourceXUID;
  // Held by value, so it lives and is copied together with the record.
  Balance mBalance;

 private:
  void init() {
    mMigrationToken = readTextOrEmpty("migration_token");
    mSourceUUID = readTextOrEmpty("src_uuid");
    mSourceXUID = readTextOrEmpty("src_x_uid");
    // The balance is read from this same object and not from a nested one, so its keys stand
    // beside migration_token. mJsonData must already be set when init runs, as it is dereferenced
    // here.
    mBalance = Balance(ObjectTag{}, *mJsonData);
  }
};

// Adds no data. The constructors are written out and forward to the base, whose private init does
// the reading; a new key for both results belongs in the base.
class MigrationCodeVerifyResult : public MigrationVerifyResult {
 public:
  MigrationCodeVerifyResult() = default;
  explicit MigrationCodeVerifyResult(std::string_view json) : MigrationVerifyResult(json) {}
  MigrationCodeVerifyResult(ObjectTag tag, const nlohmann::json& object) : MigrationVerifyResult(tag, object) {}
};

// The result of the account verification of the binding's login flows.
class LoginVerifyResult : public MigrationVerifyResult {
 public:
  // The same three forms as in MigrationCodeVerifyResult, kept as a separate type so that the two
  // results cannot be mixed up in a signature.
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
  // The time is handed on as the text that came; nothing here parses it or checks its format.
  const std::string& getActiveTime() const { return mActiveTime; }
  bool isActive() const { return mActive; }
  std::string mIdentifier, mModel, mActiveTime;
  // A default-made record counts as not active.
  bool mActive = false;

 private:
  void init() {
    mIdentifier = readTextOrEmpty("identifier");
    mModel = readTextOrEmpty("model");
    // This key is in camel case, unlike keys such as hashed_account_id, and has to match exactly.
    mActiveTime = readTextOrEmpty("activeTime");
    // The flag goes through the reader for required values, while the three texts above may be
    // missing and then become empty.
    mActive = readRequiredFlag("active");
  }
};

// One linked social account. The account id is available here only in hashed form, so it can be
// compared but not shown as a name.
class Migration3rdPartyUserAccount : public PluginObjectBase {
 public:
  MGL_RECORD_CONSTRUCTORS(Migration3rdPartyUserAccount)
  static constexpr std::int32_t StatusLinked = 1;
  // Kept as a plain number: nothing here converts it to ThirdPartyAccountType or checks that it is
  // one of its values.
  std::int32_t platform = 0;
  std::string hashedAccountId;
  // Compare with StatusLinked. The default 0 differs from it, so a default-made record does not
  // pass for a linked account.
  std::int32_t status = 0;
  // The records of the array "accounts"; empty when the text does not decode.
  static std::vector<Migration3rdPartyUserAccount> parseList(std::string_view json) {
    // The key "accounts" is fixed here, so a list under another name needs its own call.
    return ParseRecordList<Migration3rdPartyUserAccount>(json, "accounts");
  }

 private:
  void init() {
    platform = readAsInt("platform");
    hashedAccountId = readTextOrEmpty("hashed_account_id");
    status = readAsInt("status");
  }
};

// The account platforms as the library names them.
enum class ThirdPartyAccountType : std::int32_t {
  // Numbering starts at 1, so the 0 of an unset platform field matches none of these.
  ThirdPartyAccountFacebook = 1,
  ThirdPartyAccountTwitter = 2,
  ThirdPartyAccountGoogle = 3,
  ThirdPartyAccountLINE = 4,
  ThirdPartyAccountApple = 5,
};

// Info is 0, the fallback used by ErrorLevel(), so a record without a level is shown with its own
// message and not as a warning or an error.
enum class ErrorLevelType : std::int32_t { Info = 0, Warning = 1, Error = 2 };
// Client is 0 and so is also the answer when the record gives no location.
enum class ErrorLocationType : std::int32_t { Client = 0, Server = 1 };

// The library's description of one error code; the properties read the object on access.
class PaymentError : public PluginObjectBase {
 public:
  // The record must keep its JSON object for as long as the accessors are used, since no field
  // holds a copy of the values.
  MGL_RECORD_CONSTRUCTORS(PaymentError)

  // The library's error codes. 1001 and 16010 carry two names each: the code alone does not
  // tell which is meant.
  struct ErrorCodeType {
    // Common
    static constexpr std::int32_t COMMON_INVALID_PARAMETER = 1;
    // The codes are plain integers so that they compare directly with ErrorCode(). ErrorMessage
    // has fixed texts for some of them, used only at Warning level; a warning with another code
    // shows the record's own message.
    static constexpr std::int32_t COMMON_MISSING_PARAMETER = 2;
    static constexpr std::int32_t COMMON_APP_VERSION_IS_OLD = 3;
    static constexpr std::int32_t COMMON_INVALID_SIGNATURE = 4;
    static constexpr std::int32_t COMMON_INVALID_SERVER_INFO = 5;
    static constexpr std::int32_t COMMON_INVALID_AUTHORIZATION_HEADER = 6;
    static constexpr std::int32_t COMMON_INVALID_JSON = 7;
    static constexpr std::int32_t COMMON_INVALID_HTTP_METHOD = 8;
    static constexpr std::int32_t COMMON_INVALID_GAMELIB_HEADER = 9;
    static constexpr std::int32_t COMMON_AUTHORIZE_APP_ERROR = 10;
    static constexpr std::int32_t COMMON_AUTHORIZE_USER_ERROR = 11;
    static constexpr std::int32_t COMMON_AUTHORIZE_SERVER_ERROR = 12;
    static constexpr std::int32_t COMMON_ALREADY_RECIEVED_SAME_REQUEST = 13;
    // Shares its warning text, that the user is disabled, with COMMON_PAYMENT_INACTIVATED_USER
    // (10007).
    static constexpr std::int32_t COMMON_INVALID_USER_STATUS = 14;
    static constexpr std::int32_t COMMON_NOT_EXIST_USER = 15;
    static constexpr std::int32_t COMMON_INVALID_BODY_HASH = 16;
    static constexpr std::int32_t COMMON_INVALID_APPLICATION_STATUS = 17;
    static constexpr std::int32_t COMMON_NOT_EXIST_APPLICATION = 18;
    static constexpr std::int32_t COMMON_INTERNAL_SERVER_ERROR = 19;
    // The warning text says the device has already been transferred and cannot be used.
    // COMMON_INACTIVE_DEVICE (24) has no fixed text.
    static constexpr std::int32_t COMMON_MIGRATED_DEVICE = 20;
    static constexpr std::int32_t COMMON_INACTIVE_DEVICE = 24;
    static constexpr std::int32_t COMMON_NETWORK_ERROR = 1000;
    // Equal to AUTHORIZE_INIT_ERROR below. The two cannot both be case labels of one switch, as
    // duplicate labels do not compile.
    static constexpr std::int32_t COMMON_OAUTH_SIGNATURE_ERROR = 1001;
    static constexpr std::int32_t COMMON_MISSING_OAUTH_PRIVATE_KEY = 1002;
    static constexpr std::int32_t COMMON_JSON_PARSING_ERROR = 2000;
    // Has a number of its own but the same warning text as COMMON_INVALID_PARAMETER (1), so code
    // that handles one should consider the other.
    static constexpr std::int32_t COMMON_PAYMENT_INVALID_PARAMETER = 10001;
    static constexpr std::int32_t COMMON_PAYMENT_MISSING_PARAMETER = 10002;
    static constexpr std::int32_t COMMON_PAYMENT_API_TOKEN_CHECK_ERROR = 10003;
    static constexpr std::int32_t COMMON_PAYMENT_INVALID_REGION = 10004;
    static constexpr std::int32_t COMMON_PAYMENT_INVALID_SCHEME = 10005;
    // The maintenance text appears only when the record's level is Warning; at Error level the
    // same code gives the internal-error text ending in 10006.
    static constexpr std::int32_t COMMON_PAYMENT_UNDER_MAINTENANCE = 10006;
    static constexpr std::int32_t COMMON_PAYMENT_INACTIVATED_USER = 10007;
    // This and the next code lie among the 172xx store codes despite their prefix, so a number
    // range does not tell the groups apart.
    static constexpr std::int32_t COMMON_PROCESSING_IS_PROGRESS = 17219;
    static constexpr std::int32_t COMMON_INTERNAL_CLIENT_ERROR = 17220;
    // Authorisation and local data
    static constexpr std::int32_t AUTHORIZE_INIT_ERROR = 1001;
    static constexpr std::int32_t AUTHORIZE_ERROR = 2001;
    static constexpr std::int32_t AUTHORIZE_STEAM_GAMELIB_SERVER_ERROR = 57001;
    static constexpr std::int32_t AUTHORIZE_STEAM_SERVER_ERROR = 57002;
    static constexpr std::int32_t FAIL_SAVE_GAMELIB_AUTH_DATA_ERROR = 900001;
    static constexpr std::int32_t FAIL_READ_GAMELIB_AUTH_DATA_ERROR = 900002;
    static constexpr std::int32_t FAIL_PLAYGAMES_AUTO_MIGRATION_PROCCESSING_ERROR = 900003;
    static constexpr std::int32_t LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR = 40000;
    // Distinct from COMMON_INVALID_JSON (7) and COMMON_JSON_PARSING_ERROR (2000); a test for one
    // does not catch the others.
    static constexpr std::int32_t JSON_PARSE_ERROR = 90001;
    // Platform user id
    static constexpr std::int32_t QUERY_XUID_OVER_MAX_RETRY_COUNT = 3000;
    static constexpr std::int32_t QUERY_XUID_ERROR = 3001;
    static constexpr std::int32_t REGISTER_XUID_ERROR = 4001;
    static constexpr std::int32_t REGISTER_XUID_REGISTERED_UUID_XUID = 4002;
    static constexpr std::int32_t REGISTER_XUID_REGISTERED_UUID = 4003;
    static constexpr std::int32_t REGISTER_XUID_REGISTERED_AS_OTHER_UUID = 4004;
    // Migration
    static constexpr std::int32_t REQUEST_MIGRATION_CODE_ERROR = 5001;
    static constexpr std::int32_t REQUEST_MIGRATION_CODE_CAN_NOT_RENEW = 5002;
    static constexpr std::int32_t REQUEST_MIGRATION_PASSWORD_ERROR = 6001;
    static constexpr std::int32_t REQUEST_MIGRATION_PASSWORD_CODE_NOT_EXIST = 6002;
    static constexpr std::int32_t VERIFY_MIGRATION_ERROR = 7001;
    // Codes 7002 and 7003 separate an unregistered code from an unregistered password, each with
    // its own warning text.
    static constexpr std::int32_t VERIFY_MIGRATION_CODE_NOT_EXIST = 7002;
    static constexpr std::int32_t VERIFY_MIGRATION_PASSWORD_NOT_EXIST = 7003;
    // A failed check of code and password gives 7004; 7005 says that the allowed number of
    // failures has been reached. 7012 and 7013 make the same distinction for account and password.
    static constexpr std::int32_t VERIFY_MIGRATION_INCORRECT_PASSWORD = 7004;
    static constexpr std::int32_t VERIFY_MIGRATION_LOCKED = 7005;
    static constexpr std::int32_t VERIFY_MIGRATION_USER_ACCOUNT_ERROR = 7011;
    static constexpr std::int32_t VERIFY_MIGRATION_USER_ACCOUNT_PASSWORD = 7012;
    static constexpr std::int32_t VERIFY_MIGRATION_USER_ACCOUNT_LOCKED = 7013;
    static constexpr std::int32_t MIGRATION_ERROR = 8001;
    static constexpr std::int32_t MIGRATION_INCORRECT_TOKEN = 8002;
    static constexpr std::int32_t MIGRATION_EXPIRED_TOKEN = 8003;
    // The only one of 8001 to 8004 with a fixed warning text, which says that the transfer is
    // locked.
    static constexpr std::int32_t MIGRATION_USER_LOCKED = 8004;
    static constexpr std::int32_t UPDATE_USER_TOKEN_ERROR = 8011;
    static constexpr std::int32_t UPDATE_USER_TOKEN_INVALID_USER = 8012;
    static constexpr std::int32_t UPDATE_USER_TOKEN_KEY_GEN_FAILED = 8013;
    static constexpr std::int32_t UPDATE_USER_TOKEN_SAVE_KEYPAIR_FAILED = 8014;
    static constexpr std::int32_t UPDATE_USER_TOKEN_MISSING_UUID = 8015;
    static constexpr std::int32_t UPDATE_USER_TOKEN_MISSING_FINGERPRINT = 8016;
    static constexpr std::int32_t REGISTER_MIGRATION_ACCOUNT_ERROR = 8021;
    static constexpr std::int32_t REGISTER_MIGRATION_ACCOUNT_INVALID_ACCOUNT = 8022;
    // None of the third-party account codes, 8031 to 8074, has a fixed warning text, so the user
    // sees the message that came with the record.
    static constexpr std::int32_t QUERY_3RD_PARTY_ACCOUNT_ERROR = 8031;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_ERROR = 8041;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_INVALID_ACCESS_TOKEN = 8042;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_UUID = 8043;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT = 8044;
    static constexpr std::int32_t REGISTER_3RD_PARTY_ACCOUNT_NOT_SUPPORT_PLATFORM = 8045;
    static constexpr std::int32_t UNREGISTER_3RD_PARTY_ACCOUNT_ERROR = 8051;
    static constexpr std::int32_t UNREGISTER_3RD_PARTY_ACCOUNT_ALREADY_UNREGISTERED = 8052;
    static constexpr std::int32_t CLEAR_3RD_PARTY_ACCOUNT_ERROR = 8061;
    static constexpr std::int32_t CLEAR_3RD_PARTY_ACCOUNT_INVALID_ACCESS_TOKEN = 8062;
    static constexpr std::int32_t CLEAR_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT = 8063;
    static constexpr std::int32_t VERIFY_3RD_PARTY_ACCOUNT_ERROR = 8071;
    static constexpr std::int32_t VERIFY_3RD_PARTY_ACCOUNT_INVALID_ACCESS_TOKEN = 8072;
    static constexpr std::int32_t VERIFY_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT = 8073;
    static constexpr std::int32_t VERIFY_3RD_PARTY_ACCOUNT_LOCKED = 8074;
    // Balance, history, products and orders
    static constexpr std::int32_t QUERY_BALANCE_ERROR = 11001;
    static constexpr std::int32_t QUERY_BALANCE_LIST_ERROR = 12001;
    static constexpr std::int32_t QUERY_TRANSACTION_HISTORY_ERROR = 13001;
    static constexpr std::int32_t QUERY_PRODUCT_LIST_ERROR = 15001;
    static constexpr std::int32_t QUERY_ORDER_PRODUCT_ID_NOT_EXIST = 16001;
    // Two limits are told apart: 16002 is the spending limit, 16005 the gem balance that the
    // purchase would exceed.
    static constexpr std::int32_t QUERY_ORDER_EXCEEDED_MAX_AMOUNT = 16002;
    static constexpr std::int32_t QUERY_ORDER_ERROR = 16004;
    static constexpr std::int32_t QUERY_ORDER_EXCEEDED_MAX_GEM_BALAMCE = 16005;
    static constexpr std::int32_t QUERY_ORDER_REFUSED_IN_CLOSED_APP = 16006;
    static constexpr std::int32_t QUERY_ORDER_NOT_SUPPORTED_COUNTRY = 16007;
    // Go by the text and not the name: the warning says a ticket for the same benefit is still
    // valid, so another cannot be bought.
    static constexpr std::int32_t QUERY_ORDER_EXPIRED_TICKET = 16008;
    // The warning text gives the limit: the tickets' total validity may not exceed 180 days.
    static constexpr std::int32_t QUERY_ORDER_TICKET_OVER_MAX_VALID_DAYS = 16009;
    // Equal to SUBMIT_NOT_ENOUGH_DMM_POINTS, so a branch on 16010 handles both cases and needs
    // other knowledge, such as the call that failed, to separate them.
    static constexpr std::int32_t QUERY_ORDER_EXIST_UNFINISHED_PENDING_ORDER = 16010;
    static constexpr std::int32_t QUERY_ORDER_STEAM_INVALID_CURRENCY = 16013;
    static constexpr std::int32_t SUBMIT_NOT_ENOUGH_DMM_POINTS = 16010;
    static constexpr std::int32_t SUBMIT_ASK_CUSTOMER_SUPPORT_DMM = 16011;
    // Submission and restore
    static constexpr std::int32_t RESTORE_ORDER_NO_REMAIN_ORDER = 17000;
    static constexpr std::int32_t SUBMIT_PRODUCT_ID_IS_NOT_EXIST = 17001;
    // The warning text tells the user that these gems have already been granted.
    static constexpr std::int32_t SUBMIT_DUPLICATE_PURCHASE_ID = 17002;
    static constexpr std::int32_t SUBMIT_INVALID_RECEIPT = 17003;
    static constexpr std::int32_t SUBMIT_RECEIPT_VERIFICATION = 17004;
    static constexpr std::int32_t SUBMIT_ERROR = 17005;
    static constexpr std::int32_t SUBMIT_DUMP_INVALID_PURCHASE = 17006;
    // The warning text describes a purchase waiting for a guardian's approval, so it is not a
    // final refusal.
    static constexpr std::int32_t SUBMIT_FAMILY_DEFFERED = 17007;
    static constexpr std::int32_t SUBMIT_EXCEEDED_PURCHASE_COUNT_LIMIT = 17011;
    static constexpr std::int32_t SUBMIT_CAMPAIGN_NOT_EXISTS = 17012;
    // Cancelling has a fixed warning text, whereas SUBMIT_PENDING (17101) falls back to the
    // record's own message.
    static constexpr std::int32_t SUBMIT_CANCELED = 17100;
    static constexpr std::int32_t SUBMIT_PENDING = 17101;
    static constexpr std::int32_t SUBMIT_STORE_TRANSACTION_FAILED = 17200;
    static constexpr std::int32_t SUBMIT_STORE_GET_RECEIPT_FAILED = 17201;
    static constexpr std::int32_t QUERY_PRODUCT_LIST_STORE_LIST_IS_EMPTY = 17202;
    static constexpr std::int32_t QUERY_ORDER_RESTORE_FAILED = 17210;
    static constexpr std::int32_t SUBMIT_INVALID_ORDER = 17211;
    static constexpr std::int32_t SUBMIT_FAILED_IN_DEBUG = 17212;
    static constexpr std::int32_t SUBMIT_INVALID_PRODUCT_ID = 17213;
    // The warning text says that the device's payment function cannot be used.
    static constexpr std::int32_t PAYMENT_NOT_PERMITTED = 17214;
    static constexpr std::int32_t PAYMENT_INVALID_ARGUMENT = 17215;
    static constexpr std::int32_t PAYMENT_LOCAL_HISTORY_DB_NOT_FOUND = 17217;
    // Age
    static constexpr std::int32_t VERIFY_AGE_CONTRADICT_AGE_GROUP_BIRTHDAY = 20001;
    static constexpr std::int32_t VERIFY_AGE_ERROR = 20002;
    // Reports the same contradiction between age group and birthday as 20001, but on registration.
    // The two warning texts differ only by a trailing space after 20001's.
    static constexpr std::int32_t REGISTER_AGE_CONTRADICT_AGE_GROUP_BIRTHDAY = 21001;
    static constexpr std::int32_t REGISTER_AGE_ERROR = 21002;
    // 21004 is the highest code with a fixed warning text; warnings with higher codes show the
    // record's own message.
    static constexpr std::int32_t REGISTER_AGE_UPDATE_MINOR_USER_BIRTHDAY = 21004;
    static constexpr std::int32_t REGISTER_AGE_CHANGE_ADULT_TO_MINOR = 21005;
    // Country and default products
    static constexpr std::int32_t QUERY_COUNTRY_ERROR = 26001;
    static constexpr std::int32_t QUERY_COUNTRY_UNKNOWN_COUNTRY = 26002;
    static constexpr std::int32_t QUERY_DEFAULT_PRODUCT_LIST_ERROR = 27001;
    // Tickets and spending alert
    static constexpr std::int32_t QUERY_TICKET_STATUS_ERROR = 28001;
    static constexpr std::int32_t QUERY_TICKET_STATUS_GET_AMENITY_FAILED = 28002;
    // The alert query has its own codes for a missing product, a closed app and an unsupported
    // country; 16001, 16006 and 16007 are the order query's.
    static constexpr std::int32_t QUERY_PURCHASE_ALERT_PRODUCT_ID_NOT_EXIST = 30001;
    static constexpr std::int32_t QUERY_PURCHASE_ALERT_ERROR = 30002;
    static constexpr std::int32_t QUERY_PURCHASE_ALERT_REFUSED_IN_CLOSED_APP = 30003;
    static constexpr std::int32_t QUERY_PURCHASE_ALERT_NOT_SUPPORTED_COUNTRY = 30004;
    static constexpr std::int32_t UPDATE_PURCHASE_ALERT_SETTING_ERROR = 31001;
    static constexpr std::int32_t GET_PURCHASE_ALERT_SETTING_ERROR = 32001;
    // Subscriptions
    static constexpr std::int32_t QUERY_SUBSCRIPTIOPN_PRODUCT_LIST_ERROR = 36001;
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_ERROR = 37001;
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_PRODUCT_ID_NOT_EXIST = 37002;
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_EXCEEDED_MAX_AMOUNT = 37003;
    // The subscription counterpart of 16005, but without a fixed warning text.
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_EXCEEDED_MAX_BALANCE = 37004;
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_REFUSED_IN_CLOSED_APP = 37005;
    static constexpr std::int32_t QUERY_SUBSCRIOPTION_ORDER_CANNOT_BUY = 37006;
    // 38001 to 38007 mirror 17001 to 17007 in order: 38002, for example, is the duplicate purchase
    // that 17002 is for single purchases. The fixed texts of 17002 and 17007 do not extend to
    // them.
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_PRODUCT_ID_IS_NOT_EXIST = 38001;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_DUPLICATE_PURCHASE_ID = 38002;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_INVALID_RECEIPT = 38003;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_RECEIPT_VERIFICATION = 38004;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_ERROR = 38005;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_DUMP_INVALID_PURCHASE = 38006;
    static constexpr std::int32_t SUBSCRIOPTION_SUBMIT_FAMILY_DEFFERED = 38007;
    static constexpr std::int32_t QUERY_SUBSCRIPTION_STATUS_ERROR = 39001;
    // Next to LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR (40000) in number only.
    static constexpr std::int32_t QUERY_SUBSCRIPTION_HISTORY_ERROR = 40001;
  };

  // ErrorMessage does not return this text; at Error level it builds its own with the code in it.
  static constexpr const char* GAMELIB_INTERNAL_ERROR_MSG = "Internal error occurred .";

  // The fallback 0 is none of the codes above, so it marks a record without a code.
  std::int32_t ErrorCode() const { return optInt("error_code", 0); }
  // The cast does not check the range: a level of 3 gives a value without a name, which
  // ErrorMessage handles in its default branch.
  ErrorLevelType ErrorLevel() const { return static_cast<ErrorLevelType>(optInt("error_level", 0)); }
  ErrorLocationType ErrorLocation() const { return static_cast<ErrorLocationType>(optInt("error_location", 0)); }
  // Builds a new string on each call, from the level first and then the code.
  std::string ErrorMessage() const;

 private:
  // Empty because the accessors read the JSON object directly, so there is nothing to copy
  // beforehand.
  void init() {}
};

}  // namespace MirqGameLib
