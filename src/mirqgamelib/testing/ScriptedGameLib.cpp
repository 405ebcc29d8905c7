/*
 * Plays the payment library for tests, with no real store behind it. Each call that takes a reply
 * goes through Scripted, which records it and answers with the next queued script for that method;
 * with none queued, the method gives its default answer. The purchase defaults work on a JSON
 * ledger: queryOrder adds an ungranted order, then submit or restorePurchaseTransaction grants it
 * and raises the balance. Given a folder, the ledger is loaded at construction and saved after
 * these changes, so a later instance carries on from it; otherwise it lives in memory. Replies
 * answered with Hold wait in a queue until ReleaseHeld.
 */
#include "mirqgamelib/testing/ScriptedGameLib.h"

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/DesktopGameLib.h"
#include "mirqgamelib/NativeBridge.h"

namespace MirqGameLib::Testing {
namespace {

// "next" is the number of the next purchase and "balance" the gems granted so far. An entry of
// "orders" holds purchase_id, product_id and granted; name, price and status are worked out on
// demand by OrderJson.
nlohmann::json EmptyLedger() { return {{"next", 1}, {"balance", 0}, {"orders", nlohmann::json::array()}}; }

}  // namespace

ScriptedGameLib::ScriptedGameLib() : m_Ledger(EmptyLedger()) {}

// m_LedgerFile is built from m_Storage, so m_Storage has to be declared before it in the class:
// members are initialized in order of declaration, not in the order of this list.
ScriptedGameLib::ScriptedGameLib(const std::filesystem::path& folder)
    : m_Storage(std::make_shared<FileStorage>(folder)),
      m_LedgerFile(std::make_unique<KVStorage>("ScriptedStore.json", m_Storage)),
      m_Ledger(EmptyLedger()) {
  LoadLedger();
}

// Takes effect only with a folder; the in-memory form drops the step.
void ScriptedGameLib::SetStepHook(std::function<void()> step) {
  if (m_Storage) m_Storage->SetStepHook(std::move(step));
}

// The ledger is one JSON text under the key "ledger". When that text is empty, malformed or not an
// object, the ledger in memory stays as it is, which at construction means an empty one.
void ScriptedGameLib::LoadLedger() {
  if (!m_LedgerFile) return;
  m_LedgerFile->Load();
  const auto text = m_LedgerFile->GetString("ledger", "");
  if (text.empty()) return;
  // The last argument turns exceptions off, so malformed text gives a discarded value that the
  // next line tests.
  auto decoded = nlohmann::json::parse(text, nullptr, false);
  if (!decoded.is_discarded() && decoded.is_object()) m_Ledger = std::move(decoded);
}

void ScriptedGameLib::SaveLedger() {
  if (!m_LedgerFile) return;
  m_LedgerFile->SetString("ledger", m_Ledger.dump());
  m_LedgerFile->Save();
}

// Answers wait in a queue per method name, first in, first out. After two scripts for "submit",
// the first two calls get them and the third gets the default answer.
void ScriptedGameLib::Script(const std::string& method, ScriptedAnswer answer) {
  m_Scripts[method].push_back(std::move(answer));
}

void ScriptedGameLib::SetProducts(std::vector<StoreProduct> products) { m_Products = std::move(products); }

// Foreign orders are kept apart from the ledger and never saved. queryUnfinishedOrders lists them
// with the status given here, but the counters, submit and restorePurchaseTransaction do not see
// them. Their ids follow the list size: foreign-1, then foreign-2.
void ScriptedGameLib::AddForeignUnfinishedOrder(const std::string& productId, std::int32_t status,
                                                const std::string& xuid) {
  m_Foreign.push_back({{"purchase_id", "foreign-" + std::to_string(m_Foreign.size() + 1)},
                       {"product_id", productId},
                       {"purchase_status", status},
                       {"xuid", xuid}});
}

std::vector<RecordedCall> ScriptedGameLib::CallsOf(const std::string& method) const {
  std::vector<RecordedCall> out;
  for (const auto& call : m_Calls)
    if (call.method == method) out.push_back(call);
  return out;
}

// Answers the held replies in the order they arrived, all with the same answer. The answer must be
// of a kind other than Hold, because Apply would put the reply back in the queue this loop is
// emptying.
void ScriptedGameLib::ReleaseHeld(const ScriptedAnswer& answer) {
  while (!m_Held.empty()) {
    // The reply leaves the queue before it is answered. If the answer leads at once to another
    // held call, that one joins the end and is answered by this same loop.
    NativeReply reply = std::move(m_Held.front());
    m_Held.pop_front();
    Apply(answer, reply);
  }
}

// Takes the reply by reference because Hold moves it into m_Held, while the other kinds answer it
// in place. Scripted and ReleaseHeld both end here.
void ScriptedGameLib::Apply(const ScriptedAnswer& answer, NativeReply& reply) {
  switch (answer.kind) {
    case ScriptedAnswer::Kind::Success:
      reply.Success(answer.data);
      break;
    case ScriptedAnswer::Kind::SuccessWithoutData:
      reply.SuccessWithoutData();
      break;
    case ScriptedAnswer::Kind::Failure:
      reply.Failure(answer.code, answer.text);
      break;
    case ScriptedAnswer::Kind::Raw:
      reply.Raw(answer.text);
      break;
    case ScriptedAnswer::Kind::Hold:
      m_Held.push_back(std::move(reply));
      break;
  }
}

// True means the call is dealt with and the caller must return without touching the reply, which a
// Hold has already moved away. False means no script was queued, and the reply is still the
// caller's to answer.
bool ScriptedGameLib::Scripted(const std::string& method, nlohmann::json args, NativeReply& reply) {
  // Recorded before the lookup, so CallsOf shows the call whether a script or the default answers
  // it.
  m_Calls.push_back({method, std::move(args)});
  auto it = m_Scripts.find(method);
  if (it == m_Scripts.end() || it->second.empty()) return false;
  // The script is taken off its queue before it is applied, so a callback that calls the same
  // method again gets the next script and not this one.
  ScriptedAnswer answer = std::move(it->second.front());
  it->second.pop_front();
  Apply(answer, reply);
  return true;
}

// There is no reply here, so a script cannot change the outcome; the call is only recorded.
// m_LastConfig is shared with keywordInitialize and holds the config of whichever ran last.
bool ScriptedGameLib::initializePayment(const std::string& appId, const std::string&, const StringMap& config) {
  m_Calls.push_back({"initializePayment", {{"appId", appId}, {"config", config}}});
  m_LastConfig = config;
  return true;
}

bool ScriptedGameLib::keywordInitialize(const std::string& appId, const std::string&, const StringMap& config) {
  m_Calls.push_back({"keywordInitialize", {{"appId", appId}, {"config", config}}});
  m_LastConfig = config;
  return true;
}

// Uses the desktop library's HMAC with the key from SigningSettings, so a test can compute the
// expected signature the same way.
std::string ScriptedGameLib::sign(const std::string& text) {
  return DesktopGameLib::HmacSha256Hex(SigningSettings::Key(), text);
}

// Counted in m_ResetCount but not recorded as a call. The default path of resetAuthorizationWith
// also comes through here, while a scripted answer there leaves the count and the flag alone.
void ScriptedGameLib::resetAuthorization() {
  ++m_ResetCount;
  m_Authorized = false;
}

// The level is 1 unless m_ErrorLevels has an entry for the code. With no entry, 16001 gives
// error_level 1 and the message "library message 16001".
std::string ScriptedGameLib::getError(std::int32_t code) {
  auto it = m_ErrorLevels.find(code);
  const std::int32_t level = it == m_ErrorLevels.end() ? 1 : it->second;
  return nlohmann::json{{"error_code", code}, {"error_level", level}, {"error_message", "library message " +
                                                                                           std::to_string(code)}}
      .dump();
}

void ScriptedGameLib::authorize(const std::string& payload, NativeReply reply) {
  // A scripted answer returns before the flag is set, so even a scripted success leaves
  // m_Authorized unchanged.
  if (Scripted("authorize", {{"payload", payload}}, reply)) return;
  m_Authorized = true;
  reply.Success();
}

void ScriptedGameLib::resetAuthorizationWith(NativeReply reply) {
  // The empty braces make a JSON null, so a call without arguments is recorded with null and not
  // with an empty object.
  if (Scripted("resetAuthorizationWith", {}, reply)) return;
  resetAuthorization();
  // The status is the text "true", not a JSON boolean.
  reply.Success({{"status", "true"}});
}

void ScriptedGameLib::queryXuid(std::int32_t retryCount, NativeReply reply) {
  if (Scripted("queryXuid", {{"retryCount", retryCount}}, reply)) return;
  reply.Success({{"x_uid", "1001"}, {"x_app_id", "app"}});
}

void ScriptedGameLib::registerAge(bool isMinor, const std::string& birthDay, NativeReply reply) {
  if (Scripted("registerAge", {{"isMinor", isMinor}, {"birthDay", birthDay}}, reply)) return;
  reply.Success();
}

void ScriptedGameLib::verifyAge(NativeReply reply) {
  if (Scripted("verifyAge", {}, reply)) return;
  reply.Success({{"age_group", 3}, {"birthday", "2000-01-02"}, {"limit", 0}});
}

void ScriptedGameLib::updateUserToken(NativeReply reply) {
  if (Scripted("updateUserToken", {}, reply)) return;
  reply.Success();
}

// renew is recorded but does not affect the default, which hands out the same code each time.
void ScriptedGameLib::requestMigrationCode(std::int32_t renew, NativeReply reply) {
  if (Scripted("requestMigrationCode", {{"renew", renew}}, reply)) return;
  reply.Success({{"migration_code", "MIGRATE01"}});
}

void ScriptedGameLib::registerMigrationPassword(const std::string& password, NativeReply reply) {
  if (Scripted("registerMigrationPassword", {{"password", password}}, reply)) return;
  reply.Success();
}

// The default accepts any code and password. Its source id is "12345" where
// verifyMigration3rdPartyUserAccount answers "777", which tells the two paths apart in a result.
void ScriptedGameLib::verifyMigrationCode(const std::string& code, const std::string& password, NativeReply reply) {
  if (Scripted("verifyMigrationCode", {{"code", code}, {"password", password}}, reply)) return;
  reply.Success({{"migration_token", "tok"}, {"src_uuid", "uuid-src"}, {"src_x_uid", "12345"}});
}

void ScriptedGameLib::requestMigration(const std::string& verifyResultJson, NativeReply reply) {
  if (Scripted("requestMigration", {{"result", verifyResultJson}}, reply)) return;
  reply.Success();
}

void ScriptedGameLib::requestMigration3rdPartyUserAccount(NativeReply reply) {
  if (Scripted("requestMigration3rdPartyUserAccount", {}, reply)) return;
  reply.Success({{"accounts", nlohmann::json::array()}});
}

void ScriptedGameLib::registerMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                           const std::string& accessToken, NativeReply reply) {
  if (Scripted("registerMigration3rdPartyUserAccount",
               {{"platform", platform}, {"accountId", accountId}, {"accessToken", accessToken}}, reply))
    return;
  reply.Success();
}

