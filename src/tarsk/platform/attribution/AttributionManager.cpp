/*
 * Passes the game's tracking events, push tokens and user ids to two replaceable services, one for
 * attribution and one for analytics, and supplies desktop versions of both that write to the log.
 * Milestones from the data model enter through a port and go to either service; purchases add a
 * revenue event and, once per user, a first-charge event. InstallDesktopAttribution has to run
 * before Init and Prepare, since both return without effect when their service is absent. The
 * installation id is published through an atomic slot because it arrives on a worker thread.
 */
#include "tarsk/platform/attribution/AttributionManager.h"

#include "system/Json.h"
#include <openssl/rand.h>

#include <cstdio>
#include <thread>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "system/Statics.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/save/UserSaveData.h"

namespace Tarsk {

namespace {

// Shared by the manager and the event helpers. isInitialized guards Init alone: events are
// forwarded to an installed service whether or not Init has run.
struct AttributionState {
  std::string appToken = AttributionManager::kDefaultAppToken;
  std::shared_ptr<IAttributionService> service;
  std::shared_ptr<IPaymentLogPort> paymentLog;
  bool isInitialized = false;
  bool isSdkEnable = true;
};

// Built on first use, so static objects in other source files can reach it whatever the order of
// their construction.
AttributionState& A() {
  static AttributionState state;
  return state;
}

std::shared_ptr<IAnalyticsService>& Analytics() {
  static std::shared_ptr<IAnalyticsService> service;
  return service;
}

// Written by the worker thread that delivers the id and read by callers of InstallId. The slot
// holds a string object from the start and after a reset, so readers dereference it without a null
// check.
std::atomic<std::shared_ptr<const std::string>>& InstallIdSlot() {
  static std::atomic<std::shared_ptr<const std::string>> slot{std::make_shared<const std::string>()};
  return slot;
}

// Returns everything to its starting values: default token, SDK enabled, no services, not
// initialised. Services must be installed and Init called again afterwards.
const System::StaticReset s_attributionManagerReset([] {
  A() = AttributionState{};
  Analytics().reset();
  InstallIdSlot().store(std::make_shared<const std::string>());
});

void Say(const std::string& what) { Engine::Log::Message("lumeva: " + what); }

// The gate for calls to the attribution service. A disabled SDK gives null silently, while a
// missing service also logs a warning. The state keeps ownership, so the pointer is for immediate
// use and must not be kept past SetService or a reset.
IAttributionService* Service() {
  auto& a = A();
  if (!a.isSdkEnable) return nullptr;
  if (!a.service) {
    Engine::Log::Warning("AttributionManager: no attribution service is installed");
    return nullptr;
  }
  return a.service.get();
}

// The data model's milestones go to the attribution service and to analytics.
class MilestonePort final : public IAttributionTrackPort {
 public:
  void TrackEvent(const std::string& trackingId) override { AttributionTrackEventUtils::Tracking(trackingId); }
  void LogEvent(const std::string& name, const std::string& trackingId) override {
    AnalyticsManager::LogEvent(name, "EventToken", trackingId);
  }
};

}  // namespace

// --- desktop attribution ----------------------------------------------------------------------

void DesktopAttributionService::Start(const AttributionServiceConfig& config) {
  Say(std::string("attribution: started (production: ") +
      (config.environment == AttributionEnvironment::Production ? "yes" : "no") +
      ", default tracker: " + (config.defaultTracker ? *config.defaultTracker : "none") + ")");
}
void DesktopAttributionService::SetEnabled(bool enable) {
  m_Enabled = enable;
  Say(std::string("attribution: ") + (enable ? "enabled" : "disabled"));
}
void DesktopAttributionService::SetOfflineMode(bool offline) {
  Say(std::string("attribution: offline mode ") + (offline ? "on" : "off"));
}
void DesktopAttributionService::TrackEvent(const AttributionEvent& event) {
  std::string line = "attribution: event " + event.token;
  if (event.revenue) {
    char amount[64];
    // Two decimals, so 9.5 is logged as 9.50. The size limit cuts an oversized number short
    // instead of writing past the buffer.
    std::snprintf(amount, sizeof amount, "%.2f", *event.revenue);
    line += std::string(", revenue ") + amount + " " + event.currency;
  }
  Say(line);
}
void DesktopAttributionService::GdprForgetMe() { Say("attribution: forget this device asked"); }
// The callback runs before this returns, so callers must be ready for it inside the call.
void DesktopAttributionService::GetGoogleAdId(System::Action<const std::string&> success) {
  Say("attribution: advertising id asked (the desktop has none)");
  success.Call("");
}
void DesktopAttributionService::SetPushToken(const std::string& token) {
  // Logs the length and leaves the token itself out of the log.
  Say("attribution: push token received (" + std::to_string(token.size()) + " characters)");
}

// --- configuration ----------------------------------------------------------------------------

std::string AttributionConfigJson::ToString() const {
  // The ordered JSON type keeps token ahead of tracker; the default type would sort the keys by
  // name.
  return nlohmann::ordered_json{{"token", token}, {"tracker", tracker}}.dump(4);
}

// Does not return null: an absent asset, an absent record and a read that throws all end in a
// default record. Init relies on this and uses the result unchecked.
std::shared_ptr<const AttributionConfigJson> AttributionConfigObject::Get() {
  try {
    if (auto* asset = Bramblet::ConfigObject<>::Load<AttributionConfigObject>(kPath)) {
      // This class's own Get hides the base template of the same name, so the record is fetched
      // through a base pointer.
      Bramblet::ConfigObject<>* base = asset;
      if (auto record = base->Get<AttributionConfigJson>()) return record;
    }
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Attribution: the configuration does not read: ") + e.what());
  }
  return std::make_shared<const AttributionConfigJson>();
}

// --- manager ----------------------------------------------------------------------------------

std::string AttributionManager::AppToken() { return A().appToken; }
void AttributionManager::SetAppToken(std::string token) { A().appToken = token.empty() ? kDefaultAppToken : std::move(token); }
void AttributionManager::SetService(std::shared_ptr<IAttributionService> service) { A().service = std::move(service); }
// Turning this off stops forwarding here, before the service is reached. SetEnabled differs: it
// passes the wish on to the service itself.
void AttributionManager::SetSdkEnable(bool enable) { A().isSdkEnable = enable; }
bool AttributionManager::IsInitialized() { return A().isInitialized; }

// Starts the service once. Without a service it leaves isInitialized false, so a later call can
// still succeed after one is installed.
void AttributionManager::Init() {
  auto& a = A();
  if (!a.isSdkEnable || a.isInitialized) return;
  auto* service = Service();
  if (!service) return;
  const auto config = AttributionConfigObject::Get();
  AttributionServiceConfig c;
  // Copied at start, so a SetAppToken made later does not reach a service already started.
  c.appToken = a.appToken;
  c.environment = AttributionEnvironment::Production;
  c.logLevel = AttributionLogLevel::Error;
  c.allowSuppressLogLevel = c.logLevel == AttributionLogLevel::Suppress;
  c.sendInBackground = false;
  c.eventBuffering = false;
  c.launchDeferredDeeplink = true;
  // An empty tracker leaves the option unset, so the service sees no default tracker instead of a
  // blank one.
  if (!config->Tracker().empty()) c.defaultTracker = config->Tracker();
  service->Start(c);
  a.isInitialized = true;
}

void AttributionManager::SetEnabled(bool enable) {
  if (auto* s = Service()) s->SetEnabled(enable);
}
bool AttributionManager::IsEnabled() {
  auto* s = Service();
  return s && s->IsEnabled();
}
void AttributionManager::SetOfflineMode(bool offline) {
  if (auto* s = Service()) s->SetOfflineMode(offline);
}
void AttributionManager::TrackEvent(const AttributionEvent& event) {
  if (auto* s = Service()) s->TrackEvent(event);
}
void AttributionManager::GdprForgetMe() {
  if (auto* s = Service()) s->GdprForgetMe();
}
std::string AttributionManager::GetIdfa() {
  auto* s = Service();
  return s ? s->GetIdfa() : "";
}
void AttributionManager::GetGoogleAdId(System::Action<const std::string&> success) {
  // The callback is moved away in this branch alone, which returns at once; the line below still
  // owns it when there is no service.
  if (auto* s = Service()) return s->GetGoogleAdId(std::move(success));
  success.Call("");
}
std::string AttributionManager::GetAdid() {
  auto* s = Service();
  return s ? s->GetAdid() : "";
}
void AttributionManager::SetPushNotificationToken(const std::string& deviceToken) {
  if (auto* s = Service()) s->SetPushToken(deviceToken);
}

// --- events -----------------------------------------------------------------------------------

void AttributionTrackEventUtils::SetPaymentLogPort(std::shared_ptr<IPaymentLogPort> port) {
  A().paymentLog = std::move(port);
}

void AttributionTrackEventUtils::Tracking(const std::string& trackingId) {
  AttributionManager::TrackEvent(AttributionEvent{trackingId, std::nullopt, ""});
}

// Sends the billing event for a purchase, then decides whether the first-charge event is due.
// Without a usable billing row it stops before either. The saved flag ends the first-charge check
// for good, so the payment log is not queried on later purchases.
void AttributionTrackEventUtils::PaymentTrackEvent(double price, const std::string& currencyCode) {
  const auto billing = FirstRowOfType(TRACKING_TYPE::BILLING);
  if (!billing || billing->TrackingId().empty()) return;
  AttributionManager::TrackEvent(AttributionEvent{billing->TrackingId(), price, currencyCode});
  if (Data::SaveData::UserSaveData::Load().IsFirstPayEnded()) return;
  const auto first = FirstRowOfType(TRACKING_TYPE::FIRST_CHARGE);
  if (!first || first->TrackingId().empty()) return;
  const auto port = A().paymentLog;
  if (!port) {
    Engine::Log::Warning("Attribution: no payment log is installed; the first-charge event waits for the next purchase");
    return;
  }
  // Copied into the callback because the answer may come after this function and its row handle
  // are gone.
  const std::string token = first->TrackingId();
  port->QueryPaymentLog(1, 0, [token](int transactions) {
    // A count of 0 sends the event; a count of 3 does not. Both set the flag, since the question
    // is then settled. A failed query runs the empty callback and leaves the flag alone, so the
    // next purchase asks again.
    if (transactions == 0) Tracking(token);
    // Loaded anew when the answer arrives, so that saving does not write back a copy taken before
    // the query.
    auto user = Data::SaveData::UserSaveData::Load();
    user.IsFirstPayEnded(true);
    user.Save();
  }, [] {});
}

// --- analytics --------------------------------------------------------------------------------

void DesktopAnalyticsService::CheckDependencies(System::Action<Dependency> onResult) { onResult.Call(Dependency::Available); }
void DesktopAnalyticsService::SubscribeTokenReceived(System::Action<const std::string&>) {
  Say("analytics: listening for push tokens (the desktop receives none)");
}
void DesktopAnalyticsService::SubscribeMessageReceived(System::Action<const std::string&>) {}

// Reads or creates the id on the calling thread and hands a copy to the worker, which therefore
// does not touch the preferences. A created id is saved and returned again on later calls.
void DesktopAnalyticsService::GetInstallationId(std::function<void(std::optional<std::string>)> onResult) {
  std::string id = Engine::PlayerPrefs::GetString(kInstallationIdKey);
  if (id.empty()) {
    unsigned char bytes[16];
    // OpenSSL returns 1 on success. On failure the id stays empty and unsaved, the caller receives
    // no value, and the next call tries again.
    if (RAND_bytes(bytes, sizeof bytes) == 1) {
      static const char* hex = "0123456789abcdef";
      // Each byte gives two digits, high half first: 0xA7 becomes "a7", and 16 bytes make 32
      // characters.
      for (unsigned char b : bytes) {
        id += hex[b >> 4];
        id += hex[b & 15];
      }
      Engine::PlayerPrefs::SetString(kInstallationIdKey, id);
      Engine::PlayerPrefs::Save();
    }
  }
  // The service completes this request on a worker thread.
  std::thread([onResult, id] { onResult(id.empty() ? std::nullopt : std::optional<std::string>(id)); }).detach();
}

void DesktopAnalyticsService::SetUserId(const std::string& userId) { Say("analytics: crash reports carry user " + userId); }

void DesktopAnalyticsService::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  Say("analytics: event " + name + " (" + parameter + " = " + value + ")");
}

