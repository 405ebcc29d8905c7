// Pictures of the single-reward dialog (a gem received, a card sent to the present box, a
// title), the player-rank-up window and the story release dialog from their templates and art,
// drawn at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lumeva/reward/RankUpDialog.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "lumeva/reward/testing/RewardTesting.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;
using Lumeva::SingleRewardDialog;

class RewardPictureTest : public Testing::UiPictureTest {
 protected:
  // The texts are loaded before a template is placed, so the pictures show real wording. Text rows
  // that a picture needs must be listed here or loaded by the test itself.
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadRewardAnnouncerRows());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
        "Common_Gem,ジュエル,Jewels,1\nButton_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\n"
        "RankUp_UserRankUpDialogTitle,ランクアップ,Rank Up,1\nCommon_MainStory,メイン,Main,1\n"
        "StoryPart_TitleWithNumberFormat,第{0}話 {1},Ep. {0} {1},1\n"));
    Testing::UseRewardContent();
  }
  // Places the template, opens it for one reward without a close callback and lets five frames
  // pass, so the picture is taken once the dialog has been drawn.
  void Single(const RewardData& reward, SingleRewardDialog::Type type) {
    Testing::PlaceTemplate("reward/SingleRewardDialog", screen->transform());
    SingleRewardDialog::Open(nullptr, reward, SingleRewardDialog::Settings(type), nullptr);
    Frames(5);
  }
};

TEST_P(RewardPictureTest, GemReceived) {
  Single(RewardData(REWARD_TYPE::GEM, 0, 300, 0, GIVE_TYPE::DIRECT), SingleRewardDialog::Type::ReceiveDirectly);
  EXPECT_TRUE(Matches(Name("single_reward_gem"), Drawn()));
}

TEST_P(RewardPictureTest, CardSentToThePresentBox) {
  // The give type and the dialog type are chosen to agree: GIFT goes with the present-box form,
  // DIRECT with the direct one in the other two tests.
  Single(RewardData(REWARD_TYPE::CARD, 1002, 1, 0, GIVE_TYPE::GIFT), SingleRewardDialog::Type::ReceivePresentBox);
  EXPECT_TRUE(Matches(Name("single_reward_card"), Drawn()));
}

TEST_P(RewardPictureTest, Title) {
  Single(RewardData(REWARD_TYPE::TITLE, 1, 1, 0, GIVE_TYPE::DIRECT), SingleRewardDialog::Type::ReceiveDirectly);
  EXPECT_TRUE(Matches(Name("single_reward_title"), Drawn()));
}

TEST_P(RewardPictureTest, PlayerRankUp) {
  // A player just past rank 25 (every rank spans 100), 40 short of the next.
  std::string ranks = "rank,exp,max_friend,max_lp\n";
  // Rank r starts at (r - 1) * 100 experience, so rank 25 starts at 2400 and rank 26 at 2500. The
  // 2460 below is then 60 of 100 through the rank.
  for (int rank = 1; rank <= 40; ++rank) ranks += std::to_string(rank) + "," + std::to_string((rank - 1) * 100) + ",30,60\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<UserRankMstTable>(ranks));
  ProtocolData::User user;
  user.name = "Hikari";
  user.exp = 2460;
  // The user must be stored before the window opens, because the window's Setup reads name, rank
  // and progress from MngUserData and not from the arguments.
  MngUserData::UserData(UserData(user));
  Testing::PlaceTemplate("reward/PlayerRankUpDialog", screen->transform())->SetActive(false);
  // The friend limit rises from 30 to 35, so the window takes the message that mentions both the
  // rank and the friend limit. The user's own data does not set the two rank numbers; 24 and 25
  // do.
  RankUpDialog::OpenPlayerWindow(24, 25, 40, 30, 35, nullptr);
  Frames(5);
  EXPECT_TRUE(Matches(Name("player_rank_up"), Drawn()));
}

TEST_P(RewardPictureTest, StoryRelease) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::StoryPartMstTable>(Testing::ReadContentTable("story_part")));
  Testing::PlaceTemplate("reward/StoryReleaseDialog", screen->transform())->SetActive(false);
  std::vector<std::shared_ptr<IStoryPartData>> parts;
  for (std::uint32_t id : {102u})
    parts.push_back(std::make_shared<StoryPartData>(STORY_TYPE::MAIN, StoryPartMstTable::Get(id), nullptr, 0));
  // Show is called on the registered instance without a null check, so the placed template must
  // have registered itself by now.
  StoryReleaseDialog::Instance()->Show(parts, nullptr);
  Frames(5);
  EXPECT_TRUE(Matches(Name("story_release"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace

namespace {

// Although it stands after the instantiation, this test still runs at the three screen shapes:
// GoogleTest pairs tests and parameters when it starts, not in source order.
TEST_P(RewardPictureTest, RewardDetail) {
  // Loads the text table again over the one from SetUp, because the caption for an acquired reward
  // is not among those rows.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
      "Button_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\nRewardDetailDialog_Acquired,獲得した報酬,Acquired,1\n"));
  Testing::PlaceTemplate("reward/RewardDetailDialog", screen->transform());
  Lumeva::RewardDetailDialog::Open(RewardData(REWARD_TYPE::ITEM, 1, 5, 0, GIVE_TYPE::DIRECT),
                                   Lumeva::RewardDetailDialog::RewardTextType::Acquired, nullptr);
  Frames(5);
  auto* dialog = Lumeva::RewardDetailDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpened());
  // The expected caption is the text_ja column, so the test relies on Japanese being the language
  // in use.
  EXPECT_EQ(dialog->NumTitleText()->GetText(), "獲得した報酬");
  EXPECT_FALSE(dialog->ExpireFrame()->activeSelf());  // no expiry
  EXPECT_TRUE(Matches(Name("reward_detail"), Drawn()));
}

}  // namespace
