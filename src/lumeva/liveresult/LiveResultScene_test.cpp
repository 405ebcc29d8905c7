#include "lumeva/liveresult/LiveResultScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlParity.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "engine/Screen.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LiveResults;
using Lumeva::LiveResultScene;
using Lumeva::LiveResultUIController;
using Lumeva::LiveResultView;
using Tarsk::SceneController;
using Tarsk::SceneType;
using UIState = LiveResultUIController::UIState;

// The screen's content: its art and template, the sample texts, lives, songs, levels, user
// ranks and live missions; the live manager seeded from them.
void UseResultContent() {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveResult", "UI/LiveResult", ".png");
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/release_label")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Tarsk::SampleTesting::ReadSource("Mst/text")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music_level")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(Tarsk::SampleTesting::ReadSource("Mst/user_rank")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live_mission")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleMstTable>(Tarsk::SampleTesting::ReadSource("Mst/title")));
  Tarsk::MngLiveData::Init();
  Tarsk::MngLiveData::CreateWithMst();
  // After the live the user stands a third of the way into rank 2.
  Tarsk::ProtocolData::User user;
  user.exp = 150;
  Tarsk::UserData after;
  after.SetUserProtocolData(user);
  Tarsk::MngUserData::UserData(after);
}

// A played live 11 (NORMAL: 200 notes) ending in a full combo at 52345, above the old best.
LiveResults Played(Tarsk::LIVE_TYPE type = Tarsk::LIVE_TYPE::FREE) {
  LiveResults r;
  r.live = Tarsk::MngLiveData::GetLiveData(11);
  r.liveType = type;
  r.level = Tarsk::LIVE_LEVEL::NORMAL;
  r.deck_slot = 1;
  r.slowCount = 12;
  r.fastCount = 8;
  auto& s = r.result.Score;
  s.score = 52345;
  s.perfect = 150;
  s.great = 30;
  s.good = 10;
  s.bad = 5;
  s.miss = 5;
  s.max_combo = 200;
  r.result.HighScoreBeforeLive = 40000;
  r.result.RankRateBeforeLive = {1, 0.3f};
  Tarsk::ProtocolData::Point coins;
  coins.SetType(Tarsk::POINT_TYPE::COIN);
  coins.amount = 1200;
  r.result.RewardPointList = {coins};
  Tarsk::ProtocolData::Reward reward;
  reward.SetType(Tarsk::REWARD_TYPE::ITEM);
  reward.value = 7;
  reward.amount = 3;
  r.result.RewardList = {reward};
  return r;
}

bool Settled(SceneType top) {
  return SceneController::TopSceneType() == top && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
}

class LiveResultSceneTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UseResultContent();
  }
  void TearDown() override {
    LiveResults::ResultData().reset();
    ManagerTest::TearDown();
  }
  LiveResultUIController* Open(LiveResults result) {
    LiveResults::ResultData() = std::move(result);
    SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
    if (!RunUntil([] { return Settled(SceneType::LiveResultScene) && LiveResultScene::Instance(); })) return nullptr;
    return LiveResultScene::Instance() ? LiveResultScene::Instance()->Controller() : nullptr;
  }
  void Tap(LiveResultUIController* c) { c->SkipButton()->SimulateClick(); }
};

