#include "mirqgamelib/Payment.h"

#include <map>
#include <mutex>

#include "mirqgamelib/MGLLog.h"
#include "system/Statics.h"

namespace MirqGameLib {
namespace {

struct State {
  std::mutex Mutex;
  std::shared_ptr<IGameLibPlatform> Platform;
  std::map<std::string, Product> Products;
  bool Initialized = false;
};

State& TheState() {
  static State state;
  return state;
}

System::StaticReset s_paymentReset([] {
  Payment::SetImplementation(nullptr);
  MGLReceiver::Reset();
  std::lock_guard lock(TheState().Mutex);
  TheState().Products.clear();
  TheState().Initialized = false;
});

using Data = std::optional<std::string>;

const std::string& Need(const Data& data) {
  if (!data) throw RecordBuildError("The answer holds no data.");
  return *data;
}

void Fail(const OnFailure& onFailure, const Data& data) {
  auto [code, description] = Payment::ParseFailure(data);
  onFailure.Call(code, description);
}

// Registers one request's callbacks under `type` and answers the reply the native side takes.
// The value is built before the caller's callback runs; a value that cannot be built answers
// the failure 90001 instead.
template <class T, class Parse>
NativeReply Expect(const std::string& type, Parse parse, OnValue<T> onSuccess, OnFailure onFailure) {
  MGLLog::Debug("[Payment] " + type);
  MGLReceiver::Receiver().Enqueue(
      type, {[type, parse, onSuccess, onFailure](const Data& data) {
               std::optional<T> value;
               try {
                 value.emplace(parse(data));
               } catch (const std::exception& e) {
                 MGLLog::Warning("The answer of " + type + " could not be read: " + e.what());
                 Fail(onFailure, ParseFailureData());
                 return;
               }
               onSuccess.Call(*value);
             },
             [onFailure](const Data& data) { Fail(onFailure, data); }});
  return NativeReply(PaymentReceiverName, type);
}

NativeReply ExpectDone(const std::string& type, OnDone onSuccess, OnFailure onFailure) {
  MGLLog::Debug("[Payment] " + type);
  MGLReceiver::Receiver().Enqueue(type, {[onSuccess](const Data&) { onSuccess.Call(); },
                                         [onFailure](const Data& data) { Fail(onFailure, data); }});
  return NativeReply(PaymentReceiverName, type);
}

template <class R>
auto RecordOf() {
  return [](const Data& data) { return R(Need(data)); };
}

auto TextAt(const char* key) {
  return [key](const Data& data) {
    const nlohmann::json decoded = nlohmann::json::parse(Need(data), nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) throw RecordBuildError("The answer is not a JSON object.");
    auto it = decoded.find(key);
    if (it == decoded.end() || !it->is_string()) throw RecordBuildError(std::string("The answer holds no ") + key + ".");
    return it->get<std::string>();
  };
}

void CacheProducts(const ProductList& list) {
  std::lock_guard lock(TheState().Mutex);
  for (const auto& product : list.getProducts()) TheState().Products[product.getProductId()] = product;
}

auto ProductListOf() {
  return [](const Data& data) {
    ProductList list(Need(data));
    CacheProducts(list);
    return list;
  };
}

}  // namespace

MGLReceiver::MGLReceiver()
    : NativeReceiver(PaymentReceiverName,
                     {"payment_initialized", "resetAuthorization", "queryXUserId", "registerXUserID", "registerAge",
                      "verifyAge", "updateUserToken", "requestMigrationCode", "registerMigrationPassword",
                      "verifyMigrationCode", "registerMigrationUserAccount", "verifyMigrationUserAccount",
                      "requestMigration3rdPartyUserAccount", "registerMigration3rdPartyUserAccount",
                      "unregisterMigration3rdPartyUserAccount", "clearMigration3rdPartyUserAccount",
                      "verifyMigration3rdPartyUserAccount", "requestMigration", "queryForProductList",
                      "querySubscriptionProductList", "queryForOrder", "queryForProduct", "queryUnfinishedOrder",
                      "queryUnfinishedOrders", "purchase", "forceCommit", "confirmPurchaseTransaction", "restoreOrder",
                      "queryRestoreOrderResults", "querySubmittedOrder", "queryBalance", "queryTransactionHistory",
                      "queryRefundBalance", "queryPurchaseAlert", "queryPurchaseAlertSetting",
                      "updatePurchaseAlertSetting", "queryTicketStatus", "querySubscriptionStatus",
                      "querySubscriptionHistory", "restoreSubscriptionTransaction", "requestActiveDeviceInfo",
                      "updateActiveDevice", "initializeMigration", "requestQrMigrationAccessToken",
                      "generateQrMigrationToken", "queryQrMigrationToken", "requestQrMigrationApproval",
                      "requestQrMigration", "requestQrMigrationTimeout", "requestQrMigrationCancel"},
                     {"SUCCESS"}, {"FAILED"}) {}

MGLReceiver& MGLReceiver::Receiver() {
  static MGLReceiver receiver;
  return receiver;
}

void MGLReceiver::Reset() { Receiver().Clear(); }

std::pair<std::int32_t, std::string> Payment::ParseFailure(const std::optional<std::string>& data) {
  const std::int32_t parseError = PaymentError::ErrorCodeType::JSON_PARSE_ERROR;
  const auto parseFailed = [&](const std::string& error) -> std::pair<std::int32_t, std::string> {
    MGLLog::Warning("[error] Json parse. \n json=" + MGLLog::Redact(data.value_or("")) + " \n error=" + error);
    return {parseError, std::string(PaymentError::GAMELIB_INTERNAL_ERROR_MSG) + " (" + std::to_string(parseError) + ")"};
  };
  const nlohmann::json decoded = nlohmann::json::parse(data.value_or(""), nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) return parseFailed("the failure data is not a JSON object");
  std::int32_t code = 0;
  if (auto it = decoded.find("code"); it != decoded.end() && it->is_string()) {
    const auto& text = it->get_ref<const std::string&>();
    code = PluginObjectBase::convertToInt(text);
    if (code == 0 && text != "0") return parseFailed("the code \"" + text + "\" is not a 32-bit integer");
  }
  std::string description;
  if (auto it = decoded.find("description"); it != decoded.end() && it->is_string()) description = it->get<std::string>();
  return {code, description};
}

// ---- synchronous ----

bool Payment::initialize(const std::string& applicationId, const std::string& applicationSecret, StringMap config) {
  MGLLog::initialize();
  config["gamelib_version"] = GamelibAPI::VERSION;
  const bool ok = Implementation().initializePayment(applicationId, applicationSecret, config);
  std::lock_guard lock(TheState().Mutex);
  TheState().Initialized = ok;
  return ok;
}

bool Payment::isInitialized() {
  std::lock_guard lock(TheState().Mutex);
  return TheState().Initialized;
}

bool Payment::isAuthorized() { return Implementation().isAuthorized(); }
std::string Payment::getUUID() { return Implementation().getUuid(); }
bool Payment::isDeviceChanged() { return Implementation().isDeviceChanged(); }
std::string Payment::sign(const std::string& text) { return Implementation().sign(text); }
void Payment::resetAuthorization() { Implementation().resetAuthorization(); }

PaymentError Payment::getError(std::int32_t errorCode) {
  try {
    return PaymentError(Implementation().getError(errorCode));
  } catch (const RecordBuildError&) {
    return PaymentError(nlohmann::json{{"error_code", errorCode}}.dump());
  }
}

std::string Payment::getCountryCode() { return Implementation().getCountryCode(); }
std::string Payment::getCurrencyCode() { return Implementation().getCurrencyCode(); }
std::string Payment::getAppId() { return Implementation().getAppId(); }
bool Payment::_tryCancelingSubmit() { return Implementation().tryCancelingSubmit(); }
bool Payment::_sendLogOnce(const std::string& title, const std::string& description, const std::string& slackId,
                           double tryPercent) {
  return Implementation().sendLogOnce(title, description, slackId, tryPercent);
}
bool Payment::isNewPlayer() { return Implementation().isNewPlayer(); }

bool TGUtility::SendLogOnce(const std::string& title, const std::string& description, const std::string& slackId,
                            double tryPercent) {
  if (!Payment::isInitialized()) return false;
  return Payment::_sendLogOnce(title, description, slackId, tryPercent);
}

// ---- asynchronous ----

void Payment::authorize(const std::string& payload, OnDone onSuccess, OnFailure onFailure) {
  Implementation().authorize(payload, ExpectDone("payment_initialized", std::move(onSuccess), std::move(onFailure)));
}

void Payment::resetAuthorization(System::Action<bool> onComplete) {
  auto parse = [](const Data& data) {
    const nlohmann::json decoded = nlohmann::json::parse(data.value_or("{}"), nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) return false;
    auto it = decoded.find("status");
    return it != decoded.end() && it->is_string() && it->get<std::string>() == "true";
  };
  OnValue<bool> onSuccess = [onComplete](const bool& ok) { onComplete.Call(ok); };
  OnFailure onFailure = [onComplete](std::int32_t, const std::string&) { onComplete.Call(false); };
  Implementation().resetAuthorizationWith(Expect<bool>("resetAuthorization", parse, onSuccess, onFailure));
}

void Payment::queryXUserIdWithRetry(OnValue<Xuid> onSuccess, OnFailure onFailure, std::int32_t retryCount) {
  Implementation().queryXuid(retryCount, Expect<Xuid>("queryXUserId", RecordOf<Xuid>(), onSuccess, onFailure));
}

void Payment::registerAge(bool isMinor, const std::string& birthDay, OnDone onSuccess, OnFailure onFailure) {
  Implementation().registerAge(isMinor, birthDay, ExpectDone("registerAge", onSuccess, onFailure));
}

void Payment::verifyAge(OnValue<AgeVerification> onSuccess, OnFailure onFailure) {
  Implementation().verifyAge(Expect<AgeVerification>("verifyAge", RecordOf<AgeVerification>(), onSuccess, onFailure));
}

void Payment::updateUserToken(OnDone onSuccess, OnFailure onFailure) {
  Implementation().updateUserToken(ExpectDone("updateUserToken", onSuccess, onFailure));
}

void Payment::requestMigrationCode(std::int32_t renew, OnValue<std::string> onSuccess, OnFailure onFailure) {
  Implementation().requestMigrationCode(
      renew, Expect<std::string>("requestMigrationCode", TextAt("migration_code"), onSuccess, onFailure));
}

void Payment::registerMigrationPassword(const std::string& password, OnDone onSuccess, OnFailure onFailure) {
  Implementation().registerMigrationPassword(password, ExpectDone("registerMigrationPassword", onSuccess, onFailure));
}

void Payment::verifyMigrationCode(const std::string& code, const std::string& password,
                                  OnValue<MigrationCodeVerifyResult> onSuccess, OnFailure onFailure) {
  Implementation().verifyMigrationCode(
      code, password,
      Expect<MigrationCodeVerifyResult>("verifyMigrationCode", RecordOf<MigrationCodeVerifyResult>(), onSuccess,
                                        onFailure));
}

void Payment::requestMigration(const MigrationVerifyResult& result, OnDone onSuccess, OnFailure onFailure) {
  Implementation().requestMigration(result.toJsonString(), ExpectDone("requestMigration", onSuccess, onFailure));
}

void Payment::requestMigration3rdPartyUserAccount(OnValue<std::vector<Migration3rdPartyUserAccount>> onSuccess,
                                                  OnFailure onFailure) {
  auto parse = [](const Data& data) { return Migration3rdPartyUserAccount::parseList(Need(data)); };
  Implementation().requestMigration3rdPartyUserAccount(Expect<std::vector<Migration3rdPartyUserAccount>>(
      "requestMigration3rdPartyUserAccount", parse, onSuccess, onFailure));
}

void Payment::registerMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                   const std::string& accessToken, OnDone onSuccess,
                                                   OnFailure onFailure) {
  Implementation().registerMigration3rdPartyUserAccount(
      platform, accountId, accessToken, ExpectDone("registerMigration3rdPartyUserAccount", onSuccess, onFailure));
}

