#pragma once
// The native utility plug-in's facades besides permissions (RequestPermission.h): the
// clipboard, the application's version code, the free space of the data partition, the used
// memory, a plain-text share and the plug-in's own local notifications. The plug-in is reached
// through IUtilityPlugin; the desktop form answers from the running system and logs what it
// cannot do (share, plug-in notifications).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrrinLib {

namespace AndroidClassName {
constexpr const char* PACKAGE_NAME = "com.orrinlib.";
constexpr const char* USED_MEMORY_CLASS_NAME = "com.orrinlib.UsedMemory";
constexpr const char* LOCAL_NOTIFICATION_CLASS_NAME = "com.orrinlib.LocalNotification";
constexpr const char* CLIPBOARD_CLASS_NAME = "com.orrinlib.Clipboard";
constexpr const char* BATTERY_STATUS_CLASS_NAME = "com.orrinlib.BatteryStatus";
constexpr const char* APP_DETAIL_SETTINGS_CLASS_NAME = "com.orrinlib.ApplicationDetailsSettings";
constexpr const char* ACTIVITY_LISTENER_CLASS_NAME = "com.orrinlib.LibMainActivityListener";
}  // namespace AndroidClassName

class IUtilityPlugin {
 public:
  virtual ~IUtilityPlugin() = default;
  virtual void SetText(const std::string& text) = 0;
  // None stands for a null answer.
  virtual std::optional<std::string> VersionCode() = 0;
  virtual std::int64_t StorageFreeSpace() = 0;
  virtual std::int64_t UsedMemory() = 0;
  virtual void MessageShare(const std::string& message) = 0;
  // "SendLocalNotification": delay, key, channel, ticker, title, message (the ticker first).
  virtual void SendLocalNotification(std::int32_t delay, std::int32_t key, const std::string& channel,
                                     const std::string& ticker, const std::string& title, const std::string& message) = 0;
  virtual void ClearNotification(std::int32_t key) = 0;
};

class DesktopUtilityPlugin final : public IUtilityPlugin {
 public:
  void SetText(const std::string& text) override;
  std::optional<std::string> VersionCode() override;
  std::int64_t StorageFreeSpace() override;
  // The resident set size in bytes.
  std::int64_t UsedMemory() override;
  void MessageShare(const std::string& message) override;
  void SendLocalNotification(std::int32_t delay, std::int32_t key, const std::string& channel, const std::string& ticker,
                             const std::string& title, const std::string& message) override;
  void ClearNotification(std::int32_t key) override;
};

// The plug-in in use (the desktop's until the platform installs its own; null puts it back).
void SetUtilityPlugin(std::shared_ptr<IUtilityPlugin> plugin);

class Clipboard {
 public:
  static void SetText(const std::string& text);
};

class ApplicationInfo {
 public:
  // "Not Define" when the plug-in answers none.
  static std::string VersionCode();
};

class Storage {
 public:
  static std::int64_t GetStorageFreeSpace();
};

class UsedMemory {
 public:
  static std::int64_t GetUsedMemory();
};

class Shara {
 public:
  static void MessageShare(const std::string& message);
};

class LocalNotification {
 public:
  static void RegisterForNotifications() {}
  static void Send(std::int32_t sec, std::int32_t key, const std::string& chanelId, const std::string& title,
                   const std::string& ticker, const std::string& message);
  static void Cancel(std::int32_t key);
  static void Cancel(const std::vector<std::int32_t>& keyList);
};

}  // namespace OrrinLib
