/*
 * Runs the receiving side of an account transfer: the player enters an id and password or picks a
 * social account, and this device is switched over to that account. The code path goes from input
 * to verification, a comparison of both accounts, a final confirmation and the apply request; the
 * social path applies directly. Both meet in AfterTransfer, which rewrites the save data, renews
 * the login and ends in an application reset. The verified result in m_Result links the steps, so
 * SendMigrationCheck has to succeed before the confirmation or the apply can go on.
 */
#include "lumeva/transfer/DataTakeOverScene.h"

#include <charconv>
#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/terms/TermsOfService.h"
#include "lumeva/transfer/TransferScenes.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/records/recv/RecvUserMigrationR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Lumeva {

using Tarsk::MGL::SocialPlatform;
using Tarsk::MngMGLData;
using MigrationData = DataTakeOverData::MigrationData;

namespace {

// Shown when there is no platform library to take an account from.
constexpr const char* kUnavailable = "Migration_Unavailable";

// Accepts only text that is a decimal number from end to end. "123" gives 123; "12a" fails because
// parsing stops before the end, "-1" because the type is unsigned, and a number above 64 bits
// because from_chars reports it out of range.
std::optional<std::uint64_t> ParseDecimal(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// Shows a notice whose closing does nothing but close it, so the dialog underneath stays as it
// was.
void OpenSystemDialog(const char* dialogId) {
  Tarsk::SystemDialog::Create(dialogId, {});
  Tarsk::SystemDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::SystemDialog::Close(); });
  Tarsk::SystemDialog::Open();
}

}  // namespace

void DataTakeOverScene::Open(Action onClosedOnce) {
  ms_OnClosedOnce = std::move(onClosedOnce);
  // The lambda goes through Leave, so the still is hidden before the closing callback runs.
  Transfer::OpenOverlay<DataTakeOverScene>(Tarsk::SceneType::DataTakeOverScene, ms_Instance, System::Action<>([] { Leave(); }));
}

void DataTakeOverScene::Awake() {
  if (Transfer::RegisterSingle<DataTakeOverScene>(ms_Instance, this)) TransferWindow::Awake();
}

void DataTakeOverScene::OnDestroy() {
  // An object that is not the registered one must not clear the statics, which belong to the live
  // overlay.
  if (ms_Instance.Get() != this) return;
  ms_Instance = nullptr;
  ms_OnClosedOnce = nullptr;
}

void DataTakeOverScene::Leave() {
  if (ms_Instance) ms_Instance->HideStill();
  ms_OnClosedOnce.Call();
}

// ---- requests ----

void DataTakeOverScene::SendAuthPayment(Action onSuccess, Action onMigratedDeviceError, Action onError) {
  // With the library off this counts as signed in, and neither of the other two callbacks is used.
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call();
  MngMGLData::SendAuthPayment(std::move(onSuccess), std::move(onMigratedDeviceError), std::move(onError));
}

void DataTakeOverScene::SendMigrationCheck(const std::string& id, const std::string& password, Action onSuccess) {
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call();
  Engine::Ref<DataTakeOverScene> self(this);
  MngMGLData::SendMigration(
      id, password,
      System::Action<const MirqGameLib::MigrationCodeVerifyResult&>([self, onSuccess](const MirqGameLib::MigrationCodeVerifyResult& result) {
        if (!self) return;
        // Stored before onSuccess runs, because the confirmation it opens copies m_Result straight
        // away. The result is a reference from the callback, so it is copied here.
        self->m_Result = result;
        onSuccess.Call();
      }),
      Action([] { OpenSystemDialog("Migration_RetryPassword"); }), nullptr);
}

void DataTakeOverScene::SendApplyMigration(System::Action<std::uint64_t> onSuccess, Action onError) {
  // The local answer is user id 0, which MigrationUserData reads as "no id to store".
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call(0);
  if (!m_Result) {
    Engine::Log::Error("DataTakeOverScene: no verified account to apply");
    return onError.Call();
  }
  MngMGLData::SendApplyMigration(*m_Result, std::move(onSuccess), std::move(onError));
}

