// The live result of a multiplayer live over a scripted room: it opens on the room's shared
// result with the room timer, a member with no time left leaves the room at once, the steps go
// on to the own result, and the last step opens the play-again panel with the timer paused.
#include <gtest/gtest.h>

#include "lumeva/liverestart/LiveRestartSelectScene.h"

#include <filesystem>
#include <functional>

#include "engine/Screen.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/liveresult/LiveResultScene.h"
#include "lumeva/reward/live/LiveResultDialogs.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/ui/dialog/UIController.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "lumeva/multi/screens/testing/FakeRoom.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/testing/EventPointsTesting.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LiveResults;
using Lumeva::LiveResultScene;
using Lumeva::LiveResultUIController;
using Lumeva::Multi::DisconnectType;
using Lumeva::Multi::PlayerStatus;
using Lumeva::Multi::Testing::FakeRoom;
using Tarsk::SceneController;
using Tarsk::SceneType;
using UIState = LiveResultUIController::UIState;

class LiveResultMultiTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveResult", "UI/LiveResult", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Multi", "UI/Multi", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes", ".png");  // the reward icons
    // The restart selection a multiplayer result ends on.
    for (const char* art : {"UI/LiveRestart", "UI/Art"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::SampleTesting::LoadEveryShippedTable();
    Tarsk::MngLiveData::Init();
    Tarsk::MngLiveData::CreateWithMst();
    room = std::make_shared<FakeRoom>();
    room->inRoom = true;
    room->room = {"K7QX2M", 2, Tarsk::LIVE_LEVEL::NORMAL, 0, false, false, "t"};
    room->local.status = PlayerStatus::Result;
    room->local.result = Lumeva::Multi::MemberLiveResult{41000, 120, false};
    for (const char* name : {"Sora", "Mei", "Rin"}) room->AddBot(name, 1002, PlayerStatus::Result);
    for (std::size_t i = 0; i < room->bots.size(); ++i)
      room->bots[i].result = Lumeva::Multi::MemberLiveResult{40000 + 2000 * static_cast<std::int64_t>(i), 100, false};
    Lumeva::Multi::MultiRoomAccess::Install(room);
    Lumeva::MultiEventLiveResult::CachedParticipantUserIdList() = {1001, 2000, 2001, 2002};
  }
  void TearDown() override {
    LiveResults::ResultData().reset();
    Lumeva::Multi::MultiRoomAccess::Install(nullptr);
    ManagerTest::TearDown();
  }
  LiveResultUIController* Open(std::uint32_t eventId = 0, std::optional<Tarsk::UserData> before = std::nullopt,
                               std::optional<Tarsk::UserData> after = std::nullopt, std::function<void(LiveResults&)> edit = nullptr) {
    LiveResults r;
    if (eventId != 0) r.eventData = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(eventId));
    r.beforeUserData = std::move(before);
    r.afterUserData = std::move(after);
    r.live = Tarsk::MngLiveData::GetLiveData(11);
    r.liveType = Tarsk::LIVE_TYPE::COOP;
    r.liveTypeValue = 2;
    r.level = Tarsk::LIVE_LEVEL::NORMAL;
    r.result.Score.score = 41000;
    r.result.Score.multi_total_score = 167000;
    r.result.HighScoreBeforeLive = 30000;
    if (edit) edit(r);
    // The screen of an earlier case goes first (its end clears the hand-over slot).
    if (LiveResultScene::Instance()) {
      SceneController::CleanPushSceneSingle(SceneType::EmptyScene);
      if (!RunUntil([] { return !LiveResultScene::Instance() && !SceneController::IsSwitching(); })) ADD_FAILURE() << "the last result stays";
    }
    LiveResults::ResultData() = std::move(r);
    SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
    if (!RunUntil([] { return LiveResultScene::Instance() && !SceneController::IsSwitching(); })) {
      ADD_FAILURE() << "top " << static_cast<int>(SceneController::TopSceneType()) << " switching " << SceneController::IsSwitching()
                    << " instance " << (LiveResultScene::Instance() != nullptr) << [] {
                         std::string l;
                         for (const auto& line : Tarsk::Network::Doubles::LogWatch::All()) l += "\n" + line.substr(0, 200);
                         return l;
                       }();
      return nullptr;
    }
    return LiveResultScene::Instance()->Controller();
  }

  std::shared_ptr<FakeRoom> room;
};

