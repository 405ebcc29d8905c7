#include <optional>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/Player.h"
#include "engine/input/Input.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/event/EventRewardScene.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "lumeva/multi/screens/ManagerRoomAccess.h"
#include "lumeva/deckedit/EventDeckEditScene.h"
#include "lumeva/multi/screens/MultiEventTop.h"
#include "lumeva/multi/screens/MultiLiveLoading.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/multi/screens/testing/FakeRoom.h"
#include "tarsk/network/testing/ScreenPeer.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/StoryEventSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/masterdata/Loader.h"
#include "engine/Application.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "lumeva/multi/screens/MatchPlayerInfomation.h"
#include "lumeva/multi/screens/MultiPenaltyWindow.h"
#include "lumeva/multi/screens/RoomDialogs.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "peers/room/RoomPeer.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/anim/testing/WipeTesting.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::CommonBgMovieScene;
using Lumeva::MultiEventLiveResult;
using Lumeva::MultiEventMatchingScene;
using Lumeva::MultiEventTopScene;
using Lumeva::MultiMatchingView;
using Lumeva::MultiRestart;
using Lumeva::MultiResultUserStatus;
using Lumeva::Multi::PlayerStatus;
using Lumeva::Multi::Testing::FakeRoom;
using Tarsk::LIVE_LEVEL;
using Tarsk::SceneController;
using Tarsk::SceneType;

std::string ReadMst(const std::string& name) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / (name + ".csv"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sprites from the build's pictures (stamps, cards and the screens' art).
class MultiBuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    const auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class MultiScreensTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Multi", "UI/Multi", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Event", "UI/Event", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes", ".png");
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the event top's and rankings' card icons
    // The boost dialog and the stamina recovery overlay.
    for (const char* art : {"UI/Shop", "UI/Periphery"})
      if (fs::exists(fs::path(LUMEVA_UI_BUILT) / art)) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
    Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                      content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      if (path.find('/') == std::string::npos) return scenes(path);
      auto own = content(path);
      return own ? own : built(path);
    });
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    using Tarsk::MstTesting::WriteAndLoad;
    for (const auto& [ok, table] : {std::pair{WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ReadMst("release_label")), "release_label"},
                                   {WriteAndLoad<Tarsk::TextMstTable>(ReadMst("text")), "text"},
                                   {WriteAndLoad<Tarsk::DialogMstTable>(ReadMst("dialog")), "dialog"},
                                   {WriteAndLoad<Tarsk::ChatStampMstTable>(ReadMst("chat_stamp")), "chat_stamp"},
                                   {WriteAndLoad<Tarsk::CardMstTable>(ReadMst("card")), "card"},
                                   {WriteAndLoad<Tarsk::EventMstTable>(ReadMst("event")), "event"},
                                   {WriteAndLoad<Tarsk::MultieventSettingMstTable>(ReadMst("multievent_setting")), "multievent_setting"},
                                   {WriteAndLoad<Tarsk::MultieventMatchingrangeMstTable>(ReadMst("multievent_matchingrange")), "range"},
                                   {WriteAndLoad<Tarsk::LiveMstTable>(ReadMst("live")), "live"},
                                   {WriteAndLoad<Tarsk::LiveBoostMstTable>(ReadMst("live_boost")), "live_boost"},
                                   {WriteAndLoad<Tarsk::MusicMstTable>(ReadMst("music")), "music"},
                                   {WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadMst("music_level")), "music_level"}})
      ASSERT_TRUE(ok) << table;
    Tarsk::MngLiveData::Init();
    Tarsk::MngLiveData::CreateWithMst();
    Tarsk::MngEventData::Init();
    Tarsk::MngEventData::CreateWithMst();
    Tarsk::MngSaveData::ReloadSaveData();
    Tarsk::ProtocolData::Deck deck;
    deck.slot = Tarsk::MngDeckData::MultiEventDeckSlot;
    deck.main_card_ids = {1, 2, 3, 4, 5};
    Tarsk::MngDeckData::SetDeckData(deck);
    Tarsk::SpriteLoader::SetSource(std::make_shared<MultiBuiltSprites>());
    Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return 86; });
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(ReadMst("user_rank")));
    Tarsk::ProtocolData::User user;
    user.exp = 150;
    Tarsk::UserData userData;
    userData.SetUserProtocolData(user);
    Tarsk::MngUserData::UserData(userData);
    Tarsk::ProtocolData::Stamina lp;
    lp.stamina = 86;
    Tarsk::MngStaminaData::UpdateStaminaProtocolData(lp);
    room = std::make_shared<FakeRoom>();
    Lumeva::Multi::MultiRoomAccess::Install(room);
    // The game server over the shipped content answers the top's event, stamp and mission calls.
    ::Testing::ApiPeerOptions options;
    options.content = fs::path(LUMEVA_CONTENT_MST).parent_path();
    server.emplace(std::move(options));
    // Its answers keep the test's clock.
    ::Testing::ApiAnswer held;
    held.serverTime = Fenlow::GameTime::NowUnixTime();
    (*server)->SetDefault(held);
  }
  void TearDown() override {
    server.reset();
    Lumeva::Multi::MultiRoomAccess::Install(nullptr);
    Tarsk::StaminaUtils::Settings::SetStaminaSource(nullptr);
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // The server's next answer to the event call: its multiplayer fields (the rest absent).
  void ScriptEvent(std::string dataJson) {
    ::Testing::ApiAnswer answer;
    answer.dataJson = std::move(dataJson);
    answer.serverTime = Fenlow::GameTime::NowUnixTime();
    (*server)->Script("event_get", answer);
  }
  // Frames with the gateway stepped, as the client's frame loop does.
  void Frames(int count = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      Tarsk::Network::Doubles::ScreenPeer::Step();
      UiPictureTest::Frames(1, seconds);
    }
  }
  void Run(int frames = 4) {
    for (int i = 0; i < frames; ++i) {
      room->Pump();
      Frames(1);
    }
  }
  // Frames until the live-start request has left (the decision shows for four seconds first).
  void RunUntilStarted(int frames = 300) {
    for (int i = 0; i < frames && room->started.empty(); ++i) Run(1);
  }
  MultiEventTopScene* OpenTop(std::any input = Lumeva::MultiEventTopInput{2, false}) {
    SceneController::CleanPushSceneSingle(SceneType::MultiEventTopScene, std::move(input));
    for (int i = 0; i < 120 && !(SceneController::TopSceneType() == SceneType::MultiEventTopScene && !SceneController::IsSwitching() &&
                                 MultiEventTopScene::Instance());
         ++i)
      Frames(1);
    Frames(2);
    return MultiEventTopScene::Instance();
  }
  // The device's back key (Escape), pressed and released.
  void PressBackKey() {
    Engine::Input::queue().PushKey(Engine::KeyCode::Escape, true);
    Frames(1);
    Engine::Input::queue().PushKey(Engine::KeyCode::Escape, false);
    Frames(1);
  }
  // The selection button, then the frames of the open animation (input waits until it ends).
  void OpenSelection(MultiEventTopScene* top) {
    top->SelectionButton()->SimulateClick();
    Frames(2);
    for (int i = 0; i < 60 && top->SelectionView()->IsAnimating(); ++i) Frames(1);
  }
  // The top scene through private room creation to the matching scene.
  MultiMatchingView* CreatePrivateRoom(MultiEventTopScene* top) {
    OpenSelection(top);
    top->SelectionView()->CreateButton()->SimulateClick();
    Frames(2);
    auto* dialog = top->SelectionView()->CreationDialog();
    if (dialog == nullptr) return nullptr;
    dialog->ClickToggle(LIVE_LEVEL::EXPERT);
    dialog->ClickOk();
    for (int i = 0; i < 60 && !(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf()); ++i) Run(1);
    Run(3);
    return top->MatchingScene() ? top->MatchingScene()->View() : nullptr;
  }
  void FillResults() {
    room->inRoom = true;
    room->room = {"", 2, LIVE_LEVEL::EXPERT, 12, false, false, "t"};
    room->local.status = PlayerStatus::Result;
    room->local.result = Lumeva::Multi::MemberLiveResult{812345, 412, true};
    room->local.cardBonus = 1550;
    const std::int64_t scores[] = {905120, 812345, 640010};
    const char* names[] = {"Sora", "Mei", "<b>Rin</b>"};
    const std::uint32_t cards[] = {1002, 1003, 1004};
    for (int i = 0; i < 3; ++i) {
      room->AddBot(names[i], cards[i], PlayerStatus::Result);
      room->bots.back().result = Lumeva::Multi::MemberLiveResult{scores[i], 300 + 40 * i, i == 0};
    }
    room->bots[1].result->calcedScore = 812345;  // shares second place with the local player
    room->bots[2].isHelper = true;
  }
  // The shared text dialog on the main UI's canvas above the screens.
  Tarsk::TextDialogObject* TextDialog() {
    if (!Tarsk::TextDialog::Object()) {
      auto* o = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Root());
      // The shared dialog outlives the scene changes, as the client's does.
      Engine::Object::DontDestroyOnLoad(o);
      o->SetActive(false);
      o->GetComponent<Tarsk::TextDialogObject>()->Initialize();
    }
    return Tarsk::TextDialog::Object();
  }
  std::string OpenTextDialogId() {
    auto* d = Tarsk::TextDialog::Object();
    return d && d->IsOpened() && d->Row() ? std::string(d->Row()->Id()) : std::string();
  }
  Engine::SceneObject* Panel(const char* templatePath) {
    return Engine::SceneTemplate::Load(templatePath)->Instantiate(screen->transform());
  }

  // The screen's fade layer, as over the client's screens.
  void InstallFade() {
    Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Load("anim/Fade")->Instantiate());
    UiPictureTest::Frames(1);
  }
  // The wipe between screens with its comic cover, as in the client.
  void InstallWipe() {
    ::Testing::InstallWipe(LUMEVA_UI_CONTENT, LUMEVA_UI_BUILT);
    UiPictureTest::Frames(1);
  }

  std::shared_ptr<FakeRoom> room;
  std::optional<Tarsk::Network::Doubles::ScreenPeer> server;
};

// ---- the walk: top, private room creation, matching with three bots, the move into the live

TEST_P(MultiScreensTest, TopThroughPrivateRoomCreationToMatchingWithBots) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(Matches(Name("multi_top"), Drawn()));
  top->SelectionButton()->SimulateClick();
  Frames(3);
  EXPECT_TRUE(top->SelectionView()->IsOpen());
  for (int i = 0; i < 60 && top->SelectionView()->IsAnimating(); ++i) Frames(1);
  Frames(2);
  EXPECT_TRUE(Matches(Name("multi_selection"), Drawn()));
  top->SelectionView()->CreateButton()->SimulateClick();
  Frames(4);
  auto* create = top->SelectionView()->CreationDialog();
  ASSERT_NE(create, nullptr);
  create->ClickToggle(LIVE_LEVEL::EXPERT);
  Frames(2);
  EXPECT_TRUE(Matches(Name("room_create_private"), Drawn()));
  create->ClickOk();
  Frames(3);
  ASSERT_NE(top->MatchingDialog(), nullptr);
  EXPECT_TRUE(top->MatchingDialog()->IsMessageShown());
  EXPECT_EQ(top->MatchingDialog()->Message(), Tarsk::TextMstTable::GetText("EventLive__Multi_ConnectingToMatchingServer"));
  Frames(3);
  EXPECT_TRUE(Matches(Name("matching_dialog"), Drawn()));
  for (int i = 0; i < 60 && !(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf()); ++i) Run(1);
  Run(4);
  ASSERT_NE(top->MatchingScene(), nullptr);
  EXPECT_EQ(room->lobby, "MultiEventLobby_2");
  EXPECT_EQ(room->local.selectLevel, LIVE_LEVEL::EXPERT);
  EXPECT_EQ(room->connectUser, Tarsk::MngUserData::UserId());
  EXPECT_FALSE(top->sceneObject()->activeSelf());
  auto* view = top->MatchingScene()->View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsPrivateRoom);
  EXPECT_EQ(room->local.status, PlayerStatus::MatchWaiting);
  EXPECT_EQ(view->RoomId()->GetText(), "K7QX2M");
  EXPECT_TRUE(view->StartParent()->activeSelf());
  EXPECT_FALSE(view->TimerParent()->activeSelf());
  for (const auto& [name, card] : {std::pair{"Sora", 1002u}, {"Mei", 1003u}, {"<i>Rin</i>", 1004u}}) room->AddBot(name, card);
  Run(4);
  for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(view->Content(seat)->IsEmpty) << seat;
  EXPECT_TRUE(view->Content(0)->HostMark()->activeSelf());
  EXPECT_FALSE(view->Content(1)->HostMark()->activeSelf());
  EXPECT_EQ(view->Content(3)->NameText()->GetText(), "<i>Rin</i>");
  EXPECT_FALSE(view->Content(3)->NameText()->TextMesh()->richText());
  // A private room never decides by itself, however full.
  EXPECT_FALSE(view->IsDecided());
  view->SendStamp(4);
  Run(3);
  EXPECT_EQ(view->Content(0)->ShownStampId(), 4u);
  Run(20);  // the stamp's opening plays
  EXPECT_TRUE(Matches(Name("matching_four"), Drawn()));
  view->StampButton()->SimulateClick();
  Run(3);
  ASSERT_TRUE(view->Stamps()->IsOpen);
  for (int i = 0; i < 60 && view->Stamps()->IsAnimating(); ++i) Run(1);
  EXPECT_TRUE(Matches(Name("matching_stamps"), Drawn()));
  view->Stamps()->Close();
  for (int i = 0; i < 60 && view->Stamps()->IsAnimating(); ++i) Run(1);
  EXPECT_FALSE(view->Stamps()->IsOpen);

  // The host starts: the members are decided, the master picks a live and every client moves;
  // the room's time starts again for the screens after the live.
  room->room.roomTime = 3;
  view->StartButton()->SimulateClick();
  Run(6);
  EXPECT_TRUE(view->IsDecided());
  RunUntilStarted();
  EXPECT_EQ(room->room.roomTime, 60);
  ASSERT_EQ(room->started.size(), 1u);
  EXPECT_EQ(room->started[0].eventId, 2u);
  EXPECT_EQ(room->started[0].level, LIVE_LEVEL::EXPERT);
  EXPECT_FALSE(room->room.isOpen);
  EXPECT_FALSE(room->room.token.empty());
  const auto live = Tarsk::MngLiveData::GetLiveData(room->started[0].liveId);
  ASSERT_TRUE(live);
  EXPECT_EQ(live->CardType(), Tarsk::CARD_TYPE::SMILE);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(MultiEventLiveResult::CachedParticipantUserIdList().size(), 4u);
  EXPECT_EQ(MultiRestart::CachedLeavePlayerCardInfoDict().size(), 3u);
}

