/*
 * Runs the issuing side of an account transfer as a chain of dialogs over one reused overlay. Open
 * stores the closing callback; from the start page, handlers fetch a code or the linked platforms
 * and move on to the matching dialog. The static request functions answer at once with fixed
 * results when the platform library is off, so the dialogs follow the same path either way.
 * Handlers hold an Engine::Ref to the scene and test it, because answers can arrive after the
 * scene is gone. The ways out meet in Leave, which hides the still and calls the stored callback.
 */
#include "lumeva/transfer/DataTakeOverIssueScene.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/transfer/TransferScenes.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

using Tarsk::MGL::SocialPlatform;
using Tarsk::MngMGLData;

void DataTakeOverIssueScene::Open(Action onClosedOnce) {
  // Replaced on each opening. The lambda below captures nothing and reads this static when it
  // runs, so it calls whichever callback was stored last.
  ms_OnClosedOnce = std::move(onClosedOnce);
  Transfer::OpenOverlay<DataTakeOverIssueScene>(Tarsk::SceneType::DataTakeOverIssueScene, ms_Instance,
                                                System::Action<>([] { ms_OnClosedOnce.Call(); }));
}

void DataTakeOverIssueScene::Awake() {
  // The base set-up is skipped for an object that RegisterSingle does not accept.
  if (Transfer::RegisterSingle<DataTakeOverIssueScene>(ms_Instance, this)) TransferWindow::Awake();
}

