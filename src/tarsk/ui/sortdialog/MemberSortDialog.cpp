/*
 * Runs one dialog with two layouts: a radio row for the sort type and several check-box rows for
 * filters. Either opening wires the events, switches the layout and pushes the caller's selection
 * into the toggles; later changes go back to the caller through the toggle actions, one index at a
 * time. Most filter rows are built at the first opening that needs them and reused afterwards.
 * Group logos load asynchronously, and their toggles appear as the sprites arrive.
 */
#include "tarsk/ui/sortdialog/MemberSortDialog.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {

using Lumeva::MemberSortGroupToggle;
using Lumeva::MemberSortGroupToggleCheckBox;
using Lumeva::MemberSortTypes;

// The group of each band category that has a character with an available card.
std::map<BAND_CATEGORY, MstPtr<GroupMst>> CandidateGroups() {
  // These rows just show which categories have an available group; the group entered for a
  // category is the one GetGroupMst returns.
  std::vector<MstPtr<GroupMst>> rows;
  for (const auto& row : GroupMstTable::Items())
    if (IGameMstExtensions::IsAvailable(*row)) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  std::unordered_set<std::uint32_t> withCard;
  for (const auto& card : CardMstTable::Items())
    if (IGameMstExtensions::IsAvailable(*card)) withCard.insert(card->MasterCharacterId());
  std::map<BAND_CATEGORY, MstPtr<GroupMst>> out;
  for (const auto& row : rows) {
    if (out.contains(row->Category())) continue;
    MstPtr<GroupMst> group = GroupUtils::GetGroupMst(row->Category());
    if (!group) continue;
    const auto& members = CharacterGroupMstTable::Items();
    if (std::any_of(members.begin(), members.end(), [&](const auto& member) {
          return member->GroupId() == group->Id() && withCard.contains(member->CharacterId());
        }))
      out.emplace(row->Category(), group);
  }
  return out;
}

// An index outside the list counts as off, so a short or empty list is fine: {true} gives true at
// 0 and false at 2.
bool At(const std::vector<bool>& list, int i) { return i >= 0 && static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)]; }

// The list's length drives the loop: toggles past its end keep their state, and an empty list
// changes nothing.
void CheckAll(MemberSortGroupToggleCheckBox* row, const std::vector<bool>& list) {
  if (row == nullptr) return;
  for (std::size_t i = 0; i < list.size(); ++i) row->CheckToggle(static_cast<int>(i), list[i]);
}

}  // namespace

int MemberSortDialog::SuitToggleCheckBoxNum() const { return m_suitToggleCheckBox ? m_suitToggleCheckBox->ToggleCount() : 0; }

MemberSortGroupToggleCheckBox* MemberSortDialog::Row(FilterType filter) const {
  switch (filter) {
    case FilterType::GROUP: return m_groupToggleCheckBox.Get();
    case FilterType::SUIT: return m_suitToggleCheckBox.Get();
    case FilterType::RARITY: return m_rarityToggleCheckBox.Get();
    case FilterType::AWAKENING: return m_awakeningToggleCheckBox.Get();
    case FilterType::LIVESKILL: return m_liveSkillToggleCheckBox.Get();
  }
  return nullptr;
}

void MemberSortDialog::DoStart() { WireEvents(); }

// Wired at the first opening too: a dialog opened before it has started reports its checks.
void MemberSortDialog::WireEvents() {
  if (m_eventsWired) return;
  m_eventsWired = true;
  const Engine::Ref<MemberSortDialog> self(this);
  if (m_AllSelectButton) m_AllSelectButton->SetOnClick([self] {
    if (self) self->SetAllToggle(true);
  });
  if (m_AllReleaseButton) m_AllReleaseButton->SetOnClick([self] {
    if (self) self->SetAllToggle(false);
  });
  // The button just closes: each choice has already gone out through the toggle events when it was
  // made.
  SetAppendButtonAction(0, [self] {
    if (self) self->Close();
  });
  // The action is passed as a pointer to member and read when a toggle fires, so one assigned or
  // cleared after wiring still counts. The handlers copy self and event because they outlive this
  // function.
  const auto wire = [&](MemberSortGroupToggleCheckBox* row, CheckAction MemberSortDialog::*event) {
    if (row == nullptr) return;
    row->OnSelected = [self, event](int i) {
      if (self) (self.Get()->*event).Call(i, true);
    };
    row->OnUnselected = [self, event](int i) {
      if (self) (self.Get()->*event).Call(i, false);
    };
  };
  wire(m_suitToggleCheckBox.Get(), &MemberSortDialog::OnSuitTypeToggle);
  wire(m_groupToggleCheckBox.Get(), &MemberSortDialog::OnGroupTypeToggle);
  wire(m_rarityToggleCheckBox.Get(), &MemberSortDialog::OnRarityTypeToggle);
  wire(m_awakeningToggleCheckBox.Get(), &MemberSortDialog::OnAwakeningTypeToggle);
  wire(m_liveSkillToggleCheckBox.Get(), &MemberSortDialog::OnLiveSkillTypeToggle);
  if (m_sortToggleRadio) m_sortToggleRadio->OnSelected = [self](int i) {
    if (self) self->OnSortTypeToggle.Call(i);
  };
}

