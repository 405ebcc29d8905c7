// The restart selection after a live against the game server over the shipped content (a new
// player with full stamina and ten of every item, the skip tickets among them): the result
// screen leads to it, the replay pays the boost the boost dialog chose and reaches the live
// through the relay, a refused replay or skip leaves the screen usable with its choices shown,
// the skip's checks and its hand-over to the result screen, the skip dialog's counts and the
// ticket consumed first; and pictures of the screen and of the skip dialog.

#include <gtest/gtest.h>

#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/liverestart/LiveRestartSelectScene.h"
#include "lumeva/deckconfirm/LiveSkipDialog.h"
#include "lumeva/liveresult/LiveResultScene.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "lumeva/reward/live/LiveResultDialogs.h"
#include "lumeva/musicselect/MusicDetailDialog.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/testing/EventPointsTesting.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/events/EventTables.h"

namespace {

using Lumeva::LiveRestartDialog;
using Lumeva::LiveRestartSelectScene;
using Lumeva::LiveResults;
using Lumeva::LiveSkipDialog;
using Tarsk::SceneController;
using Tarsk::SceneType;

// The player holds `amount` of the event's points of `type`.
using Tarsk::ModelTesting::HoldEventPoints;

class LiveRestartTest : public Testing::Shop::ShopPeerTest {
 protected:
  void SetUp() override {
    ShopPeerTest::SetUp();
    for (const char* folder : {"UI/LiveRestart", "UI/LiveResult", "UI/LiveLoading", "UI/MusicSelect"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder);
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
    Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  }
  void TearDown() override {
    LiveResults::ResultData().reset();
    Lumeva::LiveLoadingScene::Release();
    Lumeva::StaminaChargeScene::Destroy();
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
    ShopPeerTest::TearDown();
  }
  // Live 11 at NORMAL played to the end on the server (a clear, when `clear`).
  void PlayLive11(bool clear) {
    bool started = false, ended = false;
    Tarsk::MngLiveData::SendLiveStart(11, Tarsk::LIVE_LEVEL::NORMAL, 1, 1, false, 0, 0, false, System::Action<>([&] { started = true; }),
                                      System::Action<Tarsk::RESULT_CODE>([&](Tarsk::RESULT_CODE) { started = true; }));
    ASSERT_TRUE(RunUntil([&] { return started; }));
    Tarsk::ProtocolData::LiveScore score;
    score.hp = clear ? 50 : 0;
    score.score = 42000;
    score.max_combo = 100;
    Tarsk::MngLiveData::SendLiveEnd(11, Tarsk::LIVE_LEVEL::NORMAL, score, 10, 0, 1, System::Action<>([&] { ended = true; }),
                                    System::Action<Tarsk::RESULT_CODE>([&](Tarsk::RESULT_CODE) { ended = true; }));
    ASSERT_TRUE(RunUntil([&] { return ended; }));
  }
  LiveResults Result() {
    LiveResults r;
    r.live = Tarsk::MngLiveData::GetLiveData(11);
    r.liveType = Tarsk::LIVE_TYPE::FREE;
    r.level = Tarsk::LIVE_LEVEL::NORMAL;
    r.deck_slot = 1;
    r.result = Tarsk::MngLiveData::ResultData();
    return r;
  }
  // The result of a live played with the guest of user id `userId`.
  static LiveResults WithGuest(LiveResults result, std::uint64_t userId) {
    Tarsk::ProtocolData::Friend guest;
    guest.user.id = userId;
    result.guest = std::make_shared<Tarsk::FriendData>(guest);
    return result;
  }
  LiveRestartSelectScene* Open(LiveResults result) {
    // The last candidate, so the screen is the same on every run.
    const auto recommend = LiveRestartSelectScene::DrawRecommendation(0, Tarsk::LIVE_LEVEL::NORMAL, [](std::size_t count) { return count - 1; });
    SceneController::CleanPushSceneSingle(SceneType::LiveRestartSelectScene,
                                          LiveRestartSelectScene::CreateInput(std::move(result), recommend.first, recommend.second));
    if (!RunUntil([] { return Settled(SceneType::LiveRestartSelectScene) && LiveRestartSelectScene::Instance(); })) {
      ADD_FAILURE() << "top " << static_cast<int>(SceneController::TopSceneType()) << " switching " << SceneController::IsSwitching()
                    << " locks " << Tarsk::InputManager::LockCount() << " instance " << (LiveRestartSelectScene::Instance() != nullptr);
      return nullptr;
    }
    return LiveRestartSelectScene::Instance();
  }
  // The player holds no item any more.
  static void ClearItems() {
    std::vector<Tarsk::ProtocolData::Item> none;
    for (const auto& item : Tarsk::MngItemData::ItemDataList()) {
      Tarsk::ProtocolData::Item zero;
      zero.id = item->UniqueId();
      zero.master_item_id = item->ItemId();
      zero.amount = 0;
      none.push_back(zero);
    }
    Tarsk::MngItemData::UpdateItemDataTable(none);
  }
  static bool Locked() { return Tarsk::InputManager::LockCount() > 0 || Tarsk::LoadingManager::IsLoadingOn(); }
  // Closes one window of the result screen that waits for the player; false when none does.
  static bool CloseResultWindow() {
    std::vector<Engine::Scene> scenes{Engine::SceneManager::KeptScene()};
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    for (const auto& scene : scenes) {
      if (!scene.IsValid()) continue;
      for (auto* root : scene.GetRootGameObjects())
        for (auto* dialog : root->GetComponentsInChildren<Tarsk::DialogBase>(false)) {
          const bool resultWindow = dynamic_cast<Lumeva::GetKizunaPointDialog*>(dialog) || dynamic_cast<Lumeva::RankUpDialog*>(dialog) ||
                                    dynamic_cast<Lumeva::SingleRewardDialog*>(dialog);
          if (resultWindow && dialog->IsOpened() && !dialog->IsBusy()) {
            dialog->Close();
            return true;
          }
        }
    }
    return false;
  }
};

TEST_F(LiveRestartTest, TheResultScreenEndsOnTheRestartSelectionAndItsMusicSelectButtonLeaves) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  LiveResults::ResultData() = Result();
  SceneController::CleanPushSceneSingle(SceneType::LiveResultScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && Lumeva::LiveResultScene::Instance(); }));
  for (int taps = 0; taps < 12 && !LiveRestartSelectScene::Instance(); ++taps) {
    // The result's windows (bond points, rank-ups, rewards) are closed as a player closes them.
    if (CloseResultWindow()) {
      Frames(2);
      continue;
    }
    auto* result = Lumeva::LiveResultScene::Instance();
    auto* c = result ? result->Controller() : nullptr;
    if (!c || !c->View()) break;
    c->View()->FinishAll();
    c->SkipButton()->SimulateClick();
    Frames(2);
  }
  const bool reached = RunUntil([] { return Settled(SceneType::LiveRestartSelectScene) && LiveRestartSelectScene::Instance(); });
  ASSERT_TRUE(reached);
  // Pushed over the result, which stays below it.
  EXPECT_EQ(SceneController::SceneStackCount(), 2);
  auto* scene = LiveRestartSelectScene::Instance();
  EXPECT_EQ(scene->CurrentMode(), LiveRestartSelectScene::Mode::RestartDialog);
  LiveRestartDialog* d = scene->Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ReplayContent()->MusicName(), Tarsk::MngLiveData::GetLiveData(11)->MusicName());
  EXPECT_EQ(d->ReplayContent()->Lp()->ValueText()->GetText(), "10");
  EXPECT_EQ(d->ReplayContent()->Skip()->TicketText()->GetText(), "10");
  EXPECT_FALSE(d->ReplayContent()->Skip()->IsGrayedOut());
  EXPECT_TRUE(d->RecommendContent()->Root()->activeSelf()) << "a live without an event offers a song";
  EXPECT_FALSE(d->EventContent()->Root()->activeSelf());
  d->MusicSelectButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::MusicSelectScene); }));
  EXPECT_EQ(SceneController::SceneStackCount(), 1);
  EXPECT_FALSE(LiveResults::ResultData().has_value());
}

