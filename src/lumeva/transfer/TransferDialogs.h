#pragma once
// The dialogs of the two account-transfer overlays: the start pages of both, the password
// dialog and the issued-id dialog of the transfer code, the social-link dialogs, and on the
// new device the id-and-password input, the account confirmation with its two panels, the
// final confirmation and the social take-over. Each dialog's cancel button is its escape
// button, so the back key (while the dialog is active) does what the button does.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputFieldWrappers.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

using Tarsk::ButtonEvent;
using Tarsk::TextMeshUI;

// The start page of either overlay: issue or enter a code, social accounts, details.
class TransferInfoDialogBase : public Tarsk::DialogBase {
 public:
  Action OnClickTakeOver;
  Action OnClickSnsSignInOut;
  Action OnClickCancel;
  Action OnClickWebView;

  void SetTexts(const char* messageId, const char* noteId);
  // The details page in the web view; `onClosed` once it is closed.
  void OpenWebView(Action onClosed);
  ButtonEvent* TakeOverButton() const { return m_TakeOverBtn.Get(); }
  ButtonEvent* SnsButton() const { return m_SnsSignInOutBtn.Get(); }
  ButtonEvent* WebViewButton() const { return m_OpenWebView.Get(); }
  Tarsk::WebViewDialog* WebView() const { return m_WebViewDialog.Get(); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }

  Engine::Ref<ButtonEvent> m_CancelBtn, m_TakeOverBtn, m_SnsSignInOutBtn, m_OpenWebView;
  Engine::Ref<TextMeshUI> m_CancelBtnText, m_TakeOverBtnText, m_IssueInfoNoteText, m_SnsSignInOutBtnText,
      m_SnsMessageText, m_SnsTargetSnsText, m_OpenWebViewText, m_TitleText, m_MessageText, m_NoteText;
  Engine::Ref<Tarsk::WebViewDialog> m_WebViewDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(TransferInfoDialogBase);
};

class DataTakeOverIssueInfoDialog : public TransferInfoDialogBase {
 public:
  System::Action<Tarsk::DialogResultCode> OnCloseMigrationView;
  void Open();

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverIssueInfoDialog);
};

class DataTakeOverInfoDialog : public TransferInfoDialogBase {
 public:
  Action OnCloseWebView;
  void Open();

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverInfoDialog);
};

// A password field with its show-password box.
class TransferPasswordDialogBase : public Tarsk::DialogBase {
 public:
  Action OnClickCancel;
  void SetPasswordInput(bool isDisplay);
  Tarsk::InputFieldUI* PasswordInput() const { return m_PasswordInput.Get(); }
  Tarsk::ToggleCheckBox* PasswordCheckBox() const { return m_PasswordCheckBox.Get(); }
  ButtonEvent* OkButton() const { return m_OkBtn.Get(); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }
  // Box cleared, field emptied and masked.
  void ResetPassword();
  bool IsDisplay() const;

  Engine::Ref<ButtonEvent> m_CancelBtn, m_OkBtn;
  Engine::Ref<TextMeshUI> m_CancelBtnText, m_OkBtnText, m_TitleText, m_IdTitle, m_PasswordTitle, m_PasswordText;
  Engine::Ref<Tarsk::InputFieldUI> m_PasswordInput;
  Engine::Ref<Tarsk::ToggleCheckBox> m_PasswordCheckBox;

 public:
  LUMEVA_COMPONENT_DECLARE(TransferPasswordDialogBase);
};

class DataTakeOverIssueDialog : public TransferPasswordDialogBase {
 public:
  static constexpr int MinPasswordLength = 8;
  static constexpr int MaxPasswordLength = 32;
  System::Action<const std::string&> OnClickOk;
  void Open(const std::string& id);
  std::string ShownId() const { return m_IdText ? m_IdText->GetText() : std::string(); }

 protected:
  void DoStart() override;

 private:
  Engine::Ref<TextMeshUI> m_PasswordNote, m_IdText;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverIssueDialog);
};

class DataTakeOverIssueCompleteDialog : public Tarsk::DialogBase {
 public:
  Action OnClickCopy;
  void Open(const std::string& id);
  void ShowCopied();
  ButtonEvent* CopyButton() const { return m_CopyBtn.Get(); }
  std::string ShownId() const { return m_IdText ? m_IdText->GetText() : std::string(); }
  std::string CopyLabel() const { return m_CopyText ? m_CopyText->GetText() : std::string(); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override { OnClickCopy = nullptr; }

 private:
  Engine::Ref<ButtonEvent> m_CloseBtn, m_CopyBtn;
  Engine::Ref<TextMeshUI> m_CloseBtnText, m_CopyText, m_TitleText, m_MessageText, m_NoteText, m_IdTitleText, m_IdText;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverIssueCompleteDialog);
};

class SnsSignInOutIssueDialog : public Tarsk::DialogBase {
 public:
  System::Action<bool> OnClickTwitter, OnClickApple, OnClickGoogle;
  Action OnClickCancel;
  // Each flag true when the click links that platform.
  void Open(bool isSignInApple, bool isSignInGoogle, bool isSignInTwitter);
  ButtonEvent* TwitterButton() const { return m_TwitterBtn.Get(); }
  ButtonEvent* GoogleButton() const { return m_GoogleBtn.Get(); }
  // Whether the platform's row shows the link label (else the unlink label).
  bool ShowsSignIn(int platform) const;
  bool IsAppleShown() const;

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }

 private:
  bool m_IsSignInApple = true, m_IsSignInGoogle = true, m_IsSignInTwitter = true;
  Engine::Ref<TextMeshUI> m_TitleText, m_MessageText, m_AttentionText, m_CancelBtnText;
  Engine::Ref<ButtonEvent> m_CancelBtn, m_TwitterBtn, m_AppleBtn, m_GoogleBtn;
  Engine::Ref<TextMeshUI> m_TwitterTitle_Signin, m_TwitterTitle_Signout, m_AppleTitle_Signin, m_AppleTitle_Signout,
      m_GoogleTitle_Signin, m_GoogleTitle_Signout;
  Engine::Ref<Engine::SceneObject> m_AppleArea, m_GoogleArea;

 public:
  LUMEVA_COMPONENT_DECLARE(SnsSignInOutIssueDialog);
};

class SnsSignInOutCompleteDialog : public Tarsk::DialogBase {
 public:
  void Open(bool isSignIn);
  std::string TitleText() const { return m_TitleText ? m_TitleText->GetText() : std::string(); }

 private:
  Engine::Ref<ButtonEvent> m_CloseBtn;
  Engine::Ref<TextMeshUI> m_CloseBtnText, m_TitleText, m_SignInMessageText, m_SignOutMessageText;

 public:
  LUMEVA_COMPONENT_DECLARE(SnsSignInOutCompleteDialog);
};

// ---- the new device ----

class DataTakeOverInputDialog : public TransferPasswordDialogBase {
 public:
  System::Action<const std::string&, const std::string&> OnClickOk;
  Action OnCloseTermOfService;
  void Open();
  void SetGrayoutOkButton(bool grayout);
  Engine::InputField* IdInput() const { return m_IdInput.Get(); }
  ButtonEvent* TermsButton() const { return m_OpenWebView.Get(); }

 protected:
  void DoStart() override;

 private:
  Engine::Ref<ButtonEvent> m_OpenWebView;
  Engine::Ref<TextMeshUI> m_MessageText, m_NoteText;
  Engine::Ref<Engine::InputField> m_IdInput;
  bool m_Started = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverInputDialog);
};

// One account of the confirmation.
class DataTakeOverData : public Engine::Behaviour {
 public:
  struct MigrationData {
    std::string m_UserID, m_UserName, m_UserRank, m_ChargeMedal, m_FreeMedal;
    const std::string& UserID() const { return m_UserID; }
    const std::string& UserName() const { return m_UserName; }
    const std::string& UserRank() const { return m_UserRank; }
    const std::string& ChargeMedal() const { return m_ChargeMedal; }
    const std::string& FreeMedal() const { return m_FreeMedal; }
  };
  void Setup(bool isMigrationData, const MigrationData& data);
  std::string ShownUserId() const { return m_UserId ? m_UserId->GetText() : std::string(); }
  std::string ShownName() const { return m_UserName ? m_UserName->GetText() : std::string(); }
  std::string ShownPaid() const { return m_MedalNum ? m_MedalNum->GetText() : std::string(); }

 private:
  Engine::Ref<TextMeshUI> m_Title, m_UserId, m_UserName, m_UserRank, m_MedalNum, m_FreeMedalNum;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverData);
};

// Confirmation dialogs with OK and return.
class TransferConfirmDialogBase : public Tarsk::DialogBase {
 public:
  Action OnClickOk, OnClickCancel;
  ButtonEvent* OkButton() const { return m_OkBtn.Get(); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }
  void SetButtonTexts(const char* okId);

  Engine::Ref<ButtonEvent> m_CancelBtn, m_OkBtn;
  Engine::Ref<TextMeshUI> m_CancelBtnText, m_OkBtnText, m_TitleText, m_NoteText;

 public:
  LUMEVA_COMPONENT_DECLARE(TransferConfirmDialogBase);
};

class DataTakeOverConfirmDialog : public TransferConfirmDialogBase {
 public:
  using MigrationData = DataTakeOverData::MigrationData;
  // Panel 0 the account to take over; panel 1, when given, the account now on this device.
  void Setup(const MigrationData& source, const MigrationData* device);
  void Open();
  DataTakeOverData* Panel(int index) const;
  bool ArrowsShown() const;

 private:
  std::vector<Engine::Ref<DataTakeOverData>> m_Datas;
  Engine::Ref<Engine::SceneObject> m_Arrows;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverConfirmDialog);
};

class DataTakeOverFinalConfirmDialog : public TransferConfirmDialogBase {
 public:
  void Open();

 private:
  Engine::Ref<TextMeshUI> m_FinalConfirmText;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverFinalConfirmDialog);
};

class DataTakeOverSnsDialog : public Tarsk::DialogBase {
 public:
  Action OnClickTwitter, OnClickApple, OnClickGoogle, OnClickCancel;
  void Open();
  ButtonEvent* TwitterButton() const { return m_TwitterBtn.Get(); }
  ButtonEvent* GoogleButton() const { return m_GoogleBtn.Get(); }

 protected:
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }

 private:
  Engine::Ref<TextMeshUI> m_TitleText, m_MessageText, m_AttentionText, m_CancelBtnText;
  Engine::Ref<ButtonEvent> m_CancelBtn, m_TwitterBtn, m_AppleBtn, m_GoogleBtn;
  Engine::Ref<TextMeshUI> m_TwitterTitle, m_AppleTitle, m_GoogleTitle;
  Engine::Ref<Engine::SceneObject> m_AppleArea, m_GoogleArea;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverSnsDialog);
};

}  // namespace Lumeva
