/*
 * Checks which bridge answers are kept and which are asked for again, by counting the reads a
 * scripted bridge receives. SetUp installs a new ScriptedBridge for each test, which also empties
 * the cache the tests share. The last test swaps in the desktop bridge instead.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/native/Native.h"
#include "fenlow/native/testing/ScriptedBridge.h"

namespace Fenlow::Native {
namespace {

using Testing::ScriptedBridge;

class NativeTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    bridge = std::make_shared<ScriptedBridge>();
    Android::SetBridge(bridge);
  }
  std::shared_ptr<ScriptedBridge> bridge;
};

TEST_F(NativeTest, UsableValuesAreAskedForOnce) {
  EXPECT_EQ(Android::DeviceSdkVersion(), 34);
  EXPECT_EQ(Android::DeviceSdkVersion(), 34);
  EXPECT_EQ(Android::DeviceOsVersion(), "15");
  EXPECT_EQ(Android::DeviceOsVersion(), "15");
  EXPECT_EQ(Path::DataPath(), "/data/user/0/app/files");
  EXPECT_EQ(Path::DataPath(), "/data/user/0/app/files");
  EXPECT_EQ(bridge->sdkReads, 1);
  EXPECT_EQ(bridge->osReads, 1);
  EXPECT_EQ(bridge->pathReads, 1);
}

TEST_F(NativeTest, UnusableAnswersAreAskedForAgain) {
  // Level 0 and blank text are handed to the caller but not kept, so two reads reach the bridge
  // twice, and the level is logged twice.
  bridge->sdk = 0;
  bridge->os = "  ";
  Android::DeviceSdkVersion();
  Android::DeviceSdkVersion();
  EXPECT_EQ(bridge->sdkReads, 2);
  std::size_t lines = 0;
  for (const auto& e : logs) lines += e.message == "Android Device SDK Version = 0";
  EXPECT_EQ(lines, 2u);
  EXPECT_EQ(Android::DeviceOsVersion(), "  ");
  Android::DeviceOsVersion();
  EXPECT_EQ(bridge->osReads, 2);
  // The scripted external path starts as none, which leaves the slot open; the value set next is
  // therefore seen without installing a new bridge.
  EXPECT_FALSE(Path::ExternalCachePath().has_value());
  bridge->external = "/sdcard/cache";
  EXPECT_EQ(Path::ExternalCachePath(), "/sdcard/cache");
}

TEST_F(NativeTest, DesktopBridgeAnswersFromTheEngineFolders) {
  Android::SetBridge(nullptr);
  EXPECT_EQ(Path::DataPath(), Engine::Application::persistentDataPath().string());
  EXPECT_FALSE(Path::ExternalDataPath().has_value());
  EXPECT_FALSE(Android::DeviceOsVersion().empty());
  Android::Clipboard("code-123");  // no window system in tests: a warning, never the text
  for (const auto& e : logs) EXPECT_EQ(e.message.find("code-123"), std::string::npos);
}

}  // namespace
}  // namespace Fenlow::Native
