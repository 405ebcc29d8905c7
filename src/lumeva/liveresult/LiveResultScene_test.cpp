#include "lumeva/liveresult/LiveResultScene.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlParity.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "engine/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "tarsk/data/managers/TutorialState.h"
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
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"
#include "tarsk/mst/story/ChatTables.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/testing/EventPointsTesting.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/enums/EVOLVE_TYPE.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/enums/EVENT_POINT_TYPE.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "lumeva/liveresult/LiveRewardIcon.h"
#include "tarsk/data/model/EventData.h"
#include "lumeva/liveresult/StarEventScoreClearDialog.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LiveResults;
using Lumeva::LiveResultScene;
using Lumeva::LiveResultUIController;
using Lumeva::LiveResultView;
using Tarsk::SceneController;
using Tarsk::SceneType;
using UIState = LiveResultUIController::UIState;

// Pictures of the built content by their asset path; every path asked for is kept.
class ResultArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    const fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
  std::vector<std::string> asked;
};

std::shared_ptr<ResultArtSource>& Art() {
  static std::shared_ptr<ResultArtSource> art;
  return art;
}

// The screen's content: its art and template, the sample texts, lives, songs, levels, user
// ranks and live missions; the live manager seeded from them.
void UseResultContent() {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveResult", "UI/LiveResult", ".png");
  // The reward icons' art and the built templates (the scenes come from the content).
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes", ".png");
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  // The sample songs' jackets and the other pictures of the built content.
  Art() = std::make_shared<ResultArtSource>();
  Tarsk::SpriteLoader::SetSource(Art());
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
  Tarsk::SampleTesting::Load<Tarsk::EventMstTable, Tarsk::LiveMissionComboMstTable>();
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
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // With `panelIn` it returns once the play-result panel has come in, as its counts begin.
  LiveResultUIController* Open(LiveResults result, bool panelIn = true) {
    // The screen of an earlier case goes first (its end clears the hand-over slot).
    if (LiveResultScene::Instance()) {
      SceneController::CleanPushSceneSingle(SceneType::EmptyScene);
      if (!RunUntil([] { return !LiveResultScene::Instance() && !SceneController::IsSwitching(); })) ADD_FAILURE() << "the last result stays";
    }
    LiveResults::ResultData() = std::move(result);
    SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
    if (!RunUntil([] { return Settled(SceneType::LiveResultScene) && LiveResultScene::Instance(); })) {
      ADD_FAILURE() << "the result did not open:" << Logged();
      return nullptr;
    }
    LiveResultUIController* c = LiveResultScene::Instance() ? LiveResultScene::Instance()->Controller() : nullptr;
    if (panelIn && c && c->View()->PlayResultRoot()->activeSelf()) {
      const auto* animator = c->View()->PlayResultAnimator();
      RunUntil([animator] {
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        return !info.IsName("In") || info.normalizedTime >= 1.0f;
      });
      Tick(1);
    }
    return c;
  }
  void Tap(LiveResultUIController* c) { c->SkipButton()->SimulateClick(); }
  // What the client logged so far, a line each.
  static std::string Logged() {
    std::string log;
    for (const auto& line : Tarsk::Network::Doubles::LogWatch::All()) log += "\n" + line.substr(0, 300);
    return log;
  }
  // Taps through the steps before the experience panel, each finished first.
  bool ToExpStep(LiveResultUIController* c) {
    for (int taps = 0; taps < 6 && c->State() != UIState::ExpResult; ++taps) {
      c->View()->FinishAll();
      Tap(c);
    }
    return c->State() == UIState::ExpResult;
  }
};

TEST_F(LiveResultSceneTest, TapsFinishEachCountThenStepThroughToTheMusicSelection) {
  LiveResultUIController* c = Open(Played(), false);
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  EXPECT_EQ(c->State(), UIState::PlayResult);
  // The song header: the played level's number beside its name, the other levels' hidden.
  {
    const LiveResults played = Played();
    ASSERT_TRUE(played.live);
    const auto row = played.live->GetMusicLevelMst(played.level);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(view->MusicStatus(), nullptr);
    for (const auto l : {Tarsk::LIVE_LEVEL::NORMAL, Tarsk::LIVE_LEVEL::HARD, Tarsk::LIVE_LEVEL::EXPERT, Tarsk::LIVE_LEVEL::MASTER}) {
      Engine::SceneObject* number = view->MusicStatus()->LevelNumberObject(l);
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(number->activeSelf(), l == played.level);
    }
    EXPECT_EQ(view->MusicStatus()->LevelNumberObject(played.level)->GetComponent<Tarsk::TextMeshUI>()->GetText(),
              std::to_string(row->LevelNumber()));
  }
  EXPECT_TRUE(view->PlayResultRoot()->activeSelf());
  ASSERT_TRUE(view->IsAnimating());
  EXPECT_NE(view->ScoreText()->GetText(), "52345");  // still counting
  // The panel comes in through its animator's "In" first: a tap ends it, the count goes on.
  EXPECT_TRUE(view->PlayResultAnimator()->GetCurrentAnimatorStateInfo(0).IsName("In"));
  Tap(c);
  ASSERT_TRUE(view->IsAnimating());
  EXPECT_NE(view->ScoreText()->GetText(), "52345");

  // A tap finishes the score count: final score, combo and gauge, the rank and the record.
  Tap(c);
  EXPECT_EQ(c->State(), UIState::PlayResult);
  EXPECT_EQ(view->ScoreText()->GetText(), "52345");
  EXPECT_EQ(view->HighScoreText()->GetText(), "52345");
  EXPECT_EQ(view->ComboText()->GetText(), "200");
  EXPECT_EQ(view->ShownScoreRank(), Tarsk::SCORE_RANK::B);
  EXPECT_EQ(view->ShownComboRank(), Tarsk::SCORE_RANK::S);  // 200 reaches every combo goal of song 1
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

  // No newly cleared live mission: the goals step passes at once. The play panel leaves
  // through its animator's "Out", the experience panel comes through its "In"; a tap ends each.
  Tap(c);
  EXPECT_EQ(c->State(), UIState::ExpResult);
  EXPECT_TRUE(view->PlayResultRoot()->activeSelf());
  EXPECT_FALSE(view->ExpResultRoot()->activeSelf());
  EXPECT_TRUE(view->PlayResultAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Out"));
  EXPECT_EQ(view->RankText()->GetText(), "1");
  Tap(c);
  EXPECT_FALSE(view->PlayResultRoot()->activeSelf());
  EXPECT_TRUE(view->ExpResultRoot()->activeSelf());
  EXPECT_TRUE(view->ExpResultAnimator()->GetCurrentAnimatorStateInfo(0).IsName("In"));
  Tap(c);
  ASSERT_TRUE(view->IsAnimating());  // the gauge and the gold
  EXPECT_EQ(view->RankText()->GetText(), "1");
  Tap(c);
  EXPECT_EQ(view->RankText()->GetText(), "2");
  EXPECT_EQ(view->GoldText()->GetText(), "1200");
  EXPECT_EQ(view->ExpText()->GetText(), "50/200");
  EXPECT_EQ(view->ExpRemainText()->GetText(), "150");
  // Then the reward icons; a tap brings them all.
  ASSERT_TRUE(view->IsAnimating());
  Tap(c);
  ASSERT_EQ(view->RewardIcons().size(), 1u);
  ASSERT_NE(view->RewardIcons()[0], nullptr);
  EXPECT_FALSE(view->RewardIcons()[0]->MusicMissionMark()->activeSelf());
  EXPECT_TRUE(view->TapObject()->activeSelf());

  // The last tap passes the empty steps and opens the restart selection over the result.
  Tap(c);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveRestartSelectScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 2);
}

