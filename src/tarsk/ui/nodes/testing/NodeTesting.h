#pragma once
// Test support of nodes and icons: a sprite source whose loads the test answers, and the
// sample game's card, character and group rows.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing {

class ScriptedSpriteSource final : public Tarsk::ISpriteSource {
 public:
  struct Request {
    std::string path;
    System::Action<Engine::Sprite*> onLoaded;
  };
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    requests.push_back({assetPath, std::move(onLoaded)});
  }
  // Answers request i with a sprite named by its path (or none).
  void Answer(std::size_t i, bool found = true) {
    auto callback = std::move(requests.at(i).onLoaded);
    callback.Call(found ? MakeSprite(requests.at(i).path) : nullptr);
  }
  void AnswerAll(bool found = true) {
    for (std::size_t i = answered; i < requests.size(); ++i) Answer(i, found);
    answered = requests.size();
  }
  static Engine::Sprite* MakeSprite(const std::string& name) {
    Engine::Texture2D* t = Engine::Texture2D::Create(4, 4);
    Engine::Sprite* s = Engine::Sprite::Create(t, {0, 0, 4, 4});
    s->setName(name);
    return s;
  }
  std::vector<Request> requests;
  std::size_t answered = 0;
};

inline std::string ReadContentTable(const std::string& name) {
  std::ifstream in(std::string(LUMEVA_CONTENT_MST) + "/" + name + ".csv", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample game's cards, characters, groups, level curves and rarities.
inline bool LoadSampleCards() {
  using Tarsk::MstTesting::WriteAndLoad;
  return Tarsk::ModelTesting::LoadCardTables() &&
         WriteAndLoad<Tarsk::CardLevelMstTable>(ReadContentTable("card_level")) &&
         WriteAndLoad<Tarsk::CardRarityMstTable>(ReadContentTable("card_rarity")) &&
         WriteAndLoad<Tarsk::CardEvolveMstTable>(ReadContentTable("card_evolve")) &&
         WriteAndLoad<Tarsk::CardSkillLevelMstTable>(ReadContentTable("card_skill_level")) &&
         WriteAndLoad<Tarsk::CardMstTable>(ReadContentTable("card")) &&
         WriteAndLoad<Tarsk::CharacterMstTable>(ReadContentTable("character")) &&
         WriteAndLoad<Tarsk::GroupMstTable>(ReadContentTable("group"));
}

}  // namespace Testing
