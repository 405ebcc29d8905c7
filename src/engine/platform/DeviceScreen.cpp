/*
 * Keeps the device's screen settings in one process-wide state and passes the sleep timeout and
 * the orientation on to a port when one is installed. These setters store the value first and then
 * call the port, so the getters answer the same with or without one. The automatic rotation flags
 * and the reported device orientation are stored only. Safe area and dots per inch are read from
 * Screen on each call.
 */
#include "engine/platform/DeviceScreen.h"

#include "engine/Screen.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {
struct DeviceState {
  int sleepTimeout = SleepTimeout::SystemSetting;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool toPortrait = true, toPortraitUpsideDown = true, toLandscapeLeft = true, toLandscapeRight = true;
  DeviceOrientation device = DeviceOrientation::Unknown;
  std::shared_ptr<IDeviceScreenPort> port;
};
// Built on first use, so it is ready however early another static initializer calls in.
DeviceState& D() {
  static DeviceState state;
  return state;
}
// A reset also drops the port, and the port is not told about the restored defaults.
System::StaticReset s_deviceScreenReset([] { D() = DeviceState{}; });
}  // namespace

int DeviceScreen::sleepTimeout() { return D().sleepTimeout; }

void DeviceScreen::setSleepTimeout(int timeout) {
  // Checked before anything is stored: 0 and -3 throw and leave the old value in place, while -1,
  // -2 and 30 pass.
  if (timeout <= 0 && timeout != SleepTimeout::NeverSleep && timeout != SleepTimeout::SystemSetting)
    throw System::ArgumentOutOfRangeException("sleepTimeout: NeverSleep, SystemSetting or a positive number of seconds");
  D().sleepTimeout = timeout;
  if (D().port) D().port->ApplySleepTimeout(timeout);
}

ScreenOrientation DeviceScreen::orientation() { return D().orientation; }
void DeviceScreen::setOrientation(ScreenOrientation orientation) {
  D().orientation = orientation;
  if (D().port) D().port->ApplyOrientation(orientation);
}

bool DeviceScreen::autorotateToPortrait() { return D().toPortrait; }
void DeviceScreen::setAutorotateToPortrait(bool v) { D().toPortrait = v; }
bool DeviceScreen::autorotateToPortraitUpsideDown() { return D().toPortraitUpsideDown; }
void DeviceScreen::setAutorotateToPortraitUpsideDown(bool v) { D().toPortraitUpsideDown = v; }
bool DeviceScreen::autorotateToLandscapeLeft() { return D().toLandscapeLeft; }
void DeviceScreen::setAutorotateToLandscapeLeft(bool v) { D().toLandscapeLeft = v; }
bool DeviceScreen::autorotateToLandscapeRight() { return D().toLandscapeRight; }
void DeviceScreen::setAutorotateToLandscapeRight(bool v) { D().toLandscapeRight = v; }

DeviceOrientation DeviceScreen::deviceOrientation() { return D().device; }
void DeviceScreen::SetDeviceOrientation(DeviceOrientation orientation) { D().device = orientation; }

Rect DeviceScreen::safeArea() { return Screen::safeArea(); }
float DeviceScreen::dpi() { return Screen::dpi(); }

// Settings made earlier are not replayed: a timeout of 30 set before the port arrives reaches it
// only when it is set again.
void DeviceScreen::SetPort(std::shared_ptr<IDeviceScreenPort> port) { D().port = std::move(port); }
bool DeviceScreen::IsPortInstalled() { return D().port != nullptr; }

}  // namespace Engine