void ScriptedGameLib::unregisterMigration3rdPartyUserAccount(std::int32_t platform, NativeReply reply) {
  if (Scripted("unregisterMigration3rdPartyUserAccount", {{"platform", platform}}, reply)) return;
  reply.Success();
}

void ScriptedGameLib::verifyMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                         const std::string& accessToken, NativeReply reply) {
  if (Scripted("verifyMigration3rdPartyUserAccount",
               {{"platform", platform}, {"accountId", accountId}, {"accessToken", accessToken}}, reply))
    return;
  reply.Success({{"migration_token", "tok"}, {"src_uuid", "uuid-src"}, {"src_x_uid", "777"}});
}

void ScriptedGameLib::clearMigration3rdPartyUserAccount(std::int32_t platform, const std::string& accountId,
                                                        const std::string& accessToken, NativeReply reply) {
  if (Scripted("clearMigration3rdPartyUserAccount",
               {{"platform", platform}, {"accountId", accountId}, {"accessToken", accessToken}}, reply))
    return;
  reply.Success({{"cleared_uuid", "uuid-other"}});
}

// The pointer leads into m_Products and holds only until SetProducts replaces the list. With
// duplicate ids the first product wins; an unknown id gives nullptr, which OrderJson and Grant
// both allow for.
const StoreProduct* ScriptedGameLib::FindProduct(const std::string& productId) const {
  for (const auto& p : m_Products)
    if (p.productId == productId) return &p;
  return nullptr;
}

