#include "lumeva/deckconfirm/DeckConfirmScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "tarsk/masterdata/SampleTablesTesting.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/deckconfirm/BoostGrid.h"
#include "tarsk/ui/dialog/UIController.h"
#include "lumeva/deckedit/RecommendDeckEdit.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/liveresult/LiveResultScene.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/loader/Loader.h"
#include "lumeva/live/NoteData.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/ui/cachable/CachableLoaders.h"
#include "tarsk/data/save/MngSaveData.h"
#include "lumeva/tutorial/testing/GuideTesting.h"
#include "lumeva/tutorial/testing/HeldStory.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/anim/testing/WipeTesting.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::DeckConfirmScene;
using Lumeva::DeckConfirm::BoostGrid;
using Tarsk::SceneController;
using Tarsk::SceneType;
using Tarsk::Scenes::DeckConfirm::DeckConfirmController;

constexpr std::int64_t kNow = Tarsk::ManagerTesting::kNow;

Tarsk::ProtocolData::Deck Deck(std::uint8_t slot, std::vector<std::uint64_t> ids) {
  Tarsk::ProtocolData::Deck deck;
  deck.slot = slot;
  deck.main_card_ids = std::move(ids);
  return deck;
}

// The screen's content and a player with the twenty sample cards, three decks (the third one
// short of a member), 40 of 102 stamina, main deck 1, at rank 2.
void UseDeckContent() {
  Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, fs::path(LUMEVA_UI_BUILT) / "UI/Menus"});
  // The shipped centre skills, and the sample cards made anew with them.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SkillCenterMstTable>(Tarsk::SampleTesting::ReadSource("Mst/skill_center")));
  ASSERT_TRUE(
      Tarsk::MstTesting::WriteAndLoad<Tarsk::SkillCenterEffectMstTable>(Tarsk::SampleTesting::ReadSource("Mst/skill_center_effect")));
  Tarsk::MngCardData::Init();
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (std::uint32_t i = 0; i < 20; ++i) cards.push_back(Tarsk::ManagerTesting::CardRecord(101 + i, 1001 + i, 500 * static_cast<std::int32_t>(i)));
  Tarsk::MngCardData::SetCardDataList(cards);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/DeckEdit", "UI/DeckEdit", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/DeckConfirm", "UI/DeckConfirm", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveLoading", "UI/LiveLoading", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveLoading", "UI/LiveLoading", ".json");  // the card's timeline
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveRestart", "UI/LiveRestart", ".png");  // the skip dialog
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shop", "UI/Shop", ".png");  // the boost dialog
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music_level")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live_boost")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(Tarsk::SampleTesting::ReadSource("Mst/user_rank")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleMstTable>(Tarsk::SampleTesting::ReadSource("Mst/title")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(Tarsk::SampleTesting::ReadSource("Mst/group")));
  Tarsk::MngLiveData::Init();
  Tarsk::MngLiveData::CreateWithMst();
  Tarsk::MngMusicData::Init();
  Tarsk::MngMusicData::CreateWithMst();
  Tarsk::MngDeckData::Init();
  // The first deck's centre (card 1010) raises the smile of SMILE cards.
  Tarsk::MngDeckData::SetDeckDatas({Deck(1, {101, 102, 103, 104, 110, 106, 107, 108, 109}),
                                    Deck(2, {109, 108, 107, 106, 105, 104, 103, 102, 101}),
                                    Deck(3, {101, 102, 0, 104, 105, 106, 107, 108, 109})});
  Tarsk::ProtocolData::User user;
  user.exp = 150;
  user.main_deck_slot = 1;
  Tarsk::UserData data;
  data.SetUserProtocolData(user);
  Tarsk::MngUserData::UserData(data);
  Tarsk::MngStaminaData::Init();
  Tarsk::MngStaminaData::InstallPorts();
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({40, kNow});
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  // The live settings and the sample charts where the asset loader finds them (the score gauge).
  const fs::path root = Tarsk::Loader::ContentRoot();
  fs::create_directories(root / "BundleObjects/Live");
  fs::copy_file(fs::path(LUMEVA_CONTENT_DIR) / "settings/BundleObjects/Live/LiveSettings.asset",
                root / "BundleObjects/Live/LiveSettings.asset", fs::copy_options::overwrite_existing);
  fs::create_directories(root / "Charts");
  fs::copy(fs::path(LUMEVA_CONTENT_DIR) / "charts", root / "Charts", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Exchanges two positions of the shown deck as the position editing does.
void Swap(DeckConfirmController* c, int left, int right) {
  c->StartPositionEdit();
  c->OnDragAndDrop(0, 0, left, right);
  c->OnPositionEditOk();
}

// A guest whose showcase cards (1004) raise the smile of SMILE cards by 9 %.
std::shared_ptr<const Tarsk::FriendData> Guest() {
  Tarsk::ProtocolData::Friend record;
  record.user.id = 77;
  record.user.name = "Guest";
  for (auto* card : {&record.favorite_card, &record.guest_smile_card, &record.guest_pure_card, &record.guest_cool_card})
    *card = Tarsk::ManagerTesting::CardRecord(900, 1004, 4000);
  return std::make_shared<const Tarsk::FriendData>(record);
}

DeckConfirmScene::MyInput Input(Tarsk::LIVE_TYPE type = Tarsk::LIVE_TYPE::FREE, bool withGuest = true) {
  return DeckConfirmScene::CreateInput(type, 11, Tarsk::LIVE_LEVEL::NORMAL, 0, withGuest ? Guest() : nullptr, 7, false, false);
}

bool Settled(SceneType top) {
  return SceneController::TopSceneType() == top && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
}

class DeckConfirmTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UseDeckContent();
  }
  void TearDown() override {
    Lumeva::LiveLoadingScene::Release();
    MemberManagerTest::TearDown();
  }
  DeckConfirmController* Open(DeckConfirmScene::MyInput input = Input()) {
    SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene, input);
    if (!RunUntil([] { return Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance(); })) return nullptr;
    return DeckConfirmScene::Instance()->Controller();
  }
  // Pages by `d` and waits for the paging animation to show the page and give input back.
  void PageAndSettle(DeckConfirmController* c, int d) {
    c->Page(d);
    ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  }
  int Count(const std::string& route) const {
    int n = 0;
    for (const auto& r : Routes()) n += r.find(route) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(DeckConfirmTest, ShowsTheMainDeckWithItsStatusStaminaAndBoostCost) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_EQ(c->DeckSlotNo(), 1u);
  EXPECT_FALSE(c->IsEmptyDeck());
  EXPECT_EQ(c->StaminaText()->GetText(), "40/102");
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "10");
  EXPECT_EQ(c->PageMarker()->Item(0)->Text(), "01");
  EXPECT_TRUE(c->PageMarker()->Item(0)->MainDeckOnShown());
  EXPECT_FALSE(c->PageMarker()->Item(3)->sceneObject()->activeSelf());  // three decks
  EXPECT_FALSE(c->LeftArrow()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->RightArrow()->sceneObject()->activeSelf());
  EXPECT_EQ(c->AutoPlayButton()->AutoText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_AutoOff"));
  // A new stamina record shows at once.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({70, kNow});
  EXPECT_EQ(c->StaminaText()->GetText(), "70/102");
}

// The status's life is the HP of every entry of the shown deck added up (an empty position
// adds nothing), on each page.
TEST_F(DeckConfirmTest, TheLifeIsTheHpOfEveryEntryOfTheShownDeck) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  const auto lifeOf = [](std::uint32_t slot) {
    std::int64_t sum = 0;
    int cards = 0;
    for (const std::uint64_t id : Tarsk::MngDeckData::GetDeckDataByID(slot)->MainCardIds())
      if (const auto card = Tarsk::MngCardData::GetCardDataByUniqueId(id)) {
        sum += card->Hp();
        ++cards;
      }
    EXPECT_GT(cards, 0);
    return std::to_string(sum);
  };
  for (const std::uint32_t slot : {1u, 2u, 3u}) {
    SCOPED_TRACE(slot);
    if (slot > 1) PageAndSettle(c, 1);
    ASSERT_EQ(c->DeckSlotNo(), slot);
    ASSERT_NE(c->DeckStatus()->LifeText(), nullptr);
    EXPECT_EQ(c->DeckStatus()->LifeText()->GetText(), lifeOf(slot));
  }
  // The first and the last position count as the centre does.
  const auto first = Tarsk::MngCardData::GetCardDataByUniqueId(101), last = Tarsk::MngCardData::GetCardDataByUniqueId(109);
  ASSERT_TRUE(first && last);
  EXPECT_GT(first->Hp(), 0);
  EXPECT_GT(last->Hp(), 0);
}

TEST_F(DeckConfirmTest, PagingWrapsAroundAndAnIncompleteDeckCannotStart) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  c->Page(-1);  // from the first page to the last
  // The focus moves at once; the page shows at the paging animation's notice.
  EXPECT_TRUE(c->IsSwitching());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(c->FocusTab(), 2);
  EXPECT_EQ(c->DeckSlotNo(), 3u);
  EXPECT_TRUE(c->IsEmptyDeck());
  EXPECT_TRUE(c->LiveStartWarning()->activeSelf());
  EXPECT_FALSE(c->RightArrow()->sceneObject()->activeSelf());
  EXPECT_FALSE(c->PageMarker()->Item(0)->MainDeckOnShown());
  EXPECT_TRUE(c->PageMarker()->Item(0)->IsMainDeck());
  c->OnClickLive();
  Tick(10);
  EXPECT_EQ(Count("live"), 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  PageAndSettle(c, 1);  // from the last page to the first
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_FALSE(c->IsEmptyDeck());
  c->SelectPage(4);  // wraps as well
  ASSERT_TRUE(RunUntil([c] { return !c->IsSwitching(); }));
  EXPECT_EQ(c->FocusTab(), 1);
}

// A page change while the frame's exit plays moves the focus only: the shown deck stays and
// the exit is not overrun by the paging state.
TEST_F(DeckConfirmTest, APageChangeDuringTheExitMovesOnlyTheFocus) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  int exited = 0;
  c->ExitAnim([&] { ++exited; });
  ASSERT_TRUE(c->IsExiting());
  ASSERT_NE(c->FrameAnimator(), nullptr);
  ASSERT_TRUE(c->FrameAnimator()->IsSamePlayingStateIndex(1));  // FrameOut
  c->Page(1);
  EXPECT_EQ(c->CurrentFocusDeckIndex(), 1);
  EXPECT_FALSE(c->IsSwitching());
  EXPECT_TRUE(c->FrameAnimator()->IsSamePlayingStateIndex(1));
  EXPECT_EQ(c->FocusTab(), 0);  // the first deck still shows
  ASSERT_TRUE(RunUntil([&] { return exited == 1; }));
  EXPECT_EQ(c->FocusTab(), 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The battery step goes on at once; the Bluetooth notice calls back once when it closes.
TEST_F(DeckConfirmTest, TheBatteryStepGoesOnAtOnceAndTheBluetoothNoticeOnceItCloses) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  int battery = 0;
  c->BatteryCheck([&] { ++battery; });
  EXPECT_EQ(battery, 1);
  // The dialog stack with the shipped database.
  std::ifstream uidb(std::filesystem::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
  Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
  Tarsk::UIController::Initialize();
  int closed = 0;
  c->OpenBluetoothNotificationDialog([&] { ++closed; });
  auto* dialog = c->BluetoothNotificationDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened() && !dialog->IsBusy(); }));
  EXPECT_EQ(closed, 0);
  dialog->Close();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed() && !dialog->IsBusy(); }));
  Tick(5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The live start ends once whichever call fails: the changed deck's update, or the live start
// itself. Its input lock and the loading indicator are released and the screen stays usable.
TEST_F(DeckConfirmTest, AFailedDeckUpdateOrLiveStartEndsOnceWithTheLockReleased) {
  for (const bool deckFails : {true, false}) {
    SCOPED_TRACE(deckFails ? "deck update fails" : "live start fails");
    // (Leaving the screen of the round before sends its unsent edit.)
    DeckConfirmController* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(Settle());
    const int decksBefore = Count("deck"), startsBefore = Count("live_start");
    Swap(c, 0, 1);
    if (deckFails) {
      Fail("deck_update");
    } else {
      Answer("deck_update", R"({"deck":{"slot":1,"main_card_ids":[102,101,103,104,110,106,107,108,109]}})");
      Fail("live_start");
    }
    c->OnClickLive();
    EXPECT_GE(Tarsk::InputManager::LockCount(), 1);
    ASSERT_TRUE(RunUntil([&] {
      return (deckFails ? Count("deck") > decksBefore : Count("live_start") > startsBefore) && Settled(SceneType::DeckConfirmScene);
    }));
    Tick(5);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
    EXPECT_EQ(Count("deck") - decksBefore, 1);
    EXPECT_EQ(Count("live_start") - startsBefore, deckFails ? 0 : 1);
    EXPECT_FALSE(c->IsLiveStart());
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckConfirmScene);
    if (!deckFails) {
      EXPECT_EQ(Tarsk::MngDeckData::GetDeckDataByID(1)->MainCardIds()[0], 102u);
    }
  }
}

TEST_F(DeckConfirmTest, TheLiveStartCallsItsCompletionOnceOnEveryPath) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  int sceneCalls = 0;
  c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
  struct Case {
    const char* what;
    std::int32_t stamina;
    bool deckFails;
    int sceneCalls;
  } cases[] = {{"refused deck update", 40, true, 0}, {"too little stamina", 5, false, 0}, {"started", 40, false, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    sceneCalls = 0;
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({k.stamina, kNow});
    c->CancelLiveStart();
    Swap(c, 2, 3);
    if (k.deckFails)
      Fail("deck_update");
    else
      Answer("deck_update", "{}");
    int completions = 0;
    c->LiveStart(System::Action<>([&] { ++completions; }));
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    Tick(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sceneCalls, k.sceneCalls);
    EXPECT_EQ(c->IsLiveStart(), k.sceneCalls == 1);
  }
  EXPECT_EQ(c->UseStamina(), 1);
}