void DataTakeOverScene::SendApplyMigrationForSns(SocialPlatform platform, System::Action<std::uint64_t> onSuccess,
                                                 Action onError) {
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call(0);
  MngMGLData::SendApplyMigrationForSns(platform, std::move(onSuccess), std::move(onError));
}

// Replaces the local save with one for the account taken over. All data is deleted first, and the
// user record is fetched only after that, so the writes land in the record that follows the wipe.
// It is saved once as initialised and again with the identity and the finished tutorial. A failed
// save is logged and the transfer goes on.
void DataTakeOverScene::MigrationUserData(std::uint64_t userId) {
  Tarsk::MngSaveData::DeleteAllData();
  auto& user = Tarsk::MngSaveData::UserSaveData();
  user.IsInit(true);
  if (!user.Save()) Engine::Log::Warning("DataTakeOverScene: the user record could not be saved");
  // The name is blanked along with the new id, so the old name is not shown for another account.
  // With id 0 neither field is touched.
  if (userId != 0) {
    user.UserID(userId);
    user.UserName("");
  }
  user.IsTutorialEnd(true);
  if (!user.Save()) Engine::Log::Warning("DataTakeOverScene: the user record could not be saved");
}

// ---- the window ----

void DataTakeOverScene::SetCommonOk(bool shown) {
  if (m_CommonOkBtn) m_CommonOkBtn->sceneObject()->SetActive(shown);
}

bool DataTakeOverScene::IsCommonOkShown() const { return m_CommonOkBtn && m_CommonOkBtn->sceneObject()->activeSelf(); }
bool DataTakeOverScene::IsWindowActive() const { return m_Window && m_Window->activeSelf(); }

void DataTakeOverScene::OpenDialog(bool isForward) {
  Engine::Ref<DataTakeOverScene> self(this);
  ShowWindow(isForward, Action([self] {
               if (self) self->OpenInfoDialog();
             }));
}

void DataTakeOverScene::OpenInfoDialog() {
  DataTakeOverInfoDialog* dialog = m_InfoDialog.Get();
  if (dialog == nullptr) {
    Engine::Log::Error("DataTakeOverScene: no start page");
    return HideWindow(Action([] { Leave(); }));
  }
  // OpenCompleteDialog switches the window object off, so it is switched on again for a reused
  // overlay.
  Transfer::SetActive(m_Window, true);
  SetCommonOk(false);
  // The page can already be open here: the terms link cancels the input dialog, which opens this
  // page, and closing the terms then comes here again through OpenDialog(false).
  if (dialog->IsOpened()) dialog->Close();
  Engine::Ref<DataTakeOverScene> self(this);
  dialog->OnClickCancel = [self] {
    if (self) self->LeaveWindow(self->m_InfoDialog.Get(), Action([] { Leave(); }));
  };
  dialog->OnClickWebView = [self] {
    if (!self) return;
    self->m_InfoDialog->OnClickCancel.Call();
    self->m_InfoDialog->OpenWebView(Action([self] {
      if (self) self->m_InfoDialog->OnCloseWebView.Call();
    }));
  };
  dialog->OnCloseWebView = [self] {
    if (self) self->OpenDialog(false);
  };
  // Nothing is requested at this point, so the page can close at once; the requests start in the
  // next dialog.
  dialog->OnClickTakeOver = [self] {
    if (!self) return;
    self->m_InfoDialog->Close();
    self->OpenInputDialog();
  };
  dialog->OnClickSnsSignInOut = [self] {
    if (!self) return;
    self->m_InfoDialog->Close();
    self->OpenSnsDialog();
  };
  dialog->Open();
}