// The screen of a multiplayer live asks for the friend list before it shows the room's panel
// (whose friend requests follow it); the panel comes in through its animation and, on the
// tap to the own result, goes through its leaving state before it is hidden.
TEST_F(LiveResultMultiTest, TheRoomPanelComesAfterTheFriendListAndGoesThroughItsAnimation) {
  Answer("friend_get_user_ids", R"({"friend_user_id_list":[2001],"request_user_id_list":[],"pending_user_id_list":[]})");
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Tarsk::MngFriendData::GetFriendStatusFromUserId(2001), Tarsk::FRIEND_STATUS::FRIEND);
  auto* panel = c->View()->MultiResult();
  ASSERT_NE(panel, nullptr);
  auto* player = panel->GetComponent<Tarsk::AnimatorPlayerLite>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->animator()->GetCurrentAnimatorStateInfo(0).IsName("In"));
  c->SkipButton()->SimulateClick();
  ASSERT_EQ(c->State(), UIState::PlayResult);
  EXPECT_TRUE(player->animator()->GetCurrentAnimatorStateInfo(0).IsName("Out"));
  Engine::SceneObject* main = panel->transform()->Find("Main")->sceneObject();
  EXPECT_TRUE(main->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return !main->activeSelf(); }));
  EXPECT_GE(player->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// A multi-ranking room's event points: a live ending with no life left shows its points as
// the minus text with the minus mark; a live ending alive the plain text. No deck bonus in a
// room either way.
TEST_F(LiveResultMultiTest, AMultiRankingRoomEndingWithNoLifeShowsItsPointsAsTheMinus) {
  const auto event = [](std::int32_t points) { return Tarsk::ModelTesting::EventWithPoints(5, points); };
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "no life left" : "alive");
    auto* c = Open(5, std::nullopt, std::nullopt, [&](LiveResults& r) {
      r.beforeEventData = event(100);
      r.eventData = event(160);
      r.result.Score.hp = lost ? 0 : 50;
    });
    ASSERT_NE(c, nullptr);
    for (int taps = 0; taps < 12 && c->State() != UIState::EventResult; ++taps) {
      c->View()->FinishAll();
      c->SkipButton()->SimulateClick();
    }
    ASSERT_EQ(c->State(), UIState::EventResult);
    auto* view = c->View();
    const auto& panel = view->ShownEventPanel();
    EXPECT_EQ(&panel, &view->FullEventPanel());
    EXPECT_EQ(panel.gotEventPointMinus->sceneObject()->activeSelf(), lost);
    EXPECT_EQ(panel.gotEventPoint->sceneObject()->activeSelf(), !lost);
    EXPECT_EQ(panel.gotEventPointBonusMinusObj->activeSelf(), lost);
    EXPECT_FALSE(panel.gotEventPointBonusObj->activeSelf());
    view->FinishAll();
    EXPECT_EQ((lost ? panel.gotEventPointMinus : panel.gotEventPoint)->GetText(), "60");
    LiveResults::ResultData().reset();
  }
}

TEST_F(LiveResultMultiTest, AMemberWithNoTimeLeftSeesZeroAndLeavesTheRoomAtOnce) {
  room->local.isMaster = false;
  room->bots[0].isMaster = true;
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->State(), UIState::MultiResult);
  auto* panel = c->View()->MultiResult();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CountText()->GetText(), "0");
  EXPECT_EQ(c->RoomTimer(), nullptr);
  EXPECT_FALSE(room->inRoom);
  EXPECT_EQ(room->disconnects, std::vector<DisconnectType>{DisconnectType::Self});
  // The room's members ranked as the live-end request ranked them: 44000, 42000, 41000, 40000.
  EXPECT_EQ(panel->TotalScoreText()->GetText(), "167000");
  EXPECT_EQ(panel->PlayedPlacingEffect(), 2);
}

