#pragma once
// Test support of the mission screen: the shipped tables it reads, the player's missions as
// the server would report them, pictures of reward icons and tab banners from the built art, and
// the fixture of the home's screens against the game server.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiPictures.h"
#include "engine/render/Texture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionBannerMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing::Mission {

// Sprites from the built content: BundleObjects/... as drawn there, every other picture by its
// file name from the node art (item and currency icons).
class ArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    std::string stem = fs::path(assetPath).stem().string();
    // A card's small picture (and the character image icon's, "r_") is its character's picture
    // of the node art.
    static const std::pair<const char*, const char*> kCardPictures[] = {{"BundleObjects/Character/ThumbnailSmall/", "p_"},
                                                                          {"BundleObjects/Character/Icon/", "r_"}};
    for (const auto& [folder, prefix] : kCardPictures)
      if (assetPath.starts_with(std::string(folder) + prefix))
        for (const auto& card : Tarsk::CardMstTable::Items())
          if (prefix + card->IllustId() == stem || prefix + card->EvolveIllustId() == stem)
            stem = "chara_" + std::to_string(card->MasterCharacterId());
    const fs::path path = assetPath.starts_with("BundleObjects/Mission/") ? fs::path(LUMEVA_UI_BUILT) / assetPath
                                                                           : fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (stem + ".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) return onLoaded.Call(nullptr);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, path.stem().string());
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

// The built art the screen's templates name, and its sprites.
inline void UseMissionArt() {
  for (const char* folder : {"UI/Mission", "UI/Menus", "UI/Nodes", "UI/Periphery", "UI/Art"})
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder);
  ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the card rewards' character image icons
  Tarsk::SpriteLoader::SetSource(std::make_shared<ArtSource>());
}

// The shipped tables of missions, rewards, items, titles, events, texts and dialogs.
inline bool LoadMissionTables() {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  return WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ReadSource("Mst/release_label")) &&
         WriteAndLoad<Tarsk::MissionMstTable>(ReadSource("Mst/mission")) &&
         WriteAndLoad<Tarsk::MissionRewardMstTable>(ReadSource("Mst/mission_reward")) &&
         WriteAndLoad<Tarsk::MissionBannerMstTable>(ReadSource("Mst/mission_banner")) &&
         WriteAndLoad<Tarsk::ItemMstTable>(ReadSource("Mst/item")) && WriteAndLoad<Tarsk::TitleMstTable>(ReadSource("Mst/title")) &&
         WriteAndLoad<Tarsk::EventMstTable>(ReadSource("Mst/event")) && WriteAndLoad<Tarsk::TextMstTable>(ReadSource("Mst/text")) &&
         WriteAndLoad<Tarsk::DialogMstTable>(ReadSource("Mst/dialog")) && WriteAndLoad<Tarsk::ConstMstTable>(ReadSource("Mst/const"));
}

// The beginner missions' bingo over the mission tables: its cells, rewards and reward settings.
inline bool LoadBeginnerTables() {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  return LoadMissionTables() && WriteAndLoad<Tarsk::BeginnerMissionMstTable>(ReadSource("Mst/beginner_mission")) &&
         WriteAndLoad<Tarsk::BeginnerMissionRewardMstTable>(ReadSource("Mst/beginner_mission_reward")) &&
         WriteAndLoad<Tarsk::BeginnerMissionRewardSettingMstTable>(ReadSource("Mst/beginner_mission_reward_setting")) &&
         WriteAndLoad<Tarsk::CardRarityMstTable>(ReadSource("Mst/card_rarity")) &&
         WriteAndLoad<Tarsk::CardMstTable>(ReadSource("Mst/card"));
}

inline Tarsk::ProtocolData::Mission Record(std::uint32_t id, Tarsk::MISSION_STATUS status, std::int32_t progress,
                                           std::int64_t expire = 0) {
  Tarsk::ProtocolData::Mission m;
  m.master_mission_id = id;
  m.status = static_cast<std::int32_t>(status);
  m.progress = progress;
  m.expire_date_time = expire;
  m.not_visible = 0;
  return m;
}

// The sample player: daily missions with one cleared and one received, the total missions in
// progress with two cleared, and the campaign's missions.
inline std::vector<Tarsk::ProtocolData::Mission> SamplePlayer() {
  using S = Tarsk::MISSION_STATUS;
  return {Record(101, S::CLEAR, 1),    Record(102, S::PROGRESS, 2),  Record(103, S::RECEIVED, 1), Record(104, S::PROGRESS, 0),
          Record(105, S::PROGRESS, 2), Record(1, S::CLEAR, 5),       Record(2, S::PROGRESS, 7),   Record(3, S::PROGRESS, 7),
          Record(4, S::RECEIVED, 1),   Record(5, S::PROGRESS, 1),    Record(6, S::CLEAR, 15),     Record(7, S::PROGRESS, 12),
          Record(501, S::PROGRESS, 3), Record(502, S::CLEAR, 2),     Record(503, S::PROGRESS, 0), Record(511, S::CLEAR, 1),
          Record(512, S::PROGRESS, 0), Record(401, S::CLEAR, 1)};
}

// The game server over the shipped content in place of the scripted peer, the routine, input
// and back-key managers, and the shipped mission tables: the base of the tests of the screens
// reached from the home (missions, present box, serial codes) against the server.
class GamePeerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = std::filesystem::path(LUMEVA_CONTENT_MST).parent_path();
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    Connect();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ASSERT_TRUE(LoadMissionTables());
  }
};

}  // namespace Testing::Mission
