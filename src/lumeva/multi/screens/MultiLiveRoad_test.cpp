// lumeva: compile alone (a heavy file: the whole road of a multiplayer live in one test)
// The road of a multiplayer live, headless: this client creates a private room from the multi
// event top, three bots of the loopback room server join the matching, the host starts, every
// member moves into the live through the room, the live's loading card covers the move, the
// real live scene plays the chart with scripted fingers while the room carries everyone's
// combo, the end goes through the room and the game server peer (multi_live_end), and the live
// result opens on the room's shared result and ends on the play-again panel.
#include "engine/Application.h"
#include <gtest/gtest.h>

#include "lumeva/liverestart/LiveRestartSelectScene.h"

#include "system/Json.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/CueSheet.h"
#include "engine/net/WebRequest.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/live/HeadlessLiveSound.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/live/testing/ScriptedFingers.h"
#include "lumeva/liveresult/LiveResultScene.h"
#include "lumeva/liveresult/LiveResultUIController.h"
#include "lumeva/multi/core/MultiLiveFlow.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "lumeva/multi/screens/ManagerRoomAccess.h"
#include "lumeva/multi/screens/MultiEventTop.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "peers/room/RoomBots.h"
#include "peers/room/RoomPeer.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/sound/SoundMstData.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
namespace Live = Lumeva::Scenes::Live;
using Lumeva::MultiPlayManager;
using Lumeva::MultiPlayProtocol;
using Tarsk::LIVE_LEVEL;
using Tarsk::SceneController;
using Tarsk::SceneType;
using Status = MultiPlayProtocol::PlayerStatus;

constexpr std::uint64_t kUser = 100001;
constexpr std::uint32_t kLiveId = 41;

// Sprites from the build's pictures.
class MultiLiveRoadSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    const auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

// A bot's live: it misses every `missEvery`-th of `notes` notes.
Live::MultiLiveResultProtocolData MultiLiveRoadBotResult(std::uint64_t userId, std::int32_t notes, std::int32_t missEvery) {
  Live::MultiLiveResultProtocolData r;
  r.UserId = userId;
  std::int32_t combo = 0;
  for (std::int32_t i = 1; i <= notes; ++i) {
    if (i % missEvery == 0) {
      combo = 0;
      ++r.Miss;
    } else {
      ++r.Perfect;
      r.MaxCombo = std::max(r.MaxCombo, ++combo);
    }
  }
  r.Score = r.Perfect * 220;
  r.CalcedScore = r.Score + missEvery;
  return r;
}

class MultiLiveRoadTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    logWatch = Engine::Log::Handler([this](const std::string& message, const std::string&, Engine::LogType type) {
      if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(message);
    });
    Engine::Log::AddAllThreadsHandler(logWatch);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    for (const char* art : {"UI/Multi", "UI/Event", "UI/Nodes", "UI/Live", "UI/LiveResult", "UI/LiveLoading", "UI/LiveRestart"})
      if (fs::exists(fs::path(LUMEVA_UI_BUILT) / art)) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveLoading", "UI/LiveLoading", ".json");  // the card's timeline
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the event top's card icons
    Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                      content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      if (path.find('/') == std::string::npos) return scenes(path);
      auto own = content(path);
      return own ? own : built(path);
    });
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    // The screen's fade layer, as over the client's screens.
    Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Load("anim/Fade")->Instantiate());
    // The sample's game settings (the default frame rate a live gives back as it is left).
    fs::create_directories(Engine::Application::resourcesPath());
    fs::copy_file(fs::path(LUMEVA_UI_CONTENT) / "../resources/GameSettings.json",
                  Engine::Application::resourcesPath() / "GameSettings.json", fs::copy_options::overwrite_existing);
    Tarsk::SampleTesting::LoadEveryShippedTable();
    // One live the host can pick for the event, so the pictures repeat.
    {
      std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "live.csv", std::ios::binary);
      std::string line, rows;
      std::getline(in, line);
      rows = line + "\n";
      while (std::getline(in, line))
        if (line.rfind(std::to_string(kLiveId) + ",", 0) == 0) rows += line + "\n";
      ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(rows));
    }
    // No level of the events is kept out of their rooms, so the room is made at normal.
    {
      std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "multievent_setting.csv", std::ios::binary);
      std::string line, rows;
      while (std::getline(in, line)) {
        if (const auto at = line.find(",NORMAL,3,60,"); at != std::string::npos) line.replace(at, 8, ",NONE,");
        rows += line + "\n";
      }
      ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MultieventSettingMstTable>(rows));
      ASSERT_EQ(Tarsk::MultieventSettingMstTable::Get(2)->ExclusionLevel(), LIVE_LEVEL::NONE);
    }
    Tarsk::MngSaveData::ReloadSaveData();
    Tarsk::MngLiveData::Init();
    Tarsk::MngLiveData::CreateWithMst();
    Tarsk::ProtocolData::Deck deck;
    deck.slot = Tarsk::MngDeckData::MultiEventDeckSlot;
    deck.main_card_ids = {1, 2, 3, 4, 5};
    Tarsk::MngDeckData::SetDeckData(deck);
    // The main deck: card 1 (master 1001) carries the multiplayer event's card bonus.
    Tarsk::ProtocolData::Deck mainDeck;
    mainDeck.slot = 1;
    mainDeck.main_card_ids = {1, 2};
    Tarsk::MngDeckData::SetDeckData(mainDeck);
    Tarsk::MngEventData::Init();
    Tarsk::MngEventData::CreateWithMst();
    std::vector<Tarsk::ProtocolData::Card> owned;
    for (std::uint32_t i = 0; i < 5; ++i) {
      Tarsk::ProtocolData::Card card;
      card.id = i + 1;
      card.master_card_id = 1001 + i;
      owned.push_back(card);
    }
    Tarsk::MngCardData::SetCardDataList(owned);
    Tarsk::SpriteLoader::SetSource(std::make_shared<MultiLiveRoadSprites>());
    Tarsk::StaminaUtils::Settings::SetStaminaSource([] { return 86; });
    Tarsk::ProtocolData::User user;
    user.id = kUser;
    user.name = "Hikari";
    user.favorite_master_card_id = 1001;
    user.exp = 150;
    user.main_deck_slot = 1;
    Tarsk::MngUserData::UserData(Tarsk::UserData(user));
    Tarsk::ProtocolData::Stamina lp;
    lp.stamina = 86;
    Tarsk::MngStaminaData::UpdateStaminaProtocolData(lp);

    // The game server peer answers the live's calls.
    Tarsk::Protocol::Create();
    ::Testing::ApiPeerOptions apiOptions;
    apiOptions.content = LUMEVA_CONTENT_DIR;
    // The live-end request comes after the whole live: the peer lives as long as the room's
    // (its default minute is past on a loaded machine before the live has ended).
    apiOptions.lifeTime = std::chrono::seconds(300);
    api = std::make_unique<::Testing::ApiPeer>(
        ::Testing::ApiPeerKeys{std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                               std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()), MirqGameLib::SigningSettings::Key()},
        apiOptions);
    Tarsk::Network::ClientInfo info;
    info.ClientVersion = "3.1.0";
    Tarsk::Network::ClientInfoPort::Set(info);
    api->ExpectClientVersion("3.1.0");
    Tarsk::Protocol::Engine().SetServerUrl(api->BaseUrl());
    Tarsk::Protocol::SetUserId(kUser);

    // The loopback room server and the client's room access.
    ::Testing::RoomPeerOptions options;
    options.authSalt = MultiPlayProtocol::AuthSalt();
    options.lifeTime = std::chrono::seconds(300);
    rooms = std::make_unique<::Testing::RoomPeer>(options);
    Lumeva::RoomServiceManager::SetDefaultServer(*Lumeva::Multi::RoomServerAddress::Parse(rooms->Url()), "test");
    access = Lumeva::Multi::ManagerRoomAccess::Install();
    // The decks and cards the room access reads are the managers', as the client installs them.
    Tarsk::HeldAmounts::Set(std::make_shared<const Tarsk::ManagerHeldAmounts>());

    // The live reads its chart from the content, and the fingers play it.
    Lumeva::LiveScene::SetContentRoot(LUMEVA_CONTENT_DIR);
    Lumeva::Testing::TouchTheLiveWith(fingers);
  }
  void TearDown() override {
    Engine::Log::RemoveAllThreadsHandler(logWatch);
    Lumeva::LiveScene::SetTouchSource(nullptr);
    Lumeva::LiveScene::SetContentRoot({});
    MultiPlayManager::Release();
    Lumeva::Multi::MultiRoomAccess::Install(nullptr);
    Tarsk::HeldAmounts::Set(nullptr);
    access.reset();
    rooms.reset();
    sound.reset();
    api->Release();
    Tarsk::Protocol::Cancel();
    api.reset();
    Tarsk::StaminaUtils::Settings::SetStaminaSource(nullptr);
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }

  // A silent song of two minutes stands for every live's song (from the move into the live on);
  // the output renders as frames go.
  void StartSound() {
    sound = std::make_unique<Live::HeadlessLiveSound>(120.0f, Tarsk::Sound::ISoundSaveData::Volumes{});
    // The client's sound manager outlives the scenes; so does this one.
    if (auto* manager = Tarsk::SoundManager::Instance()) Engine::Object::DontDestroyOnLoad(manager->sceneObject());
    // The song's sheet in the output, so its length is known before it plays.
    if (auto* engine = Engine::Audio::AudioEngine::Instance(); engine && !engine->FindCueSheet("LIVE_SONG")) {
      auto wave = std::make_shared<Engine::Audio::Wave>();
      wave->samples.assign(static_cast<std::size_t>(2 * 120 * engine->SampleRate()), 0.0f);
      engine->AddCueSheet(Engine::Audio::CueSheet::FromWave("LIVE_SONG", "music", wave, engine->SampleRate()));
    }
    for (const auto& music : Tarsk::MusicMstTable::Items())
      Tarsk::SoundManager::AddDataList(Tarsk::SOUND_TYPE::BGM, {Tarsk::Sound::SoundMstData({music->MasterBgmId(), 0}, Tarsk::SOUND_TYPE::BGM,
                                                                                          "LIVE_SONG", "music", true)});
    EXPECT_GT(Tarsk::SoundManager::GetTotalMilliseconds(Tarsk::SOUND_TYPE::BGM, {Tarsk::MusicMstTable::Items()[0]->MasterBgmId(), 0}), 0);
  }
  // One frame of the game: the engine's frame, the gateway's tick, a moment for the peers.
  void Step() {
    if (sound) Live::HeadlessLiveSound::AdvanceAudio(Live::HeadlessLiveSound::kSampleRate / 60);
    Frames(1);
    Tarsk::Protocol::Update();
    if (!Tarsk::Protocol::Engine().IsEmpty()) Engine::WebRequest::WaitForActivity(2);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Frames until `done` holds; false after `frames` frames or four minutes of real time (the
  // sanitizer build on a loaded machine needs more than one for the whole live).
  template <class P>
  bool Until(P done, int frames = 2000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    for (int i = 0; i < frames && !done(); ++i) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
    }
    return done();
  }
  int Bot(std::uint64_t userId, std::uint32_t card, const Live::MultiLiveResultProtocolData& result) {
    const int bot = rooms->AddBot(std::to_string(userId), ::Testing::RoomBotFollowingTheLive(result, /*finishWithOthers=*/true));
    EXPECT_TRUE(rooms->BotJoin(bot, MultiPlayManager::RoomName()));
    auto profile = ::Testing::RoomBotProfile(userId);
    static const char* const names[] = {"Sora", "Mei", "<i>Rin</i>"};
    profile.Set(MultiPlayProtocol::PlayerConst::Name, std::string(names[(userId - 1) % 3]));
    profile.SetInt(MultiPlayProtocol::PlayerConst::Rank, 20 + static_cast<std::int32_t>(userId % 10) * 7);
    Tarsk::MatchPlayerInfomation::InfoData info;
    info.CardId = card;
    profile.Set(MultiPlayProtocol::PlayerConst::LeaderCardInfo, info.ToJson());
    rooms->BotSetProperties(bot, profile);
    return bot;
  }
  std::string Trail() const {
    std::string l;
    for (const auto& x : rooms->Log()) l += x + "; ";
    for (const auto& a : api->Attempts()) l += a.route + "; ";
    for (const auto& e : errors) l += "\nerror: " + e;
    return l;
  }

  std::unique_ptr<Live::HeadlessLiveSound> sound;
  std::unique_ptr<::Testing::ApiPeer> api;
  std::unique_ptr<::Testing::RoomPeer> rooms;
  std::shared_ptr<Lumeva::Multi::ManagerRoomAccess> access;
  std::optional<Live::ScriptedTouches> fingers;
  Engine::Log::Handler logWatch;
  std::vector<std::string> errors;
};