TEST_F(LiveResultSceneTest, TapsFinishEachCountThenStepThroughToTheMusicSelection) {
  LiveResultUIController* c = Open(Played());
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  EXPECT_EQ(c->State(), UIState::PlayResult);
  EXPECT_TRUE(view->PlayResultRoot()->activeSelf());
  ASSERT_TRUE(view->IsAnimating());
  EXPECT_NE(view->ScoreText()->GetText(), "52345");  // still counting

  // A tap finishes the score count: final score, combo and gauge, the rank and the record.
  Tap(c);
  EXPECT_EQ(c->State(), UIState::PlayResult);
  EXPECT_EQ(view->ScoreText()->GetText(), "52345");
  EXPECT_EQ(view->HighScoreText()->GetText(), "52345");
  EXPECT_EQ(view->ComboText()->GetText(), "200");
  EXPECT_EQ(view->ScoreRankText()->GetText(), "B");
  EXPECT_NEAR(view->Gauge()->FillAmount(), 0.6f + 0.15f * 12345.0f / 20000.0f, 1e-4f);
  EXPECT_TRUE(view->NewRecord()->activeSelf());
  // The judgement counts then play in full: a tap part way finishes them.
  ASSERT_TRUE(view->IsAnimating());
  Tick(30);
  EXPECT_NE(view->JudgeCount(0)->GetText(), "150");
  Tap(c);
  EXPECT_EQ(view->JudgeCount(0)->GetText(), "150");
  EXPECT_EQ(view->JudgeShare(0)->GetText(), "75.00");
  EXPECT_EQ(view->JudgeShare(4)->GetText(), "2.50");
  EXPECT_TRUE(view->FullCombo()->activeSelf());
  EXPECT_FALSE(view->AllPerfect()->activeSelf());
  EXPECT_TRUE(view->TapObject()->activeSelf());
  EXPECT_FALSE(view->IsAnimating());

  // No newly cleared live mission: the goals step passes at once.
  Tap(c);
  EXPECT_EQ(c->State(), UIState::ExpResult);
  EXPECT_TRUE(view->ExpResultRoot()->activeSelf());
  EXPECT_EQ(view->RankText()->GetText(), "1");
  Tap(c);
  EXPECT_EQ(view->RankText()->GetText(), "2");
  EXPECT_EQ(view->GoldText()->GetText(), "1200");
  EXPECT_EQ(view->ExpText()->GetText(), "50/200");
  EXPECT_EQ(view->ExpRemainText()->GetText(), "150");
  EXPECT_EQ(view->RewardTexts()[0]->GetText(), "ITEM 7 x3");
  EXPECT_FALSE(view->RewardTexts()[1]->sceneObject()->activeSelf());

  // The last tap passes the empty steps and opens the restart selection over the result.
  Tap(c);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveRestartSelectScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 2);
}

TEST_F(LiveResultSceneTest, TheEndOpensTheRestartSelectionOverTheScreenEachTimeItIsReturnedTo) {
  SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::MusicSelectScene); }));
  LiveResults::ResultData() = Played();
  SceneController::PushSceneSingle(SceneType::LiveResultScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && LiveResultScene::Instance(); }));
  LiveResultUIController* c = LiveResultScene::Instance()->Controller();
  for (int taps = 0; taps < 10 && c->State() != UIState::NexScene; ++taps) {
    c->View()->FinishAll();
    Tap(c);
  }
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveRestartSelectScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 3);
  // Back on the result (the selection popped): the selection again.
  SceneController::PopScene();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveRestartSelectScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 3);
}

TEST_F(LiveResultSceneTest, ARehearsalLeavesRightAfterThePlayResult) {
  LiveResultUIController* c = Open(Played(Tarsk::LIVE_TYPE::REHEARSAL));
  ASSERT_NE(c, nullptr);
  c->View()->FinishAll();
  Tap(c);
  EXPECT_EQ(c->State(), UIState::NexScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::MusicSelectScene); }));
}

TEST_F(LiveResultSceneTest, WithoutAHandedOverResultTheFirstLiveShowsAnEmptyResult) {
  LiveResults::ResultData().reset();
  SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && LiveResultScene::Instance(); }));
  ASSERT_TRUE(LiveResults::ResultData());
  ASSERT_TRUE(LiveResults::ResultData()->live);
  EXPECT_EQ(LiveResults::ResultData()->live->LiveId(), Tarsk::LiveMstTable::Items()[0]->Id());
  LiveResultView* view = LiveResultScene::Instance()->Controller()->View();
  view->FinishAll();
  EXPECT_EQ(view->ScoreText()->GetText(), "0");
  EXPECT_EQ(view->JudgeShare(0)->GetText(), "0.00");
}

