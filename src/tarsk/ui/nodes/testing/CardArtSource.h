#pragma once
// Test support: the game's asset paths served from the built node art (the test target
// defines LUMEVA_NODES_ART): card pictures by the card's character, card type backs by type
// and evolution, every other picture by its file name (from the node art or the given folders).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing {

class CardArtSource final : public Tarsk::ISpriteSource {
 public:
  CardArtSource() = default;
  // Pictures looked for in these folders, in order.
  explicit CardArtSource(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}

  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    std::string stem = std::filesystem::path(assetPath).stem().string();
    if (assetPath.starts_with("BundleObjects/Character/ThumbnailSmall/p_")) {
      const std::string illust = stem.substr(2);
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->IllustId() == illust || card->EvolveIllustId() == illust) stem = "chara_" + std::to_string(card->MasterCharacterId());
    } else if (assetPath.starts_with("BundleObjects/CardBg/")) {
      stem = "card_bg_" + stem.substr(5, 1) + "_" + stem.substr(8, 1);  // p_bg_{type}_0{evolved}
    }
    std::ifstream in;
    for (const auto& folder : m_Folders) {
      in = std::ifstream(folder / (stem + ".png"), std::ios::binary);
      if (in) break;
    }
    if (!in) {
      onLoaded.Call(nullptr);
      return;
    }
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, stem);
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }

 private:
  std::vector<std::filesystem::path> m_Folders{LUMEVA_NODES_ART};
};

}  // namespace Testing