void DataTakeOverIssueScene::OnDestroy() {
  // Only the registered object clears the reference; otherwise destroying another copy would cut
  // the live overlay off from Instance and Leave.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// ---- requests ----

void DataTakeOverIssueScene::SendGetMigrationCode(System::Action<const std::string&> onSuccess, Action onError) {
  // With the library off the callback runs before this function returns, so a caller must finish
  // its own set-up before calling. The other request functions answer the same way.
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call(kPlaceholderCode);
  MngMGLData::SendGetMigrationCode(std::move(onSuccess), std::move(onError));
}

void DataTakeOverIssueScene::GetRegisteredPlatformList(System::Action<const PlatformList&> onSuccess, Action onError) {
  // An absent list reads as "nothing linked" in OpenSnsSignInOutIssueDialog, the same outcome as
  // an empty list.
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call(std::nullopt);
  MngMGLData::GetRegisteredPlatformList(std::move(onSuccess), std::move(onError));
}

void DataTakeOverIssueScene::SendRegisterPassword(const std::string& password, Action onSuccess, Action onError) {
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call();
  MngMGLData::SendRegisterPassword(password, std::move(onSuccess), std::move(onError));
}

void DataTakeOverIssueScene::SendSocialKitLoginOut(SocialPlatform platform, bool isSignIn, Action onSuccess, Action onError) {
  if (!MngMGLData::IsUseMGL()) return onSuccess.Call();
  MngMGLData::SendSocialKitLoginOut(platform, isSignIn, std::move(onSuccess), std::move(onError));
}

void DataTakeOverIssueScene::IdCopy(const std::string& id) {
  OrrinLib::Clipboard::SetText(id);
  Tarsk::TextDialog::Create(nullptr, "Migration_IdCopy", {});
  Tarsk::TextDialog::SetButtonAreaActive(false);
  Tarsk::TextDialog::Open();
}

// ---- the window and its dialogs ----

void DataTakeOverIssueScene::OpenDialog(bool isForward) {
  // The start page opens only from ShowWindow's callback. The return from the web view passes
  // false, and the tests expect no new capture of the still on that route.
  Engine::Ref<DataTakeOverIssueScene> self(this);
  ShowWindow(isForward, Action([self] {
               if (self) self->OpenInfoDialog();
             }));
}

// Static, so the closing callback still runs when the instance is already gone.
void DataTakeOverIssueScene::Leave() {
  if (ms_Instance) ms_Instance->HideStill();
  ms_OnClosedOnce.Call();
}

void DataTakeOverIssueScene::OpenInfoDialog() {
  DataTakeOverIssueInfoDialog* dialog = m_InfoDialog.Get();
  // Without a start page there would be nothing to press, so the overlay closes itself instead of
  // staying up empty.
  if (dialog == nullptr) {
    Engine::Log::Error("DataTakeOverIssueScene: no start page");
    return HideWindow(Action([] { Leave(); }));
  }
  Engine::Ref<DataTakeOverIssueScene> self(this);
  dialog->OnClickCancel = [self] {
    if (self) self->LeaveWindow(self->m_InfoDialog.Get(), Action([] { Leave(); }));
  };
  dialog->OnClickTakeOver = [self] {
    // The start page is closed in the success callback only and the error action is null, so a
    // failure changes nothing on screen. The social button below works the same way.
    SendGetMigrationCode(System::Action<const std::string&>([self](const std::string& id) {
                           if (!self) return;
                           self->m_InfoDialog->Close();
                           self->OpenIssueDialog(id);
                         }),
                         nullptr);
  };
  dialog->OnClickSnsSignInOut = [self] {
    GetRegisteredPlatformList(System::Action<const PlatformList&>([self](const PlatformList& list) {
                                if (!self) return;
                                self->m_InfoDialog->Close();
                                self->OpenSnsSignInOutIssueDialog(list);
                              }),
                              nullptr);
  };
  dialog->OnCloseMigrationView = [self](Tarsk::DialogResultCode) {
    if (self) self->OpenDialog(false);
  };
  // The order matters: the dialog closes, the window hides, and only then does the web view open.
  // Its closing calls OnCloseMigrationView, which shows the window again through
  // OpenDialog(false). Both references are tested again because each callback runs later.
  dialog->OnClickWebView = [self] {
    if (!self) return;
    self->m_InfoDialog->Close();
    self->HideWindow(Action([self] {
      if (self && self->m_InfoDialog)
        self->m_InfoDialog->OpenWebView(Action([self] {
          if (self && self->m_InfoDialog) self->m_InfoDialog->OnCloseMigrationView.Call(Tarsk::DialogResultCode::Escape);
        }));
    }));
  };
  dialog->Open();
}

void DataTakeOverIssueScene::OpenIssueDialog(const std::string& id) {
  DataTakeOverIssueDialog* dialog = m_IssueDialog.Get();
  if (dialog == nullptr) return OpenInfoDialog();
  Engine::Ref<DataTakeOverIssueScene> self(this);
  // The id is captured by value, since the reference passed in may not outlive the request that
  // delivered it.
  dialog->OnClickOk = [self, id](const std::string& typed) {
    const std::string password = Transfer::Trim(typed);
    // Counted after trimming and in bytes: two blanks followed by eight letters give 8, which is
    // accepted, while 33 letters are refused. A refused password opens a notice and returns before
    // anything is sent, with this dialog still open.
    const auto length = static_cast<int>(password.size());
    if (length < DataTakeOverIssueDialog::MinPasswordLength || length > DataTakeOverIssueDialog::MaxPasswordLength) {
      Tarsk::TextDialog::Create(nullptr, "Migration_InputPasswordError", {});
      Tarsk::TextDialog::SetButtonAreaActive(false);
      return Tarsk::TextDialog::Open();
    }
    SendRegisterPassword(password,
                         Action([self, id] {
                           if (!self) return;
                           self->m_IssueDialog->Close();
                           // The window has to finish hiding before the completion dialog opens,
                           // so the scene is tested once more inside the callback.
                           self->HideWindow(Action([self, id] {
                             if (self) self->OpenCompleteDialog(id);
                           }));
                         }),
                         nullptr);
  };
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_IssueDialog->Close();
    self->OpenInfoDialog();
  };
  dialog->Open(id);
}

void DataTakeOverIssueScene::OpenCompleteDialog(const std::string& id) {
  DataTakeOverIssueCompleteDialog* dialog = m_CompleteDialog.Get();
  // The window is already hidden at this point, so leaving needs no closing step for it; the
  // dialog's own closing below goes straight to Leave as well.
  if (dialog == nullptr) return Leave();
  Engine::Ref<DataTakeOverIssueCompleteDialog> shown(dialog);
  dialog->OnClickCopy = [shown, id] {
    IdCopy(id);
    if (shown) shown->ShowCopied();
  };
  dialog->OnClosedOnce = [](Tarsk::DialogResultCode) { Leave(); };
  dialog->Open(id);
}