void Payment::unregisterMigration3rdPartyUserAccount(std::int32_t platform, OnDone onSuccess, OnFailure onFailure) {
  Implementation().unregisterMigration3rdPartyUserAccount(
      platform, ExpectDone("unregisterMigration3rdPartyUserAccount", onSuccess, onFailure));
}

void Payment::verifyMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                 const std::string& accessToken,
                                                 OnValue<MigrationVerifyResult> onSuccess, OnFailure onFailure) {
  Implementation().verifyMigration3rdPartyUserAccount(
      platform, accountId, accessToken,
      Expect<MigrationVerifyResult>("verifyMigration3rdPartyUserAccount", RecordOf<MigrationVerifyResult>(), onSuccess,
                                    onFailure));
}

void Payment::clearMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                const std::string& accessToken, OnValue<std::string> onSuccess,
                                                OnFailure onFailure) {
  Implementation().clearMigration3rdPartyUserAccount(
      platform, accountId, accessToken,
      Expect<std::string>("clearMigration3rdPartyUserAccount", TextAt("cleared_uuid"), onSuccess, onFailure));
}

void Payment::queryProductList(OnValue<ProductList> onSuccess, OnFailure onFailure) {
  Implementation().queryProductList(Expect<ProductList>("queryForProductList", ProductListOf(), onSuccess, onFailure));
}