TEST_F(DeckConfirmTest, AStartedLiveOpensTheLiveSceneWithItsInput) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Answer("live_start", "{}");
  c->OnClickLive();
  ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }));
  EXPECT_EQ(Count("live_start"), 1);
  EXPECT_EQ(Count("deck"), 0);  // nothing changed
  EXPECT_NE(LastBody("live_start").find(R"("deck_slot":1,"live_boost":1,"auto_play":0)"), std::string::npos) << LastBody("live_start");
  const auto* input = std::any_cast<Lumeva::LiveScene::MyInput>(&SceneController::Stack().back().InputData);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveId, 11u);
  EXPECT_EQ(input->LiveLevel, Tarsk::LIVE_LEVEL::NORMAL);
  EXPECT_EQ(input->Stamina, 1);
  EXPECT_EQ(input->DeckSlot, 1u);
  EXPECT_EQ(input->RecommendId, 7u);
  EXPECT_FALSE(input->AutoPlay);
  // The loading indicator and the input lock end with the live scene's push.
  EXPECT_TRUE(RunUntil([] { return !Tarsk::LoadingManager::IsLoadingOn() && Tarsk::InputManager::LockCount() == 0; }));
  // The song played is on the played list, once.
  const auto& played = Tarsk::MngSaveData::LiveSaveData().NewMusicIdList();
  EXPECT_EQ(std::count(played.begin(), played.end(), Tarsk::MngLiveData::GetLiveData(11)->MusicId()), 1);
}

// A star live of a star event starts through the star-live request with the star assist and
// the position of the live's star mission; the same live of another event starts as a plain one.
TEST_F(DeckConfirmTest, AStarLiveOfAStarEventStartsWithItsStarMissionPosition) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
  const auto star = Tarsk::MngEventData::GetEventData(1);  // the sample star event
  ASSERT_NE(star, nullptr);
  Tarsk::ProtocolData::StarEventData data;
  Tarsk::ProtocolData::StarEventMusicData other, mission;
  other.master_music_id = 2;
  other.position = 1;
  mission.master_music_id = 1;  // the music of live 11
  mission.position = 3;
  data.star_music_list = {other, mission};
  star->SetStarData(&data, {}, {});
  struct Case {
    const char* what;
    std::uint32_t eventId;
    const char* route;
    const char* fields;
  } cases[] = {{"star event", 1, "star_live_start", R"("auto_play":1,"position":3)"},
               {"another event", 3, "live_start", R"("deck_slot":1,"live_boost":1,"auto_play":0)"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int before = Count(k.route);
    DeckConfirmController* c =
        Open(DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::STAR, 11, Tarsk::LIVE_LEVEL::NORMAL, k.eventId, Guest(), 7, false, true));
    ASSERT_NE(c, nullptr);
    Answer(k.route, "{}");
    c->OnClickLive();
    ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }));
    EXPECT_EQ(Count(k.route), before + 1);
    EXPECT_NE(LastBody(k.route).find(k.fields), std::string::npos) << LastBody(k.route);
  }
}

// Event 5 is running (release label 1), event 6 closed (label 2).
void UseTwoEvents() {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
      "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
      "master_event_point_settings_id,opening_obj_name,opening_group_bg,favorite_member_setting_character_ids,master_release_label_id\n"
      "5,Open,SOLO_POINT,NONE,2030-01-01 00:00:00,2030-01-01 00:00:00,[],4,X,TRUV,[],1\n"
      "6,Closed,SOLO_POINT,NONE,2000-01-02 00:00:00,2000-01-01 00:00:00,[],4,X,TRUV,[],2\n"));
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
}

// Past the tutorial the live start names the event it counts for: a free live the event in
// progress, a limited live its own id; during the tutorial the input goes as it came. The
// guest goes with the live scene's input.
TEST_F(DeckConfirmTest, TheLiveStartCarriesTheEventItCountsForAndTheGuest) {
  UseTwoEvents();
  ASSERT_NE(Tarsk::MngEventData::FindInSessionEventData(), nullptr);
  struct Case {
    const char* what;
    Tarsk::LIVE_TYPE type;
    std::uint32_t value;
    bool tutorialDone;
    const char* eventField;
  } cases[] = {{"free live during an event", Tarsk::LIVE_TYPE::FREE, 0, true, R"("master_event_id":5)"},
               {"limited live", Tarsk::LIVE_TYPE::LIMITED, 9, true, R"("master_event_id":9)"},
               {"during the tutorial", Tarsk::LIVE_TYPE::FREE, 3, false, R"("master_event_id":3)"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        k.tutorialDone ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
    DeckConfirmController* c = Open(DeckConfirmScene::CreateInput(k.type, 11, Tarsk::LIVE_LEVEL::NORMAL, k.value, Guest(), 7, false, false));
    ASSERT_NE(c, nullptr);
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;  // no tutorial scenario
    Answer("live_start", "{}");
    c->OnClickLive();
    ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }));
    EXPECT_NE(LastBody("live_start").find(k.eventField), std::string::npos) << LastBody("live_start");
    const auto* input = std::any_cast<Lumeva::LiveScene::MyInput>(&SceneController::Stack().back().InputData);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->Guest, nullptr);
    EXPECT_EQ(input->Guest->UserId(), 77u);
  }
}

// An event live whose event has closed does not start: the event-ended message, then home; a
// start the server refuses because the event closed ends the same way.
TEST_F(DeckConfirmTest, AnEventLiveWhoseEventClosedGoesHomeThroughTheEventEndedMessage) {
  UseTwoEvents();
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  struct Case {
    const char* what;
    std::uint32_t eventId;
    bool refused;
  } cases[] = {{"closed event", 6, false}, {"missing event", 99, false}, {"server says closed", 5, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SceneController::CleanPushSceneSingle(SceneType::HomeScene);
    ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
    SceneController::PushSceneAdditive(SceneType::DeckConfirmScene,
                               DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::EVENT, 11, Tarsk::LIVE_LEVEL::NORMAL, k.eventId, Guest(), 7,
                                                             false, false));
    ASSERT_TRUE(RunUntil([] { return Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance(); }));
    if (!Tarsk::TextDialog::Object())
      Tarsk::TextDialog::SetObject(
          Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>());
    const int starts = Count("live_start");
    if (k.refused) Fail("live_start", Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED);
    DeckConfirmScene::Instance()->Controller()->OnClickLive();
    ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
    EXPECT_EQ(Count("live_start") - starts, k.refused ? 1 : 0);
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckConfirmScene);
    Tarsk::TextDialog::Close();
    ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
    EXPECT_EQ(SceneController::Stack().size(), 1u);
  }
}

// In the first-run tutorial the live button plays the deck confirmation's scenario first and
// sends nothing while it plays; the live starts once it has ended.
TEST_F(DeckConfirmTest, InTheTutorialTheLiveButtonPlaysItsScenarioBeforeTheLiveStarts) {
  auto story = std::make_shared<Lumeva::TutorialTesting::HeldStory>();
  Tarsk::TutorialStory::Set(story);
  struct Unset {
    ~Unset() { Tarsk::TutorialStory::Set(nullptr); }
  } unset;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_START;
  const int decks = Count("deck"), starts = Count("live_start");
  c->OnClickLive();
  Tick();
  ASSERT_EQ(story->played, std::vector<std::string>{Tarsk::TutorialSettings::Scenario_DeckConfilm()});
  EXPECT_EQ(Count("deck"), decks);
  EXPECT_EQ(Count("live_start"), starts);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckConfirmScene);
  Answer("live_start", "{}");
  story->end.Call();
  ASSERT_TRUE(RunUntil([] { return SceneController::Stack().back().SceneType == SceneType::LiveScene; }));
  EXPECT_EQ(Count("live_start"), starts + 1);
}

// Leaving back before any live start brings the first wipe along for the screen below.
TEST_F(DeckConfirmTest, LeavingBackWithoutALiveStartPreparesTheWipe) {
  ::Testing::InstallWipe(LUMEVA_UI_CONTENT, LUMEVA_UI_BUILT);
  Tick();
  SceneController::CleanPushSceneSingle(SceneType::HomeScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  SceneController::PushSceneAdditive(SceneType::DeckConfirmScene, Input());
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance(); }));
  ASSERT_FALSE(Lumeva::WipeSystem::IsReady() || Lumeva::WipeSystem::IsActive());
  bool covered = false;
  DeckConfirmScene::Instance()->Controller()->OnBack.Call();
  ASSERT_TRUE(RunUntil([&] {
    covered = covered || Lumeva::WipeSystem::IsReady() || Lumeva::WipeSystem::IsActive();
    return Settled(SceneType::HomeScene);
  }));
  EXPECT_TRUE(covered);
}

// The device's back key on the confirmation leaves for the screen below (where the guest
// selection stands), as the guest button does; the screen's back action goes with it.
TEST_F(DeckConfirmTest, TheBackKeyLeavesForTheScreenBelow) {
  SceneController::CleanPushSceneSingle(SceneType::HomeScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  const std::size_t below = Tarsk::BackKeyManager::Object()->ActionCount();
  SceneController::PushSceneAdditive(SceneType::DeckConfirmScene, Input());
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance(); }));
  Tick(3);
  Engine::Input::queue().PushKey(Engine::KeyCode::Escape, true);
  Tick(1);
  Engine::Input::queue().PushKey(Engine::KeyCode::Escape, false);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  EXPECT_EQ(DeckConfirmScene::Instance(), nullptr);
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), below);
}

// Past the first-run tutorial the confirmation offers its guide to getting a live ready once:
// the first entry opens the guide's pages after the battery check (the screen is usable below
// it once closed), a later entry offers nothing.
TEST_F(DeckConfirmTest, PastTheTutorialTheLiveReadyGuideIsOfferedOnce) {
  ASSERT_TRUE(Lumeva::GuideTesting::UseSampleGuides(LUMEVA_UI_BUILT));
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  auto& seen = Tarsk::MngSaveData::NavigationSaveData().NavigationIdHash();
  seen.clear();
  const auto guideOpen = &Lumeva::GuideTesting::GuideOpen;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(RunUntil(guideOpen));
  EXPECT_EQ(seen.count("SubTutorial_LiveReady"), 0u) << "seen once the player closes it";
  Tarsk::Navigation::Instance()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return seen.count("SubTutorial_LiveReady") == 1 && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::DeckConfirmScene);
  ASSERT_NE(Open(), nullptr);
  Tick(30);
  EXPECT_FALSE(guideOpen());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(seen, (std::set<std::string>{"SubTutorial_LiveReady"}));
}

std::string TextAt(Engine::Component* root, std::string_view path) {
  Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
  auto* text = t ? t->sceneObject()->GetComponent<Tarsk::TextMeshUI>() : nullptr;
  return text ? text->GetText() : std::string("<none>");
}

// A deck that misses a condition of the live does not start it: the tap on the live button
// opens the condition dialog in its error form (the live's song, its conditions, a dash for no
// rules) and gives input back; once the condition is met the same tap starts the live.
TEST_F(DeckConfirmTest, TheLiveButtonOnADeckMissingAConditionOpensTheConditionDialog) {
  const std::string header = "master_live_id,number,detail,type,values,amount,compare_type,master_release_label_id\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveConditionMstTable>(header + "11,1,Player rank 99 or higher,USER_RANK,[],99,2,1\n"));
  Tarsk::MngLiveData::Init();
  Tarsk::MngLiveData::CreateWithMst();
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Tarsk::DeckConfirmLiveConditionDialog* dialog = c->LiveConditionDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  int sceneCalls = 0;
  c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
  c->LiveButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(dialog->IsErrorTextShown());
  EXPECT_EQ(dialog->ConditionText()->GetText(), "Player rank 99 or higher");
  EXPECT_EQ(dialog->RuleText()->GetText(), Tarsk::TextMstTable::GetText("Common_Dash"));
  const auto live = Tarsk::MngLiveData::GetLiveData(11u);
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(TextAt(dialog, "Panel/Song/Name"), live->MusicName());
  EXPECT_EQ(sceneCalls, 0);
  EXPECT_FALSE(c->IsLiveStart());
  EXPECT_EQ(Count("live_start"), 0);
  // Its close button closes it; the button beside the song's name opens the plain form, which
  // hides the message.
  ASSERT_NE(dialog->EscapeButton(), nullptr);
  Tick(2);  // a frame after it opened, as a finger comes
  dialog->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !dialog->sceneObject()->activeSelf() && Tarsk::InputManager::LockCount() == 0; }));
  ASSERT_NE(c->LiveConditionButton(), nullptr);
  dialog->ConditionText()->SetText("stale");
  Tick(2);
  c->LiveConditionButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  EXPECT_FALSE(dialog->IsErrorTextShown());
  EXPECT_EQ(dialog->ConditionText()->GetText(), "Player rank 99 or higher");
  EXPECT_EQ(sceneCalls, 0);
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return !dialog->sceneObject()->activeSelf() && Tarsk::InputManager::LockCount() == 0; }));

  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveConditionMstTable>(header + "11,1,Player rank 99 or lower,USER_RANK,[],99,3,1\n"));
  Tarsk::MngLiveData::Init();
  Tarsk::MngLiveData::CreateWithMst();
  c = Open();
  ASSERT_NE(c, nullptr);
  sceneCalls = 0;
  c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
  c->LiveButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return sceneCalls == 1; }));
  EXPECT_FALSE(c->LiveConditionDialog()->sceneObject()->activeSelf());
}

