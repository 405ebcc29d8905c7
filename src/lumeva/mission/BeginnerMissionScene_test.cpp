// The beginner missions against the game of the API test peer: the cleared bingo missions are
// received in one call, the server holds them as received, the result dialog animates the new
// cells and line and announces cell rewards before line rewards; a failed receive shows the
// bingo unchanged and announces nothing; a failed fetch closes at once. Locks go on every path.
#include "lumeva/mission/BeginnerMissionScene.h"

#include <gtest/gtest.h>

#include "system/Json.h"

#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace {

using Lumeva::BeginnerMissionScene;
using Tarsk::MISSION_STATUS;

class BeginnerMissionSceneTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    ASSERT_TRUE(Testing::Mission::LoadBeginnerTables());
    Testing::Mission::UseMissionArt();
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::MngMissionData::Init();
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }

  void ClearOnServer(const std::vector<std::uint32_t>& ids) {
    bool cleared = false;
    Tarsk::MngMissionData::SendMissionClear(ids, System::Action<>([&] { cleared = true; }));
    ASSERT_TRUE(RunUntil([&] { return cleared; }));
    ASSERT_TRUE(Settle());
  }
  // Opens the beginner missions; true once the bingo dialog shows.
  bool Open() {
    closed = false;
    BeginnerMissionScene::Open(System::Action<>([this] { ++closedCount, closed = true; }));
    return RunUntil([&] {
      auto* scene = BeginnerMissionScene::Instance();
      return closed || (scene && scene->Dialog() && scene->Dialog()->Dialog() && scene->Dialog()->Dialog()->IsOpened());
    }) && !closed;
  }
  Lumeva::Bingo::BingoResultDialog* Result() const { return BeginnerMissionScene::Instance()->Dialog(); }
  // Closes each reward dialog as it opens; the titles in order.
  std::vector<std::string> CloseAnnouncements() {
    std::vector<std::string> titles;
    for (;;) {
      if (!RunUntil([] {
            return (Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened()) ||
                   (!BeginnerMissionScene::Instance()->Dialog()->IsAnimating() && Tarsk::InputManager::LockCount() == 0 &&
                    !(Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened()));
          }, 12000))
        break;
      auto* dialog = Lumeva::MultiRewardDialog::Instance();
      if (!dialog || !dialog->IsOpened()) {
        // Nothing showing: wait a little for a dialog that is still loading.
        Tick(30);
        dialog = Lumeva::MultiRewardDialog::Instance();
        if (!dialog || !dialog->IsOpened()) break;
      }
      const auto* label = dialog->TitleText() ? dialog->TitleText()->GetComponent<Engine::Text>() : nullptr;
      titles.push_back(label ? label->text() : std::string());
      dialog->Close();
      Tick(3);
    }
    return titles;
  }
  MISSION_STATUS ServerStatus(std::uint32_t id) {
    bool fetched = false;
    Tarsk::MngMissionData::SendGetMissionList(System::Action<>([&] { fetched = true; }));
    EXPECT_TRUE(RunUntil([&] { return fetched; }));
    const auto mission = Tarsk::MngMissionData::GetMissionData(id);
    return mission ? mission->Status() : MISSION_STATUS::NONE;
  }

  bool closed = false;
  int closedCount = 0;
};