TEST_P(MultiScreensTest, RoomSearchDialog) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  top->SelectionView()->SearchButton()->SimulateClick();
  Frames(3);
  auto* search = top->SelectionView()->SearchDialog();
  ASSERT_NE(search, nullptr);
  EXPECT_FALSE(search->Ok()->enabled());
  search->Field()->setText("K7QX2M");
  Frames(2);
  EXPECT_TRUE(Matches(Name("room_search"), Drawn()));
}

TEST_P(MultiScreensTest, SharedResultPanel) {
  FillResults();
  MultiEventLiveResult::CachedParticipantUserIdList() = {1001, 2000, 2001, 2002};
  auto* panel = Panel("multi/MultiEventLiveResult")->GetComponent<MultiEventLiveResult>();
  ASSERT_NE(panel, nullptr);
  panel->Initialize();
  panel->ShowCount(12);
  room->Call("SendStampLiveResult", {"3", "7"});
  Run(3);
  EXPECT_TRUE(Matches(Name("multi_result"), Drawn()));
}

TEST_P(MultiScreensTest, PlayAgainPanel) {
  FillResults();
  // The shipped constants: the LP shows in full below their cap.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(ReadMst("const")));
  Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = 2;
  MultiRestart::CachedLeavePlayerCardInfoDict() = {{2000, {1002, 0, false}}, {2001, {1003, 0, false}}, {2002, {1004, 0, false}}};
  room->RemoveBot(2);  // left during the result
  room->SetBotStatus(0, PlayerStatus::MatchWaiting);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointRewardMstTable>(ReadMst("event_point_reward")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(ReadMst("item")));
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  panel->Initialize({2, 128, 1500, 2400, 2});  // the next reward set begins with a gacha ticket
  Run(3);
  // The event's logo, and the first reward of the next point reward's set.
  ASSERT_NE(panel->EventLogo(), nullptr);
  EXPECT_NE(panel->EventLogo()->sprite(), nullptr);
  ASSERT_NE(panel->NextRewardIcon(), nullptr);
  EXPECT_TRUE(panel->NextRewardIcon()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("multi_restart"), Drawn()));
  // With every point reward taken the icon goes.
  panel->Initialize({2, 128, 1500, -1});
  EXPECT_FALSE(panel->NextRewardIcon()->sceneObject()->activeSelf());
}

TEST_P(MultiScreensTest, IllegalPlayDialog) {
  auto* dialog = Lumeva::MultiDialogs::Create<Lumeva::MultiIllegalPlayDialog>("multi/MultiIllegalPlayDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Initialize(3 * 3600 + 25 * 60 + 7);
  dialog->Open();
  Frames(12);
  EXPECT_EQ(dialog->PenaltyTimeText(), "03:25:07");
  EXPECT_TRUE(Matches(Name("multi_illegal_play"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MultiScreensTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// ---- behaviour on the wide screen ----

class MultiScreensRulesTest : public MultiScreensTest {};

// Besides its own record (every other case here), the top takes the plain event id the home's
// banners hand over.
TEST_P(MultiScreensRulesTest, TheTopOpensTheEventAPlainIdNames) {
  auto* top = OpenTop(std::any(std::uint32_t{2}));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->EventId(), 2u);
}

// Opening the top confirms its event once (the footer's event badge then leaves it out) and
// forgets the first visits of events no longer listed.
TEST_P(MultiScreensRulesTest, OpeningTheTopConfirmsItsEventAndForgetsClosedFirstVisits) {
  auto& confirmed = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedEventIDList();
  confirmed.clear();
  Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(777);
  ASSERT_NE(OpenTop(), nullptr);
  EXPECT_EQ(std::count(confirmed.begin(), confirmed.end(), 2u), 1);
  const auto& visited = Tarsk::MngSaveData::EventSaveData().FirstTransitionEventIdList();
  EXPECT_EQ(std::count(visited.begin(), visited.end(), 777u), 0);
  ASSERT_NE(OpenTop(), nullptr);
  EXPECT_EQ(std::count(confirmed.begin(), confirmed.end(), 2u), 1);
}

// The shared background movie that the screen before played (the event deck edit's) stops as
// the top comes in: the top stands on its own background.
TEST_P(MultiScreensRulesTest, TheTopStopsTheSharedBackgroundMovie) {
  constexpr std::uint32_t kMovie = 12;
  // The movie manager and the shared background outlive the screens, as the client's do.
  struct Background {
    Background() { Engine::Audio::AudioEngine::Initialize({}); }
    ~Background() {
      CommonBgMovieScene::Destroy();
      Engine::Player::Frames(1, 1.0 / 60.0);
      Engine::Audio::AudioEngine::Finalize();
    }
  } background;
  Tarsk::MovieManager::SetRoot(LUMEVA_CONTENT_DIR "/movie");
  auto* movies = Engine::SceneObject::Create("MovieManager");
  movies->AddComponent<Tarsk::MovieManager>();
  Engine::Object::DontDestroyOnLoad(movies);
  Frames(1);
  Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(kMovie, "Movie/Common/", "common_sea_blue"));
  Engine::SceneTemplate::Load("scenes/CommonBgMovieScene")->Instantiate(nullptr);
  ASSERT_NE(CommonBgMovieScene::Instance(), nullptr);
  CommonBgMovieScene::Play(kMovie);
  Frames(2);
  ASSERT_TRUE(CommonBgMovieScene::IsPlaying());
  ASSERT_NE(OpenTop(), nullptr);
  ASSERT_NE(CommonBgMovieScene::Instance(), nullptr);
  EXPECT_FALSE(CommonBgMovieScene::IsPlaying());
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
  EXPECT_EQ(Tarsk::MovieManager::ReferenceCount("Movie/Common/common_sea_blue"), 0);
}

// A room name is searched for whole, however long, trimmed of the blanks around it.
TEST_P(MultiScreensRulesTest, TheRoomSearchSendsTheWholeTrimmedName) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  top->SelectionView()->SearchButton()->SimulateClick();
  Frames(3);
  auto* search = top->SelectionView()->SearchDialog();
  ASSERT_NE(search, nullptr);
  std::vector<std::string> searched;
  search->OnSearchStart = System::Action<std::string>([&searched](std::string name) { searched.push_back(std::move(name)); });
  // The field's own limit is the template's; the dialog itself takes the name whole.
  search->Field()->setCharacterLimit(0);
  const std::string name(80, 'K');
  search->Field()->setText("  " + name + " ");
  Frames(1);
  search->Ok()->SimulateClick();
  EXPECT_EQ(searched, (std::vector<std::string>{name}));
}

// The matching dialog as a waiting dialog of a dialog row, and its figure of a character
// drawn from the available ones but OTHER, shown once it has loaded and hidden when it cannot be.
TEST_P(MultiScreensRulesTest, TheMatchingDialogWaitsWithADialogRowAndShowsARandomFigureOnceLoaded) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,category,display_order,master_release_label_id\n5,OTHER,0,1\n7,ULVENA,1,1\n9,TRUV,2,999\n"));
  std::vector<std::uint32_t> asked;
  std::vector<System::Action<Engine::SpriteAtlas*>> loads;
  Lumeva::SDCharacter::SetAtlasLoader([&](std::uint32_t id, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*> done) {
    asked.push_back(id);
    loads.push_back(std::move(done));
  });
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* dialog = Lumeva::MultiDialogs::Create<Lumeva::MultiEventMatchingDialog>("multi/MultiEventMatchingDialog");
  ASSERT_NE(dialog, nullptr);
  const std::string multiTitle = dialog->Title();
  asked.clear();
  loads.clear();
  dialog->OpenDialog("Error_Generic");
  Frames(2);
  EXPECT_EQ(dialog->Title(), "エラー");
  EXPECT_EQ(dialog->Message(), "エラーが発生しました。（）");  // its placeholder taken out
  EXPECT_TRUE(dialog->IsMessageShown());
  dialog->SetMessageParameters({"E-12"});
  EXPECT_EQ(dialog->Message(), "エラーが発生しました。（E-12）");
  // The one character that may be drawn; not shown before its figure has loaded.
  ASSERT_EQ(asked, (std::vector<std::uint32_t>{7}));
  ASSERT_NE(dialog->Figure(), nullptr);
  EXPECT_FALSE(dialog->Figure()->sceneObject()->activeSelf());
  auto* atlas = Engine::SpriteAtlas::Create();
  loads.back().Call(atlas);
  EXPECT_TRUE(dialog->Figure()->sceneObject()->activeSelf());
  EXPECT_EQ(dialog->Figure()->ShownCharaId(), 7u);
  dialog->Close();
  Frames(10);

  // Back in its multiplayer use: its own title, no message, and a figure that cannot load stays hidden.
  dialog->OpenDialog();
  Frames(2);
  EXPECT_EQ(dialog->Title(), multiTitle);
  EXPECT_FALSE(dialog->IsMessageShown());
  dialog->SetMessageParameters({"E-12"});  // no row: nothing
  EXPECT_EQ(dialog->Message(), "エラーが発生しました。（E-12）");
  EXPECT_FALSE(dialog->IsMessageShown());
  ASSERT_EQ(asked.size(), 2u);
  loads.back().Call(nullptr);  // the character's figure fails; the default one is asked for
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked.back(), Lumeva::SDCharacter::DefaultCharaId);
  loads.back().Call(nullptr);
  EXPECT_FALSE(dialog->Figure()->sceneObject()->activeSelf());
  Lumeva::SDCharacter::SetAtlasLoader(nullptr);
}