// charge_gem goes out as text while price stays a number, so a product of 50 gems is listed with
// "50".
void ScriptedGameLib::queryProductList(NativeReply reply) {
  if (Scripted("queryProductList", {}, reply)) return;
  nlohmann::json products = nlohmann::json::array();
  for (const auto& p : m_Products)
    products.push_back({{"product_id", p.productId},
                        {"name", p.name},
                        {"price", p.price},
                        {"charge_gem", std::to_string(p.chargeGem)},
                        {"currency_code", "JPY"}});
  reply.Success({{"welcome", 0}, {"products", products}});
}

void ScriptedGameLib::querySubscriptionProductList(NativeReply reply) {
  if (Scripted("querySubscriptionProductList", {}, reply)) return;
  reply.Success({{"welcome", 0}, {"products", nlohmann::json::array()}});
}

// The status comes from the granted flag: 1 once granted, 2 while unfinished. Name and price come
// from the present product list, so an order loaded from a folder shows an empty name and price 0
// until its product is set again. The receipt of purchase-3 is "receipt-purchase-3".
nlohmann::json ScriptedGameLib::OrderJson(const nlohmann::json& entry) const {
  const auto* product = FindProduct(entry.value("product_id", ""));
  return {{"purchase_id", entry.value("purchase_id", "")},
          {"product_id", entry.value("product_id", "")},
          {"product_name", product ? product->name : ""},
          {"price", product ? product->price : 0.0},
          {"currency_code", "JPY"},
          {"purchase_status", entry.value("granted", false) ? 1 : 2},
          {"subscription", false},
          {"need_caution", product && product->needCaution},
          {"receipt", "receipt-" + entry.value("purchase_id", "")}};
}