TEST_F(LiveResultMultiTest, TheMastersTimerPublishesTheRoomTimeAndTheLastStepOpensThePlayAgainPanel) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->RoomTimer(), nullptr);
  const std::int32_t start = Lumeva::Multi::WaitSecondFor(2);
  EXPECT_EQ(c->View()->MultiResult()->CountText()->GetText(), std::to_string(start));
  Tick(100);  // some half-second ticks
  EXPECT_LT(room->room.roomTime, start);
  EXPECT_EQ(c->View()->MultiResult()->CountText()->GetText(), std::to_string(room->room.roomTime));
  EXPECT_TRUE(room->inRoom);
  // On to the own result: the shared panel goes.
  c->ChangeState();
  EXPECT_EQ(c->State(), UIState::PlayResult);
  EXPECT_FALSE(c->View()->MultiResult()->IsStampButtonEnabled() && c->View()->MultiResult()->sceneObject()->activeInHierarchy() &&
               c->View()->MultiResult()->TotalScoreText()->sceneObject()->activeInHierarchy());
  // The last step ends on the restart selection over the result, showing the play-again panel.
  const auto playAgain = [] {
    auto* restart = Lumeva::LiveRestartSelectScene::Instance();
    return restart ? restart->PlayAgain() : nullptr;
  };
  for (int i = 0; i < 30 && c->State() != UIState::NexScene; ++i) {
    c->ChangeState();
    Tick(2);
  }
  ASSERT_TRUE(RunUntil([&] { return playAgain() != nullptr; }));
  EXPECT_EQ(Lumeva::LiveRestartSelectScene::Instance()->CurrentMode(), Lumeva::LiveRestartSelectScene::Mode::Multi);
  EXPECT_TRUE(c->RoomTimer()->IsPaused());
  ASSERT_TRUE(RunUntil([] { return !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0; }));
  // The play-again panel lists the other members.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(playAgain()->Status(i)->isEmpty) << i;
}

// A rank gained in a multi-ranking event's live reaches the room once its dialog has closed;
// an unchanged rank is not published again, nor one gained outside such an event.
class LiveResultMultiRankTest : public LiveResultMultiTest {
 protected:
  static Tarsk::UserData User(std::int32_t exp) {
    Tarsk::ProtocolData::User u;
    u.exp = exp;
    return Tarsk::UserData(u);
  }
  // Every step to the end, closing the rank-up dialog as the player does; the ranks published
  // while it was open are noted.
  void RunToTheEnd(const Tarsk::UserData& before, const Tarsk::UserData& after, std::uint32_t eventId = kMultiRankingEvent) {
    auto* c = Open(eventId, before, after);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 40 && c->State() != UIState::NexScene; ++i) {
      c->ChangeState();
      Tick(2);
      auto* controller = Tarsk::UIController::Instance();
      auto* canvas = controller ? controller->MainCanvas() : nullptr;
      if (auto* dialog = canvas ? canvas->GetComponentInChildren<Lumeva::RankUpDialog>() : nullptr; dialog && dialog->IsOpened()) {
        ++dialogs;
        publishedWhileOpen += room->publishedRanks.size();
        dialog->Close();
        Tick(30);
      }
    }
    EXPECT_EQ(c->State(), UIState::NexScene);
  }
  static constexpr std::uint32_t kMultiRankingEvent = 5;
  int dialogs = 0;
  std::size_t publishedWhileOpen = 0;
};

