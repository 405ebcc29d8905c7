#pragma once
// Device screen services beside Engine::Screen: how long the device may sleep without
// input, the orientation the game asks for and which orientations automatic rotation may
// take, and the orientation the device reports. Safe area and dots per inch are Screen's.
// A platform that can act on the settings installs a port; headless, they are only kept.

#include <memory>

#include "engine/Math.h"

namespace Engine {

// Screen sleep timeout values besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

// What a platform does with the settings.
class IDeviceScreenPort {
 public:
  virtual ~IDeviceScreenPort() = default;
  virtual void ApplySleepTimeout(int timeout) = 0;
  virtual void ApplyOrientation(ScreenOrientation orientation) = 0;
};

class DeviceScreen {
 public:
  // SleepTimeout::NeverSleep, SystemSetting (the start) or a positive number of seconds;
  // anything else is an ArgumentOutOfRangeException.
  static int sleepTimeout();
  static void setSleepTimeout(int timeout);

  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation orientation);
  static bool autorotateToPortrait();
  static void setAutorotateToPortrait(bool v);
  static bool autorotateToPortraitUpsideDown();
  static void setAutorotateToPortraitUpsideDown(bool v);
  static bool autorotateToLandscapeLeft();
  static void setAutorotateToLandscapeLeft(bool v);
  static bool autorotateToLandscapeRight();
  static void setAutorotateToLandscapeRight(bool v);

  // What the device reports (Unknown where it cannot tell, as on a desktop).
  static DeviceOrientation deviceOrientation();
  static void SetDeviceOrientation(DeviceOrientation orientation);

  static Rect safeArea();
  static float dpi();

  // Null: settings are only kept.
  static void SetPort(std::shared_ptr<IDeviceScreenPort> port);
  static bool IsPortInstalled();
};

}  // namespace Engine
