#pragma once
// Location check-in: the device location service as a port of the client (the desktop has no
// sensor: its form gives the position the player states in the settings file, or says it has
// none), one position fix with a bounded wait, and the two server calls of the campaigns. A
// position goes only into the check-in request; it is neither logged nor kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/recv/RecvLocationReceiveR.h"

namespace Lumeva::LocationInformation {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

// The device's location service, as a platform offers it.
class ILocationService {
 public:
  virtual ~ILocationService() = default;
  // Whether the user allows location use.
  virtual bool IsEnabledByUser() const = 0;
  // Starts the service with its default accuracy (a platform may ask for permission here).
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual LocationServiceStatus Status() const = 0;
  // The last fix: latitude, longitude.
  virtual std::pair<float, float> LastFix() const = 0;
};

// The desktop form. A desktop has no location sensor: the player states where they are (the
// launch setting "location", latitude and longitude in degrees). With that position location
// use is enabled, a start has the service running and its fix is the position; without one
// location use is never enabled, a start only says so in the log, and a check-in ends as not
// allowed.
class DesktopLocationService final : public ILocationService {
 public:
  explicit DesktopLocationService(std::optional<std::pair<float, float>> position = std::nullopt) : m_Position(position) {}
  bool IsEnabledByUser() const override { return m_Position.has_value(); }
  void Start() override;
  void Stop() override { m_Running = false; }
  LocationServiceStatus Status() const override { return m_Running ? LocationServiceStatus::Running : LocationServiceStatus::Stopped; }
  std::pair<float, float> LastFix() const override { return m_Position.value_or(std::pair<float, float>{0.0f, 0.0f}); }

 private:
  std::optional<std::pair<float, float>> m_Position;
  bool m_Running = false;
};

class LocationPort {
 public:
  static ILocationService& Service();
  // Null puts the desktop form back.
  static void Install(std::shared_ptr<ILocationService> service);
  static bool IsInstalled();
};

class LocationInformationManager {
 public:
  enum class LocationResult : std::int32_t { None = 0, Invalid = 1, Timeout = 2, Failed = 3, Success = 4 };
  static constexpr int TIME_OUT_SECONDS = 20;
  using Position = std::pair<float, float>;

  // One fix under way; Cancel drops it (its callbacks are not called any more).
  class Fix {
   public:
    void Cancel() { m_Cancelled = true; }
    bool IsRunning() const { return !m_Cancelled && !m_Done; }

   private:
    friend class LocationInformationManager;
    bool m_Cancelled = false;
    bool m_Done = false;
    bool m_EnabledAtStart = false;
    bool m_RestartPending = false;
    int m_Remaining = TIME_OUT_SECONDS;
  };
  using FixHandle = std::shared_ptr<Fix>;

  // Takes one fix and calls exactly one of the callbacks, then stops the service.
  static FixHandle StartGetLocation(System::Action<Position> onSuccess, System::Action<LocationResult> onFailed);
  static void StopGetLocation();
  // Starts the service and waits (one-second steps, at most TIME_OUT_SECONDS) for a fix.
  static FixHandle StartLocationService(System::Action<LocationResult, Position> onComplete);

 private:
  static void Step(const FixHandle& fix, const System::Action<LocationResult, Position>& onComplete);
};

class MngLocationData {
 public:
  static constexpr std::int32_t LOCATION_RESULT_SUCCESS = 0;
  static constexpr std::int32_t LOCATION_RESULT_FAILED = 1;
  static constexpr std::int32_t LOCATION_RESULT_DIFFERENT = 2;
  static constexpr std::int32_t LOCATION_RESULT_RECEIVED = 3;
  static constexpr std::int32_t LOCATION_RESULT_OUT_OF_TERM = 4;

  static void SendGetLocation(System::Action<const std::vector<std::uint32_t>&> onSuccess,
                              System::Action<Tarsk::RESULT_CODE> onFailure = nullptr);
  static void SendReceiveLocation(float lat, float lng, std::uint32_t locationId,
                                  System::Action<const Tarsk::RecvLocationReceiveRData&> onSuccess,
                                  System::Action<Tarsk::RESULT_CODE> onFailure = nullptr);
};

}  // namespace Lumeva::LocationInformation