void Payment::querySubscriptionProductList(OnValue<ProductList> onSuccess, OnFailure onFailure) {
  Implementation().querySubscriptionProductList(
      Expect<ProductList>("querySubscriptionProductList", ProductListOf(), onSuccess, onFailure));
}

void Payment::queryOrder(const Product& product, OnValue<Order> onSuccess, OnFailure onFailure,
                         OnValue<Order> onSuccessNeedCaution) {
  OnValue<Order> answer = [onSuccess, onSuccessNeedCaution](const Order& order) {
    if (order.getNeedCaution() && onSuccessNeedCaution) {
      MGLLog::Debug("[Callback] queryForOrder#onSuccessNeedCaution");
      onSuccessNeedCaution.Invoke(order);
    } else {
      onSuccess.Call(order);
    }
  };
  Implementation().queryOrder(product.toJsonString(), Expect<Order>("queryForOrder", RecordOf<Order>(), answer, onFailure));
}

void Payment::queryOrder(const std::string& productId, OnValue<Order> onSuccess, OnFailure onFailure,
                         OnValue<Order> onSuccessNeedCaution) {
  const auto product = CachedProduct(productId);
  if (!product) {
    onFailure.Call(ERROR_CODE_INVALID_PRODUCT_ID, "ProductIdentifier is invalid");
    return;
  }
  queryOrder(*product, std::move(onSuccess), std::move(onFailure), std::move(onSuccessNeedCaution));
}

