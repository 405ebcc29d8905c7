#pragma once
// Install attribution and milestone and revenue events through the attribution service, and
// the analytics, crash-reporting and push-messaging service. Both services are platform
// components reached through ports (IAttributionService, IAnalyticsService); the desktop has
// neither, and their desktop forms log what they are asked (push tokens and the app token are
// never logged in the clear). The app token is a setting with a built-in default.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bramblet/ConfigObject.h"
#include "bramblet/JsonRecord.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

// --- attribution ------------------------------------------------------------------------------

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionServiceConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Error;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
  std::optional<std::string> defaultTracker;
};

struct AttributionEvent {
  std::string token;
  std::optional<double> revenue;
  std::string currency;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void Start(const AttributionServiceConfig& config) = 0;
  virtual void SetEnabled(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetOfflineMode(bool offline) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void GdprForgetMe() = 0;
  virtual std::string GetIdfa() const = 0;
  // Answers once, on the main thread.
  virtual void GetGoogleAdId(System::Action<const std::string&> success) = 0;
  virtual std::string GetAdid() const = 0;
  virtual void SetPushToken(const std::string& token) = 0;
};

// The desktop's attribution service: every ask is logged; no identifiers exist.
class DesktopAttributionService final : public IAttributionService {
 public:
  void Start(const AttributionServiceConfig& config) override;
  void SetEnabled(bool enable) override;
  bool IsEnabled() const override { return m_Enabled; }
  void SetOfflineMode(bool offline) override;
  void TrackEvent(const AttributionEvent& event) override;
  void GdprForgetMe() override;
  std::string GetIdfa() const override { return ""; }
  void GetGoogleAdId(System::Action<const std::string&> success) override;
  std::string GetAdid() const override { return ""; }
  void SetPushToken(const std::string& token) override;

 private:
  bool m_Enabled = true;
};

struct AttributionConfigJson {
  std::string token;
  std::string tracker;
  const std::string& Token() const { return token; }
  const std::string& Tracker() const { return tracker; }
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("token", &AttributionConfigJson::token),
                           Bramblet::Field("tracker", &AttributionConfigJson::tracker));
  }
  std::string ToString() const;
};

class AttributionConfigObject final : public Bramblet::ConfigObject<AttributionConfigJson> {
 public:
  static constexpr const char* kPath = "Config/AttributionConfigObject";
  // The payload; an empty configuration when the asset is missing or does not read.
  static std::shared_ptr<const AttributionConfigJson> Get();
};

class AttributionManager {
 public:
  static constexpr const char* kDefaultAppToken = "lumevaappkey";

  // The app token at the service (a setting of the build; never logged).
  static std::string AppToken();
  static void SetAppToken(std::string token);
  static void SetService(std::shared_ptr<IAttributionService> service);
  // The master switch every operation checks (on by default).
  static void SetSdkEnable(bool enable);
  static bool IsInitialized();

  static void Init();
  static void SetEnabled(bool enable);
  static bool IsEnabled();
  static void SetOfflineMode(bool offline);
  static void TrackEvent(const AttributionEvent& event);
  static void GdprForgetMe();
  static std::string GetIdfa();
  static void GetGoogleAdId(System::Action<const std::string&> success);
  static std::string GetAdid();
  static void SetPushNotificationToken(const std::string& deviceToken);
};

// The shop billing's payment log as the first-charge event needs it.
class IPaymentLogPort {
 public:
  virtual ~IPaymentLogPort() = default;
  // Answers the number of transactions of the page, or onError; once, on the main thread.
  virtual void QueryPaymentLog(int length, int page, System::Action<int> onSuccess, System::Action<> onError) = 0;
};

namespace AttributionTrackEventUtils {
// Sends one event with the tracking id, without revenue.
void Tracking(const std::string& trackingId);
// The revenue of a sale, and on the player's first purchase the first-charge event.
void PaymentTrackEvent(double price, const std::string& currencyCode);
void SetPaymentLogPort(std::shared_ptr<IPaymentLogPort> port);
}  // namespace AttributionTrackEventUtils

// --- analytics --------------------------------------------------------------------------------

class IAnalyticsService {
 public:
  enum class Dependency { Available = 0, Disabled = 1, Invalid = 2, Missing = 3, Permission = 4, UpdateRequired = 5,
                          Updating = 6, Other = 7 };
  virtual ~IAnalyticsService() = default;
  // Answers once, on the main thread.
  virtual void CheckDependencies(System::Action<Dependency> onResult) = 0;
  virtual void SubscribeTokenReceived(System::Action<const std::string&> onToken) = 0;
  virtual void SubscribeMessageReceived(System::Action<const std::string&> onMessage) = 0;
  // Answers once, on any thread; none when the request failed.
  virtual void GetInstallationId(std::function<void(std::optional<std::string>)> onResult) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

// The desktop's analytics service: available, an installation id made once and kept in the
// preferences (handed over from a worker thread, as the service does), every ask logged.
class DesktopAnalyticsService final : public IAnalyticsService {
 public:
  static constexpr const char* kInstallationIdKey = "lumeva.analytics.installation_id";
  void CheckDependencies(System::Action<Dependency> onResult) override;
  void SubscribeTokenReceived(System::Action<const std::string&> onToken) override;
  void SubscribeMessageReceived(System::Action<const std::string&> onMessage) override;
  void GetInstallationId(std::function<void(std::optional<std::string>)> onResult) override;
  void SetUserId(const std::string& userId) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
};

class AnalyticsManager : public Fenlow::FenlowBehaviour {
 public:
  static void SetService(std::shared_ptr<IAnalyticsService> service);
  // The installation id sent in the "LUMEVA-CRASH-REPORTER" header; empty until the service
  // has answered. Safe from any thread.
  static std::string InstallId();
  static void SetUserId(std::uint64_t userId);
  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void TestCrash() {}

  void Prepare();
  void Setup();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string&) {}

 protected:
  void Start() override { Prepare(); }
};

// Installs the desktop attribution and analytics services and the milestone port of the data
// model (which sends through the attribution manager and logs through analytics).
void InstallDesktopAttribution();

}  // namespace Tarsk