// The selection opens over a blurred still with its open animation and closes with its close
// animation; each tells its end once, a close cut into the open ends the open first, and input
// waits while either plays.
TEST_P(MultiScreensRulesTest, TheSelectionOpensOverABlurredStillAndEachAnimationEndsOnceUnderAnInputLock) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* view = top->SelectionView();
  ASSERT_NE(view->BlurredScreen(), nullptr);
  EXPECT_FALSE(view->IsOpen());
  const int locksBefore = Tarsk::InputManager::LockCount();
  int opened = 0, closed = 0;
  view->Open(System::Action<>([&opened] { ++opened; }));
  EXPECT_TRUE(view->IsOpen());
  EXPECT_TRUE(view->IsAnimating());
  EXPECT_GT(Tarsk::InputManager::LockCount(), locksBefore);
  EXPECT_TRUE(view->BlurredScreen()->sceneObject()->activeSelf());
  Frames(2);
  EXPECT_EQ(opened, 0);  // still opening
  EXPECT_NE(view->BlurredScreen()->capturedTexture(), nullptr);
  for (int i = 0; i < 60 && opened == 0; ++i) Frames(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locksBefore);

  // A tap on the still beside the panel closes the view.
  TapAt({40, 40});
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->BlurredScreen()->sceneObject()->activeSelf());
  EXPECT_EQ(view->BlurredScreen()->capturedTexture(), nullptr);  // the still is let go
  EXPECT_TRUE(view->sceneObject()->activeSelf());  // while the close plays
  for (int i = 0; i < 60 && view->IsAnimating(); ++i) Frames(1);
  EXPECT_FALSE(view->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locksBefore);

  // Closed while still opening: the open is told at once, the close at its end, each once.
  opened = 0;
  view->Open(System::Action<>([&opened] { ++opened; }));
  Frames(2);
  view->Close(System::Action<>([&closed] { ++closed; }));
  Frames(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_GT(Tarsk::InputManager::LockCount(), locksBefore);
  for (int i = 0; i < 60 && closed == 0; ++i) Frames(1);
  Frames(5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locksBefore);
}

TEST_P(MultiScreensRulesTest, ARefusedConnectionEndsTheAttemptAndClosesTheMatchingDialog) {
  room->refuseConnection = true;
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(CreatePrivateRoom(top), nullptr);
  Frames(30);
  ASSERT_NE(top->MatchingDialog(), nullptr);
  EXPECT_FALSE(top->MatchingDialog()->IsOpened());
  EXPECT_EQ(top->LastMessage(), Tarsk::TextMstTable::GetText("EventLive__Multi_FailedToJoinRoom"));
  EXPECT_FALSE(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(MultiScreensRulesTest, CancelWhileConnectingDropsTheAttempt) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  top->SelectionView()->CreateButton()->SimulateClick();
  Frames(2);
  top->SelectionView()->CreationDialog()->ClickToggle(LIVE_LEVEL::HARD);
  top->SelectionView()->CreationDialog()->ClickOk();
  Frames(2);
  ASSERT_NE(top->MatchingDialog(), nullptr);
  top->MatchingDialog()->CancelButton()->SimulateClick();
  Run(6);
  EXPECT_EQ(room->creates, 0);
  EXPECT_FALSE(room->connected);
  EXPECT_FALSE(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf());
}

TEST_P(MultiScreensRulesTest, JoiningAnUnknownPrivateRoomShowsNotFoundAndDisconnects) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->OnJoinPrivateRoom("NOPE00");
  Run(10);
  Frames(30);
  EXPECT_EQ(room->joinedName, "NOPE00");
  EXPECT_EQ(top->LastMessage(), Tarsk::TextMstTable::GetText("EventLive__Multi_NotFoundRoom"));
  ASSERT_FALSE(room->disconnects.empty());
  EXPECT_EQ(room->disconnects.back(), Lumeva::Multi::DisconnectType::Self);
  EXPECT_FALSE(top->MatchingDialog()->IsOpened());
}

TEST_P(MultiScreensRulesTest, PublicMatchingWidensThenCreatesAndTheFullRoomDecidesAtOnce) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->OnJoinRandomRoom({{LIVE_LEVEL::HARD, true}, {LIVE_LEVEL::NORMAL, false}});
  for (int i = 0; i < 60 && !(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf()); ++i) Run(1);
  ASSERT_EQ(room->filters.size(), 3u);
  EXPECT_EQ(room->filters[2], "( 24000 > C1 AND 16000 < C1 ) AND ( C0 = 2 )");
  EXPECT_EQ(room->creates, 1);
  auto* view = top->MatchingScene()->View();
  EXPECT_FALSE(view->IsPrivateRoom);
  EXPECT_TRUE(view->TimerParent()->activeSelf());
  for (int i = 0; i < 3; ++i) room->AddBot("Bot" + std::to_string(i), 1005);
  Run(8);
  EXPECT_TRUE(view->IsDecided());
  // "Members decided" shows for its four seconds before the live is chosen and the room moves.
  const std::string decided = Tarsk::TextMstTable::GetText("MultiMatching_MemberDecited");
  EXPECT_EQ(view->LastMessage(), decided);
  Run(220);  // 3.8 s after the decision
  EXPECT_TRUE(room->started.empty());
  EXPECT_EQ(view->LastMessage(), decided);
  RunUntilStarted(30);
  EXPECT_EQ(room->started.size(), 1u);
}

TEST_P(MultiScreensRulesTest, AConnectionLostBeforeTheMoveEchoReleasesTheMoveLock) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  view->MoveScene("2", "11", 3);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  room->LoseConnection();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(room->disconnectDialogs, 1);
}