void MemberSortDialog::DoOnDestroy() {
  // Drops the callers' handlers with whatever they captured; the logo loads are disposed because
  // their callbacks write to this dialog's toggles.
  OnSuitTypeToggle = nullptr;
  OnGroupTypeToggle = nullptr;
  OnRarityTypeToggle = nullptr;
  OnLiveSkillTypeToggle = nullptr;
  OnAwakeningTypeToggle = nullptr;
  OnSortTypeToggle = nullptr;
  for (auto& load : m_logoLoads) load.Dispose();
}

void MemberSortDialog::ShowLayout(bool filtering) {
  // The two layouts get opposite states, and DoOnOpened later reads the sort layout's active flag
  // to tell which one is showing.
  if (m_AllSelectButton) m_AllSelectButton->sceneObject()->SetActive(filtering);
  if (m_AllReleaseButton) m_AllReleaseButton->sceneObject()->SetActive(filtering);
  if (m_FilteringLayoutObj) m_FilteringLayoutObj->SetActive(filtering);
  if (m_SortLayoutObj) m_SortLayoutObj->SetActive(!filtering);
  if (m_titleText)
    m_titleText->SetText(TextMstTable::GetText(filtering ? TextId::SortDialog_FilteringTitle : TextId::SortDialog_SortTitle));
}

void MemberSortDialog::OpenSortDialog(int selectSortType) {
  // Wiring comes before the selection so that it can be reported, and the layout is set before
  // Open because DoOnOpened depends on it.
  WireEvents();
  ShowLayout(false);
  if (m_sortToggleRadio) m_sortToggleRadio->SelectToggle(selectSortType);
  Open();
}

void MemberSortDialog::DoOnOpened() {
  if (m_SortLayoutObj && m_SortLayoutObj->activeSelf()) PlaceSortContent();
}

void MemberSortDialog::PlaceSortContent() {
  if (!m_SortScrollRect || !m_SortScrollObj) return;
  auto* view = static_cast<Engine::RectTransform*>(m_SortScrollRect->transform());
  auto* content = static_cast<Engine::RectTransform*>(m_SortScrollObj->transform());
  // Content taller than the view hangs from the top and scrolls; otherwise it is centred and
  // scrolling is off. Heights 600 in 400 give y = 1; 300 in 400 give 0.5, with 50 free above and
  // below.
  const bool scrolls = content->rect().height > view->rect().height;
  const float y = scrolls ? 1.0f : 0.5f;
  content->setAnchorMin({content->anchorMin().x, y});
  content->setAnchorMax({content->anchorMax().x, y});
  content->setPivot({content->pivot().x, y});
  if (Engine::ScrollRect* scroll = m_SortScrollRect.Get()) {
    // Leftover speed from an earlier scroll would move the content away from the place set here.
    scroll->StopMovement();
    scroll->setEnabled(scrolls);
  }
  // Set last, since the position is measured from the anchors and pivot just changed.
  content->setAnchoredPosition({0, 0});
}

// Needs a row, whose transform becomes the parent. Null without a prefab or without the toggle
// component on it; the builders then stop before AddToggles, the row's count stays 0, and the next
// opening tries again.
MemberSortGroupToggle* MemberSortDialog::MakeToggle(MemberSortGroupToggleCheckBox* row) {
  if (!m_togglePrefab) return nullptr;
  Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_togglePrefab->sceneObject(), row->transform());
  copy->SetActive(true);
  return copy->GetComponent<MemberSortGroupToggle>();
}

