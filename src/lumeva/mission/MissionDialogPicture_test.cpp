// Pictures of the mission screen from its template and art: the daily tab with cleared,
// running and received missions, the campaign tab with its period menu, and the reward
// filter, at 1920 x 1080, 2340 x 1080 and 1440 x 1080 (4:3).
#include <gtest/gtest.h>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::MissionTabPeriodType;
using Lumeva::MissionTabType;
using Lumeva::Scenes::Mission::MissionDialog;

// Each test gets a freshly instantiated dialog under the test screen, fed with a sample player's
// missions through the mission manager, so the pictures need no server. The dialog is placed
// directly, without going through MissionScene.
class MissionPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1797768000);  // 2026-12-20 12:00 UTC, the winter campaign runs
    ASSERT_TRUE(Testing::Mission::LoadMissionTables());
    Testing::Mission::UseMissionArt();
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::MngMissionData::Init();
    // Show reloads without fetching, so the list can only draw on what is put into the manager
    // here.
    Tarsk::MngMissionData::UpdateMissionDataList(Testing::Mission::SamplePlayer());
    auto* root = Engine::SceneTemplate::Load("mission/MissionDialog")->Instantiate(screen->transform());
    dialog = root->GetComponent<MissionDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetRewardDialogWaitTime(0);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // The dialog as Open shows it, from the missions the client holds.
  void Show(MissionTabType tab, MissionTabPeriodType period = MissionTabPeriodType::Invalid) {
    // The tab bar reports completion through a callback, so its buttons are awaited before a tab
    // is prepared. The flags are locals captured by reference, which is why Show waits for each
    // callback before going on.
    bool built = false;
    dialog->ListTab()->Setup(System::Action<>([&] { built = true; }));
    ASSERT_TRUE(RunUntil([&] { return built; }));
    bool shown = false;
    dialog->Prepare(tab);
    // Passing false skips the request for missions. The period is captured by value, and
    // ShowLoaded runs only once the reload has completed.
    dialog->ReloadList(false, System::Action<>([&, period] { dialog->ShowLoaded(period, System::Action<>([&] { shown = true; })); }));
    ASSERT_TRUE(RunUntil([&] { return shown && dialog->IsOpened(); }));
    Frames(4);
  }

  template <class Pred>
  bool RunUntil(Pred done) {
    // The condition is tested before each frame, so one that already holds costs no frames; after
    // 600 frames the result is whatever it says then.
    for (int i = 0; i < 600 && !done(); ++i) Frames(1);
    return done();
  }

  MissionDialog* dialog = nullptr;
};

TEST_P(MissionPictureTest, DailyTab) {
  Show(MissionTabType::Daily);
  EXPECT_TRUE(Matches(Name("mission_daily"), Drawn()));
}

TEST_P(MissionPictureTest, CampaignTabWithItsPeriods) {
  Show(MissionTabType::Campaign_1, MissionTabPeriodType::Main);
  EXPECT_TRUE(Matches(Name("mission_campaign"), Drawn()));
}

TEST_P(MissionPictureTest, RewardFilter) {
  Show(MissionTabType::Main);
  dialog->OpenNarrowDownDialog();
  Frames(2);
  // The filter's boxes are numbered from 0 in reward kind order: 1 is Gem and 8 is Title.
  dialog->NarrowDownDialog()->CheckBox()->SelectToggle(1);
  dialog->NarrowDownDialog()->CheckBox()->SelectToggle(8);
  Frames(4);
  EXPECT_TRUE(Matches(Name("mission_filter"), Drawn()));
}

// Three tests at three screen sizes make nine pictures.
INSTANTIATE_TEST_SUITE_P(Screens, MissionPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