void ScriptedGameLib::queryOrder(const std::string& productJson, NativeReply reply) {
  // Malformed JSON or a non-object leaves the product id empty. The call is still recorded with
  // that id, and by default it then fails as an unknown product would.
  const auto product = nlohmann::json::parse(productJson, nullptr, false);
  const std::string productId = product.is_object() ? product.value("product_id", "") : "";
  // Checked before the ledger is touched: a scripted answer, even a success, charges nothing and
  // creates no order.
  if (Scripted("queryOrder", {{"product_id", productId}}, reply)) return;
  if (!FindProduct(productId)) {
    reply.Failure(16001, "The product does not exist.");
    return;
  }
  // The store charges the player here; the order stays unfinished until it is submitted.
  const std::int64_t number = m_Ledger["next"].get<std::int64_t>();
  // On an empty ledger the first order becomes purchase-1 and "next" becomes 2. The counter is
  // saved with the orders, so ids do not repeat after a reload.
  m_Ledger["next"] = number + 1;
  nlohmann::json entry = {{"purchase_id", "purchase-" + std::to_string(number)}, {"product_id", productId},
                          {"granted", false}};
  m_Ledger["orders"].push_back(entry);
  // Saved before the reply, so the charge is already stored when the callback runs. If the game
  // stops there, the next instance finds the order unfinished and can submit or restore it.
  SaveLedger();
  reply.Success(OrderJson(entry));
}

// Lists the ungranted ledger orders first, then the foreign ones with just the four fields they
// were added with. Having nothing to list is answered as a failure, not as an empty list.
void ScriptedGameLib::queryUnfinishedOrders(NativeReply reply) {
  if (Scripted("queryUnfinishedOrders", {}, reply)) return;
  nlohmann::json orders = nlohmann::json::array();
  for (const auto& entry : m_Ledger["orders"])
    if (!entry.value("granted", false)) orders.push_back(OrderJson(entry));
  for (const auto& foreign : m_Foreign) orders.push_back(foreign);
  if (orders.empty()) {
    reply.Failure(PaymentError::ErrorCodeType::RESTORE_ORDER_NO_REMAIN_ORDER, "No order remains.");
    return;
  }
  reply.Success({{"orders", orders}});
}

// The entry must be a reference into m_Ledger, since it is marked in place. Callers check first
// that it is not granted yet, or its gems would count twice, and they save afterwards. With a
// balance of 100, a product of 50 gems makes it 150; an unknown product adds 0 but the order is
// still marked granted.
void ScriptedGameLib::Grant(nlohmann::json& entry) {
  const auto* product = FindProduct(entry.value("product_id", ""));
  m_Ledger["balance"] = m_Ledger["balance"].get<std::int32_t>() + (product ? product->chargeGem : 0);
  entry["granted"] = true;
}

