// The beginner missions against the game of the API test peer: the cleared bingo missions are
// received in one call, the server holds them as received, the result dialog animates the new
// cells and line and announces cell rewards before line rewards; a failed receive shows the
// bingo unchanged and announces nothing; a failed fetch closes at once. Locks go on every path.
#include "lumeva/mission/BeginnerMissionScene.h"

#include <gtest/gtest.h>

#include <tuple>

#include "system/Json.h"

#include "lumeva/mission/testing/MissionTesting.h"
#include "engine/Log.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "lumeva/reward/SingleRewardDialog.h"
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
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward");  // the single-reward dialog's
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
  // The reward dialog showing now, by kind and title ("" when none).
  static std::string Showing() {
    const auto text = [](Tarsk::TextMeshUI* t) { return t ? t->GetText() : std::string(); };
    if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened() && !d->IsBusy()) return "single:" + text(d->TitleText());
    if (auto* d = Lumeva::MultiRewardDialog::Instance(); d && d->IsOpened() && !d->IsBusy()) return "multi:" + text(d->TitleText());
    return "";
  }
  // Closes each reward dialog as it opens, listing them in order; the announcement has ended
  // when the animation is over, the input is free and no dialog follows.
  std::vector<std::string> CloseAnnouncements() {
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
      std::string now;
      RunUntil([&] {
        return !(now = Showing()).empty() ||
               (!BeginnerMissionScene::Instance()->Dialog()->IsAnimating() && Tarsk::InputManager::LockCount() == 0);
      }, 12000);
      // Nothing showing: a little longer for a dialog that is still loading.
      if (now.empty() && !RunUntil([&] { return !(now = Showing()).empty(); }, 60)) break;
      shown.push_back(now);
      if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened()) d->Close();
      else Lumeva::MultiRewardDialog::Instance()->Close();
      Tick(3);
    }
    return shown;
  }
  static std::size_t Collected(const Lumeva::Bingo::BingoResultDialog* result, Lumeva::Bingo::BingoRewardType type) {
    for (const auto& [kind, list] : result->AllClearReward())
      if (kind == type) return list ? list->size() : 0;
    return 0;
  }
  MISSION_STATUS ServerStatus(std::uint32_t id) {
    bool fetched = false;
    Tarsk::MngMissionData::SendGetMissionList(System::Action<>([&] { fetched = true; }));
    EXPECT_TRUE(RunUntil([&] { return fetched; }));
    const auto mission = Tarsk::MngMissionData::GetMissionData(id);
    return mission ? mission->Status() : MISSION_STATUS::NONE;
  }

  // The routes sent after the last request of `route`.
  std::vector<std::string> RoutesAfter(const std::string& route) const {
    const auto routes = Routes();
    const auto last = std::find(routes.rbegin(), routes.rend(), route);
    return last == routes.rend() ? std::vector<std::string>{} : std::vector<std::string>(last.base(), routes.end());
  }

  bool closed = false;
  int closedCount = 0;
};

