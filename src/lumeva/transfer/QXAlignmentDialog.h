#pragma once
// Aligning the account with one of the predecessor title (QX) once: the player enters that
// account's user id and password, the server checks them and, on success, updates the
// profile (rewards arrive in the present box through the answer's pushed gifts).

#include <cstdint>
#include <string>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/recv/RecvQxMigrateR.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva {

class MngQXAlignmentData {
 public:
  // qx_migrate; `onComplete` with the answer, or `onError` (after the transport's dialogs)
  // with the failing code: exactly one of them, once.
  static void SendMigrate(const std::string& userId, const std::string& password,
                          System::Action<const Tarsk::RecvQxMigrateRData&> onComplete,
                          System::Action<Tarsk::RESULT_CODE> onError = nullptr);
};

class QXAlignmentDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplatePath = "UI/Transfer/QXAlignmentDialog";
  static constexpr float kMessageSeconds = 1.8f;
  enum class QXAlignmentResultCode : std::uint8_t { Success = 0, Failed = 1, Lock = 2, AlreadyCompleted = 3, UsedCode = 4, Expired = 5 };

  // Made from its template on the dialog stack and opened; `onClosed` once it has closed.
  static QXAlignmentDialog* OpenDialog(System::Action<> onUpdatePresentBoxBatch, System::Action<> onClosed);

  System::Action<> OnUpdatePresentBoxBatch;

  void Open();
  void OnApply();
  void OpenMessageDialog(const std::string& text);
  // The reaction to an answer (also what OnApply does with the server's answer).
  void Apply(const Tarsk::RecvQxMigrateRData& answer);

  Engine::InputField* UserIdInput() const { return m_UserIdInput.Get(); }
  Engine::InputField* PasswordInput() const { return m_PasswordInput.Get(); }
  Tarsk::ButtonEvent* ApplyButton() const { return m_Apply.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_MsgDialog.Get(); }

 protected:
  void DoStart() override;

 private:
  Engine::Ref<Engine::InputField> m_UserIdInput, m_PasswordInput;
  Engine::Ref<Tarsk::ButtonEvent> m_Apply, m_Cancel;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText, m_UserIdTitle, m_PasswordTitle, m_InfoText, m_AttentionText;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MsgDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(QXAlignmentDialog);
};

}  // namespace Lumeva
