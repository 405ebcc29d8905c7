#include "lumeva/transfer/TransferDialogs.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/transfer/TransferWindow.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/ui/help/UrlId.h"

namespace Lumeva {

using Transfer::OnClick;
using Transfer::SetActive;
using Transfer::SetPlain;
using Transfer::SetTextOf;

namespace {

// A click that runs the dialog's callback of the moment (the scene rebinds them).
template <class D>
System::Action<> Forward(D* dialog, System::Action<> D::*callback) {
  Engine::Ref<D> self(dialog);
  return [self, callback] {
    if (self) ((*self).*callback).Call();
  };
}

}  // namespace

// ---- start pages ----

void TransferInfoDialogBase::DoStart() {
  OnClick(m_TakeOverBtn, Forward<TransferInfoDialogBase>(this, &TransferInfoDialogBase::OnClickTakeOver));
  OnClick(m_SnsSignInOutBtn, Forward<TransferInfoDialogBase>(this, &TransferInfoDialogBase::OnClickSnsSignInOut));
  OnClick(m_OpenWebView, Forward<TransferInfoDialogBase>(this, &TransferInfoDialogBase::OnClickWebView));
}

void TransferInfoDialogBase::DoOnDestroy() {
  OnClickTakeOver = nullptr;
  OnClickSnsSignInOut = nullptr;
  OnClickCancel = nullptr;
  OnClickWebView = nullptr;
}

void TransferInfoDialogBase::SetTexts(const char* messageId, const char* noteId) {
  SetTextOf(m_TitleText, "Migration_TopTitle");
  SetTextOf(m_CancelBtnText, "Button_Cancel");
  SetTextOf(m_MessageText, messageId);
  SetTextOf(m_NoteText, noteId);
  SetTextOf(m_IssueInfoNoteText, "Migration_IssueInfoNote");
  SetTextOf(m_TakeOverBtnText, "Migration_TakeOver");
  SetTextOf(m_SnsSignInOutBtnText, "Migration_SnsLink");
  SetTextOf(m_SnsMessageText, "Migration_EnableSnsLink");
  SetTextOf(m_SnsTargetSnsText, "Migration_EnableSnsLink_Android");
}

void TransferInfoDialogBase::OpenWebView(Action onClosed) {
  if (!m_WebViewDialog) {
    Engine::Log::Warning("Transfer: no web view for the details page");
    return onClosed.Call();
  }
  m_WebViewDialog->OnClosedOnce = [onClosed](Tarsk::DialogResultCode) { onClosed.Call(); };
  m_WebViewDialog->Open(Tarsk::UrlMstTable::GetUrl(Tarsk::UrlId::Migration_Info),
                        Tarsk::TextMstTable::GetText("Migration_Process"));
}

void DataTakeOverIssueInfoDialog::Open() {
  SetTexts("Migration_IssueInfo", "Migration_IssueNote");
  SetTextOf(m_OpenWebViewText, "Migration_Details");
  DialogBase::Open();
}

void DataTakeOverInfoDialog::Open() {
  SetTexts("Migration_MigrationInfo", "Migration_MigrationNote");
  SetTextOf(m_OpenWebViewText, "Migration_Details");
  DialogBase::Open();
}

// ---- passwords ----

void TransferPasswordDialogBase::DoStart() {
  Engine::Ref<TransferPasswordDialogBase> self(this);
  if (m_PasswordCheckBox) {
    const System::Action<int> changed([self](int) {
      if (self) self->SetPasswordInput(self->IsDisplay());
    });
    m_PasswordCheckBox->OnSelected = changed;
    m_PasswordCheckBox->OnUnselected = changed;
  }
  SetPasswordInput(IsDisplay());
}

void TransferPasswordDialogBase::DoOnDestroy() { OnClickCancel = nullptr; }

bool TransferPasswordDialogBase::IsDisplay() const {
  const Tarsk::ToggleButton* box = m_PasswordCheckBox ? m_PasswordCheckBox->GetToggle(0) : nullptr;
  return box != nullptr && box->IsSelected();
}

void TransferPasswordDialogBase::SetPasswordInput(bool isDisplay) { Transfer::SetupPasswordField(m_PasswordInput.Get(), isDisplay); }

void TransferPasswordDialogBase::ResetPassword() {
  if (m_PasswordCheckBox) m_PasswordCheckBox->CheckToggleAll(false);
  if (m_PasswordInput) m_PasswordInput->SetEmpty();
  SetPasswordInput(false);
}

void DataTakeOverIssueDialog::DoStart() {
  TransferPasswordDialogBase::DoStart();
  Engine::Ref<DataTakeOverIssueDialog> self(this);
  OnClick(m_OkBtn, [self] {
    if (self && self->m_PasswordInput) self->OnClickOk.Call(self->m_PasswordInput->Value());
  });
}

void DataTakeOverIssueDialog::Open(const std::string& id) {
  SetTextOf(m_TitleText, "Migration_Setting");
  SetTextOf(m_CancelBtnText, "Button_Return");
  SetTextOf(m_OkBtnText, "Button_Next");
  SetTextOf(m_IdTitle, "Migration_ID");
  SetTextOf(m_PasswordTitle, "Migration_Password");
  SetTextOf(m_PasswordNote, "Migration_PasswordNote");
  SetTextOf(m_PasswordText, "Migration_DispPassword");
  SetPlain(m_IdText, Transfer::GroupedId(id, 4));
  ResetPassword();
  DialogBase::Open();
}

// ---- issued id ----

void DataTakeOverIssueCompleteDialog::DoStart() {
  OnClick(m_CopyBtn, Forward<DataTakeOverIssueCompleteDialog>(this, &DataTakeOverIssueCompleteDialog::OnClickCopy));
}

void DataTakeOverIssueCompleteDialog::Open(const std::string& id) {
  SetTextOf(m_TitleText, "Migration_Complete");
  SetTextOf(m_MessageText, "Migration_CompleteInfo");
  SetTextOf(m_NoteText, "Migration_CompleteNote");
  SetTextOf(m_CloseBtnText, "Button_Close");
  SetPlain(m_IdTitleText, Tarsk::TextMstTable::GetText("Migration_ID") + "：");
  SetPlain(m_IdText, Transfer::GroupedId(id, 4));
  SetPlain(m_CopyText, "");
  DialogBase::Open();
}

void DataTakeOverIssueCompleteDialog::ShowCopied() { SetTextOf(m_CopyText, "Migration_IDCopy"); }

// ---- social links ----

void SnsSignInOutIssueDialog::DoStart() {
  Engine::Ref<SnsSignInOutIssueDialog> self(this);
  OnClick(m_TwitterBtn, [self] {
    if (self) self->OnClickTwitter.Call(self->m_IsSignInTwitter);
  });
  OnClick(m_AppleBtn, [self] {
    if (self) self->OnClickApple.Call(self->m_IsSignInApple);
  });
  OnClick(m_GoogleBtn, [self] {
    if (self) self->OnClickGoogle.Call(self->m_IsSignInGoogle);
  });
}

void SnsSignInOutIssueDialog::DoOnDestroy() {
  OnClickTwitter = nullptr;
  OnClickApple = nullptr;
  OnClickGoogle = nullptr;
  OnClickCancel = nullptr;
}

void SnsSignInOutIssueDialog::Open(bool isSignInApple, bool isSignInGoogle, bool isSignInTwitter) {
  m_IsSignInApple = isSignInApple;
  m_IsSignInGoogle = isSignInGoogle;
  m_IsSignInTwitter = isSignInTwitter;
  SetTextOf(m_TitleText, "Migration_SnsLink");
  SetTextOf(m_MessageText, "Migration_SelectSnsLink");
  SetTextOf(m_AttentionText, "Migration_IssueNote");
  SetTextOf(m_CancelBtnText, "Button_Return");
  const auto labels = [](const Engine::Ref<TextMeshUI>& in, const Engine::Ref<TextMeshUI>& out, bool isSignIn) {
    SetTextOf(in, "Migration_SignIn");
    SetTextOf(out, "Migration_SignOut");
    if (in) in->sceneObject()->SetActive(isSignIn);
    if (out) out->sceneObject()->SetActive(!isSignIn);
  };
  labels(m_TwitterTitle_Signin, m_TwitterTitle_Signout, isSignInTwitter);
  labels(m_AppleTitle_Signin, m_AppleTitle_Signout, isSignInApple);
  labels(m_GoogleTitle_Signin, m_GoogleTitle_Signout, isSignInGoogle);
  SetActive(m_AppleArea, false);
  SetActive(m_GoogleArea, true);
  DialogBase::Open();
}

bool SnsSignInOutIssueDialog::ShowsSignIn(int platform) const {
  const auto shown = [](const Engine::Ref<TextMeshUI>& label) { return label && label->sceneObject()->activeSelf(); };
  switch (static_cast<Tarsk::MGL::SocialPlatform>(platform)) {
    case Tarsk::MGL::SocialPlatform::Twitter: return shown(m_TwitterTitle_Signin);
    case Tarsk::MGL::SocialPlatform::Google: return shown(m_GoogleTitle_Signin);
    case Tarsk::MGL::SocialPlatform::Apple: return shown(m_AppleTitle_Signin);
    default: return false;
  }
}

bool SnsSignInOutIssueDialog::IsAppleShown() const { return m_AppleArea && m_AppleArea->activeSelf(); }

void SnsSignInOutCompleteDialog::Open(bool isSignIn) {
  SetTextOf(m_TitleText, isSignIn ? "Migration_CompleteSnsLink" : "Migration_CompleteSnsSignOut");
  SetTextOf(m_CloseBtnText, "Button_Close");
  SetTextOf(m_SignInMessageText, "Migration_SnsLinkMessage");
  SetTextOf(m_SignOutMessageText, "Migration_SignOutMessage");
  if (m_SignInMessageText) m_SignInMessageText->sceneObject()->SetActive(isSignIn);
  if (m_SignOutMessageText) m_SignOutMessageText->sceneObject()->SetActive(!isSignIn);
  DialogBase::Open();
}

// ---- the new device ----

void DataTakeOverInputDialog::DoStart() {
  TransferPasswordDialogBase::DoStart();
  Engine::Ref<DataTakeOverInputDialog> self(this);
  OnClick(m_OkBtn, [self] {
    if (!self) return;
    const std::string id = self->m_IdInput ? self->m_IdInput->text() : std::string();
    const std::string password = Transfer::Trim(self->m_PasswordInput ? self->m_PasswordInput->Value() : std::string());
    self->OnClickOk.Call(id, password);
  });
  OnClick(m_OpenWebView, Forward<DataTakeOverInputDialog>(this, &DataTakeOverInputDialog::OnCloseTermOfService));
  if (!m_Started) {
    m_Started = true;
    SetGrayoutOkButton(true);
    if (m_IdInput) {
      m_IdInput->onEndEdit += System::Action<const std::string&>([self](const std::string& text) {
        if (self) self->SetGrayoutOkButton(text.empty());
      });
    }
  }
}

void DataTakeOverInputDialog::SetGrayoutOkButton(bool grayout) {
  if (!m_OkBtn) return;
  m_OkBtn->SetGrayout(grayout);
  m_OkBtn->SetEnable(!grayout);
}

void DataTakeOverInputDialog::Open() {
  SetTextOf(m_TitleText, "Migration_Migration");
  SetTextOf(m_OkBtnText, "Button_Next");
  SetTextOf(m_CancelBtnText, "Button_Cancel");
  SetTextOf(m_MessageText, "Migration_MigrationInfo2");
  SetTextOf(m_NoteText, "Migration_MigrationNote2");
  SetTextOf(m_IdTitle, "Migration_ID");
  SetTextOf(m_PasswordTitle, "Migration_Password");
  SetTextOf(m_PasswordText, "Migration_DispPassword");
  ResetPassword();
  if (m_IdInput) m_IdInput->setText("");
  DialogBase::Open();
}

void DataTakeOverData::Setup(bool isMigrationData, const MigrationData& data) {
  SetTextOf(m_Title, isMigrationData ? "Migration_MigrationData" : "Migration_MigrationDeleteData");
  SetPlain(m_UserId, Transfer::GroupedId(data.UserID(), 5));
  SetPlain(m_UserName, data.UserName());
  SetPlain(m_UserRank, data.UserRank());
  SetPlain(m_MedalNum, Tarsk::TextMstTable::GetText("Common_Piece", data.ChargeMedal()));
  SetPlain(m_FreeMedalNum, Tarsk::TextMstTable::GetText("Common_Piece", data.FreeMedal()));
  if (m_Grayout) m_Grayout->SetGrayout(!isMigrationData);
}

void TransferConfirmDialogBase::DoStart() {
  OnClick(m_OkBtn, Forward<TransferConfirmDialogBase>(this, &TransferConfirmDialogBase::OnClickOk));
}

void TransferConfirmDialogBase::DoOnDestroy() {
  OnClickOk = nullptr;
  OnClickCancel = nullptr;
}

void TransferConfirmDialogBase::SetButtonTexts(const char* okId) {
  SetTextOf(m_CancelBtnText, "Button_Return");
  SetTextOf(m_OkBtnText, okId);
}

void DataTakeOverConfirmDialog::Setup(const MigrationData& source, const MigrationData* device) {
  if (DataTakeOverData* panel = Panel(0)) panel->Setup(true, source);
  if (DataTakeOverData* panel = Panel(1)) {
    if (device != nullptr) panel->Setup(false, *device);
    panel->sceneObject()->SetActive(device != nullptr);
  }
  SetActive(m_Arrows, device != nullptr);
}

void DataTakeOverConfirmDialog::Open() {
  SetTextOf(m_TitleText, "Migration_MigrationConfirm");
  SetTextOf(m_NoteText, "Migration_MigrationNoteConfirm");
  SetButtonTexts("Button_Next");
  DialogBase::Open();
}

DataTakeOverData* DataTakeOverConfirmDialog::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(m_Datas.size()) ? m_Datas[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool DataTakeOverConfirmDialog::ArrowsShown() const { return m_Arrows && m_Arrows->activeSelf(); }

void DataTakeOverFinalConfirmDialog::Open() {
  SetTextOf(m_TitleText, "Migration_MigrationFinalConfirm");
  SetTextOf(m_NoteText, "Migration_MigrationFinalConfirmInfo");
  SetTextOf(m_FinalConfirmText, "Migration_MigrationFinalConfirmNote");
  SetButtonTexts("Button_Ok");
  DialogBase::Open();
}

void DataTakeOverSnsDialog::DoStart() {
  OnClick(m_TwitterBtn, Forward<DataTakeOverSnsDialog>(this, &DataTakeOverSnsDialog::OnClickTwitter));
  OnClick(m_AppleBtn, Forward<DataTakeOverSnsDialog>(this, &DataTakeOverSnsDialog::OnClickApple));
  OnClick(m_GoogleBtn, Forward<DataTakeOverSnsDialog>(this, &DataTakeOverSnsDialog::OnClickGoogle));
}

void DataTakeOverSnsDialog::DoOnDestroy() {
  OnClickTwitter = nullptr;
  OnClickApple = nullptr;
  OnClickGoogle = nullptr;
  OnClickCancel = nullptr;
}

void DataTakeOverSnsDialog::Open() {
  SetTextOf(m_TitleText, "Migration_SnsLink");
  SetTextOf(m_CancelBtnText, "Button_Return");
  SetTextOf(m_MessageText, "Migration_SelectSnsLink");
  SetTextOf(m_AttentionText, "Migration_IssueNote2");
  for (const auto* label : {&m_TwitterTitle, &m_AppleTitle, &m_GoogleTitle}) SetTextOf(*label, "Migration_TakeOverButton");
  SetActive(m_AppleArea, false);
  SetActive(m_GoogleArea, true);
  DialogBase::Open();
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(TransferInfoDialogBase, Tarsk::DialogBase, "", m_CancelBtn, m_TakeOverBtn, m_SnsSignInOutBtn, m_OpenWebView, m_CancelBtnText, m_TakeOverBtnText, m_IssueInfoNoteText, m_SnsSignInOutBtnText, m_SnsMessageText, m_SnsTargetSnsText, m_OpenWebViewText, m_TitleText, m_MessageText, m_NoteText, m_WebViewDialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverIssueInfoDialog, TransferInfoDialogBase, "Lumeva.DataTakeOverIssueInfoDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverInfoDialog, TransferInfoDialogBase, "Lumeva.DataTakeOverInfoDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(TransferPasswordDialogBase, Tarsk::DialogBase, "", m_CancelBtn, m_OkBtn, m_CancelBtnText, m_OkBtnText, m_TitleText, m_IdTitle, m_PasswordTitle, m_PasswordText, m_PasswordInput, m_PasswordCheckBox);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverIssueDialog, TransferPasswordDialogBase, "Lumeva.DataTakeOverIssueDialog", m_PasswordNote, m_IdText);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverIssueCompleteDialog, Tarsk::DialogBase, "Lumeva.DataTakeOverIssueCompleteDialog", m_CloseBtn, m_CopyBtn, m_CloseBtnText, m_CopyText, m_TitleText, m_MessageText, m_NoteText, m_IdTitleText, m_IdText);
LUMEVA_DERIVED_COMPONENT_DEFINE(SnsSignInOutIssueDialog, Tarsk::DialogBase, "Lumeva.SnsSignInOutIssueDialog", m_TitleText, m_MessageText, m_AttentionText, m_CancelBtnText, m_CancelBtn, m_TwitterBtn, m_AppleBtn, m_GoogleBtn, m_TwitterTitle_Signin, m_TwitterTitle_Signout, m_AppleTitle_Signin, m_AppleTitle_Signout, m_GoogleTitle_Signin, m_GoogleTitle_Signout, m_AppleArea, m_GoogleArea);
LUMEVA_DERIVED_COMPONENT_DEFINE(SnsSignInOutCompleteDialog, Tarsk::DialogBase, "Lumeva.SnsSignInOutCompleteDialog", m_CloseBtn, m_CloseBtnText, m_TitleText, m_SignInMessageText, m_SignOutMessageText);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverInputDialog, TransferPasswordDialogBase, "Lumeva.DataTakeOverInputDialog", m_OpenWebView, m_MessageText, m_NoteText, m_IdInput);
LUMEVA_COMPONENT_DEFINE(DataTakeOverData, "Lumeva.DataTakeOverData", m_Title, m_UserId, m_UserName, m_UserRank, m_MedalNum, m_FreeMedalNum, m_Grayout);
LUMEVA_DERIVED_COMPONENT_DEFINE(TransferConfirmDialogBase, Tarsk::DialogBase, "", m_CancelBtn, m_OkBtn, m_CancelBtnText, m_OkBtnText, m_TitleText, m_NoteText);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverConfirmDialog, TransferConfirmDialogBase, "Lumeva.DataTakeOverConfirmDialog", m_Datas, m_Arrows);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverFinalConfirmDialog, TransferConfirmDialogBase, "Lumeva.DataTakeOverFinalConfirmDialog", m_FinalConfirmText);
LUMEVA_DERIVED_COMPONENT_DEFINE(DataTakeOverSnsDialog, Tarsk::DialogBase, "Lumeva.DataTakeOverSnsDialog", m_TitleText, m_MessageText, m_AttentionText, m_CancelBtnText, m_CancelBtn, m_TwitterBtn, m_AppleBtn, m_GoogleBtn, m_TwitterTitle, m_AppleTitle, m_GoogleTitle, m_AppleArea, m_GoogleArea);

}  // namespace Lumeva