// The move into the live goes under black: the live-start request leaves once the screen is
// covered; a refused start lifts the black again, lets the live's loading card go and leads
// back to the event top, with no lock left.
TEST_P(MultiScreensRulesTest, TheMoveIntoTheLiveGoesUnderBlackAndARefusedStartLiftsIt) {
  InstallFade();
  ASSERT_NE(Tarsk::Fade::Instance(), nullptr);
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Tarsk::Fade::IsShown());
  for (const auto& [name, card] : {std::pair{"Sora", 1002u}, {"Mei", 1003u}, {"Rin", 1004u}}) room->AddBot(name, card);
  Run(4);
  view->StartButton()->SimulateClick();
  bool rising = false;
  for (int i = 0; i < 480 && room->started.empty(); ++i) {
    Run(1);
    rising = rising || (Tarsk::Fade::IsShown() && Tarsk::Fade::Alpha() < 1.0f);
  }
  ASSERT_EQ(room->started.size(), 1u);
  EXPECT_TRUE(rising);
  EXPECT_GE(Tarsk::Fade::Alpha(), 1.0f);
  EXPECT_FALSE(static_cast<bool>(room->handlers.playerEntered));
  // The room is covered until the server answers.
  Run(20);
  EXPECT_GE(Tarsk::Fade::Alpha(), 1.0f);
  room->AnswerStart(false);
  for (int i = 0; i < 240 && (Tarsk::Fade::IsShown() || SceneController::IsSwitching() || !top->sceneObject()->activeSelf()); ++i) Run(1);
  EXPECT_FALSE(Tarsk::Fade::IsShown());
  EXPECT_LE(Tarsk::Fade::Alpha(), 0.0f);
  EXPECT_EQ(Lumeva::LiveLoadingScene::Instance(), nullptr);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::MultiEventTopScene);
  EXPECT_EQ(room->leaves, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The hand-over to the matching and the way back go behind the wipe: the matching scene comes
// in, and the top comes back, only under a cover that then opens.
TEST_P(MultiScreensRulesTest, TheMatchingComesInAndTheTopComesBackBehindTheWipe) {
  InstallWipe();
  ASSERT_NE(Lumeva::WipeSystem::Instance(), nullptr);
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  top->SelectionView()->CreateButton()->SimulateClick();
  Frames(2);
  ASSERT_NE(top->SelectionView()->CreationDialog(), nullptr);
  top->SelectionView()->CreationDialog()->ClickToggle(LIVE_LEVEL::EXPERT);
  top->SelectionView()->CreationDialog()->ClickOk();
  const auto matchingShown = [top] { return top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf(); };
  std::optional<bool> coveredAtHandOver;
  for (int i = 0; i < 240 && !(matchingShown() && !Lumeva::WipeSystem::IsActive()); ++i) {
    Run(1);
    if (matchingShown() && !coveredAtHandOver) {
      coveredAtHandOver = Lumeva::WipeSystem::IsActive();
      EXPECT_FALSE(top->sceneObject()->activeSelf());
    }
  }
  ASSERT_TRUE(coveredAtHandOver.has_value());
  EXPECT_TRUE(*coveredAtHandOver);
  EXPECT_FALSE(Lumeva::WipeSystem::IsActive());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);

  PressBackKey();
  std::optional<bool> coveredAtReturn;
  for (int i = 0; i < 240 && !(top->sceneObject()->activeSelf() && !Lumeva::WipeSystem::IsActive()); ++i) {
    Run(1);
    if (top->sceneObject()->activeSelf() && !coveredAtReturn) {
      coveredAtReturn = Lumeva::WipeSystem::IsActive();
      EXPECT_FALSE(matchingShown());
    }
  }
  ASSERT_TRUE(coveredAtReturn.has_value());
  EXPECT_TRUE(*coveredAtReturn);
  EXPECT_FALSE(Lumeva::WipeSystem::IsActive());
  EXPECT_EQ(room->leaves, 1);
  for (int i = 0; i < 120 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The back key on the matching leaves the room and disconnects before the event top shows
// again; the move into the live ends the matching's room handlers and its back.
TEST_P(MultiScreensRulesTest, TheBackKeyOnTheMatchingLeavesTheRoomAndDisconnectsBeforeTheTopReturns) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  ASSERT_NE(CreatePrivateRoom(top), nullptr);
  ASSERT_TRUE(room->inRoom);
  ASSERT_FALSE(top->sceneObject()->activeSelf());
  PressBackKey();
  Run(4);
  EXPECT_FALSE(room->inRoom);
  EXPECT_EQ(room->leaves, 1);
  EXPECT_EQ(room->disconnects, (std::vector<Lumeva::Multi::DisconnectType>{Lumeva::Multi::DisconnectType::Self}));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::MultiEventTopScene);
  EXPECT_TRUE(top->sceneObject()->activeSelf());
  EXPECT_FALSE(top->MatchingScene()->sceneObject()->activeSelf());
  EXPECT_FALSE(top->SelectionView()->sceneObject()->activeSelf()) << "the selection was put away when the matching came in";

  // Into the room again and on into the live: the back key no longer reaches the matching.
  for (int i = 0; i < 120 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  for (const auto& [name, card] : {std::pair{"Sora", 1002u}, {"Mei", 1003u}, {"Rin", 1004u}}) room->AddBot(name, card);
  Run(4);
  ASSERT_TRUE(static_cast<bool>(room->handlers.playerEntered));
  view->StartButton()->SimulateClick();
  RunUntilStarted();
  ASSERT_EQ(room->started.size(), 1u);
  EXPECT_FALSE(static_cast<bool>(room->handlers.playerEntered));
  EXPECT_FALSE(static_cast<bool>(room->handlers.remoteCall));
  EXPECT_FALSE(static_cast<bool>(room->onDisconnectedOnce));
  PressBackKey();
  Run(2);
  EXPECT_EQ(room->leaves, 1);
  EXPECT_TRUE(room->inRoom);
}

// The multi live loading card comes from its own micro scene, filled for the live and hidden
// until opened; a second load fills the same card; its wait ends once the begin sound and the
// hold time are both over; closing takes the card and its scene away.
TEST_P(MultiScreensRulesTest, TheMultiLiveLoadingCardLoadsFilledAndHoldsForItsTime) {
  using Lumeva::MultiLiveLoading;
  const auto lives = Tarsk::MngLiveData::LiveDataList();
  ASSERT_GE(lives.size(), 2u);
  const auto first = lives[0], second = lives[1];
  int loaded = 0;
  MultiLiveLoading::Load(first, LIVE_LEVEL::EXPERT, System::Action<>([&loaded] { ++loaded; }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  for (int i = 0; i < 60 && loaded == 0; ++i) Frames(1);
  ASSERT_EQ(loaded, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  auto* card = MultiLiveLoading::Instance();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->WaitTime(), 4.5f);
  EXPECT_FALSE(card->sceneObject()->activeSelf());
  const auto shows = [card](const std::shared_ptr<const Tarsk::LiveData>& live, LIVE_LEVEL level) {
    EXPECT_EQ(card->MusicTitle()->GetText(), live->MusicName());
    EXPECT_EQ(card->MusicInfo()->GetText(), live->DetailInfo() + "<br>" + live->MusicMst().Artist());
    const auto row = live->GetMusicLevelMst(level);
    ASSERT_TRUE(row);
    EXPECT_EQ(card->Combo()->GetText(), std::to_string(row->FullCombo()));
    ASSERT_EQ(card->Icons().size(), 3u);
    for (const auto& entry : card->Icons()) EXPECT_EQ(entry.icon->sceneObject()->activeSelf(), entry.cardType == live->CardType());
  };
  shows(first, LIVE_LEVEL::EXPERT);
  Frames(2);
  EXPECT_NE(card->Jacket()->sprite(), nullptr);
  // Loaded again: the same card, no scene load, no lock.
  MultiLiveLoading::Load(second, LIVE_LEVEL::NORMAL, System::Action<>([&loaded] { ++loaded; }));
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(MultiLiveLoading::Instance(), card);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  shows(second, LIVE_LEVEL::NORMAL);

  MultiLiveLoading::Open();
  EXPECT_TRUE(card->sceneObject()->activeSelf());
  Frames(2);
  EXPECT_TRUE(Matches(Name("multi_live_loading_scene"), Drawn()));
  int prepared = 0, waited = 0;
  MultiLiveLoading::PlayPrepare(System::Action<>([&prepared] { ++prepared; }));
  EXPECT_EQ(prepared, 1);
  MultiLiveLoading::Wait(System::Action<>([&waited] { ++waited; }));
  Frames(44, 0.1);  // 4.4 of the 4.5 seconds
  EXPECT_EQ(waited, 0);
  Frames(2, 0.1);
  for (int i = 0; i < 600 && waited == 0; ++i) Frames(1, 0.1);  // the begin sound, however long
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(card->IsMovieEnd());
  EXPECT_FALSE(card->IsPlayingPrepareSe());
  MultiLiveLoading::Close();
  EXPECT_EQ(MultiLiveLoading::Instance(), nullptr);
  Frames(2);
  // Without a card everything completes at once.
  int calls = 0;
  MultiLiveLoading::PlayPrepare(System::Action<>([&calls] { ++calls; }));
  MultiLiveLoading::Wait(System::Action<>([&calls] { ++calls; }));
  MultiLiveLoading::Close();
  EXPECT_EQ(calls, 2);
}

TEST_P(MultiScreensRulesTest, StampsAreRefusedUntilEveryoneWaitsAndBadCallsAreDropped) {
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  room->AddBot("Sora", 1002, PlayerStatus::Result);
  Run(2);
  view->SendStamp(1);
  EXPECT_EQ(view->LastMessage(), Tarsk::TextMstTable::GetText("Multi_CannotSendStamp"));
  EXPECT_TRUE(room->calls.empty());
  for (const auto& args : std::vector<std::vector<std::string>>{{"1"}, {"x", "1"}, {"1", "-3"}, {"9", "1"}, {"1", "99999999999"}})
    view->OnRemoteCall("SendStamp", args);
  Run(2);
  EXPECT_EQ(view->Content(0)->ShownStampId(), 0u);
}

// An empty seat shows the small figure of a character drawn again on every refresh among the
// available ones but OTHER, and plays the figure's animation 0 once it has loaded; with no
// character to draw the figure stays hidden.
TEST_P(MultiScreensRulesTest, EmptySeatsShowTheFigureOfADrawnCharacterPlayingItsFirstAnimation) {
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  std::vector<std::uint32_t> asked;
  std::vector<System::Action<Engine::SpriteAtlas*>> loads;
  Lumeva::SDCharacter::SetAtlasLoader([&](std::uint32_t id, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*> done) {
    asked.push_back(id);
    loads.push_back(std::move(done));
  });
  struct Case {
    const char* characters;
    bool drawn;
  };
  for (const Case& c : {Case{"id,category,display_order,master_release_label_id\n5,OTHER,0,1\n9,TRUV,2,999\n", false},
                        Case{"id,category,display_order,master_release_label_id\n5,OTHER,0,1\n7,ULVENA,1,1\n9,TRUV,2,999\n", true}}) {
    SCOPED_TRACE(c.characters);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(c.characters));
    asked.clear();
    loads.clear();
    // A member comes and goes: every refresh draws the empty seats' characters again.
    room->AddBot("Sora", 1002);
    Run(2);
    const std::size_t whileJoined = asked.size();
    room->RemoveBot(0);
    Run(2);
    if (!c.drawn) {
      EXPECT_TRUE(asked.empty());
    } else {
      EXPECT_GE(whileJoined, 2u);
      EXPECT_GE(asked.size(), whileJoined + 3);
      EXPECT_EQ(std::count(asked.begin(), asked.end(), 7u), static_cast<std::ptrdiff_t>(asked.size()));
    }
    for (int seat = 1; seat < 4; ++seat) {
      auto* figure = view->Content(seat)->Figure();
      ASSERT_NE(figure, nullptr) << seat;
      EXPECT_FALSE(figure->sceneObject()->activeSelf()) << "hidden until it has loaded: " << seat;
    }
    if (!c.drawn) continue;
    auto* atlas = Engine::SpriteAtlas::Create();
    for (auto& load : loads) load.Call(atlas);
    for (int seat = 1; seat < 4; ++seat) {
      auto* figure = view->Content(seat)->Figure();
      EXPECT_TRUE(figure->sceneObject()->activeInHierarchy()) << seat;
      EXPECT_EQ(figure->ShownCharaId(), 7u) << seat;
      auto* player = figure->sceneObject()->GetComponent<Tarsk::AnimatorPlayerLite>();
      ASSERT_NE(player, nullptr) << seat;
      EXPECT_TRUE(player->IsSamePlayingStateIndex(0)) << seat;
      EXPECT_TRUE(player->IsPlaying()) << seat;
    }
    // The animation moves the figure.
    auto* face = view->Content(1)->Figure()->transform()->Find("Face");
    ASSERT_NE(face, nullptr);
    Run(20);
    EXPECT_GT(dynamic_cast<Engine::RectTransform*>(face)->anchoredPosition().y, 1.0f);
  }
  Lumeva::SDCharacter::SetAtlasLoader(nullptr);
}

// Characters without a figure of their own wait in the empty seats as the default figure the
// content ships.
TEST_P(MultiScreensRulesTest, EmptySeatsShowTheShippedDefaultFigure) {
  // The table is written into the test's own folder before the loader reads the built content,
  // which is shared by every test and must stay as the build made it.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,category,display_order,master_release_label_id\n5,OTHER,0,1\n7,ULVENA,1,1\n"));
  const std::string resources = Engine::Application::resourcesPath();
  Tarsk::Loader::Construct();
  Tarsk::Loader::SetContentRoot(LUMEVA_UI_BUILT);
  Engine::Application::SetResourcesPath(resources);  // the screens' art stays where it is
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  Run(40);
  for (int seat = 1; seat < 4; ++seat) {
    ASSERT_TRUE(view->Content(seat)->Figure()->sceneObject()->activeInHierarchy()) << seat;
    EXPECT_EQ(view->Content(seat)->Figure()->ShownCharaId(), Lumeva::SDCharacter::DefaultCharaId) << seat;
  }
  EXPECT_TRUE(Matches(Name("matching_waiting"), Drawn()));
}

// A stamp a member sends opens with its animation from the start and stays drawn once that has
// played, also through a refresh of the seats that keeps the stamps.
TEST_P(MultiScreensRulesTest, AReceivedStampOpensFromItsStartAndStaysAfterItsAnimation) {
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  room->AddBot("Sora", 1002);
  Run(2);
  auto* seat = view->Content(1);
  auto* animator = seat->StampAnimator();
  ASSERT_NE(animator, nullptr);
  auto* stamp = animator->transform();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    room->Call("SendStamp", {std::to_string(room->bots[0].actorNumber), round == 0 ? "1" : "4"});
    for (int i = 0; i < 10 && seat->ShownStampId() != (round == 0 ? 1u : 4u); ++i) Run(1);
    ASSERT_TRUE(seat->IsStampShown());
    const auto opening = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(opening.name, "Open");
    EXPECT_LT(opening.normalizedTime, 0.3f);
    Run(1);
    EXPECT_LT(stamp->localScale().x, 0.9f) << "it opens small";
    Run(30);
    const auto opened = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(opened.name, "Open");
    EXPECT_GE(opened.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(stamp->localScale().x, 1.0f);
    EXPECT_TRUE(seat->IsStampShown());
  }
  room->AddBot("Mei", 1003);
  Run(3);
  EXPECT_TRUE(seat->IsStampShown());
  EXPECT_EQ(seat->ShownStampId(), 4u);
}

// Every card picture a seat asks for arrives at once, a small one of its own.
class AnyCardPicture final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    onLoaded.Call(Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4}));
  }
  std::vector<std::string> asked;
};

