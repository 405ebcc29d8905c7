#pragma once
// The dialogs of the closed service. ServiceEndDialog: one announcement of the dialog master
// with OK, inquiry and information buttons. ServiceEndStartDialog: the refund announcement
// with the player's user id, refund code and paid-currency balance, and copy, refund,
// inquiry, information and OK buttons. TermsOfServiceEndDialog: the terms, the privacy policy
// and the rights notices from dialog rows, one tab each, in a scroll view.
//
// The buttons only raise the actions; they are bound anew at every Open, so a reused dialog
// runs the actions of its latest opening. The first two never close themselves.

#include <string>

#include "engine/controls/ScrollRect.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva {

class ServiceEndDialog : public Tarsk::DialogBase {
 public:
  Action OnClickOk;
  Action OnClickAsk;
  Action OnClickInfo;

  // Finds the parts among the children by object name (the first match each).
  void SetSerializeField();
  void Open(const std::string& dialogId);
  void SetEnableOkButton(bool enable);

  Tarsk::ButtonEvent* OkButton() const { return oKButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* AskButton() const { return askButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* InfoButton() const { return infoButtonButtonEvent.Get(); }
  std::string TitleText();
  std::string DescText();

 private:
  Engine::Ref<Tarsk::TextMeshUI> titleTextMeshUI;
  Engine::Ref<Tarsk::TextMeshUI> descTextTextMeshProUGUI;
  Engine::Ref<Tarsk::ButtonEvent> askButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> infoButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> oKButtonButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(ServiceEndDialog);
};

class ServiceEndStartDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kDialogId = "GameClose_AnnouncePayback";

  Action OnClickOk;
  Action OnClickCopy;
  Action OnClickRefund;
  Action OnClickAsk;
  Action OnClickInfo;

  void SetSerializeField();
  void Open(const std::string& userId, const std::string& paybackCode, const std::string& paidGem);

  Tarsk::ButtonEvent* CopyButton() const { return copyButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* RefundButton() const { return refundButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* AskButton() const { return askButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* InfoButton() const { return infoButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* OkButton() const { return oKButtonButtonEvent.Get(); }
  std::string UserIdText();
  std::string PaybackCodeText();
  std::string PaidGemText();
  std::string TitleText();

 private:
  Engine::Ref<Tarsk::TextMeshUI> titleTextMeshProUGUI;
  Engine::Ref<Tarsk::TextMeshUI> descTextTextMeshProUGUI;
  Engine::Ref<Tarsk::TextMeshUI> userIdTextTextMeshProUGUI;
  Engine::Ref<Tarsk::TextMeshUI> paybackCodeTextTextMeshProUGUI;
  Engine::Ref<Tarsk::TextMeshUI> paidGemTextTextMeshProUGUI;
  Engine::Ref<Tarsk::ButtonEvent> copyButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> refundButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> askButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> infoButtonButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> oKButtonButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(ServiceEndStartDialog);
};

class TermsOfServiceEndDialog : public Tarsk::DialogBase {
 public:
  enum class Tab : int { Terms = 0, PrivacyPolicy = 1, Right = 2 };

  // The dialog id of a tab's text; empty for any other value.
  static std::string ConvertTabToDialogId(Tab tab);

  void Open(Tab openTab);
  void OnSelected(int tab);

  Tarsk::SimpleTab* TabBar() const { return m_Tab.Get(); }
  std::string TitleText() { return m_Title ? m_Title->GetText() : std::string(); }
  std::string DescText() { return m_Desc ? m_Desc->GetText() : std::string(); }
  bool IsDescShown() const;
  Engine::ScrollRect* Scroll() const { return m_ScrollRect.Get(); }

 protected:
  void DoAwake() override;
  void DoOnOpened() override;

 private:
  void ScrollToTop();

  Engine::Ref<Tarsk::SimpleTab> m_Tab;
  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  Engine::Ref<Tarsk::TextMeshUI> m_Desc;
  Engine::Ref<Engine::ScrollRect> m_ScrollRect;

 public:
  LUMEVA_COMPONENT_DECLARE(TermsOfServiceEndDialog);
};

}  // namespace Lumeva
