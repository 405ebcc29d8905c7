// The main road at the desktop window's default size, 1280x720 (as the tours; the other roads
// run at the design size, 1920x1080): the title, the home, the music select and the member book are laid
// out by their reference resolution, and each is compared with its stored picture.
#include <gtest/gtest.h>

#include "app/launch/testing/ClientRoadTest.h"
#include "tarsk/ui/shell/MainFooter.h"

namespace {

using App::Testing::ClientDriver;

class WindowSizeRoad : public App::Testing::WindowRoadTest {};

TEST_F(WindowSizeRoad, TitleHomeAndMusicSelectInTheDefaultWindow) {
  Boot(StartPeers());
  ASSERT_TRUE(Until(&OnTitleWithThePrompt, 90)) << Trail();
  Picture("window_title");
  bool leftLoading = false;
  ASSERT_NO_FATAL_FAILURE(ReturningPlayerToHome(leftLoading));
  ASSERT_TRUE(leftLoading) << "the installation never leaves the loading screen\n" << Trail();
  UntilTheToastsHavePlayed();
  Picture("window_home", kSecond / 2);
  Tap(Tarsk::MainFooter::GetMusicSelectButton()->sceneObject(), "MainFooter/Live");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::MusicSelectScene); }, 30)) << Trail();
  Picture("window_music_select");
}

TEST_F(WindowSizeRoad, TheMemberBookInTheDefaultWindow) {
  Boot({});
  ASSERT_TRUE(Until([] { return ShownIdle("AgreeDialog"); }, 60)) << Trail();
  Tap("Agree");
  ASSERT_TRUE(Until([] { return ShownIdle("Offline"); }, 30)) << Trail();
  Tap("Album");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::MemberIllustrateListScene); }, 30)) << Trail();
  Picture("window_member_book");
}

}  // namespace