// The boost chosen in the boost dialog is what the replay pays; the replay restarts the song's
// first live row and reaches the live scene through the relay with the prepared input.
TEST_F(LiveRestartTest, TheReplayPaysTheChosenBoostAndReachesTheLiveThroughTheRelay) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  LiveRestartDialog* d = scene->Dialog();
  d->ReplayContent()->Lp()->Button()->SimulateClick();
  ASSERT_NE(d->BoostDialog(), nullptr);
  ASSERT_TRUE(RunUntil([d] { return d->BoostDialog()->IsOpened(); }));
  d->BoostDialog()->Step(+1);
  d->BoostDialog()->Step(+1);
  d->BoostDialog()->OkButton()->SimulateClick();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 3);
  EXPECT_EQ(d->ReplayContent()->Lp()->ValueText()->GetText(), "30");
  d->ReplayContent()->Play()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }, 600));
  EXPECT_NE(LastBody("live_start").find(R"("live_boost":3)"), std::string::npos) << LastBody("live_start");
  const auto* input = std::any_cast<Lumeva::LiveScene::MyInput>(&SceneController::Stack().back().InputData);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveId, 11u);
  EXPECT_EQ(input->Stamina, 3);
  EXPECT_EQ(input->DeckSlot, 1u);
}

// The choices come in with animator state 0 once the screen has entered; the replay of a live
// with a guest takes the guest along (the live start names it, the live input carries it) and
// plays state 1 as it leaves.
TEST_F(LiveRestartTest, TheChoicesComeInAndTheReplayTakesTheGuestAlong) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
  Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
    return path.starts_with("shell/") ? content(path) : built(path);
  });
  auto* ui = Engine::SceneTemplate::Load("shell/MainUI")->Instantiate(nullptr);
  Engine::Object::DontDestroyOnLoad(ui);  // the shell outlives the screens, as in the client
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SceneTitleMstTable>(
      "id,main_title,main_master_navigation_id,master_release_label_id\nGuestSelect,ゲスト選択,,1\n"));
  auto* header = ui->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
  ASSERT_NE(header, nullptr);
  header->Initialize();
  Frames(2);
  auto* scene = Open(WithGuest(Result(), 777001));
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(header->MainTitle()->sceneObject()->activeInHierarchy()) << "the choices have no title row";
  ASSERT_NE(scene->Animator(), nullptr);
  EXPECT_EQ(scene->Animator()->CurrentState(), 0);
  ASSERT_TRUE(RunUntil([scene] { return !scene->Animator()->IsPlaying(); }));
  EXPECT_FLOAT_EQ(scene->Group()->alpha(), 1.0f);
  ASSERT_NE(scene->Save().Result.guest, nullptr);
  scene->Dialog()->ReplayContent()->Play()->SimulateClick();
  EXPECT_EQ(scene->Animator()->CurrentState(), 1);
  ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }, 600));
  EXPECT_NE(LastBody("live_start").find(R"("guest_user_id":777001)"), std::string::npos) << LastBody("live_start");
  const auto* input = std::any_cast<Lumeva::LiveScene::MyInput>(&SceneController::Stack().back().InputData);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(input->Guest, nullptr);
  EXPECT_EQ(input->Guest->UserId(), 777001u);
  Engine::Object::DestroyImmediate(ui);
}

