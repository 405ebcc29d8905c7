/*
 * Builds the detail dialog of one live: Initialize gathers the reward sets of the live's score
 * ranks, turns them into table rows, writes the song texts and fills two grids with reward cells.
 * In each grid the master rows come first and the caller's own reward lines after them. AddCell
 * clones the prefab and passes the new cell to one of its two Load methods. The page toggles and
 * the page roots are kept in step by OnPageChanged, whether the change comes from a toggle or from
 * code.
 */
#include "lumeva/musicselect/MusicDetailDialog.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/enums/LIVE_MODE.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRewardSettingMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

// The ids in order with later repeats left out.
std::vector<std::uint32_t> DistinctDetailRewardIds(const std::vector<std::uint32_t>& ids) {
  // Score ranks may name the same reward set, and without this step its rows would be listed once
  // per rank. The search is linear, which suits a handful of ids: {7, 7, 8, 7} becomes {7, 8}.
  std::vector<std::uint32_t> out;
  for (std::uint32_t id : ids)
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

// Every row of the reward sets, set by set, each set in table order.
std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>> DetailRewardRowsOf(const std::vector<std::uint32_t>& ids) {
  // An id names a set and not a single row, so the whole table is walked for each id. A repeated
  // id would repeat its rows, which is why callers pass distinct ids.
  std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>> rows;
  for (std::uint32_t id : ids)
    for (const auto& row : Tarsk::LiveRewardMstTable::Items())
      if (row->Id() == id) rows.push_back(row);
  return rows;
}

// A jacket name from the master becomes a path only as a plain file name.
bool IsPlainDetailJacketName(const std::string& name) {
  // Turns down separators and drive colons as well as the two dot names, so "../x" or "a/b" cannot
  // lead the load out of the jacket folder.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

// ---- reward cell ----

void MusicDetailRewardContent::ShowLabel(LabelIndex index, bool shown) {
  // An index past the list or an empty slot is ignored, so a prefab with fewer labels still works.
  const auto i = static_cast<std::size_t>(index);
  if (i < m_LabelList.size() && m_LabelList[i]) m_LabelList[i]->SetActive(shown);
}

bool MusicDetailRewardContent::IsLabelShown(LabelIndex index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < m_LabelList.size() && m_LabelList[i] && m_LabelList[i]->activeSelf();
}

void MusicDetailRewardContent::Load(const Tarsk::LiveRewardMst& mst) {
  // A master row carries no counts, so this form leaves the labels as the prefab has them.
  if (!m_Icon) return;
  m_Icon->Load(mst.Type(), mst.Value(), mst.Amount(), Tarsk::RewardIcon::Visibility::All, nullptr);
  m_Icon->SetCardExchangeItem(mst.Type(), mst.Value(), mst.Amount());
}

void MusicDetailRewardContent::Load(const LiveClearRewardData& data, bool isRandom, bool isFirstReward) {
  // Done before the icon test, so the labels are right even in a cell without an icon. Counts
  // matter for random rewards alone.
  if (isRandom) SetLabel(data.GetableCount, data.ReceivedCount);
  ShowLabel(LabelIndex::FirstReward, isFirstReward);
  if (!m_Icon) return;
  m_Icon->Load(data.RewardType, data.Value, data.Amount, Tarsk::RewardIcon::Visibility::All, nullptr);
  // A random reward obtained as often as it can be shows no duplicate-card badge.
  const bool used = isRandom && data.ReceivedCount >= data.GetableCount;
  // With 3 of 3 received the type passed is NONE; with 2 of 3 it is the real one.
  m_Icon->SetCardExchangeItem(used ? Tarsk::REWARD_TYPE::NONE : data.RewardType, data.Value, data.Amount);
}

void MusicDetailRewardContent::SetLabel(std::int32_t getableCount, std::int32_t recievedCount) {
  // A limit below 1 leaves the labels and the text alone. Otherwise 5 obtainable and 2 received
  // give a remainder of 3 with the remain label shown; 5 of 5 gives 0, hides it and shows the
  // received label.
  if (getableCount < 1) return;
  ShowLabel(LabelIndex::Recieved, recievedCount >= getableCount);
  const std::int32_t remain = getableCount - recievedCount;
  if (m_RemainText) m_RemainText->SetText(Tarsk::TextMstTable::GetText("MusicDetail_RemainLabel", remain));
  ShowLabel(LabelIndex::Remain, remain > 0);
}

// ---- page toggles ----

int MusicDetailToggleSelector::SelectIndex() const {
  // The first toggle that is on wins; with none on, page 0 is the answer.
  for (const ToggleData& data : Toggles)
    if (data.toggle && data.toggle->isOn()) return data.index;
  return 0;
}

void MusicDetailToggleSelector::Initialize(int index) {
  for (const ToggleData& data : Toggles)
    if (data.index == index && data.toggle) data.toggle->setIsOn(true);
  // Called even when the toggle was already on, so the selection and the text colours are brought
  // up to date either way.
  SelectByIndex(index);
}

void MusicDetailToggleSelector::SelectByIndex(int index) {
  // The base selects first because the colours are taken from the toggles' on state.
  ToggleSelector::SelectByIndex(index);
  UpdateToggleText();
}

void MusicDetailToggleSelector::UpdateToggleText() {
  for (const ToggleData& data : Toggles)
    if (data.text && data.toggle) data.text->setColor(data.toggle->isOn() ? m_activeTextColor : m_normalTextColor);
}

// ---- dialog ----

void MusicDetailDialog::Initialize(std::uint32_t liveId, const std::vector<LiveClearRewardData>& ensuredList,
                                   const std::vector<LiveClearRewardData>& randomList) {
  // Cleared before the lookup, so an unknown live does not keep the rows of the previous one.
  m_ensuredRewardItemIdList.clear();
  m_randomRewwardItemIdList.clear();
  const auto live = Tarsk::LiveMstTable::Get(liveId);
  if (!live) {
    Engine::Log::Error("music detail: live " + std::to_string(liveId) + " has no row");
    return;
  }
  std::vector<std::uint32_t> randomIds, ensuredIds;
  // Each rank adds one ensured id and a list of rare ids; a rank without a setting row is passed
  // over. The order C to S decides the order of the cells.
  for (auto rank : {Tarsk::SCORE_RANK::C, Tarsk::SCORE_RANK::B, Tarsk::SCORE_RANK::A, Tarsk::SCORE_RANK::S}) {
    const auto setting = Tarsk::LiveRewardSettingMstTable::Get(live->MasterLiveRewardSettingId(), Tarsk::LIVE_MODE::FREE, rank);
    if (!setting) continue;
    const auto& rare = setting->RareMasterLiveRewardIdList();
    randomIds.insert(randomIds.end(), rare.begin(), rare.end());
    ensuredIds.push_back(setting->EnsuredMasterLiveRewardId());
  }
  m_randomRewwardItemIdList = DetailRewardRowsOf(DistinctDetailRewardIds(randomIds));
  m_ensuredRewardItemIdList = DetailRewardRowsOf(DistinctDetailRewardIds(ensuredIds));

  const auto music = Tarsk::MusicMstTable::Get(live->MasterMusicId());
  // Without a music row the texts and the jacket are skipped, but the rewards below are still
  // built.
  if (music) {
    if (m_Jacket && IsPlainDetailJacketName(music->JacketImageName())) {
      // The load may finish after the dialog is closed, so the callback holds a Ref and tests it
      // first.
      Engine::Ref<MusicDetailDialog> self(this);
      Tarsk::SpriteLoader::TryLoadSprite(this, "BundleObjects/Music/Jacket/" + music->JacketImageName(),
                                         [self](Engine::Sprite* sprite) {
                                           if (self && sprite && self->m_Jacket) self->m_Jacket->setSprite(sprite);
                                         });
    }
    if (m_Title) m_Title->SetText(music->Name());
    if (m_DetailInfoText) m_DetailInfoText->SetText(music->DetailInfo());
    // An empty reference hides its label instead of showing the caption with nothing in it.
    const bool hasReference = !music->DictionaryReference().empty();
    if (m_DictionaryReferenceText) {
      if (hasReference)
        m_DictionaryReferenceText->SetText(Tarsk::TextMstTable::GetText("MusicDetail_Reference", music->DictionaryReference()));
      m_DictionaryReferenceText->sceneObject()->SetActive(hasReference);
    }
    if (m_DictionaryCommentText) m_DictionaryCommentText->SetText(music->DictionaryComment());
  }
  if (m_AttributeIcon) m_AttributeIcon->setColor(LumevaColorUtil::ToColor(live->Type()));

  // The dialog can be filled more than once, so old cells go before new ones are added.
  for (Engine::SceneObject* grid : {m_ClearRewardGrid.Get(), m_ClearRandomRewardGrid.Get()}) {
    if (!grid) continue;
    // Counts down because DestroyImmediate shortens the child list at once: with three children it
    // removes 2, 1 and 0, while counting up would skip some.
    for (int i = grid->transform()->childCount() - 1; i >= 0; --i)
      Engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->sceneObject());
  }
  // Capturing the row by reference is sound because AddCell calls the filler before it returns.
  for (const auto& row : m_ensuredRewardItemIdList)
    AddCell(m_ClearRewardGrid.Get(), [&row](MusicDetailRewardContent* cell) { cell->Load(*row); });
  // These lines are flagged as first rewards and not as random, so their counts are not shown.
  for (const auto& line : ensuredList)
    AddCell(m_ClearRewardGrid.Get(), [&line](MusicDetailRewardContent* cell) { cell->Load(line, false, true); });
  for (const auto& row : m_randomRewwardItemIdList)
    AddCell(m_ClearRandomRewardGrid.Get(), [&row](MusicDetailRewardContent* cell) { cell->Load(*row); });
  for (const auto& line : randomList)
    AddCell(m_ClearRandomRewardGrid.Get(), [&line](MusicDetailRewardContent* cell) { cell->Load(line, true, false); });
  SetToggleLayout();
}

void MusicDetailDialog::AddCell(Engine::SceneObject* grid, System::Action<MusicDetailRewardContent*> fill) {
  // Without a grid or a prefab no cell is made and the filler is not called.
  if (!grid || !m_RewardContentPrefab) return;
  auto* object = Engine::SceneObject::Instantiate(m_RewardContentPrefab.Get(), grid->transform());
  object->SetActive(true);
  if (auto* cell = object->GetComponent<MusicDetailRewardContent>()) fill.Call(cell);
}

// Gives the cells in display order and skips children without the component. The pointers are
// borrowed and end when the next Initialize empties the grid.
std::vector<MusicDetailRewardContent*> MusicDetailDialog::CellsOf(Engine::SceneObject* grid) {
  std::vector<MusicDetailRewardContent*> cells;
  if (!grid) return cells;
  for (int i = 0; i < grid->transform()->childCount(); ++i)
    if (auto* cell = grid->transform()->GetChild(i)->sceneObject()->GetComponent<MusicDetailRewardContent>()) cells.push_back(cell);
  return cells;
}

void MusicDetailDialog::SetToggleLayout() {
  if (!m_toggleSelecter) return;
  // Starts from the toggle that is on now, so filling the dialog again keeps the page.
  const int index = m_toggleSelecter->SelectIndex();
  m_toggleSelecter->Initialize(index);
  m_toggleSelecter->SelectByIndex(index);
  // Called directly since on the first fill the handler below is not attached yet.
  OnPageChanged(index);
  Engine::Ref<MusicDetailDialog> self(this);
  m_toggleSelecter->OnToggleChanged = [self](int page) {
    if (self) self->OnPageChanged(page);
  };
}

void MusicDetailDialog::OnPageChanged(int index) {
  const auto roots = DetailContentRoot();
  // Refused before the roots are indexed, so a bad page number leaves the shown page as it was.
  if (index < 0 || index >= kPageCount) {
    Engine::Log::Error("index が要素数よりも多すぎです");
    return;
  }
  // Turns the chosen root on and the others off in one pass, so two pages are not left showing
  // together.
  for (int i = 0; i < kPageCount; ++i)
    if (roots[static_cast<std::size_t>(i)]) roots[static_cast<std::size_t>(i)]->SetActive(i == index);
  // Brings the toggles along when the page was changed from code.
  if (m_toggleSelecter) m_toggleSelecter->SelectByIndex(index);
}

int MusicDetailDialog::ShownPage() const {
  const auto roots = DetailContentRoot();
  for (int i = 0; i < kPageCount; ++i)
    if (roots[static_cast<std::size_t>(i)] && roots[static_cast<std::size_t>(i)]->activeSelf()) return i;
  // Tells that no page root is active, which differs from page 0.
  return -1;
}

bool MusicDetailDialog::IsReferenceShown() const {
  return m_DictionaryReferenceText && m_DictionaryReferenceText->sceneObject()->activeSelf();
}

LUMEVA_COMPONENT_DEFINE(MusicDetailRewardContent, "Lumeva.MusicDetailRewardContent", m_Icon, m_LabelList, m_RemainText);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicDetailToggleSelector, ToggleSelector, "Lumeva.MusicDetailToggleSelector",
                                m_normalTextColor, m_activeTextColor);
// The two reward row lists are not named here; Initialize rebuilds them from the live id.
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicDetailDialog, Tarsk::DialogBase, "Lumeva.MusicDetailDialog", m_RewardContentPrefab,
                                m_Title, m_AttributeIcon, m_Jacket, m_ClearRewardGrid, m_ClearRandomRewardGrid,
                                m_toggleSelecter, m_DictionaryContents, m_RewardContents, m_DetailInfoText,
                                m_DictionaryReferenceText, m_DictionaryCommentText);

}  // namespace Lumeva
