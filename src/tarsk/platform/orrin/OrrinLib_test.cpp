/*
 * Checks the facades against a recording plug-in and then the desktop plug-in against the running
 * system. The recorder writes calls as text with the arguments in the order received, which shows
 * any mix-up between the facade's order and the plug-in's.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/platform/orrin/OrrinLib.h"

namespace OrrinLib {
namespace {

struct RecordingPlugin final : IUtilityPlugin {
  std::vector<std::string> calls;
  // Empty at first, standing for a plug-in that has no version to give.
  std::optional<std::string> version;
  void SetText(const std::string& text) override { calls.push_back("SetText " + text); }
  std::optional<std::string> VersionCode() override { return version; }
  // 3 * 2^31 = 6442450944 does not fit in 32 bits, so a narrowing on the way to the caller would
  // show.
  std::int64_t StorageFreeSpace() override { return std::int64_t{3} << 31; }
  std::int64_t UsedMemory() override { return 1; }
  void MessageShare(const std::string& m) override { calls.push_back("share " + m); }
  void SendLocalNotification(std::int32_t delay, std::int32_t key, const std::string& channel, const std::string& ticker,
                             const std::string& title, const std::string& message) override {
    calls.push_back("send " + std::to_string(delay) + " " + std::to_string(key) + " " + channel + " " + ticker + " " +
                    title + " " + message);
  }
  void ClearNotification(std::int32_t key) override { calls.push_back("clear " + std::to_string(key)); }
};

class OrrinLibTest : public Testing::EngineTest {};

TEST_F(OrrinLibTest, FacadesPassTheirArgumentsInThePluginsOrder) {
  auto plugin = std::make_shared<RecordingPlugin>();
  SetUtilityPlugin(plugin);
  EXPECT_EQ(ApplicationInfo::VersionCode(), "Not Define");
  plugin->version = "204";
  EXPECT_EQ(ApplicationInfo::VersionCode(), "204");
  EXPECT_EQ(Storage::GetStorageFreeSpace(), 6442450944);
  LocalNotification::Send(60, 7, "ch", "Title", "Ticker", "Message");
  LocalNotification::Cancel(std::vector<std::int32_t>{});
  LocalNotification::Cancel(std::vector<std::int32_t>{3, 1});
  Clipboard::SetText("abc");
  // Ticker stands before Title although Send was given them the other way round, and the empty key
  // list left no entry.
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"send 60 7 ch Ticker Title Message", "clear 3", "clear 1", "SetText abc"}));
}

TEST_F(OrrinLibTest, DesktopPluginAnswersFromTheRunningSystem) {
  // Null selects the desktop plug-in.
  SetUtilityPlugin(nullptr);
  EXPECT_GT(Storage::GetStorageFreeSpace(), 0);
  EXPECT_GT(UsedMemory::GetUsedMemory(), 0);
  Shara::MessageShare("hello");
  // The share is the one call here that logs; the two size queries stay silent.
  EXPECT_EQ(CountLogs(Engine::LogType::Log), 1u);
}

}  // namespace
}  // namespace OrrinLib