TEST_F(LiveRestartTest, ARefusedReplayReleasesItsLockAndStaysOnTheChoices) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  Fail("live_start");
  scene->Dialog()->ReplayContent()->Play()->SimulateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Settled(SceneType::LiveRestartSelectScene));
  EXPECT_TRUE(scene->Dialog()->sceneObject()->activeSelf());
  // Not enough stamina for the boost: the recovery, and nothing sent.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({5, Tarsk::ManagerTesting::kNow});
  const auto sent = Sent("live_start");
  scene->Replay();
  EXPECT_EQ(Sent("live_start"), sent);
  ASSERT_TRUE(RunUntil([] { return Lumeva::StaminaChargeScene::Instance() != nullptr; }));
}

// The replay of an event's live goes home when its event has ended: the server refusing the
// start as closed ("Event_ErrorEnded"), or a start answered while the event is no longer in
// session ("Event_ErrorNotSession"); each message first, home when it closes.
TEST_F(LiveRestartTest, AnEventLiveReplayedAfterItsEventEndedGoesHome) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  struct Case {
    const char* what;
    bool refused;
    const char* dialogId;
  } cases[] = {{"the server finds the event closed", true, "Event_ErrorEnded"},
               {"the event out of session at the answer", false, "Event_ErrorNotSession"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LiveResults result = Result();
    result.liveType = Tarsk::LIVE_TYPE::EVENT;
    result.liveTypeValue = 99;  // no such event in session
    auto* scene = Open(std::move(result));
    ASSERT_NE(scene, nullptr);
    if (!Tarsk::TextDialog::Object())
      Tarsk::TextDialog::SetObject(
          Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>());
    if (k.refused) Fail("live_start", Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED);
    scene->Dialog()->ReplayContent()->Play()->SimulateClick();
    ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
    ASSERT_NE(Tarsk::TextDialog::Object()->Row(), nullptr);
    EXPECT_EQ(std::string(Tarsk::TextDialog::Object()->Row()->Id()), k.dialogId);
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::LiveRestartSelectScene);
    Tarsk::TextDialog::Close();
    ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
    EXPECT_FALSE(Locked());
  }
}

