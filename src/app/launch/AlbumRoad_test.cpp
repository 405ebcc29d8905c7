// The offline road to the card album: after the end of the service the title's album button
// opens the album the client ships, with its pictures, on a machine without any server; a tap
// on a series opens its cards.
#include <gtest/gtest.h>

#include "app/launch/testing/ClientRoadTest.h"

namespace {

using App::Testing::ClientDriver;

class AlbumRoad : public App::Testing::ClientRoadTest {};

TEST_F(AlbumRoad, TheOfflineAlbumButtonOpensTheShippedAlbum) {
  Boot({});
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  Tap("Album");
  ASSERT_TRUE(Until([] { return ClientDriver::ActiveScene() == "AlbumScene" && ShownIdle("Cards/Card0"); }, 30)) << Trail();
  Picture("offline_album_group");
  Tap("Cards/Card0");
  ASSERT_TRUE(Until([] { return ShownIdle("Layout1/Slot0"); }, 30)) << Trail();
  Picture("offline_album_list");
}

}  // namespace