void Payment::queryUnfinishedOrders(OnValue<std::vector<Order>> onSuccess, OnFailure onFailure) {
  auto parse = [](const Data& data) {
    const nlohmann::json decoded = nlohmann::json::parse(Need(data), nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) throw RecordBuildError("The answer is not a JSON object.");
    std::vector<Order> orders;
    auto it = decoded.find("orders");
    if (it == decoded.end() || !it->is_array()) throw RecordBuildError("The answer holds no orders.");
    for (const auto& element : *it) orders.emplace_back(ObjectTag{}, element);
    return orders;
  };
  Implementation().queryUnfinishedOrders(
      Expect<std::vector<Order>>("queryUnfinishedOrders", parse, onSuccess, onFailure));
}

void Payment::submit(const Order& order, OnDone onSuccess, OnFailure onFailure) {
  Implementation().submit(order.toJsonString(), ExpectDone("purchase", onSuccess, onFailure));
}

void Payment::restoreOrder(OnDone onSuccess, OnFailure onFailure) {
  Implementation().restorePurchaseTransaction(ExpectDone("restoreOrder", onSuccess, onFailure));
}

void Payment::querySubmittedOrder(const std::string& purchaseId, OnValue<Order> onSuccess, OnFailure onFailure) {
  Implementation().querySubmittedOrder(purchaseId,
                                       Expect<Order>("querySubmittedOrder", RecordOf<Order>(), onSuccess, onFailure));
}