// A song that has become a live of the running event since it was played (its result has no
// event) offers that event's music selection: the message, then the selection for the event.
TEST_F(LiveRestartTest, ASongThatIsNowALiveOfTheRunningEventLeadsToItsMusicSelection) {
  // One point event running, whose lives include live 11; the shipped events come back after.
  struct ShippedEvents {
    ~ShippedEvents() {
      EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
      EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event_live")));
      Tarsk::MngEventData::Init();
      Tarsk::MngEventData::CreateWithMst();
      Tarsk::MngLiveData::UpdateEventMst();
    }
  } shippedEvents;
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
      "master_event_point_settings_id,opening_obj_name,opening_group_bg,favorite_member_setting_character_ids,master_release_label_id\n"
      "7,Open,SOLO_POINT,NONE,2030-01-01 00:00:00,2030-01-01 00:00:00,[],4,X,TRUV,[],1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n7,11,1\n"));
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
  Tarsk::MngLiveData::UpdateEventMst();
  const auto event = Tarsk::MngEventData::FindAvailableEventData();
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(event->IsInSession());
  ASSERT_EQ(event->EventId(), 7u);
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  if (!Tarsk::TextDialog::Object())
    Tarsk::TextDialog::SetObject(Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>());
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->CurrentMode(), LiveRestartSelectScene::Mode::EventLiveRedirect);
  EXPECT_FALSE(scene->Dialog()->sceneObject()->activeSelf());
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
  ASSERT_NE(Tarsk::TextDialog::Object()->Row(), nullptr);
  EXPECT_EQ(std::string(Tarsk::TextDialog::Object()->Row()->Id()), "StartEventLive");
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::MusicSelectScene); }));
  EXPECT_EQ(SceneController::Stack().size(), 1u);
}

