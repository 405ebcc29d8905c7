/*
 * Checks the order and timing of notices with two fake channels that write what they show into one
 * shared list. A shown notice stays until a test calls Finish or the manager calls Skip, so each
 * test decides when the queue moves on. Automatic notices need a frame as well, since the manager
 * starts them from Update.
 */
#include "tarsk/ui/notice/NoticeManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

// A channel that shows a notice until the test or a skip completes it.
class TestChannel : public Fenlow::FenlowBehaviour, public Notice::INoticeChannel {
 public:
  NoticeChannelName name = NoticeChannelName::MissionClear;
  // Owned by the fixture and shared by both channels, so the list gives the order across channels;
  // it must be set before the first Play.
  std::vector<std::string>* shown = nullptr;
  int skips = 0;
  System::Action<> pending;

  bool IsIdle() const override { return !pending; }
  NoticeChannelName ChannelName() const override { return name; }
  void Initialize() override {}
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<>, System::Action<> onComplete) override {
    // The cast throws for anything but a std::string, so tests wrap their literals and Source
    // builds strings.
    shown->push_back(std::any_cast<std::string>(arg));
    pending = std::move(onComplete);
  }
  void Skip() override {
    ++skips;
    Finish();
  }
  void Finish() {
    // Taken out and cleared before the call, because completing a notice can start the next one on
    // this same channel. With a shown and b waiting, the call plays b, which sets pending again;
    // clearing it afterwards would lose b's callback.
    const auto done = std::move(pending);
    pending = nullptr;
    done.Call();
  }
};

class Source : public Notice::IAutoNoticeSource {
 public:
  std::vector<std::uint32_t> MissionNotices(const std::vector<std::uint32_t>& ids) override { return Pick(ids, false); }
  std::vector<std::uint32_t> ChatNotices(const std::vector<std::uint32_t>& ids) override { return Pick(ids, true); }
  std::any CreateChatInput(const std::vector<std::uint32_t>& ids) override { return Text("chat", ids); }
  std::any CreateMissionInput(const std::vector<std::uint32_t>& ids) override { return Text("mission", ids); }

 private:
  // Ids of 100 and up are chat missions.
  static std::vector<std::uint32_t> Pick(const std::vector<std::uint32_t>& ids, bool chat) {
    std::vector<std::uint32_t> out;
    // An id is kept when its side of 100 matches the wanted kind: from 1, 100, 2 the chat pick
    // gives 100 and the mission pick 1, 2.
    for (auto id : ids)
      if ((id >= 100) == chat) out.push_back(id);
    return out;
  }
  static std::string Text(const char* kind, const std::vector<std::uint32_t>& ids) {
    std::string s = kind;
    for (auto id : ids) s += " " + std::to_string(id);
    return s;
  }
};

class NoticeTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* o = Engine::SceneObject::Create("Notice");
    mission = o->AddComponent<TestChannel>();
    mission->shown = &shown;
    chat = o->AddComponent<TestChannel>();
    // The name must be set before SetChannels, which files each channel under the name it reports
    // then; otherwise both would be MissionClear and this one would be left out.
    chat->name = NoticeChannelName::ChatNotice;
    chat->shown = &shown;
    manager = o->AddComponent<NoticeManager>();
    // Only these two names have a channel, which leaves GroupExp free for the dropped notice test.
    manager->SetChannels({mission, chat});
    NoticeManager::SetAutoNoticeSource(std::make_shared<Source>());
  }
  std::vector<std::string> shown;
  TestChannel* mission = nullptr;
  TestChannel* chat = nullptr;
  NoticeManager* manager = nullptr;
};

TEST_F(NoticeTest, PushesShowOneAtATimeInOrder) {
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("a"));
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("b"));
  NoticeManager::Push(NoticeChannelName::ChatNotice, std::string("c"));
  EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(NoticeManager::IsNoticing());
  // Finish completes a, and the manager plays b inside that same call, so no frame is needed
  // between the checks.
  mission->Finish();
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b"}));
  mission->Finish();
  chat->Finish();
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(NoticeManager::IsNoticing());
}