// A seat shows a leader card by its card picture, and a leader shown evolved by the thumbnail of
// its evolved illustration instead.
TEST_P(MultiScreensRulesTest, ASeatShowsAnEvolvedLeaderByItsIllustrationThumbnail) {
  auto pictures = std::make_shared<AnyCardPicture>();
  Tarsk::SpriteLoader::SetSource(pictures);
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  room->AddBot("Sora", 1001);
  room->AddBot("Rin", 1012, PlayerStatus::MatchWaiting, true);
  Run(4);
  const auto asked = [&pictures](const std::string& part) {
    return std::any_of(pictures->asked.begin(), pictures->asked.end(), [&part](const std::string& p) { return p.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(asked("Character/Card/c_card_1001")) << "the plain leader's card picture";
  EXPECT_TRUE(asked("Character/Thumbnail/t_card_1012_evolved")) << "the evolved leader's illustration thumbnail";
  EXPECT_FALSE(asked("Character/Card/c_card_1012_evolved")) << "not the evolved card picture";
  EXPECT_TRUE(view->Content(2)->CardPicture()->sceneObject()->activeSelf());
}

// A seat shows its member's leader card picture, and the card's background behind an R card
// only: an SR or UR card shows none.
TEST_P(MultiScreensRulesTest, ASeatShowsTheCardBackgroundOfAnRLeaderCardOnly) {
  auto pictures = std::make_shared<AnyCardPicture>();
  Tarsk::SpriteLoader::SetSource(pictures);
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  struct Case {
    const char* name;
    std::uint32_t card;  // R 1001, SR 1002, UR 1012
    bool background;
  };
  const Case cases[] = {{"Sora", 1001, true}, {"Mei", 1002, false}, {"Rin", 1012, false}};
  for (const Case& c : cases) room->AddBot(c.name, c.card);
  Run(4);
  for (int seat = 1; seat <= 3; ++seat) {
    const Case& c = cases[seat - 1];
    auto* content = view->Content(seat);
    ASSERT_FALSE(content->IsEmpty) << c.name;
    ASSERT_NE(content->CardPicture(), nullptr);
    ASSERT_NE(content->CardBackground(), nullptr);
    EXPECT_TRUE(content->CardPicture()->sceneObject()->activeSelf()) << c.name;
    EXPECT_EQ(content->CardBackground()->sceneObject()->activeSelf(), c.background) << c.name;
    EXPECT_EQ(content->CardBackground()->sprite() != nullptr, c.background) << c.name;
  }
  // The member of an R card makes way for one of a UR card: the background goes.
  room->RemoveBot(0);
  room->AddBot("Yui", 1014);
  Run(4);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_FALSE(view->Content(seat)->CardBackground()->sceneObject()->activeSelf()) << seat;
}

// The host mark stands on the master's seat of a private room only: in a public room even the
// master's own seat has none.
TEST_P(MultiScreensRulesTest, TheHostMarkShowsOnlyOnTheMastersSeatOfAPrivateRoom) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->OnJoinRandomRoom({{LIVE_LEVEL::HARD, true}, {LIVE_LEVEL::NORMAL, false}});
  for (int i = 0; i < 60 && !(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf()); ++i) Run(1);
  ASSERT_TRUE(top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf());
  auto* view = top->MatchingScene()->View();
  ASSERT_FALSE(view->IsPrivateRoom);
  ASSERT_TRUE(room->local.isMaster) << "the public room this client created";
  room->AddBot("Sora", 1002);
  Run(4);
  for (int seat = 0; seat < 2; ++seat) {
    ASSERT_FALSE(view->Content(seat)->IsEmpty) << seat;
    EXPECT_FALSE(view->Content(seat)->HostMark()->activeSelf()) << seat;
  }
  // The rule on one seat: private room and master both.
  struct Case {
    bool privateRoom, master, shown;
  };
  auto* seat = view->Content(1);
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
    Lumeva::Multi::RoomMember member = room->bots[0];
    member.isMaster = c.master;
    seat->InitializePlayer(member, c.privateRoom, false);
    EXPECT_EQ(seat->HostMark()->activeSelf(), c.shown) << c.privateRoom << c.master;
  }
}

// A member still on the result screen after a live shows the result mark on its seat until its
// status changes.
TEST_P(MultiScreensRulesTest, AMemberOnTheResultScreenShowsTheResultMarkUntilItsStatusChanges) {
  auto* top = OpenTop();
  auto* view = CreatePrivateRoom(top);
  ASSERT_NE(view, nullptr);
  room->AddBot("Sora", 1002, PlayerStatus::Result);
  room->AddBot("Mei", 1003);
  Run(4);
  ASSERT_NE(view->Content(1)->ResultMark(), nullptr);
  EXPECT_TRUE(view->Content(1)->ResultMark()->activeSelf());
  EXPECT_FALSE(view->Content(2)->ResultMark()->activeSelf());
  EXPECT_FALSE(view->Content(0)->ResultMark()->activeSelf());
  EXPECT_FALSE(view->Content(3)->ResultMark()->activeSelf()) << "an empty seat";
  Run(30);
  EXPECT_TRUE(view->Content(1)->ResultMark()->activeSelf()) << "it stays while the status does";
  room->SetBotStatus(0, PlayerStatus::MatchWaiting);
  Run(4);
  EXPECT_FALSE(view->Content(1)->ResultMark()->activeSelf());
}

TEST_P(MultiScreensRulesTest, ResultPanelPlacingsLeaversAndTheEndOfTheCount) {
  FillResults();
  room->RemoveBot(0);  // 905120 left after the live
  MultiEventLiveResult::CachedParticipantUserIdList() = {1001, 2000, 2001, 2002};
  auto* panel = Panel("multi/MultiEventLiveResult")->GetComponent<MultiEventLiveResult>();
  panel->Initialize();
  EXPECT_EQ(panel->TotalScoreText()->GetText(), std::to_string(812345 + 812345 + 640010));
  EXPECT_EQ(MultiEventLiveResult::CachedTotalScore(), 812345 + 812345 + 640010);
  EXPECT_EQ(panel->PlayerResult(0)->ShownPlacing(), 0);
  EXPECT_EQ(panel->PlayerResult(1)->ShownPlacing(), 0);
  EXPECT_EQ(panel->PlayerResult(2)->ShownPlacing(), 2);
  EXPECT_EQ(panel->PlayedPlacingEffect(), 0);
  EXPECT_TRUE(panel->PlayerResult(3)->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->PlayerResult(3)->Communication()->activeSelf());
  EXPECT_EQ(panel->PlayerResult(0)->BonusText()->GetText(), "+15%");
  EXPECT_FALSE(panel->PlayerResult(0)->FriendButtons()->activeSelf());  // own view
  EXPECT_TRUE(panel->PlayerResult(1)->FriendButtons()->activeSelf());
  room->SetBotStatus(0, PlayerStatus::Result);
  EXPECT_TRUE(panel->IsStampButtonEnabled());
  panel->Stamps()->Open();
  panel->ShowCount(5);
  EXPECT_TRUE(panel->Stamps()->IsOpen);
  panel->ShowCount(0);
  for (int i = 0; i < 60 && panel->Stamps()->IsAnimating(); ++i) Frames(1);
  EXPECT_FALSE(panel->Stamps()->IsOpen);
  EXPECT_FALSE(panel->IsStampButtonEnabled());
}

// A friend request (or its cancel) from the shared result ends in the dialog of its result
// code: the friend limits their own, a user not found the operation's error, any other code its
// own dialog. The lock is released on every answer and the buttons change only on success.
TEST_P(MultiScreensRulesTest, AFriendRequestFromTheResultShowsTheDialogOfItsResultCode) {
  // The most friends is the player's rank's; at most two sent requests.
  Tarsk::MngUserData::InstallPorts();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nMAX_FRIEND_REQUEST,2,1\n"));
  // Result codes the transport passes on to the caller.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ResultCodeMstTable>(
      "result_code,master_dialog_id,reset_flag,silent_flag,master_release_label_id\n"
      "ERROR_FRIEND_MAX_OTHER,Error_Generic,0,1,1\nERROR_FRIEND_NOT_FOUND,Error_Generic,0,1,1\nERROR_FUNCTION_LOCK,Error_FunctionLock,0,1,1\n"));
  auto* system = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(Root());
  Engine::Object::DontDestroyOnLoad(system);
  system->SetActive(false);
  system->GetComponent<Tarsk::SystemDialogObject>()->InitializeSystemDialog();
  FillResults();
  auto* panel = Panel("multi/MultiEventLiveResult")->GetComponent<MultiEventLiveResult>();
  ASSERT_NE(panel, nullptr);
  constexpr std::uint64_t sora = 2000;  // first place, neither friend nor asked
  const std::vector<std::uint64_t> many(30, 5000);
  struct Case {
    const char* why;
    std::vector<std::uint64_t> friends, requests;
    std::optional<Tarsk::RESULT_CODE> answer;  // the server's; none: the friend manager refuses
    const char* dialog;
  };
  using Tarsk::RESULT_CODE;
  const Case cases[] = {
      {"own friend list full", many, {}, std::nullopt, "Error_Friend_Max_Self"},
      {"own requests full", {}, {5001, 5002}, std::nullopt, "Error_Friend_Request_Max_Self"},
      {"the other's friend list full", {}, {}, RESULT_CODE::ERROR_FRIEND_MAX_OTHER, "Error_Friend_Max_Other"},
      {"user not found", {}, {}, RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "FriendRequestError"},
      {"any other code", {}, {}, RESULT_CODE::ERROR_FUNCTION_LOCK, "Error_FunctionLock"},
      {"cancel, user not found", {}, {sora}, RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "FriendRequestCancelError"},
      {"cancel, the other's friend list full", {}, {sora}, RESULT_CODE::ERROR_FRIEND_MAX_OTHER, "Error_Friend_Max_Other"},
  };
  for (const auto& c : cases) {
    Tarsk::RecvFriendGetUserIdsRData ids;
    ids.friend_user_id_list = c.friends;
    ids.request_user_id_list = c.requests;
    Tarsk::MngFriendData::SetFriendIdDataTable(ids);
    panel->Initialize();
    auto* view = panel->PlayerResult(0);
    ASSERT_EQ(view->UserId, sora) << c.why;
    const bool cancel = !c.requests.empty() && c.requests.front() == sora;
    auto* button = cancel ? view->FriendCancelButton() : view->FriendRequestButton();
    ASSERT_TRUE(button->sceneObject()->activeSelf()) << c.why;
    if (c.answer) {
      ::Testing::ApiAnswer answer;
      answer.code = static_cast<std::int32_t>(*c.answer);
      (*server)->Script(cancel ? "friend_request_cancel" : "friend_request", answer);
    }
    const auto sent = (*server)->AttemptCount();
    button->SimulateClick();
    for (int i = 0; i < 300 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << c.why;
    EXPECT_EQ((*server)->AttemptCount(), sent + (c.answer ? 1 : 0)) << c.why;
    for (int i = 0; i < 120 && !Tarsk::SystemDialog::Object()->IsOpened(); ++i) Frames(1);
    ASSERT_TRUE(Tarsk::SystemDialog::Object()->IsOpened()) << c.why;
    ASSERT_NE(Tarsk::SystemDialog::Object()->Row(), nullptr) << c.why;
    EXPECT_EQ(Tarsk::SystemDialog::Object()->Row()->Id(), c.dialog) << c.why;
    EXPECT_TRUE(button->sceneObject()->activeSelf()) << c.why << ": the buttons stay as they were";
    Tarsk::SystemDialog::Close();
    for (int i = 0; i < 120 && Tarsk::SystemDialog::Object()->IsOpened(); ++i) Frames(1);
  }
  // A success opens no dialog and turns the request into its cancel.
  Tarsk::MngFriendData::SetFriendIdDataTable({});
  panel->Initialize();
  auto* view = panel->PlayerResult(0);
  ::Testing::ApiAnswer accepted;
  accepted.dataJson = "{}";
  (*server)->Script("friend_request", accepted);
  view->FriendRequestButton()->SimulateClick();
  for (int i = 0; i < 300 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
  Frames(30);
  EXPECT_FALSE(Tarsk::SystemDialog::Object()->IsOpened());
  EXPECT_FALSE(view->FriendRequestButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(view->FriendCancelButton()->sceneObject()->activeSelf());
}

// The stamp dialog opens and closes with its animation under an input lock; it counts as open
// until its close has ended, a second close waits for the first, and an open cut into a close
// keeps it open.
TEST_P(MultiScreensRulesTest, TheStampDialogOpensAndClosesWithItsAnimationUnderAnInputLock) {
  FillResults();
  auto* panel = Panel("multi/MultiEventLiveResult")->GetComponent<MultiEventLiveResult>();
  ASSERT_NE(panel, nullptr);
  panel->Initialize();
  auto* stamps = panel->Stamps();
  const int locks = Tarsk::InputManager::LockCount();
  const auto settle = [&] {
    for (int i = 0; i < 60 && stamps->IsAnimating(); ++i) Frames(1);
  };
  stamps->Open();
  EXPECT_TRUE(stamps->IsOpen);
  EXPECT_TRUE(stamps->IsAnimating());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locks + 1);
  Frames(2);
  EXPECT_TRUE(stamps->IsAnimating());  // still opening
  settle();
  EXPECT_FALSE(stamps->IsAnimating());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locks);

  stamps->Close();
  stamps->Close();  // waits for the first
  Frames(2);
  EXPECT_TRUE(stamps->IsOpen);
  EXPECT_TRUE(stamps->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locks + 1);
  settle();
  EXPECT_FALSE(stamps->IsOpen);
  EXPECT_FALSE(stamps->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locks);

  stamps->Open();
  settle();
  stamps->Close();
  Frames(2);
  stamps->Open();  // cut into the close
  settle();
  Frames(5);
  EXPECT_TRUE(stamps->IsOpen);
  EXPECT_TRUE(stamps->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), locks);
}

TEST_P(MultiScreensRulesTest, PlayAgainFindsMembersByUserIdAndLeavesWhenTimeIsUp) {
  FillResults();
  MultiRestart::CachedLeavePlayerCardInfoDict() = {{2000, {1002, 0, false}}, {2001, {1003, 0, false}}, {2002, {1004, 0, false}}};
  room->RemoveBot(2);
  room->bots[1].name = room->bots[0].name;  // the same name twice: the user id tells them apart
  room->SetBotStatus(0, PlayerStatus::MatchWaiting);
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  room->room.roomTime = 3;
  panel->Initialize({2, 0, 0, -1});
  EXPECT_EQ(panel->Status(0)->ShownBalloon(), MultiResultUserStatus::Balloon::Restart);
  EXPECT_EQ(panel->Status(1)->ShownBalloon(), MultiResultUserStatus::Balloon::Result);
  EXPECT_EQ(panel->Status(2)->ShownBalloon(), MultiResultUserStatus::Balloon::Reject);
  EXPECT_TRUE(MultiRestart::CachedLeavePlayerCardInfoDict().empty());
  const int rebuilds = panel->StaminaRebuilds();
  Frames(130);  // two seconds of LP refreshes, the LP unchanged
  EXPECT_EQ(panel->StaminaRebuilds(), rebuilds);
  Frames(120);
  EXPECT_FALSE(panel->LiveButton()->enabled());
  EXPECT_FALSE(room->inRoom);
}

TEST_P(MultiScreensRulesTest, PlayAgainShortOfLpGoesToTheRecoveryAndKeepsTheRoomWaiting) {
  FillResults();
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  panel->Initialize({2, 0, 0, -1});
  room->local.status = PlayerStatus::Result;
  Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return 0; });
  panel->LiveButton()->SimulateClick();
  Run(10);
  // The recovery overlay is asked for with the room's count-down; the play-again goes no further.
  EXPECT_EQ(room->local.status, PlayerStatus::Result) << "nobody is told the player plays again";
  EXPECT_EQ(panel->MatchingScene(), nullptr);
  ASSERT_NE(panel->Timer(), nullptr);
  EXPECT_FALSE(panel->Timer()->IsPaused());
  Lumeva::StaminaChargeScene::Destroy();
}

