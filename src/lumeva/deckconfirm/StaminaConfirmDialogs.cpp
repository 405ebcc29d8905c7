/*
 * Runs the check box of two stamina questions and saves the player's choice. Both dialogs use one
 * helper on opening, which resets the box and binds the closing button; the box is read only when
 * SetConfirmCheck runs, so a tap alone saves nothing. The first dialog takes both its master entry
 * and its option from m_IsAuto, which therefore has to be set before opening. The second keeps the
 * event id from Open until SetConfirmCheck stores it.
 */
#include "lumeva/deckconfirm/StaminaConfirmDialogs.h"

#include <string>

#include "engine/SceneObject.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

// The box starts cleared and a tap inverts it; appended button 0 closes the dialog.
void ClearCheckBox(Tarsk::DialogBase& dialog, Tarsk::ToggleButton* box) {
  if (box) {
    box->sceneObject()->SetActive(true);
    box->SetSelect(false);
    Engine::Ref<Tarsk::ToggleButton> ref(box);
    // Assignment replaces the handler of an earlier opening; adding one each time would make a
    // single tap invert the box twice.
    box->OnClick = System::Action<>([ref] {
      if (ref) ref->InvertSelect();
    });
  }
  Engine::Ref<Tarsk::DialogBase> self(&dialog);
  dialog.SetAppendButtonAction(0, System::Action<>([self] {
    if (self) self->Close();
  }));
}

}  // namespace

namespace Tarsk::Scenes::DeckConfirm {

void DeckConfirmStaminaConfirmDialog::DoOnOpen() {
  Setup(m_IsAuto ? kAutoDialogId : kDialogId);
  ClearCheckBox(*this, m_CheckBox.Get());
}

void DeckConfirmStaminaConfirmDialog::SetConfirmCheck() {
  auto& options = Tarsk::MngSaveData::OptionSaveData();
  // A missing box counts as unticked, so the question stays switched on.
  const bool ask = !(m_CheckBox && m_CheckBox->IsSelected());
  if (m_IsAuto)
    options.OptionData().IsAutoBoostConfirm(ask);
  else
    options.OptionData().IsHealthyBoost(ask);
  options.Save();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DeckConfirmStaminaConfirmDialog, Tarsk::MstDialog,
                                "Tarsk.Scenes.DeckConfirm.DeckConfirmStaminaConfirmDialog", m_CheckBox);

}  // namespace Tarsk::Scenes::DeckConfirm

namespace Tarsk {

void EventStaminaConfirmDialog::Open(std::uint32_t usedPoint, std::uint32_t eventId) {
  m_EventId = eventId;
  if (m_YesButtonText) m_YesButtonText->SetText(TextMstTable::GetText("Button_Ok"));
  if (m_NoButtonText) m_NoButtonText->SetText(TextMstTable::GetText("Button_Cancel"));
  if (m_TitleText) m_TitleText->SetText(TextMstTable::GetText("EventMusicSelect_StaminaUseDialogTitle"));
  if (m_MessageText)
    m_MessageText->SetText(TextMstTable::GetText("EventMusicSelect_StaminaUseDialogMessage", std::to_string(usedPoint)));
  DialogBase::Open();
}

void EventStaminaConfirmDialog::DoOnOpen() { ClearCheckBox(*this, m_CheckBox.Get()); }

void EventStaminaConfirmDialog::SetConfirmCheck() {
  // An unticked box returns before the save, so an id stored earlier is not taken back here.
  if (!m_CheckBox || !m_CheckBox->IsSelected()) return;
  auto& dialogs = MngSaveData::DialogSaveData();
  dialogs.EventStaminaConfirmCheck(m_EventId);
  dialogs.Save();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventStaminaConfirmDialog, DialogBase, "Tarsk.EventStaminaConfirmDialog", m_TitleText,
                                m_MessageText, m_YesButtonText, m_NoButtonText, m_CheckBox);

}  // namespace Tarsk