// A tap on a chat notice while the counts run (the chat channel's tap action) finishes every
// count still queued; the step stays.
TEST_F(LiveResultSceneTest, AChatNoticeTapFinishesTheCountsStillToRun) {
  LiveResultUIController* c = Open(Played());
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  ASSERT_TRUE(view->IsAnimating());
  System::Action<> chatTap = Tarsk::Notice::ChatNoticeChannel::TakeExternalTapAction();
  ASSERT_TRUE(chatTap) << "the result screen sets no action for a chat notice tap";
  chatTap.Call();
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_EQ(view->ScoreText()->GetText(), "52345");
  EXPECT_EQ(view->JudgeCount(0)->GetText(), "150");
  EXPECT_EQ(c->State(), UIState::PlayResult);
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

// A rehearsal shows the live's rehearsal picture behind the panels (another live does not) and
// leaves right after the play result.
TEST_F(LiveResultSceneTest, ARehearsalLeavesRightAfterThePlayResult) {
  // The screen's result animation plays its live state after a live, its rehearsal state
  // after a rehearsal.
  const auto resultState = [](LiveResultUIController* c) {
    return c->View()->GetComponent<Tarsk::AnimatorPlayerLite>()->animator()->GetCurrentAnimatorStateInfo(0);
  };
  LiveResultUIController* played = Open(Played());
  ASSERT_NE(played, nullptr);
  ASSERT_NE(played->RehearsalBackground(), nullptr);
  EXPECT_FALSE(played->RehearsalBackground()->sceneObject()->activeSelf());
  EXPECT_TRUE(resultState(played).IsName("Live"));
  Art()->asked.clear();
  LiveResultUIController* c = Open(Played(Tarsk::LIVE_TYPE::REHEARSAL));
  ASSERT_NE(c, nullptr);
  const auto& asked = Art()->asked;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "BundleObjects/Bg/bg_rehearsal_01.png"), asked.end());
  EXPECT_TRUE(c->RehearsalBackground()->sceneObject()->activeSelf());
  EXPECT_TRUE(resultState(c).IsName("Rehearsal"));
  c->View()->FinishAll();
  Tap(c);
  EXPECT_EQ(c->State(), UIState::NexScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::MusicSelectScene); }));
}

// A star live of a star event leaves for that event's top, alone on the stack.
TEST_F(LiveResultSceneTest, AStarLiveOfAStarEventReturnsToTheEventsTop) {
  LiveResults r = Played(Tarsk::LIVE_TYPE::STAR);
  r.eventData = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(1));
  ASSERT_EQ(r.eventData->EventType(), Tarsk::EVENT_TYPE::STAR);
  LiveResultUIController* c = Open(std::move(r));
  ASSERT_NE(c, nullptr);
  for (int taps = 0; taps < 12 && c->State() != UIState::NexScene; ++taps) {
    c->View()->FinishAll();
    Tap(c);
  }
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::StarEventTopScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 1);
  EXPECT_EQ(std::any_cast<std::uint32_t>(SceneController::Stack().back().InputData), 1u);
}

TEST_F(LiveResultSceneTest, WithoutAHandedOverResultTheFirstLiveShowsAnEmptyResult) {
  LiveResults::ResultData().reset();
  SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && LiveResultScene::Instance(); }));
  ASSERT_TRUE(LiveResults::ResultData());
  ASSERT_TRUE(LiveResults::ResultData()->live);
  EXPECT_EQ(LiveResults::ResultData()->live->LiveId(), Tarsk::LiveMstTable::Items()[0]->Id());
  EXPECT_EQ(LiveResults::ResultData()->level, Tarsk::LIVE_LEVEL::NORMAL);
  // The player as now, before and after.
  ASSERT_TRUE(LiveResults::ResultData()->beforeUserData && LiveResults::ResultData()->afterUserData);
  EXPECT_EQ(LiveResults::ResultData()->afterUserData->Rank(), Tarsk::MngUserData::UserData().Rank());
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

// The score rank shows as the icon of its rank alone once the score count ends; each
// threshold of live 11 (C 20000, B 40000, A 60000, S 80000) on its own case.
TEST_F(LiveResultSceneTest, TheScoreRankShowsItsOwnIconOnEachThreshold) {
  const auto row = Tarsk::LiveMstTable::Get(11);
  ASSERT_TRUE(row);
  const std::pair<std::int32_t, Tarsk::SCORE_RANK> cases[] = {
      {0, Tarsk::SCORE_RANK::D},
      {row->ScoreC() - 1, Tarsk::SCORE_RANK::D},
      {row->ScoreC(), Tarsk::SCORE_RANK::C},
      {row->ScoreB() - 1, Tarsk::SCORE_RANK::C},
      {row->ScoreB(), Tarsk::SCORE_RANK::B},
      {row->ScoreA(), Tarsk::SCORE_RANK::A},
      {row->ScoreS() - 1, Tarsk::SCORE_RANK::A},
      {row->ScoreS(), Tarsk::SCORE_RANK::S},
  };
  for (const auto& [score, rank] : cases) {
    SCOPED_TRACE(score);
    LiveResults result = Played();
    result.result.Score.score = score;
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->View()->ShownScoreRank(), std::nullopt);  // none while counting
    Tap(c);
    EXPECT_EQ(c->View()->ShownScoreRank(), rank);
  }
}

// The combo rank counts the song's combo goals (song 1: 50, 100, 150, 200) that the best combo
// reaches, up to the first it misses.
TEST_F(LiveResultSceneTest, TheComboRankCountsTheGoalsReachedOnEachThreshold) {
  const auto goals = Tarsk::LiveMissionComboMstTable::Get(Tarsk::MngLiveData::GetLiveData(11)->MusicMst().Id());
  ASSERT_TRUE(goals);
  ASSERT_EQ(goals->ValueList(), (std::vector<std::uint32_t>{50, 100, 150, 200}));
  const std::pair<std::int32_t, Tarsk::SCORE_RANK> cases[] = {
      {0, Tarsk::SCORE_RANK::D},   {49, Tarsk::SCORE_RANK::D},  {50, Tarsk::SCORE_RANK::C},  {99, Tarsk::SCORE_RANK::C},
      {100, Tarsk::SCORE_RANK::B}, {150, Tarsk::SCORE_RANK::A}, {199, Tarsk::SCORE_RANK::A}, {200, Tarsk::SCORE_RANK::S},
  };
  for (const auto& [combo, rank] : cases) {
    SCOPED_TRACE(combo);
    LiveResults result = Played();
    result.result.Score.max_combo = combo;
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    Tap(c);
    EXPECT_EQ(c->View()->ShownComboRank(), rank);
  }
  // Goals reached out of order: only the leading run counts.
  EXPECT_EQ(LiveResultView::ComboRank(120, {50, 300, 100}), Tarsk::SCORE_RANK::C);
  EXPECT_EQ(LiveResultView::ComboRank(500, {}), Tarsk::SCORE_RANK::D);
}