// A live without conditions or rules reads a dash for each in the plain condition dialog.
TEST_F(DeckConfirmTest, TheConditionButtonOfALiveWithoutConditionsShowsDashes) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Tarsk::DeckConfirmLiveConditionDialog* dialog = c->LiveConditionDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(c->LiveConditionButton(), nullptr);
  Tick(2);
  c->LiveConditionButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  EXPECT_FALSE(dialog->IsErrorTextShown());
  EXPECT_EQ(dialog->ConditionText()->GetText(), Tarsk::TextMstTable::GetText("Common_Dash"));
  EXPECT_EQ(dialog->RuleText()->GetText(), Tarsk::TextMstTable::GetText("Common_Dash"));
  EXPECT_NE(Tarsk::TextMstTable::GetText("Common_Dash"), "");
}

// The song header: the song's name from its data node, the badge of the chosen level with the
// level's name and the song's level number, the icon of the live's card type; HideObjects takes
// all of it away.
TEST_F(DeckConfirmTest, TheSongStatusShowsTheLevelBadgeAndTheLivesCardType) {
  DeckConfirmController* c = Open(DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::FREE, 11, Tarsk::LIVE_LEVEL::EXPERT, 0, Guest(), 7,
                                                                false, false));
  ASSERT_NE(c, nullptr);
  auto* status = c->MusicStatus();
  ASSERT_NE(status, nullptr);
  auto* level = status->DiffcultyLevel();
  ASSERT_NE(level, nullptr);
  const auto live = Tarsk::MngLiveData::GetLiveData(11u);
  const auto song = Tarsk::MngMusicData::GetMusicData(live->MusicId());
  ASSERT_NE(song, nullptr);
  ASSERT_NE(song->DefaultLiveMst(), nullptr);
  EXPECT_EQ(TextAt(c, "Music/Name"), song->MusicName());
  EXPECT_EQ(status->ArtistName()->GetText(), song->Artist());
  EXPECT_EQ(level->DummyText()->GetText(), "EXPERT");
  for (const auto l : {Tarsk::LIVE_LEVEL::NORMAL, Tarsk::LIVE_LEVEL::HARD, Tarsk::LIVE_LEVEL::EXPERT, Tarsk::LIVE_LEVEL::MASTER}) {
    ASSERT_NE(level->LevelObject(l), nullptr);
    EXPECT_EQ(level->LevelObject(l)->activeSelf(), l == Tarsk::LIVE_LEVEL::EXPERT);
    // Each level's disc carries the song's level number at that level; only the shown one stands.
    ASSERT_NE(status->LevelNumberObject(l), nullptr);
    EXPECT_EQ(status->LevelNumberObject(l)->activeSelf(), l == Tarsk::LIVE_LEVEL::EXPERT);
    const auto row = Tarsk::MusicLevelMstTable::Get(live->MusicId(), l);
    ASSERT_NE(row, nullptr);
    auto* number = status->LevelNumberObject(l)->GetComponentInChildren<Tarsk::TextMeshUI>(true);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), std::to_string(row->LevelNumber()));
  }
  const std::pair<const char*, Tarsk::CARD_TYPE> icons[] = {
      {"Music/Types/SMILE", Tarsk::CARD_TYPE::SMILE}, {"Music/Types/PURE", Tarsk::CARD_TYPE::PURE}, {"Music/Types/COOL", Tarsk::CARD_TYPE::COOL}};
  for (const auto& [path, type] : icons) {
    Engine::Transform* icon = c->transform()->Find(path);
    ASSERT_NE(icon, nullptr) << path;
    EXPECT_EQ(icon->sceneObject()->activeSelf(), type == song->DefaultLiveMst()->Type()) << path;
  }
  status->HideObjects();
  EXPECT_FALSE(level->sceneObject()->activeSelf());
  EXPECT_EQ(level->DummyText()->GetText(), "");
  EXPECT_FALSE(level->LevelObject(Tarsk::LIVE_LEVEL::EXPERT)->activeSelf());
  EXPECT_FALSE(status->LevelNumberObject(Tarsk::LIVE_LEVEL::EXPERT)->activeSelf());
  for (const auto& [path, type] : icons) EXPECT_FALSE(c->transform()->Find(path)->sceneObject()->activeSelf()) << path;
  EXPECT_EQ(status->ArtistName()->GetText(), "");
}

// A marker row inside a horizontal scroll view: made unfitted at its start, fitted and put back
// at its start once the screen has come in; a marker tap names its page.
TEST_F(DeckConfirmTest, TheMarkerRowStartsAtItsLeftEndAndIsFittedAfterTheEntry) {
  auto* tmpl = Engine::SceneTemplate::Parse(R"({"name": "Row", "rect": {"sizeDelta": [300, 80]},
    "components": [{"type": "ScrollRect", "m_Content": "View/Content", "m_Viewport": "View", "m_Vertical": false},
      {"type": "Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarker", "scroll": ".", "fitter": "View/Content",
       "m_Items": ["View/Content/Item0", "View/Content/Item1"]}],
    "children": [{"name": "View", "rect": {"sizeDelta": [300, 80]}, "components": [], "children": [
      {"name": "Content", "rect": {"sizeDelta": [900, 80]}, "components": [{"type": "ContentSizeFitter"}], "children": [
        {"name": "Item0", "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "Tarsk.ButtonEvent"},
          {"type": "Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarkerItem", "m_Button": "View/Content/Item0"}]},
        {"name": "Item1", "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "Tarsk.ButtonEvent"},
          {"type": "Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarkerItem", "m_Button": "View/Content/Item1"}]}]}]}]})",
                                            "marker row");
  ASSERT_NE(tmpl, nullptr);
  Engine::SceneObject* row = tmpl->Instantiate(nullptr);
  auto* marker = row->GetComponent<Lumeva::DeckConfirm::DeckConfirmPageMarker>();
  ASSERT_TRUE(marker && marker->Scroll() && marker->Fitter());
  Tick(2);
  marker->Scroll()->setHorizontalNormalizedPosition(1.0f);
  ASSERT_GT(marker->Scroll()->horizontalNormalizedPosition(), 0.5f);  // scrolled to the end first
  marker->CreatePageMarker(1, 2);
  EXPECT_FALSE(marker->Fitter()->enabled());
  EXPECT_FLOAT_EQ(marker->Scroll()->horizontalNormalizedPosition(), 0.0f);
  EXPECT_TRUE(marker->Item(1)->IsSelectDeck());
  int tapped = -1;
  marker->OnClickPageMarkerItem = System::Action<int>([&](int page) { tapped = page; });
  Tick(2);
  marker->Item(1)->Button()->SimulateClick();
  EXPECT_EQ(tapped, 1);
  marker->SetScrollSize();
  EXPECT_TRUE(marker->Fitter()->enabled());
  EXPECT_FLOAT_EQ(marker->Scroll()->horizontalNormalizedPosition(), 0.0f);
  Engine::Object::Destroy(row);
}

// The guest panel names her centre skill; the status adds what it gives each colour (pink when
// something, "+0" plain when nothing, hidden without a guest or when she shows no card); the
// panel leads back to her choice.
TEST_F(DeckConfirmTest, TheGuestPanelAndTheStatusShowWhatTheGuestsCentreSkillAdds) {
  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind == 0 ? "guest" : kind == 1 ? "a guest without cards" : "no guest");
    const bool withGuest = kind == 0;
    auto input = Input(Tarsk::LIVE_TYPE::FREE, withGuest);
    if (kind == 1) input.Guest = std::make_shared<const Tarsk::FriendData>(Tarsk::ProtocolData::Friend{});
    DeckConfirmController* c = Open(input);
    ASSERT_NE(c, nullptr);
    auto* status = c->DeckStatus();
    EXPECT_EQ(status->CenterSkillName()->GetText(), "Smile Aura");  // the leader's, card 1010
    ASSERT_NE(status->CenterSkillText(), nullptr) << "the status shows the leader's skill detail";
    EXPECT_EQ(status->CenterSkillText()->GetText(), "Raises the smile of SMILE cards by 9%.");
    EXPECT_EQ(c->GuestSkillName()->GetText(), withGuest ? "Smile Aura" : "");
    EXPECT_EQ(c->GuestSkillInfo()->GetText(), withGuest ? "Raises the smile of SMILE cards by 9%." : "");
    for (int colour = 0; colour < 3; ++colour) EXPECT_EQ(status->AddValue(colour)->sceneObject()->activeSelf(), withGuest) << colour;
    EXPECT_FALSE(status->EventBonusRoot()->activeSelf());  // no event
    if (!withGuest) continue;
    const std::string smile = status->AddValue(0)->GetText();
    EXPECT_EQ(smile.rfind("<color=#F0508E>+", 0), 0u) << smile;
    EXPECT_NE(smile, "<color=#F0508E>+0</color>");
    EXPECT_TRUE(status->UpIcon(0)->activeSelf());
    EXPECT_EQ(status->AddValue(1)->GetText(), "+0");
    EXPECT_FALSE(status->UpIcon(1)->activeSelf());
    int backs = 0;
    c->OnBack = System::Action<>([&] { ++backs; });
    c->GuestButton()->SimulateClick();
    EXPECT_EQ(backs, 1);
  }
}

// A tap on a card opens the member select for that position of the shown deck, ranked by this
// live; the member button opens it for all nine; a hold opens the card detail of that card.
TEST_F(DeckConfirmTest, TapsOpenTheMemberSelectAndHoldsTheCardDetailOfTheShownDeck) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  std::vector<std::pair<SceneType, std::any>> pushed;
  c->OnSceneTransition = System::Action<SceneType, std::any>([&](SceneType t, std::any in) { pushed.emplace_back(t, std::move(in)); });
  PageAndSettle(c, 1);
  ASSERT_EQ(c->DeckSlotNo(), 2u);
  c->CardLayout()->Icon(2)->Button()->SimulateClick();
  c->MemberListButton()->SimulateClick();
  c->OnHoldCard(c->DeckCards()[3]);
  ASSERT_EQ(pushed.size(), 3u);
  using Input = Lumeva::Scenes::DeckEdit::DeckCharaSelectSceneInput;
  EXPECT_EQ(pushed[0].first, SceneType::DeckCharaSelectScene);
  const auto* one = std::any_cast<Input>(&pushed[0].second);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(one->BeforeCardData, nullptr);
  EXPECT_EQ(one->BeforeCardData->UniqueId(), 107u);
  EXPECT_EQ(one->CurrentCardPos, 2);
  EXPECT_EQ(one->CurrentDeckIndex, 2);
  EXPECT_EQ(one->EventLiveId, 11u);
  EXPECT_FALSE(one->ShowEventBonus);
  EXPECT_FALSE(one->MultiMode);
  EXPECT_EQ(one->CurrentDeckEditData.get(), c->CurrentDeckEditData());
  const auto* all = std::any_cast<Input>(&pushed[1].second);
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->MultiMode);
  EXPECT_EQ(all->BeforeCardData, nullptr);
  EXPECT_EQ(all->CurrentCardPos, 0);
  EXPECT_EQ(pushed[2].first, SceneType::CardDetailScene);
  EXPECT_NE(std::any_cast<Lumeva::CardDetailSceneInput>(&pushed[2].second), nullptr);
  // While positions are edited a tap moves nothing to another screen.
  c->PositionEditButton()->SimulateClick();
  c->CardLayout()->Icon(2)->Button()->SimulateClick();
  EXPECT_EQ(pushed.size(), 3u);
}

// The event bonus message and the status's event point line come with an icon-collection
// event, and only once the first-run tutorial is over.
TEST_F(DeckConfirmTest, AnIconCollectionEventShowsItsBonusMessageAfterTheTutorial) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  struct Case {
    const char* what;
    std::uint32_t eventId;
    bool tutorialDone, shown;
  } cases[] = {{"icon collection", 3, true, true}, {"solo points", 4, true, false}, {"during the tutorial", 3, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        k.tutorialDone ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
    auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(k.eventId));
    c->Initialized(0, 0, Tarsk::MngLiveData::GetLiveData(11), Tarsk::LIVE_TYPE::FREE, k.eventId, Tarsk::LIVE_LEVEL::NORMAL, event,
                   nullptr, 0, false);
    EXPECT_EQ(c->EventBonusMessage()->activeSelf(), k.shown);
    EXPECT_EQ(c->DeckStatus()->EventBonusRoot()->activeSelf(), k.shown);
    if (k.shown) {
      EXPECT_EQ(c->DeckStatus()->EventBonusText()->GetText(), "+0%");  // no bonus members
    }
  }
}

// The card icons mark the event's bonus members only for a live of the event: a free live
// played while the event is open shows no marks. The boost button names its cost likewise.
TEST_F(DeckConfirmTest, TheCardsMarkEventBonusesAndTheBoostNamesItemsOnlyForALiveOfTheEvent) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
      "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n3,1001,[2000],[]\n"));
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(3));
  const auto badge = [c] { return c->CardLayout()->Icon(0)->EventBonusValue() > 0; };  // card 101 of the first deck
  const auto live = Tarsk::MngLiveData::GetLiveData(11);
  ASSERT_FALSE(live->IsEventLive());
  c->Initialized(0, 0, live, Tarsk::LIVE_TYPE::FREE, 3, Tarsk::LIVE_LEVEL::NORMAL, event, nullptr, 0, false);
  EXPECT_FALSE(badge()) << "a free live during the event";
  ASSERT_NE(c->BoostButton()->NormalLabel(), nullptr);
  ASSERT_NE(c->BoostButton()->EventLabel(), nullptr);
  EXPECT_TRUE(c->BoostButton()->NormalLabel()->activeSelf()) << "its cost is in LP";
  EXPECT_FALSE(c->BoostButton()->EventLabel()->activeSelf());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n3,11,1\n"));
  Tarsk::MngLiveData::UpdateEventMst();
  ASSERT_TRUE(live->IsEventLive());
  event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(3));  // with its live
  c->Initialized(0, 0, live, Tarsk::LIVE_TYPE::EVENT, 3, Tarsk::LIVE_LEVEL::NORMAL, event, nullptr, 0, false);
  EXPECT_EQ(c->CardLayout()->Icon(0)->EventBonusValue(), 2000) << "a live of the event";
  EXPECT_FALSE(c->BoostButton()->NormalLabel()->activeSelf());
  EXPECT_TRUE(c->BoostButton()->EventLabel()->activeSelf()) << "its cost is in the event's items";
}