// Playing again brings the room's matching in behind the wipe; the event top button leaves
// the room and goes to the event top under black, which the top's entry lifts.
TEST_P(MultiScreensRulesTest, PlayAgainComesInBehindTheWipeAndTheEventTopUnderBlack) {
  InstallWipe();
  InstallFade();
  FillResults();
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  int changes = 0;
  panel->OnChengeScene = [&changes] { ++changes; };
  panel->Initialize({2, 0, 0, -1});
  panel->LiveButton()->SimulateClick();
  const auto matchingShown = [panel] { return panel->MatchingScene() && panel->MatchingScene()->sceneObject()->activeSelf(); };
  std::optional<bool> coveredAtHandOver;
  for (int i = 0; i < 240 && !(matchingShown() && !Lumeva::WipeSystem::IsActive()); ++i) {
    Run(1);
    if (matchingShown() && !coveredAtHandOver) coveredAtHandOver = Lumeva::WipeSystem::IsActive();
  }
  ASSERT_TRUE(coveredAtHandOver.has_value());
  EXPECT_TRUE(*coveredAtHandOver);
  EXPECT_EQ(changes, 1);
  for (int i = 0; i < 120 && Tarsk::InputManager::LockCount() > 0; ++i) Run(1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);

  // A second panel's event top button: out of the room, black, then the event top.
  auto* second = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  second->Initialize({2, 0, 0, -1});
  second->EventTopButton()->SimulateClick();
  EXPECT_EQ(room->leaves, 1);
  bool coveredBeforeTop = false;
  for (int i = 0; i < 240 && SceneController::TopSceneType() != SceneType::MultiEventTopScene; ++i) {
    Frames(1);
    coveredBeforeTop = coveredBeforeTop || Tarsk::Fade::Alpha() >= 1.0f;
  }
  EXPECT_TRUE(coveredBeforeTop);
  ASSERT_EQ(SceneController::TopSceneType(), SceneType::MultiEventTopScene);
  for (int i = 0; i < 240 && (SceneController::IsSwitching() || Tarsk::Fade::IsShown() || Tarsk::InputManager::LockCount() > 0); ++i)
    Frames(1);
  EXPECT_FALSE(Tarsk::Fade::IsShown());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The matching opened after a live goes back to the event top behind the wipe (the event top
// replaces the whole stack), out of the room.
TEST_P(MultiScreensRulesTest, TheMatchingAfterALiveGoesBackToTheEventTopBehindTheWipe) {
  InstallWipe();
  FillResults();
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  // The play-again screen holding the panel hides itself when the matching comes in.
  panel->OnChengeScene = [this] { screen->sceneObject()->SetActive(false); };
  panel->Initialize({2, 0, 0, -1});
  panel->LiveButton()->SimulateClick();
  for (int i = 0; i < 240 && !(panel->MatchingScene() && panel->MatchingScene()->sceneObject()->activeSelf() &&
                               !Lumeva::WipeSystem::IsActive() && Tarsk::InputManager::LockCount() == 0);
       ++i)
    Run(1);
  ASSERT_NE(panel->MatchingScene(), nullptr);
  auto* view = panel->MatchingScene()->View();
  ASSERT_NE(view, nullptr);
  view->BackButton()->SimulateClick();
  EXPECT_EQ(room->leaves, 1);
  std::optional<bool> coveredAtTop;
  for (int i = 0; i < 240 && SceneController::TopSceneType() != SceneType::MultiEventTopScene; ++i) {
    Frames(1);
    if (SceneController::TopSceneType() == SceneType::MultiEventTopScene) coveredAtTop = Lumeva::WipeSystem::IsReady() || Lumeva::WipeSystem::IsActive();
  }
  ASSERT_TRUE(coveredAtTop.has_value());
  EXPECT_TRUE(*coveredAtTop);
  for (int i = 0; i < 240 && (SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The panel's point reward button opens the event's reward lists; its ranking button pushes the
// event's ranking, the member ranking for an icon collection and the point ranking otherwise.
TEST_P(MultiScreensRulesTest, ThePanelsRewardAndRankingButtonsOpenTheEventsScreens) {
  FillResults();
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  panel->Initialize({2, 0, 0, -1});
  ASSERT_NE(panel->PointRewardButton(), nullptr);
  ASSERT_NE(panel->RankingRewardButton(), nullptr);
  // The reward overlay's card and its tables.
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes");
  panel->PointRewardButton()->SimulateClick();
  const auto rewards = [] { return Lumeva::EventRewardScene::Instance() ? Lumeva::EventRewardScene::Instance()->Dialog() : nullptr; };
  for (int i = 0; i < 120 && !(rewards() && rewards()->IsOpened() && Tarsk::InputManager::LockCount() == 0); ++i) Run(1);
  ASSERT_NE(rewards(), nullptr);
  ASSERT_TRUE(rewards()->IsOpened());
  // The reward lists cover the panel: a tap on the ranking button's place stays on them.
  const Engine::Vector2 ranking = ScreenMiddle(panel->RankingRewardButton());
  Engine::Input::queue().Push(::Testing::TouchDown(ranking.x, ranking.y));
  Run(1);
  Engine::Input::queue().Push(::Testing::TouchUp(ranking.x, ranking.y));
  Run(10);
  EXPECT_FALSE(SceneController::IsSwitching());
  EXPECT_NE(SceneController::TopSceneType(), SceneType::EventRankingScene);
  EXPECT_TRUE(rewards()->IsOpened());
  rewards()->EscapeButton()->SimulateClick();
  for (int i = 0; i < 120 && !rewards()->IsClosed(); ++i) Run(1);
  ASSERT_TRUE(rewards()->IsClosed());
  panel->RankingRewardButton()->SimulateClick();
  for (int i = 0; i < 120 && SceneController::TopSceneType() != SceneType::EventRankingScene; ++i) Run(1);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::EventRankingScene);
  for (const auto& [eventId, ranking] : {std::pair{2u, Tarsk::RANKING_TYPE::POINT}, {3u, Tarsk::RANKING_TYPE::MEMBER}, {4u, Tarsk::RANKING_TYPE::POINT}})
    EXPECT_EQ(MultiRestart::RankingTypeOf(eventId), ranking) << eventId;
}

TEST_P(MultiScreensRulesTest, CreationDialogDropsTheExcludedLevelAndRefusesAnEmptyChoice) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  Lumeva::MultiEventRoomCreationDialog::StoreSelection(Lumeva::MultiJoinType::NORMAL, {LIVE_LEVEL::NORMAL});
  OpenSelection(top);
  top->SelectionView()->JoinButton()->SimulateClick();
  Frames(2);
  auto* dialog = top->SelectionView()->CreationDialog();
  ASSERT_NE(dialog, nullptr);
  // The event leaves NORMAL out: its toggle is hidden, and the stored NORMAL alone is no choice.
  EXPECT_FALSE(dialog->ToggleOf(LIVE_LEVEL::NORMAL)->sceneObject()->activeSelf());
  dialog->ClickOk();
  EXPECT_EQ(dialog->LastMessage(), Tarsk::TextMstTable::GetText("EventTop_Multi_RoomCreateDialog_Error"));
  EXPECT_TRUE(dialog->IsOpened());
  dialog->ClickToggle(LIVE_LEVEL::HARD);
  dialog->ClickToggle(LIVE_LEVEL::MASTER);
  EXPECT_EQ(dialog->DifficultyList(), (Lumeva::Multi::LevelMap{{LIVE_LEVEL::HARD, true}, {LIVE_LEVEL::MASTER, true}}));
}

TEST_P(MultiScreensRulesTest, IllegalPlayDialogCountsTheSecondsDownAndClosesAtTheEnd) {
  auto* dialog = Lumeva::MultiDialogs::Create<Lumeva::MultiIllegalPlayDialog>("multi/MultiIllegalPlayDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Initialize(0);  // nothing to count
  EXPECT_EQ(dialog->RemainSeconds(), 0);
  dialog->Initialize(3);
  dialog->Open();
  EXPECT_EQ(dialog->PenaltyTimeText(), "00:00:03");
  Frames(70);  // the frames of its opening, then a second
  EXPECT_EQ(dialog->RemainSeconds(), 2);
  EXPECT_EQ(dialog->PenaltyTimeText(), "00:00:02");
  Frames(60);
  EXPECT_EQ(dialog->RemainSeconds(), 1);
  EXPECT_TRUE(dialog->IsOpened());
  Frames(90);
  EXPECT_EQ(dialog->RemainSeconds(), 0);
  EXPECT_EQ(dialog->PenaltyTimeText(), "00:00:00");
  Frames(30);
  EXPECT_FALSE(dialog->IsOpened());
}

TEST_P(MultiScreensRulesTest, ARunningPenaltyOpensThePenaltyDialogInsteadOfTheSelection) {
  TextDialog();
  const auto eventData = Tarsk::MngEventData::GetEventData(2);
  ASSERT_TRUE(eventData);
  // The server holds the penalty of an earlier drop-out; the top's reload reads it.
  ScriptEvent(R"({"penalty_remaining_time":)" + std::to_string(Fenlow::GameTime::NowUnixTime() + 2 * 86400 + 3600) + "}");
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  Frames(10);
  top->SelectionButton()->SimulateClick();
  Frames(10);
  EXPECT_FALSE(top->SelectionView()->IsOpen());
  EXPECT_EQ(OpenTextDialogId(), "MultiPenalty");
  EXPECT_NE(Tarsk::TextDialog::Object()->MessageText().find("2.01:0"), std::string::npos) << Tarsk::TextDialog::Object()->MessageText();
  Tarsk::TextDialog::Close();
  Frames(30);
  // Once the penalty is over the selection opens.
  eventData->MultiPenaltyTime = Fenlow::GameTime::CreateLocal(Fenlow::GameTime::NowUnixTime() - 1);
  OpenSelection(top);
  EXPECT_TRUE(top->SelectionView()->IsOpen());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// A live whose points were halved for a low ratio of good judgements: the result panel tells
// it once, with the halving's caution.
TEST_P(MultiScreensRulesTest, TheResultPanelShowsTheHalvingCautionOnce) {
  TextDialog();
  FillResults();
  MultiEventLiveResult::IsOpenCautionDialog() = true;
  auto* panel = Panel("multi/MultiEventLiveResult")->GetComponent<MultiEventLiveResult>();
  ASSERT_NE(panel, nullptr);
  panel->Initialize();
  Frames(3);
  EXPECT_EQ(OpenTextDialogId(), "Multi_Result_Playing_Caution");
  EXPECT_FALSE(MultiEventLiveResult::IsOpenCautionDialog());
  Tarsk::TextDialog::Close();
  Frames(30);
  panel->Initialize();
  Frames(3);
  EXPECT_EQ(OpenTextDialogId(), "");
}

TEST_P(MultiScreensRulesTest, TheDroppedOutWarningShowsOnceAfterTheFirstVisit) {
  TextDialog();
  const auto eventData = Tarsk::MngEventData::GetEventData(2);
  ASSERT_TRUE(eventData);
  ScriptEvent(R"({"is_disconnected":1})");
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  Frames(20);
  EXPECT_EQ(OpenTextDialogId(), "MultiPenaltyWarning");
  EXPECT_FALSE(eventData->MultiIsDisconnected);
  EXPECT_TRUE(Tarsk::MngSaveData::EventSaveData().FirstTransitionEventIdList().size() == 1u);
  EXPECT_FALSE(top->IsFirstTransition());
  Tarsk::TextDialog::Close();
  Frames(30);
  EXPECT_EQ(OpenTextDialogId(), "");
  // The next visit shows neither.
  top = OpenTop();
  ASSERT_NE(top, nullptr);
  Frames(20);
  EXPECT_EQ(OpenTextDialogId(), "");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(MultiScreensRulesTest, TheForwardReloadAsksForTheEventStampsAndMissionsAndBackClosesTheSelectionFirst) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  Frames(10);
  std::vector<std::string> routes;
  for (const auto& a : (*server)->Attempts()) routes.push_back(a.route);
  for (const char* call : {"event_get", "get_stamp", "mission_get"})
    EXPECT_EQ(std::count(routes.begin(), routes.end(), call), 1) << call;
  // The back key (and the header's back button) closes an open selection; the scene stays.
  top->SelectionButton()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(top->SelectionView()->IsOpen());
  top->OnBackKey();
  Frames(2);
  EXPECT_FALSE(top->SelectionView()->IsOpen());
  Frames(12);  // the close
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::MultiEventTopScene);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(MultiScreensRulesTest, AFailedEventRequestStillCompletesTheReload) {
  ::Testing::ApiAnswer refused;
  refused.code = static_cast<std::int32_t>(Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED);
  (*server)->Script("event_get", refused);
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  Frames(10);
  // The top shows the client's copy of the event and takes input.
  EXPECT_FALSE(top->TopView()->LeftTopPanel().TermText->GetText().empty());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(MultiScreensRulesTest, TheTopViewShowsTheEventAndHidesItsEffectsWhileTheSelectionIsOpen) {
  const auto eventData = Tarsk::MngEventData::GetEventData(2);
  ASSERT_TRUE(eventData);
  ScriptEvent(R"({"help_count":7})");
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* view = top->TopView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->RightTopPanel().Helper->Count()->GetText(), "7");
  EXPECT_FALSE(view->RightTopPanel().Helper->Count()->TextMesh()->richText());
  EXPECT_EQ(view->LeftTopPanel().TermText->GetText(), Lumeva::EventTopViewBase::TermText(*eventData));
  EXPECT_TRUE(view->LeftTopPanel().Logo->sceneObject()->activeSelf());
  EXPECT_TRUE(view->DeckEditButton()->enabled());
  const auto effectsShown = [view] {
    auto* effects = view->sceneObject()->transform()->Find("Effects/Sparkle0");
    return effects && effects->sceneObject()->activeSelf();
  };
  EXPECT_TRUE(effectsShown());
  top->SelectionButton()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(top->SelectionView()->IsOpen());
  EXPECT_FALSE(effectsShown());
  top->OnBackKey();
  Frames(3);
  EXPECT_FALSE(top->SelectionView()->IsOpen());
  EXPECT_TRUE(effectsShown());
  for (int i = 0; i < 60 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);  // the close
  // The bonus details open the event's bonus dialog.
  view->LeftBottomPanel().BonusDetailsButton->SimulateClick();
  Frames(10);
  auto* bonus = top->BonusDetailDialog();
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->IsOpened());
  // It covers the top: a tap on the selection button's place behind it opens nothing until
  // it is closed.
  const Engine::Vector2 selection = ScreenMiddle(top->SelectionButton());
  TapAt(selection);
  Frames(3);
  EXPECT_FALSE(top->SelectionView()->IsOpen()) << "the selection opened behind the dialog";
  EXPECT_TRUE(bonus->IsOpened());
  bonus->EscapeButton()->SimulateClick();
  for (int i = 0; i < 60 && !(bonus->IsClosed() && Tarsk::InputManager::LockCount() == 0); ++i) Frames(1);
  ASSERT_TRUE(bonus->IsClosed());
  TapAt(selection);
  Frames(3);
  EXPECT_TRUE(top->SelectionView()->IsOpen()) << "the tap's place is the selection button's";
}

TEST_P(MultiScreensRulesTest, HelperRewardsOpenOnThePeriodOfTheHelperMissions) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(
      "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,master_mission_reward_id,priority,"
      "master_release_label_id\n"
      "1,helps,,EVENT_MULTI,0,MULTI_EVENT_HELP_TIMES,[],3,1,1,1\n"
      "2,daily helps,,EVENT_MULTI_DAILY,0,MULTI_EVENT_HELP_TIMES,[],1,1,1,1\n"
      "3,daily ranks,,EVENT_MULTI_DAILY,0,MULTI_EVENT_RANK_TIMES,[],1,1,1,1\n"
      "4,no reward,,EVENT_MULTI_DAILY,0,MULTI_EVENT_HELP_TIMES,[],1,0,1,1\n"));
  constexpr std::int64_t now = 1'800'000'000;
  const auto mission = [](std::uint32_t id, std::int64_t receiveUntil = 0) {
    Tarsk::ProtocolData::Mission m;
    m.master_mission_id = id;
    auto data = std::make_shared<Tarsk::MissionData>(m);
    if (receiveUntil != 0) data->ReceiveExpireTime = Fenlow::GameTime::CreateLocal(receiveUntil);
    return data;
  };
  using Period = Lumeva::MissionTabPeriodType;
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Tarsk::MissionData>> missions;
    Period period;
  };
  const Case cases[] = {
      {"no missions", {}, Period::Invalid},
      {"a whole-event helper mission", {mission(1)}, Period::Main},
      {"a daily one wins", {mission(1), mission(2)}, Period::Daily},
      {"a daily one past its receive time", {mission(1), mission(2, now - 1)}, Period::Main},
      {"a daily one still receivable", {mission(2, now + 60)}, Period::Daily},
      {"not a helper mission", {mission(3)}, Period::Invalid},
      {"not shown (no reward)", {mission(4)}, Period::Invalid},
  };
  for (const auto& c : cases) EXPECT_EQ(MultiEventTopScene::HelperRewardPeriod(c.missions, now), c.period) << c.name;
}

TEST_P(MultiScreensRulesTest, TheBoostChosenOnThePlayAgainPanelIsWhatTheNextLiveCosts) {
  FillResults();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(ReadMst("live")));
  Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return 35; });
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  panel->Initialize({2, 0, 0, -1});
  auto* button = panel->BoostButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ValueText()->GetText(), "10") << "the first boost's LP";
  const auto openDialog = [&] {
    button->Button()->SimulateClick();
    for (int i = 0; i < 60 && !(panel->BoostDialog() && panel->BoostDialog()->IsOpened()); ++i) Run(1);
    return panel->BoostDialog();
  };
  auto* dialog = openDialog();

  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->TimerArea()->activeSelf()) << "the room's count-down shows beside the choice";
  EXPECT_EQ(dialog->Value(), 1);
  dialog->ToEnd(true);
  dialog->OkButton()->SimulateClick();
  Run(30);
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, 4);
  EXPECT_EQ(button->ValueText()->GetText(), "40");
  EXPECT_FALSE(dialog->IsOpened());

  // 40 LP is more than the 35 held: play again goes to the recovery and the room keeps waiting.
  panel->LiveButton()->SimulateClick();
  Run(10);
  EXPECT_EQ(room->local.status, PlayerStatus::Result);
  EXPECT_FALSE(panel->Timer()->IsPaused());
  Lumeva::StaminaChargeScene::Destroy();
  Run(3);

  // The dialog opens again on the stored boost; back to 30 LP, and the player plays again.
  ASSERT_EQ(openDialog(), dialog);
  EXPECT_EQ(dialog->Value(), 4);
  dialog->Step(-1);
  dialog->OkButton()->SimulateClick();
  Run(30);
  EXPECT_EQ(button->ValueText()->GetText(), "30");
  panel->LiveButton()->SimulateClick();
  Run(3);
  EXPECT_EQ(room->local.status, PlayerStatus::Waiting);
  EXPECT_TRUE(panel->Timer()->IsPaused());
}

