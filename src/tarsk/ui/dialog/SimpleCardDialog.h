#pragma once
// SimpleCardDialog: a title, a message, an optional note and one button, beside a card icon.
// Its template ships (content/ui/dialogs/SimpleCardDialog.json) but no shipped screen opens it:
// a card the player gains is announced by the reward dialogs.
// BluetoothNotificationDialog: the master dialog shown before a live with a check box.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/CardIconView.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/MstDialog.h"

namespace Tarsk {

class SimpleCardDialog : public DialogBase {
 public:
  static constexpr const char* kTemplateName = "SimpleCardDialog";

  // Sets the texts, loads the icon of `cardData` (when given), shows the note only when it is
  // not blank, then opens.
  void Open(const std::string& title, const std::string& message, const std::string& noteText,
            const std::string& buttonText, const CardData* cardData);
  using DialogBase::Open;

  void Bind(TextMeshUI* title, TextMeshUI* message, TextMeshUI* note, TextMeshUI* button, ICardIconView* icon) {
    m_TitleText = title;
    m_MessageText = message;
    m_NoteText = note;
    m_ButtonText = button;
    m_CardIcon = icon;
  }
  TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  TextMeshUI* NoteText() const { return m_NoteText.Get(); }
  TextMeshUI* ButtonText() const { return m_ButtonText.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_TitleText;
  Engine::Ref<TextMeshUI> m_MessageText;
  Engine::Ref<TextMeshUI> m_NoteText;
  Engine::Ref<TextMeshUI> m_ButtonText;
  Engine::Ref<ICardIconView> m_CardIcon;

 public:
  LUMEVA_COMPONENT_DECLARE(SimpleCardDialog);
};

class BluetoothNotificationDialog : public MstDialog {
 public:
  static constexpr const char* kTemplateName = "BluetoothNotificationDialog";
  static constexpr const char* kDialogId = "Live_BluetoothAudioMode";

  // What closing saves (the option save data); nothing until one is set. Null clears it.
  static void SetOptionSaver(System::Action<> save);
  static bool IsOptionSaverInstalled();

  ToggleButton* CheckBox() const { return m_CheckBox.Get(); }
  void SetCheckBox(ToggleButton* box) { m_CheckBox = box; }

 protected:
  void DoOnOpen() override;
  void DoOnClosed() override;

 private:
  Engine::Ref<ToggleButton> m_CheckBox;

 public:
  LUMEVA_COMPONENT_DECLARE(BluetoothNotificationDialog);
};

}  // namespace Tarsk
