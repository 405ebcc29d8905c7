// Pictures of the beginner missions from their template and art: the bingo sheet in progress,
// a result half way through its animation (two new lines being counted), the next sheet not yet
// started, and the mission detail of a cell, at 1920 x 1080, 2340 x 1080 and 1440 x 1080 (4:3).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/controls/ScrollRect.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/BeginnerMissionScene.h"
#include "lumeva/mission/BingoRewardDialog.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::BeginnerMissionScene;
using Lumeva::Bingo::BingoResultDialog;
using S = Tarsk::MISSION_STATUS;
using Testing::Mission::Record;

class BingoPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1797768000);  // 2026-12-20 12:00 UTC
    ASSERT_TRUE(Testing::Mission::LoadBeginnerTables());
    Testing::Mission::UseMissionArt();
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::MngMissionData::Init();
    auto* root = Engine::SceneTemplate::Load("mission/BeginnerMissionDialog")->Instantiate(screen->transform());
    result = root->GetComponent<BingoResultDialog>();
    ASSERT_NE(result, nullptr);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Opens the result over the player's bingo missions as the client holds them.
  void Show(const std::vector<Tarsk::ProtocolData::Mission>& missions) {
    Tarsk::MngMissionData::UpdateMissionDataList(missions);
    auto plan = BeginnerMissionScene::MakePlan();
    ASSERT_TRUE(plan.has_value());
    result->Open(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, plan->Before, plan->After, plan->AutoSaleRewardIds, {}, nullptr);
    ASSERT_TRUE(RunUntil([&] { return result->Dialog()->IsOpened(); }));
    Frames(4);
  }
  template <class Pred>
  bool RunUntil(Pred done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // Sheet 1: the top row and the centre received, the bottom left running.
  static std::vector<Tarsk::ProtocolData::Mission> Settled() {
    return {Record(401, S::RECEIVED, 1), Record(402, S::RECEIVED, 1), Record(403, S::RECEIVED, 1), Record(404, S::PROGRESS, 0),
            Record(405, S::RECEIVED, 1), Record(406, S::PROGRESS, 0), Record(407, S::PROGRESS, 0), Record(408, S::PROGRESS, 0),
            Record(409, S::PROGRESS, 3)};
  }

  BingoResultDialog* result = nullptr;
};

TEST_P(BingoPictureTest, SheetInProgress) {
  Show(Settled());
  Frames(16);  // the glow of the completed line has faded in
  EXPECT_TRUE(Matches(Name("bingo_sheet"), Drawn()));
}

TEST_P(BingoPictureTest, ResultCountingTwoNewLines) {
  // Cells 6 and 9 wait: the right column and, with 3, 5 and 7... the lines (3,6,9) and (4,5,6) need 4.
  auto missions = Settled();
  missions[5] = Record(406, S::CLEAR, 1);  // 6
  missions[3] = Record(404, S::CLEAR, 1);  // 4: completes (4,5,6)
  missions[8] = Record(409, S::CLEAR, 5);  // 9: completes (3,6,9) and (1,5,9)
  Show(missions);
  ASSERT_TRUE(RunUntil([&] { return result->Animation()->LineDisplay()->sceneObject()->activeSelf(); }));
  Frames(20);
  EXPECT_EQ(result->Animation()->LineDisplay()->ShownNumber(), 4);
  EXPECT_TRUE(Matches(Name("bingo_result"), Drawn()));
}

TEST_P(BingoPictureTest, NextSheetNotStarted) {
  Show(Settled());
  result->Dialog()->NextSheet();
  ASSERT_TRUE(RunUntil([&] { return Tarsk::InputManager::LockCount() == 0; }));
  Frames(4);
  EXPECT_TRUE(result->Dialog()->IsNotStartedShown());
  EXPECT_TRUE(Matches(Name("bingo_next_sheet"), Drawn()));
}

TEST_P(BingoPictureTest, MissionDetailOfACell) {
  Show(Settled());
  result->Dialog()->BingoItemList()[6]->CellButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return result->Dialog()->DetailDialog()->IsOpened(); }));
  Frames(16);  // and the glow of the completed line behind it has faded in
  EXPECT_TRUE(Matches(Name("bingo_detail"), Drawn()));
}

// The sheet's reward row opens the reward list: every setting of every sheet once, rewards
// still ahead first (the next line, the sheet rewards), the obtained line last, greyed.
TEST_P(BingoPictureTest, TheRewardListFromTheSheetReward) {
  using Lumeva::Event::Reward::EventRewardTryListItem;
  Show(Settled());
  auto* dialog = result->Dialog()->RewardListDialog();
  ASSERT_NE(dialog, nullptr);
  result->Dialog()->RewardListButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Frames(6);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  const auto entries = Lumeva::Bingo::BingoRewardDialog::Entries(*result->Dialog()->Data());
  const auto rows = dialog->Rows();
  ASSERT_EQ(rows.size(), entries.size());
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows.front()->Title(), EventRewardTryListItem::TitleOf(1, 2)) << "the next line of sheet 1 leads";
  EXPECT_FALSE(rows.front()->IsObtainedShown());
  EXPECT_EQ(rows.back()->Title(), EventRewardTryListItem::TitleOf(1, 1)) << "the obtained line goes last";
  EXPECT_TRUE(rows.back()->IsObtainedShown());
  // One row per setting of the sheets: none more for the whole bingo (its setting is a sheet's).
  std::size_t settings = 0;
  for (const auto& sheet : result->Dialog()->Data()->BingoSheetDataList()) settings += sheet->BingoRewardSettingMstList().size();
  EXPECT_EQ(rows.size(), settings);
  EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e.sheetLevel == 0; }));
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto* r) { return r->Title() == EventRewardTryListItem::TitleOf(1, 0); }), 1);
  // The obtained rows stand together at the end.
  const auto firstObtained = std::find_if(rows.begin(), rows.end(), [](const auto* r) { return r->IsObtainedShown(); });
  EXPECT_TRUE(std::all_of(firstObtained, rows.end(), [](const auto* r) { return r->IsObtainedShown(); }));
  // The end of the list: the last open rows and the obtained one.
  if (auto* scroll = dialog->GetComponentInChildren<Engine::ScrollRect>(true)) scroll->setVerticalNormalizedPosition(0.0f);
  Frames(3);
  if (std::string(GetParam().name) == "1920x1080") {
    EXPECT_TRUE(Matches(Name("bingo_reward_list"), Drawn()));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BingoPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
