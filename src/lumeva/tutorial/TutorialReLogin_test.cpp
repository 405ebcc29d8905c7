// The login's check for a tutorial left after its first live without a made user: the server
// progress must be past 59 (LIVE, 60, or later), the tutorial not done and the user without a
// favourite card.
#include <gtest/gtest.h>

#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/system/InputManager.h"

namespace {

using namespace Tarsk;
using L = LOCAL_TUTORIAL_PROGRESS;

class TutorialReLoginTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    InputManager::Construct();
    TutorialController::Install();
    MngUserData::Init();
  }
};

TEST_F(TutorialReLoginTest, TheUserIsMadeAgainFromTheLiveCheckpointOn) {
  struct Case {
    const char* what;
    int serverProgress;
    bool userMade;
    bool tutorialDone;
    bool reLogin;
  } cases[] = {
      {"one before the live", 59, false, false, false},
      {"at the live", 60, false, false, true},
      {"after the live", 70, false, false, true},
      {"the user is made", 60, true, false, false},
      {"the tutorial is done", 60, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProtocolData::User user;
    user.favorite_master_card_id = c.userMade ? 1001 : 0;
    Protocol::OnUpdateUserNotify().Invoke(user);
    ASSERT_EQ(MngUserData::IsUserInitialized(), c.userMade);
    TutorialController::Agent().m_TutorialProgress = static_cast<TUTORIAL_PROGRESS>(c.serverProgress);
    TutorialController::Agent().DebugUpdateLocalProgress(c.tutorialDone ? L::DONE : L::NONE);
    EXPECT_EQ(MngLoginData::IsTutorialReLogin(), c.reLogin);
  }
}

}  // namespace
