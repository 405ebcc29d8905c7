/*
 * Carries check box states between the saved refine settings and the filter. Opening copies the
 * saved settings into the boxes; the apply button copies the boxes back, saves, calls the layout
 * listener and closes. Toggles made without applying stay in the filter and are overwritten at the
 * next opening. The save data is shared by the whole process, while each dialog has its own filter
 * and works without one.
 */
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"

#include <algorithm>

#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {

class MemorySaveData final : public IFriendRefineSaveData {
 public:
  std::vector<FriendRefineBandSetting>& BandSettings() override { return m_Bands; }
  std::vector<FriendRefineMemberSetting>& MemberSettings() override { return m_Members; }
  void Save() override {}

 private:
  std::vector<FriendRefineBandSetting> m_Bands;
  std::vector<FriendRefineMemberSetting> m_Members;
};

// Never holds null: it starts with an in-memory record, and SetSaveData swaps null for a new one.
std::shared_ptr<IFriendRefineSaveData>& Installed() {
  static std::shared_ptr<IFriendRefineSaveData> data = std::make_shared<MemorySaveData>();
  return data;
}

// Keeps the list order: (1, on), (2, off), (3, on) gives 1, 3.
std::vector<std::uint32_t> OnIds(const std::vector<RefineCheck>& checks) {
  std::vector<std::uint32_t> ids;
  for (const auto& [id, on] : checks)
    if (on) ids.push_back(id);
  return ids;
}

}  // namespace

void FriendListRefineDialog::SetSaveData(std::shared_ptr<IFriendRefineSaveData> saveData) {
  Installed() = saveData ? std::move(saveData) : std::make_shared<MemorySaveData>();
}

IFriendRefineSaveData& FriendListRefineDialog::SaveData() { return *Installed(); }

// Reads the boxes as they stand, including toggles not yet applied.
std::vector<std::uint32_t> FriendListRefineDialog::GetRefineBandIds() const {
  return m_refineFilter ? OnIds(m_refineFilter->BandCheckList()) : std::vector<std::uint32_t>{};
}

std::vector<std::uint32_t> FriendListRefineDialog::GetRefineMemberIds() const {
  return m_refineFilter ? OnIds(m_refineFilter->MemberCheckList()) : std::vector<std::uint32_t>{};
}

void FriendListRefineDialog::SetAllToggle(bool isSelect) {
  if (m_refineFilter) m_refineFilter->AllToggleCheck(isSelect);
}

void FriendListRefineDialog::DoStart() {
  const Engine::Ref<FriendListRefineDialog> self(this);
  if (m_AllSelectButton) m_AllSelectButton->SetOnClick([self] {
    if (self) self->SetAllToggle(true);
  });
  if (m_AllReleaseButton) m_AllReleaseButton->SetOnClick([self] {
    if (self) self->SetAllToggle(false);
  });
  SetAppendButtonAction(0, [self] {
    if (self) self->Apply();
  });
  if (m_titleText) m_titleText->SetText(TextMstTable::GetText(TextId::SortDialog_FilteringTitle));
  CheckSortAdaption();
}

void FriendListRefineDialog::CheckSortAdaption() {
  IFriendRefineSaveData& data = SaveData();
  // One checked row in either list is enough. Rows saved as off do not count, so a record full of
  // unchecked ids shows no mark.
  const bool active = std::any_of(data.BandSettings().begin(), data.BandSettings().end(), [](const auto& s) { return s.IsCheck; }) ||
                      std::any_of(data.MemberSettings().begin(), data.MemberSettings().end(), [](const auto& s) { return s.IsCheck; });
  if (m_sordAdaptionObj) m_sordAdaptionObj->SetActive(active);
}

void FriendListRefineDialog::DoOnOpen() {
  if (m_refineFilter) {
    // Builds the boxes, so it must run before SetToggles.
    m_refineFilter->Initialize();
    std::vector<RefineCheck> groups, members;
    for (const auto& s : SaveData().BandSettings()) groups.emplace_back(s.GroupId, s.IsCheck);
    for (const auto& s : SaveData().MemberSettings()) members.emplace_back(s.CharacterId, s.IsCheck);
    m_refineFilter->SetToggles(groups, members);
  }
  if (m_ScrollRoot) m_ScrollRoot->setAnchoredPosition({m_ScrollRoot->anchoredPosition().x, 0});
  // Scrolling stays off until DoOnOpened turns it back on.
  if (m_Scroll) m_Scroll->setEnabled(false);
}

void FriendListRefineDialog::DoOnOpened() {
  if (m_Scroll) m_Scroll->setEnabled(true);
}

void FriendListRefineDialog::DoOnClose() { CheckSortAdaption(); }

void FriendListRefineDialog::Apply() {
  IFriendRefineSaveData& data = SaveData();
  if (m_refineFilter) {
    // The lists are rebuilt, not merged, with a row for each box, on or off. An id the filter no
    // longer has drops out.
    data.BandSettings().clear();
    for (const auto& [id, on] : m_refineFilter->BandCheckList()) data.BandSettings().push_back({id, on});
    data.MemberSettings().clear();
    for (const auto& [id, on] : m_refineFilter->MemberCheckList()) data.MemberSettings().push_back({id, on});
  }
  data.Save();
  // Runs after the save, so a listener reading SaveData sees the new settings; Close then
  // refreshes the mark from them.
  m_OnUpdateLayout.Call();
  Close();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(FriendListRefineDialog, DialogBase, "Tarsk.FriendListRefineDialog", m_ScrollRoot,
                                m_Scroll, m_AllSelectButton, m_AllReleaseButton, m_titleText, m_sordAdaptionObj);

}  // namespace Tarsk
