/*
 * Starts the platform library's parts and keeps the keyword scramble key. Execute builds a fresh
 * map from the variant's getters and passes it to the family's DoExecute, which makes the library
 * calls. The key is shared by the whole process and read while the map is built, so a call to Set
 * reaches only maps built after it.
 */
#include "tarsk/mgl/MGLInit.h"

#include <algorithm>
#include <cctype>

#include "mirqgamelib/KeywordFilter.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/mgl/PlatformPorts.h"

namespace Tarsk::MGL {
namespace {

// Restore assigns this without the check made in Set, so a new default must itself be 16 letters
// and digits.
constexpr const char* BuiltInScrambleKey = "Rk7qVt2mXc9LpW4a";

std::string& ScrambleKey() {
  static std::string key = BuiltInScrambleKey;
  return key;
}

System::StaticReset s_mGLInitReset([] { KeywordScrambleKey::Restore(); });

}  // namespace

std::string KeywordScrambleKey::Get() { return ScrambleKey(); }

void KeywordScrambleKey::Set(const std::string& key) {
  // The lambda takes unsigned char because isalnum has undefined behaviour for negative values
  // other than EOF. The throw comes before the assignment, so a refused key leaves the old one in
  // force.
  if (key.size() != Length || !std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); }))
    throw System::ArgumentException("The keyword scramble key must be 16 letters and digits.");
  ScrambleKey() = key;
}

void KeywordScrambleKey::Restore() { ScrambleKey() = BuiltInScrambleKey; }

MirqGameLib::StringMap MGLInit::BuildConfig() const {
  MirqGameLib::StringMap config;
  config[SCRAMBLE_KEY] = GetScrambleKey();
  config[TEST_USER_KEY] = GetTestUserFlag();
  config[STORE_TYPE_KEY] = GetStoreType();
  // The test-user flag is not checked for emptiness. Payment variants give no scramble key, so the
  // Android payment map holds just "isTestUser" and "storeType".
  for (const char* key : {SCRAMBLE_KEY, STORE_TYPE_KEY})
    if (config[key].empty()) config.erase(key);
  return config;
}

void MGLInit::Execute(const std::string& appId, const std::string& appSecret) {
  DoExecute(appId, appSecret, BuildConfig());
}

namespace Payment {

std::unique_ptr<MGLInitPayment> MGLInitPayment::Create() { return std::make_unique<AndroidInitPayment>(); }

void OnLibraryMessage(std::int32_t code, const std::optional<std::string>& message) {
  if (code != static_cast<std::int32_t>(MirqGameLib::GamelibAPI::MessageCode::GemSubmitted) || !message) return;
  // Price and currency are known only once the order arrives, so reporting happens in the
  // callback; a failed query reports nothing.
  MirqGameLib::Payment::querySubmittedOrder(
      *message,
      [](const MirqGameLib::Order& order) {
        if (!order.isSubscription()) AttributionPort::PaymentTrackEvent(order.getPrice(), order.getCurrencyCode());
      },
      [](std::int32_t, const std::string&) {});
}

void MGLInitPayment::DoExecute(const std::string& appId, const std::string& appSecret,
                               const MirqGameLib::StringMap& config) {
  static const MirqGameLib::GamelibAPI::MessageHandler handler =
      [](MirqGameLib::GamelibAPI::MessageCode code, const std::optional<std::string>& message) {
        OnLibraryMessage(static_cast<std::int32_t>(code), message);
      };
  // The handler goes in before the library is initialised, so that a message sent during
  // initialisation finds a receiver.
  MirqGameLib::GamelibAPI::SetMessageHandler(handler);
  MirqGameLib::Payment::initialize(appId, appSecret, config);
  MirqGameLib::KeywordFilter::Service::InitializeService(appId, appSecret, config);
}

}  // namespace Payment

namespace Keyword {

std::unique_ptr<MGLInitKeyword> MGLInitKeyword::Create() { return std::make_unique<AndroidInitKeyword>(); }

void MGLInitKeyword::DoExecute(const std::string& appId, const std::string& appSecret,
                               const MirqGameLib::StringMap& config) {
  MirqGameLib::KeywordFilter::Service::InitializeService(appId, appSecret, config);
}

}  // namespace Keyword

namespace SocialKit {

std::unique_ptr<MGLInitSocialKit> MGLInitSocialKit::Create() { return std::make_unique<AndroidInitSocialKit>(); }

// The social kit uses none of the three values, though Execute still builds the map.
void MGLInitSocialKit::DoExecute(const std::string&, const std::string&, const MirqGameLib::StringMap&) {
  SocialKitPort::Get().Init();
}

}  // namespace SocialKit

}  // namespace Tarsk::MGL
