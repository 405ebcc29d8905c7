// The external browser port and the device screen settings.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/platform/DeviceScreen.h"
#include "engine/platform/ExternalBrowser.h"
#include "engine/Screen.h"

namespace {

using namespace Engine;

// Accepts whatever it is given, so a false from OpenURL in these tests comes from the check in
// front of the port.
struct RecordingBrowser final : IExternalBrowserPort {
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

struct AddressCase {
  const char* url;
  bool web;
};

class AddressTest : public Testing::EngineTest, public ::testing::WithParamInterface<AddressCase> {};

// For each address, the check, the result of OpenURL and the number of calls on the port have to
// agree.
TEST_P(AddressTest, OnlyWebAddressesReachThePort) {
  const AddressCase& c = GetParam();
  auto port = std::make_shared<RecordingBrowser>();
  ExternalBrowser::SetPort(port);
  EXPECT_EQ(ExternalBrowser::IsWebAddress(c.url), c.web) << c.url;
  EXPECT_EQ(ExternalBrowser::OpenURL(c.url), c.web) << c.url;
  EXPECT_EQ(port->opened.size(), c.web ? 1u : 0u);
  // Only OpenURL warns about a refused address; IsWebAddress is silent. The count is taken before
  // the direct call on the desktop port below, which logs a warning of its own.
  EXPECT_EQ(CountLogs(LogType::Warning), c.web ? 0u : 1u);
  // The desktop port refuses the same addresses itself, before starting anything.
  if (!c.web) {
    EXPECT_FALSE(DesktopBrowserPort("/nonexistent/opener").Open(c.url));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressTest,
                         ::testing::Values(AddressCase{"https://example.com/help?id=3", true},
                                           AddressCase{"http://example.com", true},
                                           AddressCase{"HTTPS://Example.com/", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"mailto:someone@example.com", false},
                                           AddressCase{"--help", false},
                                           AddressCase{"https://", false},
                                           AddressCase{"https:///path", false},
                                           AddressCase{"https://example.com/a b", false},
                                           AddressCase{"https://example.com/\n--x", false},
                                           AddressCase{" https://example.com", false},
                                           AddressCase{"", false},
                                           AddressCase{"httpx://example.com", false}));

using PlatformTest = Testing::EngineTest;

TEST_F(PlatformTest, DesktopPortStartsTheOpenerWithTheAddressAsItsArgument) {
  // "true" is a standard command that ignores its arguments and exits at once, so the start
  // succeeds without opening a browser. It is found through PATH.
  EXPECT_TRUE(DesktopBrowserPort("true").Open("https://example.com"));
  EXPECT_FALSE(DesktopBrowserPort("/nonexistent/opener").Open("https://example.com"));
}

// Keeps each applied value in order, so a test can see both what reached the port and what did
// not.
struct RecordingScreen final : IDeviceScreenPort {
  std::vector<int> timeouts;
  std::vector<ScreenOrientation> orientations;
  void ApplySleepTimeout(int t) override { timeouts.push_back(t); }
  void ApplyOrientation(ScreenOrientation o) override { orientations.push_back(o); }
};

TEST_F(PlatformTest, DeviceScreenSettings) {
  // The defaults hold only while no earlier test's settings remain in the static state.
  EXPECT_EQ(DeviceScreen::sleepTimeout(), SleepTimeout::SystemSetting);
  EXPECT_EQ(DeviceScreen::deviceOrientation(), DeviceOrientation::Unknown);
  auto port = std::make_shared<RecordingScreen>();
  DeviceScreen::SetPort(port);
  DeviceScreen::setSleepTimeout(SleepTimeout::NeverSleep);
  DeviceScreen::setSleepTimeout(30);
  // Neither 0 nor -3 may reach the port or replace the kept value, so the port has seen only -1
  // and 30, and 30 is still current.
  EXPECT_THROW(DeviceScreen::setSleepTimeout(0), System::ArgumentOutOfRangeException);
  EXPECT_THROW(DeviceScreen::setSleepTimeout(-3), System::ArgumentOutOfRangeException);
  EXPECT_EQ(port->timeouts, (std::vector<int>{SleepTimeout::NeverSleep, 30}));
  EXPECT_EQ(DeviceScreen::sleepTimeout(), 30);
  DeviceScreen::setOrientation(ScreenOrientation::LandscapeLeft);
  DeviceScreen::setAutorotateToPortrait(false);
  // Only the orientation was passed on; turning off rotation to portrait made no call on the port.
  EXPECT_EQ(port->orientations, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft}));
  EXPECT_FALSE(DeviceScreen::autorotateToPortrait());
  EXPECT_TRUE(DeviceScreen::autorotateToLandscapeRight());
  DeviceScreen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(DeviceScreen::deviceOrientation(), DeviceOrientation::LandscapeRight);
  // Set through Screen and read through DeviceScreen, which holds no copy of its own.
  Screen::SetSafeArea({10, 0, 1900, 1080});
  EXPECT_EQ(DeviceScreen::safeArea(), Rect(10, 0, 1900, 1080));
}

}  // namespace