// An event-play live of an event on event stamina costs event items at the event boost and
// checks the event stamina held; every other live costs LP and sends the player to the
// stamina recovery when it is short.
TEST_F(DeckConfirmTest, AnEventStaminaLiveCostsAndChecksEventStaminaAndOtherLivesLp) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  int sceneCalls = 0;
  c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
  Lumeva::LiveUtils::SelectEventStaminaBoost = 3;
  for (const char* folder : {"UI/Shop", "UI/Periphery"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");  // the stamina recovery
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  // The player chose not to be asked about event stamina during event 3 (the question has its
  // own test).
  Tarsk::MngSaveData::DialogSaveData().EventStaminaConfirmCheck(3);
  struct Case {
    const char* what;
    Tarsk::LIVE_TYPE type;
    std::uint32_t eventId;
    std::int32_t eventStamina, stamina;
    const char* cost;
    bool spirit, starts, spiritMessage, recovery;
    std::int32_t boost;
  } cases[] = {
      {"event stamina short by one", Tarsk::LIVE_TYPE::EVENT, 3, 2, 40, "3", true, false, true, false, 0},
      {"event stamina just enough", Tarsk::LIVE_TYPE::EVENT_HOMEWORK, 3, 3, 0, "3", true, true, false, false, 3},
      {"a free live while the event runs", Tarsk::LIVE_TYPE::FREE, 3, 0, 40, "10", false, true, false, false, 1},
      {"a points event costs nothing", Tarsk::LIVE_TYPE::EVENT, 4, 0, 0, "10", false, true, false, false, 1},
      {"LP short", Tarsk::LIVE_TYPE::FREE, 3, 9, 9, "10", false, false, false, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto shown = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(k.eventId));
    Tarsk::ProtocolData::EventPoint points;
    points.master_event_id = k.eventId;
    points.type = static_cast<std::int32_t>(Tarsk::EVENT_POINT_TYPE::ICON);
    points.amount = k.eventStamina;
    shown->SetEventPoint(points);
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({k.stamina, kNow});
    c->Initialized(0, 0, Tarsk::MngLiveData::GetLiveData(11), k.type, k.eventId, Tarsk::LIVE_LEVEL::NORMAL, shown, nullptr, 0, false);
    EXPECT_EQ(c->IsSpirit(), k.spirit);
    EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), k.cost);
    sceneCalls = 0;
    const std::size_t messages = c->ShownMessages().size();
    int completions = 0;
    c->LiveStart(System::Action<>([&] { ++completions; }));
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    Tick(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sceneCalls, k.starts ? 1 : 0);
    EXPECT_EQ(c->IsLiveStart(), k.starts);
    if (k.starts) {
      EXPECT_EQ(c->UseStamina(), k.boost);
    }
    EXPECT_EQ(c->ShownMessages().size() - messages, k.spiritMessage ? 1u : 0u);
    if (k.spiritMessage) {
      EXPECT_EQ(c->ShownMessages().back(), Tarsk::TextMstTable::GetText("Common_ContinueSpiritShortageShortMessage"));
    }
    if (k.recovery) {
      EXPECT_TRUE(RunUntil([] { return Lumeva::StaminaChargeScene::Instance() != nullptr; }));
      Lumeva::StaminaChargeScene::Destroy();
      Tick(2);
    }
  }
  Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  Tarsk::MngSaveData::DialogSaveData().EventStaminaConfirmCheck(0);
}

// Against the stateful API peer: the player's decks and cards as the server holds them.
class DeckConfirmPeerTest : public DeckConfirmTest {
 protected:
  void SetUp() override {
    DeckConfirmTest::SetUp();
    UseContentPeer(LUMEVA_CONTENT_DIR);
    (void)Tarsk::MngUserData::MainDeckSlot();  // the user manager listens from its first use
    Tarsk::MngCardData::Init();                 // the peer's player in place of the sample cards
    Login();
  }
  void Login() {
    bool loaded = false;
    Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    ASSERT_TRUE(Settle());
  }
};

// The second deck filled by the recommended deck, two positions exchanged by dragging in the
// position editing and named: the main-deck button sends the deck first, then makes it the
// main deck; the main deck cannot be reset; the unit detail shows that deck.
TEST_F(DeckConfirmPeerTest, TheShownDeckIsEditedSentAndMadeTheMainDeck) {
  DeckConfirmController* c = Open(Input(Tarsk::LIVE_TYPE::FREE, false));
  ASSERT_NE(c, nullptr);
  PageAndSettle(c, 1);
  ASSERT_EQ(c->DeckSlotNo(), 2u);
  c->RecommendButton()->SimulateClick();
  Tick(3);
  EXPECT_TRUE(c->Recommend()->Dialog()->IsOpened());
  const auto& owned = Tarsk::MngCardData::CardDataList();
  c->Recommend()->OnSetRecommend.Call(Lumeva::Scenes::DeckEdit::RecommendMainIds({owned.begin(), owned.end()}),
                                      std::vector<std::uint64_t>(5, 0));
  c->Recommend()->HideDialog();
  ASSERT_FALSE(c->IsEmptyDeck());
  EXPECT_FALSE(c->LiveStartWarning()->activeSelf());
  std::vector<std::uint64_t> expected = c->CurrentDeckEditData()->AfterMainCardIdList;

  // Positions: card 1 dragged onto position 3; cancel puts the order back, OK keeps it.
  auto* layout = c->CardLayout();
  const auto drag = [&] {
    c->PositionEditButton()->SimulateClick();
    ASSERT_TRUE(c->IsPositionEditing());
    EXPECT_FALSE(c->MainDeckButton()->sceneObject()->activeSelf());
    layout->Icon(1)->BeginDrag(layout->Icon(1)->HomeX());
    layout->Icon(1)->Drag(layout->Icon(3)->HomeX());
    layout->Icon(1)->EndDrag();
    Tick(30);
  };
  drag();
  c->PositionEditParts()->CancelButton()->SimulateClick();
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList, expected);
  drag();
  c->PositionEditParts()->OkButton()->SimulateClick();
  std::swap(expected[1], expected[3]);
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList, expected);
  EXPECT_FALSE(c->IsPositionEditing());
  EXPECT_TRUE(c->MainDeckButton()->sceneObject()->activeSelf());

  c->Rename(" Stars ");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->DeckNameField()->Value(), "Stars");
  EXPECT_EQ(Tarsk::MngDeckData::FindDeckName(2), "Stars");

  c->MainDeckButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::MngUserData::MainDeckSlot() == 2u; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Tarsk::MngDeckData::GetDeckDataByID(2)->MainCardIds(), expected);
  EXPECT_EQ(c->MainDeckIndex(), 1);
  EXPECT_TRUE(c->MainDeckMark()->activeSelf());
  EXPECT_TRUE(c->PageMarker()->Item(1)->MainDeckOnShown());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::TextDialog::Close();
  Tick(5);

  c->ResetButton()->SimulateClick();  // the main deck now: refused, the deck stays
  Tick(5);
  EXPECT_EQ(c->CurrentDeckEditData()->AfterMainCardIdList, expected);
  Tarsk::TextDialog::Close();
  Tick(5);

  c->TotalParamButton()->SimulateClick();
  Tick(5);
  EXPECT_TRUE(c->TotalParamDialog()->IsOpened());
  EXPECT_EQ(c->TotalParamDialog()->DeckNumber()->GetText(), "02");
  EXPECT_EQ(c->TotalParamDialog()->RowCount(), 9);
  // Each member row tells its live skill as on the deck edit screen.
  auto* row = c->TotalParamDialog()->Row(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->SkillInfoText(), nullptr) << "the deck confirmation's detail rows have no skill detail";
  EXPECT_FALSE(row->SkillInfoText()->GetText().empty());
}

// The boost button opens the boost steps (made once, on the dialog layer) at the stored step
// without a countdown; OK stores the chosen step, closes the dialog and shows the new cost.
TEST_F(DeckConfirmTest, TheBoostButtonOpensTheBoostStepsAndItsOkStoresTheStep) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;
  c->SetStaminaBoostUseNumText();
  EXPECT_EQ(c->BoostDialog(), nullptr);
  c->BoostButton()->Button()->SimulateClick();
  Lumeva::LPBoostDialog* dialog = c->BoostDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened() && !dialog->IsBusy(); }));
  EXPECT_EQ(dialog->Value(), 2);
  EXPECT_FALSE(dialog->TimerArea() && dialog->TimerArea()->activeInHierarchy());
  EXPECT_FALSE(c->AutoBoostDialog()->IsOpen());
  dialog->Step(+1);
  dialog->OkButton()->SimulateClick();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 3);
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "30");
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed() && !dialog->IsBusy(); }));
  // The next tap opens the same dialog at the stored step.
  c->BoostButton()->Button()->SimulateClick();
  EXPECT_EQ(c->BoostDialog(), dialog);
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened() && !dialog->IsBusy(); }));
  EXPECT_EQ(dialog->Value(), 3);
}

// Boost rows whose values are not their positions (1, 3, 5): an item is stored as its row's
// value, and a stored value selects its row's item. The auto-play button opens the grid.
TEST_F(DeckConfirmTest, TheBoostGridKeepsItemIndicesAndBoostValuesApart) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>("value,lp,icon\n1,10,1\n3,25,2\n5,40,3\n"));
  EXPECT_EQ(BoostGrid::ValueOf(1), 3);
  EXPECT_EQ(BoostGrid::ValueOf(5), 5);
  EXPECT_EQ(BoostGrid::ValueOf(6), std::nullopt);
  EXPECT_EQ(BoostGrid::ItemOf(5, false), 2);
  EXPECT_EQ(BoostGrid::ItemOf(3, true), 4);
  EXPECT_EQ(BoostGrid::ItemOf(2, false), std::nullopt);

  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 5;
  c->SetStaminaBoostUseNumText();
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "40");
  c->AutoPlayButton()->Button()->SimulateClick();
  auto* dialog = c->AutoBoostDialog();
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->SelectedItem(), 2);
  EXPECT_EQ(dialog->StaminaAfterText()->GetText(), Tarsk::TextMstTable::GetText("Common_RedText", "0"));  // 40 held, 40 spent
  EXPECT_EQ(dialog->StaminaUseNumText()->GetText(), "×5");
  // Auto boosts need a cleared live and a ticket: not selectable here.
  dialog->ItemButton(4)->SimulateClick();
  EXPECT_EQ(dialog->SelectedItem(), 2);
  dialog->ItemButton(1)->SimulateClick();
  EXPECT_EQ(dialog->StaminaAfterText()->GetText(), Tarsk::TextMstTable::GetText("Common_RedText", "15"));
  dialog->CloseButton()->SimulateClick();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 3);
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "25");
  EXPECT_FALSE(c->IsAutoPlay());
}

// The player holds `tickets` auto-play tickets.
void HoldAutoTickets(std::int32_t tickets) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(
      "id,name,category,effect_type,effect_value,item_tab,priority,expire_date\n8,Pass,TICKET,LIVE_TICKET,1,TICKET,0,\n"));
  Tarsk::ProtocolData::Item item;
  item.id = 800;
  item.master_item_id = 8;
  item.amount = tickets;
  Tarsk::MngItemData::UpdateItemDataTable({item});
  Tarsk::HeldAmounts::Set(std::make_shared<const Tarsk::ManagerHeldAmounts>());  // the held items as the managers hold them
  ASSERT_EQ(Tarsk::StaminaUtils::GetHasAutoTicket(), tickets);
}

