// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "lumeva/title/TitleMenuDialog.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/platform/ExternalBrowser.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/cacheclear/CacheClearScene.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

namespace {

// A function-local static exists from its first use, whatever order the statics of other files are
// built in. Get lends a raw pointer from it, valid only while the same ports stay installed.
std::shared_ptr<ITitleMenuPorts>& Installed() {
  static std::shared_ptr<ITitleMenuPorts> ports;
  return ports;
}

System::StaticReset s_titleMenuDialogReset([] { Installed().reset(); });

// Logs a warning that names the action which could not run. The result can still be null, so
// callers must test it.
ITitleMenuPorts* Ports(const char* what) {
  ITitleMenuPorts* ports = Installed().get();
  if (ports == nullptr) Engine::Log::Warning(std::string("TitleMenuDialog: not installed: ") + what);
  return ports;
}

// Through the registry's option section: a copy of its own would be overwritten by the
// section's next save.
void SaveSocialLogin(bool enable) {
  auto& option = Tarsk::MngSaveData::OptionSaveData();
  option.IsSocialLogiEnable(enable);
  // A failed save is only logged; the option keeps its new value in memory.
  if (!option.Save()) Engine::Log::Warning("TitleMenuDialog: the social-login option could not be saved");
}

}  // namespace

ITitleMenuPorts* TitleMenuPorts::Get() { return Installed().get(); }
void TitleMenuPorts::Set(std::shared_ptr<ITitleMenuPorts> ports) { Installed() = std::move(ports); }

void TitleMenuDialog::DoStart() {
  // The shared text dialog of the deletion, beside the menu so that it shows while the menu is
  // closed.
  if (!m_TextDialog && m_TextDialogTemplate) {
    // A menu at the top of the scene has no parent to share, so the text dialog then goes below
    // the menu itself.
    Engine::Transform* parent = transform()->parent() ? transform()->parent() : transform();
    if (auto* root = m_TextDialogTemplate->Instantiate(parent)) {
      m_TextDialog = root->GetComponent<Tarsk::TextDialogObject>();
      root->SetActive(false);
    }
  }
  if (m_TextDialog) m_TextDialog->Initialize();
  Engine::Ref<TitleMenuDialog> self(this);
  // Skips buttons the template left out. The handlers hold a Ref, since a click may come when the
  // menu is gone.
  const auto bind = [&self](const Engine::Ref<Tarsk::ButtonEvent>& button, void (TitleMenuDialog::*method)()) {
    if (!button) return;
    button->SetOnClick([self, method] {
      if (self) ((*self).*method)();
    });
  };
  bind(m_ExternalSiteButton, &TitleMenuDialog::ExternalSiteJump);
  bind(m_InheritDataButton, &TitleMenuDialog::DataTakeOverOpen);
  bind(m_GooglePlayLoginButton, &TitleMenuDialog::GooglePlayLogin);
  bind(m_DeleteGameDataButton, &TitleMenuDialog::DeleteGameData);
  if (m_HelpButton) {
    m_HelpButton->SetOnClick([self] {
      if (!self) return;
      self->Close();
      if (ITitleMenuPorts* ports = Ports("help")) ports->OpenHelp([self] { if (self) self->Reopen(); });
    });
  }
  if (m_ClearCacheButton) {
    m_ClearCacheButton->SetOnClick([self] {
      if (!self) return;
      self->Close();
      CacheClearScene::Open([self] {
        if (self) self->Reopen();
      });
    });
  }
  if (m_CloseButton) {
    m_CloseButton->SetOnClick([self] {
      if (self) self->Close();
    });
  }
  // Decided from the save data when the menu starts. Reopen does not look again, so a change of
  // the tutorial state is not followed by an already started menu.
  if (m_DeleteGameDataButton)
    m_DeleteGameDataButton->sceneObject()->SetActive(Tarsk::Data::SaveData::UserSaveData::Load().IsTutorialEnd());
}

void TitleMenuDialog::Reopen() { Open(); }

