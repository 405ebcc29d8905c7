#pragma once
// The one local (device) notification of the game: the reminder that stamina will be full,
// scheduled while the game is in the background. Screens hand the manager a pause callback;
// the manager calls it when the application is paused (true) or resumed (false). The device's
// notification service is reached through ILocalNotification; the desktop form logs what is
// asked and, when the fire time comes while the game still runs and a desktop notification
// service is on the session bus, shows the notification there.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;
  virtual void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description) = 0;
  // Cancels every scheduled notification, then every one shown.
  virtual void AllClear() = 0;
  // Posts a notification on the channel, to fire `elapsedTime` seconds from now.
  virtual void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                               std::int64_t elapsedTime, const std::string& cannelId) = 0;
  // Called once a frame by the manager (services that fire notifications themselves do nothing).
  virtual void Update() {}
};

// The desktop's notification service.
class DesktopLocalNotification final : public ILocalNotification {
 public:
  struct Scheduled {
    std::string title, message, channel;
    int badge = 0;
    std::chrono::system_clock::time_point fireTime;
  };
  void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description) override;
  void AllClear() override;
  void SetNotification(const std::string& title, const std::string& message, int badgeCount, std::int64_t elapsedTime,
                       const std::string& cannelId) override;
  void Update() override;
  const std::vector<Scheduled>& Pending() const { return m_Pending; }

 private:
  void Show(const Scheduled& notification);
  std::vector<Scheduled> m_Pending;
};

class LocalNotificationManager final : public Engine::Behaviour {
 public:
  static constexpr const char* CHANEL_ID = "local_notification_channel_id";
  static constexpr const char* DESCRIPTION = "通知";
  static constexpr const char* kObjectName = "LocalNotificationManager";
  // Accent colour of the notification (RGB 249, 57, 129) and its small icon.
  static constexpr const char* kSmallIcon = "icon_push_android";

  // The application's product name (the channel's and the desktop notification's title).
  static std::string TITLE();
  static void SetProductName(std::string name);
  // The notification service new managers use (the desktop's by default).
  static void SetNotificationService(std::function<std::shared_ptr<ILocalNotification>()> factory);

  static void Init();
  static void SetLocalNotification(System::Action<bool> onPause);
  // Whether a pause callback is held (none after Init).
  static bool HasLocalNotification();
  static void Send(std::int64_t time);
  static void Cancel();
  static LocalNotificationManager* Instance();
  static ILocalNotification* Service();

  // The home screen's pause callback: on pause, with stamina below its maximum and the option
  // on, schedules the reminder for the time stamina will be full; otherwise cancels.
  struct StaminaSnapshot {
    int current = 0;
    int max = 0;
    std::int64_t secondsToNextPoint = 0;
  };
  static System::Action<bool> StaminaReminder(std::function<StaminaSnapshot()> stamina, std::function<bool()> isOptionOn,
                                              std::function<std::int64_t()> recoverTime);
  static std::int64_t SecondsUntilFull(const StaminaSnapshot& stamina, std::int64_t recoverTime);

 protected:
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;

 private:
  System::Action<bool> m_OnPause;
};

}  // namespace Tarsk
