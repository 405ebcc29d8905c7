#pragma once
// The live screen's panel of the other members of a multiplayer live: one entry per other
// member of the room (the local player left out), in the room's order, with the member's
// leader card icon and current combo; the entries left over are hidden. Every change of a
// player's properties refreshes the entries; a member who has left keeps its last combo.
//
// The icon shows a sample card of the member's leader card (card id, evolve count, evolved
// illustration, no creation time). The member's card level is not part of the sample, so the
// entries' template keeps the icon's level label hidden.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CharaImageIcon.h"

namespace Lumeva {

class MultiComboScoreContent : public Fenlow::FenlowBehaviour {
 public:
  // Binds the entry to a member, or hides it when there is none.
  void Initialize(const MultiPlayManager::Player& player);
  // While shown: the member's current combo (0 before the first).
  void UpdateView();
  std::uint64_t UserId() const { return userId; }
  Tarsk::TextMeshUI* ComboText() const { return comboTextMeshUI.Get(); }
  UI::CharaImageIcon* Icon() const { return charaImageIconCharaImageIcon.Get(); }
  // The leader card the icon was last given (0 before the first).
  std::uint32_t ShownCardId() const { return m_ShownCardId; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> comboTextMeshUI;
  Engine::Ref<UI::CharaImageIcon> charaImageIconCharaImageIcon;
  std::uint64_t userId = 0;
  std::uint32_t m_ShownCardId = 0;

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
