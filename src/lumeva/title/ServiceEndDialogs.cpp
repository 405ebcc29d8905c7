/*
 * Fills and wires three dialogs whose labels and buttons may be missing, so each part is
 * null-checked before use. The two announcement dialogs bind their buttons to the owner's actions
 * at Open, set the title and message of a dialog master row, and then pass on to DialogBase::Open.
 * The terms dialog turns a tab number into such a row's id. A selection made by Open or by the bar
 * goes through OnSelected, which replaces the text and rewinds the scroll view. Its body text
 * stays inactive from Open until DoOnOpened.
 */
#include "lumeva/title/ServiceEndDialogs.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Text.h"
#include "tarsk/masterdata/DialogMstTable.h"

namespace Lumeva {

namespace {

// The first component T below `root` (inactive included) on an object named `name` whose
// parent, when `parentName` is given, is named so.
template <class T>
T* FindNamed(Engine::Component* root, std::string_view name, std::string_view parentName = {}) {
  for (T* c : root->sceneObject()->GetComponentsInChildren<T>(true)) {
    if (c->sceneObject()->name() != name) continue;
    if (!parentName.empty()) {
      // The parent decides where several objects share a name: the three value labels of the
      // refund dialog are all called "Text", and "Text" below "PaidGem" is told from "Text" below
      // "UserId" here. An object without a parent cannot match.
      Engine::Transform* parent = c->transform()->parent();
      if (parent == nullptr || parent->sceneObject()->name() != parentName) continue;
    }
    return c;
  }
  return nullptr;
}


// Binds a click to whatever `action` holds when the click comes.
template <class D>
void BindClick(const Engine::Ref<Tarsk::ButtonEvent>& button, D* dialog, System::Action<> D::*action) {
  if (!button) return;
  // The handler can run long after this call, so it holds a Ref and tests it at click time. It
  // captures a member pointer and no copy of the action, so an action assigned after Open takes
  // effect without binding again.
  Engine::Ref<D> self(dialog);
  button->SetOnClick([self, action] {
    if (self) ((*self).*action).Call();
  });
}

// An empty id skips the lookup and ends like an id without a row: both labels are set to empty
// text, so a reused dialog does not keep the wording of its previous opening.
void SetTexts(const std::string& dialogId, const Engine::Ref<Tarsk::TextMeshUI>& title,
              const Engine::Ref<Tarsk::TextMeshUI>& desc) {
  const auto row = dialogId.empty() ? nullptr : Tarsk::DialogMstTable::Get(dialogId);
  if (title) title->SetText(row ? row->Title() : std::string());
  if (desc) desc->SetText(row ? row->Message() : std::string());
}

std::string TextOf(const Engine::Ref<Tarsk::TextMeshUI>& label) { return label ? label->GetText() : std::string(); }

}  // namespace

void ServiceEndDialog::SetSerializeField() {
  titleTextMeshUI = FindNamed<Tarsk::TextMeshUI>(this, "Title");
  descTextTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "DescText");
  askButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "AskButton");
  infoButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "InfoButton");
  oKButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "OKButton");
}

void ServiceEndDialog::Open(const std::string& dialogId) {
  BindClick(oKButtonButtonEvent, this, &ServiceEndDialog::OnClickOk);
  BindClick(askButtonButtonEvent, this, &ServiceEndDialog::OnClickAsk);
  BindClick(infoButtonButtonEvent, this, &ServiceEndDialog::OnClickInfo);
  SetTexts(dialogId, titleTextMeshUI, descTextTextMeshProUGUI);
  // Comes last, so that the dialog starts to open with its handlers and texts in place.
  DialogBase::Open();
}

// Keeps the click state and the greyed look in step: false gives SetEnable(false) and
// SetGrayout(true). It does nothing when the button was not found.
void ServiceEndDialog::SetEnableOkButton(bool enable) {
  if (!oKButtonButtonEvent) return;
  oKButtonButtonEvent->SetEnable(enable);
  oKButtonButtonEvent->SetGrayout(!enable);
}

std::string ServiceEndDialog::TitleText() { return TextOf(titleTextMeshUI); }
std::string ServiceEndDialog::DescText() { return TextOf(descTextTextMeshProUGUI); }

// Every field is overwritten, so a part whose object name is not in the hierarchy becomes null
// even if the template had set it. The names here must follow the template's object names.
void ServiceEndStartDialog::SetSerializeField() {
  titleTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "Title");
  descTextTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "DescText");
  userIdTextTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "Text", "UserId");
  paybackCodeTextTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "Text", "PaybackCode");
  paidGemTextTextMeshProUGUI = FindNamed<Tarsk::TextMeshUI>(this, "Text", "PaidGem");
  copyButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "CopyButton");
  refundButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "RefundButton");
  askButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "AskButton");
  infoButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "InfoButton");
  oKButtonButtonEvent = FindNamed<Tarsk::ButtonEvent>(this, "OKButton");
}

