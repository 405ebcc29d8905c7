#include "mirqgamelib/DesktopGameLib.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <limits>

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/MGLLog.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace MirqGameLib {
namespace {

constexpr std::string_view BuiltInSigningKey = "q8Vn2LkR7tWc4XbZ9mJd1sHf6yPa3GeU";

struct KeyState {
  std::mutex Mutex;
  std::string Key{BuiltInSigningKey};
};

KeyState& Keys() {
  static KeyState state;
  return state;
}

void Wipe(std::string& secret) {
  OPENSSL_cleanse(secret.data(), secret.capacity());
  secret.clear();
}

System::StaticReset s_desktopGameLibReset([] { SigningSettings::Restore(); });

std::string RandomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
    throw System::CryptographicException("No random bytes.");
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : raw) {
    hex.push_back(Digits[c >> 4]);
    hex.push_back(Digits[c & 0xF]);
  }
  return hex;
}

// A platform user id: a positive decimal below 2^53.
std::string RandomUserId() {
  std::uint64_t value = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
    throw System::CryptographicException("No random bytes.");
  value = (value & ((std::uint64_t{1} << 53) - 1)) | 1;
  return std::to_string(value);
}

constexpr const char* KeyUuid = "uuid";
constexpr const char* KeyXuid = "xuid";
constexpr const char* KeyAgeGroup = "age_group";
constexpr const char* KeyBirthday = "birthday";

}  // namespace

std::string SigningSettings::Key() {
  std::lock_guard lock(Keys().Mutex);
  return Keys().Key;
}

void SigningSettings::SetKey(std::string_view key) {
  if (key.size() != KeySize)
    throw System::ArgumentException("The signing key must be " + std::to_string(KeySize) + " bytes.");
  std::lock_guard lock(Keys().Mutex);
  Wipe(Keys().Key);
  Keys().Key = key;
}

void SigningSettings::Restore() {
  std::lock_guard lock(Keys().Mutex);
  Wipe(Keys().Key);
  Keys().Key = BuiltInSigningKey;
}

DesktopGameLib::DesktopGameLib() : m_State(std::make_unique<KVStorage>(StateFile)) {}

DesktopGameLib::DesktopGameLib(const std::filesystem::path& folder)
    : m_State(std::make_unique<KVStorage>(StateFile, std::make_shared<FileStorage>(folder))) {
  m_State->Load();
  m_Authorized = !m_State->GetString(KeyUuid, "").empty();
}

void DesktopGameLib::SaveState() {
  try {
    m_State->Save();
  } catch (const std::exception& e) {
    MGLLog::Error(std::string("The desktop library state was not saved: ") + e.what());
  }
}

void DesktopGameLib::SetAuthorized(bool authorized) {
  std::lock_guard lock(m_Mutex);
  m_Authorized = authorized;
}

std::string DesktopGameLib::HmacSha256Hex(std::string_view key, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int size = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
           text.size(), mac.data(), &size) == nullptr)
    throw System::CryptographicException("HMAC-SHA256 failed.");
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex.push_back(Digits[mac[i] >> 4]);
    hex.push_back(Digits[mac[i] & 0xF]);
  }
  OPENSSL_cleanse(mac.data(), mac.size());
  return hex;
}

void DesktopGameLib::setMessageHandler(const std::string&) {}

bool DesktopGameLib::initializePayment(const std::string&, const std::string&, const StringMap&) { return true; }

bool DesktopGameLib::isAuthorized() const {
  std::lock_guard lock(m_Mutex);
  return m_Authorized;
}

std::string DesktopGameLib::getUuid() {
  std::lock_guard lock(m_Mutex);
  return m_State->GetString(KeyUuid, "");
}

std::string DesktopGameLib::sign(const std::string& text) {
  std::string key = SigningSettings::Key();
  std::string signature = HmacSha256Hex(key, text);
  Wipe(key);
  return signature;
}

void DesktopGameLib::resetAuthorization() {
  std::lock_guard lock(m_Mutex);
  m_State->DeleteKey(KeyUuid);
  m_State->DeleteKey(KeyXuid);
  m_Authorized = false;
  SaveState();
}

std::string DesktopGameLib::getError(std::int32_t code) {
  const auto details = [code](ErrorLevelType level, ErrorLocationType location, const char* message) {
    return nlohmann::json{{"error_code", code}, {"error_level", static_cast<int>(level)},
                          {"error_location", static_cast<int>(location)}, {"error_message", message}}
        .dump();
  };
  switch (code) {
    // This form's only network errors are the calls that need the library's migration server,
    // which a desktop never reaches: the player is told that transfer is not available here,
    // not asked to check a connection that is fine.
    case PaymentError::ErrorCodeType::COMMON_NETWORK_ERROR:
      return details(ErrorLevelType::Info, ErrorLocationType::Server, NoMigrationServerMessage);
    case SocialLoginFailedCode:
      return details(ErrorLevelType::Info, ErrorLocationType::Client, SocialLoginFailedMessage);
    default:
      // A warning: the codes with a fixed message show theirs, every other one this text.
      return details(ErrorLevelType::Warning, ErrorLocationType::Client, NotCompletedMessage);
  }
}

