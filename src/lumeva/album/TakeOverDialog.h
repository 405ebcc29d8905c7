#pragma once
// TakeOverDialog: the player enters the predecessor title's user id and password and takes the
// album over. Refusals of the server (wrong parameters, already taken over) show their system
// dialog and leave the entry open; success applies the user record, refreshes the home data
// when the opener asks for it, tells the player and closes.

#include <string>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Tarsk {
struct RecvMigrateRData;
}

namespace Lumeva::Scripts::Album {

class TakeOverDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplateName = "UI/Album/TakeOverDialog";
  static constexpr std::uint8_t kWrongParam = 38;
  static constexpr std::uint8_t kAlreadyCompleted = 39;
  static constexpr float kMessageSeconds = 1.8f;

  // Builds the dialog from its template on the dialog canvas, binds it and opens it;
  // `onClosed` once when it has closed (at once when it cannot be built). None without one.
  static TakeOverDialog* Open(System::Action<> onUpdatePresentBoxBatch, System::Action<> onClosed);
  // Binds the buttons and opens.
  void OpenDialog();
  void OnApply();
  void OpenMessageDialog(const std::string& text);
  System::Action<> OnUpdatePresentBoxBatch;

  Engine::InputField* UserIdInput() const { return m_UserIdInput.Get(); }
  Engine::InputField* PasswordInput() const { return m_PasswordInput.Get(); }
  Tarsk::ButtonEvent* ApplyButton() const { return m_Apply.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_Cancel.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_MsgDialog.Get(); }
  bool IsSending() const { return m_Sending; }

 private:
  void OnMigrated(const Tarsk::RecvMigrateRData& answer);
  Engine::Ref<Engine::InputField> m_UserIdInput;
  Engine::Ref<Engine::InputField> m_PasswordInput;
  Engine::Ref<Tarsk::ButtonEvent> m_Apply;
  Engine::Ref<Tarsk::ButtonEvent> m_Cancel;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MsgDialog;
  bool m_Sending = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TakeOverDialog);
};

}  // namespace Lumeva::Scripts::Album
