/*
 * Lets the player enter a user id and password, sends them to the server and acts on the returned
 * status. OpenDialog builds the dialog from a template and pushes it to the UI controller; once
 * started, it wires its buttons and texts. The apply button leads through OnApply and SendMigrate
 * to Apply, where success closes the dialog and the other handled statuses show a message and
 * leave it open. Callbacks that reach back into the dialog hold a Ref and test it first, since the
 * dialog may be destroyed before they run.
 */
#include "lumeva/transfer/QXAlignmentDialog.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/transfer/TransferWindow.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/text/LumevaTimeUtil.h"

namespace Lumeva {

// An answer without data is passed on as a default record, so onComplete can rely on getting an
// object but must still check its optional fields.
void MngQXAlignmentData::SendMigrate(const std::string& userId, const std::string& password,
                                     System::Action<const Tarsk::RecvQxMigrateRData&> onComplete,
                                     System::Action<Tarsk::RESULT_CODE> onError) {
  Tarsk::Protocol::send_qx_migrate(userId, password,
                                   System::Action<const Tarsk::RecvQxMigrateR&>([onComplete](const Tarsk::RecvQxMigrateR& answer) {
                                     onComplete.Call(answer.data.value_or(Tarsk::RecvQxMigrateRData{}));
                                   }),
                                   std::move(onError));
}

// Returns null if the template can't be loaded or lacks the component. onClosed is called in that
// case too, so a caller waiting for it is not left hanging, but the returned pointer needs a
// check.
QXAlignmentDialog* QXAlignmentDialog::OpenDialog(System::Action<> onUpdatePresentBoxBatch, System::Action<> onClosed) {
  if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
  Tarsk::UIController* controller = Tarsk::UIController::Instance();
  QXAlignmentDialog* dialog = nullptr;
  try {
    Engine::SceneObject* object = Engine::SceneTemplate::Load(kTemplatePath)->Instantiate(controller->MainCanvas()->transform());
    dialog = object->GetComponent<QXAlignmentDialog>();
    // The instance is already attached to the main canvas, so without this a template lacking the
    // component would leave a stray object there.
    if (dialog == nullptr) Engine::Object::DestroyImmediate(object);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("QXAlignmentDialog: ") + e.what());
  }
  if (dialog == nullptr) {
    onClosed.Call();
    return nullptr;
  }
  dialog->OnUpdatePresentBoxBatch = std::move(onUpdatePresentBoxBatch);
  Engine::Ref<QXAlignmentDialog> self(dialog);
  // Set before PushUI so that the handler is in place once the dialog is shown. The Ref is tested
  // after onClosed, because that callback may itself have destroyed the dialog.
  dialog->OnClosedOnce = [self, onClosed](Tarsk::DialogResultCode) {
    onClosed.Call();
    if (self) Engine::Object::Destroy(self->sceneObject());
  };
  Tarsk::UIController::PushUI(dialog, true);
  return dialog;
}

void QXAlignmentDialog::DoStart() { Open(); }

void QXAlignmentDialog::Open() {
  Engine::Ref<QXAlignmentDialog> self(this);
  Transfer::OnClick(m_Apply, [self] {
    if (self) self->OnApply();
  });
  // As the escape button the cancel button closes the dialog already.
  if (m_Cancel && m_Cancel.Get() != EscapeButton()) Transfer::OnClick(m_Cancel, [self] {
      if (self) self->Close();
    });
  Transfer::SetTextOf(m_TitleText, "QXAlignment_DialogTitle");
  Transfer::SetTextOf(m_UserIdTitle, "QXAlignment_DialogTextPlayerId");
  Transfer::SetTextOf(m_PasswordTitle, "QXAlignment_DialogTextPassword");
  Transfer::SetTextOf(m_InfoText, "QXAlignment_DialogTextInfo");
  Transfer::SetTextOf(m_AttentionText, "QXAlignment_DialogTextAttension");
}

// The message dialog is created on first use and kept for later messages. It is separate from this
// dialog, so opening a message does not close the input.
void QXAlignmentDialog::OpenMessageDialog(const std::string& text) {
  if (!m_MsgDialog) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    m_MsgDialog = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  }
  if (!m_MsgDialog) return Engine::Log::Warning("QXAlignmentDialog: no short message dialog");
  m_MsgDialog->Initialize(text, kMessageSeconds);
  m_MsgDialog->Open();
}

