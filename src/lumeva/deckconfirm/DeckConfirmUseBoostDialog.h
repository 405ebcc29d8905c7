#pragma once
// DeckConfirmUseBoostDialog: the boost choice of the deck confirmation, a grid of live boosts
// (first row) and auto boosts over the same boost rows (second row; usable with a cleared
// live and an auto-play ticket), with the stamina the choice spends. OK stores the chosen
// item's boost value and whether it is an auto boost; closing keeps the old choice.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::DeckConfirm {

class DeckConfirmUseBoostDialog : public Fenlow::FenlowBehaviour {
 public:
  // The chosen boost value and whether it is played automatically.
  System::Action<std::int32_t, bool> OnDecided;

  void Open(std::int32_t boostValue, bool isAuto, bool isClearLive, std::int32_t autoTickets);
  void Close();
  bool IsOpen() const;
  void Select(int item);
  int SelectedItem() const { return m_SelectToggle; }
  void Decide();
  Tarsk::TextMeshUI* StaminaAfterText() const { return m_StaminaAfterText.Get(); }
  Tarsk::ButtonEvent* ItemButton(int item) const;

 protected:
  void Awake() override;

 private:
  void Refresh();

  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_ItemButtons;
  std::vector<Engine::Ref<Engine::SceneObject>> m_ItemSelected;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_ItemTexts;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaAfterText;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  // An item index of the grid (never a boost value).
  int m_SelectToggle = 0;
  bool m_AutoOk = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmUseBoostDialog);
};

}  // namespace Lumeva::DeckConfirm
