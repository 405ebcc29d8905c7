// Pictures of the mission-clear toast (five rows), the chat toast (two groups) and the special
// toast (one card) from their template and art, drawn at 1920 x 1080, 1440 x 1080 (4:3) and
// 2340 x 1080 while each waits.
#include <gtest/gtest.h>

#include "lumeva/notice/testing/NoticeTesting.h"
#include "tarsk/data/managers/MngGroupData.h"
#include "tarsk/mst/cards/GroupMstTable.h"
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

namespace {

TEST_P(NoticePictureTest, GroupExp) {
  auto input = std::make_shared<GroupExpNoticeChannel::MyInput>();
  input->ExpBoxAppearWorldPosition = placed.group->FieldRect()->TransformPoint({-200, -100, 0});
  input->PlayerExp = GroupExp({12, 0.4f}, {12, 0.7f}, 100, 120);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(Testing::ReadContentTable("group")));
  input->GroupExpTable = {{1, GroupExp({3, 0.2f}, {3, 0.6f}, 50, 80)}, {2, GroupExp({5, 0.5f}, {5, 0.8f}, 50, 60)}};
  // The player's records of the two groups: the first 120 short of its next level, the second at its highest.
  Tarsk::MngGroupData::UpdateGroupDatas({{1, 3400}, {2, 9000}});
  Tarsk::MngGroupData::FindGroupData(1)->LocalExpRate = 0.6f;
  Tarsk::MngGroupData::FindGroupData(1)->ExpToNextLevel = 120;
  Tarsk::MngGroupData::FindGroupData(2)->IsMaxLevel = true;
  placed.group->Play(std::any(GroupExpNoticeChannel::InputPtr(input)), nullptr, nullptr);
  // The boxes have flown into their rows (their fan is drawn at random) and the gauges have filled.
  Frames(160);
  EXPECT_TRUE(Matches(Name("toast_group_exp"), Drawn()));
}

}  // namespace