// The grid of a single-play live: what the stamina and the auto tickets come to, why an auto
// boost cannot be used (no stamina, no clear, no ticket) and that such auto boosts are greyed
// and take no tap. An auto boost chosen where auto play is usable spends tickets, no stamina;
// where it is not, the summary counts the first row's stamina.
TEST_F(DeckConfirmTest, TheBoostGridTellsWhatAChoiceSpendsAndGreysAutoBoostsItCannotUse) {
  auto live = Tarsk::MngLiveData::GetLiveData(11);
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* dialog = c->AutoBoostDialog();
  const std::string noBurst = Tarsk::TextMstTable::GetText("DeckConfirm_CanNotUsedNoBurst");
  const std::string noClear = Tarsk::TextMstTable::GetText("DeckConfirm_CanNotUsedNoClear");
  struct Case {
    const char* what;
    std::int32_t stamina, tickets;
    bool cleared;
    int choose;  // the item tapped, or -1; item 3 by the summary where no tap reaches it
    const char* staminaAfter;  // "" where the stamina part says it cannot be used
    const char* autoNoUse;     // "" where the auto part shows the tickets
    const char* autoAfter;
    bool autoGreyed;
  } cases[] = {
      {"no stamina", 0, 2, true, 1, "", "", "2", false},
      {"not cleared", 40, 2, false, 1, "20", "noClear", "", true},
      {"cleared, no ticket", 40, 0, true, 0, "30", "noBurst", "", true},
      {"auto usable, auto chosen", 40, 2, true, 4, "40", "", "0", false},
      {"auto not usable, auto in the summary", 40, 0, true, -1, "30", "noBurst", "", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({k.stamina, kNow});
    ASSERT_NO_FATAL_FAILURE(HoldAutoTickets(k.tickets));
    live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, k.cleared ? 1 : 0);
    c->AutoPlayButton()->SetIsClear(k.cleared);
    c->AutoPlayButton()->Button()->SimulateClick();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->TitleText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogTitle"));
    EXPECT_EQ(dialog->WarningText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogBurstWarning"));
    EXPECT_TRUE(dialog->LiveBoostTitleObj()->activeSelf());
    EXPECT_FALSE(dialog->SpiritInfoObj()->activeSelf());
    for (int i = 3; i < 6; ++i) {
      EXPECT_EQ(dialog->Item(i)->IsGreyed(), k.autoGreyed) << i;
      EXPECT_EQ(dialog->Item(i)->IsCantSelect(), k.autoGreyed) << i;
    }
    EXPECT_EQ(dialog->Item(1)->ItemNumText(), "×2");
    EXPECT_EQ(dialog->Item(1)->ExpText(), "2");  // the sample row: 20000 over 10000
    if (k.choose >= 0)
      dialog->ItemButton(k.choose)->SimulateClick();
    else
      dialog->OnSelectedToggle(3);
    EXPECT_EQ(dialog->SelectedItem(), k.autoGreyed && k.choose >= 3 ? 0 : k.choose < 0 ? 3 : k.choose);
    if (std::string(k.staminaAfter).empty()) {
      EXPECT_TRUE(dialog->StaminaNoUseText()->sceneObject()->activeSelf());
      EXPECT_EQ(dialog->StaminaNoUseText()->GetText(), noBurst);
      EXPECT_FALSE(dialog->StaminaUseObj()->activeSelf());
    } else {
      EXPECT_FALSE(dialog->StaminaNoUseText()->sceneObject()->activeSelf());
      const bool spends = std::string(k.staminaAfter) != "40";
      EXPECT_EQ(dialog->StaminaAfterText()->GetText(),
                spends ? Tarsk::TextMstTable::GetText("Common_RedText", k.staminaAfter) : std::string(k.staminaAfter));
      EXPECT_EQ(dialog->StaminaOffObj()->activeSelf(), !spends);
    }
    const std::string why = k.autoNoUse;
    if (why.empty()) {
      EXPECT_TRUE(dialog->AutoUseObj()->activeSelf());
      EXPECT_EQ(dialog->AutoText()->GetText(), std::to_string(k.tickets));
      const bool spends = std::string(k.autoAfter) != std::to_string(k.tickets);
      EXPECT_EQ(dialog->AutoAfterText()->GetText(),
                spends ? Tarsk::TextMstTable::GetText("Common_RedText", k.autoAfter) : std::string(k.autoAfter));
    } else {
      EXPECT_FALSE(dialog->AutoUseObj()->activeSelf());
      EXPECT_EQ(dialog->AutoNoUseText()->GetText(), why == "noClear" ? noClear : noBurst);
    }
    // Closing without a change writes nothing; a change is written into the stamina boost.
    Tarsk::MngSaveData::OptionSaveData().Save();
    const int choseRow = dialog->SelectedItem() % 3;
    dialog->CloseButton()->SimulateClick();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, choseRow + 1);
    EXPECT_EQ(c->IsAutoPlay(), dialog->SelectedItem() >= 3);
  }
  // Auto play that is on goes off when told the live is not cleared.
  c->AutoPlayButton()->ChangeValue(true);
  c->AutoPlayButton()->SetIsClear(false);
  EXPECT_FALSE(c->IsAutoPlay());
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 0);
}

// A live of an event on event stamina: only the auto boosts, each with the event stamina the
// live costs, and the event stamina held and left; the choice goes into the event boost.
TEST_F(DeckConfirmTest, TheBoostGridOfAnEventStaminaLiveShowsTheAutoBoostsAndTheEventStamina) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  auto live = Tarsk::MngLiveData::GetLiveData(11);
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 1);
  ASSERT_NO_FATAL_FAILURE(HoldAutoTickets(3));
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  Lumeva::LiveUtils::SelectEventStaminaBoost = 2;
  auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(3));
  Tarsk::ProtocolData::EventPoint points;
  points.master_event_id = 3;
  points.type = static_cast<std::int32_t>(Tarsk::EVENT_POINT_TYPE::ICON);
  points.amount = 5;
  event->SetEventPoint(points);
  c->Initialized(0, 0, live, Tarsk::LIVE_TYPE::EVENT, 3, Tarsk::LIVE_LEVEL::NORMAL, event, nullptr, 0, false);
  ASSERT_TRUE(c->IsSpirit());
  c->AutoPlayButton()->Button()->SimulateClick();
  auto* dialog = c->AutoBoostDialog();
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(dialog->IsSpirit());
  EXPECT_FALSE(dialog->LiveBoostTitleObj()->activeSelf());
  EXPECT_TRUE(dialog->SpiritInfoObj()->activeSelf());
  EXPECT_EQ(dialog->AutoBoostParent()->localPosition().x, 0.0f);
  EXPECT_EQ(dialog->WarningText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_UseBurstDialogAutoWarning"));
  EXPECT_EQ(dialog->SelectedItem(), 4) << "the event boost's row, as an auto boost";
  EXPECT_FALSE(dialog->Item(0)->sceneObject()->activeSelf());
  // The event boost 2 costs 2 of the 5 held.
  EXPECT_EQ(dialog->SpiritText()->GetText(), "5");
  EXPECT_EQ(dialog->SpiritUseNumText()->GetText(), "×2");
  EXPECT_EQ(dialog->SpiritAfterText()->GetText(), Tarsk::TextMstTable::GetText("Common_RedText", "3"));
  EXPECT_EQ(dialog->Item(3)->EventPointText(), "1");
  dialog->ItemButton(3)->SimulateClick();
  dialog->CloseButton()->SimulateClick();
  EXPECT_EQ(Lumeva::LiveUtils::SelectEventStaminaBoost, 1);
  EXPECT_TRUE(c->IsAutoPlay());
  Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 0);
}

TEST(BoostSummaryTest, AnAutoBoostSpendsNoStaminaWhenAutoPlayIsUsable) {
  using Lumeva::DeckConfirm::BoostSummary;
  struct Case {
    std::int32_t held, lp;
    bool isAuto, autoOk;
    std::int32_t use, after;
  } cases[] = {{40, 10, false, false, 10, 30}, {40, 60, false, false, 40, 0}, {40, 10, true, true, 0, 40},
               {40, 10, true, false, 10, 30},  {0, 10, true, false, 0, 0},    {-3, 10, false, false, 0, 0}};
  for (const Case& k : cases) {
    const BoostSummary s = BoostSummary::Of(k.held, k.lp, k.isAuto, k.autoOk);
    EXPECT_EQ(s.use, k.use) << k.held << " " << k.lp;
    EXPECT_EQ(s.after, k.after) << k.held << " " << k.lp;
  }
}

// The boost display's rule: the stamina part reads ON for a step, OFF while auto play takes its
// place and "none" without stamina (also in multiplayer, where the status shows only then);
// the auto part tells why auto play cannot be used, and greys unless it is used; the event
// stamina part replaces both.
TEST_F(DeckConfirmTest, TheBoostDisplayTellsTheStaminaTheAutoTicketsAndTheEventStaminaSpent) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* display = c->BoostUseButton();
  ASSERT_NE(display, nullptr);
  const std::string none = Tarsk::TextMstTable::GetText("DeckConfirm_NoBurst");
  const std::string noClear = Tarsk::TextMstTable::GetText("DeckConfirm_CanNotUsedNoClearShort");
  ASSERT_FALSE(none.empty());
  ASSERT_FALSE(noClear.empty());
  struct StaminaCase {
    std::int32_t value, held;
    bool multi, numberShown, statusShown;
    std::string status;
    bool grey;
  } staminaCases[] = {
      {1, 40, false, true, true, "ON", false},   {2, 40, false, true, true, "ON", false},
      {0, 40, false, true, true, "OFF", true},   {0, 0, false, false, true, none, true},
      {0, 0, true, false, true, none, true},     {2, 40, true, true, false, "ON", false},
      {1, 0, false, false, true, "ON", false},
  };
  for (const auto& k : staminaCases) {
    SCOPED_TRACE(std::to_string(k.value) + " of " + std::to_string(k.held) + (k.multi ? " multi" : ""));
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({k.held, kNow});
    display->SetStamina(k.value, k.multi);
    EXPECT_TRUE(display->StaminaObj()->activeSelf());
    EXPECT_FALSE(display->SpiritObj()->activeSelf());
    EXPECT_EQ(display->StaminaNumberObj()->activeSelf(), k.numberShown);
    EXPECT_EQ(display->StaminaUseText()->GetText(), std::to_string(k.value));
    EXPECT_EQ(display->StaminaPossessionText()->GetText(), std::to_string(k.held));
    EXPECT_EQ(display->StaminaStatusText()->sceneObject()->activeSelf(), k.statusShown);
    EXPECT_EQ(display->StaminaStatusText()->GetText(), k.status);
    EXPECT_EQ(display->IsStaminaGrey(), k.grey);
  }
  struct AutoCase {
    std::int32_t value, tickets;
    bool enabled, numberShown;
    std::string status;
    bool grey;
  } autoCases[] = {
      {0, 2, true, true, "OFF", true}, {2, 2, true, true, "ON", false}, {1, 1, true, true, "ON", false},
      {0, 0, true, false, none, true}, {1, 2, false, false, noClear, true},
  };
  for (const auto& k : autoCases) {
    SCOPED_TRACE(std::to_string(k.value) + " of " + std::to_string(k.tickets) + (k.enabled ? "" : " not cleared"));
    ASSERT_NO_FATAL_FAILURE(HoldAutoTickets(k.tickets));
    display->SetAuto(k.value, k.enabled);
    EXPECT_EQ(display->AutoNumberObj()->activeSelf(), k.numberShown);
    EXPECT_EQ(display->AutoUseText()->GetText(), std::to_string(k.value));
    EXPECT_EQ(display->AutoPossessionText()->GetText(), std::to_string(k.tickets));
    EXPECT_EQ(display->AutoStatusText()->GetText(), k.status);
    EXPECT_EQ(display->IsAutoGrey(), k.grey);
  }
  for (std::int32_t held : {5, 0}) {
    display->SetSpilit(3, held, 2);
    EXPECT_FALSE(display->StaminaObj()->activeSelf());
    EXPECT_TRUE(display->SpiritObj()->activeSelf());
    EXPECT_EQ(display->SpiritPossessionText()->GetText(), std::to_string(held));
    EXPECT_EQ(display->SpiritUseText()->GetText(), "2");
    EXPECT_EQ(display->IsSpiritGrey(), held < 1);
  }
}

// On the screen the display follows the choice: a live boost spends its step of stamina, an
// auto boost chosen in the grid (opened by a tap on the display) spends tickets instead; the
// stamina step button shows the step with its mark. A deck short of members shows neither.
TEST_F(DeckConfirmTest, TheScreensBoostDisplayFollowsTheChosenBoostAndOpensTheGrid) {
  auto live = Tarsk::MngLiveData::GetLiveData(11);
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 1);
  ASSERT_NO_FATAL_FAILURE(HoldAutoTickets(2));
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* display = c->BoostUseButton();
  auto* step = c->StaminaBoostButton();
  EXPECT_TRUE(display->sceneObject()->activeInHierarchy());
  EXPECT_EQ(display->StaminaUseText()->GetText(), "2");
  EXPECT_EQ(display->StaminaStatusText()->GetText(), "ON");
  EXPECT_EQ(display->AutoStatusText()->GetText(), "OFF");
  EXPECT_EQ(step->StaminaText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_StaminaUse", "2"));
  EXPECT_TRUE(step->SelectBoost2Obj()->activeSelf());
  EXPECT_FALSE(step->SelectBoost3Obj()->activeSelf());
  Tick(2);
  display->Button()->SimulateClick();
  auto* grid = c->AutoBoostDialog();
  ASSERT_TRUE(grid->IsOpen());
  grid->ItemButton(4)->SimulateClick();  // the auto boost of the second row
  grid->CloseButton()->SimulateClick();
  EXPECT_TRUE(c->IsAutoPlay());
  EXPECT_TRUE(c->AutoPlayButton()->SelectObj()->activeSelf()) << "the auto button's selected look";
  EXPECT_EQ(display->StaminaStatusText()->GetText(), "OFF");
  EXPECT_TRUE(display->IsStaminaGrey());
  EXPECT_EQ(display->AutoUseText()->GetText(), "2");
  EXPECT_EQ(display->AutoStatusText()->GetText(), "ON");
  EXPECT_FALSE(display->IsAutoGrey());
  // The third deck misses a member: its warning takes the strip's place.
  PageAndSettle(c, 2);
  ASSERT_TRUE(c->IsEmptyDeck());
  EXPECT_FALSE(display->sceneObject()->activeSelf());
  EXPECT_FALSE(step->sceneObject()->activeSelf());
  PageAndSettle(c, 1);
  EXPECT_TRUE(display->sceneObject()->activeSelf());
  EXPECT_TRUE(step->sceneObject()->activeSelf());
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 0);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
}

TEST_F(DeckConfirmTest, TheStaminaStepButtonMarksStepsTwoAndThree) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* step = c->StaminaBoostButton();
  for (std::int32_t v : {1, 2, 3, 4}) {
    SCOPED_TRACE(v);
    step->SetStamina(v);
    EXPECT_EQ(step->StaminaText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_StaminaUse", std::to_string(v)));
    EXPECT_EQ(step->SelectBoost2Obj()->activeSelf(), v == 2);
    EXPECT_EQ(step->SelectBoost3Obj()->activeSelf(), v == 3);
  }
}