void DataTakeOverIssueScene::OpenSnsSignInOutIssueDialog(const PlatformList& list) {
  SnsSignInOutIssueDialog* dialog = m_SnsSignInOutIssueDialog.Get();
  if (dialog == nullptr) return OpenInfoDialog();
  // True means the button offers a sign-in. With a list holding only Twitter, Twitter gives false
  // and Google true; with no list all three give true. Capturing the list by reference is fine
  // because the lambda is used only before this function returns.
  const auto links = [&list](SocialPlatform platform) {
    return !list || std::find(list->begin(), list->end(), platform) == list->end();
  };
  Engine::Ref<DataTakeOverIssueScene> self(this);
  const auto click = [self](SocialPlatform platform) {
    return System::Action<bool>([self, platform](bool isSignIn) {
      if (self) self->SnsLoginOut(platform, isSignIn);
    });
  };
  dialog->OnClickTwitter = click(SocialPlatform::Twitter);
  dialog->OnClickApple = click(SocialPlatform::Apple);
  dialog->OnClickGoogle = click(SocialPlatform::Google);
  dialog->OnClickCancel = [self] {
    if (!self) return;
    self->m_SnsSignInOutIssueDialog->Close();
    self->OpenInfoDialog();
  };
  // The arguments are three bools in the order Apple, Google, Twitter, so swapping two would still
  // compile.
  dialog->Open(links(SocialPlatform::Apple), links(SocialPlatform::Google), links(SocialPlatform::Twitter));
}

void DataTakeOverIssueScene::OpenSnsSignInOutCompleteDialog(bool isSignIn, Action onClosed) {
  SnsSignInOutCompleteDialog* dialog = m_SnsSignInOutCompleteDialog.Get();
  // Going straight to onClosed keeps the refresh of the linked list running even without a
  // completion dialog.
  if (dialog == nullptr) return onClosed.Call();
  dialog->OnClosedOnce = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
  dialog->Open(isSignIn);
}

void DataTakeOverIssueScene::SnsLoginOut(SocialPlatform platform, bool isSignIn) {
  Engine::Ref<DataTakeOverIssueScene> self(this);
  // Shared by the direct sign-in and the confirmed sign-out. It captures everything by value,
  // because the confirmation is answered after this function has returned.
  const Action send([self, platform, isSignIn] {
    SendSocialKitLoginOut(platform, isSignIn,
                          Action([self, isSignIn] {
                            if (!self) return;
                            self->m_SnsSignInOutIssueDialog->Close();
                            self->OpenSnsSignInOutCompleteDialog(isSignIn, Action([self] {
                              // The fresh list; when it cannot be had the start page comes back,
                              // so the overlay is never left without a dialog.
                              GetRegisteredPlatformList(System::Action<const PlatformList&>([self](const PlatformList& list) {
                                                          if (self) self->OpenSnsSignInOutIssueDialog(list);
                                                        }),
                                                        Action([self] {
                                                          if (self) self->OpenInfoDialog();
                                                        }));
                            }));
                          }),
                          nullptr);
  });
  if (isSignIn) return send.Call();
  Tarsk::TextDialog::Create(nullptr, "DataTakeOver_SNSSignOutConfirm", {});
  Tarsk::TextDialog::SetOnClosedOnce([send](Tarsk::DialogResultCode result) {
    // Every result except Escape counts as consent to unlink.
    if (result != Tarsk::DialogResultCode::Escape) send.Call();
  });
  Tarsk::TextDialog::Open();
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverIssueScene, TransferWindow, "Lumeva.DataTakeOverIssueScene", m_InfoDialog, m_IssueDialog, m_SnsSignInOutIssueDialog, m_CompleteDialog, m_SnsSignInOutCompleteDialog, m_ScrollPageMaker);

}  // namespace Lumeva