TEST_P(MultiScreensRulesTest, ThePanelsLpStopsAtTheExcessCapWithAPlus) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nEXCESS_STAMINA,50,1\n"));
  FillResults();
  auto* panel = Panel("multi/MultiRestart")->GetComponent<MultiRestart>();
  ASSERT_NE(panel, nullptr);
  room->room.roomTime = 40;
  const std::int32_t max = Tarsk::MngStaminaData::MaxStamina();
  for (const auto& [lp, shown] : std::vector<std::pair<std::int32_t, std::string>>{{30, "30"}, {50, "50"}, {86, "50+"}}) {
    Tarsk::StaminaUtils::Settings::SetStaminaSource([lp = lp] { return lp; });
    panel->UpdateStamina();
    EXPECT_EQ(panel->LpText()->GetText(), Tarsk::TextMstTable::GetText("Header_Lp_TextTag", shown, max)) << lp;
  }
}

// The room entries' LP check, against the game server: short of LP every way into a room opens
// the recovery instead; recovered, the same button opens its dialog. No lock or indicator stays.
TEST_P(MultiScreensRulesTest, ShortOfLpTheRoomEntriesGoToTheRecoveryAndARecoveredPlayerGetsIn) {
  // The recovery lists the shipped recovery items the server's player holds.
  Tarsk::SampleTesting::LoadEveryShippedTable();
  Tarsk::MngEventData::CreateWithMst();
  Tarsk::MngItemData::Init();  // listening before the account arrives
  bool user = false;
  Tarsk::MngLoginData::SendGetUserData(System::Action<>([&user] { user = true; }));
  for (int i = 0; i < 300 && !user; ++i) Frames(1);
  ASSERT_TRUE(user);
  Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return Tarsk::MngStaminaData::Stamina(); });
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({5, Fenlow::GameTime::NowUnixTime()});
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  auto* view = top->SelectionView();
  const auto settled = [this] {
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      auto* scene = Lumeva::StaminaChargeScene::Instance();
      if (scene && scene->SelectItemDialog() && scene->SelectItemDialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0) return scene;
    }
    return static_cast<Lumeva::StaminaChargeScene*>(nullptr);
  };
  const auto closeRecovery = [this](Lumeva::StaminaChargeScene* scene) {
    scene->SelectItemDialog()->OnClickEscapeButton();
    for (int i = 0; i < 120 && scene->SelectItemDialog()->IsOpened(); ++i) Frames(1);
    Frames(10);
  };
  for (auto* entry : {view->JoinButton(), view->CreateButton(), view->SearchButton()}) {
    entry->SimulateClick();
    auto* scene = settled();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(view->CreationDialog(), nullptr);
    EXPECT_EQ(view->SearchDialog(), nullptr);
    closeRecovery(scene);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }

  // The recovery the server grants: the LP covers the boost and the creation dialog opens.
  const auto recover = [&](const char* why) -> bool {
    view->CreateButton()->SimulateClick();
    auto* scene = settled();
    if (scene == nullptr) return false;
    const auto& items = scene->SelectItemDialog()->ConsumeItemList();
    const auto drink = std::find_if(items.begin(), items.end(), [](const Lumeva::ConsumeItemData& d) { return !d.IsGEM() && d.HasAmount > 0; });
    EXPECT_NE(drink, items.end()) << why;
    if (drink == items.end()) return false;
    Lumeva::ConsumeItemData use = *drink;
    use.ConsumptionAmount = 1;
    const auto sent = (*server)->AttemptCount();
    scene->OnStaminaRecover(use);
    for (int i = 0; i < 300 && (*server)->AttemptCount() == sent; ++i) Frames(1);
    for (int i = 0; i < 300 && Tarsk::Network::LoadingIndicator::Count() + Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
    Frames(5);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << why;
    EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 0) << why;
    Tarsk::SystemDialog::Close();
    Lumeva::StaminaChargeScene::Destroy();
    Frames(5);
    return true;
  };
  ASSERT_TRUE(recover("granted"));
  EXPECT_GE(Tarsk::MngStaminaData::Stamina(), 55) << "the drink's 50 LP, as the server counts them";
  view->CreateButton()->SimulateClick();
  Frames(4);
  ASSERT_NE(view->CreationDialog(), nullptr);
  EXPECT_TRUE(view->CreationDialog()->IsOpened());
  view->CreationDialog()->Close();
  Frames(20);

  // A refused recovery keeps the player out, and lets go of the lock and the indicator as well.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({5, Fenlow::GameTime::NowUnixTime()});
  ::Testing::ApiAnswer refused;
  refused.code = 20;  // not enough items
  (*server)->Script("item_use", refused);
  ASSERT_TRUE(recover("refused"));
  EXPECT_FALSE(view->CreationDialog()->IsOpened());
}

// The selection view's boost: its LP cost at once, and the next room entry's LP check.
TEST_P(MultiScreensRulesTest, TheSelectionsBoostChangesItsCostAndTheNextLpCheck) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(ReadMst("live")));
  Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return 35; });
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  OpenSelection(top);
  auto* view = top->SelectionView();
  EXPECT_EQ(view->LpCostText()->GetText(), Tarsk::TextMstTable::GetText("EventTop_Multi_UseLp", 10));
  view->BoostButton()->SimulateClick();
  for (int i = 0; i < 60 && !(view->BoostDialog() && view->BoostDialog()->IsOpened()); ++i) Frames(1);
  ASSERT_NE(view->BoostDialog(), nullptr);
  EXPECT_FALSE(view->BoostDialog()->TimerArea()->activeSelf());
  view->BoostDialog()->ToEnd(true);
  view->BoostDialog()->OkButton()->SimulateClick();
  Frames(30);
  EXPECT_EQ(view->LpCostText()->GetText(), Tarsk::TextMstTable::GetText("EventTop_Multi_UseLp", 40));
  view->CreateButton()->SimulateClick();
  Frames(30);
  EXPECT_EQ(view->CreationDialog(), nullptr) << "40 LP is more than the 35 held";
  ASSERT_NE(Lumeva::StaminaChargeScene::Instance(), nullptr);
  Lumeva::StaminaChargeScene::Destroy();
  Frames(3);
}