void Payment::queryBalance(OnValue<Balance> onSuccess, OnFailure onFailure, std::int32_t days) {
  Implementation().queryBalance(days, Expect<Balance>("queryBalance", RecordOf<Balance>(), onSuccess, onFailure));
}

void Payment::queryTransactionHistory(OnValue<TransactionHistory> onSuccess, OnFailure onFailure, std::int32_t offset,
                                      std::int32_t limit) {
  Implementation().queryHistory(
      offset, limit,
      Expect<TransactionHistory>("queryTransactionHistory", RecordOf<TransactionHistory>(), onSuccess, onFailure));
}

void Payment::queryPurchaseAlert(const Product& product, OnValue<PurchaseAlert> onSuccess, OnFailure onFailure) {
  Implementation().queryPurchaseAlert(
      product.toJsonString(), Expect<PurchaseAlert>("queryPurchaseAlert", RecordOf<PurchaseAlert>(), onSuccess, onFailure));
}

void Payment::updatePurchaseAlertSetting(const PurchaseAlertSetting& setting, OnDone onSuccess, OnFailure onFailure) {
  Implementation().updatePurchaseAlertSetting(setting.AlertPurchase(), setting.ThresholdAmount(),
                                              ExpectDone("updatePurchaseAlertSetting", onSuccess, onFailure));
}

void Payment::queryTicketStatus(OnValue<std::vector<Ticket>> onSuccess, OnFailure onFailure) {
  auto parse = [](const Data& data) { return Ticket::parseList(Need(data)); };
  Implementation().queryTicketStatus(Expect<std::vector<Ticket>>("queryTicketStatus", parse, onSuccess, onFailure));
}

// ---- asynchronous, less used ----

void Payment::queryXuid(OnValue<Xuid> onSuccess, OnFailure onFailure) {
  Implementation().queryXuid(0, Expect<Xuid>("queryXUserId", RecordOf<Xuid>(), onSuccess, onFailure));
}

void Payment::registerXuId(const std::string& xUserId, const std::string& xAppId, OnDone onSuccess, OnFailure onFailure) {
  Implementation().registerXuid(xUserId, xAppId, ExpectDone("registerXUserID", onSuccess, onFailure));
}

void Payment::registerBirthday(const std::string& birthday, OnDone onSuccess, OnFailure onFailure) {
  if (birthday.empty()) {
    onFailure.Call(ERROR_CODE_MISSING_PARAMETER, "Missing parameter");
    return;
  }
  registerAge(false, birthday, std::move(onSuccess), std::move(onFailure));
}

void Payment::registerAdult(OnDone onSuccess, OnFailure onFailure) {
  registerAge(false, std::string(), std::move(onSuccess), std::move(onFailure));
}

void Payment::registerMigrationUserAccount(const std::string& account, const std::string& password, OnDone onSuccess,
                                           OnFailure onFailure) {
  Implementation().registerMigrationUserAccount(account, password,
                                                ExpectDone("registerMigrationUserAccount", onSuccess, onFailure));
}

void Payment::verifyMigrationUserAccount(const std::string& account, const std::string& password,
                                         OnValue<MigrationVerifyResult> onSuccess, OnFailure onFailure) {
  Implementation().verifyMigrationUserAccount(
      account, password,
      Expect<MigrationVerifyResult>("verifyMigrationUserAccount", RecordOf<MigrationVerifyResult>(), onSuccess,
                                    onFailure));
}

void Payment::queryUnfinishedOrder(OnValue<Order> onSuccess, OnFailure onFailure) {
  Implementation().queryUnfinishedOrder(Expect<Order>("queryUnfinishedOrder", RecordOf<Order>(), onSuccess, onFailure));
}

void Payment::confirmPurchaseTransaction(OnValue<bool> onSuccess, OnFailure onFailure) {
  auto parse = [](const Data& data) {
    const nlohmann::json decoded = nlohmann::json::parse(Need(data), nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) throw RecordBuildError("The answer is not a JSON object.");
    auto it = decoded.find("status");
    return it != decoded.end() && it->is_string() && it->get<std::string>() == "true";
  };
  Implementation().confirmPurchaseTransaction(Expect<bool>("confirmPurchaseTransaction", parse, onSuccess, onFailure));
}

