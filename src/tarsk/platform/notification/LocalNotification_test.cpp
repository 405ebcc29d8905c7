/*
 * Checks the notification manager through the engine's pause event and frames.
 * RecordingNotification writes each scheduling, clearing and channel call as a line of text, and
 * the fixture installs a factory that hands out that same object, so a test can read what the
 * manager asked for. The last test removes the factory to exercise the desktop service and its
 * pending list.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Player.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"

namespace Tarsk {
namespace {

struct RecordingNotification final : ILocalNotification {
  std::vector<std::string> calls;
  void RegisterChannel(const std::string& id, const std::string& title, const std::string& description) override {
    calls.push_back("channel " + id + " " + title + " " + description);
  }
  void AllClear() override { calls.push_back("clear"); }
  void SetNotification(const std::string& title, const std::string& message, int badge, std::int64_t time,
                       const std::string& channel) override {
    calls.push_back("send " + title + "|" + message + " " + std::to_string(badge) + " " + std::to_string(time) + " " + channel);
  }
};

class LocalNotificationTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service = std::make_shared<RecordingNotification>();
    // Only stores the factory; the service is fetched when a test first makes the manager need
    // one.
    LocalNotificationManager::SetNotificationService([this] { return service; });
  }
  std::shared_ptr<RecordingNotification> service;
};

TEST_F(LocalNotificationTest, FirstInitClearsAndRegistersTheChannelLaterOnesOnlyDropTheCallback) {
  int pauses = 0;
  // No manager exists yet, so this call runs Init, which clears before it registers the channel.
  LocalNotificationManager::SetLocalNotification([&](bool) { ++pauses; });
  EXPECT_EQ(service->calls, (std::vector<std::string>{"clear", "channel local_notification_channel_id Lumeva 通知"}));
  Engine::Player::SetPause(true);
  EXPECT_EQ(pauses, 1);
  LocalNotificationManager::Init();
  // The callback was dropped by the second Init, so the resume is not counted.
  Engine::Player::SetPause(false);
  EXPECT_EQ(pauses, 1);
  // Still the two calls of the first Init; the second one did not touch the service.
  EXPECT_EQ(service->calls.size(), 2u);
  LocalNotificationManager::Send(0);
  // Both texts come out empty here, which leaves just the separator between title and message.
  EXPECT_EQ(service->calls.back(), "send | 1 0 local_notification_channel_id");
}

TEST_F(LocalNotificationTest, HomeReminderSchedulesUntilFullOrCancels) {
  struct Case {
    LocalNotificationManager::StaminaSnapshot stamina;
    bool option;
    bool pause;
    std::string last;
  };
  const std::vector<Case> cases{
      {{7, 10, 40}, true, true, "send | 1 640 local_notification_channel_id"},  // 40 + 300 * 2
      {{10, 10, 0}, true, true, "clear"},                                       // already full
      {{3, 10, 10}, false, true, "clear"},                                      // option off
      {{3, 10, 10}, true, false, "clear"},                                      // resumed
  };
  for (const auto& c : cases) {
    // The lambdas refer to the loop's case, so they are valid only within this round; the next
    // round replaces the callback before pausing again.
    LocalNotificationManager::SetLocalNotification(LocalNotificationManager::StaminaReminder(
        [&] { return c.stamina; }, [&] { return c.option; }, [] { return std::int64_t{300}; }));
    Engine::Player::SetPause(c.pause);
    // Only the last call is compared, since the first round also records the clear and channel of
    // Init.
    EXPECT_EQ(service->calls.back(), c.last);
  }
}

TEST_F(LocalNotificationTest, DesktopFormKeepsScheduledNotificationsUntilDueOrCleared) {
  // An empty factory makes the manager fall back to the desktop service.
  LocalNotificationManager::SetNotificationService(nullptr);
  LocalNotificationManager::Send(3600);
  auto* desktop = dynamic_cast<DesktopLocalNotification*>(LocalNotificationManager::Service());
  ASSERT_NE(desktop, nullptr);
  ASSERT_EQ(desktop->Pending().size(), 1u);
  Frames();
  // The notification an hour ahead must survive the frame updates.
  EXPECT_EQ(desktop->Pending().size(), 1u);
  // A delay of 0 is due at once, so the following frames show and remove it while the hour-long
  // one stays.
  LocalNotificationManager::Send(0);
  Frames();
  EXPECT_EQ(desktop->Pending().size(), 1u);  // the due one was shown
  LocalNotificationManager::Cancel();
  EXPECT_TRUE(desktop->Pending().empty());
}

}  // namespace
}  // namespace Tarsk
