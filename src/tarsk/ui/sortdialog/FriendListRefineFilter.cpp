/*
 * Creates the check boxes from the group and character rows and mirrors their states into two
 * lists of (id, checked) pairs. A box and its pair are linked by index alone. State flows one way:
 * SetToggles, AllToggleCheck and taps change a box, the box reports its index, and the handler set
 * by Follow writes the pair. Queries read the pairs, so they come back empty until Initialize has
 * run.
 */
#include "tarsk/ui/sortdialog/FriendListRefineFilter.h"

#include <algorithm>
#include <tuple>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Tarsk::Scenes::FriendList {

namespace {

// The pairs follow their check-box group: each report sets or clears the flag at its index.
void Follow(ToggleCheckBox* box, std::vector<RefineCheck>& pairs) {
  if (box == nullptr) return;
  // The list is captured by reference, so it has to outlive the handlers; an index outside it,
  // such as 5 with five pairs, is ignored.
  auto set = [&pairs](int index, bool on) {
    if (index >= 0 && index < static_cast<int>(pairs.size())) pairs[static_cast<std::size_t>(index)].second = on;
  };
  box->OnSelected = [set](int index) { set(index, true); };
  box->OnUnselected = [set](int index) { set(index, false); };
}

// Ids come in box order, not sorted: (2, on), (1, on), (3, off) gives 2, 1.
std::vector<std::uint32_t> CheckedIds(const std::vector<RefineCheck>& pairs) {
  std::vector<std::uint32_t> ids;
  for (const auto& [id, on] : pairs)
    if (on) ids.push_back(id);
  return ids;
}

void Apply(ToggleCheckBox* box, const std::vector<RefineCheck>& pairs, const std::vector<RefineCheck>& from) {
  if (box == nullptr) return;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The first pair with the id decides, and a box without one is unchecked. CheckToggle leads
    // back through Follow into this same list, but that changes flags alone, so the ids and the
    // size stay put during the loop.
    const auto found = std::find_if(from.begin(), from.end(), [&](const RefineCheck& p) { return p.first == pairs[i].first; });
    box->CheckToggle(static_cast<int>(i), found != from.end() && found->second);
  }
}

// Owners of the port do not own the filter: the Ref is tested on every call, and a destroyed
// filter turns calls into no-ops and the lists into empty ones.
class FilterPort final : public IFriendListRefineFilter {
 public:
  explicit FilterPort(FriendListRefineFilter* filter) : m_Filter(filter) {}
  void Initialize() override {
    if (m_Filter) m_Filter->Initialize();
  }
  void SetToggles(const std::vector<RefineCheck>& groups, const std::vector<RefineCheck>& members) override {
    if (m_Filter) m_Filter->SetToggles(groups, members);
  }
  void AllToggleCheck(bool isCheck) override {
    if (m_Filter) m_Filter->AllToggleCheck(isCheck);
  }
  std::vector<RefineCheck> BandCheckList() const override { return m_Filter ? m_Filter->BandCheckList() : std::vector<RefineCheck>{}; }
  std::vector<RefineCheck> MemberCheckList() const override {
    return m_Filter ? m_Filter->MemberCheckList() : std::vector<RefineCheck>{};
  }

 private:
  Engine::Ref<FriendListRefineFilter> m_Filter;
};

}  // namespace

void FriendListRefineFilterButton::Setup(const std::string& name) {
  if (m_Text) m_Text->SetText(name);
}

std::shared_ptr<IFriendListRefineFilter> FriendListRefineFilter::Port(FriendListRefineFilter* filter) {
  return std::make_shared<FilterPort>(filter);
}

// Without the guard a second call would append every pair and box again. The handlers come after
// the lists are built and before the final clear, so boxes and pairs both start unchecked.
void FriendListRefineFilter::Initialize() {
  if (m_IsInitialized) return;
  m_IsInitialized = true;
  BuildBands();
  BuildMembers();
  Follow(m_NarrowDownBandCheckBox.Get(), m_BandCheckList);
  Follow(m_NarrowDownMemberCheckBox.Get(), m_MemberCheckList);
  AllToggleCheck(false);
}

FriendListRefineFilterButton* FriendListRefineFilter::AddBox(Engine::SceneObject* prefab, Engine::Transform* parent,
                                                             const std::string& name) {
  Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prefab, parent);
  copy->setName(name);
  // Null if the prefab has no such component; the callers add the result either way, which keeps
  // the later boxes at their positions.
  auto* button = copy->GetComponent<FriendListRefineFilterButton>();
  if (button != nullptr) button->Setup(name);
  copy->SetActive(true);
  return button;
}

