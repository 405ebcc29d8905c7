/*
 * Runs the take-over entry from building its dialog to telling the result. Open instantiates the
 * template and binds the buttons; Apply checks the two entries and sends them through
 * MngAlbumData; the answer goes to OnMigrated, which either shows a refusal and leaves the entry
 * open, or applies the user record and closes. Callbacks that can run later hold a Ref and test it
 * first, since the dialog may be gone by then. m_Sending spans one request and blocks a second
 * press of Apply meanwhile.
 */
#include "lumeva/album/TakeOverDialog.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/album/MngAlbumData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/records/recv/RecvMigrateR.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva::Scripts::Album {

TakeOverDialog* TakeOverDialog::Open(System::Action<> onUpdatePresentBoxBatch, System::Action<> onClosed) {
  // Stays null when the template cannot be built or lacks the component; an exception is logged
  // and ends in the same path, so the opener gets onClosed at once and a null result.
  TakeOverDialog* dialog = nullptr;
  try {
    auto* controller = Tarsk::UIController::Instance();
    if (controller == nullptr) Tarsk::UIController::Initialize();
    controller = Tarsk::UIController::Instance();
    auto* root = Engine::SceneTemplate::Load(kTemplateName)->Instantiate(controller->MainCanvas()->transform());
    dialog = root ? root->GetComponent<TakeOverDialog>() : nullptr;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("TakeOverDialog: ") + e.what());
  }
  if (dialog == nullptr) {
    onClosed.Call();
    return nullptr;
  }
  dialog->OnUpdatePresentBoxBatch = std::move(onUpdatePresentBoxBatch);
  Engine::Ref<TakeOverDialog> ref(dialog);
  dialog->OnClosedOnce = [ref, onClosed](Tarsk::DialogResultCode) {
    // The scene object is handed to Destroy before the opener hears of the close. The result code
    // is ignored, so cancelling and success end alike.
    if (ref) Engine::Object::Destroy(ref->sceneObject());
    onClosed.Call();
  };
  dialog->OpenDialog();
  return dialog;
}

void TakeOverDialog::OpenDialog() {
  Engine::Ref<TakeOverDialog> self(this);
  if (m_Apply) m_Apply->SetOnClick([self] {
    if (self) self->OnApply();
  });
  if (m_Cancel) m_Cancel->SetOnClick([self] {
    if (self) self->Close();
  });
  Tarsk::DialogBase::Open();
}

void TakeOverDialog::OpenMessageDialog(const std::string& text) { Tarsk::ShellPorts::ShowShortMessage(m_MsgDialog, text); }

void TakeOverDialog::OnApply() {
  if (m_Sending) return;
  const std::string userId = m_UserIdInput ? m_UserIdInput->text() : std::string();
  // A missing field reads as empty text and gets the same message. Nothing is trimmed, so two
  // spaces count as a user id.
  if (userId.empty()) return OpenMessageDialog(Tarsk::TextMstTable::GetText("TakeOver_DialogUserError"));
  const std::string password = m_PasswordInput ? m_PasswordInput->text() : std::string();
  if (password.empty()) return OpenMessageDialog(Tarsk::TextMstTable::GetText("TakeOver_DialogPasswaordError"));
  // Set before the send: were a callback to run inside SendMigrate, setting it afterwards would
  // leave Apply blocked.
  m_Sending = true;
  Engine::Ref<TakeOverDialog> self(this);
  MngAlbumData::SendMigrate(userId, password, System::Action<const Tarsk::RecvMigrateRData&>([self](const Tarsk::RecvMigrateRData& answer) {
                              if (!self) return;
                              // Cleared first so that a refusal shown by OnMigrated leaves Apply
                              // usable.
                              self->m_Sending = false;
                              self->OnMigrated(answer);
                            }),
                            System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE) {
                              // The transport has told the player; the entry stays open for a new try.
                              if (self) self->m_Sending = false;
                            }));
}

void TakeOverDialog::OnMigrated(const Tarsk::RecvMigrateRData& answer) {
  // An answer without a status counts as 0 and so as success; 38 and 39 are the refusals and
  // return before the user record is touched.
  const std::uint8_t status = answer.zol_migrate_status.value_or(0);
  if (status == kAlreadyCompleted || status == kWrongParam) {
    Tarsk::SystemDialog::Create(status == kAlreadyCompleted ? "MigrateError_AlreadyCompleted" : "MigrateError_WrongParam", {});
    Tarsk::SystemDialog::Open();
    return;
  }
  if (answer.user) Tarsk::MngUserData::UpdateUserProtocolData(*answer.user);
  Engine::Ref<TakeOverDialog> self(this);
  // With an opener's callback the dialog stays up until the home data answer; the callback runs
  // only when the refresh succeeded, before the message and the close.
  if (OnUpdatePresentBoxBatch) {
    Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([self] {
                                          if (!self) return;
                                          self->OnUpdatePresentBoxBatch.Call();
                                          self->OpenMessageDialog(Tarsk::TextMstTable::GetText("TakeOver_DialogDone"));
                                          self->Close();
                                        }),
                                        System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE) {
                                          // The take-over went through; only the refresh failed.
                                          if (!self) return;
                                          self->OpenMessageDialog(Tarsk::TextMstTable::GetText("TakeOver_DialogDone"));
                                          self->Close();
                                        }));
    return;
  }
  OpenMessageDialog(Tarsk::TextMstTable::GetText("TakeOver_DialogDone"));
  Close();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TakeOverDialog, Tarsk::DialogBase, "Lumeva.Scripts.Album.TakeOverDialog", m_UserIdInput, m_PasswordInput,
                                m_Apply, m_Cancel);

}  // namespace Lumeva::Scripts::Album