TEST_F(BeginnerMissionSceneTest, ClearedBingoMissionsAreReceivedAnimatedAndAnnouncedCellsBeforeLines) {
  ClearOnServer({401, 402, 403});
  ASSERT_TRUE(Open());
  const auto body = nlohmann::json::parse(LastBody("mission_receive"));
  EXPECT_EQ(body["master_mission_ids"], nlohmann::json({401, 402, 403}));
  // The three cells and the first line were earned: cells first, then the line.
  const auto dialogs = Result()->AnnouncementDialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].Rewards.size(), 3u);
  EXPECT_EQ(dialogs[1].Rewards.size(), 1u);
  const auto titles = CloseAnnouncements();
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleClearCell"));
  EXPECT_EQ(titles[1], Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleBingo"));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The line reward played on the list, and the line count showed one line.
  ASSERT_NE(Result()->Animation(), nullptr);
  EXPECT_EQ(Result()->Animation()->PlayedLineItems(), (std::vector<int>{0}));
  EXPECT_EQ(Result()->Animation()->LineDisplay()->ShownNumber(), 1);
  // The dialog now shows the state after; its first row of cells rests in the bingo look.
  const auto& cells = Result()->Dialog()->BingoItemList();
  Tick(3);
  EXPECT_EQ(cells[0]->Anim(), Lumeva::Bingo::BingoAnimIndex::ClearBingo);
  EXPECT_EQ(cells[4]->Anim(), Lumeva::Bingo::BingoAnimIndex::ClearNone);
  // The server holds them as received.
  EXPECT_EQ(ServerStatus(401), MISSION_STATUS::RECEIVED);
  EXPECT_EQ(ServerStatus(403), MISSION_STATUS::RECEIVED);
  EXPECT_EQ(ServerStatus(404), MISSION_STATUS::PROGRESS);
  Result()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
  EXPECT_EQ(closedCount, 1);

  // A second opening reuses the screen; nothing waits, so nothing is received or announced.
  auto* first = BeginnerMissionScene::Instance();
  const auto before = Routes();
  const auto receives = std::count(before.begin(), before.end(), std::string("mission_receive"));
  ASSERT_TRUE(Open());
  EXPECT_EQ(BeginnerMissionScene::Instance(), first);
  const auto routes = Routes();
  EXPECT_EQ(std::count(routes.begin(), routes.end(), std::string("mission_receive")), receives);
  EXPECT_TRUE(Result()->AnnouncementDialogs().empty());
  Result()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
}

TEST_F(BeginnerMissionSceneTest, ASheetCompletedOnTheWayAnimatesSheetBySheetAndAnnouncesEverySheetOnceAtTheEnd) {
  // Sheet 1 complete and the first cell of sheet 2: the result moves from sheet 1 to sheet 2.
  ClearOnServer({401, 402, 403, 404, 405, 406, 407, 408, 409, 411});
  ASSERT_TRUE(Open());
  EXPECT_EQ(nlohmann::json::parse(LastBody("mission_receive"))["master_mission_ids"],
            nlohmann::json({401, 402, 403, 404, 405, 406, 407, 408, 409, 411}));
  EXPECT_TRUE(Result()->IsChangeSheet());
  const auto dialogs = Result()->AnnouncementDialogs();
  // Ten cells, the eight lines of sheet 1 and its sheet reward, each kind in one dialog.
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].Rewards.size(), 10u);
  EXPECT_EQ(dialogs[1].Rewards.size(), 8u);
  ASSERT_EQ(dialogs[2].Rewards.size(), 1u);
  const auto titles = CloseAnnouncements();
  EXPECT_EQ(titles.size(), 3u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The sheet completion played once, and the dialog rests on sheet 2 with its first cell cleared.
  EXPECT_EQ(Result()->Animation()->CompleteDisplay()->PlayCount(), 1);
  EXPECT_EQ(Result()->Dialog()->SelectSheetLevelPage(), 2);
  EXPECT_TRUE(Result()->Dialog()->BingoItemList()[0]->IsClearShown());
  EXPECT_FALSE(Result()->Dialog()->BingoItemList()[1]->IsClearShown());
  EXPECT_EQ(ServerStatus(411), MISSION_STATUS::RECEIVED);
  Result()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
}

TEST_F(BeginnerMissionSceneTest, AFailedReceiveShowsTheBingoUnchangedAndAnnouncesNothing) {
  ClearOnServer({401});
  Fail("mission_receive");
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  Tick(20);
  EXPECT_TRUE(Result()->AnnouncementDialogs().empty());
  EXPECT_FALSE(Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The cell of the mission waiting still looks one step short.
  EXPECT_FALSE(Result()->Dialog()->BingoItemList()[0]->IsClearShown());
  EXPECT_EQ(ServerStatus(401), MISSION_STATUS::CLEAR);
  Result()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
}

TEST_F(BeginnerMissionSceneTest, AFailedFetchClosesAtOnceAndReleasesTheLock) {
  Fail("mission_get");
  EXPECT_FALSE(Open());
  EXPECT_TRUE(closed);
  EXPECT_EQ(closedCount, 1);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  const auto routes = Routes();
  EXPECT_EQ(std::count(routes.begin(), routes.end(), std::string("mission_receive")), 0);
}

}  // namespace
