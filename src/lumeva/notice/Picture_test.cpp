// Pictures of the mission-clear toast (five rows), the chat toast (two groups) and the special
// toast (one card) from their template and art, drawn at 1920 x 1080, 1440 x 1080 (4:3) and
// 2340 x 1080 while each waits.
#include <gtest/gtest.h>

#include "lumeva/notice/testing/NoticeTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Notice;

class NoticePictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadNoticeTables());
    Testing::UseRewardDialogContent();
    Testing::CopyArt(LUMEVA_NOTICE_ART, "UI/Notice");
    placed = Testing::PlaceNotices(screen->transform());
  }
  Testing::PlacedNotices placed;
};

TEST_P(NoticePictureTest, MissionClear) {
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1, 2, 3, 4, 6}, 100)), nullptr, nullptr);
  Frames(40);
  EXPECT_TRUE(Matches(Name("toast_mission_clear"), Drawn()));
}

TEST_P(NoticePictureTest, Chat) {
  placed.chat->Play(std::any(ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{10}, 100.0f)), nullptr, nullptr);
  Frames(40);
  EXPECT_TRUE(Matches(Name("toast_chat"), Drawn()));
}

TEST_P(NoticePictureTest, Special) {
  placed.special->Play(std::any(MissionClearSpecialNoticeChannel::CreateInput({20})), nullptr, nullptr);
  Frames(40);
  EXPECT_TRUE(Matches(Name("toast_special"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
