/*
 * Fills the spending alert, the age decision dialog and the rows of the year list. The alert wires
 * its buttons and fixed captions on awake, while its amounts arrive separately through Setup,
 * which formats them with two static helpers. The age dialog and the year row take their content
 * from a single call instead. Labels, buttons and objects that are not set are skipped.
 */
#include "lumeva/shop/purchase/PurchaseSideDialogs.h"

#include "engine/SceneObject.h"
#include "fenlow/text/Format.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

namespace {

void PurchaseSideText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::string PurchaseAlertDialog::AmountText(double total) {
  return Tarsk::TextMstTable::GetText("Common_RedText", Fenlow::StringExtensions::AsFormat("¥{0:#,0}", total));
}

// 5000 is divided by 1000 and reads 5千, 30000 is divided by 10000 and reads 3万; 10000 itself
// already takes the second branch and reads 1万. Just the amount is wrapped in the red text, not
// the sentence around it.
std::string PurchaseAlertDialog::LimitText(double threshold) {
  const std::string amount = threshold < 10000 ? Fenlow::StringExtensions::AsFormat("{0}千", threshold / 1000)
                                               : Fenlow::StringExtensions::AsFormat("{0}万", threshold / 10000);
  return Fenlow::StringExtensions::AsFormat("今月の利用額が{0}円を超えますが、このまま購入に進みますか？",
                                            Tarsk::TextMstTable::GetText("Common_RedText", amount));
}

void PurchaseAlertDialog::DoAwake() {
  DialogBase::DoAwake();
  // The handlers read OnClickCancel and OnClickOk at the moment of the click, so the owner can
  // assign them after this wiring has run.
  Engine::Ref<PurchaseAlertDialog> self(this);
  if (m_CancelButton)
    m_CancelButton->SetOnClick(System::Action<>([self] {
      if (self) self->OnClickCancel.Call();
    }));
  if (m_OkButton)
    m_OkButton->SetOnClick(System::Action<>([self] {
      if (self) self->OnClickOk.Call();
    }));
  PurchaseSideText(m_CancelButtonText, Tarsk::TextMstTable::GetText("Button_Close"));
  PurchaseSideText(m_OkButtonText, Tarsk::TextMstTable::GetText("Button_Ok"));
}

void PurchaseAlertDialog::Setup(const MirqGameLib::PurchaseAlert& alert) {
  PurchaseSideText(m_AmountText, AmountText(alert.TotalAmount()));
  PurchaseSideText(m_LimitText, LimitText(alert.ThresholdAmount()));
}

void PurchaseAlertDialog::DoOnDestroy() {
  OnClickOk = nullptr;
  DialogBase::DoOnDestroy();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(PurchaseAlertDialog, Tarsk::DialogBase, "Lumeva.PurchaseAlertDialog", m_AmountText, m_LimitText, m_OkButtonText, m_CancelButtonText,
                        m_OkButton, m_CancelButton);

}  // namespace Lumeva

namespace Tarsk::UI {

void AgeDecisionConfirmDialog::SetUI(const std::string& age, std::int32_t limitNum) {
  if (m_AgeText) m_AgeText->SetText(age);
  if (m_LimitText)
    m_LimitText->SetText(Tarsk::TextMstTable::GetText("GemShop_Monthly") + "¥" + Fenlow::StringExtensions::AsFormat("{0:#,0}", limitNum));
  // An empty age text is the switch between the two forms: exactly one of these objects ends up
  // active when both are set.
  if (m_LimitObject) m_LimitObject->SetActive(!age.empty());
  if (m_AdultObject) m_AdultObject->SetActive(age.empty());
}

void AgeComfirmYearScrollItem::Setup(int value, int min, int max) {
  if (!m_Text) return;
  m_Text->SetText(value);
  // The lower bound is exclusive: with min 2000 and max 2003 the numbers 2001 to 2003 show and
  // 2000 stays hidden.
  m_Text->sceneObject()->SetActive(min < value && value <= max);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(AgeDecisionConfirmDialog, Tarsk::DialogBase, "Tarsk.UI.AgeDecisionConfirmDialog", m_AgeText, m_LimitText, m_LimitObject, m_AdultObject);
LUMEVA_DERIVED_COMPONENT_DEFINE(AgeComfirmYearScrollItem, Tarsk::ScrollItemBase, "Tarsk.UI.AgeComfirmYearScrollItem", m_Text);
LUMEVA_DERIVED_COMPONENT_DEFINE(AgeComfirmYearScroll, Tarsk::ScrollBase<AgeComfirmYearScrollItem>, "Tarsk.UI.AgeComfirmYearScroll");

}  // namespace Tarsk::UI
