/*
 * Fills the title and message of the cache-clear dialogs from the text table. Each dialog's
 * DoStart passes its own pair of text ids to the shared SetTexts, which writes the results to the
 * two bound labels, so the labels have to be bound before the dialog starts.
 */
#include "tarsk/ui/help/CacheClearDialogs.h"

#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::CacheClear {

void CacheClearDialogBase::SetTexts(const char* titleId, const char* messageId) {
  // A label that is not bound is skipped.
  if (m_titleText) m_titleText->SetText(Tarsk::TextMstTable::GetText(titleId));
  if (m_messageText) m_messageText->SetText(Tarsk::TextMstTable::GetText(messageId));
}

void CacheClearConfirmDialog::DoStart() {
  SetAppendButtonAction(0, [this] { Close(); });
  // The ids must match the keys of the text table letter for letter, "Massage" included.
  SetTexts("CacheClear_ConfirmTitle", "CacheClear_ConfirmMassage");
}

void CacheClearingDialog::DoStart() { SetTexts("CacheClear_ClearingTitle", "CacheClear_ClearingMassage"); }

void CacheClearResultDialog::DoStart() { SetTexts("CacheClear_ResultTitle", "CacheClear_ResultMassage"); }

LUMEVA_DERIVED_COMPONENT_DEFINE(CacheClearDialogBase, DialogBase, "", m_titleText, m_messageText);
LUMEVA_DERIVED_COMPONENT_DEFINE(CacheClearConfirmDialog, CacheClearDialogBase,
                                "Lumeva.Scenes.CacheClear.CacheClearConfirmDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(CacheClearingDialog, CacheClearDialogBase,
                                "Lumeva.Scenes.CacheClear.CacheClearingDialog");
LUMEVA_DERIVED_COMPONENT_DEFINE(CacheClearResultDialog, CacheClearDialogBase,
                                "Lumeva.Scenes.CacheClear.CacheClearResultDialog");

}  // namespace Lumeva::Scenes::CacheClear