TEST_F(NoticeTest, InsertSkipsTheShownNoticeAndGoesBeforeTheWaitingOnes) {
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("a"));
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("b"));
  // The skip completes a at once and urgent starts within it, ahead of b. The single skip shows
  // that urgent itself is not skipped by its own insertion.
  NoticeManager::Insert(NoticeChannelName::ChatNotice, std::string("urgent"));
  EXPECT_EQ(mission->skips, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "urgent"}));
  chat->Finish();
  EXPECT_EQ(shown.back(), "b");
}

TEST_F(NoticeTest, NoticeWithoutChannelIsDroppedAndTheNextWaits) {
  // This notice leaves the queue before its channel is looked up, so it neither marks the manager
  // busy nor stands in the way of a.
  NoticeManager::Push(NoticeChannelName::GroupExp, std::string("lost"));
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("a"));
  EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
}

TEST_F(NoticeTest, ClearEmptiesTheQueueAndSkipsEveryChannel) {
  // Nothing is shown yet, but Clear skips idle channels too, so each counts one skip and Finish
  // runs with an empty callback.
  NoticeManager::Clear();
  EXPECT_EQ(mission->skips, 1);
  EXPECT_EQ(chat->skips, 1);
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("a"));
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("b"));
  // The skip completes a, yet b does not appear because the queue was emptied first.
  NoticeManager::Clear();
  EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
  EXPECT_EQ(manager->QueueCount(), 0u);
}

TEST_F(NoticeTest, AutomaticNoticesShowChatFirstThenOneToastPerMission) {
  NoticeManager::RegistAutoNoticeQueue({1, 100, 2, 101, 3});
  NoticeManager::StartAutoNotice();
  Frames();
  EXPECT_EQ(shown, (std::vector<std::string>{"chat 100 101"}));
  // Each round ends the shown toast and runs Update for the next one: chat, then missions 1 and 2,
  // are finished. Mission 3 is still on screen at the end, but the flag is already down because
  // the lists ran empty when it was pushed.
  for (int i = 0; i < 3; ++i) {
    (i == 0 ? chat : mission)->Finish();
    Frames();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"chat 100 101", "mission 1", "mission 2", "mission 3"}));
  EXPECT_FALSE(manager->AutoNoticeStartFlag());
  EXPECT_TRUE(manager->IsAutoNoticeEmpty());
}

TEST_F(NoticeTest, StopKeepsTheAutomaticListsForALaterStart) {
  NoticeManager::RegistAutoNoticeQueue({1, 2});
  // Registering alone shows nothing; Update waits for the start flag.
  Frames(3);
  EXPECT_TRUE(shown.empty());
  NoticeManager::StartAutoNotice();
  Frames();
  // Mission 1 is on screen and 2 is still listed. Stopping lets 1 finish normally but holds 2 back
  // until the next start.
  NoticeManager::StopAutoNotice();
  mission->Finish();
  Frames(3);
  EXPECT_EQ(shown.size(), 1u);
  NoticeManager::StartAutoNotice();
  Frames();
  EXPECT_EQ(shown.size(), 2u);
}

// Uses no fixture, so no manager is made here and Instance() has to be null, even after fixture
// tests in the same process.
TEST(NoticeManagerMissing, OperationsWithoutAManagerDoNothing) {
  NoticeManager::Push(NoticeChannelName::MissionClear, std::string("a"));
  NoticeManager::Clear();
  NoticeManager::StartAutoNotice();
  EXPECT_FALSE(NoticeManager::IsNoticing());
  EXPECT_EQ(NoticeManager::GetNoticeRect(NoticeChannelName::MissionClear, 0), nullptr);
}

}  // namespace