// The song goals ask the server for the live's rankings under an input lock and the loading
// indicator: both go whichever way the answer ends, and the steps go on.
TEST_F(LiveResultSceneTest, SongGoalsReleaseTheirLockAndIndicatorOnAnswerAndOnFailure) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed answer" : "answer");
    LiveResults result = Played();
    result.beforeClearLiveMissionIds = {1};
    Tarsk::Protocol::OnUpdateLiveMissionListNotify().Invoke({{11, {1, 2, 3}}});
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NewlyClearedLiveMissions(), (std::vector<std::uint32_t>{2, 3}));
    if (fails)
      Fail("live_mission");
    else
      Answer("live_mission", R"({"score_ranking":"12","combo_ranking":"3","clear_count_ranking":"40"})");
    c->View()->FinishAll();
    Tap(c);
    EXPECT_EQ(c->State(), UIState::MissionDialog);
    EXPECT_TRUE(c->View()->GoalRoot()->activeSelf());
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
    EXPECT_TRUE(Tarsk::LoadingManager::IsLoadingOn());
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
    EXPECT_EQ(Tarsk::LoadingManager::Instance().LoadingCount(), 0);
    Tap(c);
    EXPECT_EQ(c->State(), UIState::ExpResult);
    c->View()->FinishAll();
    Tap(c);
    ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveRestartSelectScene); }));
  }
}

// With the goal dialog's template the mission step opens it: only the missions this live
// cleared animate, the standings come from the server, and closing the dialog ends the step.
TEST_F(LiveResultSceneTest, TheMissionStepOpensTheGoalDialogAnimatingOnlyTheMissionsClearedNow) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes", ".png");
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  LiveResults result = Played();
  result.beforeClearLiveMissionIds = {1};
  Tarsk::Protocol::OnUpdateLiveMissionListNotify().Invoke({{11, {1, 2, 3}}});
  LiveResultUIController* c = Open(result);
  ASSERT_NE(c, nullptr);
  Answer("live_mission", R"({"score_ranking":"12%","combo_ranking":"","clear_count_ranking":"40%"})");
  c->View()->FinishAll();
  Tap(c);
  EXPECT_EQ(c->State(), UIState::MissionDialog);
  auto* dialog = c->GoalDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_FALSE(c->View()->GoalRoot()->activeSelf());
  int animated = 0;
  for (const auto type : {Tarsk::LIVE_MISSION_TYPE::SCORE, Tarsk::LIVE_MISSION_TYPE::COMBO, Tarsk::LIVE_MISSION_TYPE::FULL_COMBO,
                          Tarsk::LIVE_MISSION_TYPE::CLEAR_COUNT})
    for (const auto& icon : dialog->Icons(type)) {
      if (!icon || !icon->sceneObject()->activeSelf()) continue;
      const std::uint32_t id = icon->LiveMissionRewardId();
      EXPECT_EQ(icon->ClearPlays(), id == 2 || id == 3 ? 1 : 0) << id;
      EXPECT_EQ(icon->IsClearShown(), id >= 1 && id <= 3) << id;
      animated += icon->ClearPlays();
    }
  EXPECT_EQ(animated, 2);
  EXPECT_TRUE(dialog->IsRateShown(0));
  EXPECT_FALSE(dialog->IsRateShown(1));  // no combo standing: not played
  Tap(c);  // the step waits for the dialog
  EXPECT_EQ(c->State(), UIState::MissionDialog);
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return c->State() == UIState::ExpResult; }));
}

// Pictures of the play result and the experience panel.
class LiveResultPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseResultContent();
  }
  void TearDown() override {
    LiveResults::ResultData().reset();
    UiPictureTest::TearDown();
  }
};

TEST_P(LiveResultPictureTest, PlayResultAndExperience) {
  LiveResults::ResultData() = Played();
  SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
  for (int i = 0; i < 60 && !(Settled(SceneType::LiveResultScene) && LiveResultScene::Instance()); ++i) Frames(1);
  ASSERT_TRUE(LiveResultScene::Instance());
  LiveResultUIController* c = LiveResultScene::Instance()->Controller();
  c->View()->FinishAll();
  Frames(2);
  EXPECT_TRUE(Matches(Name("result_play"), Drawn()));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
  c->SkipButton()->SimulateClick();
  c->View()->FinishAll();
  Frames(2);
  EXPECT_TRUE(Matches(Name("result_exp"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LiveResultPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
