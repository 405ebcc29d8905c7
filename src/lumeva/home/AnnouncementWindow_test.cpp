// The close step of the announcement window against the API test peer: the home record is
// brought up to date under one input lock, which every ending releases.
#include <gtest/gtest.h>

#include "lumeva/home/HomeScene.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/system/InputManager.h"

namespace {

class AnnouncementCloseTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Tarsk::InputManager::Construct();
    window = Engine::SceneObject::Create("AnnouncementWindow")->AddComponent<Tarsk::Home::AnnouncementWindow>();
  }
  // The home record with the new-announcement flag as given.
  void LoadHome(bool newAnnouncement) {
    Answer("home", newAnnouncement ? R"({"home": {"new_announcement_flag": 1}})" : R"({"home": {}})");
    bool done = false;
    Tarsk::MngHomeData::SendGetHomeData(true, [&done] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_EQ(Tarsk::MngHomeData::IsNewAnnouncement(), newAnnouncement);
  }
  // Runs one close to its end and returns how often the callback ran. RunUntil's result goes
  // unchecked because a close that never ends returns 0, which the callers' comparison with 1
  // catches. The five extra frames give a second callback time to show up as 2.
  int Close() {
    const std::size_t before = peer->Attempts().size();
    int closed = 0;
    window->CloseSendAnnouncement([&closed] { ++closed; });
    // The lock has to be held as soon as CloseSendAnnouncement returns, before another frame has
    // run.
    EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
    RunUntil([&] { return closed > 0; });
    Frames(5);
    // Only attempts made after the call are kept, so the home request of LoadHome stays out of the
    // routes.
    for (std::size_t i = before; i < peer->Attempts().size(); ++i) routes.push_back(peer->Attempts()[i].route);
    return closed;
  }
  Tarsk::Home::AnnouncementWindow* window = nullptr;
  std::vector<std::string> routes;
};

TEST_F(AnnouncementCloseTest, WithoutNewAnnouncementsOnlyTheHomeRecordIsAskedFor) {
  LoadHome(false);
  EXPECT_EQ(Close(), 1);
  EXPECT_EQ(routes, std::vector<std::string>{"home"});
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(AnnouncementCloseTest, WithNewAnnouncementsTheirStateComesFirst) {
  LoadHome(true);
  EXPECT_EQ(Close(), 1);
  EXPECT_EQ(routes, (std::vector<std::string>{"home_announcement", "home"}));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(AnnouncementCloseTest, AFailedRequestStillReleasesTheLockAndEndsTheCloseOnce) {
  for (const char* failing : {"home_announcement", "home"}) {
    LoadHome(true);
    // Set after LoadHome, which itself needs a good answer for home.
    Fail(failing);
    routes.clear();
    EXPECT_EQ(Close(), 1) << failing;
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << failing;
    // When home_announcement is refused it is also the last route: the close ends there and does
    // not go on to ask for home.
    EXPECT_EQ(routes.back(), failing);
  }
}

}  // namespace