// The event deck's live button over the top: with a complete deck the screen leaves and the top
// comes back with its live selection open; the back button brings the top back with it closed.
TEST_P(MultiScreensRulesTest, TheEventDecksLiveButtonReturnsToTheTopsLiveSelection) {
  for (const char* art : {"UI/DeckEdit", "UI/DeckConfirm", "UI/Menus", "UI/Cards", "UI/Growth"})
    if (fs::exists(fs::path(LUMEVA_UI_BUILT) / art)) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards", ".json");
  ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
  std::vector<Tarsk::ProtocolData::Card> owned;
  std::vector<std::uint64_t> ids;
  for (const auto& row : Tarsk::CardMstTable::Items()) {
    if (!row || owned.size() == 9) continue;
    Tarsk::ProtocolData::Card card;
    card.id = owned.size() + 1;
    card.master_card_id = row->Id();
    owned.push_back(card);
    ids.push_back(owned.size());
  }
  ASSERT_EQ(owned.size(), 9u);
  Tarsk::MngCardData::SetCardDataList(owned);
  Tarsk::ProtocolData::Deck deck;
  deck.slot = Tarsk::MngDeckData::MultiEventDeckSlot;
  deck.main_card_ids = ids;
  Tarsk::MngDeckData::SetDeckData(deck);
  const auto openDeck = [this] {
    MultiEventTopScene::Instance()->PushDeckEditScene();
    for (int i = 0; i < 120 && !(SceneController::TopSceneType() == SceneType::EventDeckEditScene && !SceneController::IsSwitching() &&
                                 Lumeva::EventDeckEditScene::Instance() && !Tarsk::InputManager::Locks());
         ++i)
      Frames(1);
    return Lumeva::EventDeckEditScene::Instance();
  };
  const auto backOnTop = [this] {
    for (int i = 0; i < 240 && !(SceneController::TopSceneType() == SceneType::MultiEventTopScene && !SceneController::IsSwitching() &&
                                 MultiEventTopScene::Instance() && !Tarsk::InputManager::Locks());
         ++i)
      Frames(1);
    Frames(3);
    return MultiEventTopScene::Instance();
  };
  ASSERT_NE(OpenTop(), nullptr);
  auto* scene = openDeck();
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->Controller()->IsEmptyDeck());
  scene->OnBack();
  auto* top = backOnTop();
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->SelectionView()->IsOpen()) << "the back button leaves the selection closed";
  scene = openDeck();
  ASSERT_NE(scene, nullptr);
  scene->Controller()->LiveButton()->SimulateClick();
  top = backOnTop();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->EventId(), 2u) << "the top keeps its event";
  EXPECT_TRUE(top->SelectionView()->IsOpen());
}

// A matched player's card panel: the card from the player's published record (evolved when
// its evolution count reaches the card's rarity), its attribute frame, rarity steps and level;
// an empty seat hides all of it.
TEST_P(MultiScreensRulesTest, TheMatchPlayerPanelShowsAPublishedLeaderCardOrAnEmptySeat) {
  auto* object = Engine::SceneTemplate::Load("multi/MatchPlayerInfomation")->Instantiate(Root());
  ASSERT_NE(object, nullptr);
  auto* panel = object->GetComponent<Tarsk::MatchPlayerInfomation::Panel>();
  ASSERT_NE(panel, nullptr);
  const auto card = Tarsk::CardMstTable::Get(1002);  // an SR card of type PURE
  ASSERT_NE(card, nullptr);
  Tarsk::MatchPlayerInfomation::InfoData info;
  info.CardId = 1002;
  info.CardLevel = 47;
  info.EvolveCount = 2;
  panel->SetUI(*card, info);
  Frames(3);
  EXPECT_TRUE(panel->ParamObject()->activeSelf());
  EXPECT_EQ(panel->ShownRarityCount(), 2);
  EXPECT_EQ(panel->ParamWordText()->GetText(), Tarsk::TextMstTable::GetText("CardIcon_LvWord"));
  EXPECT_EQ(panel->ParamText()->GetText(), "47");
  EXPECT_EQ(panel->AttrWindow()->sprite(), panel->AttrTypeSprite(2));
  ASSERT_NE(panel->CharaImage()->sprite(), nullptr);
  EXPECT_NE(panel->CharaImage()->sprite(), panel->EmptySprite());

  panel->SetEmptyUI();
  EXPECT_FALSE(panel->ParamObject()->activeSelf());
  EXPECT_EQ(panel->ShownRarityCount(), 0);
  EXPECT_EQ(panel->CharaImage()->sprite(), panel->EmptySprite());
  EXPECT_EQ(panel->AttrWindow()->sprite(), panel->AttrTypeSprite(0));
  EXPECT_FALSE(panel->RoleImage()->sceneObject()->activeSelf());
}

// The penalty window counts the time its opener gives down twice a second (the hours of the
// part below a day), closes itself once none is left, and without a getter as soon as it is open.
TEST_P(MultiScreensRulesTest, ThePenaltyWindowCountsItsTimeDownAndClosesWhenItIsOver) {
  auto* window = Lumeva::MultiDialogs::Create<Tarsk::MultiPenaltyWindow>(Tarsk::MultiPenaltyWindow::kTemplateName);
  ASSERT_NE(window, nullptr);
  std::int32_t left = 86400 + 3723;
  window->RemainingSecondsGetter = [&left] { return left; };
  window->Open();
  Frames(30);
  ASSERT_TRUE(window->IsOpened());
  EXPECT_EQ(window->UnlockTimeText()->GetText(), "01:02:03");
  EXPECT_EQ(window->TitleText()->GetText(), Tarsk::TextMstTable::GetText("LiveSelect_PenaltyTitle"));
  left = 59;
  Frames(31);
  EXPECT_EQ(window->UnlockTimeText()->GetText(), "00:00:59");
  left = 0;
  Frames(31);
  Frames(30);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(window->IsCounting()) << "closing stops the count";

  window->RemainingSecondsGetter = nullptr;
  window->Open();
  Frames(31);
  Frames(30);
  EXPECT_TRUE(window->IsClosed());

  // Its close button closes it while time is left.
  left = 30;
  window->RemainingSecondsGetter = [&left] { return left; };
  window->Open();
  Frames(30);
  ASSERT_TRUE(window->IsOpened());
  window->EscapeButton()->SimulateClick();
  Frames(30);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(window->IsCounting());
}

INSTANTIATE_TEST_SUITE_P(Screen, MultiScreensRulesTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace

// ---- the same walk against the loopback room server, with three bots ----

namespace {

class MultiScreensRoomServerTest : public MultiScreensTest {
 protected:
  void SetUp() override {
    MultiScreensTest::SetUp();
    ::Testing::RoomPeerOptions options;
    options.authSalt = Lumeva::MultiPlayProtocol::AuthSalt();
    options.lifeTime = std::chrono::seconds(120);
    peer = std::make_unique<::Testing::RoomPeer>(options);
    Lumeva::RoomServiceManager::SetDefaultServer(*Lumeva::Multi::RoomServerAddress::Parse(peer->Url()), "test");
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
        "id,value,master_release_label_id\nMULTI_PRIVATE_ROOM_PASS_COUNT,6,1\n"
        "MULTI_PRIVATE_ROOM_PASS,ABCDEFGHJKLMNPQRSTUVWXYZ23456789,1\nMULTI_LIVE_TIME_OUT,30,1\nEXCESS_STAMINA,999,1\n"));
    Tarsk::ProtocolData::User user;
    user.id = 100001;
    user.name = "Hikari";
    user.exp = 150;
    Tarsk::MngUserData::UserData(Tarsk::UserData(user));
    access = Lumeva::Multi::ManagerRoomAccess::Install();
  }
  void TearDown() override {
    Lumeva::MultiPlayManager::Release();
    access.reset();
    peer.reset();
    MultiScreensTest::TearDown();
  }
  // Frames with a little real time between them until `done` holds (at most a minute: the
  // sanitizer build on a loaded machine is slow).
  template <class P>
  bool Until(P done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  int Bot(const std::string& userId, const std::string& name, std::uint32_t card) {
    const int bot = peer->AddBot(userId);
    EXPECT_TRUE(peer->BotJoin(bot, Lumeva::MultiPlayManager::RoomName()));
    Lumeva::Multi::PropertyTable profile;
    using Keys = Lumeva::MultiPlayProtocol::PlayerConst;
    profile.Set(Keys::Name, name);
    profile.Set(Keys::UserId, userId);
    profile.SetInt(Keys::Rank, 30);
    Tarsk::MatchPlayerInfomation::InfoData info;
    info.CardId = card;
    profile.Set(Keys::LeaderCardInfo, info.ToJson());
    profile.SetInt(Keys::PlayerStatus, static_cast<std::int32_t>(PlayerStatus::MatchWaiting));
    peer->BotSetProperties(bot, profile);
    return bot;
  }
  std::unique_ptr<::Testing::RoomPeer> peer;
  std::shared_ptr<Lumeva::Multi::ManagerRoomAccess> access;
};

TEST_P(MultiScreensRoomServerTest, PrivateRoomCreationToMatchingWithThreeBots) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->OnCreatePrivateRoom(LIVE_LEVEL::EXPERT);
  ASSERT_TRUE(Until([&] {
    return access->InRoom() && top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf() && !top->sceneObject()->activeSelf();
  })) << top->LastMessage();
  auto* view = top->MatchingScene()->View();
  const std::string roomName = Lumeva::MultiPlayManager::RoomName();
  ASSERT_FALSE(roomName.empty());
  EXPECT_EQ(view->RoomId()->GetText(), roomName);
  EXPECT_TRUE(view->IsPrivateRoom);
  EXPECT_FALSE(view->Content(0)->IsEmpty);  // the host's own seat
  auto entered = std::make_shared<int>(0);
  auto original = access->handlers.playerEntered;
  access->handlers.playerEntered = [entered, original] {
    ++*entered;
    original.Call();
  };
  Bot("200001", "Sora", 1002);
  Bot("200002", "Mei", 1003);
  Bot("200003", "<i>Rin</i>", 1004);
  ASSERT_TRUE(Until([view] {
    for (int seat = 0; seat < 4; ++seat)
      if (view->Content(seat)->IsEmpty) return false;
    return view->Content(3)->NameText()->GetText() == "<i>Rin</i>";
  })) << access->Players().size() << " players";
  EXPECT_EQ(*entered, 3);
  EXPECT_TRUE(view->Content(0)->HostMark()->activeSelf());
  // The host starts: the decision reaches this client back through the server.
  view->StartButton()->SimulateClick();
  ASSERT_TRUE(Until([view] { return view->IsDecided(); }));
  ASSERT_TRUE(Until([&] {
    const auto room = peer->Room(roomName);
    return room && !room->open;
  }));
  // The master's move comes back through the server to every client and frees the input.
  EXPECT_TRUE(Until([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(Until([] { return MultiEventLiveResult::CachedParticipantUserIdList().size() == 4u; })) << [&] {
    std::string l;
    for (const auto& x : peer->Log()) l += x + "; ";
    return l;
  }();
}

// An attempt made while the last connection is still open, or still closing, waits for its
// end before it connects: the service refuses a connect meanwhile.
TEST_P(MultiScreensRoomServerTest, AnAttemptWaitsForTheLastConnectionToEndBeforeItConnects) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  const auto inMatching = [&] {
    return access->InRoom() && top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf() && !top->sceneObject()->activeSelf();
  };
  // Still connected: a connection of an earlier attempt that was never dropped.
  auto connected = std::make_shared<std::optional<bool>>();
  access->Connect(Tarsk::MngUserData::UserId(), "", [connected](bool ok) { *connected = ok; });
  ASSERT_TRUE(Until([&] { return connected->has_value(); }));
  ASSERT_TRUE(**connected);
  top->OnCreatePrivateRoom(LIVE_LEVEL::EXPERT);
  ASSERT_TRUE(Until(inMatching)) << top->LastMessage();

  // Still closing: the matching's back leaves and disconnects, and the next attempt follows at once.
  top->MatchingScene()->View()->OnBackButtonClick();
  ASSERT_EQ(Lumeva::RoomServiceManager::Instance()->NetworkingClient().State(), Lumeva::Multi::ClientState::Disconnecting);
  ASSERT_TRUE(top->sceneObject()->activeSelf());
  top->OnCreatePrivateRoom(LIVE_LEVEL::HARD);
  ASSERT_TRUE(Until(inMatching)) << top->LastMessage();
  EXPECT_EQ(access->Room().level, LIVE_LEVEL::HARD);
  EXPECT_TRUE(top->LastMessage().empty()) << top->LastMessage();
}

// A rank published again (after a rank-up) reaches the room server as the player's rank.
TEST_P(MultiScreensRoomServerTest, ARepublishedRankReachesTheRoom) {
  auto* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->OnCreatePrivateRoom(LIVE_LEVEL::EXPERT);
  ASSERT_TRUE(Until([&] { return access->InRoom() && top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf(); }))
      << top->LastMessage();
  access->PublishRank(42);
  const std::string roomName = Lumeva::MultiPlayManager::RoomName();
  EXPECT_TRUE(Until([&] {
    const auto room = peer->Room(roomName);
    if (!room) return false;
    for (const auto& p : room->players)
      if (!p.bot && p.properties.GetInt(Lumeva::MultiPlayProtocol::PlayerConst::Rank) == 42) return true;
    return false;
  }));
}

INSTANTIATE_TEST_SUITE_P(Screen, MultiScreensRoomServerTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace

