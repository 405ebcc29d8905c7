/*
 * Runs two question-and-answer flows, one asking for agreement to the terms and one showing the
 * legal pages, each behind a static Open. Open goes to the live instance in ms_Instance, or loads
 * the micro scene with input locked and registers the loaded root; the agreement is skipped when
 * the saved version is current. The agreement's buttons only record a result and close, and
 * DoOnClosed turns that result into the caller's callback. Its terms button crosses into the
 * second flow, keeping that callback until the question is asked again. The viewer's page type
 * waits in a static while the scene loads.
 */
#include "lumeva/terms/TermsOfService.h"

#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Lumeva {

namespace {

using Tarsk::Data::SaveData::OptionSaveData;
using AGREE_RESULT = TermsOfServiceAgreeDialogUI::AGREE_RESULT;

// Loads a micro scene under an input lock and calls back with its root behaviour (or null).
template <class T>
void LoadUnderLock(Tarsk::SceneType type, System::Action<T*> onLoaded) {
  // The lock token is copied into the callback, so input stays blocked until the load reports
  // back.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<T>(type, System::Action<T*>([lock, onLoaded](T* loaded) {
                                              // Input is released before the null check, so a load
                                              // that yields nothing does not leave the player
                                              // locked out.
                                              Tarsk::InputManager::Unlock(lock);
                                              if (loaded == nullptr) {
                                                Engine::Log::Warning("Terms: the micro scene has no root behaviour");
                                                return;
                                              }
                                              // Receivers can use the pointer unchecked, since
                                              // null has already returned above.
                                              onLoaded.Call(loaded);
                                            }));
}

// A button the template left unset is skipped. The click holds a Ref and tests it when pressed, so
// it does nothing once the dialog reads as gone.
template <class D>
void BindClick(const Engine::Ref<Tarsk::ButtonEvent>& button, D* dialog, void (D::*method)()) {
  if (!button) return;
  Engine::Ref<D> self(dialog);
  button->SetOnClick([self, method] {
    if (self) ((*self).*method)();
  });
}

}  // namespace

void TermsOfServiceAgreeDialogUI::Open(System::Action<AGREE_RESULT> onComplete) {
  m_OnComplete = std::move(onComplete);
  // Preset so that a close without a button, such as the back key, counts as a refusal. It also
  // clears the TERMS left by a detour, which would otherwise keep DoOnClosed silent.
  m_Result = AGREE_RESULT::NO_AGREE;
  BindClick(m_AgreeButton, this, &TermsOfServiceAgreeDialogUI::Agree);
  BindClick(m_NoAgreeButton, this, &TermsOfServiceAgreeDialogUI::NoAgree);
  BindClick(m_TermsButton, this, &TermsOfServiceAgreeDialogUI::Terms);
  // Qualified because this class's own Open, which takes a callback, hides the base one.
  DialogBase::Open();
}

void TermsOfServiceAgreeDialogUI::Agree() {
  m_Result = AGREE_RESULT::AGREE;
  Close();
}

void TermsOfServiceAgreeDialogUI::NoAgree() {
  m_Result = AGREE_RESULT::NO_AGREE;
  Close();
}

void TermsOfServiceAgreeDialogUI::Terms() {
  m_Result = AGREE_RESULT::TERMS;
  Engine::Ref<TermsOfServiceAgreeDialogUI> self(this);
  // Set before Close so that the hook is in place when the closing is reported. The viewer opens
  // only after this dialog has closed.
  OnClosedOnce = [self](Tarsk::DialogResultCode) {
    TermsOfServiceScene::Open(
        [self] {
          // Asked again, with the callback kept through the detour.
          if (self) self->Open(std::move(self->m_OnComplete));
        },
        TermsOfServiceScene::PAGE_TYPE::Terms);
  };
  Close();
}

void TermsOfServiceAgreeDialogUI::DoOnClosed() {
  // For TERMS the callback stays in m_OnComplete, where the reopening after the viewer picks it
  // up.
  if (m_Result == AGREE_RESULT::TERMS) return;
  // Moved out and cleared before the call, so a callback that opens this dialog again can store a
  // new one without it being wiped here.
  const System::Action<AGREE_RESULT> done = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  done.Call(m_Result);
}

void TermsOfServiceAgreeScene::Open(Action onAgree, Action onNoAgree) {
  const std::int32_t stored = OptionSaveData::Load().TermsOfServiceVersion();
  // Answers within the call itself, with no scene loaded and no frame passed.
  if (stored == TermsOfServiceVersion) return onAgree.Call();
  Fenlow::StepTask steps;
  if (stored >= 1 && stored < TermsOfServiceVersion) {
    // An older version was agreed: the changed terms are announced first.
    steps.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
      Tarsk::SystemDialog::Create("TermsOfService_UpDate", {});
      // The next step starts only when the notice closes, so the question never appears on top of
      // it.
      Tarsk::SystemDialog::SetOnClosedOnce([next](Tarsk::DialogResultCode) { next.Call(); });
      Tarsk::SystemDialog::Open();
    }));
  }
  // Pushed last, so it follows the notice if there is one. A stored 0 skips the notice and comes
  // straight here.
  steps.Push(System::Action<>([onAgree, onNoAgree] { ShowAgreement(onAgree, onNoAgree); }));
  steps.Process();
}

void TermsOfServiceAgreeScene::ShowAgreement(Action onAgree, Action onNoAgree) {
  if (ms_Instance) return ms_Instance->OpenDialog(onAgree, onNoAgree);
  LoadUnderLock<TermsOfServiceAgreeScene>(Tarsk::SceneType::TermsOfServiceAgreeScene,
                                          System::Action<TermsOfServiceAgreeScene*>([onAgree, onNoAgree](TermsOfServiceAgreeScene* loaded) {
                                            // Fills in the instance if the loaded root has not
                                            // registered itself yet. If another one is already
                                            // registered, that one is used and Start removes the
                                            // newcomer.
                                            if (!ms_Instance) ms_Instance = loaded;
                                            ms_Instance->OpenDialog(onAgree, onNoAgree);
                                          }));
}

void TermsOfServiceAgreeScene::OpenDialog(Action onAgree, Action onNoAgree) {
  if (!m_Dialog) {
    Engine::Log::Error("TermsOfServiceAgreeScene: no agreement dialog");
    // With no dialog to ask in, the answer is a refusal, so the caller is not left waiting and no
    // agreement is assumed.
    return onNoAgree.Call();
  }
  m_Dialog->Open([onAgree, onNoAgree](AGREE_RESULT result) {
    if (result != AGREE_RESULT::AGREE) return onNoAgree.Call();
    onAgree.Call();
    // Loaded after onAgree has run, so options which that callback saved are not overwritten by an
    // older copy. A failed save only logs: the caller has its answer, and the stored version stays
    // as it was.
    OptionSaveData option = OptionSaveData::Load();
    option.TermsOfServiceVersion(TermsOfServiceVersion);
    if (!option.Save()) Engine::Log::Warning("TermsOfServiceAgreeScene: the agreed version could not be saved");
  });
}

void TermsOfServiceAgreeScene::Start() {
  // A second copy destroys its own scene object and leaves the registered one in place.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
}

void TermsOfServiceAgreeScene::OnDestroy() {
  // Only the registered instance clears the pointer; a duplicate being destroyed must not
  // unregister the live one.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void TermsTabButton::SetText(const std::string& text) {
  for (const auto& label : m_texts)
    if (label) label->SetText(text);
}

// The lists run in PAGE_TYPE order, so one index serves tab, address and title: 2 is the privacy
// policy in each. Titles are copied from the tab names, which relies on m_TabNameIdList being
// declared before m_TitleTextIdList.
TermsOfServiceDialog::TermsOfServiceDialog()
    : m_TabNameIdList{"TermsOfService_Terms", "TermsOfService_Rights", "TermsOfServiceAgree_PrivacyPolicy",
                      "TermsOfService_Credit"},
      m_UrlIdList{"TermsOfService_Terms", "TermsOfService_Rights", "TermsOfService_PrivacyPolicy", "TermsOfService_Credit"},
      m_TitleTextIdList(m_TabNameIdList) {}

// The tab index and the started flag are left at their defaults, so a copy runs its own DoStart
// and binds the tab callbacks to itself.
TermsOfServiceDialog::TermsOfServiceDialog(const TermsOfServiceDialog& other)
    : WebViewDialog(other),
      m_termsTab(other.m_termsTab),
      m_TabNameIdList(other.m_TabNameIdList),
      m_UrlIdList(other.m_UrlIdList),
      m_TitleTextIdList(other.m_TitleTextIdList) {}

void TermsOfServiceDialog::DoStart() {
  WebViewDialog::DoStart();
  if (m_Started) return;
  m_Started = true;
  std::vector<std::string> names;
  // An empty id still adds an empty name, which keeps the names in step with the tab indices.
  for (const std::string& id : m_TabNameIdList) names.push_back(id.empty() ? std::string() : Tarsk::TextMstTable::GetText(id));
  if (m_termsTab) {
    Engine::Ref<TermsOfServiceDialog> self(this);
    m_termsTab->OnSelected = [self](int index) {
      if (self) self->SelectedTab(index);
    };
    m_termsTab->OnSetText = [self](const std::string& name, int index) {
      if (self) self->SetTextTab(name, index);
    };
    // Called after both callbacks are set, so whatever it reports can reach this dialog. Passing
    // m_TabIndex keeps a page that Open chose before the start.
    m_termsTab->SetInit(names, m_TabIndex);
  }
  SetTitle(Tarsk::TextMstTable::GetText("TermsOfService_DialogTitle"));
}