void ServiceEndStartDialog::Open(const std::string& userId, const std::string& paybackCode, const std::string& paidGem) {
  BindClick(oKButtonButtonEvent, this, &ServiceEndStartDialog::OnClickOk);
  BindClick(copyButtonButtonEvent, this, &ServiceEndStartDialog::OnClickCopy);
  BindClick(refundButtonButtonEvent, this, &ServiceEndStartDialog::OnClickRefund);
  BindClick(askButtonButtonEvent, this, &ServiceEndStartDialog::OnClickAsk);
  BindClick(infoButtonButtonEvent, this, &ServiceEndStartDialog::OnClickInfo);
  SetTexts(kDialogId, titleTextMeshProUGUI, descTextTextMeshProUGUI);
  if (userIdTextTextMeshProUGUI) userIdTextTextMeshProUGUI->SetText(userId);
  // The code and the balance are the server's texts: shown as they are, never as markup.
  for (auto* text : {paybackCodeTextTextMeshProUGUI.Get(), paidGemTextTextMeshProUGUI.Get()})
    if (text && text->TextMesh()) text->TextMesh()->setRichText(false);
  if (paybackCodeTextTextMeshProUGUI) paybackCodeTextTextMeshProUGUI->SetText(paybackCode);
  if (paidGemTextTextMeshProUGUI) paidGemTextTextMeshProUGUI->SetText(paidGem);
  DialogBase::Open();
}

std::string ServiceEndStartDialog::UserIdText() { return TextOf(userIdTextTextMeshProUGUI); }
std::string ServiceEndStartDialog::PaybackCodeText() { return TextOf(paybackCodeTextTextMeshProUGUI); }
std::string ServiceEndStartDialog::PaidGemText() { return TextOf(paidGemTextTextMeshProUGUI); }
std::string ServiceEndStartDialog::TitleText() { return TextOf(titleTextMeshProUGUI); }

// Callers cast plain numbers to Tab, so a value outside the enum can arrive: 3 matches no case and
// gives an empty id, which SetTexts shows as blank labels.
std::string TermsOfServiceEndDialog::ConvertTabToDialogId(Tab tab) {
  switch (tab) {
    case Tab::Terms: return "GameClose_Information_Terms";
    case Tab::PrivacyPolicy: return "GameClose_Information_PrivacyPolicy";
    case Tab::Right: return "GameClose_Information_Rights";
  }
  return {};
}

void TermsOfServiceEndDialog::DoAwake() {
  if (m_Tab) {
    Engine::Ref<TermsOfServiceEndDialog> self(this);
    m_Tab->OnSelected = [self](int tab) {
      if (self) self->OnSelected(tab);
    };
  }
}

void TermsOfServiceEndDialog::Open(Tab openTab) {
  // The body is hidden while the dialog opens. Its text is still set below, and DoOnOpened shows
  // it.
  if (m_Desc) m_Desc->sceneObject()->SetActive(false);
  // The bar's event is bound once the dialog has woken, so the text is set here as well.
  if (m_Tab) m_Tab->SelectTab(static_cast<int>(openTab));
  // If the bar reports the selection too, OnSelected runs twice. That does no harm, since it sets
  // the same texts and the same scroll position again.
  OnSelected(static_cast<int>(openTab));
  DialogBase::Open();
}

void TermsOfServiceEndDialog::DoOnOpened() {
  if (m_Desc) m_Desc->sceneObject()->SetActive(true);
  // The position set during Open was applied while the text was inactive, so it is set again now
  // that the text is active.
  ScrollToTop();
}

void TermsOfServiceEndDialog::OnSelected(int tab) {
  SetTexts(ConvertTabToDialogId(static_cast<Tab>(tab)), m_Title, m_Desc);
  ScrollToTop();
}

bool TermsOfServiceEndDialog::IsDescShown() const { return m_Desc && m_Desc->sceneObject()->activeSelf(); }

void TermsOfServiceEndDialog::ScrollToTop() {
  if (!m_ScrollRect) return;
  // 1 is the top of the normalized range and 0 the bottom.
  m_ScrollRect->setVerticalNormalizedPosition(1);
  // Drops any movement left from a swipe, which would otherwise carry the new text away from the
  // top.
  m_ScrollRect->StopMovement();
}

// Component registration: the fields templates may set.
LUMEVA_DERIVED_COMPONENT_DEFINE(ServiceEndDialog, Tarsk::DialogBase, "Lumeva.ServiceEndDialog", titleTextMeshUI, descTextTextMeshProUGUI, askButtonButtonEvent, infoButtonButtonEvent, oKButtonButtonEvent);
LUMEVA_DERIVED_COMPONENT_DEFINE(ServiceEndStartDialog, Tarsk::DialogBase, "Lumeva.ServiceEndStartDialog", titleTextMeshProUGUI, descTextTextMeshProUGUI, userIdTextTextMeshProUGUI, paybackCodeTextTextMeshProUGUI, paidGemTextTextMeshProUGUI, copyButtonButtonEvent, refundButtonButtonEvent, askButtonButtonEvent, infoButtonButtonEvent, oKButtonButtonEvent);
// This dialog has no search by object name as the other two have, so its four parts come from the
// fields registered here.
LUMEVA_DERIVED_COMPONENT_DEFINE(TermsOfServiceEndDialog, Tarsk::DialogBase, "Lumeva.TermsOfServiceEndDialog", m_Tab, m_Title, m_Desc, m_ScrollRect);

}  // namespace Lumeva