// A missing input field counts as empty text, and either one being empty stops the request with a
// message. Otherwise both texts are sent exactly as typed.
void QXAlignmentDialog::OnApply() {
  const std::string userId = m_UserIdInput ? m_UserIdInput->text() : std::string();
  const std::string password = m_PasswordInput ? m_PasswordInput->text() : std::string();
  if (userId.empty() || password.empty())
    return OpenMessageDialog(Tarsk::TextMstTable::GetText("QXAlignment_ErrorMessageInput"));
  Engine::Ref<QXAlignmentDialog> self(this);
  MngQXAlignmentData::SendMigrate(userId, password,
                                  System::Action<const Tarsk::RecvQxMigrateRData&>([self](const Tarsk::RecvQxMigrateRData& answer) {
                                    if (self) self->Apply(answer);
                                  }));
}

// An answer without a status does nothing and leaves the dialog open, and so does a status value
// that matches none of the cases.
void QXAlignmentDialog::Apply(const Tarsk::RecvQxMigrateRData& answer) {
  // Captures nothing, so the system dialog's close handler doesn't depend on this dialog still
  // existing.
  const auto systemDialog = [](const char* dialogId) {
    Tarsk::SystemDialog::Create(dialogId, {});
    Tarsk::SystemDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::SystemDialog::Close(); });
    Tarsk::SystemDialog::Open();
  };
  if (!answer.qx_migrate_status) return;
  switch (static_cast<QXAlignmentResultCode>(*answer.qx_migrate_status)) {
    case QXAlignmentResultCode::Success: {
      // Done before the home request and the callback, so both run with the updated user data. An
      // answer without a user leaves the current data as it is.
      if (answer.user) Tarsk::MngUserData::UpdateUserProtocolData(*answer.user);
      Engine::Ref<QXAlignmentDialog> self(this);
      // The message is opened before Close, because closing runs OnClosedOnce, which destroys this
      // dialog and with it the member that holds the message dialog.
      const System::Action<> finish([self] {
        if (!self) return;
        self->OpenMessageDialog(Tarsk::TextMstTable::GetText("QXAlignment_MessageSuccess"));
        self->Close();
      });
      // With no callback to run, the home data is not requested and the dialog finishes at once.
      if (!OnUpdatePresentBoxBatch) return finish.Call();
      // Copied so that the closure owns the callback and does not have to read it from a dialog
      // that may be gone when the home data arrives.
      const System::Action<> update = OnUpdatePresentBoxBatch;
      // The badge is refreshed however the home request ends.
      Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([update, finish] {
                                            update.Call();
                                            finish.Call();
                                          }),
                                          System::Action<Tarsk::RESULT_CODE>([finish](Tarsk::RESULT_CODE) { finish.Call(); }));
      return;
    }
    case QXAlignmentResultCode::Failed: return systemDialog("QX_AlignmentError_WrongParam");
    case QXAlignmentResultCode::Lock: {
      // A missing remaining time is treated as 0. The time goes into the message text, and the
      // dialog stays open for a later try.
      const std::string remain =
          LumevaTimeUtil::RemainTimeText(Fenlow::GameTime::CreateLocal(answer.lock_remain_time.value_or(0)));
      return OpenMessageDialog(Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotEnter", remain));
    }
    case QXAlignmentResultCode::AlreadyCompleted: return systemDialog("QX_AlignmentError_AlreadyCompleted");
    case QXAlignmentResultCode::UsedCode: return systemDialog("QX_AlignmentError_UsedCode");
    case QXAlignmentResultCode::Expired: return systemDialog("QX_AlignmentError_Expired");
  }
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(QXAlignmentDialog, Tarsk::DialogBase, "Lumeva.QXAlignmentDialog", m_UserIdInput, m_PasswordInput, m_Apply, m_Cancel, m_TitleText, m_UserIdTitle, m_PasswordTitle, m_InfoText, m_AttentionText);

}  // namespace Lumeva
