// The offline road to the member book: after the end of the service the title's album button
// opens the illustrated book of the members on a machine without any server.
#include <gtest/gtest.h>

#include "app/launch/testing/ClientRoadTest.h"
#include "mirqgamelib/Payment.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace {

using App::Testing::ClientDriver;

class OfflineBookRoad : public App::Testing::ClientRoadTest {};

TEST_F(OfflineBookRoad, TheOfflineAlbumButtonOpensTheMemberBook) {
  Boot({});
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  // The start scene handed the build's settings to the platform library, which the resets
  // after the logo initialised.
  ASSERT_NE(Tarsk::MngMGLData::PaymentInfo(), nullptr);
  EXPECT_TRUE(MirqGameLib::Payment::isInitialized());
  Tap("Album");
  // After the end of the service the change of screen passes without a wipe.
  bool wiped = false;
  ASSERT_TRUE(Until([&wiped] {
    wiped = wiped || Lumeva::WipeSystem::IsActive();
    return SettledOn(Tarsk::SceneType::MemberIllustrateListScene);
  }, 30)) << Trail();
  EXPECT_FALSE(wiped) << "a wipe covered the offline album's change of screen";
  Picture("offline_member_book");
}

// The title list button opens the player's titles over the title, with the header's back
// button; a title shows its change dialog, whose choice is closed after the end of the
// service, and the back button brings the offline buttons back.
TEST_F(OfflineBookRoad, TheOfflineTitleListButtonOpensTheTitlesAndItsBackButtonCloses) {
  // The titles the last online session left in the offline save.
  auto& offline = Tarsk::MngSaveData::OfflineGameSaveData();
  offline.UpdateTitleList({1, 2, 3, 5});
  offline.Save();
  Boot({});
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  Tap("Buttons/TitleList");
  ASSERT_TRUE(Until([] { return ShownIdle("TitleListScene/TitleList") && ShownIdle("MainHeader/Back"); }, 30)) << Trail();
  // After the end of the service the header names the list and shows no player status.
  EXPECT_FALSE(ClientDriver::Shown("MainHeader/UserStatus"));
  EXPECT_FALSE(ClientDriver::Shown("MainHeader/Menu"));
  Tap("TitleList/Tab1");
  driver.Run(kSecond / 2);
  Picture("offline_title_list");
  Tap("ScrollItem0/TitleListItem(Clone)");  // the first row of the list
  ASSERT_TRUE(Until([] { return ShownIdle("TitleChangeDialog/Select"); }, 10)) << Trail();
  Tap("TitleChangeDialog/Select");
  driver.Run(kSecond / 2);
  EXPECT_TRUE(ClientDriver::Shown("TitleChangeDialog/Select")) << "the choice is closed after the end of the service";
  Tap("TitleChangeDialog/Cancel");
  ASSERT_TRUE(Until([] { return !ClientDriver::Shown("TitleChangeDialog") && ClientDriver::Idle(); }, 10)) << Trail();
  Tap("MainHeader/Back");
  ASSERT_TRUE(Until([] { return !Engine::SceneManager::GetSceneByName("TitleListScene").IsValid() && ShownIdle("Offline"); }, 30))
      << Trail();
  EXPECT_EQ(ClientDriver::ActiveScene(), "TitleScene");
}

}  // namespace
