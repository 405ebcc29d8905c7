#pragma once
// The questions the deck confirmation asks before a live, each with a box for not asking
// again; the box is cleared whenever a dialog opens and a tap inverts it. Appended button 0
// (no) closes the dialog; the caller binds button 1 (yes), which goes on to the live.
//
// DeckConfirmStaminaConfirmDialog (filled from the dialog master): before a live that spends a
// stamina boost step above the plain live, or an auto boost. SetConfirmCheck writes the option
// that switches this question (the auto boost's or the stamina boost's) as the inverse of the
// box and saves the options: a ticked box switches it off.
// EventStaminaConfirmDialog: before a live that spends event stamina. SetConfirmCheck, with the
// box ticked, stores the event's id in the dialog save section: the question is not asked
// again during that event.
// The deck confirmation calls SetConfirmCheck when the player answers yes: a box ticked and
// then refused changes nothing.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/MstDialog.h"

namespace Tarsk::Scenes::DeckConfirm {

class DeckConfirmStaminaConfirmDialog : public Tarsk::MstDialog {
 public:
  static constexpr const char* kDialogId = "DeckConfirm_StaminaBoostConfirm";
  static constexpr const char* kAutoDialogId = "DeckConfirm_AutoBoostConfirm";
  // Whether the question is the auto boost's (and the option it writes).
  void SetIsAuto(bool isAuto) { m_IsAuto = isAuto; }
  bool IsAuto() const { return m_IsAuto; }
  void SetConfirmCheck();
  Tarsk::ToggleButton* CheckBox() const { return m_CheckBox.Get(); }

 protected:
  void DoOnOpen() override;

 private:
  Engine::Ref<Tarsk::ToggleButton> m_CheckBox;
  bool m_IsAuto = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmStaminaConfirmDialog);
};

}  // namespace Tarsk::Scenes::DeckConfirm

namespace Tarsk {

class EventStaminaConfirmDialog : public DialogBase {
 public:
  // Asks about spending `usedPoint` event stamina of the event `eventId`.
  void Open(std::uint32_t usedPoint, std::uint32_t eventId);
  void SetConfirmCheck();
  std::uint32_t EventId() const { return m_EventId; }
  ToggleButton* CheckBox() const { return m_CheckBox.Get(); }
  TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  TextMeshUI* YesButtonText() const { return m_YesButtonText.Get(); }
  TextMeshUI* NoButtonText() const { return m_NoButtonText.Get(); }

 protected:
  void DoOnOpen() override;

 private:
  Engine::Ref<TextMeshUI> m_TitleText;
  Engine::Ref<TextMeshUI> m_MessageText;
  Engine::Ref<TextMeshUI> m_YesButtonText;
  Engine::Ref<TextMeshUI> m_NoButtonText;
  Engine::Ref<ToggleButton> m_CheckBox;
  std::uint32_t m_EventId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(EventStaminaConfirmDialog);
};

}  // namespace Tarsk