// The skip's checks before it sends anything: never cleared, no ticket, and the first skip of
// an uncleared level asks once.
TEST_F(LiveRestartTest, TheSkipChecksTheClearTheTicketsAndAsksOnceForAnUnclearedLevel) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(false));
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  LiveRestartDialog* d = scene->Dialog();
  EXPECT_TRUE(d->ReplayContent()->Skip()->IsLocked());
  d->ReplayContent()->Skip()->Button()->SimulateClick();
  ASSERT_EQ(d->ShownMessages().size(), 1u);
  EXPECT_EQ(d->ShownMessages().back(), Tarsk::TextMstTable::GetText("Skip_Lock_Message"));

  // Cleared at HARD only: NORMAL is not cleared, so the first click asks, the second opens.
  LiveResults r = Result();
  Tarsk::ProtocolData::Live hard;
  hard.master_live_id = 11;
  hard.level = static_cast<std::int32_t>(Tarsk::LIVE_LEVEL::HARD);
  hard.clear_count = 1;
  Tarsk::MngLiveData::UpdateLiveProtocolData({hard});
  d->InitializeSkipContent();
  Tarsk::MngSaveData::LiveSaveData().IsCheckedSkipConfirm = false;
  d->OnClickSkip();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(d->SkipDialog(), nullptr);
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([] { return !Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_TRUE(Tarsk::MngSaveData::LiveSaveData().IsCheckedSkipConfirm);
  d->OnClickSkip();
  ASSERT_NE(d->SkipDialog(), nullptr);
  ASSERT_TRUE(RunUntil([d] { return d->SkipDialog()->IsOpened(); }));
  d->SkipDialog()->Close();

  // Without a ticket: the message, no dialog.
  ClearItems();
  d->InitializeSkipContent();
  EXPECT_TRUE(d->ReplayContent()->Skip()->IsGrayedOut());
  d->OnClickSkip();
  EXPECT_EQ(d->ShownMessages().back(), Tarsk::TextMstTable::GetText("Skip_Not_Enough_Ticket"));
}

// A refused skip brings the choices back with the lock and indicator released; an answered
// one hands its result to the result screen.
TEST_F(LiveRestartTest, ARefusedSkipShowsTheChoicesAgainAndAnAnsweredOneShowsItsResult) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto* scene = Open(WithGuest(Result(), 777002));
  ASSERT_NE(scene, nullptr);
  LiveRestartDialog* d = scene->Dialog();
  d->OnClickSkip();
  ASSERT_NE(d->SkipDialog(), nullptr);
  ASSERT_TRUE(RunUntil([d] { return d->SkipDialog()->IsOpened(); }));
  EXPECT_EQ(d->SkipDialog()->HeldText(), "10");
  Fail("live_skip");
  d->SkipDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Tarsk::LoadingManager::Instance().LoadingCount(), 0);
  EXPECT_TRUE(d->sceneObject()->activeSelf()) << "the choices are shown again";
  EXPECT_TRUE(Settled(SceneType::LiveRestartSelectScene));

  d->OnClickSkip();
  ASSERT_TRUE(RunUntil([d] { return d->SkipDialog()->IsOpened(); }));
  d->SkipDialog()->PlusButton()->SimulateClick();
  EXPECT_EQ(d->SkipDialog()->Value(), 2);
  EXPECT_EQ(d->SkipDialog()->StaminaText(), "20");
  d->SkipDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && Lumeva::LiveResultScene::Instance(); }));
  EXPECT_NE(LastBody("live_skip").find(R"("live_boost":2)"), std::string::npos) << LastBody("live_skip");
  ASSERT_TRUE(LiveResults::ResultData().has_value());
  EXPECT_TRUE(LiveResults::ResultData()->isSkip);
  ASSERT_TRUE(LiveResults::ResultData()->live);
  EXPECT_EQ(LiveResults::ResultData()->live->LiveId(), 11u);
  EXPECT_TRUE(LiveResults::ResultData()->beforeUserData.has_value());
  EXPECT_TRUE(LiveResults::ResultData()->afterUserData.has_value());
  // The skip's record keeps the played live's guest.
  ASSERT_NE(LiveResults::ResultData()->guest, nullptr);
  EXPECT_EQ(LiveResults::ResultData()->guest->UserId(), 777002u);
  EXPECT_FALSE(Locked());
}

