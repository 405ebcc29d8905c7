#pragma once
// The legal texts. TermsOfServiceAgreeScene asks once for agreement to the current terms
// version (stored in the option save data; nothing goes to the server); its dialog's terms
// button shows the legal pages and then asks again. TermsOfServiceScene shows the legal pages
// (terms, rights, privacy policy, credits) as web pages with tabs while the game is playable,
// and the service-end terms dialog after the end of the service. Both are micro scenes,
// loaded once under an input lock and reused.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/title/ServiceEndDialogs.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/tabs/TabBase.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

class TermsOfServiceAgreeDialogUI : public Tarsk::DialogBase {
 public:
  enum class AGREE_RESULT { AGREE = 0, NO_AGREE = 1, TERMS = 2 };

  // Keeps the callback, presets NO_AGREE and opens; the callback runs at most once per opening.
  void Open(System::Action<AGREE_RESULT> onComplete);
  void Agree();
  void NoAgree();
  // Closes, shows the legal pages, and when they close asks again with the same callback.
  void Terms();
  AGREE_RESULT Result() const { return m_Result; }
  Tarsk::ButtonEvent* AgreeButton() const { return m_AgreeButton.Get(); }
  Tarsk::ButtonEvent* NoAgreeButton() const { return m_NoAgreeButton.Get(); }
  Tarsk::ButtonEvent* TermsButton() const { return m_TermsButton.Get(); }

 protected:
  void DoOnClosed() override;
  void DoOnDestroy() override { m_OnComplete = nullptr; }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_AgreeButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NoAgreeButton;
  Engine::Ref<Tarsk::ButtonEvent> m_TermsButton;
  System::Action<AGREE_RESULT> m_OnComplete;
  AGREE_RESULT m_Result = AGREE_RESULT::NO_AGREE;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsOfServiceAgreeDialogUI);
};

class TermsOfServiceAgreeScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  static constexpr int TermsOfServiceVersion = 1;

  // Calls exactly one of the two, once: at once when the current version was agreed.
  static void Open(Action onAgree, Action onNoAgree);
  static TermsOfServiceAgreeScene* Instance() { return ms_Instance.Get(); }
  void OpenDialog(Action onAgree, Action onNoAgree);
  TermsOfServiceAgreeDialogUI* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static void ShowAgreement(Action onAgree, Action onNoAgree);

  static inline Engine::Ref<TermsOfServiceAgreeScene> ms_Instance;
  Engine::Ref<TermsOfServiceAgreeDialogUI> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsOfServiceAgreeScene);
};

class TermsTabButton : public Tarsk::TabButtonBase {
 public:
  void SetText(const std::string& text);

 private:
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_texts;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsTabButton);
};

class TermsTab : public Tarsk::PageTabBase<TermsTabButton> {
 public:
  void SetTabName(const std::string& tabName, int tabIndex, int tabObjIndex) {
    if (auto* tab = GetTab(tabObjIndex)) tab->SetText(tabName);
  }
  LUMEVA_COMPONENT_DECLARE(TermsTab);
};

class TermsOfServiceDialog : public Tarsk::WebViewDialog {
 public:
  enum class PAGE_TYPE { Terms = 0, Rights = 1, PrivacyPolicy = 2, Credit = 3 };

  TermsOfServiceDialog();
  TermsOfServiceDialog(const TermsOfServiceDialog& other);

  void Open(System::Action<> onClosed, PAGE_TYPE pageType);
  void SelectedTab(int index);
  void SetTextTab(const std::string& tabName, int index);
  // The page's address: the URL master's full address of its key; empty without one.
  std::string PageUrl() const;
  int TabIndex() const { return m_TabIndex; }
  TermsTab* Tab() const { return m_termsTab.Get(); }

 protected:
  void DoStart() override;

 private:
  std::string TitleOf(int index) const;

  Engine::Ref<TermsTab> m_termsTab;
  std::vector<std::string> m_TabNameIdList;
  std::vector<std::string> m_UrlIdList;
  std::vector<std::string> m_TitleTextIdList;
  int m_TabIndex = 0;
  bool m_Started = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsOfServiceDialog);
};

class TermsOfServiceScene : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using PAGE_TYPE = TermsOfServiceDialog::PAGE_TYPE;

  // Shows the legal pages on `pageType` and calls `onClosed` once they are closed.
  static void Open(Action onClosed, PAGE_TYPE pageType);
  static TermsOfServiceScene* Instance() { return ms_Instance.Get(); }
  TermsOfServiceDialog* Dialog() const { return m_Dialog.Get(); }
  TermsOfServiceEndDialog* ServiceEndDialog() const { return m_ServiceEndDialog.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(Action onClosed);

  static inline Engine::Ref<TermsOfServiceScene> ms_Instance;
  static inline PAGE_TYPE m_dialogPageType = PAGE_TYPE::Terms;
  Engine::Ref<TermsOfServiceDialog> m_Dialog;
  Engine::Ref<TermsOfServiceEndDialog> m_ServiceEndDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsOfServiceScene);
};

}  // namespace Lumeva