void MemberSortDialog::BuildNamedRow(MemberSortGroupToggleCheckBox* row, const std::vector<std::string>& labels) {
  std::vector<MemberSortGroupToggle*> toggles;
  for (const std::string& label : labels) {
    MemberSortGroupToggle* toggle = MakeToggle(row);
    if (toggle == nullptr) return;
    toggle->SetUp(false, label, nullptr);
    toggles.push_back(toggle);
  }
  row->AddToggles(toggles);
}

// Keeps two orders apart. Toggles are created in sort priority, which sets their order under the
// row, but each is stored at its category value minus 1, the index used by the selection list and
// the events. A category of value 3 with the lowest priority is created first and still sits in
// slot 2.
void MemberSortDialog::BuildGroupRow(const std::vector<bool>& selectGroupTypeList) {
  MemberSortGroupToggleCheckBox* row = m_groupToggleCheckBox.Get();
  const auto candidates = CandidateGroups();
  std::vector<BAND_CATEGORY> order;
  for (BAND_CATEGORY c : Fenlow::EnumTraits<BAND_CATEGORY>::Values)
    if (c != BAND_CATEGORY::NONE) order.push_back(c);
  // An empty optional compares less than any number, so categories without a group come first;
  // they have no candidate and are hidden.
  const auto priority = [](BAND_CATEGORY c) {
    const MstPtr<GroupMst> group = GroupUtils::GetGroupMst(c);
    return group ? std::optional<std::int32_t>(group->SortPriority()) : std::nullopt;
  };
  std::stable_sort(order.begin(), order.end(), [&](BAND_CATEGORY a, BAND_CATEGORY b) { return priority(a) < priority(b); });
  std::vector<MemberSortGroupToggle*> slots(GroupToggleCheckBoxNum, nullptr);
  for (BAND_CATEGORY c : order) {
    const int position = static_cast<int>(c) - 1;
    MemberSortGroupToggle* toggle = MakeToggle(row);
    if (toggle == nullptr) return;
    toggle->SetSelect(At(selectGroupTypeList, position));
    const auto candidate = candidates.find(c);
    if (candidate == candidates.end()) {
      // Hidden rather than skipped, so it keeps its slot.
      toggle->sceneObject()->SetActive(false);
    } else if (c == BAND_CATEGORY::OTHER) {
      toggle->SetUp(toggle->IsSelected(), TextMstTable::GetText(TextId::Common_GroupOther), nullptr);
    } else {
      // Hidden until its logo arrives, and it stays so if the sprite is null. The Ref covers a
      // toggle destroyed in the meantime.
      toggle->sceneObject()->SetActive(false);
      const Engine::Ref<MemberSortGroupToggle> ref(toggle);
      m_logoLoads.push_back(SpriteLoader::TryLoadSprite(
          this, Fenlow::StringExtensions::AsFormat("BundleObjects/UnitLogo/unit_{0}", candidate->second->Id()),
          [ref](Engine::Sprite* sprite) {
            if (!ref) return;
            ref->sceneObject()->SetActive(sprite != nullptr);
            // IsSelected is read now, not at the request, as checks may have changed while the
            // logo loaded.
            ref->SetUp(ref->IsSelected(), std::string(), sprite);
          }));
    }
    if (position >= 0 && position < GroupToggleCheckBoxNum) slots[static_cast<std::size_t>(position)] = toggle;
  }
  row->AddToggles(slots);
}