void DataTakeOverScene::OpenInputDialog() {
  DataTakeOverInputDialog* dialog = m_InputDialog.Get();
  if (dialog == nullptr) return OpenInfoDialog();
  SetCommonOk(true);
  Engine::Ref<DataTakeOverScene> self(this);
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_InputDialog->Close();
    self->OpenInfoDialog();
  };
  dialog->OnCloseTermOfService = [self] {
    if (!self) return;
    self->m_InputDialog->OnClickCancel.Call();
    TermsOfServiceScene::Open(Action([self] {
                                if (self) self->OpenDialog(false);
                              }),
                              TermsOfServiceScene::PAGE_TYPE::Terms);
  };
  // The typed id and password are copied into verify, because it may run long after this handler
  // has returned.
  dialog->OnClickOk = [self](const std::string& id, const std::string& password) {
    if (!self) return;
    // Stops here when the library is off, because SendMigrationCheck would then report success
    // without storing a result to confirm.
    if (!MngMGLData::IsUseMGL()) return OpenSystemDialog(kUnavailable);
    const Action verify([self, id, password] {
      if (!self) return;
      self->SendMigrationCheck(id, password, Action([self] {
                                 if (!self) return;
                                 self->m_InputDialog->Close();
                                 self->OpenConfirmDialog();
                               }));
    });
    // The three outcomes come in the order signed in, moved account, error. A sign-in and an error
    // both go on to the check; a moved account goes on only after its identity and save data have
    // been removed.
    SendAuthPayment(verify,
                    Action([verify] {
                      // This device's account has moved away: its identity and save data go first.
                      MngMGLData::DeleteUserData([verify](bool deleted) {
                        // When the identity cannot be deleted the save data is kept and no check
                        // is sent; the input dialog stays open for another try.
                        if (!deleted) return Engine::Log::Error(kResetFailure);
                        Tarsk::MngSaveData::DeleteAllData();
                        verify.Call();
                      });
                    }),
                    verify);
  };
  dialog->Open();
}

