#pragma once
// Test support of the friend screens: the API peer's game with its sample players (four
// friends, two requests sent, two received, strangers), every shipped master table, the
// screens' art and scene templates, and a sprite source that draws the sample cards'
// portraits from the screens' own art.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PictureTesting.h"
#include "ScratchFolder.h"
#include "UiPictures.h"
#include "engine/Animator.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/friend/FriendRefineSave.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/enums/PROFILE_TYPE.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing::Friend {

// The sample players' ids (GameFriends.cpp): friends, sent requests, received requests, strangers.
inline constexpr std::uint64_t kMika = 900001, kHaruto = 900002, kSakura = 900003, kRen = 900004;
inline constexpr std::uint64_t kYui = 900005, kKenta = 900006, kAoi = 900007, kDaichi = 900008;
inline constexpr std::uint64_t kNanami = 900009, kSho = 900010, kEmi = 900011, kTakumi = 900012;

// Portraits: "r_card_<id>" draws portrait_<character slot>.png of UI/Friend; title images are
// the built ones (none for a missing file).
class PortraitSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    int slot = 1;
    if (const auto at = assetPath.find("card_10"); at != std::string::npos) slot = (std::stoi(assetPath.substr(at + 5, 4)) - 1001) % 10 + 1;
    std::filesystem::path file = std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Friend" / ("portrait_" + std::to_string(slot) + ".png");
    if (assetPath.find("TitleImage/") != std::string::npos) {
      file = std::filesystem::path(LUMEVA_UI_BUILT) / assetPath;
      if (file.extension() != ".png") file += ".png";
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    // Named after its file, so a test can tell which picture a sprite shows.
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, file.stem().string());
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class FriendPeerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  FriendPeerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = std::filesystem::path(LUMEVA_CONTENT_DIR);
    options.samplePlayers = true;
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    ::Testing::ApiAnswer held;
    held.serverTime = Tarsk::ManagerTesting::kNow;
    peer->SetDefault(held);
    Connect();
    Engine::Screen::SetResolution(1920, 1080);
    for (const char* folder : {"UI/Friend", "UI/Art", "UI/Periphery", "UI/Nodes", "UI/Menus", "UI/Cards", "UI/Live", "UI/Gacha"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder);
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ::Testing::Gacha::LoadShippedTables();
    Tarsk::SpriteLoader::SetSource(std::make_shared<PortraitSource>());
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::MngFriendData::Init();
    Lumeva::FriendRefineSave::Install();
    Tarsk::MngCardData::Init();
    // The player: user 42 at rank 1 with every profile item open, and the starter cards.
    Tarsk::ProtocolData::User user;
    user.id = 42;
    user.name = "Producer";
    user.main_deck_slot = 1;
    user.favorite_master_card_id = 1004;
    user.guest_smile_master_card_id = 1004;
    user.guest_pure_master_card_id = 1002;
    user.guest_cool_master_card_id = 1006;
    for (std::int32_t t = 1; t <= 7; ++t) user.profile_settings.push_back(t);
    Tarsk::UserData data;
    data.SetUserProtocolData(user);
    Tarsk::MngUserData::UserData(data);
    std::vector<Tarsk::ProtocolData::Card> cards;
    for (std::uint32_t id = 1001; id <= 1020; ++id) cards.push_back(Tarsk::ManagerTesting::CardRecord(id - 1000, id));
    Tarsk::MngCardData::SetCardDataList(cards);
    Tarsk::UIController::Initialize();
    // The shipped text and system dialogs on the dialog canvas, kept across screen changes.
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject());
    Engine::Transform* dialogs = Tarsk::UIController::Instance()->MainCanvas()->transform();
    auto* text = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(dialogs);
    text->SetActive(false);
    text->GetComponent<Tarsk::TextDialogObject>()->Initialize();
    auto* system = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(dialogs);
    system->SetActive(false);
    system->GetComponent<Tarsk::SystemDialogObject>()->InitializeSystemDialog();
    ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  static bool Settled(Tarsk::SceneType top) {
    return Tarsk::SceneController::TopSceneType() == top && !Tarsk::SceneController::IsSwitching() &&
           Tarsk::InputManager::LockCount() == 0;
  }
  // The friend-id lists as the peer holds them now, fetched afresh.
  Tarsk::RecvFriendGetUserIdsRData PeerIds() {
    Tarsk::RecvFriendGetUserIdsRData ids;
    bool done = false;
    Tarsk::MngFriendData::SendGetFriendIdList(System::Action<>([&] { done = true; }),
                                              System::Action<Tarsk::RESULT_CODE>([&](Tarsk::RESULT_CODE) { done = true; }));
    EXPECT_TRUE(RunUntil([&] { return done; }));
    ids.friend_user_id_list = Tarsk::MngFriendData::FriendIdList();
    ids.request_user_id_list = Tarsk::MngFriendData::RequestIdList();
    ids.pending_user_id_list = Tarsk::MngFriendData::PendingIdList();
    return ids;
  }
};

// The home theme under a sound manager, for the screens that enter on it: installed after the
// fixture's set-up, removed before its tear-down.
class HomeTheme {
 public:
  void Install() {
    const auto home = Tarsk::SoundKeyMstTable::Get(Lumeva::LumevaBgmUtil::GetHomeBgmSoundKey());
    ASSERT_NE(home, nullptr);
    m_Sound.Install(::Testing::ScratchFolder("lumeva-friend-banks"), home->SoundId());
    Engine::Object::DontDestroyOnLoad(Tarsk::SoundManager::Instance()->sceneObject());
    Tarsk::SoundManager::StopBgm();
  }
  void Uninstall() { m_Sound.Uninstall(); }
  bool Plays() const { return m_Sound.Plays(); }
  // The state an animator plays now.
  static std::string StateOf(Tarsk::AnimatorPlayerLite* animator) {
    return animator && animator->animator() ? animator->animator()->GetCurrentAnimatorStateInfo(0).name : std::string("(none)");
  }

 private:
  Tarsk::SoundTesting::OneBgmSoundManager m_Sound;
};

}  // namespace Testing::Friend