// A skipped live shows the live's best as score and high score, and its record badge follows
// the result's own score against the best before the live.
TEST_F(LiveResultSceneTest, ASkippedLiveShowsTheBestAndStillItsNewRecord) {
  for (const bool record : {true, false}) {
    SCOPED_TRACE(record ? "above the old best" : "at the old best");
    LiveResults result = Played();
    result.isSkip = true;
    result.result.HighScoreBeforeLive = record ? 52344 : 52345;
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    Tap(c);
    const std::string best = std::to_string(result.live->HighestScore());
    EXPECT_EQ(c->View()->ScoreText()->GetText(), best);
    EXPECT_EQ(c->View()->HighScoreText()->GetText(), best);
    EXPECT_EQ(c->View()->NewRecord()->activeSelf(), record);
  }
}

// The result shows the song's jacket and the illustration of the deck's leader (the card at the
// leader position), in its evolved picture once evolved; without a leader none.
TEST_F(LiveResultSceneTest, TheJacketAndTheLeadersIllustration) {
  Tarsk::SampleTesting::Load<Tarsk::CardMstTable>();
  auto held = Tarsk::ModelTesting::SettableHeldAmounts::Install();
  std::vector<std::unique_ptr<Tarsk::CardData>> cards;
  for (const std::uint8_t evolved : {0, 1}) {
    Tarsk::ProtocolData::Card record;
    record.id = 500 + evolved;
    record.master_card_id = 1001;
    if (evolved) {
      Tarsk::ProtocolData::EvolveInfo evolve;
      evolve.SetType(Tarsk::EVOLVE_TYPE::CARD);
      evolve.count = 1;
      record.evolve = {evolve};
    }
    cards.push_back(std::make_unique<Tarsk::CardData>(record));
    held->owned.push_back(cards.back().get());
  }
  const auto deckLedBy = [](std::uint64_t leader) {
    Tarsk::ProtocolData::Deck deck;
    deck.slot = 1;
    deck.main_card_ids = {0, 0, 0, 0, leader, 0, 0, 0, 0};
    return Tarsk::DeckData(deck);
  };
  // The leader is shown once its picture has come; the sample content has no evolved picture
  // of card 1001, so that leader stays hidden.
  struct Case {
    std::uint64_t leader;
    std::string picture;
    bool shown;
  };
  for (const auto& [leader, picture, shown] : {Case{500, "h_card_1001.png", true}, Case{501, "h_card_1001_evolved.png", false},
                                                Case{0, "", false}}) {
    SCOPED_TRACE(leader);
    held->decks.insert_or_assign(1u, deckLedBy(leader));
    Art()->asked.clear();
    LiveResultUIController* c = Open(Played());
    ASSERT_NE(c, nullptr);
    const auto& asked = Art()->asked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "BundleObjects/Music/Jacket/jacket_0001.png"), asked.end());
    EXPECT_EQ(c->View()->LeaderIllust()->sceneObject()->activeSelf(), shown);
    if (!picture.empty())
      EXPECT_NE(std::find(asked.begin(), asked.end(), "BundleObjects/Character/Memoria/" + picture), asked.end());
  }
  Tarsk::HeldAmounts::Set(nullptr);
}

// The sounds of the score count over the sample sound banks: the drumroll loops while the score
// counts and stops with it; the score rank sounds after it, its own for an S.
class LiveResultSoundTest : public LiveResultSceneTest {
 protected:
  void SetUp() override {
    LiveResultSceneTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({48000, true, 0});
    Tarsk::SampleTesting::Load<Tarsk::SeMstTable, Tarsk::SoundKeyMstTable, Tarsk::VoiceMstTable, Tarsk::CardSysVoiceMstTable,
                               Tarsk::CharacterSysVoiceMstTable>();
    Tarsk::SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(fs::path(LUMEVA_CONTENT_DIR) / "sound/banks"));
    sound = Engine::SceneObject::Create("SoundManager");
    Engine::Object::DontDestroyOnLoad(sound);
    sound->AddComponent<Tarsk::SoundManager>();
    Tick(1);
    Tarsk::SoundManager::AddLocalMstData();
  }
  void TearDown() override {
    if (sound) Engine::Object::DestroyImmediate(sound);
    Engine::Audio::AudioEngine::Finalize();
    LiveResultSceneTest::TearDown();
  }
  Engine::SceneObject* sound = nullptr;
};

