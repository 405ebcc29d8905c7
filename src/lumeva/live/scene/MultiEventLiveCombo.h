#pragma once
// The live screen's panel of the other members of a multiplayer live: one entry per other
// member of the room (the local player left out), in the room's order, with the member's
// leader card and current combo; the entries left over are hidden. Every change of a player's
// properties refreshes the entries.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class MultiComboScoreContent : public Fenlow::FenlowBehaviour {
 public:
  // Binds the entry to a member, or hides it when there is none.
  void Initialize(const MultiPlayManager::Player& player);
  // While shown: the member's current combo (0 before the first).
  void UpdateView();
  std::uint64_t UserId() const { return userId; }
  Tarsk::TextMeshUI* ComboText() const { return comboTextMeshUI.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> comboTextMeshUI;
  Engine::Ref<Engine::Image> cardImage;
  std::uint64_t userId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiComboScoreContent);
};

class MultiEventLiveCombo : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  void UpdateContent();
  MultiComboScoreContent* Content(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < contents.size() ? contents[static_cast<std::size_t>(index)].Get() : nullptr;
  }

 private:
  std::vector<Engine::Ref<MultiComboScoreContent>> contents;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventLiveCombo);
};

}  // namespace Lumeva
