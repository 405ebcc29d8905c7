/*
 * Fills the dialog with a live's conditions, rules and song, then opens it. Open and
 * OpenConditionConfirmError both go through Setup and differ only in the error flag, so each of
 * them resets the message left by the opening before.
 */
#include "lumeva/deckconfirm/widgets/DeckConfirmLiveConditionDialog.h"

#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {
// Treats a null list and a list without entries alike, so both end as a dash. The null test has to
// come first, since the second test dereferences the list.
template <class List>
bool IsEmpty(const List& list) {
  return !list || list->empty();
}
}  // namespace

void DeckConfirmLiveConditionDialog::Setup(const LiveData& liveData, bool isShowErrorText) {
  if (m_ErrorConditionTextObj) m_ErrorConditionTextObj->SetActive(isShowErrorText);
  if (m_ConditionText)
    m_ConditionText->SetText(IsEmpty(liveData.LiveConditionMstList()) ? TextMstTable::GetText("Common_Dash")
                                                                     : liveData.CreateLiveConditionText());
  if (m_RuleText)
    m_RuleText->SetText(IsEmpty(liveData.LiveRuleMstList()) ? TextMstTable::GetText("Common_Dash") : liveData.CreateLiveRuleText());
  if (m_MusicDataNode) m_MusicDataNode->Broadcast(MngMusicData::GetMusicData(liveData.MusicId()), nullptr);
}

void DeckConfirmLiveConditionDialog::Open(const LiveData& liveData) {
  Setup(liveData, false);
  DialogBase::Open();
}

void DeckConfirmLiveConditionDialog::OpenConditionConfirmError(const LiveData& liveData) {
  Setup(liveData, true);
  DialogBase::Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DeckConfirmLiveConditionDialog, DialogBase, "Tarsk.DeckConfirmLiveConditionDialog",
                                m_ErrorConditionTextObj, m_MusicDataNode, m_ConditionText, m_RuleText);

}  // namespace Tarsk