void Payment::queryRestoreOrderResults(OnValue<std::vector<RestoreResult>> onSuccess, OnFailure onFailure) {
  auto parse = [](const Data& data) {
    const nlohmann::json decoded = nlohmann::json::parse(Need(data), nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) throw RecordBuildError("The answer is not a JSON object.");
    auto it = decoded.find("results");
    if (it == decoded.end() || !it->is_array()) throw RecordBuildError("The answer holds no results.");
    std::vector<RestoreResult> results;
    for (const auto& element : *it) results.emplace_back(ObjectTag{}, element);
    return results;
  };
  Implementation().queryRestoreOrderResults(
      Expect<std::vector<RestoreResult>>("queryRestoreOrderResults", parse, onSuccess, onFailure));
}

void Payment::queryRefundBalance(OnValue<RefundBalance> onSuccess, OnFailure onFailure) {
  Implementation().queryRefundBalance(
      Expect<RefundBalance>("queryRefundBalance", RecordOf<RefundBalance>(), onSuccess, onFailure));
}

void Payment::queryPurchaseAlertSetting(OnValue<PurchaseAlertSetting> onSuccess, OnFailure onFailure) {
  Implementation().queryPurchaseAlertSetting(
      Expect<PurchaseAlertSetting>("queryPurchaseAlertSetting", RecordOf<PurchaseAlertSetting>(), onSuccess, onFailure));
}

void Payment::querySubscriptionStatus(OnValue<std::vector<Subscription>> onSuccess, OnFailure onFailure) {
  auto parse = [](const Data& data) { return Subscription::parseList(Need(data)); };
  Implementation().querySubscriptionStatus(
      Expect<std::vector<Subscription>>("querySubscriptionStatus", parse, onSuccess, onFailure));
}

void Payment::querySubscriptionHistory(OnValue<SubscriptionHistory> onSuccess, OnFailure onFailure, std::int32_t offset,
                                       std::int32_t limit) {
  Implementation().querySubscriptionHistory(
      offset, limit,
      Expect<SubscriptionHistory>("querySubscriptionHistory", RecordOf<SubscriptionHistory>(), onSuccess, onFailure));
}

void Payment::restoreSubscriptionTransaction(OnDone onSuccess, OnFailure onFailure) {
  Implementation().restoreSubscriptionTransaction(ExpectDone("restoreSubscriptionTransaction", onSuccess, onFailure));
}

void Payment::requestActiveDeviceInfo(OnValue<LinkedDeviceInfo> onSuccess, OnFailure onFailure) {
  Implementation().requestActiveDeviceInfo(
      Expect<LinkedDeviceInfo>("requestActiveDeviceInfo", RecordOf<LinkedDeviceInfo>(), onSuccess, onFailure));
}

void Payment::updateActiveDevice(OnValue<LinkedDeviceInfo> onSuccess, OnFailure onFailure) {
  Implementation().updateActiveDevice(
      Expect<LinkedDeviceInfo>("updateActiveDevice", RecordOf<LinkedDeviceInfo>(), onSuccess, onFailure));
}

void Payment::initializeMigration(OnDone onSuccess, OnFailure onFailure) {
  Implementation().initializeMigration(ExpectDone("initializeMigration", onSuccess, onFailure));
}

void Payment::requestQrMigrationAccessToken(const std::string& wsConnectId, OnValue<std::string> onSuccess,
                                            OnFailure onFailure) {
  Implementation().requestQrMigrationAccessToken(
      wsConnectId, Expect<std::string>("requestQrMigrationAccessToken", TextAt("access_token"), onSuccess, onFailure));
}

void Payment::generateQrMigrationToken(const std::string& accessToken, OnDone onSuccess, OnFailure onFailure) {
  Implementation().generateQrMigrationToken(accessToken, ExpectDone("generateQrMigrationToken", onSuccess, onFailure));
}

