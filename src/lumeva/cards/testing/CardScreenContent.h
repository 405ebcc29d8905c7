#pragma once
// Test support of the card screens: their built content, the scene stack, the sample card
// tables and texts, and a player with twenty sample cards (101 to 120 of master cards 1001 to
// 1020, every third at its rarity's highest level, obtained three days apart), no decks yet.
// Pictures come from `pictureFolders`. Used inside the card screens' test programs, whose
// definitions name the folders.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace Lumeva::CardTesting {

inline void UseCardScreenContent(std::vector<std::filesystem::path> pictureFolders) {
  namespace fs = std::filesystem;
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards", ".json");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Growth", "UI/Growth", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Menus", "UI/Menus", ".png");
  ::Testing::CopyArt(LUMEVA_NODES_ART, "UI/Nodes", ".png");
  ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::SpriteLoader::SetSource(std::make_shared<::Testing::CardArtSource>(std::move(pictureFolders)));
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  Fenlow::GameTime::SetBaseTime(Tarsk::ManagerTesting::kNow);
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::ManagerTesting::kReleaseLabels));
  ASSERT_TRUE(::Testing::LoadSampleCards());
  // The ways to obtain the cards, and the gachas they name.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardGetMstTable>(ReadSource("Mst/card_get")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::LotteryMstTable>(ReadSource("Mst/lottery")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::NewSkillMstTable>(ReadSource("Mst/new_skill")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterGroupMstTable>(ReadSource("Mst/character_group")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::TextMstTable>(ReadSource("Mst/text")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::DialogMstTable>(ReadSource("Mst/dialog")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::DialogButtonMstTable>(ReadSource("Mst/dialog_button")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::SceneTitleMstTable>(ReadSource("Mst/scene_title")));
  Tarsk::MngCardData::Init();
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (std::uint32_t i = 0; i < 20; ++i) {
    cards.push_back(Tarsk::ManagerTesting::CardRecord(101 + i, 1001 + i, i % 3 == 0 ? 60000 : 250 * static_cast<std::int32_t>(i)));
    cards.back().created_date_time = Tarsk::ManagerTesting::kNow - 86400 * static_cast<std::int64_t>(60 - 3 * i);
  }
  Tarsk::MngCardData::SetCardDataList(cards);
  Tarsk::MngDeckData::Init();
}

// Every rarity grows to `maxLevel` before its first evolution, along a level curve that reaches
// that far; the player's cards are read anew with it.
inline void UseMaxLevel(std::int32_t maxLevel) {
  std::string rarities = "rarity,max_level,base_evolve_count,master_card_skill_level_id,exchange_master_item_id,exchange_item_amount,"
                         "master_release_label_id\n";
  for (const char* rarity : {"R", "SR", "UR"}) rarities += std::string(rarity) + "," + std::to_string(maxLevel) + ",0,1,4,1,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardRarityMstTable>(rarities));
  std::string levels = "id,level,exp,hp_ratio,smile_ratio,pure_ratio,cool_ratio,master_release_label_id\n";
  for (std::int32_t level = 1; level <= maxLevel; ++level)
    levels += "2," + std::to_string(level) + "," + std::to_string((level - 1) * 1000) + ",10000,10000,10000,10000,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardLevelMstTable>(levels));
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (const auto& card : Tarsk::MngCardData::CardDataList()) cards.push_back(card->Card());
  Tarsk::MngCardData::Init();
  Tarsk::MngCardData::SetCardDataList(cards);
}

}  // namespace Lumeva::CardTesting
