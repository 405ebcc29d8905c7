// Pictures of the multi-reward dialog from its template and art with 3 and with 12 rewards,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <vector>

#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/ui/reward/testing/RewardDialogTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;
using Lumeva::MultiRewardDialog;

// Like the helper of the behaviour tests, it leaves only type, value and amount open.
RewardData PictureReward(REWARD_TYPE type, std::uint32_t value, std::int32_t amount) {
  return RewardData(type, value, amount, 0, GIVE_TYPE::DIRECT);
}

class MultiRewardPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadRewardDialogRows());
    Testing::UseRewardDialogContent();
    // Placed before any test opens it, so Open finds a registered dialog and needs no micro scene.
    Engine::SceneTemplate::Load("periphery/MultiRewardDialog")->Instantiate(screen->transform());
    ASSERT_NE(MultiRewardDialog::Instance(), nullptr);
  }
};

TEST_P(MultiRewardPictureTest, ThreeRewards) {
  MultiRewardDialog::Open(nullptr,
                          {PictureReward(REWARD_TYPE::GEM, 0, 300), PictureReward(REWARD_TYPE::ITEM, 1, 5), PictureReward(REWARD_TYPE::ITEM, 2, 3)},
                          MultiRewardDialog::Settings(), nullptr);
  // The list sets its start position a frame after it is created, so the picture must not be taken
  // right after opening.
  Frames(4);
  EXPECT_TRUE(Matches(Name("multi_reward_3"), Drawn()));
}

TEST_P(MultiRewardPictureTest, TwelveRewardsWithBonusesAndACard) {
  std::vector<RewardData> rewards{PictureReward(REWARD_TYPE::CARD, 1002, 1), PictureReward(REWARD_TYPE::GEM, 0, 1500),
                                  PictureReward(REWARD_TYPE::ITEM, 3, 2),    PictureReward(REWARD_TYPE::POINT, 1, 12000)};
  // Adds items 1, 2, 3, 1, 2, 3, 1, 2 with amounts 10 to 80, which makes twelve with the four
  // above.
  for (int i = 0; i < 8; ++i) rewards.push_back(PictureReward(REWARD_TYPE::ITEM, 1 + i % 3, 10 * (i + 1)));
  MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
  settings.DialogId = "MultiReward_EventPresentBox";
  // Marks the second and third rewards, the gems and item 3; the nine after them have no flag and
  // show no mark.
  settings.BonusDispList = {false, true, true};
  MultiRewardDialog::Open(nullptr, std::move(rewards), settings, nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("multi_reward_12"), Drawn()));
}

// Runs both tests once for each screen.
INSTANTIATE_TEST_SUITE_P(Screens, MultiRewardPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