// Gathers both accounts' details in a chain of requests and opens the dialog only in the last
// step, once everything has arrived.
void DataTakeOverScene::OpenConfirmDialog() {
  DataTakeOverConfirmDialog* dialog = m_ConfirmDialog.Get();
  if (dialog == nullptr || !m_Result) {
    if (!m_Result) Engine::Log::Error("DataTakeOverScene: no verified account to confirm");
    return OpenInputDialog();
  }
  SetCommonOk(true);
  Engine::Ref<DataTakeOverScene> self(this);
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_ConfirmDialog->Close();
    self->OpenInputDialog();
  };
  dialog->OnClickOk = [self] {
    if (!self) return;
    self->m_ConfirmDialog->Close();
    self->OpenFianlConfirmDialog();
  };

  // Each step calls `next` to go on; a step that fails goes back to the input dialog, so the
  // overlay always shows a dialog. A later run makes an earlier run's answers stale.
  const int run = ++m_ConfirmRun;
  // If run 1 is still waiting when run 2 starts, m_ConfirmRun is 2 and run 1 no longer counts as
  // live. Its remaining requests may still be sent, but it can neither open the input dialog nor
  // fill in the confirmation.
  const auto live = [self, run] { return self && self->m_ConfirmRun == run; };
  const Action cancel([self, live] {
    if (live()) self->OpenInputDialog();
  });
  // A copy, so a later check that replaces m_Result cannot mix two accounts within one run.
  const MirqGameLib::MigrationCodeVerifyResult result = *m_Result;
  // The steps run at different times and share their findings through these pointers. The device
  // entry stays empty unless this device has an account of its own.
  auto source = std::make_shared<MigrationData>();
  auto device = std::make_shared<std::optional<MigrationData>>();
  auto deviceId = std::make_shared<std::uint64_t>(0);
  // Fetches the name and rank of one account into the given record. A missing name becomes an
  // empty string and a missing rank "0"; an answer without data leaves the record unchanged and
  // still goes on.
  const auto ask = [cancel](std::uint64_t userId, std::shared_ptr<MigrationData> into, System::Action<> next) {
    // These are static settings of Protocol, set anew before each send. The two uses of ask sit in
    // separate steps, so the second sets its id only after the first has answered.
    Tarsk::Protocol::SetServerType(Tarsk::MngLoginData::ServerConfig());
    Tarsk::Protocol::SetUserId(userId);
    Tarsk::Protocol::send_user_migration(
        userId,
        System::Action<const Tarsk::RecvUserMigrationR&>([into, next](const Tarsk::RecvUserMigrationR& answer) {
          if (answer.data) {
            into->m_UserName = answer.data->user_name.value_or("");
            into->m_UserRank = std::to_string(answer.data->user_rank.value_or(0));
          }
          next.Call();
        }),
        System::Action<Tarsk::RESULT_CODE>([cancel](Tarsk::RESULT_CODE) { cancel.Call(); }));
  };

  Fenlow::StepTask steps;
  // Unlike in the input dialog, a moved account or an error ends the run here and goes back to the
  // input.
  steps.Push(Fenlow::TaskSequence::Task([cancel](Action next) { MngMGLData::SendAuthPayment(next, cancel, cancel); }));
  steps.Push(Fenlow::TaskSequence::Task([cancel, ask, result, source](Action next) {
    // The id arrives as text but the user request takes a number, so unreadable text ends the run.
    // The record keeps the text for display.
    const auto id = ParseDecimal(result.sourceXUID());
    if (!id) {
      Engine::Log::Error("DataTakeOverScene: the account to take over has no readable user id");
      return cancel.Call();
    }
    source->m_UserID = result.sourceXUID();
    source->m_ChargeMedal = std::to_string(result.balance().getCharge());
    source->m_FreeMedal = std::to_string(result.balance().getFree());
    ask(*id, source, next);
  }));
  // Decided when the chain is built. Without an identity or an initialised save the three device
  // steps are left out, and the dialog gets a null pointer for this device.
  if (MngMGLData::HasUUID() && Tarsk::MngSaveData::UserSaveData().IsInit()) {
    steps.Push(Fenlow::TaskSequence::Task([cancel, deviceId, device](Action next) {
      MngMGLData::SendGetUserId(System::Action<const Tarsk::ReceiveMGLGetUserIdR&>([cancel, deviceId, device, next](
                                                                                     const Tarsk::ReceiveMGLGetUserIdR& answer) {
                                  const auto id = ParseDecimal(answer.user_id);
                                  if (!id) {
                                    Engine::Log::Error("DataTakeOverScene: this device's user id is not readable");
                                    return cancel.Call();
                                  }
                                  *deviceId = *id;
                                  // Has to happen before the next two steps, which dereference the
                                  // optional without testing it.
                                  device->emplace();
                                  (*device)->m_UserID = answer.user_id;
                                  next.Call();
                                }),
                                cancel, cancel);
    }));
    steps.Push(Fenlow::TaskSequence::Task([cancel, device](Action next) {
      MngMGLData::SendGetMyCredit(System::Action<const MirqGameLib::Balance&>([device, next](const MirqGameLib::Balance& balance) {
                                    (*device)->m_ChargeMedal = std::to_string(balance.getCharge());
                                    (*device)->m_FreeMedal = std::to_string(balance.getFree());
                                    next.Call();
                                  }),
                                  cancel);
    }));
    steps.Push(Fenlow::TaskSequence::Task([ask, deviceId, device](Action next) {
      // ask fills a plain record while the device's sits inside an optional, so a copy is filled
      // and written back. The copy starts with the id and medals already collected, which
      // therefore survive.
      auto into = std::make_shared<MigrationData>(**device);
      ask(*deviceId, into, Action([device, into, next] {
            *device = *into;
            next.Call();
          }));
    }));
  }
  steps.Push(Action([self, live, source, device] {
    if (!live()) return;
    self->m_ConfirmDialog->Setup(*source, *device ? &**device : nullptr);
    self->m_ConfirmDialog->Open();
  }));
  steps.Process();
}