TEST_F(LiveResultSoundTest, TheDrumrollRunsWithTheScoreCountAndTheRankSoundsAfterIt) {
  for (const auto& [score, rankSound] : {std::pair<std::int32_t, const char*>{79999, "LiveResultScene_Se_ScoreRank"},
                                         {80000, "LiveResultScene_Se_ScoreRank02"}}) {
    SCOPED_TRACE(score);
    LiveResults result = Played();
    result.result.Score.score = score;
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(RunUntil([] { return Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_Drumroll"); }));
    EXPECT_FALSE(Tarsk::SoundManager::IsPlayingSe(rankSound));
    Tap(c);
    ASSERT_TRUE(RunUntil([&] { return Tarsk::SoundManager::IsPlayingSe(rankSound); }));
    ASSERT_TRUE(RunUntil([] { return !Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_Drumroll"); }));
    Tarsk::SoundManager::StopAllSe();
  }
}

// The song-goals button opens the goals over any step from the dialog's own template: with
// the mission sound when this live cleared missions (silent otherwise) and no clear to play;
// closing it leaves the steps where they were. The mission step's dialog then plays the clear
// of the missions cleared now, with its sound.
TEST_F(LiveResultSoundTest, TheSongGoalsButtonOpensTheGoalsBesideTheSteps) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".png");
  const auto goalsOpen = [](Lumeva::MusicGoalDialog* dialog) {
    return dialog && dialog->IsOpened() && !dialog->IsBusy() && Tarsk::InputManager::LockCount() == 0;
  };
  for (const bool clearedNow : {true, false}) {
    SCOPED_TRACE(clearedNow ? "missions cleared now" : "none cleared now");
    LiveResults result = Played();
    result.beforeClearLiveMissionIds = clearedNow ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{1, 2, 3};
    Tarsk::Protocol::OnUpdateLiveMissionListNotify().Invoke({{11, {1, 2, 3}}});
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    c->View()->FinishAll();
    Tarsk::SoundManager::StopAllSe();
    Answer("live_mission", R"({"score_ranking":"12%","combo_ranking":"3%","clear_count_ranking":"40%"})");
    ASSERT_NE(c->View()->MusicGoalButton(), nullptr);
    c->View()->MusicGoalButton()->SimulateClick();
    auto* dialog = c->GoalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sceneObject()->name(), Lumeva::MusicGoalDialog::kTemplateName);
    ASSERT_TRUE(RunUntil([&] { return goalsOpen(dialog); }));
    EXPECT_TRUE(dialog->IsRateShown(0));
    EXPECT_EQ(Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_MissionItemGet"), clearedNow);
    EXPECT_FALSE(Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_MissionComplete"));
    for (const auto& icon : dialog->ShownIcons()) EXPECT_EQ(icon->ClearPlays(), 0);
    dialog->Close();
    Tick(30);
    EXPECT_EQ(c->State(), UIState::PlayResult);
    Tarsk::SoundManager::StopAllSe();
    Answer("live_mission", R"({"score_ranking":"12%","combo_ranking":"3%","clear_count_ranking":"40%"})");
    Tap(c);
    if (!clearedNow) {
      EXPECT_EQ(c->State(), UIState::ExpResult);
      continue;
    }
    EXPECT_EQ(c->State(), UIState::MissionDialog);
    auto* step = c->GoalDialog();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->sceneObject()->name(), "LiveResultMusicGoalDialog");
    ASSERT_TRUE(RunUntil([&] { return goalsOpen(step); }));
    EXPECT_TRUE(Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_MissionComplete"));
    EXPECT_FALSE(Tarsk::SoundManager::IsPlayingSe("LiveResultScene_Se_MissionItemGet"));
    step->Close();
    ASSERT_TRUE(RunUntil([&] { return c->State() == UIState::ExpResult; }));
    Tarsk::SoundManager::StopAllSe();
  }
}

// The bond-point button opens the bond points the deck's characters gained, with the bond line
// of the deck's leader; pressed again it opens the same dialog, without the line. The rank-up
// step shows the rank change alone.
TEST_F(LiveResultSoundTest, TheBondButtonOpensTheBondPointsMadeOnceWithTheLeadersLine) {
  for (const char* art : {"UI/Periphery", "UI/Reward", "UI/Art"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  Tarsk::SampleTesting::Load<Tarsk::CardMstTable>();
  auto held = Tarsk::ModelTesting::SettableHeldAmounts::Install();
  Tarsk::ProtocolData::Card record;
  record.id = 500;
  record.master_card_id = 1001;  // of character 101, whose bond line is voice 10111
  Tarsk::CardData leader(record);
  held->owned.push_back(&leader);
  Tarsk::ProtocolData::Deck deck;
  deck.slot = 1;
  deck.main_card_ids = {0, 0, 0, 0, 500, 0, 0, 0, 0};
  held->decks.insert_or_assign(1u, Tarsk::DeckData(deck));
  LiveResults result = Played();
  Tarsk::ProtocolData::Character gained;
  gained.master_character_id = 101;
  gained.before_exp = 10;
  gained.exp = 25;
  result.result.CharacterList = {gained};
  LiveResultUIController* c = Open(result);
  ASSERT_NE(c, nullptr);
  Tarsk::UIController::Initialize();  // the dialog canvas the bond points stand on
  const auto bondLine = [] {
    for (const auto& voice : Tarsk::SoundManager::GetPlayingVoiceList())
      if (voice.SoundId == Tarsk::Sound::SoundId::Create(10111)) return true;
    return false;
  };
  EXPECT_EQ(c->KizunaPointDialog(), nullptr);
  ASSERT_NE(c->View()->KizunaPointButton(), nullptr);
  c->View()->KizunaPointButton()->SimulateClick();
  Lumeva::GetKizunaPointDialog* bond = c->KizunaPointDialog();
  ASSERT_NE(bond, nullptr) << Logged();
  ASSERT_TRUE(RunUntil([&] { return bond->IsOpened() && !bond->IsBusy(); }));
  EXPECT_TRUE(RunUntil(bondLine));
  bond->Close();
  ASSERT_TRUE(RunUntil([&] { return !bond->IsOpened() && !bond->IsBusy(); }));
  Tarsk::SoundManager::StopAllVoice();
  Tick(2);
  c->View()->KizunaPointButton()->SimulateClick();
  EXPECT_EQ(c->KizunaPointDialog(), bond);
  ASSERT_TRUE(RunUntil([&] { return bond->IsOpened() && !bond->IsBusy(); }));
  Tick(10);
  EXPECT_FALSE(bondLine()) << "the line again";
  bond->Close();
  ASSERT_TRUE(RunUntil([&] { return !bond->IsOpened() && !bond->IsBusy(); }));
  // The steps to the end: no bond dialog on the way (the rank did not change).
  for (int taps = 0; taps < 12 && c->State() != UIState::NexScene; ++taps) {
    c->View()->FinishAll();
    Tap(c);
    EXPECT_FALSE(bond->IsOpened()) << static_cast<int>(c->State());
  }
  EXPECT_EQ(c->State(), UIState::NexScene);
  Tarsk::HeldAmounts::Set(nullptr);
}

// A star live of a star event: the target block, a tap, the star bonuses counted onto the
// score, then the score-clear production for a target reached for the first time, which taps
// on the screen do not pass; its own tap closes it and the result goes on.
class LiveResultStarTest : public LiveResultSceneTest {
 protected:
  void SetUp() override {
    LiveResultSceneTest::SetUp();
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  }
  LiveResults Star(bool clearedBefore, std::uint32_t starScore) {
    LiveResults r = Played(Tarsk::LIVE_TYPE::STAR);
    r.eventData = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(1));
    Tarsk::ProtocolData::StarEventData star;
    Tarsk::ProtocolData::StarEventMusicData target;
    target.master_music_id = r.live->MusicMst().Id();
    target.position = 1;
    target.is_cleared = clearedBefore ? 1 : 0;
    target.goal_score = 60000;
    star.star_music_list = {target};
    r.result.StarEventData = star;
    Tarsk::ProtocolData::StarEventBonus bonus;
    bonus.card_bonus = 1500;
    bonus.card_bonus_score = 3000;
    bonus.star_play_times_bonus = 2500;
    bonus.star_play_times_bonus_score = 1200;
    r.result.StarEventBonus = bonus;
    r.result.StarEventLiveScore = starScore;
    r.useStarAssist = true;
    return r;
  }
};

TEST_F(LiveResultStarTest, TheTargetBlockCountsTheBonusesAndPlaysTheClearOnlyForANewClear) {
  for (const bool clearedBefore : {false, true}) {
    SCOPED_TRACE(clearedBefore ? "cleared before" : "cleared now");
    LiveResultUIController* c = Open(Star(clearedBefore, 60000));
    ASSERT_NE(c, nullptr);
    LiveResultView* view = c->View();
    ASSERT_TRUE(view->StarRoot()->activeSelf());
    EXPECT_EQ(view->StarTargetScore()->GetText(), "60000");
    EXPECT_TRUE(view->StarClearObj()->activeSelf());
    EXPECT_FALSE(view->StarNonClearObj()->activeSelf());
    EXPECT_TRUE(view->StarMusicIcon(0)->activeSelf());  // SMILE
    EXPECT_FALSE(view->StarMusicIcon(1)->activeSelf());
    Tap(c);  // the score
    EXPECT_TRUE(view->ComboNotSaveObj()->activeSelf());
    Tap(c);  // the judgements
    // Waiting for a tap with its prompt; the bonuses not yet.
    EXPECT_TRUE(view->IsAnimating());
    EXPECT_TRUE(view->TapObject()->activeSelf());
    EXPECT_FALSE(view->StarScoreRoot()->activeSelf());
    Tick(200);
    EXPECT_TRUE(view->IsAnimating());
    Tap(c);
    EXPECT_TRUE(view->StarScoreRoot()->activeSelf());
    EXPECT_EQ(view->StarBonusText(0)->GetText(), Tarsk::TextMstTable::GetText("EventBonus_Item_Value", 3000));
    EXPECT_EQ(view->StarBonusText(1)->GetText(), Tarsk::TextMstTable::GetText("EventBonus_Point_Value", 15.0f));
    EXPECT_EQ(view->StarBonusText(3)->GetText(), Tarsk::TextMstTable::GetText("EventBonus_Point_Value", 2.5f));
    EXPECT_NE(view->ScoreText()->GetText(), "60000");
    Tap(c);  // the bonus count
    EXPECT_EQ(view->ScoreText()->GetText(), "60000");
    EXPECT_TRUE(view->StarAssistHighScoreBalloon()->activeSelf());
    if (clearedBefore) {
      EXPECT_EQ(view->StarClearDialog(), nullptr);
      // The block turns to its settled look; a tap ends it too.
      EXPECT_TRUE(view->IsAnimating());
      EXPECT_TRUE(view->StarRoot()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("change"));
      Tap(c);
      EXPECT_FALSE(view->IsAnimating());
      EXPECT_TRUE(view->TapObject()->activeSelf());
      continue;
    }
    auto* dialog = view->StarClearDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsEnableBackkey());
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
    for (int i = 0; i < 3; ++i) Tap(c);  // the screen's taps wait for the production
    EXPECT_EQ(c->State(), UIState::PlayResult);
    EXPECT_TRUE(view->IsAnimating());
    dialog->TapButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return !view->IsAnimating(); }));
    EXPECT_TRUE(view->TapObject()->activeSelf());
    Tap(c);
    EXPECT_NE(c->State(), UIState::PlayResult);
  }
}

// A tap while the production opens speeds its animator up and closes it once the opening ends.
TEST_F(LiveResultStarTest, ATapWhileTheClearOpensSpeedsItUpAndClosesItWhenOpened) {
  LiveResultUIController* c = Open(Star(false, 60000));
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  for (int i = 0; i < 400 && !view->StarClearDialog(); ++i) {
    Tap(c);
    Tick(1);
  }
  auto* dialog = view->StarClearDialog();
  ASSERT_NE(dialog, nullptr);
  auto* animator = dialog->ProductionAnimator();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Open"); }));
  ASSERT_FALSE(dialog->IsOpened());
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
  dialog->TapButton()->SimulateClick();
  EXPECT_FLOAT_EQ(animator->speed(), 3.0f);
  EXPECT_TRUE(view->IsAnimating()) << "not closed before the opening has ended";
  // The opening of 0.6 s and the closing of 0.2 s take some 50 frames at speed 1, 16 at 3.
  int frames = 0;
  for (; frames < 200 && view->StarClearDialog(); ++frames) Tick(1);
  EXPECT_EQ(view->StarClearDialog(), nullptr);
  EXPECT_LT(frames, 30);
}

// Under its target the block shows the target not cleared and no production follows.
TEST_F(LiveResultStarTest, UnderTheTargetNoClear) {
  LiveResultUIController* c = Open(Star(false, 59999));
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  EXPECT_FALSE(view->StarClearObj()->activeSelf());
  EXPECT_TRUE(view->StarNonClearObj()->activeSelf());
  for (int i = 0; i < 5; ++i) Tap(c);  // score, judgements, the tap, bonuses, the settled look
  EXPECT_EQ(view->StarClearDialog(), nullptr);
  EXPECT_FALSE(view->IsAnimating());
}

// Pictures of the play result and the experience panel.
class LiveResultPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseResultContent();
    // The rewards' item rows name their pictures.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(Tarsk::SampleTesting::ReadSource("Mst/item")));
  }
  void TearDown() override {
    LiveResults::ResultData().reset();
    Tarsk::SpriteLoader::SetSource(nullptr);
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
  Frames(30);  // the screen's result animation
  EXPECT_TRUE(Matches(Name("result_play"), Drawn()));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
  c->SkipButton()->SimulateClick();
  c->View()->FinishAll();
  Frames(6);  // the reward icons' pictures
  EXPECT_TRUE(Matches(Name("result_exp"), Drawn()));
}

// The event points of a point event after its counts: two rewards crossed, the next one ahead.
TEST_P(LiveResultPictureTest, EventPoints) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointMstTable>(
      "master_event_id,number,amount,master_event_point_reward_id,repeat_interval,repeat_count,master_release_label_id\n"
      "4,1,100,1,0,0,1\n4,2,300,2,0,0,1\n4,3,500,1,0,0,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,ITEM,GIFT,1,0,2,1\n2,1,ITEM,GIFT,7,0,1,1\n"));
  LiveResults r = Played(Tarsk::LIVE_TYPE::EVENT);
  for (auto [slot, points] : {std::pair{&r.beforeEventData, 90}, std::pair{&r.eventData, 350}}) {
    *slot = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(4));
    Tarsk::ProtocolData::EventPoint p;
    p.master_event_id = 4;
    p.SetType(Tarsk::EVENT_POINT_TYPE::EVENT_POINT);
    p.amount = points;
    (*slot)->SetEventPoint(p);
  }
  Tarsk::ProtocolData::Reward got;
  got.SetType(Tarsk::REWARD_TYPE::ITEM);
  got.value = 1;
  got.amount = 2;
  r.result.EventPointRewardList = {got, r.result.RewardList[0]};
  LiveResults::ResultData() = std::move(r);
  SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
  for (int i = 0; i < 60 && !(Settled(SceneType::LiveResultScene) && LiveResultScene::Instance()); ++i) Frames(1);
  ASSERT_TRUE(LiveResultScene::Instance());
  LiveResultUIController* c = LiveResultScene::Instance()->Controller();
  for (int taps = 0; taps < 12 && c->State() != UIState::EventResult; ++taps) {
    c->View()->FinishAll();
    c->SkipButton()->SimulateClick();
  }
  ASSERT_EQ(c->State(), UIState::EventResult);
  c->View()->FinishAll();
  Frames(30);  // the reward icons' pictures and the screen's result animation
  EXPECT_TRUE(Matches(Name("result_event"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LiveResultPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// The experience panel's circular gauge turns from rank 1 at 0.3 to rank 2 at 0.25: the rank
// text stays 1 until the gauge reaches its top and shows 2 from then on while the gauge still
// runs, and the experience texts follow the gauge's value; the gold counts up alongside. The
// panels come and go by their animators on their own time.
TEST_F(LiveResultSceneTest, TheRankStepsUpWhenTheExperienceGaugeReachesItsTop) {
  LiveResultUIController* c = Open(Played());
  ASSERT_NE(c, nullptr);
  LiveResultView* view = c->View();
  ASSERT_TRUE(ToExpStep(c));
  Tarsk::CircularGauge* gauge = view->ExpSlider();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->Value().integer, 1);
  EXPECT_NEAR(gauge->Value().fraction, 0.3f, 1e-5f);
  EXPECT_EQ(gauge->ValueMax, Tarsk::MngUserData::MaxRank());
  ASSERT_TRUE(RunUntil([&] { return view->ExpResultRoot()->activeSelf(); }));  // the play panel's out
  EXPECT_FALSE(view->PlayResultRoot()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return gauge->Gauge()->IsTweening(); }));  // the experience panel's in
  std::vector<std::string> exps;
  bool rankTwoWhileTurning = false;
  while (view->IsAnimating() && gauge->Value().integer == 1) {
    EXPECT_EQ(view->RankText()->GetText(), "1");
    exps.push_back(view->ExpText()->GetText());
    Tick(1);
  }
  ASSERT_EQ(gauge->Value().integer, 2);
  EXPECT_EQ(view->RankText()->GetText(), "2");
  rankTwoWhileTurning = gauge->Gauge()->IsTweening() || view->IsAnimating();
  EXPECT_TRUE(rankTwoWhileTurning);
  EXPECT_GT(exps.size(), 5u);
  EXPECT_NE(exps.front(), exps.back());  // the texts moved with the gauge
  EXPECT_NE(view->GoldText()->GetText(), "0");
  ASSERT_TRUE(RunUntil([&] { return view->RewardIcons().size() > 0; }));
  EXPECT_EQ(view->RankText()->GetText(), "2");
  EXPECT_EQ(view->ExpText()->GetText(), "50/200");
  EXPECT_EQ(view->ExpRemainText()->GetText(), "150");
  EXPECT_EQ(view->GoldText()->GetText(), "1200");
  EXPECT_EQ(gauge->Value().integer, 2);
  EXPECT_NEAR(gauge->Value().fraction, 0.25f, 1e-4f);
}