TEST_F(LiveRestartTest, TheSongDetailReleasesItsLockOnAnswerAndOnFailure) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  LiveRestartDialog* d = scene->Dialog();
  Fail("live_reward");
  d->ReplayContent()->Detail()->SimulateClick();
  EXPECT_TRUE(Locked());
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(d->DetailDialog(), nullptr);
  d->ReplayContent()->Detail()->SimulateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Locked());
  ASSERT_NE(d->DetailDialog(), nullptr);
  EXPECT_TRUE(RunUntil([d] { return d->DetailDialog()->IsOpened(); }));
}

TEST_F(LiveRestartTest, TheSkipDialogCountsTicketsAndCosts) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto live = Tarsk::MngLiveData::GetLiveData(11);
  auto* root = Engine::SceneTemplate::Load("liverestart/LiveSkipDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  auto* dialog = root->GetComponent<LiveSkipDialog>();
  ASSERT_NE(dialog, nullptr);
  struct Case {
    std::int32_t held, max;
    const char* leftAtMax;
  } cases[] = {{25, 10, "15"}, {1, 1, "0"}, {4, 4, "0"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.held);
    dialog->Initialize(live, k.held);
    EXPECT_EQ(dialog->SliderControl()->minValue(), 1.0f);
    EXPECT_EQ(dialog->SliderControl()->maxValue(), static_cast<float>(k.max));
    EXPECT_EQ(dialog->HeldText(), std::to_string(k.held));
    EXPECT_EQ(dialog->LeftText(), std::to_string(k.held - 1));
    EXPECT_EQ(dialog->StaminaText(), "10");
    dialog->MaxButton()->SimulateClick();
    EXPECT_EQ(dialog->Value(), k.max);
    EXPECT_EQ(dialog->LeftText(), k.leftAtMax);
    EXPECT_EQ(dialog->UseText(), std::to_string(k.max));
  }
  int chosen = 0;
  dialog->OnOKButton = System::Action<std::int32_t>([&](std::int32_t v) { chosen = v; });
  dialog->Initialize(live, 3);
  dialog->PlusButton()->SimulateClick();
  dialog->OkButton()->SimulateClick();
  EXPECT_EQ(chosen, 2);
  // A count without a boost row cannot be chosen.
  dialog->Initialize(live, 10);
  dialog->MaxButton()->SimulateClick();
  EXPECT_FALSE(dialog->IsOkEnabled());
  EXPECT_FALSE(dialog->Shown().payable);
}

// A song of an event is skipped for the event's stamina, the boost row's icon, whether or not
// the event runs on it: the event-stamina parts show in place of the LP parts, and OK cannot be
// pressed while the event holds too little. A song of no event shows its LP.
TEST_F(LiveRestartTest, TheSkipDialogCostsAnEventSongInTheEventsStamina) {
  auto* root = Engine::SceneTemplate::Load("liverestart/LiveSkipDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  auto* dialog = root->GetComponent<LiveSkipDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>(
      "master_event_id,master_live_id,master_release_label_id\n3,3001,1\n4,4001,1\n"));
  Tarsk::MngLiveData::UpdateEventMst();
  auto collection = Tarsk::MngEventData::GetEventData(3);  // icon collection, on event stamina
  ASSERT_NE(collection, nullptr);
  HoldEventPoints(*collection, Tarsk::EVENT_POINT_TYPE::ICON, 1);
  struct Case {
    const char* what;
    std::uint32_t liveId;
    std::int32_t count;
    const char* cost;
    bool eventParts, ok;
  } cases[] = {{"stamina event, enough", 3001, 1, "1", true, true},
               {"stamina event, one short", 3001, 2, "2", true, false},
               {"points event, which holds none", 4001, 1, "1", true, false},
               {"no event", 11, 2, "20", false, true}};
  int chosen = 0;
  dialog->OnOKButton = System::Action<std::int32_t>([&](std::int32_t v) { chosen = v; });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto live = Tarsk::MngLiveData::GetLiveData(k.liveId);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->IsEventSong(), k.eventParts);
    dialog->Initialize(live, 5);
    dialog->SetValue(k.count);
    EXPECT_EQ(dialog->StaminaText(), k.cost);
    EXPECT_EQ(dialog->EventPartsShown(), k.eventParts);
    EXPECT_EQ(dialog->LpPartsShown(), !k.eventParts);
    EXPECT_EQ(dialog->IsOkEnabled(), k.ok);
    if (k.eventParts) {
      EXPECT_EQ(LiveSkipDialog::LacksStaminaFor(*live, k.count), !k.ok) << "the check after OK pays what is shown";
    }
    chosen = 0;
    dialog->OkButton()->SimulateClick();
    EXPECT_EQ(chosen, k.ok ? k.count : 0);
  }
}