void MemberSortDialog::OpenFilteringDialog(const std::vector<bool>& selectSuitTypeList,
                                           const std::vector<bool>& selectGroupTypeList,
                                           const std::vector<bool>& selectRarityTypeList,
                                           const std::vector<bool>& selectAwakeningTypeList,
                                           const std::vector<bool>& selectLiveSkillTypeList) {
  WireEvents();
  Open();
  if (m_groupToggleCheckBox && m_groupToggleCheckBox->ToggleCount() == 0) BuildGroupRow(selectGroupTypeList);
  if (MemberSortGroupToggleCheckBox* suit = m_suitToggleCheckBox.Get()) {
    static constexpr std::string_view kSuitTexts[] = {TextId::SortDialog_SortSoul, TextId::SortDialog_SortTechnic,
                                                      TextId::SortDialog_SortAppeal};
    // Suit toggles are not built here, just relabelled at each opening; past the three texts a
    // toggle gets an empty label.
    for (int i = 0; i < suit->ToggleCount(); ++i)
      if (MemberSortGroupToggle* toggle = suit->GetToggle(i))
        toggle->SetUp(i < 3 ? TextMstTable::GetText(kSuitTexts[i]) : std::string());
  }
  if (MemberSortGroupToggleCheckBox* rarity = m_rarityToggleCheckBox.Get(); rarity && rarity->ToggleCount() == 0) {
    std::vector<std::string> labels;
    // Counts down: index 0 is the RARITY of value 3, index 1 the one of value 2.
    for (int i = 0; i < RarityToggleCheckBoxNum; ++i)
      labels.emplace_back(Fenlow::EnumTraits<RARITY>::Name(static_cast<RARITY>(3 - i)));
    BuildNamedRow(rarity, labels);
  }
  // With an empty list no row is built; a later opening that passes one still builds it.
  if (MemberSortGroupToggleCheckBox* row = m_awakeningToggleCheckBox.Get();
      row && row->ToggleCount() == 0 && !selectAwakeningTypeList.empty()) {
    std::vector<std::string> labels;
    for (int v = 0; v < AwakeningToggleCheckBoxNum; ++v)
      labels.push_back(MemberSortTypes::GetTypeName(static_cast<MemberSortTypes::AwakeningType>(v)));
    BuildNamedRow(row, labels);
  }
  if (MemberSortGroupToggleCheckBox* row = m_liveSkillToggleCheckBox.Get();
      row && row->ToggleCount() == 0 && !selectLiveSkillTypeList.empty()) {
    std::vector<std::string> labels;
    for (int v = 0; v < LiveSkillToggleCheckBoxNum; ++v)
      labels.push_back(MemberSortTypes::GetTypeName(static_cast<MemberSortTypes::LiveSkillType>(v)));
    BuildNamedRow(row, labels);
  }
  ShowLayout(true);
  const Engine::Ref<MemberSortDialog> self(this);
  // Position 1 is the top. The wait gives rows just built time to be laid out, and the dialog may
  // be gone by the end of it, hence the check on self.
  Fenlow::CoroutineManager::CallWaitForSeconds(this, 0.1f, [self] {
    if (self && self->m_FilteringScrollRect) self->m_FilteringScrollRect->setVerticalNormalizedPosition(1);
  });
  // Applied on every opening and after the building above, since reused rows still carry the
  // checks of last time.
  CheckAll(m_suitToggleCheckBox.Get(), selectSuitTypeList);
  CheckAll(m_groupToggleCheckBox.Get(), selectGroupTypeList);
  CheckAll(m_rarityToggleCheckBox.Get(), selectRarityTypeList);
  CheckAll(m_awakeningToggleCheckBox.Get(), selectAwakeningTypeList);
  CheckAll(m_liveSkillToggleCheckBox.Get(), selectLiveSkillTypeList);
}

void MemberSortDialog::SetAllToggle(bool isSelect) {
  for (FilterType f : {FilterType::SUIT, FilterType::GROUP, FilterType::RARITY, FilterType::LIVESKILL, FilterType::AWAKENING})
    if (MemberSortGroupToggleCheckBox* row = Row(f)) row->CheckToggleAll(isSelect);
}

// Touches just the entries whose filter is listed: {SUIT, RARITY} with false hides those two and
// leaves the rest as they are. The toggles' checks are not changed.
void MemberSortDialog::SetActiveFilterItem(const std::vector<FilterType>& filter, bool active) {
  for (const MemberSortGroup& group : m_MemberSortGroupList)
    if (group.obj && std::find(filter.begin(), filter.end(), group.filter) != filter.end()) group.obj->SetActive(active);
}

// Fields filled from the scene template by name; the wiring flag and the logo loads are run-time
// state and stay out.
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberSortDialog, DialogBase, "Tarsk.MemberSortDialog", m_SortScrollObj,
                                m_SortScrollRect, m_FilteringScrollRect, m_FilteringLayoutObj, m_SortLayoutObj,
                                m_MemberSortGroupList, m_groupToggleCheckBox, m_suitToggleCheckBox,
                                m_rarityToggleCheckBox, m_awakeningToggleCheckBox, m_liveSkillToggleCheckBox,
                                m_togglePrefab, m_sortToggleRadio, m_AllSelectButton, m_AllReleaseButton, m_titleText);

}  // namespace Tarsk