void AnalyticsManager::SetService(std::shared_ptr<IAnalyticsService> service) { Analytics() = std::move(service); }

// The loaded pointer lives until the text has been copied, so a store from the worker at that
// moment cannot pull the string away.
std::string AnalyticsManager::InstallId() { return *InstallIdSlot().load(); }

void AnalyticsManager::SetUserId(std::uint64_t userId) {
  if (auto s = Analytics()) s->SetUserId(std::to_string(userId));
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  if (auto s = Analytics()) s->LogEvent(name, parameter, value);
}

void AnalyticsManager::Prepare() {
  auto service = Analytics();
  if (!service) return;  // nothing to start
  Engine::Ref<AnalyticsManager> self(this);
  service->CheckDependencies([self](IAnalyticsService::Dependency status) {
    // The answer may come late, so the component is checked again before Setup is called on it.
    if (status != IAnalyticsService::Dependency::Available || !self) return;
    self->Setup();
  });
}

void AnalyticsManager::Setup() {
  auto service = Analytics();
  if (!service) return;
  Engine::Ref<AnalyticsManager> self(this);
  service->SubscribeTokenReceived([](const std::string& token) { AttributionManager::SetPushNotificationToken(token); });
  service->SubscribeMessageReceived([](const std::string&) {});
  // May run on a worker thread, so it captures nothing and writes just the atomic slot. When no id
  // comes, the slot keeps its previous value.
  service->GetInstallationId([](std::optional<std::string> id) {
    if (id) InstallIdSlot().store(std::make_shared<const std::string>(std::move(*id)));
  });
}

void AnalyticsManager::OnTokenReceived(const std::string& token) { AttributionManager::SetPushNotificationToken(token); }

// Connects both services and the data model's milestone port. It replaces whatever was installed
// but starts nothing: Init and Prepare do that.
void InstallDesktopAttribution() {
  AttributionManager::SetService(std::make_shared<DesktopAttributionService>());
  AnalyticsManager::SetService(std::make_shared<DesktopAnalyticsService>());
  Tarsk::AttributionTrackEventUtils::SetPort(std::make_shared<MilestonePort>());
}

}  // namespace Tarsk