TEST_F(BeginnerMissionSceneTest, ClearedBingoMissionsAreReceivedAnimatedAndAnnouncedCellsBeforeLines) {
  ClearOnServer({401, 402, 403});
  ASSERT_TRUE(Open());
  const auto body = nlohmann::json::parse(LastBody("mission_receive"));
  EXPECT_EQ(body["master_mission_ids"], nlohmann::json({401, 402, 403}));
  EXPECT_EQ(RoutesAfter("mission_receive"), (std::vector<std::string>{"home"})) << "the home data follow the receive";
  // The three cells and the first line were earned: cells first, then the line.
  using Lumeva::Bingo::BingoRewardType;
  EXPECT_EQ(Collected(Result(), BingoRewardType::Cell), 3u);
  EXPECT_EQ(Collected(Result(), BingoRewardType::Bingo), 1u);
  EXPECT_EQ(Collected(Result(), BingoRewardType::SheetComplete), 0u);
  // Three cell rewards in the multi-reward dialog, the one line reward in the single one.
  EXPECT_EQ(CloseAnnouncements(),
            (std::vector<std::string>{"multi:" + Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleClearCell"),
                                      "single:" + Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleBingo")}));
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
  EXPECT_EQ(std::vector<std::string>(routes.begin() + static_cast<std::ptrdiff_t>(before.size()), routes.end()),
            (std::vector<std::string>{"mission_get"}))
      << "nothing to receive: neither a receive nor a home refresh";
  EXPECT_TRUE(CloseAnnouncements().empty());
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
  // Ten cells, the eight lines of sheet 1 and its sheet reward, each kind once at the end.
  using Lumeva::Bingo::BingoRewardType;
  EXPECT_EQ(Collected(Result(), BingoRewardType::Cell), 10u);
  EXPECT_EQ(Collected(Result(), BingoRewardType::Bingo), 8u);
  EXPECT_EQ(Collected(Result(), BingoRewardType::SheetComplete), 1u);
  EXPECT_EQ(CloseAnnouncements(),
            (std::vector<std::string>{"multi:" + Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleClearCell"),
                                      "multi:" + Tarsk::TextMstTable::GetText("EventResult_RewardDialogTitleBingo"),
                                      "single:" + Tarsk::TextMstTable::GetText("EventResult_RewardDialogSheetClear")}));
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
  EXPECT_EQ(RoutesAfter("mission_receive"), (std::vector<std::string>{"home"})) << "the home data are refreshed all the same";
  Tick(20);
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The cell of the mission waiting still looks one step short.
  EXPECT_FALSE(Result()->Dialog()->BingoItemList()[0]->IsClearShown());
  EXPECT_EQ(ServerStatus(401), MISSION_STATUS::CLEAR);
  Result()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
}

// With every beginner mission closed (the home may still show its button) the overlay closes at
// once after the fetch: a warning, not an error, which would reset the game.
// The sheet's reward icons open the reward detail by their own detail switch: a tap on the sheet
// reward asks once for the detail of that reward.
TEST_F(BeginnerMissionSceneTest, ATapOnTheSheetRewardOpensItsRewardDetail) {
  std::vector<std::tuple<Tarsk::REWARD_TYPE, std::uint32_t, std::int32_t>> asked;
  Tarsk::RewardDetailPort::SetOpener([&asked](Tarsk::REWARD_TYPE t, std::uint32_t v, std::int32_t a) { asked.emplace_back(t, v, a); });
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return !Result()->IsAnimating() && Tarsk::InputManager::LockCount() == 0; }, 12000));
  auto* complete = Result()->Dialog()->GetBingoCompleteItem();
  ASSERT_NE(complete, nullptr);
  Tarsk::RewardIcon* icon = complete->Reward()->RewardIcon();
  ASSERT_NE(icon, nullptr);
  auto* button = icon->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_NE(button, nullptr);
  button->SimulateClick();
  Tick(2);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(std::get<0>(asked[0]), Tarsk::REWARD_TYPE::NONE);
  EXPECT_GT(std::get<2>(asked[0]), 0);
}

TEST_F(BeginnerMissionSceneTest, WithNoReleasedBeginnerMissionTheOverlayClosesAtOnceWithoutAnError) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BeginnerMissionMstTable>(
      "id,level,number,master_mission_id,master_release_label_id\n1,1,1,401,3\n1,1,2,402,3\n"));
  int errors = 0;
  const Engine::Log::Handler count = [&errors](const std::string&, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++errors;
  };
  Engine::Log::AddMainThreadHandler(count);
  EXPECT_FALSE(Open());
  Engine::Log::RemoveMainThreadHandler(count);
  EXPECT_EQ(closedCount, 1);
  EXPECT_EQ(errors, 0);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  const auto routes = Routes();
  EXPECT_EQ(std::count(routes.begin(), routes.end(), std::string("mission_receive")), 0);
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