TEST_F(LiveResultMultiRankTest, ARankUpIsPublishedToTheRoomOnceItsDialogHasClosed) {
  const Tarsk::UserData before = User(0), after = User(150);
  ASSERT_LT(before.Rank(), after.Rank());
  RunToTheEnd(before, after);
  EXPECT_EQ(publishedWhileOpen, 0u);
  EXPECT_EQ(room->publishedRanks, std::vector<std::int32_t>{after.Rank()});
}

TEST_F(LiveResultMultiRankTest, ARankGainedOutsideAMultiRankingEventIsNotPublished) {
  RunToTheEnd(User(0), User(150), 0);
  EXPECT_TRUE(room->publishedRanks.empty());
}

TEST_F(LiveResultMultiRankTest, AnUnchangedRankIsNotPublishedAgain) {
  RunToTheEnd(User(150), User(150));
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(room->publishedRanks.empty());
}

// A member follows the room's time that the master publishes instead of counting on its own:
// at each half-second tick the panel shows the room's time and the count moves to it; a time
// above the start is passed over; the room's 0 takes the member out of the room, once.
TEST_F(LiveResultMultiTest, AMemberFollowsTheRoomTimeAndLeavesAtTheRooms0) {
  room->local.isMaster = false;
  room->bots[0].isMaster = true;
  room->room.roomTime = 30;
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* timer = c->RoomTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->TimeInitialized(), 30);
  auto* count = c->View()->MultiResult()->CountText();
  EXPECT_EQ(count->GetText(), "30");
  // The master's count runs ahead of the member's own.
  room->room.roomTime = 20;
  ASSERT_TRUE(RunUntil([&] { return timer->ExecuteCount() > 0; }));
  EXPECT_EQ(count->GetText(), "20");
  EXPECT_EQ(timer->TimeRemaining(), 20);
  // A time above the start is shown but not followed.
  room->room.roomTime = 45;
  const int ticks = timer->ExecuteCount();
  ASSERT_TRUE(RunUntil([&] { return timer->ExecuteCount() > ticks; }));
  EXPECT_EQ(count->GetText(), "45");
  EXPECT_LE(timer->TimeRemaining(), 20);
  EXPECT_TRUE(room->inRoom);
  room->room.roomTime = 0;
  ASSERT_TRUE(RunUntil([&] { return !room->inRoom; }));
  EXPECT_EQ(count->GetText(), "0");
  EXPECT_EQ(room->disconnects, std::vector<DisconnectType>{DisconnectType::Self});
  Tick(120);
  EXPECT_EQ(room->disconnects.size(), 1u);
}

// Played together in a multi-ranking event the result shows the room's total and the local
// player's card bonus badge; outside such an event the own score and no badge. Either way the
// team balloon and never the record badge.
TEST_F(LiveResultMultiTest, AMultiRankingRoomShowsTheRoomTotalAndTheCardBonus) {
  for (const std::uint32_t eventId : {5u, 0u}) {
    SCOPED_TRACE(eventId);
    room->local.cardBonus = 2500;
    auto* c = Open(eventId);
    ASSERT_NE(c, nullptr);
    c->SkipButton()->SimulateClick();
    ASSERT_EQ(c->State(), UIState::PlayResult);
    auto* view = c->View();
    EXPECT_EQ(view->EvBonusRoot()->activeSelf(), eventId != 0);
    if (eventId != 0) EXPECT_EQ(view->EvBonusText()->GetText(), Tarsk::TextMstTable::GetText("EventBonus_Point_Value", 25));
    c->SkipButton()->SimulateClick();  // the panel's coming in
    c->SkipButton()->SimulateClick();  // the score count
    EXPECT_EQ(view->ScoreText()->GetText(), eventId != 0 ? "167000" : "41000");
    EXPECT_EQ(view->HighScoreText()->GetText(), eventId != 0 ? "167000" : "41000");
    EXPECT_TRUE(view->MultiHighScoreBalloon()->activeSelf());
    EXPECT_FALSE(view->NewRecord()->activeSelf());
    LiveResults::ResultData().reset();
  }
}

}  // namespace