// Grants an unfinished order once. Submitting the same purchase again finds it granted, fails as a
// duplicate and leaves the balance alone.
void ScriptedGameLib::submit(const std::string& orderJson, NativeReply reply) {
  const auto order = nlohmann::json::parse(orderJson, nullptr, false);
  const std::string purchaseId = order.is_object() ? order.value("purchase_id", "") : "";
  if (Scripted("submit", {{"purchase_id", purchaseId}}, reply)) return;
  for (auto& entry : m_Ledger["orders"]) {
    if (entry.value("purchase_id", "") != purchaseId) continue;
    if (entry.value("granted", false)) {
      reply.Failure(PaymentError::ErrorCodeType::SUBMIT_DUPLICATE_PURCHASE_ID, "Duplicate purchase id.");
      return;
    }
    Grant(entry);
    // The ledger is stored before the message and the reply go out, so code reacting to either one
    // finds the order granted.
    SaveLedger();
    // With a handler name set, the message is sent ahead of the reply and carries the purchase id
    // as its text; with an empty name only the reply goes out.
    if (!m_MessageHandler.empty())
      NativeMessages::Send("MirqGLReceiver", m_MessageHandler,
                           nlohmann::json{{"RESULT", "SUCCESS"}, {"DATA", {{"code", 110003}, {"message", purchaseId}}}}
                               .dump());
    reply.Success();
    return;
  }
  // Reached when no ledger order has this id, which includes foreign orders and input that could
  // not be parsed.
  reply.Failure(17003, "Invalid receipt.");
}

// Grants all the open ledger orders in one pass and answers once for the lot, without the message
// that submit sends. Finding none is a failure, and then nothing is saved.
void ScriptedGameLib::restorePurchaseTransaction(NativeReply reply) {
  if (Scripted("restorePurchaseTransaction", {}, reply)) return;
  bool any = false;
  for (auto& entry : m_Ledger["orders"]) {
    if (entry.value("granted", false)) continue;
    Grant(entry);
    any = true;
  }
  if (!any) {
    reply.Failure(PaymentError::ErrorCodeType::RESTORE_ORDER_NO_REMAIN_ORDER, "No order remains.");
    return;
  }
  SaveLedger();
  reply.Success();
}

// Finds granted and unfinished orders alike and changes neither; purchase_status in the answer
// tells them apart.
void ScriptedGameLib::querySubmittedOrder(const std::string& purchaseId, NativeReply reply) {
  if (Scripted("querySubmittedOrder", {{"purchase_id", purchaseId}}, reply)) return;
  for (const auto& entry : m_Ledger["orders"])
    if (entry.value("purchase_id", "") == purchaseId) {
      reply.Success(OrderJson(entry));
      return;
    }
  reply.Failure(17001, "No such purchase.");
}

// days is only recorded. Free gems are a fixed 0, so a balance of 150 is reported as 150 charged,
// 0 free and 150 in total.
void ScriptedGameLib::queryBalance(std::int32_t days, NativeReply reply) {
  if (Scripted("queryBalance", {{"days", days}}, reply)) return;
  const auto balance = Balance();
  reply.Success({{"balance_charge_gem", balance}, {"balance_free_gem", 0}, {"balance_total_gem", balance}});
}

// offset and limit come back as text, though they arrive as numbers. The default history is empty
// even when the ledger holds orders.
void ScriptedGameLib::queryHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) {
  if (Scripted("queryHistory", {{"offset", offset}, {"limit", limit}}, reply)) return;
  reply.Success({{"offset", std::to_string(offset)}, {"limit", std::to_string(limit)}, {"has_next", false},
                 {"transactions", nlohmann::json::array()}});
}

void ScriptedGameLib::queryPurchaseAlert(const std::string& productJson, NativeReply reply) {
  if (Scripted("queryPurchaseAlert", {{"product", productJson}}, reply)) return;
  reply.Success();
}

void ScriptedGameLib::updatePurchaseAlertSetting(bool alertPurchase, double thresholdAmount, NativeReply reply) {
  if (Scripted("updatePurchaseAlertSetting", {{"alertPurchase", alertPurchase}, {"thresholdAmount", thresholdAmount}},
               reply))
    return;
  reply.Success();
}

void ScriptedGameLib::queryTicketStatus(NativeReply reply) {
  if (Scripted("queryTicketStatus", {}, reply)) return;
  reply.Success({{"tickets", nlohmann::json::array()}});
}

