#pragma once
// Pictures for the book's tests: every request goes to `art` except the members' signatures,
// held until the test answers them (with no picture, as a signature not found).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::BookTesting {

class HeldSignSource final : public Tarsk::ISpriteSource {
 public:
  explicit HeldSignSource(std::shared_ptr<Tarsk::ISpriteSource> art) : m_Art(std::move(art)) {}
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    if (assetPath.starts_with("BundleObjects/Character2/Sign/")) return held.push_back(std::move(onLoaded));
    m_Art->Load(assetPath, std::move(onLoaded));
  }
  void AnswerAll() {
    for (auto& answer : std::exchange(held, {})) answer.Call(nullptr);
  }
  std::vector<System::Action<Engine::Sprite*>> held;

 private:
  std::shared_ptr<Tarsk::ISpriteSource> m_Art;
};

}  // namespace Lumeva::BookTesting