void FriendListRefineFilter::BuildBands() {
  // The template itself must not show as a box; AddBox activates each copy.
  if (m_BandTogglePrefab) m_BandTogglePrefab->SetActive(false);
  std::vector<ToggleButton*> boxes;
  for (const auto& group : GroupMstTable::Items()) {
    if (!group || !IGameMstExtensions::IsAvailable(*group)) continue;
    m_BandCheckList.emplace_back(group->Id(), false);
    if (m_BandTogglePrefab && m_BandCheckBoxRoot) boxes.push_back(AddBox(m_BandTogglePrefab.Get(), m_BandCheckBoxRoot->transform(), group->Name()));
  }
  if (m_NarrowDownBandCheckBox) m_NarrowDownBandCheckBox->AddToggles(boxes);
}

void FriendListRefineFilter::BuildMembers() {
  if (m_MemberTogglePrefab) m_MemberTogglePrefab->SetActive(false);
  std::vector<CharacterMstTable::RowPtr> members;
  for (const auto& c : CharacterMstTable::Items())
    if (c && IGameMstExtensions::IsAvailable(*c) && c->MasterGroupId() != 0) members.push_back(c);
  // Orders by group, then display order, then id, which settles ties: (1, 1, 103), (1, 2, 101),
  // (1, 2, 102), (2, 1, 202).
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    return std::tuple(a->MasterGroupId(), a->DisplayOrder(), a->Id()) < std::tuple(b->MasterGroupId(), b->DisplayOrder(), b->Id());
  });
  std::vector<ToggleButton*> boxes;
  for (const auto& c : members) {
    const auto group = GroupMstTable::Get(c->MasterGroupId());
    Engine::SceneObject* root = nullptr;
    // The group's category picks the root. A missing group row counts as 0 and, like any other
    // category, skips the character before a pair is added.
    switch (group ? static_cast<int>(group->Category()) : 0) {
      case 1: root = m_MemberCheckBoxRoot_Quovik.Get(); break;
      case 2: root = m_MemberCheckBoxRoot_Dorvant.Get(); break;
      case 3: root = m_MemberCheckBoxRoot_Drux.Get(); break;
      default: continue;
    }
    m_MemberCheckList.emplace_back(c->Id(), false);
    if (m_MemberTogglePrefab && root != nullptr) boxes.push_back(AddBox(m_MemberTogglePrefab.Get(), root->transform(), c->Name()));
  }
  // One check-box group spans the three roots, so indexes run on from one root to the next.
  if (m_NarrowDownMemberCheckBox) m_NarrowDownMemberCheckBox->AddToggles(boxes);
}

void FriendListRefineFilter::SetToggles(const std::vector<RefineCheck>& bandCheckBox, const std::vector<RefineCheck>& memberCheckBox) {
  Apply(m_NarrowDownBandCheckBox.Get(), m_BandCheckList, bandCheckBox);
  Apply(m_NarrowDownMemberCheckBox.Get(), m_MemberCheckList, memberCheckBox);
}

void FriendListRefineFilter::AllToggleCheck(bool isSelect) {
  if (m_NarrowDownBandCheckBox) m_NarrowDownBandCheckBox->CheckToggleAll(isSelect);
  if (m_NarrowDownMemberCheckBox) m_NarrowDownMemberCheckBox->CheckToggleAll(isSelect);
}

std::vector<std::uint32_t> FriendListRefineFilter::GetRefineBandIds() const { return CheckedIds(m_BandCheckList); }
std::vector<std::uint32_t> FriendListRefineFilter::GetRefineMemberIds() const { return CheckedIds(m_MemberCheckList); }

LUMEVA_DERIVED_COMPONENT_DEFINE(FriendListRefineFilterButton, ToggleButton,
                                "Tarsk.Scenes.FriendList.FriendListRefineFilterButton", m_Text);
// A scene template fills these fields by name; the pair lists are left out because Initialize
// builds them.
LUMEVA_COMPONENT_DEFINE(FriendListRefineFilter, "Tarsk.Scenes.FriendList.FriendListRefineFilter",
                        m_NarrowDownBandCheckBox, m_NarrowDownMemberCheckBox, m_BandCheckBoxRoot, m_BandTogglePrefab,
                        m_MemberTogglePrefab, m_MemberCheckBoxRoot_Quovik, m_MemberCheckBoxRoot_Dorvant,
                        m_MemberCheckBoxRoot_Drux);

}  // namespace Tarsk::Scenes::FriendList