// The stamina step button opens the live boosts alone at the stored step; a tap on an item
// chooses it, closing stores its step (the boost cost and the button follow); closing
// unchanged stores nothing. While auto play is on it shows the auto boosts, greyed without
// tickets; the hint under them is for single play only.
TEST_F(DeckConfirmTest, TheStaminaStepDialogChoosesTheStaminaBoost) {
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* dialog = c->StaminaBoostDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->IsOpen());
  c->StaminaBoostButton()->Button()->SimulateClick();
  ASSERT_TRUE(dialog->IsOpen());
  Tick(2);  // the toggles take taps from their first frame
  EXPECT_EQ(dialog->TitleText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_LiveBurstDialogTitle"));
  EXPECT_EQ(dialog->SelectToggle(), 0);
  EXPECT_TRUE(dialog->Item(0)->IsSelectedShown());
  EXPECT_EQ(dialog->Item(2)->ItemNumText(), "×3");
  EXPECT_TRUE(dialog->MultiHideObjects().front()->activeSelf());
  dialog->Item(2)->SelectButton()->SimulateClick();
  EXPECT_EQ(dialog->SelectToggle(), 2);
  EXPECT_TRUE(dialog->Item(2)->IsSelectedShown());
  EXPECT_FALSE(dialog->Item(0)->IsSelectedShown());
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 1) << "stored on close";
  dialog->CloseButton()->SimulateClick();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 3);
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "30");
  EXPECT_TRUE(c->StaminaBoostButton()->SelectBoost3Obj()->activeSelf());
  // Unchanged: nothing is written.
  c->StaminaBoostButton()->Button()->SimulateClick();
  Tick(2);
  EXPECT_EQ(dialog->SelectToggle(), 2);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;  // as if changed elsewhere meanwhile
  dialog->CloseButton()->SimulateClick();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 2);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  // Auto play on, no tickets: the auto boosts, which take no tap.
  ASSERT_NO_FATAL_FAILURE(HoldAutoTickets(0));
  c->AutoPlayButton()->ChangeValue(true);
  c->StaminaBoostButton()->Button()->SimulateClick();
  Tick(2);
  EXPECT_EQ(dialog->TitleText()->GetText(), Tarsk::TextMstTable::GetText("DeckConfirm_AutoBurstDialogTitle"));
  EXPECT_TRUE(dialog->Item(1)->IsGreyed());
  dialog->Item(1)->SelectButton()->SimulateClick();
  EXPECT_EQ(dialog->SelectToggle(), 0);
  dialog->CloseButton()->SimulateClick();
  // In multiplayer the hint is hidden.
  dialog->Open(true, false, Tarsk::LIVE_TYPE::FREE, false);
  EXPECT_FALSE(dialog->MultiHideObjects().front()->activeSelf());
  dialog->Close();
}

// The step dialog's toggles stand for boost values: with the boost rows loaded in another
// order, each item shows the row of its toggle's value, and a choice stores that value.
TEST_F(DeckConfirmTest, TheStaminaStepDialogsTogglesStandForTheirBoostValues) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>("value,lp,icon\n3,30,3\n1,10,1\n2,20,2\n"));
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* dialog = c->StaminaBoostDialog();
  c->StaminaBoostButton()->Button()->SimulateClick();
  ASSERT_TRUE(dialog->IsOpen());
  Tick(2);
  for (int i = 0; i < 3; ++i) {
    auto* ticket = dynamic_cast<Tarsk::DeckConfirmUseTicketButtonButton*>(dialog->Toggle(i));
    ASSERT_NE(ticket, nullptr) << i;
    EXPECT_EQ(ticket->UseTicket(), i + 1);
    EXPECT_EQ(dialog->Item(i)->ItemNumText(), "×" + std::to_string(i + 1));
  }
  EXPECT_EQ(dialog->SelectToggle(), 1) << "the item of the stored step 2";
  dialog->Item(0)->SelectButton()->SimulateClick();
  dialog->CloseButton()->SimulateClick();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 1);
  EXPECT_EQ(c->BoostButton()->ValueText()->GetText(), "10");
}

// The grid in multiplayer: its selection is the multiplayer boost, the layout stays as the
// template has it, the multiplayer's objects (the auto boosts and their summary) are hidden,
// and the choice goes back into the multiplayer boost alone.
TEST_F(DeckConfirmTest, TheBoostGridInMultiplayerUsesTheMultiplayerBoostAndHidesItsObjects) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* dialog = c->AutoBoostDialog();
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = 2;
  dialog->Open(true, false, Tarsk::LIVE_TYPE::FREE, nullptr, 0, true, false);
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->SelectedItem(), 1);
  EXPECT_FALSE(dialog->AutoBoostParent()->sceneObject()->activeSelf()) << "hidden in multiplayer";
  EXPECT_FALSE(dialog->AutoUseObj()->activeInHierarchy());
  EXPECT_TRUE(dialog->Item(0)->sceneObject()->activeInHierarchy());
  EXPECT_EQ(dialog->StaminaUseNumText()->GetText(), "×2");
  dialog->ItemButton(2)->SimulateClick();
  dialog->CloseButton()->SimulateClick();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, 3);
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, 1);
  Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = 1;
  // Single play again: the auto row is back.
  dialog->Open(false, false, Tarsk::LIVE_TYPE::FREE, nullptr, 0, true, false);
  EXPECT_TRUE(dialog->AutoBoostParent()->sceneObject()->activeSelf());
  dialog->Close();
}

// The navigation buttons of the auto button and of the grid open the guide to boosts.
TEST_F(DeckConfirmTest, TheAutoAndGridNavigationButtonsOpenTheBoostGuide) {
  ASSERT_TRUE(Lumeva::GuideTesting::UseSampleGuides(LUMEVA_UI_BUILT));
  // The once-only guide to getting a live ready has been seen: the guides opened are the boost's.
  Tarsk::MngSaveData::NavigationSaveData().NavigationIdHash().insert("SubTutorial_LiveReady");
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  const auto guideOpen = &Lumeva::GuideTesting::GuideOpen;
  const auto row = Tarsk::NavigationMstTable::Get(DeckConfirmController::kBoostNavigationId);
  ASSERT_NE(row, nullptr);
  Tick(2);
  c->AutoPlayButton()->NavigationButton()->SimulateClick();
  ASSERT_TRUE(RunUntil(guideOpen));
  Tarsk::Navigation::Instance()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return !guideOpen() && Tarsk::InputManager::LockCount() == 0; }));
  c->AutoPlayButton()->Button()->SimulateClick();
  ASSERT_TRUE(c->AutoBoostDialog()->IsOpen());
  c->AutoBoostDialog()->NavigationButton()->SimulateClick();
  ASSERT_TRUE(RunUntil(guideOpen));
  Tarsk::Navigation::Instance()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return !guideOpen() && Tarsk::InputManager::LockCount() == 0; }));
}

// Waits for a dialog to be open and still.
bool Opened(Tarsk::DialogBase* dialog) { return dialog->IsOpened() && !dialog->IsBusy() && Tarsk::InputManager::LockCount() == 0; }

// Before a live that spends a stamina step above the plain live, or an auto boost, the screen
// asks where the player's option asks: yes starts the live, no leaves the screen as it was; a
// ticked box switches the option off (on a yes), and the next live is not asked.
TEST_F(DeckConfirmTest, TheStaminaQuestionAsksBeforeABoostedLiveWhereTheOptionSaysSo) {
  auto live = Tarsk::MngLiveData::GetLiveData(11);
  struct Case {
    const char* what;
    bool healthy, autoConfirm;
    std::int32_t step;
    bool autoPlay, tick, yes;
    bool asked, starts, optionAfter;
  } cases[] = {
      {"the plain live is not asked about", true, true, 1, false, false, true, false, true, true},
      {"the option off asks nothing", false, true, 2, false, false, true, false, true, false},
      {"a step, yes", true, false, 2, false, false, true, true, true, true},
      {"a step, ticked, yes", true, false, 3, false, true, true, true, true, false},
      {"a step, ticked, no", true, false, 2, false, true, false, true, false, true},
      {"auto play, yes", false, true, 1, true, false, true, true, true, true},
      {"auto play, ticked, yes", false, true, 2, true, true, true, true, true, false},
      {"auto play, its option off", true, false, 2, true, false, true, false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
    options.IsHealthyBoost(k.healthy);
    options.IsAutoBoostConfirm(k.autoConfirm);
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = k.step;
    live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, k.autoPlay ? 1 : 0);
    DeckConfirmController* c = Open();
    ASSERT_NE(c, nullptr);
    int sceneCalls = 0;
    c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
    if (k.autoPlay) c->AutoPlayButton()->ChangeValue(true);
    auto* dialog = c->StaminaConfirmDialog();
    ASSERT_NE(dialog, nullptr);
    c->LiveButton()->SimulateClick();
    if (!k.asked) {
      ASSERT_TRUE(RunUntil([&] { return sceneCalls == 1; }));
      EXPECT_FALSE(dialog->IsOpened());
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return Opened(dialog); }));
    EXPECT_EQ(dialog->IsAuto(), k.autoPlay);
    EXPECT_EQ(dialog->TitleLabel()->GetText(),
              Tarsk::DialogMstTable::Get(k.autoPlay ? Tarsk::Scenes::DeckConfirm::DeckConfirmStaminaConfirmDialog::kAutoDialogId
                                                    : Tarsk::Scenes::DeckConfirm::DeckConfirmStaminaConfirmDialog::kDialogId)
                  ->Title());
    EXPECT_FALSE(dialog->CheckBox()->IsSelected()) << "cleared on open";
    EXPECT_FALSE(c->IsLiveStart());
    Tick(2);
    if (k.tick) {
      dialog->CheckBox()->Button()->SimulateClick();
      EXPECT_TRUE(dialog->CheckBox()->IsSelected());
    }
    dialog->AppendButton(k.yes ? 1 : 0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed() && !dialog->IsBusy(); }));
    if (k.starts) {
      ASSERT_TRUE(RunUntil([&] { return sceneCalls == 1; }));
    } else {
      Tick(10);
      EXPECT_EQ(sceneCalls, 0);
      EXPECT_FALSE(c->IsLiveStart());
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "the screen takes taps again";
    }
    const auto stored = Tarsk::Data::SaveData::OptionSaveData::Load().OptionData();
    EXPECT_EQ(k.autoPlay ? stored.IsAutoBoostConfirm() : stored.IsHealthyBoost(), k.optionAfter);
  }
  live->SetPlayerLiveClearCount(Tarsk::LIVE_LEVEL::NORMAL, 0);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
  Tarsk::MngSaveData::OptionSaveData().OptionData().IsHealthyBoost(false);
  Tarsk::MngSaveData::OptionSaveData().OptionData().IsAutoBoostConfirm(false);
}

// Before a live on event stamina the screen asks how much it spends; a ticked box and a yes
// store the event's id, after which lives of that event are not asked about; no starts nothing.
TEST_F(DeckConfirmTest, TheEventStaminaQuestionAsksUntilThePlayerTicksItOffForTheEvent) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(Tarsk::SampleTesting::ReadSource("Mst/event")));
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  Tarsk::MngSaveData::DialogSaveData().EventStaminaConfirmCheck(0);
  Lumeva::LiveUtils::SelectEventStaminaBoost = 2;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  int sceneCalls = 0;
  c->OnChangeSceneEnd = System::Action<>([&] { ++sceneCalls; });
  auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(3));
  Tarsk::ProtocolData::EventPoint points;
  points.master_event_id = 3;
  points.type = static_cast<std::int32_t>(Tarsk::EVENT_POINT_TYPE::ICON);
  points.amount = 5;
  event->SetEventPoint(points);
  struct Case {
    const char* what;
    bool tick, yes, asked, starts;
    std::uint32_t storedAfter;
  } cases[] = {
      {"no", true, false, true, false, 0},
      {"yes", false, true, true, true, 0},
      {"ticked, yes", true, true, true, true, 3},
      {"not asked again during the event", false, false, false, true, 3},
  };
  auto* dialog = c->EventStaminaConfirmDialog();
  ASSERT_NE(dialog, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->Initialized(0, 0, Tarsk::MngLiveData::GetLiveData(11), Tarsk::LIVE_TYPE::EVENT, 3, Tarsk::LIVE_LEVEL::NORMAL, event, nullptr, 0,
                   false);
    ASSERT_TRUE(c->IsSpirit());
    // The boost display shows the event stamina held and spent; the stamina step is not offered.
    EXPECT_TRUE(c->BoostUseButton()->SpiritObj()->activeSelf());
    EXPECT_FALSE(c->BoostUseButton()->StaminaObj()->activeSelf());
    EXPECT_EQ(c->BoostUseButton()->SpiritPossessionText()->GetText(), "5");
    EXPECT_EQ(c->BoostUseButton()->SpiritUseText()->GetText(), "2");
    EXPECT_FALSE(c->StaminaBoostButton()->sceneObject()->activeSelf());
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    sceneCalls = 0;
    c->LiveButton()->SimulateClick();
    if (k.asked) {
      ASSERT_TRUE(RunUntil([&] { return Opened(dialog); }));
      EXPECT_EQ(dialog->EventId(), 3u);
      EXPECT_EQ(dialog->TitleText()->GetText(), Tarsk::TextMstTable::GetText("EventMusicSelect_StaminaUseDialogTitle"));
      EXPECT_EQ(dialog->MessageText()->GetText(), Tarsk::TextMstTable::GetText("EventMusicSelect_StaminaUseDialogMessage", "2"));
      EXPECT_EQ(dialog->YesButtonText()->GetText(), Tarsk::TextMstTable::GetText("Button_Ok"));
      EXPECT_EQ(dialog->NoButtonText()->GetText(), Tarsk::TextMstTable::GetText("Button_Cancel"));
      EXPECT_FALSE(dialog->CheckBox()->IsSelected());
      Tick(2);
      if (k.tick) dialog->CheckBox()->Button()->SimulateClick();
      dialog->AppendButton(k.yes ? 1 : 0)->SimulateClick();
      ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed() && !dialog->IsBusy(); }));
    }
    if (k.starts) {
      ASSERT_TRUE(RunUntil([&] { return sceneCalls == 1; }));
      EXPECT_EQ(c->UseStamina(), 2);
    } else {
      Tick(10);
      EXPECT_EQ(sceneCalls, 0);
    }
    EXPECT_EQ(Tarsk::Data::SaveData::DialogSaveData::Load().EventStaminaConfirmCheck(), k.storedAfter);
  }
  Tarsk::MngSaveData::DialogSaveData().EventStaminaConfirmCheck(0);
  Lumeva::LiveUtils::SelectEventStaminaBoost = 1;
}

