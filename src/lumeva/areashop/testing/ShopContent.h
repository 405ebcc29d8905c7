#pragma once
// Test support of the music shop: the shipped song, chart, live, item and text tables with the
// shop prices of the tests, pictures served at once from the built content (jackets and item
// icons), and songs as the shop reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk::Scenes::AreaShop::Testing {

// The shop's price item.
constexpr std::uint32_t kTicket = 40;

// Jackets and item icons from the built content, answered at once; every asked path is kept.
class ShopPictures final : public ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    paths.push_back(assetPath);
    const std::string name = fs::path(assetPath).filename().string();
    fs::path file;
    if (assetPath.starts_with("Tarsk/Textures/Jacket/")) file = fs::path(LUMEVA_UI_BUILT) / "BundleObjects/Music/Jacket" / name;
    else if (name.starts_with("cmn_icon_")) file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / name.substr(9);
    Engine::Sprite* sprite = nullptr;
    if (!file.empty() && fs::exists(file))
      if (Engine::Texture2D* t = Engine::Texture2D::Load(file))
        sprite = Engine::Sprite::Create(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
    onLoaded.Call(sprite);
  }
  int CountOf(const std::string& prefix) const {
    int n = 0;
    for (const auto& p : paths) n += p.starts_with(prefix) ? 1 : 0;
    return n;
  }
  std::vector<std::string> paths;
};

// Song 1 costs 2 tickets, 5 costs 3, 9 costs 8, 12 costs 5; song 3 has no price.
inline const char* kPrices =
    "master_music_id,consume_type,value,amount,priority,master_release_label_id\n"
    "1,ITEM,40,2,4,1\n5,ITEM,40,3,3,1\n9,ITEM,40,8,2,1\n12,ITEM,40,5,1,1\n";

inline void LoadShopTables() {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(ReadSource("Mst/release_label")));
  ASSERT_TRUE(WriteAndLoad<TextMstTable>(ReadSource("Mst/text")));
  ASSERT_TRUE(WriteAndLoad<MusicMstTable>(ReadSource("Mst/music")));
  ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(ReadSource("Mst/music_level")));
  ASSERT_TRUE(WriteAndLoad<LiveMstTable>(ReadSource("Mst/live")));
  ASSERT_TRUE(WriteAndLoad<ItemMstTable>(ReadSource("Mst/item")));
  ASSERT_TRUE(WriteAndLoad<MusicShopPriceMstTable>(kPrices));
}

// The song as the shop reads it; `unlocked` as the server has it.
inline std::shared_ptr<const MusicData> Song(std::uint32_t musicId, bool unlocked = false) {
  auto song = std::make_shared<MusicData>(MusicMstTable::Get(musicId));
  if (unlocked) song->SetUnlock();
  return song;
}

}  // namespace Tarsk::Scenes::AreaShop::Testing