void Payment::queryQrMigrationToken(OnValue<std::string> onSuccess, OnFailure onFailure) {
  Implementation().queryQrMigrationToken(
      Expect<std::string>("queryQrMigrationToken", TextAt("migration_token"), onSuccess, onFailure));
}

void Payment::requestQrMigrationApproval(const std::string& migrationToken, OnDone onSuccess, OnFailure onFailure) {
  Implementation().requestQrMigrationApproval(migrationToken,
                                              ExpectDone("requestQrMigrationApproval", onSuccess, onFailure));
}

void Payment::requestQrMigration(OnDone onSuccess, OnFailure onFailure) {
  Implementation().requestQrMigration(ExpectDone("requestQrMigration", onSuccess, onFailure));
}

void Payment::requestQrMigrationTimeout(OnDone onSuccess, OnFailure onFailure) {
  Implementation().requestQrMigrationTimeout(ExpectDone("requestQrMigrationTimeout", onSuccess, onFailure));
}

void Payment::requestQrMigrationCancel(const std::string& accessToken, OnDone onSuccess, OnFailure onFailure) {
  Implementation().requestQrMigrationCancel(accessToken, ExpectDone("requestQrMigrationCancel", onSuccess, onFailure));
}

std::optional<Product> Payment::CachedProduct(const std::string& productId) {
  std::lock_guard lock(TheState().Mutex);
  auto it = TheState().Products.find(productId);
  if (it == TheState().Products.end()) return std::nullopt;
  return it->second;
}

void Payment::SetImplementation(std::shared_ptr<IGameLibPlatform> platform) {
  std::lock_guard lock(TheState().Mutex);
  TheState().Platform = std::move(platform);
}

IGameLibPlatform& Payment::Implementation() {
  std::lock_guard lock(TheState().Mutex);
  if (!TheState().Platform) TheState().Platform = std::make_shared<DesktopGameLib>();
  return *TheState().Platform;
}

// ---- replies ----

NativeReply::NativeReply(std::string objectName, std::string method)
    : m_ObjectName(std::move(objectName)), m_Method(std::move(method)) {}

NativeReply::NativeReply(NativeReply&& other) noexcept
    : m_ObjectName(std::move(other.m_ObjectName)), m_Method(std::move(other.m_Method)), m_Answered(other.m_Answered) {
  other.m_Answered = true;
}

NativeReply& NativeReply::operator=(NativeReply&& other) noexcept {
  if (this != &other) {
    if (!m_Answered) Failure(PaymentError::ErrorCodeType::COMMON_INTERNAL_CLIENT_ERROR, "The platform did not answer.");
    m_ObjectName = std::move(other.m_ObjectName);
    m_Method = std::move(other.m_Method);
    m_Answered = other.m_Answered;
    other.m_Answered = true;
  }
  return *this;
}

NativeReply::~NativeReply() {
  if (!m_Answered) {
    try {
      Failure(PaymentError::ErrorCodeType::COMMON_INTERNAL_CLIENT_ERROR, "The platform did not answer.");
    } catch (...) {
    }
  }
}

void NativeReply::Send(std::string text) {
  if (m_Answered) {
    MGLLog::Error("A second answer of " + m_Method + " is dropped.");
    return;
  }
  m_Answered = true;
  NativeMessages::Send(m_ObjectName, m_Method, std::move(text));
}

void NativeReply::Success(const nlohmann::json& data) {
  const char* result = m_ObjectName == KeywordReceiverName ? "OK" : "SUCCESS";
  Send(nlohmann::json{{"RESULT", result}, {"DATA", data}}.dump());
}

void NativeReply::SuccessWithoutData() {
  const char* result = m_ObjectName == KeywordReceiverName ? "OK" : "SUCCESS";
  Send(nlohmann::json{{"RESULT", result}}.dump());
}

void NativeReply::Failure(std::int32_t code, const std::string& description) {
  const char* result = m_ObjectName == KeywordReceiverName ? "ERROR" : "FAILED";
  Send(nlohmann::json{{"RESULT", result}, {"DATA", {{"code", std::to_string(code)}, {"description", description}}}}.dump());
}

void NativeReply::Raw(std::string text) { Send(std::move(text)); }

}  // namespace MirqGameLib