// Pictures of the screen, and of its boost choice.
// The skip's checks before it sends anything (never cleared; the first skip of a level not
// cleared asks once), then a refused skip and an answered one: the skip names the shown deck
// and the ticket count, the result screen follows alone with the
// skip's record, and the lock, the indicator and the mission notices come back both times.
TEST_F(DeckConfirmPeerTest, TheSkipChecksTheClearAsksOnceThenSendsTheSkipAndShowsTheResultAlone) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(Tarsk::SampleTesting::ReadSource("Mst/item")));
  (void)Tarsk::MngItemData::ItemDataList();  // the item manager listens from its first use
  ASSERT_NO_FATAL_FAILURE(Login());
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->SkipButton(), nullptr);
  ASSERT_GT(Lumeva::LiveSkipDialog::GetSkipTicketAmount(), 0);
  EXPECT_TRUE(c->SkipButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->SkipButton()->IsLocked());
  c->SkipButton()->Button()->SimulateClick();
  ASSERT_EQ(c->ShownMessages().size(), 1u);
  EXPECT_EQ(c->ShownMessages().back(), Tarsk::TextMstTable::GetText("Skip_Lock_Message"));
  EXPECT_EQ(c->SkipDialog(), nullptr);

  // Cleared at HARD only (played on the server): NORMAL is not, so the first tap asks and the
  // second opens the dialog.
  bool played = false;
  Tarsk::MngLiveData::SendLiveStart(11, Tarsk::LIVE_LEVEL::HARD, 1, 1, false, 0, 0, false, System::Action<>([&] { played = true; }),
                                    System::Action<Tarsk::RESULT_CODE>([&](Tarsk::RESULT_CODE) { played = true; }));
  ASSERT_TRUE(RunUntil([&] { return played; }));
  Tarsk::ProtocolData::LiveScore score;
  score.hp = 50;
  score.score = 42000;
  score.max_combo = 100;
  played = false;
  Tarsk::MngLiveData::SendLiveEnd(11, Tarsk::LIVE_LEVEL::HARD, score, 10, 0, 1, System::Action<>([&] { played = true; }),
                                  System::Action<Tarsk::RESULT_CODE>([&](Tarsk::RESULT_CODE) { played = true; }));
  ASSERT_TRUE(RunUntil([&] { return played; }));
  ASSERT_TRUE(Tarsk::MngLiveData::GetLiveData(11)->IsClear(Tarsk::LIVE_LEVEL::HARD));
  ASSERT_FALSE(Tarsk::MngLiveData::GetLiveData(11)->IsClear(Tarsk::LIVE_LEVEL::NORMAL));
  Tarsk::MngSaveData::LiveSaveData().IsCheckedSkipConfirm = false;
  if (!Tarsk::TextDialog::Object()) {
    auto* texts = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>();
    ASSERT_NE(texts, nullptr);
    Tarsk::TextDialog::SetObject(texts);
  }
  c->OnClickSkip();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(c->SkipDialog(), nullptr);
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([] { return !Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_TRUE(Tarsk::MngSaveData::LiveSaveData().IsCheckedSkipConfirm);
  c->OnClickSkip();
  ASSERT_NE(c->SkipDialog(), nullptr);
  ASSERT_TRUE(RunUntil([c] { return c->SkipDialog()->IsOpened(); }));

  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveResult", "UI/LiveResult", ".png");  // the result screen
  const auto released = [] { return Tarsk::InputManager::LockCount() == 0 && !Tarsk::LoadingManager::IsLoadingOn(); };
  const int skipsBefore = Count("live_skip");
  Fail("live_skip");
  c->SkipDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Count("live_skip") > skipsBefore && released(); }));
  EXPECT_TRUE(Settled(SceneType::DeckConfirmScene));
  EXPECT_FALSE(Lumeva::LiveResults::ResultData().has_value());

  c->OnClickSkip();
  ASSERT_TRUE(RunUntil([c] { return c->SkipDialog()->IsOpened(); }));
  c->SkipDialog()->PlusButton()->SimulateClick();
  ASSERT_EQ(c->SkipDialog()->Value(), 2);
  c->SkipDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::LiveResultScene) && Lumeva::LiveResultScene::Instance(); }));
  EXPECT_EQ(SceneController::Stack().size(), 1u);
  EXPECT_TRUE(released());
  EXPECT_NE(LastBody("live_skip").find(R"("live_boost":2)"), std::string::npos) << LastBody("live_skip");
  EXPECT_NE(LastBody("live_skip").find(R"("deck_slot":1)"), std::string::npos) << LastBody("live_skip");
  ASSERT_TRUE(Lumeva::LiveResults::ResultData().has_value());
  const auto& record = *Lumeva::LiveResults::ResultData();
  EXPECT_TRUE(record.isSkip);
  ASSERT_TRUE(record.live);
  EXPECT_EQ(record.live->LiveId(), 11u);
  EXPECT_EQ(record.deck_slot, 1u);
  EXPECT_EQ(record.recommendId, 7u);
  EXPECT_TRUE(record.beforeUserData.has_value());
  EXPECT_TRUE(record.afterUserData.has_value());
  ASSERT_NE(record.guest, nullptr);
  EXPECT_EQ(record.guest->UserId(), 77u);
  Lumeva::LiveResults::ResultData().reset();
}

// A rehearsal has nothing to skip; an incomplete deck cannot skip; the type bonus line names
// the live's bonus (none of the sample lives has one).
TEST_F(DeckConfirmTest, TheSkipButtonIsOffForARehearsalAndAnIncompleteDeckAndTheBonusLineShowsNone) {
  DeckConfirmController* c = Open(Input(Tarsk::LIVE_TYPE::REHEARSAL));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->SkipButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(c->BoostButton()->sceneObject()->activeSelf());
  ASSERT_NE(c->LiveTypeBonus(), nullptr);
  EXPECT_EQ(c->LiveTypeBonus()->ShownIconCount(), 0u);
  EXPECT_EQ(c->LiveTypeBonus()->TotalText(), Tarsk::TextMstTable::GetText("DeckConfirm_LiveBonusRate", 0, 0));
  c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->SkipButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->SkipButton()->Button()->enabled());
  PageAndSettle(c, -1);  // the third deck lacks a member
  ASSERT_TRUE(c->IsEmptyDeck());
  EXPECT_FALSE(c->SkipButton()->Button()->enabled());
  c->OnClickSkip();
  EXPECT_TRUE(c->ShownMessages().empty());
}

// The frame comes in holding input until its entry ends, the buttons let go at its notice; the
// live start waits for the frame's exit, which holds input until it ends.
// The card icons' shared cache: the releases it is asked for.
class CountedIconCache final : public Parvelin::ICachableAssetLoader<Tarsk::CardIconKey, Engine::Sprite> {
 public:
  void Load(Engine::Component*, const Tarsk::CardIconKey&, System::Action<Engine::Sprite*> onLoaded) override { onLoaded.Call(nullptr); }
  void Release() override { ++releases; }
  void Dispose() override {}
  int releases = 0;
};

// Pushed without an input the screen shows the default free live; while it lives it has its own
// audio-route detector and its menu tween, and it gives the card icon cache back when it goes.
TEST_F(DeckConfirmTest, WithoutAnInputTheDefaultLiveIsShownAndLeavingReleasesTheIconCache) {
  SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance(); }));
  DeckConfirmScene* scene = DeckConfirmScene::Instance();
  EXPECT_EQ(scene->Input().LiveType, Tarsk::LIVE_TYPE::FREE);
  EXPECT_EQ(scene->Input().LiveId, 13000001u);
  EXPECT_EQ(scene->Input().LiveLevel, Tarsk::LIVE_LEVEL::NORMAL);
  EXPECT_EQ(scene->Input().Guest, nullptr);
  EXPECT_EQ(scene->Input().RecommendId, 0u);
  EXPECT_FALSE(scene->Input().IsAutoSort || scene->Input().UseStarAssist);
  ASSERT_NE(scene->ScreenTween(), nullptr);
  ASSERT_NE(scene->AudioRoute(), nullptr);
  EXPECT_EQ(scene->AudioRoute()->sceneObject(), scene->sceneObject());
  auto counted = std::make_shared<CountedIconCache>();
  Parvelin::LoaderCache<Tarsk::CachableCardIconLoader>::Construct<Tarsk::CardIconKey, Engine::Sprite>(counted);
  SceneController::CleanPushSceneSingle(SceneType::HomeScene);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene) && !DeckConfirmScene::Instance(); }));
  EXPECT_GE(counted->releases, 1);
}

TEST_F(DeckConfirmTest, TheEntryAndTheExitHoldInputUntilTheFrameEnds) {
  SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene, Input());
  ASSERT_TRUE(RunUntil([] { return DeckConfirmScene::Instance() && !SceneController::IsSwitching(); }));
  DeckConfirmController* c = DeckConfirmScene::Instance()->Controller();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->FooterButtonAnimator(), nullptr);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(c->FooterButtonAnimator()->IsSamePlayingStateIndex(0));
  const int startsBefore = Count("live_start");
  c->OnClickLive();
  // The decks go first; then the exit plays with input held, and the live start follows it.
  ASSERT_TRUE(RunUntil([c] { return c->IsLiveStart(); }));
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Count("live_start"), startsBefore);
  EXPECT_TRUE(c->FooterButtonAnimator()->IsSamePlayingStateIndex(1));
  ASSERT_TRUE(RunUntil([&] { return Count("live_start") > startsBefore; }));
}

// --- score estimate and event panels -------------------------------------------------------

Lumeva::NoteData SampleChart(const char* name) {
  return Lumeva::NoteData::Load(fs::path(LUMEVA_CONTENT_DIR) / "charts" / (std::string(name) + ".json"));
}

