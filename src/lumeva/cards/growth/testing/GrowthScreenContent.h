#pragma once
// Test support of the growth screens: the card screens' content (CardScreenContent.h) with the
// growth art, the item, evolve and evolve-condition tables, and a player holding ten of every
// growth item and `coins` coins; the main UI over the screens on request. Used inside the card
// screens' test program.

#include <filesystem>
#include <vector>

#include "engine/Transform.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/cards/CardEvolveConditionMstTable.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva::GrowthTesting {

// The player holds `amount` of every growth item (0: none of them).
inline void HoldEveryGrowthItem(std::int32_t amount) {
  std::vector<Tarsk::ProtocolData::Item> items;
  std::uint64_t stack = 900;
  for (const std::uint32_t id : {4u, 5u, 6u, 9u, 10u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u}) {
    Tarsk::ProtocolData::Item item;
    item.id = ++stack;
    item.master_item_id = id;
    item.amount = amount;
    items.push_back(item);
  }
  Tarsk::MngItemData::UpdateItemDataTable(items);
}

inline void UseGrowthContent(std::int32_t coins = 100000) {
  namespace fs = std::filesystem;
  CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, LUMEVA_CARD_VISUALS, fs::path(LUMEVA_UI_BUILT) / "UI/Menus"});
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Growth", "UI/Growth", ".png");
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(WriteAndLoad<Tarsk::ItemMstTable>(ReadSource("Mst/item")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::ConstMstTable>(ReadSource("Mst/const")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::EvolveItemAmountMstTable>(ReadSource("Mst/evolve_item_amount")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::EvolveItemConditionMstTable>(ReadSource("Mst/evolve_item_condition")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardEvolveConditionMstTable>(ReadSource("Mst/card_evolve_condition")));
  // The cards again, now that their evolve steps can be read.
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (const auto& card : Tarsk::MngCardData::CardDataList()) cards.push_back(card->Card());
  Tarsk::MngCardData::SetCardDataList(cards);
  HoldEveryGrowthItem(10);
  Tarsk::MngCurrencyData::SetPointDatas({{static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN), coins}});
}

// Loads the main UI over the screens as the home screen does (the header with its back button,
// the background button); it is there once MainUIScene::IsInit().
inline void StartMainUI() {
  // The shell and the consume dialog the main UI builds beside it.
  for (const char* art : {"UI/Shell", "UI/Periphery"}) ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / art, art);
  MainUIScene::Register();
  MainUIScene::Create(nullptr);
}

// The main UI's background button; none before the main UI is there.
inline Tarsk::ButtonEvent* MainUIBgButton() {
  MainUIScene* scene = MainUIScene::MsInstance();
  Engine::Transform* bg = scene ? scene->transform()->Find("BgButton") : nullptr;
  return bg ? bg->sceneObject()->GetComponent<Tarsk::ButtonEvent>() : nullptr;
}

// Whether the screen of `type` is on top with no scene change or input lock under way.
inline bool GrowthSettled(Tarsk::SceneType type) {
  return Tarsk::SceneController::TopSceneType() == type && !Tarsk::SceneController::IsSwitching() &&
         Tarsk::InputManager::LockCount() == 0;
}

// Presses the header's back button where a finger would.
inline ::testing::AssertionResult PressHeaderBack() {
  Tarsk::ButtonEvent* back = Tarsk::MainHeader::GetBackButton();
  if (!back || !back->sceneObject()->activeInHierarchy()) return ::testing::AssertionFailure() << "no back button shown";
  back->SimulateClick();
  return ::testing::AssertionSuccess();
}

}  // namespace Lumeva::GrowthTesting
