// The offline road to the member book: after the end of the service the title's album button
// opens the illustrated book of the members on a machine without any server.
#include <gtest/gtest.h>

#include "app/launch/testing/ClientRoadTest.h"
#include "mirqgamelib/Payment.h"
#include "tarsk/platform/MngMGLData.h"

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
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::MemberIllustrateListScene); }, 30)) << Trail();
  Picture("offline_member_book");
}

}  // namespace