// A gauge 400 wide with five marks: the rank marks stand where their score lies between 0 (the
// left end) and the live's maximum (the right end), a mark past S at the left end; the fills are
// the basic and the total status's estimates over the S score, and the call back gets the total's.
TEST_F(DeckConfirmTest, TheScoreGaugePlacesTheRankMarksAndFillsTheEstimates) {
  auto* tmpl = Engine::SceneTemplate::Parse(R"({"name": "Gauge", "rect": {"sizeDelta": [600, 80]},
    "components": [{"type": "Tarsk.Scenes.DeckConfirm.DeckConfirmScoreEstimationGauge", "m_ScoreEstimationGaugeFrame": "Frame",
      "m_ScoreEstimationGaugeMarkList": ["Frame/M0", "Frame/M1", "Frame/M2", "Frame/M3", "Frame/M4"],
      "m_ScoreEstimationGaugeBasic": "Frame/Basic", "m_ScoreEstimationGaugeBonus": "Frame/Bonus"}],
    "children": [{"name": "Frame", "rect": {"sizeDelta": [400, 20]}, "components": [], "children": [
      {"name": "Basic", "rect": {"sizeDelta": [400, 20]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image", "m_Type": 3}]},
      {"name": "Bonus", "rect": {"sizeDelta": [400, 20]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image", "m_Type": 3}]},
      {"name": "M0", "rect": {"sizeDelta": [4, 30], "anchoredPosition": [77, 9]}, "components": []},
      {"name": "M1", "rect": {"sizeDelta": [4, 30], "anchoredPosition": [77, 9]}, "components": []},
      {"name": "M2", "rect": {"sizeDelta": [4, 30], "anchoredPosition": [77, 9]}, "components": []},
      {"name": "M3", "rect": {"sizeDelta": [4, 30], "anchoredPosition": [77, 9]}, "components": []},
      {"name": "M4", "rect": {"sizeDelta": [4, 30], "anchoredPosition": [77, 9]}, "components": []}]}]})",
                                            "score gauge");
  ASSERT_NE(tmpl, nullptr);
  Engine::SceneObject* root = tmpl->Instantiate(nullptr);
  auto* gauge = root->GetComponent<Lumeva::DeckConfirm::DeckConfirmScoreEstimationGauge>();
  ASSERT_TRUE(gauge && gauge->Frame() && gauge->BasicFill() && gauge->BonusFill());
  // C at zero, B at half the maximum (five quarters of S: 100000), A at 60 %, S at 80 %.
  auto row = Tarsk::LiveMstTable::ParseCsvToObjects(
      "id,master_music_id,type,score_c,score_b,score_a,score_s,multi_score_c,multi_score_b,multi_score_a,multi_score_s,"
      "live_effect_value_id,bpm,start_wait,end_wait,master_live_reward_setting_id,live_bg_movie_master_id,rehearsal_image_path,"
      "priority,campaign_flag,master_release_label_id\n"
      "11,1,SMILE,0,50000,60000,80000,1,2,3,4,1,140,2.0,3.0,1,1,bg,11,0,1\n");
  ASSERT_EQ(row.size(), 1u);
  const Tarsk::LiveData live(std::make_shared<const Tarsk::LiveMst>(row[0]));
  ASSERT_EQ(live.MaxScore(), 100000);
  using Gauge = Lumeva::DeckConfirm::DeckConfirmScoreEstimationGauge;
  EXPECT_EQ(Gauge::getRankScore(2, live), 50000);
  EXPECT_EQ(Gauge::getRankScore(4, live), 80000);
  EXPECT_EQ(Gauge::getRankScore(0, live), 0);
  EXPECT_EQ(Gauge::getRankScore(5, live), 0);
  EXPECT_EQ(Gauge::getMultiRankScore(1, live), 1);
  EXPECT_EQ(Gauge::getMultiRankScore(4, live), 4);
  EXPECT_EQ(Gauge::getMultiRankScore(5, live), 0);

  const Lumeva::NoteData chart = SampleChart("chart_1_1");
  int called = 0, got = -1;
  const System::Action<int> onLoaded([&](int estimate) {
    ++called;
    got = estimate;
  });
  gauge->Apply(live, Tarsk::LIVE_LEVEL::NORMAL, 2000, 3000, &chart, onLoaded);
  const float expected[] = {-200.0f, 0.0f, 40.0f, 120.0f, -200.0f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(gauge->Mark(i)->localPosition().x, expected[i]) << i;
    EXPECT_FLOAT_EQ(gauge->Mark(i)->localPosition().y, 9.0f) << i;
  }
  const int basic = Lumeva::LiveUtils::EstimatePerfectScore(live, Tarsk::LIVE_LEVEL::NORMAL, 2000, chart);
  const int total = Lumeva::LiveUtils::EstimatePerfectScore(live, Tarsk::LIVE_LEVEL::NORMAL, 3000, chart);
  ASSERT_GT(basic, 0);
  ASSERT_GT(total, basic);
  ASSERT_LT(total, 80000);
  EXPECT_FLOAT_EQ(gauge->BasicFill()->fillAmount(), static_cast<float>(basic) / 80000.0f);
  EXPECT_FLOAT_EQ(gauge->BonusFill()->fillAmount(), static_cast<float>(total) / 80000.0f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(got, total);
  // Without a chart there is no estimate.
  gauge->Apply(live, Tarsk::LIVE_LEVEL::NORMAL, 2000, 3000, nullptr, onLoaded);
  EXPECT_FLOAT_EQ(gauge->BasicFill()->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(gauge->BonusFill()->fillAmount(), 0.0f);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(got, 0);
  // A gauge that goes while its chart loads takes its lock along and is not called back.
  gauge->Setup(Tarsk::MngLiveData::GetLiveData(11u), Tarsk::LIVE_LEVEL::NORMAL, Tarsk::LIVE_TYPE::FREE, 2000, 3000, onLoaded);
  ASSERT_TRUE(gauge->IsLoading());
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  Engine::Object::Destroy(root);
  Tick(10);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// On the screen the gauge loads the live's chart under an input lock and shows the shown deck's
// estimate with its bonuses; the marks of the sample live stand at 20, 40, 60 and 80 % of the bar.
TEST_F(DeckConfirmTest, TheScreensGaugeLoadsTheChartAndShowsTheDecksEstimate) {
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* gauge = c->ScoreEstimationGauge();
  ASSERT_NE(gauge, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !gauge->IsLoading() && Tarsk::InputManager::LockCount() == 0; }));
  const auto live = Tarsk::MngLiveData::GetLiveData(11u);
  std::vector<const Tarsk::CardData*> cards;
  for (const auto& card : c->DeckCards()) cards.push_back(card.get());
  const auto status = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, nullptr, 11, c->GuestCard().get(), {});
  const int total = Tarsk::DeckUtils::CalcTotalStatusParam(status, true);
  ASSERT_GT(total, Tarsk::DeckUtils::CalcTotalStatusParam(status, false)) << "the guest's skill adds to the total";
  const int estimate = Lumeva::LiveUtils::EstimatePerfectScore(*live, Tarsk::LIVE_LEVEL::NORMAL, total, SampleChart("chart_1_1"));
  ASSERT_GT(estimate, 0);
  ASSERT_NE(c->ScoreEstimationText(), nullptr);
  EXPECT_EQ(c->ScoreEstimationText()->GetText(), std::to_string(estimate));
  // The sample deck's estimate passes the S score: the fill is full.
  ASSERT_GT(estimate, live->LiveMst().ScoreS());
  EXPECT_FLOAT_EQ(gauge->BonusFill()->fillAmount(), 1.0f);
  const float w = gauge->Frame()->rect().width;
  ASSERT_GT(w, 0.0f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(gauge->Mark(i)->localPosition().x, w * 0.2f * static_cast<float>(i + 1) - w / 2, 0.01f) << i;
  // A chart that cannot be had gives no estimate, and the lock goes all the same.
  fs::remove_all(Tarsk::Loader::ContentRoot() / "Charts");
  c->Page(1);
  ASSERT_TRUE(RunUntil([&] { return !c->IsSwitching() && !gauge->IsLoading() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(c->ScoreEstimationText()->GetText(), "0");
  EXPECT_FLOAT_EQ(gauge->BonusFill()->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(gauge->BasicFill()->fillAmount(), 0.0f);
}

// The event panel: an event that is not open hides both lists and leaves the rest as it was; a
// limited live of an open event shows the lists only; otherwise the panel shows the deck's event
// point rate, the status the bonuses add and the bonus characters' icons, the icons past the
// list hidden. Its detail button opens the deck's bonus detail.
TEST_F(DeckConfirmTest, TheEventPanelShowsAnOpenEventsBonusesOfTheDeck) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
      "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n5,1001,[2000],[]\n5,1002,[1550],[]\n"));
  UseTwoEvents();
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  DeckConfirmController* c = Open();  // a free live while event 5 runs
  ASSERT_NE(c, nullptr);
  auto* panel = c->EventBonus();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->InSessionShowObject(0) && panel->InSessionHideObject(0) && panel->EventPointRateRoot() &&
              panel->TotalPointRateRoot() && panel->LogoImage() && panel->BannerImage() && panel->CharacterIcon(3) &&
              panel->TypeBonusIcon() && panel->BonusDetailButton());
  EXPECT_TRUE(panel->InSessionShowObject(0)->activeInHierarchy()) << "the shown screen's event runs";
  // Cards 101 and 102 (cards 1001 and 1002) carry 20 % and 15.5 %: 35 % together.
  EXPECT_EQ(panel->EventPointRateText()->GetText(), "35%");
  std::vector<const Tarsk::CardData*> cards;
  for (const auto& card : c->DeckCards()) cards.push_back(card.get());
  const auto status = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, Tarsk::MngEventData::GetEventData(5).get(), 11, c->GuestCard().get(), {});
  EXPECT_EQ(panel->TotalPointRateText()->GetText(),
            "+" + std::to_string(Tarsk::DeckUtils::CalcTotalStatusParam(status, true) - Tarsk::DeckUtils::CalcTotalStatusParam(status, false)));
  EXPECT_TRUE(panel->LogoImage()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->TypeBonusIcon()->sceneObject()->activeSelf()) << "type NONE has no picture";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel->CharacterIcon(i)->sceneObject()->activeSelf()) << "no icon picture has come";

  const auto cases = {0, 1, 2, 3};
  for (const int k : cases) {
    SCOPED_TRACE(k);
    const auto open = Tarsk::MngEventData::GetEventData(5), closed = Tarsk::MngEventData::GetEventData(6);
    for (int i = 0; i < 4; ++i) panel->CharacterIcon(i)->sceneObject()->SetActive(true);
    panel->EventPointRateText()->SetText("kept");
    panel->EventPointRateRoot()->SetActive(false);
    switch (k) {
      case 0: panel->Setup(cards, closed.get(), 11, {1, 2}, 7); break;
      case 1: panel->Setup(cards, nullptr, 11, {1, 2}, 7); break;
      case 2: panel->Setup(cards, open.get(), 11, true, {1, 2}, 7); break;
      default: panel->Setup(cards, open.get(), 11, {1, 2}, 7); break;
    }
    const bool lists = k >= 2, rest = k == 3;
    EXPECT_EQ(panel->InSessionShowObject(0)->activeSelf(), lists);
    EXPECT_EQ(panel->InSessionHideObject(0)->activeSelf(), lists);
    EXPECT_EQ(panel->EventPointRateRoot()->activeSelf(), rest);
    EXPECT_EQ(panel->EventPointRateText()->GetText(), rest ? "35%" : "kept");
    if (rest) EXPECT_EQ(panel->TotalPointRateText()->GetText(), "+7");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->CharacterIcon(i)->sceneObject()->activeSelf(), !rest || i < 2) << i;
  }
  // Without cards the rate is 0.
  panel->Setup({}, Tarsk::MngEventData::GetEventData(5).get(), 11, {}, 0);
  EXPECT_EQ(panel->EventPointRateText()->GetText(), "0%");
  panel->Setup(cards, Tarsk::MngEventData::GetEventData(5).get(), 11, {}, 0);
  ASSERT_NE(c->TotalParamDialog(), nullptr);
  EXPECT_FALSE(c->TotalParamDialog()->sceneObject()->activeSelf());
  Tick(2);
  panel->BonusDetailButton()->SimulateClick();
  Tick(5);
  EXPECT_TRUE(c->TotalParamDialog()->IsOpened());
}

// The event marker on the song stands only for an event live of an open event that lists it.
TEST_F(DeckConfirmTest, TheEventMarkerStandsForAnEventLiveOfAnOpenEventOnly) {
  UseTwoEvents();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>(
      "master_event_id,master_live_id,master_release_label_id\n5,11,1\n6,11,1\n"));
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  DeckConfirmController* c = Open();
  ASSERT_NE(c, nullptr);
  auto* marker = c->EventConsum();
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->ValueText(), nullptr);
  const auto live11 = Tarsk::MngLiveData::GetLiveData(11u), live12 = Tarsk::MngLiveData::GetLiveData(21u);
  ASSERT_TRUE(live11 && live12);  // live 21 is no event live
  const auto open = Tarsk::MngEventData::GetEventData(5), closed = Tarsk::MngEventData::GetEventData(6);
  struct Case {
    const char* what;
    const Tarsk::EventData* event;
    const Tarsk::LiveData* live;
    Tarsk::LIVE_TYPE type;
    bool shown;
  } cases[] = {{"an event live of the open event", open.get(), live11.get(), Tarsk::LIVE_TYPE::EVENT, true},
               {"a free live", open.get(), live11.get(), Tarsk::LIVE_TYPE::FREE, false},
               {"a closed event", closed.get(), live11.get(), Tarsk::LIVE_TYPE::EVENT, false},
               {"a live the event does not list", open.get(), live12.get(), Tarsk::LIVE_TYPE::EVENT, false},
               {"no event", nullptr, live11.get(), Tarsk::LIVE_TYPE::EVENT, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    marker->sceneObject()->SetActive(!k.shown);
    marker->Setup(k.event, k.live, k.type);
    EXPECT_EQ(marker->sceneObject()->activeSelf(), k.shown);
  }
  // The screen sets it up with its live: an event live of event 5.
  c = Open(DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::EVENT, 11, Tarsk::LIVE_LEVEL::NORMAL, 5, Guest(), 7, false, false));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->EventConsum()->sceneObject()->activeSelf());
}

class DeckConfirmPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseDeckContent();
  }
};

// The screen on every shape; its boost choice, its boost grid, its boost steps, its questions
// before a boosted live and its position editing (dialog and bar keep their places on every
// shape) on the wide one.
TEST_P(DeckConfirmPictureTest, DeckBoostChoiceAndPositionEditing) {
  SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene, Input());
  for (int i = 0; i < 60 && !(Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance()); ++i) Frames(1);
  ASSERT_TRUE(DeckConfirmScene::Instance());
  Frames(2);
  EXPECT_TRUE(Matches(Name("deck_confirm"), Drawn()));
  if (GetParam().width != 1920) return;
  DeckConfirmController* c = DeckConfirmScene::Instance()->Controller();
  c->BoostButton()->Button()->SimulateClick();
  Frames(20);
  EXPECT_TRUE(Matches(Name("deck_confirm_boost"), Drawn()));
  c->BoostDialog()->Close();
  Frames(20);
  c->AutoPlayButton()->Button()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(Matches(Name("deck_confirm_grid"), Drawn()));
  c->AutoBoostDialog()->CloseButton()->SimulateClick();
  Frames(5);
  c->StaminaBoostButton()->Button()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(Matches(Name("deck_confirm_steps"), Drawn()));
  c->StaminaBoostDialog()->CloseButton()->SimulateClick();
  Frames(5);
  // The questions before a boosted live and before a live on event stamina.
  c->StaminaConfirmDialog()->SetIsAuto(false);
  c->StaminaConfirmDialog()->Open();
  Frames(20);
  EXPECT_TRUE(Matches(Name("deck_confirm_stamina_question"), Drawn()));
  c->StaminaConfirmDialog()->Close();
  Frames(20);
  c->EventStaminaConfirmDialog()->Open(2, 3);
  Frames(20);
  EXPECT_TRUE(Matches(Name("deck_confirm_event_stamina_question"), Drawn()));
  c->EventStaminaConfirmDialog()->Close();
  Frames(20);
  c->PositionEditButton()->SimulateClick();
  Frames(20);
  EXPECT_TRUE(Matches(Name("deck_confirm_positions"), Drawn()));
  // While an event runs: its panel with the deck's bonuses, and the marker of its live.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
      "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n5,1001,[2000],[]\n5,1002,[1550],[]\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n5,11,1\n"));
  UseTwoEvents();
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  SceneController::CleanPushSceneSingle(SceneType::DeckConfirmScene,
                                        DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::EVENT, 11, Tarsk::LIVE_LEVEL::NORMAL, 5, Guest(), 7,
                                                                      false, false));
  for (int i = 0; i < 60 && !(Settled(SceneType::DeckConfirmScene) && DeckConfirmScene::Instance()); ++i) Frames(1);
  ASSERT_TRUE(DeckConfirmScene::Instance());
  Frames(2);
  ASSERT_TRUE(DeckConfirmScene::Instance()->Controller()->EventConsum()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("deck_confirm_event"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, DeckConfirmPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