// The method name doubles as the script key. Args stand in their own parentheses when they contain
// commas, because the preprocessor does not treat braces as grouping. Without a script the
// qualified call runs the base class's own answer, and __VA_OPT__ drops the comma when only the
// reply is passed. The expansion is two statements with a return and expects a parameter named
// reply, so it serves as a whole function body.
#define MGL_SCRIPTED_OR_DEFAULT(Method, Args, ...)                  \
  if (Scripted(#Method, Args, reply)) return;                        \
  IGameLibPlatform::Method(__VA_ARGS__ __VA_OPT__(, ) std::move(reply))

void ScriptedGameLib::registerXuid(const std::string& xUserId, const std::string& xAppId, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(registerXuid, (nlohmann::json{{"xUserId", xUserId}, {"xAppId", xAppId}}), xUserId, xAppId);
}
// Only the account is recorded; the password goes on to the base class but does not appear in
// CallsOf. verifyMigrationUserAccount does the same.
void ScriptedGameLib::registerMigrationUserAccount(const std::string& account, const std::string& password,
                                                   NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(registerMigrationUserAccount, (nlohmann::json{{"account", account}}), account, password);
}
void ScriptedGameLib::verifyMigrationUserAccount(const std::string& account, const std::string& password,
                                                 NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(verifyMigrationUserAccount, (nlohmann::json{{"account", account}}), account, password);
}
void ScriptedGameLib::queryUnfinishedOrder(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(queryUnfinishedOrder, {}); }
void ScriptedGameLib::confirmPurchaseTransaction(NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(confirmPurchaseTransaction, {});
}
void ScriptedGameLib::queryRestoreOrderResults(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(queryRestoreOrderResults, {}); }
void ScriptedGameLib::queryRefundBalance(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(queryRefundBalance, {}); }
void ScriptedGameLib::queryPurchaseAlertSetting(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(queryPurchaseAlertSetting, {}); }
void ScriptedGameLib::querySubscriptionStatus(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(querySubscriptionStatus, {}); }
void ScriptedGameLib::querySubscriptionHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(querySubscriptionHistory, (nlohmann::json{{"offset", offset}, {"limit", limit}}), offset, limit);
}
void ScriptedGameLib::restoreSubscriptionTransaction(NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(restoreSubscriptionTransaction, {});
}
void ScriptedGameLib::requestActiveDeviceInfo(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(requestActiveDeviceInfo, {}); }
void ScriptedGameLib::updateActiveDevice(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(updateActiveDevice, {}); }
void ScriptedGameLib::initializeMigration(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(initializeMigration, {}); }
void ScriptedGameLib::requestQrMigrationAccessToken(const std::string& wsConnectId, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(requestQrMigrationAccessToken, (nlohmann::json{{"wsConnectId", wsConnectId}}), wsConnectId);
}
// The access token is passed on but left out of the record, which holds null here.
void ScriptedGameLib::generateQrMigrationToken(const std::string& accessToken, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(generateQrMigrationToken, {}, accessToken);
}
void ScriptedGameLib::queryQrMigrationToken(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(queryQrMigrationToken, {}); }
void ScriptedGameLib::requestQrMigrationApproval(const std::string& migrationToken, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(requestQrMigrationApproval, {}, migrationToken);
}
void ScriptedGameLib::requestQrMigration(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(requestQrMigration, {}); }
void ScriptedGameLib::requestQrMigrationTimeout(NativeReply reply) { MGL_SCRIPTED_OR_DEFAULT(requestQrMigrationTimeout, {}); }
void ScriptedGameLib::requestQrMigrationCancel(const std::string& accessToken, NativeReply reply) {
  MGL_SCRIPTED_OR_DEFAULT(requestQrMigrationCancel, {}, accessToken);
}

#undef MGL_SCRIPTED_OR_DEFAULT

// The text is recorded as it came and not decoded, so the default status is the same for any
// input.
void ScriptedGameLib::filterWithBase64EncodedString(const std::string& base64, NativeReply reply) {
  if (Scripted("filterWithBase64EncodedString", {{"base64", base64}}, reply)) return;
  reply.Success({{"filter_status", 2}});
}

void ScriptedGameLib::queryKeywordList(NativeReply reply) {
  if (Scripted("queryKeywordList", {}, reply)) return;
  reply.SuccessWithoutData();
}

// The balance and the counters below read the ledger, so after a reload they include what earlier
// instances stored.
std::int32_t ScriptedGameLib::Balance() const { return m_Ledger.value("balance", 0); }

// An order enters the ledger only when queryOrder charges for it, and granting does not remove it,
// so the size is the number of charges.
int ScriptedGameLib::ChargedCount() const { return static_cast<int>(m_Ledger["orders"].size()); }

int ScriptedGameLib::GrantedCount() const {
  int n = 0;
  for (const auto& entry : m_Ledger["orders"]) n += entry.value("granted", false) ? 1 : 0;
  return n;
}

// Three orders with one granted give 2. Foreign orders are not counted, so queryUnfinishedOrders
// can list more than this.
int ScriptedGameLib::UnfinishedCount() const { return ChargedCount() - GrantedCount(); }

}  // namespace MirqGameLib::Testing