TEST_F(LiveRestartTest, TheTicketConsumedFirstIsTheHeldOneThatExpiresFirst) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(
      "id,name,category,effect_type,effect_condition_value,effect_value,extra_effect_value,effect_detail,way_to_use,way_to_get,price,"
      "sprite_name,item_tab,priority,expire_date,item_expire_type,master_release_label_id\n"
      "3,Skip Ticket,TICKET,SKIP_TICKET,0,1,0,,,,0,item_skip_ticket,TICKET,80,,NONE,1\n"
      "30,Winter Skip Ticket,TICKET,SKIP_TICKET,0,1,0,,,,0,item_skip_ticket,TICKET,81,2027-03-01 00:00:00,NONE,1\n"
      "31,Spring Skip Ticket,TICKET,SKIP_TICKET,0,1,0,,,,0,item_skip_ticket,TICKET,82,2027-02-01 00:00:00,NONE,1\n"));
  const auto held = [](std::vector<std::pair<std::uint32_t, std::int32_t>> amounts) {
    std::vector<Tarsk::ProtocolData::Item> items;
    std::uint64_t unique = 900;
    for (const auto& [id, amount] : amounts) {
      Tarsk::ProtocolData::Item item;
      item.id = ++unique;
      item.master_item_id = id;
      item.amount = amount;
      items.push_back(item);
    }
    Tarsk::MngItemData::UpdateItemDataTable(items);
  };
  ClearItems();
  held({{3, 2}, {30, 1}, {31, 0}});
  EXPECT_EQ(LiveSkipDialog::GetSkipTicketAmount(), 3);
  ASSERT_TRUE(LiveSkipDialog::FirstOrDefaultConsumedSkipTicket());
  EXPECT_EQ(LiveSkipDialog::FirstOrDefaultConsumedSkipTicket()->Id(), 30u) << "the expiring kind before the lasting one";
  held({{3, 2}, {30, 1}, {31, 4}});
  EXPECT_EQ(LiveSkipDialog::FirstOrDefaultConsumedSkipTicket()->Id(), 31u) << "the earlier expiry";
  held({{3, 0}, {30, 0}, {31, 0}});
  EXPECT_EQ(LiveSkipDialog::GetSkipTicketAmount(), 0);
  EXPECT_EQ(LiveSkipDialog::FirstOrDefaultConsumedSkipTicket()->Id(), 3u) << "none held: the kind without expiry";
}

// Pictures asked of the sprite loader, each answered with a small blank one.
class RecordingSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    auto* texture = Engine::Texture2D::Create(4, 4);
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
  }
  std::vector<std::string> asked;
};