void TitleMenuDialog::ExternalSiteJump() {
  const std::string url = Tarsk::UrlMstTable::GetUrl("Mission_TwitterOfficial", true);
  // No address means nothing to open, and the click ends silently; only a failed opening is
  // logged.
  if (url.empty()) return;
  if (!Engine::ExternalBrowser::OpenURL(url)) Engine::Log::Warning("TitleMenuDialog: the official page cannot be opened");
}

void TitleMenuDialog::DataTakeOverOpen() {
  // The menu closes before the overlay opens and returns through its closing callback. Without
  // ports that callback would never come, so the menu is reopened at once.
  Close();
  Engine::Ref<TitleMenuDialog> self(this);
  if (ITitleMenuPorts* ports = Ports("account take-over")) ports->OpenDataTakeOver([self] { if (self) self->Reopen(); });
  else Reopen();
}

// Signed in already: the option is saved as true and a dialog says so. Otherwise the answer of the
// sign-in is saved as it is, so a failed sign-in turns the option off. The callback captures
// nothing of the menu and so does not depend on it still being there.
void TitleMenuDialog::GooglePlayLogin() {
  ITitleMenuPorts* ports = Ports("platform games sign-in");
  if (ports == nullptr) return;
  if (ports->IsSocialLogined()) {
    SaveSocialLogin(true);
    Tarsk::SystemDialog::Open("GooglePlayLogined", {});
    return;
  }
  ports->SocialSignIn([](bool success) { SaveSocialLogin(success); });
}

void TitleMenuDialog::DeleteGameConfirmOpen(const std::string& dialogId, Action next) {
  Engine::Ref<TitleMenuDialog> self(this);
  Tarsk::TextDialog::Create(nullptr, dialogId, {});
  // The text dialog is shared by both questions and the completion notice, so each sets its own
  // handler for one closing, between Create and Open. When the answer is not Append_0, `next` is
  // not called; this is how a refusal stops the deletion, as the following step never starts.
  Tarsk::TextDialog::SetOnClosedOnce([self, next](Tarsk::DialogResultCode result) {
    if (result == Tarsk::DialogResultCode::Append_0) return next.Call();
    if (self) self->Reopen();
  });
  Tarsk::TextDialog::Open();
}

// Chains three steps, each started by the `next` of the one before: the first question, the second
// question, the deletion. The menu stays closed meanwhile and comes back when a question is
// refused or the ports are not installed.
void TitleMenuDialog::DeleteGameData() {
  Close();
  Engine::Ref<TitleMenuDialog> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (self) self->DeleteGameConfirmOpen("Tutorial_DeleteGameDataConfirm", next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (self) self->DeleteGameConfirmOpen("Tutorial_DeleteGameDataReconfirm", next);
  }));
  steps.Push(System::Action<>([self] {
    ITitleMenuPorts* ports = Ports("game data deletion");
    if (ports == nullptr) {
      if (self) self->Reopen();
      return;
    }
    // The platform's deletion comes first and the local data goes only after it succeeded; in the
    // other order a failure would leave the local data lost while the platform still knew the
    // device.
    ports->DeleteUserData([](bool deleted) {
      // A failure ends in the error dialog and the reset; nothing local is deleted.
      if (!deleted) return Engine::Log::Error(kDeleteFailure);
      Tarsk::MngSaveData::DeleteAllData();
      // Fetched again instead of captured, because the ports may have been replaced or removed
      // before the answer came.
      if (ITitleMenuPorts* p = TitleMenuPorts::Get()) p->ResetLocalState();
      Tarsk::TextDialog::Create(nullptr, "Tutorial_DeleteGameDataComplete", {});
      // The application is reset only once the notice is closed, whatever the result code, so the
      // player can read it first.
      Tarsk::TextDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::TarskUtils::ResetApplication(); });
      Tarsk::TextDialog::Open();
    });
  }));
  steps.Process();
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleMenuDialog, Tarsk::DialogBase, "Lumeva.TitleMenuDialog", m_ExternalSiteButton, m_InheritDataButton, m_HelpButton, m_ClearCacheButton, m_GooglePlayLoginButton, m_DeleteGameDataButton, m_CloseButton, m_TextDialogTemplate);

}  // namespace Lumeva