void DesktopGameLib::authorize(const std::string&, NativeReply reply) {
  {
    std::lock_guard lock(m_Mutex);
    if (m_State->GetString(KeyUuid, "").empty()) {
      m_State->SetString(KeyUuid, RandomHex(16));
      m_State->SetString(KeyXuid, RandomUserId());
      SaveState();
    }
    m_Authorized = true;
  }
  reply.Success();
}

void DesktopGameLib::resetAuthorizationWith(NativeReply reply) {
  resetAuthorization();
  reply.Success({{"status", "true"}});
}

void DesktopGameLib::queryXuid(std::int32_t, NativeReply reply) {
  std::string xuid;
  {
    std::lock_guard lock(m_Mutex);
    xuid = m_Authorized ? m_State->GetString(KeyXuid, "") : std::string();
  }
  if (xuid.empty()) {
    reply.Failure(PaymentError::ErrorCodeType::LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR, "Not found Auth info in local storage");
    return;
  }
  reply.Success({{"x_uid", xuid}, {"x_app_id", ""}});
}

void DesktopGameLib::registerAge(bool isMinor, const std::string& birthDay, NativeReply reply) {
  {
    std::lock_guard lock(m_Mutex);
    m_State->SetString(KeyAgeGroup, std::to_string(static_cast<int>(isMinor ? AgeGroup::AGE_GROUP_MINOR_SENIOR
                                                                             : AgeGroup::AGE_GROUP_ADULT)));
    m_State->SetString(KeyBirthday, birthDay);
    SaveState();
  }
  reply.Success();
}

void DesktopGameLib::verifyAge(NativeReply reply) {
  nlohmann::json data;
  {
    std::lock_guard lock(m_Mutex);
    data = {{"age_group", m_State->GetString(KeyAgeGroup, "0")}, {"birthday", m_State->GetString(KeyBirthday, "")},
            {"limit", 0}};
  }
  reply.Success(data);
}

void DesktopGameLib::requestMigration3rdPartyUserAccount(NativeReply reply) {
  reply.Success({{"accounts", nlohmann::json::array()}});
}

void DesktopGameLib::queryProductList(NativeReply reply) {
  reply.Success({{"welcome", 0}, {"products", nlohmann::json::array()}});
}

void DesktopGameLib::querySubscriptionProductList(NativeReply reply) { queryProductList(std::move(reply)); }

void DesktopGameLib::SetGemSource(GemSource source) {
  std::lock_guard lock(m_Mutex);
  m_GemSource = std::move(source);
}

void DesktopGameLib::queryBalance(std::int32_t, NativeReply reply) {
  GemSource source;
  {
    std::lock_guard lock(m_Mutex);
    source = m_GemSource;
  }
  const Gems held = source ? source().value_or(Gems{}) : Gems{};
  // The balance record carries 32-bit figures.
  const auto figure = [](std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
  };
  reply.Success({{"balance_charge_gem", figure(held.charge)}, {"balance_free_gem", figure(held.free)},
                 {"balance_total_gem", figure(held.total)}});
}

void DesktopGameLib::queryHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) {
  reply.Success({{"offset", std::to_string(offset)},
                 {"limit", std::to_string(limit)},
                 {"has_next", false},
                 {"transactions", nlohmann::json::array()}});
}

void DesktopGameLib::queryTicketStatus(NativeReply reply) { reply.Success({{"tickets", nlohmann::json::array()}}); }

void DesktopGameLib::filterWithBase64EncodedString(const std::string&, NativeReply reply) {
  reply.Success({{"filter_status", 2}});
}

bool DesktopGameLib::sendLogOnce(const std::string& title, const std::string&, const std::string&, double) {
  // The description may carry player data: only the title reaches the log.
  MGLLog::Debug("[Desktop] a one-time log was asked for: " + title);
  return false;
}

bool DesktopGameLib::isNewPlayer() { return getUuid().empty(); }

void DesktopGameLib::queryRefundBalance(NativeReply reply) {
  reply.Success({{"balance_charge_gem", "0"}, {"balance_free_gem", "0"}, {"balance_total_gem", "0"}, {"payback_code", ""}});
}

void DesktopGameLib::queryPurchaseAlertSetting(NativeReply reply) {
  reply.Success({{"purchaseAlert", false}, {"thresholdAmount", 0}});
}

void DesktopGameLib::querySubscriptionHistory(std::int32_t offset, std::int32_t limit, NativeReply reply) {
  reply.Success({{"offset", offset}, {"limit", limit}, {"has_next", false}, {"subscriptions", nlohmann::json::array()}});
}

void DesktopGameLib::setDevSupport(bool enable) {
  if (enable) MGLLog::Warning("[Desktop] developer support is not available on this platform.");
}

void DesktopGameLib::Offline(NativeReply& reply) {
  reply.Failure(PaymentError::ErrorCodeType::COMMON_NETWORK_ERROR, "The platform library is offline.");
}

void DesktopGameLib::NoStore(NativeReply& reply) {
  reply.Failure(PaymentError::ErrorCodeType::PAYMENT_NOT_PERMITTED, "There is no store on this platform.");
}

void DesktopGameLib::NoneRemains(NativeReply& reply) {
  reply.Failure(PaymentError::ErrorCodeType::RESTORE_ORDER_NO_REMAIN_ORDER, "No order remains.");
}

}  // namespace MirqGameLib