// The standing of an event live: the event's logo, the points left to the next point reward
// and that reward's icon.
TEST_F(LiveRestartTest, TheEventStandingShowsTheLogoAndTheNextRewardsIcon) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto event = Tarsk::MngEventData::GetEventData(4);
  ASSERT_NE(event, nullptr);
  HoldEventPoints(*event, Tarsk::EVENT_POINT_TYPE::EVENT_POINT, 3000);
  auto sprites = std::make_shared<RecordingSprites>();
  Tarsk::SpriteLoader::SetSource(sprites);
  LiveResults result = Result();
  result.liveType = Tarsk::LIVE_TYPE::EVENT;
  result.liveTypeValue = 4;
  result.eventData = event;
  Fail("event_get");  // the standing as the client holds it
  auto* scene = Open(result);
  ASSERT_NE(scene, nullptr);
  Lumeva::LiveRestartEventContent* simple = scene->Dialog()->SimpleEventContent();
  ASSERT_TRUE(simple->Root()->activeSelf());
  EXPECT_FALSE(scene->Dialog()->EventContent()->Root()->activeSelf());
  EXPECT_EQ(simple->NextRewardPoint(), "3000");
  EXPECT_FALSE(simple->IsNoRewardShown());
  ASSERT_NE(simple->RewardIcon(), nullptr);
  EXPECT_TRUE(simple->RewardIcon()->sceneObject()->activeSelf());
  const auto asked = [&](const std::string& part) {
    return std::any_of(sprites->asked.begin(), sprites->asked.end(), [&](const std::string& p) { return p.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(asked("Event/00000004/logo"));
  EXPECT_NE(simple->EventLogo()->sprite(), nullptr);
  Tarsk::SpriteLoader::SetSource(nullptr);
}

TEST(LiveRestartEventContentTest, ARankOfZeroReadsAsDashes) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>("id,text_ja,text_en,master_release_label_id\nEventTop_Rank,{0}位,No. {0},1\n"));
  EXPECT_EQ(Lumeva::LiveRestartEventContent::RankText(0), "---位");
  EXPECT_EQ(Lumeva::LiveRestartEventContent::RankText(12), "12位");
  EXPECT_EQ(Lumeva::LiveRestartEventContent::NextRankText(0), "---");
  EXPECT_EQ(Lumeva::LiveRestartEventContent::NextRankText(300), "300");
}

// Pictures of the choices after a cleared live, and of the skip dialog.
class LiveRestartPictureTest : public LiveRestartTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    LiveRestartTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name) {
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
  }
};

TEST_P(LiveRestartPictureTest, ChoicesAndSkip) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto* scene = Open(Result());
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(Matches(Name("restart_select")));
  if (std::string(GetParam().name) != "1920x1080") return;
  scene->Dialog()->OnClickSkip();
  Settle();
  EXPECT_TRUE(Matches(Name("restart_skip")));
}

// Pictures of the built content by their asset path; a reward's icon from the node art.
class BuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    std::filesystem::path file = std::filesystem::path(LUMEVA_UI_BUILT) / (assetPath + ".png");
    if (!std::filesystem::exists(file)) file = std::filesystem::path(LUMEVA_UI_BUILT) / assetPath;
    if (!std::filesystem::exists(file) || std::filesystem::is_directory(file))
      file = std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (std::filesystem::path(assetPath).stem().string() + ".png");
    auto* texture = std::filesystem::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

// The standing after a live of an event on event stamina: logo, ranks, stamina and the next
// point reward with its icon (one screen is stored; the others are drawn to look at).
TEST_P(LiveRestartPictureTest, EventStanding) {
  ASSERT_NO_FATAL_FAILURE(PlayLive11(true));
  auto event = Tarsk::MngEventData::GetEventData(7);
  ASSERT_NE(event, nullptr);
  for (const auto& [type, amount] : {std::pair{Tarsk::EVENT_POINT_TYPE::EVENT_POINT, 200}, std::pair{Tarsk::EVENT_POINT_TYPE::ICON, 12}})
    HoldEventPoints(*event, type, amount);
  Tarsk::SpriteLoader::SetSource(std::make_shared<BuiltSprites>());
  LiveResults result = Result();
  result.liveType = Tarsk::LIVE_TYPE::EVENT;
  result.liveTypeValue = 7;
  result.eventData = event;
  result.result.EventPointRank = 12;
  result.result.NextEventRewardRankPoint = 340;
  Fail("event_get");
  auto* scene = Open(result);
  ASSERT_NE(scene, nullptr);
  Settle();
  ASSERT_TRUE(scene->Dialog()->EventContent()->Root()->activeSelf());
  const auto drawn = Matches(Name("restart_event"));
  if (std::string(GetParam().name) == "1920x1080") {
    EXPECT_TRUE(drawn);
  }
  Tarsk::SpriteLoader::SetSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, LiveRestartPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