// An index outside the list gives an empty title.
std::string TermsOfServiceDialog::TitleOf(int index) const {
  if (index < 0 || index >= static_cast<int>(m_TitleTextIdList.size())) return {};
  return Tarsk::TextMstTable::GetText(m_TitleTextIdList[static_cast<std::size_t>(index)]);
}

std::string TermsOfServiceDialog::PageUrl() const {
  if (m_TabIndex < 0 || m_TabIndex >= static_cast<int>(m_UrlIdList.size())) return {};
  const std::string& id = m_UrlIdList[static_cast<std::size_t>(m_TabIndex)];
  return id.empty() ? std::string() : Tarsk::UrlMstTable::GetUrl(id, true);
}

void TermsOfServiceDialog::Open(System::Action<> onClosed, PAGE_TYPE pageType) {
  // Set first, because PageUrl below reads m_TabIndex rather than taking the page as an argument.
  m_TabIndex = static_cast<int>(pageType);
  if (m_termsTab) m_termsTab->SetSelectTab(m_TabIndex);
  OnClosedOnce = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
  WebViewDialog::Open(PageUrl(), TitleOf(m_TabIndex));
}

void TermsOfServiceDialog::SelectedTab(int index) {
  m_TabIndex = index;
  // A selection before the opening has finished only moves the index.
  if (!IsOpened()) return;
  SetTitle(TitleOf(index));
  LoadUrl(PageUrl());
}

// Name i goes to tab object i, hence the index passed twice. A tab object that does not exist is
// skipped by SetTabName.
void TermsOfServiceDialog::SetTextTab(const std::string& tabName, int index) {
  if (m_termsTab) m_termsTab->SetTabName(tabName, index, index);
}

void TermsOfServiceScene::Open(Action onClosed, PAGE_TYPE pageType) {
  // Kept in a static because there may be no instance yet; Show reads it after the load. If Open
  // is called again before then, the later page counts.
  m_dialogPageType = pageType;
  if (ms_Instance) return ms_Instance->Show(onClosed);
  LoadUnderLock<TermsOfServiceScene>(Tarsk::SceneType::TermsOfServiceScene,
                                     System::Action<TermsOfServiceScene*>([onClosed](TermsOfServiceScene* loaded) {
                                       if (!ms_Instance) ms_Instance = loaded;
                                       ms_Instance->Show(onClosed);
                                     }));
}

void TermsOfServiceScene::Awake() {
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  // Both dialogs start hidden (before the loader's callback can show one).
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
  if (m_ServiceEndDialog) m_ServiceEndDialog->sceneObject()->SetActive(false);
}

void TermsOfServiceScene::Start() {}

void TermsOfServiceScene::OnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void TermsOfServiceScene::Show(Action onClosed) {
  // Both are hidden first, because the reused scene may have shown the other dialog last time,
  // before the playable state changed.
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
  if (m_ServiceEndDialog) m_ServiceEndDialog->sceneObject()->SetActive(false);
  if (LumevaGameUtil::IsGamePlayable()) {
    // A missing dialog counts as closed at once, so callers that wait for the closing, such as the
    // agreement's detour, still continue.
    if (!m_Dialog) return onClosed.Call();
    m_Dialog->sceneObject()->SetActive(true);
    m_Dialog->Open(onClosed, m_dialogPageType);
    return;
  }
  if (!m_ServiceEndDialog) return onClosed.Call();
  m_ServiceEndDialog->sceneObject()->SetActive(true);
  // Assigned anew on each showing, before Open, so the closing reaches the current caller.
  m_ServiceEndDialog->OnClosed = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
  m_ServiceEndDialog->Open(TermsOfServiceEndDialog::Tab::Terms);
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(TermsOfServiceAgreeDialogUI, Tarsk::DialogBase, "Lumeva.TermsOfServiceAgreeDialogUI", m_AgreeButton, m_NoAgreeButton, m_TermsButton);
LUMEVA_COMPONENT_DEFINE(TermsOfServiceAgreeScene, "Lumeva.TermsOfServiceAgreeScene", m_Dialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(TermsTabButton, Tarsk::TabButtonBase, "Lumeva.TermsTabButton", m_texts);
LUMEVA_DERIVED_COMPONENT_DEFINE(TermsTab, Tarsk::PageTabBase<TermsTabButton>, "Lumeva.TermsTab");
// The lists can be set by templates, so the constructor's ids serve as defaults. The tab index and
// started flag are running state and are not listed.
LUMEVA_DERIVED_COMPONENT_DEFINE(TermsOfServiceDialog, Tarsk::WebViewDialog, "Lumeva.TermsOfServiceDialog", m_termsTab, m_TabNameIdList, m_UrlIdList, m_TitleTextIdList);
LUMEVA_COMPONENT_DEFINE(TermsOfServiceScene, "Lumeva.TermsOfServiceScene", m_Dialog, m_ServiceEndDialog);

}  // namespace Lumeva