void DataTakeOverScene::OpenFianlConfirmDialog() {
  DataTakeOverFinalConfirmDialog* dialog = m_FinalConfirmDialog.Get();
  if (dialog == nullptr) return OpenConfirmDialog();
  SetCommonOk(true);
  Engine::Ref<DataTakeOverScene> self(this);
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_FinalConfirmDialog->Close();
    // Going back gathers the account details again as a new run instead of showing the earlier
    // ones.
    self->OpenConfirmDialog();
  };
  dialog->OnClickOk = [self] {
    if (!self) return;
    // This dialog stays open through the apply request and the renewed login; it is closed only by
    // the action handed to AfterTransfer. The error action is null, so a failed request leaves it
    // open.
    self->SendApplyMigration(System::Action<std::uint64_t>([self](std::uint64_t userId) {
                               if (!self) return;
                               self->AfterTransfer(userId, Action([self] {
                                                     if (self) self->m_FinalConfirmDialog->Close();
                                                   }));
                             }),
                             nullptr);
  };
  dialog->Open();
}

void DataTakeOverScene::OpenSnsDialog() {
  DataTakeOverSnsDialog* dialog = m_DataTakeOverSnsDialog.Get();
  if (dialog == nullptr) return OpenInfoDialog();
  SetCommonOk(false);
  Engine::Ref<DataTakeOverScene> self(this);
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_DataTakeOverSnsDialog->Close();
    self->OpenInfoDialog();
  };
  // Builds one handler per platform. This path needs no verified result and shows no comparison,
  // so a press sends the apply request at once.
  const auto takeOver = [self](SocialPlatform platform) {
    return Action([self, platform] {
      if (!self) return;
      if (!MngMGLData::IsUseMGL()) return OpenSystemDialog(kUnavailable);
      SendApplyMigrationForSns(platform, System::Action<std::uint64_t>([self](std::uint64_t userId) {
                                 if (!self) return;
                                 self->AfterTransfer(userId, Action([self] {
                                                       if (self) self->m_DataTakeOverSnsDialog->Close();
                                                     }));
                               }),
                               nullptr);
    });
  };
  dialog->OnClickTwitter = takeOver(SocialPlatform::Twitter);
  dialog->OnClickApple = takeOver(SocialPlatform::Apple);
  dialog->OnClickGoogle = takeOver(SocialPlatform::Google);
  dialog->Open();
}

// Both paths end here, and the caller passes the action that closes its own dialog. The save data
// is rewritten before the login is renewed, so the new user id is in place by then. If the login
// is cancelled, only a warning is logged and the caller's dialog stays open.
void DataTakeOverScene::AfterTransfer(std::uint64_t userId, Action closeDialog) {
  MigrationUserData(userId);
  Engine::Ref<DataTakeOverScene> self(this);
  Transfer::RunRenewLogin(Action([self, closeDialog] {
                            closeDialog.Call();
                            if (self) self->OpenCompleteDialog();
                          }),
                          Action([] { Engine::Log::Warning("DataTakeOverScene: the renewed login was cancelled"); }));
}

// Ends the transfer: the notice is prepared first, the closing is played, the window is hidden,
// and then the notice opens. Closing it restarts the application, whatever the result code.
void DataTakeOverScene::OpenCompleteDialog() {
  Tarsk::SystemDialog::Create("Migration_Complet", {});
  Tarsk::SystemDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::TarskUtils::ResetApplication(); });
  Engine::Ref<DataTakeOverScene> self(this);
  PlayClosing(Action([self] {
    // If the scene is gone by now the notice still opens, because the restart depends on its being
    // closed.
    if (!self) return Tarsk::SystemDialog::Open();
    self->HideWindow(Action([self] {
      if (self) Transfer::SetActive(self->m_Window, false);
      Tarsk::SystemDialog::Open();
    }));
  }));
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverScene, TransferWindow, "Lumeva.DataTakeOverScene", m_CommonOkBtn, m_InfoDialog, m_InputDialog, m_ConfirmDialog, m_FinalConfirmDialog, m_DataTakeOverSnsDialog, m_ScrollPageMarker, m_Window);

}  // namespace Lumeva
