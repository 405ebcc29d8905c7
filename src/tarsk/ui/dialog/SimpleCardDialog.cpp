/*
 * Opens the card dialog with texts from the caller, and runs the Bluetooth notice, which fills
 * itself from a fixed row on opening and calls a shared save action once closed.
 */
#include "tarsk/ui/dialog/SimpleCardDialog.h"

#include "fenlow/text/StringExtensions.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
// A static inside a function is built on first use, so the saver can be set even during start-up
// of other code.
System::Action<>& OptionSaver() {
  static System::Action<> save;
  return save;
}
System::StaticReset s_simpleCardDialogReset([] { OptionSaver() = nullptr; });
}  // namespace

void SimpleCardDialog::Open(const std::string& title, const std::string& message, const std::string& noteText,
                            const std::string& buttonText, const CardData* cardData) {
  if (m_TitleText) m_TitleText->SetText(title);
  if (m_MessageText) m_MessageText->SetText(message);
  if (m_ButtonText) m_ButtonText->SetText(buttonText);
  if (m_CardIcon && cardData != nullptr) m_CardIcon->Load(*cardData, nullptr);
  if (m_NoteText) {
    m_NoteText->SetText(noteText);
    m_NoteText->sceneObject()->SetActive(!Fenlow::StringExtensions::IsNullOrWhiteSpace(noteText));
  }
  DialogBase::Open();
}

void BluetoothNotificationDialog::SetOptionSaver(System::Action<> save) { OptionSaver() = std::move(save); }
bool BluetoothNotificationDialog::IsOptionSaverInstalled() { return static_cast<bool>(OptionSaver()); }

void BluetoothNotificationDialog::DoOnOpen() {
  Setup(kDialogId);
  SetMessageAlignment(Engine::TextAlignmentOptions::Center);
  if (!m_CheckBox) return;
  m_CheckBox->sceneObject()->SetActive(true);
  // Selected again at each opening, so a box cleared last time does not stay cleared.
  m_CheckBox->SetSelect(true);
  Engine::Ref<ToggleButton> box = m_CheckBox;
  // Assigned, not added: with handlers piling up, a second opening would invert twice per tap and
  // the box would seem stuck.
  m_CheckBox->OnClick = System::Action<>([box] {
    if (box) box->InvertSelect();
  });
}

void BluetoothNotificationDialog::DoOnClosed() { OptionSaver().Call(); }

LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleCardDialog, DialogBase, "Tarsk.SimpleCardDialog", m_TitleText, m_MessageText,
                                m_NoteText, m_ButtonText, m_CardIcon);
LUMEVA_DERIVED_COMPONENT_DEFINE(BluetoothNotificationDialog, MstDialog, "Tarsk.BluetoothNotificationDialog",
                                m_CheckBox);

}  // namespace Tarsk