TEST_P(MultiLiveRoadTest, MatchingThroughTheLiveToTheSharedResultAndPlayAgain) {
  // The multi event top; its selection view, and there a private room of this client's own at
  // the level chosen last (normal for a new player).
  SceneController::CleanPushSceneSingle(SceneType::MultiEventTopScene, Lumeva::MultiEventTopInput{2, false});
  ASSERT_TRUE(Until([] { return SceneController::TopSceneType() == SceneType::MultiEventTopScene && !SceneController::IsSwitching() &&
                                 Lumeva::MultiEventTopScene::Instance(); })) << Trail();
  auto* top = Lumeva::MultiEventTopScene::Instance();
  ASSERT_TRUE(Until([top] { return top->SelectionButton() != nullptr && Tarsk::InputManager::LockCount() == 0; })) << Trail();
  top->SelectionButton()->SimulateClick();
  ASSERT_TRUE(Until([top] {
    auto* selection = top->SelectionView();
    return selection && selection->IsOpen() && !selection->IsAnimating() && Tarsk::InputManager::LockCount() == 0;
  })) << Trail();
  top->SelectionView()->CreateButton()->SimulateClick();
  ASSERT_TRUE(Until([top] {
    auto* dialog = top->SelectionView()->CreationDialog();
    return dialog && dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0;
  })) << Trail();
  auto* create = top->SelectionView()->CreationDialog();
  ASSERT_NE(create->ToggleOf(LIVE_LEVEL::NORMAL), nullptr);
  EXPECT_TRUE(create->ToggleOf(LIVE_LEVEL::NORMAL)->IsSelected());
  create->OkButton()->SimulateClick();
  ASSERT_TRUE(Until([&] { return access->InRoom() && top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf(); }))
      << top->LastMessage() << create->LastMessage() << Trail();
  auto* view = top->MatchingScene()->View();
  // The room server sees the main deck's event point bonus in this client's profile.
  // (The profile goes out on the next send tick after the join.)
  const auto seenBonus = [this] {
    const auto seen = rooms->Room(MultiPlayManager::RoomName());
    return seen && !seen->players.empty() ? seen->players[0].properties.GetInt(MultiPlayProtocol::PlayerConst::CardBonus).value_or(-1) : -1;
  };
  EXPECT_TRUE(Until([&] { return seenBonus() != -1; }, 200));
  EXPECT_EQ(seenBonus(), 1000);

  // Three bots join; each follows the room into the live and out of it.
  const std::array<std::uint64_t, 3> botIds{200001, 200002, 200003};
  const std::array<std::uint32_t, 3> botCards{1002, 1003, 1004};
  std::array<int, 3> bots{};
  for (std::size_t i = 0; i < bots.size(); ++i)
    bots[i] = Bot(botIds[i], botCards[i], MultiLiveRoadBotResult(botIds[i], 200, 5 + 3 * static_cast<std::int32_t>(i)));
  ASSERT_TRUE(Until([view] {
    for (int seat = 0; seat < 4; ++seat)
      if (view->Content(seat)->IsEmpty) return false;
    return true;
  })) << Trail();

  // The host starts: the master's move reaches every member, the live-start request carries the
  // room's token, and the loading card covers the move into the live scene.
  // The move goes under black, which lifts over the loading card once the live scene is there.
  StartSound();
  view->StartButton()->SimulateClick();
  bool covered = false;
  ASSERT_TRUE(Until([&covered] {
    covered = covered || Tarsk::Fade::Alpha() >= 1.0f;
    return Lumeva::LiveLoadingScene::Instance() != nullptr && Lumeva::LiveScene::Instance() != nullptr;
  })) << Trail();
  EXPECT_TRUE(covered);
  ASSERT_TRUE(Until([] { return !Tarsk::Fade::IsShown(); }, 200));
  EXPECT_TRUE(Lumeva::LiveLoadingScene::Instance()->sceneObject()->activeSelf());
  EXPECT_EQ(Lumeva::LiveScene::Instance()->EndRecord().has_value(), false);
  const std::string token = MultiPlayManager::GetCurrentRoomToken().value_or("");
  ASSERT_FALSE(token.empty());
  const auto start = nlohmann::json::parse(api->Attempts().empty() ? "{}" : [this] {
    std::string body;
    for (const auto& a : api->Attempts())
      if (a.route == "multi_live_start") body = a.json;
    return body.empty() ? std::string("{}") : body;
  }());
  EXPECT_EQ(start.value("token", ""), token) << start.dump();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_TRUE(Matches(Name("multi_live_loading"), Drawn()));

  // Everyone is ready: the loading card goes and the song starts; the bots go live with us.
  if (auto* card = Lumeva::LiveLoadingScene::Instance()) card->Skip();
  ASSERT_TRUE(Until([] { return Lumeva::LiveScene::Instance() && Lumeva::LiveScene::Instance()->IsBegun(); })) << Trail() << [] {
    auto* l = Lumeva::LiveScene::Instance();
    std::string why = l ? (l->IsLoadError() ? " load error" : " loaded") : " no live";
    if (l && l->MultiFlow()) why += " flow " + std::to_string(l->MultiFlow()->IsRunning());
    for (const auto& p : MultiPlayManager::AllPlayers())
      why += " " + std::to_string(static_cast<int>(MultiPlayManager::GetPlayerStatus(p)));
    why += Lumeva::LiveLoadingScene::Instance() ? " card" : " no card";
    if (l && l->Session())
      why += " loaded " + std::to_string(l->Session()->IsLoaded()) + " total " + std::to_string(l->Session()->MusicTotalTime()) + " length " +
             std::to_string(l->Session()->Config().songLength);
    why += Tarsk::SoundManager::Instance() ? " sound" : " no sound";
    for (const auto& m : Tarsk::MusicMstTable::Items())
      why += " bgm" + std::to_string(m->MasterBgmId()) + "=" +
             std::to_string(Tarsk::SoundManager::GetTotalMilliseconds(Tarsk::SOUND_TYPE::BGM, {m->MasterBgmId(), 0}));
    return why;
  }();
  EXPECT_EQ(MultiPlayManager::GetPlayerStatus(MultiPlayManager::LocalPlayer()), Status::Live);
  ASSERT_TRUE(Until([&] {
    for (auto id : botIds)
      if (MultiPlayManager::GetPlayerStatus(MultiPlayManager::FindPlayerByUserId(id)) != Status::Live) return false;
    return true;
  })) << Trail();

  // Mid-way: the other members' combos arrive through the room while this client plays.
  auto* live = Lumeva::LiveScene::Instance();
  ASSERT_TRUE(Until([live] { return live->Session() && live->Session()->Clock().ElapsedTime() > 12.0f; }, 3000));
  for (std::size_t i = 0; i < bots.size(); ++i) {
    Lumeva::Multi::PropertyTable combo;
    combo.SetInt(MultiPlayProtocol::PlayerConst::LiveCombo, 12 + 9 * static_cast<std::int32_t>(i));
    rooms->BotSetProperties(bots[i], combo);
  }
  for (int i = 0; i < 20; ++i) Step();
  const std::int32_t ownCombo = live->Session()->Status().Combo();
  EXPECT_GT(ownCombo, 0);
  // Every member sees this client's combo of a moment ago.
  ASSERT_TRUE(Until([&] {
    const auto room = rooms->Room(MultiPlayManager::RoomName());
    return room && room->players[0].properties.GetInt(MultiPlayProtocol::PlayerConst::LiveCombo).value_or(-1) >= ownCombo;
  }, 200));
  // The panel of the other members shows each bot's combo, in the room's order.
  auto* panel = live->MultiCombo();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(panel->Content(i), nullptr);
    EXPECT_EQ(panel->Content(i)->UserId(), botIds[static_cast<std::size_t>(i)]);
    EXPECT_EQ(panel->Content(i)->ComboText()->GetText(), std::to_string(12 + 9 * i)) << i;
  }
  // The wait above for the room's echo runs a number of frames the machine's load decides, so
  // the markers have moved on by some frames: the picture is compared for its layout, the
  // panel's texts are checked above.
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*Drawn(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, Name("multi_live_mid"),
                                              ::Testing::PictureTolerance{3, 120}));

  // The end through the room: everyone's result, the live-end request, then the result screen.
  ASSERT_TRUE(Until([] { return SceneController::TopSceneType() == SceneType::LiveResultScene && !SceneController::IsSwitching() &&
                                 Lumeva::LiveResultScene::Instance(); }, 9000)) << Trail();
  const auto end = nlohmann::json::parse([this] {
    std::string body;
    for (const auto& a : api->Attempts())
      if (a.route == "multi_live_end") body = a.json;
    return body.empty() ? std::string("{}") : body;
  }());
  EXPECT_EQ(end.value("token", ""), token);
  ASSERT_TRUE(end.contains("other_live_score_list")) << end.dump();
  const auto& list = end["other_live_score_list"];
  ASSERT_EQ(list.size(), 4u);
  std::int64_t previous = INT64_MAX;
  std::uint64_t sum = 0;
  for (const auto& entry : list) {
    const auto calced = entry["live_score"]["multi_total_score"].get<std::int64_t>();
    EXPECT_LE(calced, previous);
    previous = calced;
    sum += static_cast<std::uint64_t>(calced);
  }
  EXPECT_EQ(end["total_score"].get<std::uint64_t>(), sum);
  EXPECT_EQ(MultiPlayManager::GetCurrentRoomStatus(), MultiPlayProtocol::RoomStatus::None);
  EXPECT_EQ(MultiPlayManager::GetPlayerStatus(MultiPlayManager::LocalPlayer()), Status::Result);

  // The result screen opens on the room's shared result: four members ranked as the request.
  auto* controller = Lumeva::LiveResultScene::Instance()->Controller();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->State(), Lumeva::LiveResultUIController::UIState::MultiResult);
  auto* result = controller->View()->MultiResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->TotalScoreText()->GetText(), std::to_string(sum));
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(result->PlayerResult(i), nullptr);
    EXPECT_TRUE(result->PlayerResult(i)->sceneObject()->activeSelf()) << i;
  }
  ASSERT_NE(controller->RoomTimer(), nullptr);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_TRUE(Matches(Name("multi_live_result"), Drawn()));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);

  // Tapping on: the own result, ... up to the play-again panel over the result.
  // ... up to the restart selection over the result, with the play-again panel.
  const auto playAgain = [] {
    auto* restart = Lumeva::LiveRestartSelectScene::Instance();
    return restart ? restart->PlayAgain() : nullptr;
  };
  for (int i = 0; i < 40 && controller->State() != Lumeva::LiveResultUIController::UIState::NexScene; ++i) {
    controller->ChangeState();
    for (int f = 0; f < 3; ++f) Step();
  }
  ASSERT_TRUE(Until([&] { return playAgain() != nullptr; })) << Trail();
  EXPECT_TRUE(controller->RoomTimer()->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Screens, MultiLiveRoadTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// The ways a multiplayer live ends early: each ends once, and leaves no lock behind.
class MultiLiveRoadEndsTest : public MultiLiveRoadTest {
 protected:
  // From the top through a private room with three bots into the begun live.
  void IntoTheLive() {
    SceneController::CleanPushSceneSingle(SceneType::MultiEventTopScene, Lumeva::MultiEventTopInput{2, false});
    ASSERT_TRUE(Until([] { return Lumeva::MultiEventTopScene::Instance() && !SceneController::IsSwitching(); }));
    auto* top = Lumeva::MultiEventTopScene::Instance();
    top->OnCreatePrivateRoom(LIVE_LEVEL::NORMAL);
    ASSERT_TRUE(Until([&] { return access->InRoom() && top->MatchingScene() && top->MatchingScene()->sceneObject()->activeSelf(); }));
    auto* view = top->MatchingScene()->View();
    const std::uint32_t cards[] = {1002, 1001, 1012};
    liveBots.clear();
    for (std::uint64_t id : {200001ull, 200002ull, 200003ull})
      liveBots.push_back(Bot(id, cards[liveBots.size()], MultiLiveRoadBotResult(id, 200, 6)));
    ASSERT_TRUE(Until([view] { return !view->Content(3)->IsEmpty; })) << Trail();
    StartSound();
    view->StartButton()->SimulateClick();
    ASSERT_TRUE(Until([] { return Lumeva::LiveLoadingScene::Instance() != nullptr && Lumeva::LiveScene::Instance() != nullptr; }));
    for (int i = 0; i < 10; ++i) Step();
    Lumeva::LiveLoadingScene::Instance()->Skip();
    ASSERT_TRUE(Until([] { return Lumeva::LiveScene::Instance() && Lumeva::LiveScene::Instance()->IsBegun(); })) << Trail();
  }
  std::vector<int> liveBots;  // the bots IntoTheLive brought, in the room's order
  std::size_t Sent(const std::string& route) const {  // requests of that route to the game server
    std::size_t n = 0;
    for (const auto& a : api->Attempts()) n += a.route == route ? 1 : 0;
    return n;
  }
};

TEST_P(MultiLiveRoadEndsTest, ALostConnectionStopsTheLiveAndOpensTheDisconnectDialogOnce) {
  int dialogs = 0;
  MultiPlayManager::SetDisconnectDialogOpener([&dialogs] { ++dialogs; });
  ASSERT_NO_FATAL_FAILURE(IntoTheLive());
  auto* live = Lumeva::LiveScene::Instance();
  ASSERT_TRUE(Until([live] { return live->Session()->Clock().ElapsedTime() > 3.0f; }));
  rooms->DropUser(std::to_string(kUser));
  ASSERT_TRUE(Until([live] { return live->IsMultiInterrupted(); })) << Trail();
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(live->IsPlaying());
  EXPECT_FALSE(live->MultiFlow()->IsRunning());
  EXPECT_EQ(Sent("multi_live_end"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  MultiPlayManager::SetDisconnectDialogOpener(nullptr);
}

// The panel of the other members: each entry shows its member's leader card as a card icon of a
// sample of that card, and its member's combo as the room tells it; a member who leaves during
// the live is found no more, and its entry keeps the last combo it showed.
TEST_P(MultiLiveRoadEndsTest, TheOtherMembersPanelShowsTheirLeaderCardIconsAndALeaverKeepsItsLastCombo) {
  ASSERT_NO_FATAL_FAILURE(IntoTheLive());
  auto* live = Lumeva::LiveScene::Instance();
  auto* panel = live->MultiCombo();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->sceneObject()->activeSelf());
  const std::uint32_t cards[] = {1002, 1001, 1012};
  for (int i = 0; i < 3; ++i) {
    auto* entry = panel->Content(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ShownCardId(), cards[i]) << i;
    ASSERT_NE(entry->Icon(), nullptr);
    EXPECT_TRUE(entry->Icon()->sceneObject()->activeInHierarchy()) << i;
  }
  ASSERT_TRUE(Until([panel] {
    for (int i = 0; i < 3; ++i)
      if (panel->Content(i)->Icon()->IsLoading()) return false;
    return true;
  })) << Trail();
  ASSERT_TRUE(Until([live] { return live->Session()->Clock().ElapsedTime() > 3.0f; }));
  const auto setCombo = [this](int bot, std::int32_t combo) {
    Lumeva::Multi::PropertyTable p;
    p.SetInt(MultiPlayProtocol::PlayerConst::LiveCombo, combo);
    rooms->BotSetProperties(liveBots[static_cast<std::size_t>(bot)], p);
  };
  for (int i = 0; i < 3; ++i) setCombo(i, 10 + i);
  ASSERT_TRUE(Until([panel] { return panel->Content(2)->ComboText()->GetText() == "12"; })) << Trail();
  EXPECT_EQ(panel->Content(0)->ComboText()->GetText(), "10");
  // The first member leaves; the others' combos go on.
  rooms->BotLeave(liveBots[0], false);
  ASSERT_TRUE(Until([] { return !MultiPlayManager::FindPlayerByUserId(200001); })) << Trail();
  setCombo(1, 25);
  ASSERT_TRUE(Until([panel] { return panel->Content(1)->ComboText()->GetText() == "25"; })) << Trail();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(panel->Content(0)->ComboText()->GetText(), "10");
  EXPECT_EQ(panel->Content(0)->UserId(), 200001u);
  EXPECT_TRUE(panel->Content(0)->sceneObject()->activeSelf());
  EXPECT_EQ(panel->Content(2)->ComboText()->GetText(), "12");
}

INSTANTIATE_TEST_SUITE_P(Screen, MultiLiveRoadEndsTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