// The experience panel starts from the player's rank and experience before the live, as the
// user data tells them, also at the highest rank (whose texts the rank rate cannot give).
TEST_F(LiveResultSceneTest, TheExperienceTextsStartFromThePlayerBeforeTheLive) {
  for (const std::int32_t exp : {150, 2000000000}) {
    SCOPED_TRACE(exp);
    Tarsk::ProtocolData::User u;
    u.exp = exp;
    const Tarsk::UserData before(u);
    LiveResults r = Played();
    r.beforeUserData = before;
    r.afterUserData = before;
    LiveResultUIController* c = Open(std::move(r));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(ToExpStep(c));
    LiveResultView* view = c->View();
    EXPECT_EQ(view->RankText()->GetText(), std::to_string(before.Rank()));
    EXPECT_EQ(view->ExpText()->GetText(), std::to_string(before.LocalExp()) + "/" + std::to_string(before.MaxLocalExp()));
    EXPECT_EQ(view->ExpRemainText()->GetText(), std::to_string(before.ExpToNextRank()));
  }
}

// The experience panel: one icon per reward, the rewards of the live missions this live cleared
// first with their mark; the first-time and still-to-get marks from the drop record; the bond
// points from the boost the live used.
TEST_F(LiveResultSceneTest, TheExperiencePanelShowsAnIconPerRewardAndTheBondPoints) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,GEM,GIFT,0,0,5,1\n1,2,ITEM,GIFT,7,0,2,1\n"
      "2,1,GEM,GIFT,0,0,10,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>(
      "value,lp,icon,event_point_ratio,reward_ratio,exp_ratio,event_point_ratio_auto,reward_ratio_auto,exp_ratio_auto,"
      "master_release_label_id\n1,10,1,10000,10000,10000,10000,10000,10000,1\n3,30,3,10000,10000,30000,10000,10000,10000,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nCHARACTER_FRIENDSHIP_REWARD_BASE,10,1\n"));
  for (const auto& [boost, bond] : {std::pair{3, "30"}, std::pair{9, "1"}}) {
    SCOPED_TRACE(boost);
    LiveResults r = Played();
    r.result.ClearLiveMissionIdList = {1};  // its reward set 1: five gems and two of item 7
    r.result.UseLiveBoostValue = boost;
    auto& drop = r.result.RewardList[0].drop_info;
    drop.first_reward = 1;
    drop.getable_count = 5;
    drop.remaining_getable_count = 4;
    LiveResultUIController* c = Open(std::move(r));
    ASSERT_NE(c, nullptr);
    LiveResultView* view = c->View();
    ASSERT_TRUE(ToExpStep(c));
    EXPECT_EQ(view->KizunaPointText()->GetText(), bond);
    for (int i = 0; i < 3; ++i) Tap(c);  // the panels' out and in, the counts
    Tick(13);  // 0.2 s: the first icon and the second
    EXPECT_EQ(view->RewardIcons().size(), 2u);
    Tap(c);  // the rest at once
    const auto& icons = view->RewardIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(icons[i]->MusicMissionMark()->activeSelf()) << i;
      EXPECT_FALSE(icons[i]->FirstRewardMark()->activeSelf()) << i;
    }
    EXPECT_FALSE(icons[2]->MusicMissionMark()->activeSelf());
    EXPECT_TRUE(icons[2]->FirstRewardMark()->activeSelf());
    EXPECT_TRUE(icons[2]->RemainingGetableMark()->activeSelf());
    EXPECT_EQ(icons[2]->RemainingGetableCountText()->GetText(), Tarsk::TextMstTable::GetText("MusicDetail_RemainLabel", 4));
    EXPECT_FALSE(view->IsAnimating());
  }
}

// The event points panel: the simple one for a point event, the full one with the stamina line
// for an icon collection; the points count up, the rewards crossed pass and the next one stays
// with the points still to go; a point reward the live gave is an icon each. A multi-ranking
// event's song played alone has no event step.
// An event with its points and event stamina held.
using Tarsk::ModelTesting::EventWithPoints;

TEST_F(LiveResultSceneTest, TheEventPanelCountsThePointsPassesTheCrossedRewardsAndShowsTheNext) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointMstTable>(
      "master_event_id,number,amount,master_event_point_reward_id,repeat_interval,repeat_count,master_release_label_id\n"
      "4,1,100,1,0,0,1\n4,2,300,2,0,0,1\n4,3,500,1,0,0,1\n3,1,1000,1,0,0,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,ITEM,GIFT,1,0,2,1\n2,1,ITEM,GIFT,7,0,1,1\n"));
  const auto event = EventWithPoints;
  const auto toEventStep = [&](LiveResults r) {
    LiveResultUIController* c = Open(std::move(r));
    for (int taps = 0; c && taps < 12 && c->State() != UIState::EventResult && c->State() != UIState::NexScene; ++taps) {
      c->View()->FinishAll();
      Tap(c);
    }
    return c;
  };
  {
    SCOPED_TRACE("a point event");
    LiveResults r = Played(Tarsk::LIVE_TYPE::EVENT);
    r.beforeEventData = event(4, 90, 0);
    r.eventData = event(4, 350, 0);
    r.result.EventPointRewardList = {r.result.RewardList[0], r.result.RewardList[0]};
    LiveResultUIController* c = toEventStep(std::move(r));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->State(), UIState::EventResult);
    LiveResultView* view = c->View();
    const auto& panel = view->ShownEventPanel();
    // The experience panel leaves through its "Out", then the event panel comes through its "In".
    EXPECT_TRUE(view->ExpResultRoot()->activeSelf());
    EXPECT_FALSE(panel.root->activeSelf());
    EXPECT_TRUE(view->ExpResultAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Out"));
    Tap(c);
    ASSERT_TRUE(panel.root->activeSelf());
    EXPECT_FALSE(view->ExpResultRoot()->activeSelf());
    EXPECT_TRUE(panel.animator->GetCurrentAnimatorStateInfo(0).IsName("In"));
    Tap(c);
    EXPECT_EQ(panel.gotEventPoint->GetText(), "0");
    EXPECT_EQ(panel.totalEventPoint->GetText(), "90");
    EXPECT_EQ(panel.nextRewardPoint->GetText(), "10");  // 100 is next at the start
    Tap(c);
    EXPECT_EQ(panel.gotEventPoint->GetText(), "260");
    Tap(c);
    EXPECT_EQ(panel.totalEventPoint->GetText(), "350");
    Tap(c);  // the reward at 100 passes; the one at 300 starts at its 200 to go
    EXPECT_EQ(panel.nextRewardPoint->GetText(), "200");
    view->FinishAll();
    EXPECT_EQ(panel.nextRewardPoint->GetText(), "150");  // 500 is next after the live
    EXPECT_FALSE(panel.pointRewardDisableObj->activeSelf());
    EXPECT_EQ(view->EventRewardIcons().size(), 2u);
    // Both panels' marks follow the rewards the points gave.
    EXPECT_TRUE(view->FullEventPanel().achievementRewardObjects[0]->activeSelf());
    EXPECT_TRUE(view->SimpleEventPanel().achievementRewardObjects[0]->activeSelf());
    EXPECT_TRUE(view->TapObject()->activeSelf());
    EXPECT_FALSE(panel.starEventBonusContent->sceneObject()->activeSelf()) << "a star event's strip only";
    Tap(c);
    EXPECT_EQ(c->State(), UIState::NexScene);
  }
  {
    SCOPED_TRACE("a star event: its bonus strip while the event runs");
    LiveResults r = Played(Tarsk::LIVE_TYPE::EVENT);
    r.beforeEventData = event(1, 10, 0);
    r.eventData = event(1, 40, 0);
    const bool running = r.eventData->IsInSession();
    LiveResultUIController* c = toEventStep(std::move(r));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->State(), UIState::EventResult);
    const auto& panel = c->View()->ShownEventPanel();
    ASSERT_NE(panel.starEventBonusContent.Get(), nullptr);
    EXPECT_EQ(panel.starEventBonusContent->sceneObject()->activeSelf(), running);
    if (running) EXPECT_FALSE(panel.starEventBonusContent->PlayCountText().empty());
  }
  {
    SCOPED_TRACE("an icon collection");
    LiveResults r = Played(Tarsk::LIVE_TYPE::EVENT);
    r.beforeEventData = event(3, 1200, 40);
    r.eventData = event(3, 1500, 25);
    LiveResultUIController* c = toEventStep(std::move(r));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->State(), UIState::EventResult);
    LiveResultView* view = c->View();
    const auto& panel = view->ShownEventPanel();
    EXPECT_EQ(panel.root.Get(), view->EventScorePanel().staminaObj->transform()->parent()->sceneObject());
    EXPECT_TRUE(view->EventScorePanel().staminaObj->activeSelf());
    EXPECT_EQ(view->EventScorePanel().staminaBefore->GetText(), "40");
    EXPECT_EQ(view->EventScorePanel().staminaAfter->GetText(), "25");
    view->FinishAll();
    EXPECT_TRUE(panel.pointRewardDisableObj->activeSelf());  // no reward left after 1000
    EXPECT_FALSE(panel.achievementRewardObjects[0]->activeSelf());
    EXPECT_TRUE(view->EventRewardIcons().empty());
  }
  {
    SCOPED_TRACE("a multi-ranking song played alone");
    LiveResults r = Played(Tarsk::LIVE_TYPE::FREE);
    r.eventData = event(2, 100, 0);
    LiveResultUIController* c = toEventStep(std::move(r));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->State(), UIState::NexScene);
  }
}

// A repeating point reward counts to its next threshold: from 1200 points, a row at 1000
// repeating every 500 is next at 1500 (300 to go); after the live at 1500 it is next at 2000.
TEST_F(LiveResultSceneTest, ARepeatingPointRewardCountsToItsNextThreshold) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointMstTable>(
      "master_event_id,number,amount,master_event_point_reward_id,repeat_interval,repeat_count,master_release_label_id\n"
      "3,1,1000,1,500,10,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,ITEM,GIFT,1,0,2,1\n"));
  LiveResults r = Played(Tarsk::LIVE_TYPE::EVENT);
  r.beforeEventData = EventWithPoints(3, 1200, 0);
  r.eventData = EventWithPoints(3, 1500, 0);
  LiveResultUIController* c = Open(std::move(r));
  ASSERT_NE(c, nullptr);
  for (int taps = 0; taps < 12 && c->State() != UIState::EventResult; ++taps) {
    c->View()->FinishAll();
    Tap(c);
  }
  ASSERT_EQ(c->State(), UIState::EventResult);
  LiveResultView* view = c->View();
  const auto& panel = view->ShownEventPanel();
  EXPECT_EQ(panel.nextRewardPoint->GetText(), "300");
  view->FinishAll();
  EXPECT_EQ(panel.nextRewardPoint->GetText(), "500");
  EXPECT_FALSE(panel.pointRewardDisableObj->activeSelf());
}

}  // namespace

