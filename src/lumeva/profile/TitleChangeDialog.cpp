/*
 * Fills the confirmation dialog from a title and its master row, opens it, and leaves the player's
 * choice in SelectType for whoever opened it.
 */
#include "lumeva/profile/TitleChangeDialog.h"

#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"

namespace Lumeva::Scenes::TitleList {

void TitleChangeDialog::DoAwake() {
  SetAppendButtonAction(0, Action([this] {
    // Set before Close(), so that code run by the closing already sees the choice.
    SelectType = TITLE_TYPE::MAIN;
    Close();
  }));
}

void TitleChangeDialog::OpenDialog(const std::shared_ptr<const Tarsk::TitleData>& title, bool isGameClosed) {
  // A null title leaves the dialog unopened and the last title in place.
  if (!title) return;
  m_Title = title;
  const auto row = Tarsk::TitleMstTable::Get(title->TitleId());
  if (m_SelectTitleDataNode) m_SelectTitleDataNode->Broadcast(row, nullptr);
  if (m_SelectTitleName) m_SelectTitleName->SetText(title->TitleName());
  // The row may be missing; the no-detail text then stands in, as it does for an empty detail.
  if (m_SelectTitleExplanation)
    m_SelectTitleExplanation->SetText(row && !row->DetailText().empty() ? row->DetailText()
                                                                       : Tarsk::TextMstTable::GetText("TitleList_TitleNoDetailText"));
  SetAppendButtonGrayout(0, isGameClosed);
  SetAppendButtonEnable(0, !isGameClosed);
  Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TitleChangeDialog, Tarsk::DialogBase, "Lumeva.Scenes.TitleList.TitleChangeDialog", m_SelectTitleDataNode,
                                m_SelectTitleName, m_SelectTitleExplanation);

}  // namespace Lumeva::Scenes::TitleList