namespace {

// Records the notices the result screen pushes on one channel: the ids the input holds.
class ResultNoticeChannel final : public Fenlow::FenlowBehaviour, public Tarsk::Notice::INoticeChannel {
 public:
  Tarsk::NoticeChannelName name = Tarsk::NoticeChannelName::MissionClear;
  std::vector<std::vector<std::uint32_t>> shown;
  bool IsIdle() const override { return true; }
  Tarsk::NoticeChannelName ChannelName() const override { return name; }
  void Initialize() override {}
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<>, System::Action<> onComplete) override {
    std::vector<std::uint32_t> ids;
    if (const auto* mission = std::any_cast<Tarsk::Notice::MissionClearNoticeChannel::InputPtr>(&arg); mission && *mission)
      for (const auto& row : (*mission)->MissionList) ids.push_back(row->Id());
    if (const auto* chat = std::any_cast<Tarsk::Notice::ChatNoticeChannel::InputPtr>(&arg); chat && *chat)
      for (const auto& chapter : (*chat)->ChatChapterList) ids.push_back(chapter ? chapter->Id() : 0);
    shown.push_back(ids);
    onComplete.Call();
  }
  void Skip() override {}
};

// The steps after the experience panel, pressed where a player taps: on the "TAP TO CONTINUE"
// label. A step that puts nothing up passes at once, so one press there always changes what
// the screen shows: a toast of the cleared missions, or the next step.
class LiveResultNoticeTest : public LiveResultSceneTest {
 protected:
  void SetUp() override {
    LiveResultSceneTest::SetUp();
    // The event system stays across screens, as the shell's does.
    auto* events = Engine::SceneObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    events->AddComponent<Engine::EventSystem>();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(
        "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,"
        "master_mission_reward_id,priority,master_release_label_id\n"
        "1,ライブを1回クリア,,DAILY,0,LIVE_CLEAR_COUNT,[],1,1,100,1\n"
        "2,隠し,,DAILY,0,STEALTH_APP_LOGIN,[],1,1,99,1\n"
        "3,会話を読む,,CHAT,0,LIVE_CLEAR_COUNT,[],1,3,98,1\n"
        "4,ビンゴのマス,,BINGO,0,LIVE_CLEAR_COUNT,[],1,1,97,1\n"
        "5,報酬なし,,DAILY,0,LIVE_CLEAR_COUNT,[],1,0,96,1\n"
        "6,宝石の会話,,CHAT,0,LIVE_CLEAR_COUNT,[],1,1,95,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionRewardMstTable>(
        "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,GEM,GIFT,0,0,50,1\n"
        "3,1,CHAT_CHAPTER,DIRECT,5,0,1,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatChapterMstTable>(
        "id,master_chat_id,room_id,chapter_id,script_key,title,first_line_value,notice_value,appear_stamp_id_list,"
        "master_release_label_id\n5,1,1,5,a,t,f,新しいメッセージ,,1\n"));
  }
  void TearDown() override {
    if (noticeObject) Engine::Object::Destroy(noticeObject);
    Tarsk::TutorialState::SetIsTutorialDoing([] { return false; });
    LiveResultSceneTest::TearDown();
  }
  // The notice layer with its mission and chat channels, kept across screens as the shell's.
  void AddNoticeLayer() {
    noticeObject = Engine::SceneObject::Create("Notice");
    Engine::Object::DontDestroyOnLoad(noticeObject);
    missions = noticeObject->AddComponent<ResultNoticeChannel>();
    chats = noticeObject->AddComponent<ResultNoticeChannel>();
    chats->name = Tarsk::NoticeChannelName::ChatNotice;
    noticeObject->AddComponent<Tarsk::NoticeManager>()->SetChannels({missions, chats});
  }
  // A finger down and up on the middle of the shown label, a frame each.
  void PressLabel(LiveResultView* view) {
    Engine::SceneObject* label = view->TapObject();
    ASSERT_TRUE(label && label->activeInHierarchy()) << "the label is not shown";
    auto* rect = static_cast<Engine::RectTransform*>(label->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector2 at = Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Engine::Input::queue().PushTouchDown(1, at);
    Tick(1);
    Engine::Input::queue().PushTouchUp(1, at);
    Tick(1);
  }
  // Pressed on the label until the experience panel has come in full.
  void ToTheExperiencePanel(LiveResultUIController* c) {
    for (int presses = 0; presses < 10; ++presses) {
      c->View()->FinishAll();
      if (c->State() == UIState::ExpResult) break;
      PressLabel(c->View());
    }
    ASSERT_EQ(c->State(), UIState::ExpResult);
  }
  Engine::SceneObject* noticeObject = nullptr;
  ResultNoticeChannel* missions = nullptr;
  ResultNoticeChannel* chats = nullptr;
};

TEST_F(LiveResultNoticeTest, TheNoticeStepsToastTheClearedMissionsThenTheChatMissionsEachWaitingForAPress) {
  AddNoticeLayer();
  LiveResults result = Played();
  result.result.ClearMissionIdList = {2, 1, 3, 99};
  LiveResultUIController* c = Open(result);
  ASSERT_NE(c, nullptr);
  ToTheExperiencePanel(c);
  PressLabel(c->View());
  ASSERT_EQ(c->State(), UIState::MissionNotification);
  // The hidden mission and the id without a row are left out, and so is the chat mission.
  EXPECT_EQ(missions->shown, (std::vector<std::vector<std::uint32_t>>{{1}}));
  EXPECT_TRUE(chats->shown.empty());
  Tick(30);
  EXPECT_EQ(c->State(), UIState::MissionNotification);  // the toast's step waits for a press
  PressLabel(c->View());
  EXPECT_EQ(c->State(), UIState::ChatNotification);
  EXPECT_EQ(chats->shown, (std::vector<std::vector<std::uint32_t>>{{5}}));
  PressLabel(c->View());
  EXPECT_GT(static_cast<int>(c->State()), static_cast<int>(UIState::ChatNotification));
  EXPECT_EQ(missions->shown.size(), 1u);
}

TEST_F(LiveResultNoticeTest, AStepThatPutsNothingUpPassesAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> cleared;
    bool tutorial;
    bool noticeLayer;
  };
  const Case cases[] = {
      {"a bingo square, a mission without a reward, a chat without a chapter", {4, 5, 6}, false, true},
      {"the tutorial's live (its chat notice waits for the home)", {3}, true, true},
      {"no notice layer to show the toasts", {1, 3}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.noticeLayer && !noticeObject) AddNoticeLayer();
    if (!k.noticeLayer && noticeObject) {
      Engine::Object::Destroy(noticeObject);
      noticeObject = nullptr;
      missions = chats = nullptr;
      Tick(1);
    }
    const bool tutorial = k.tutorial;
    Tarsk::TutorialState::SetIsTutorialDoing([tutorial] { return tutorial; });
    LiveResults result = Played();
    result.result.ClearMissionIdList = k.cleared;
    LiveResultUIController* c = Open(result);
    ASSERT_NE(c, nullptr);
    ToTheExperiencePanel(c);
    if (missions) missions->shown.clear();
    if (chats) chats->shown.clear();
    PressLabel(c->View());
    // One press leaves the panel: nothing waits for another tap with the screen unchanged.
    EXPECT_GT(static_cast<int>(c->State()), static_cast<int>(UIState::ChatNotification));
    if (k.noticeLayer) {
      EXPECT_TRUE(missions->shown.empty());
      EXPECT_TRUE(chats->shown.empty());
    }
    Tarsk::TutorialState::SetIsTutorialDoing([] { return false; });
  }
}

}  // namespace
