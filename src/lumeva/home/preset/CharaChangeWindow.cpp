/*
 * Fills pages of card thumbnails from the owned cards and writes the picked card to the shared
 * preview state. A page turns the owned records into entries, filters and sorts indices into them,
 * copies the result to a shown list and binds its cells from that list. The window controller
 * loads the pages one after the other and hands its category and sort direction to the front page
 * before a redraw. The search dialog edits a list of character ids that the pages share and their
 * filter reads. A pick writes the state first and then closes the window through
 * WindowCloseAction.
 */
#include "lumeva/home/preset/CharaChangeWindow.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::HomePreset {

using Action = System::Action<>;
using Tarsk::BAND_CATEGORY;

namespace {

std::string UiText(const char* id) { return Tarsk::TextMstTable::GetText(id); }

// SetActive runs only on a real change, and null is ignored, so callers need no checks of their
// own.
void Show(Engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Show(Engine::Component* c, bool shown) {
  if (c) Show(c->sceneObject(), shown);
}

WindowSwitchManager* Switch() { return Lumeva::HomePresetScene::WindowSwitchInstance(); }

// The text of the mark naming the slots in `slots` (none: no mark).
std::string SlotLabel(const std::vector<int>& slots) {
  // Slots count from 0 but the mark counts from 1: a card in slot 0 alone gets the text with 1,
  // while slots 0 and 2 give the general text for several.
  if (slots.empty()) return {};
  if (slots.size() == 1) return Fenlow::StringExtensions::AsFormat(UiText("HomePreset_Set_Label"), slots.front() + 1);
  return UiText("HomePreset_Multiple_Set_Label");
}

}  // namespace

// ---- search dialog ----

namespace CharaSelect::Search {

// The frame's active flag is the record of the choice, so showing or hiding the frame changes the
// answer.
bool SearchCellElement::IsChosen() const { return m_SelectedFrame && m_SelectedFrame->sceneObject()->activeSelf(); }

// Panels are kept between calls and a call can bring another group, so cells are matched to
// members by position again and their frames and click handlers are replaced.
void GroupParts::UpdateContent(const GroupDataSource& group) {
  m_ActiveCell.clear();
  m_Group = group.m_type;
  // The group's pictures: the panel's background and the members' chosen frame (the
  // template's own without settings).
  const Favorite::GroupInfo* info = m_Settings ? m_Settings->GetGroupInfo(group.m_type) : nullptr;
  if (info && Frame) Frame->setSprite(info->m_AreaBackground.Get());
  // Disposed even when no new load follows, so that a logo asked for by the former group is given
  // up.
  m_LogoLoad.Dispose();
  if (const auto row = Tarsk::GroupUtils::GetGroupMst(group.m_type); row && m_GroupNameImage) {
    Engine::Ref<Engine::Image> logo = m_GroupNameImage;
    m_LogoLoad = Tarsk::GroupLoader::LoadNameIcon(this, *row, [logo](Engine::Sprite* sprite) {
      if (!logo) return;
      logo->setSprite(sprite);
      Show(logo.Get(), sprite != nullptr);
    });
  }
  for (std::size_t i = 0; i < m_innerCell.size(); ++i) {
    auto* cell = m_innerCell[i].Get();
    if (!cell) continue;
    cell->Load.Dispose();
    // With 5 cells and 3 members, cells 3 and 4 are hidden and stay out of m_ActiveCell.
    if (i >= group.m_MemberData.size()) {
      Show(cell, false);
      continue;
    }
    const CellData& member = group.m_MemberData[i];
    Show(cell, true);
    m_ActiveCell.emplace_back(cell);
    cell->CharaID = member.m_CharaID;
    if (cell->m_CharaNameText) cell->m_CharaNameText->SetText(member.m_CharaName);
    if (info && cell->m_SelectedFrame) cell->m_SelectedFrame->setSprite(info->m_MemberSelectBackground.Get());
    if (cell->m_CharaImage) {
      Engine::Ref<Engine::Image> picture = cell->m_CharaImage;
      // BuildGroups made the image name from the id padded to five digits, so character 42 loads
      // the path ending in 00042. If no sprite comes, the image keeps the one it had.
      cell->Load = Tarsk::SpriteLoader::TryLoadSprite(this, "BundleObjects/Favorite/Character/" + member.m_CharaImageName,
                                                      System::Action<Engine::Sprite*>([picture](Engine::Sprite* sprite) {
                                                        if (picture && sprite) picture->setSprite(sprite);
                                                      }));
    }
    // Set from the data on each update, which also clears a choice left from the panel's last use.
    Show(cell->m_SelectedFrame.Get(), member.m_IsActive);
    if (cell->m_ButtonEvent) {
      Engine::Ref<SearchCellElement> ref(cell);
      Engine::Ref<GroupParts> self(this);
      const std::uint32_t id = member.m_CharaID;
      cell->m_ButtonEvent->SetOnClick(Action([self, ref, id] {
        if (!self || !ref) return;
        // The click flips the frame first and then reports the new state: a cell whose frame was
        // hidden sends true with its id, and OnToggle adds that id to the working list.
        const bool now = !ref->IsChosen();
        Show(ref->m_SelectedFrame.Get(), now);
        self->m_onClick.Call(now, id);
      }));
    }
  }
  if (group.m_MemberData.size() > m_innerCell.size())
    Engine::Log::Warning("home preset: the group panel has fewer cells than its group has members");
}

Tarsk::ButtonEvent* CharaSearchWindowDialog::CloseButton() const { return EscapeButton(); }

// Completion is reported at once because the request for data is made later, in Initialized.
void CharaSearchWindowDialog::LoadWindow(bool, Action onComplete) { onComplete.Call(); }

// Two lists are kept: m_SearchList is what Escape gives back, m_TempSearchList is what the toggles
// edit. The dialog does not open here but in UpdateScrollView, once the preset request has been
// answered or refused.
void CharaSearchWindowDialog::Initialized(Ids data, System::Action<Ids> onComplete) {
  m_onComplete = std::move(onComplete);
  m_SearchList = data;
  m_TempSearchList = data;
  ClearEvents();
  Engine::Ref<CharaSearchWindowDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
  OnClose = ResultAction([self](Tarsk::DialogResultCode result) {
    if (self) self->OnClosing(result);
  });
  if (m_AllButton) m_AllButton->SetOnClick(Action([self] {
    if (self) self->OnAll();
  }));
  if (m_UndoButton) m_UndoButton->SetOnClick(Action([self] {
    if (self) self->OnUndo();
  }));
  MakeSourceData(std::move(data));
}

void CharaSearchWindowDialog::DoOnClickEscapeButton() {
  // The code must be set before Close, because OnClosing chooses the list to return by it.
  SetResultCode(Tarsk::DialogResultCode::Escape);
  Close();
}

// Goes through the characters once per category value from 0 to NUM - 1. A category without a
// released character gives no group, so the result can be shorter than the enum.
std::vector<GroupDataSource> CharaSearchWindowDialog::BuildGroups(const Ids& data) {
  // Characters with a usable card: a rarity and an open release label.
  std::unordered_set<std::uint32_t> withCard;
  for (const auto& card : Tarsk::CardMstTable::Table())
    if (card && card->Rarity() > Tarsk::RARITY::NONE && Tarsk::ReleaseLabelMstTable::IsAvailable(card->MasterReleaseLabelId()))
      withCard.insert(card->MasterCharacterId());
  const std::unordered_set<std::uint32_t> wanted(data.begin(), data.end());
  struct Group {
    BAND_CATEGORY type;
    std::int32_t priority;
    bool hasRow;
    std::vector<CellData> members;
  };
  std::vector<Group> groups;
  for (int value = 0; value < static_cast<int>(BAND_CATEGORY::NUM); ++value) {
    const auto type = static_cast<BAND_CATEGORY>(value);
    std::vector<CellData> members;
    for (const auto& chara : Tarsk::CharacterMstTable::Table()) {
      if (!chara || chara->Category() != type || !Tarsk::ReleaseLabelMstTable::IsAvailable(chara->MasterReleaseLabelId())) continue;
      // A searched character is marked only if it also has a usable card: with 7 and 9 wanted and
      // cards only for 7, the cell of 9 is listed but not marked.
      members.push_back({chara->Id(), chara->Name(), Fenlow::StringExtensions::AsFormat("{0:D5}", chara->Id()),
                         wanted.contains(chara->Id()) && withCard.contains(chara->Id())});
    }
    if (members.empty()) continue;
    const auto row = Tarsk::GroupUtils::GetGroupMst(type);
    // hasRow is kept apart from the priority because a missing row also gets 0, a number that a
    // real row may hold.
    groups.push_back(Group{type, row ? row->SortPriority() : 0, row != nullptr, std::move(members)});
  }
  // A group without a row first; then by priority, equal ones in value order.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    // Priorities of 20, none, 10 and 20 in value order come out as none, 10, the first 20, the
    // second 20.
    if (a.hasRow != b.hasRow) return !a.hasRow;
    return a.priority < b.priority;
  });
  std::vector<GroupDataSource> out;
  for (auto& g : groups) out.push_back({g.type, std::move(g.members)});
  return out;
}

// The groups are emptied at once and built when the answer comes. The callback holds its own copy
// of the ids, so toggles made meanwhile do not change which cells this build marks.
void CharaSearchWindowDialog::MakeSourceData(Ids data) {
  m_SourceData.clear();
  Engine::Ref<CharaSearchWindowDialog> self(this);
  Tarsk::MngPresetData::SendPresetGetApi(
      Action([self, data] {
        if (!self) return;
        // Without a card list the answer gives no groups.
        if (!Tarsk::MngPresetData::CardList().empty()) self->m_SourceData = BuildGroups(data);
        self->UpdateScrollView();
      }),
      // A refused request (its dialog is the transport's) leaves the dialog without groups.
      System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE) {
        if (self) self->UpdateScrollView();
      }));
}

// The first call makes a panel per group and notes the list's starting height; later calls refill
// those panels and scroll back to that height.
void CharaSearchWindowDialog::UpdateScrollView() {
  if (!m_Initialized) {
    m_GroupPartsList.clear();
    // The template is not a panel itself, so it is hidden, and its copies have to be switched on
    // one by one.
    if (m_CellElement) Show(m_CellElement.Get(), false);
    for (std::size_t i = 0; i < m_SourceData.size() && m_CellElement && m_ScrollViewParent; ++i) {
      auto* copy = Engine::SceneObject::Instantiate(m_CellElement.Get(), m_ScrollViewParent.Get());
      auto* panel = copy ? copy->GetComponent<GroupParts>() : nullptr;
      if (!panel) continue;
      copy->SetActive(true);
      Engine::Ref<CharaSearchWindowDialog> self(this);
      panel->Initialize(System::Action<bool, std::uint32_t>([self](bool add, std::uint32_t id) {
        if (self) self->OnToggle(add, id);
      }));
      m_GroupPartsList.emplace_back(panel);
    }
    if (m_ScrollViewParent) m_ScrollViewParent_PositionY = m_ScrollViewParent->anchoredPosition().y;
    m_Initialized = true;
  }
  // The panels are made once; a later change in the number of groups shows the groups that
  // fit and hides the panels left over.
  for (std::size_t i = 0; i < m_GroupPartsList.size(); ++i) {
    auto* panel = m_GroupPartsList[i].Get();
    if (!panel) continue;
    Show(panel, i < m_SourceData.size());
    if (i < m_SourceData.size()) panel->UpdateContent(m_SourceData[i]);
  }
  if (m_ScrollViewParent) {
    auto pos = m_ScrollViewParent->anchoredPosition();
    pos.y = m_ScrollViewParent_PositionY;
    m_ScrollViewParent->setAnchoredPosition(pos);
  }
  Show(sceneObject(), true);
  // All and Undo come through here while the dialog is already open, so Open must not run again
  // for them.
  if (!IsOpened()) Open();
}

// Added ids go to the end, and that order counts later, when FilterEntries lists a group tab.
// Removal takes out one occurrence and ignores an id that is not in the list.
void CharaSearchWindowDialog::OnToggle(bool add, std::uint32_t id) {
  if (add) return m_TempSearchList.push_back(id);
  if (const auto it = std::find(m_TempSearchList.begin(), m_TempSearchList.end(), id); it != m_TempSearchList.end())
    m_TempSearchList.erase(it);
}

// Takes each character once, in the order of its first card with a rarity: cards of characters 3,
// 5, 3 give 3, 5.
void CharaSearchWindowDialog::OnAll() {
  Ids ids;
  for (const auto& card : Tarsk::CardMstTable::Table())
    if (card && card->Rarity() > Tarsk::RARITY::NONE && std::find(ids.begin(), ids.end(), card->MasterCharacterId()) == ids.end())
      ids.push_back(card->MasterCharacterId());
  // Copied before the next line moves ids away.
  m_TempSearchList = ids;
  MakeSourceData(std::move(ids));
}

// Only the working list is emptied. m_SearchList stays, so Escape after Undo still brings back the
// search the dialog was opened with.
void CharaSearchWindowDialog::OnUndo() {
  MakeSourceData({});
  m_TempSearchList.clear();
}

void CharaSearchWindowDialog::OnClosing(Tarsk::DialogResultCode result) {
  // A local copy keeps the callback alive during the call, even if the call leads to a new
  // Initialized that replaces the member.
  auto onComplete = m_onComplete;
  if (result == Tarsk::DialogResultCode::Escape) {
    m_TempSearchList.clear();
    return onComplete.Call(Ids(m_SearchList));
  }
  if (result == Tarsk::DialogResultCode::Append_0) onComplete.Call(Ids(m_TempSearchList));
}

}  // namespace CharaSelect::Search

// ---- cells ----

void PresetCardCell::SetSelect(bool selected) { Show(m_SelectLabel.Get(), selected); }
bool PresetCardCell::IsSelectShown() const { return m_SelectLabel && m_SelectLabel->activeSelf(); }
// An empty text hides the mark, which is how SlotLabel's answer for no slots clears the label of a
// reused cell.
void PresetCardCell::SetSetLabel(const std::string& text) {
  Show(m_SetLabel.Get(), !text.empty());
  if (m_SetLabelText) m_SetLabelText->SetText(text);
}
// Answers with what is visible: text left in a hidden mark counts as empty.
std::string PresetCardCell::SetLabelText() const {
  return m_SetLabel && m_SetLabel->activeSelf() && m_SetLabelText ? m_SetLabelText->GetText() : std::string();
}
void PresetCardCell::SetAnime(bool anime) { Show(m_AnimeLabel.Get(), anime); }
bool PresetCardCell::IsAnimeShown() const { return m_AnimeLabel && m_AnimeLabel->activeSelf(); }

// ---- the pages' common part ----

void PresetCardListBase::Initialized(Action onComplete) {
  // Set before the request goes out, so the handler is in place when a redraw creates the first
  // items.
  if (m_ScrollView) m_ScrollView->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>::Bind(this, &PresetCardListBase::Bind);
  Engine::Ref<PresetCardListBase> self(this);
  Tarsk::MngPresetData::SendPresetGetApi(
      Action([self, onComplete] {
        if (!self) return;
        // Only the data is replaced here. The grid changes when UpdateScrollView runs, which the
        // window does from onComplete for the page in front.
        self->RebuildEntries(Tarsk::MngPresetData::CardList());
        onComplete.Call();
      }),
      // A refused request (its dialog is the transport's) ends the load with the entries it had.
      System::Action<Tarsk::RESULT_CODE>([self, onComplete](Tarsk::RESULT_CODE) {
        // The window's flow waits for this call before it loads the next page, so a refusal has to
        // report completion too.
        if (self) onComplete.Call();
      }));
}

void PresetCardListBase::RebuildEntries(const std::vector<Tarsk::ProtocolData::PossessionCardData>& owned) {
  // The favourite marks as a set, made again only when they changed since the last rebuild.
  const auto& favourites = Tarsk::MngSaveData::CardSaveData().FavoriteCardIdList();
  // This must come before the loop below, as AddNormalEntry reads m_Favourites for the favourite
  // mark.
  if (favourites != m_FavouriteList) {
    m_FavouriteList = favourites;
    m_Favourites.clear();
    m_Favourites.insert(favourites.begin(), favourites.end());
  }
  CharaList& entries = Entries();
  entries.clear();
  entries.reserve(owned.size());
  // One look-up per card: its owned record carries its card and character rows.
  for (const auto& record : owned) {
    // The card may be null here; it is passed on, and AddNormalEntry turns it down, so one bad
    // record does not stop the rebuild.
    const Tarsk::MngCardData::CardPtr card = Tarsk::MngCardData::GetCardDataById(record.master_card_id);
    AddEntries(record.master_card_id, card.get());
  }
}

// Returns true only after appending, so a caller that gets true knows that card is not null and
// that its normal entry is now the last one.
bool PresetCardListBase::AddNormalEntry(std::uint32_t id, const Tarsk::CardData* card) {
  // A missing row is the record's empty row (id 0).
  if (!card || card->CardMst().Id() == 0 || card->CharacterMst().Id() == 0) {
    Engine::Log::Warning("home preset: the card " + std::to_string(id) + " has no rows or record; it is not listed");
    return false;
  }
  const Tarsk::CardMst& row = card->CardMst();
  Entries().emplace_back(id, row.MasterCharacterId(), card->CharacterMst().Category(), row.Rarity(), card->Level(), 0,
                         m_Favourites.contains(id) ? 1 : 0, false, card->GetTime(), card->UniqueId());
  return true;
}

// Needs the normal entry of the same card at the end of the list, since it copies that entry and
// changes only the two marks. Call it directly after AddNormalEntry has returned true.
void PresetCardListBase::AddEvolvedEntry(bool anime) {
  CharaList& entries = Entries();
  entries.push_back(entries.back());
  entries.back().m_IsEvolveCard = true;
  entries.back().m_IsAnime = anime ? 1 : 0;
}

// Fills m_Filtered with indices into Entries(), not with copies, so the result holds only until
// the entries are rebuilt. An empty search means no restriction by character.
void PresetCardListBase::FilterEntries() {
  const CharaList& entries = Entries();
  const auto& search = SearchList();
  const auto count = static_cast<std::uint32_t>(entries.size());
  const BAND_CATEGORY tab = NowBandCategoryTab;
  m_Filtered.clear();
  m_SearchedEntries.clear();
  // One empty bucket per searched character; an id that comes twice keeps a single bucket.
  for (const std::uint32_t chara : search) m_SearchedEntries.try_emplace(chara);
  if (static_cast<std::int32_t>(tab) == AllTab) {
    for (std::uint32_t i = 0; i < count; ++i)
      if (search.empty() || m_SearchedEntries.contains(entries[i].m_MasterCharacterId)) m_Filtered.push_back(i);
    return;
  }
  // These two tabs show no cards, whatever the search holds.
  if (tab == BAND_CATEGORY::NONE || tab == BAND_CATEGORY::VALDIMOURA) return;
  if (search.empty()) {
    for (std::uint32_t i = 0; i < count; ++i)
      if (entries[i].m_Type == tab) m_Filtered.push_back(i);
    return;
  }
  // A group tab with a search: the searched characters in the search's order (a character
  // searched twice comes twice), each with its entries of the group.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (entries[i].m_Type != tab) continue;
    if (const auto found = m_SearchedEntries.find(entries[i].m_MasterCharacterId); found != m_SearchedEntries.end())
      found->second.push_back(i);
  }
  // For a search of 7, 3, 7, with 7 at entries 2 and 5 and 3 at entry 4, the result is 2, 5, 4, 2,
  // 5. The find cannot fail, because each searched id got its bucket above.
  for (const std::uint32_t chara : search) {
    const auto& places = m_SearchedEntries.find(chara)->second;
    m_Filtered.insert(m_Filtered.end(), places.begin(), places.end());
  }
}

// Each filtered index gets a key of two numbers, so the sort compares integers without going back
// to the entries. The place in the filtered order is part of the key, which settles ties as a
// stable sort would.
void PresetCardListBase::SortFiltered() {
  using Lumeva::CharaSortType;
  const CharaList& entries = Entries();
  // A signed key as an unsigned one of the same order.
  const auto ordered = [](std::int32_t value) { return static_cast<std::uint32_t>(value) ^ (std::uint32_t{1} << 31); };
  m_Keys.clear();
  const auto fill = [&](auto keysOf) {
    for (std::uint32_t at = 0; at < m_Filtered.size(); ++at) {
      const std::uint32_t entry = m_Filtered[at];
      const auto [first, second] = keysOf(entries[entry]);
      // The second key fills the high half and the position the low half. A second key of 4 at
      // positions 0 and 3 gives 0x8000000400000000 and 0x8000000400000003, so position 0 stays
      // ahead. A key of -1 becomes 0x7FFFFFFF and sorts below 0, which becomes 0x80000000.
      m_Keys.push_back({first, std::uint64_t{ordered(second)} << 32 | at, entry});
    }
  };
  const auto rare = [](const CharaData& d) { return static_cast<std::int32_t>(d.m_Rare); };
  using Keys = std::pair<std::uint64_t, std::int32_t>;
  // The first value decides and the second breaks its ties: under Rare, two cards of equal rarity
  // are ordered by level, the lower one first when ascending.
  switch (SortType) {
    case CharaSortType::Obtain: fill([&](const CharaData& d) { return Keys(d.m_UniqueId, rare(d)); }); break;
    case CharaSortType::Rare: fill([&](const CharaData& d) { return Keys(ordered(rare(d)), d.m_Level); }); break;
    case CharaSortType::Favorite: fill([&](const CharaData& d) { return Keys(ordered(d.m_IsFavorite), rare(d)); }); break;
    case CharaSortType::Anime: fill([&](const CharaData& d) { return Keys(ordered(d.m_IsAnime), rare(d)); }); break;
    default: return;  // another sort type keeps the filtered order
  }
  std::sort(m_Keys.begin(), m_Keys.end(),
            [](const SortKey& a, const SortKey& b) { return a.first != b.first ? a.first < b.first : a.rest < b.rest; });
  // The keys carry the entry indices, so m_Filtered can be overwritten in place.
  for (std::size_t k = 0; k < m_Keys.size(); ++k) m_Filtered[k] = m_Keys[k].entry;
}

// The steps depend on each other: the sort works on what the filter left, and m_Shown is copied
// from the sorted indices.
void PresetCardListBase::UpdateScrollView() {
  FilterEntries();
  SortFiltered();
  const CharaList& entries = Entries();
  m_Shown.clear();
  m_Shown.reserve(m_Filtered.size());
  // Copies rather than indices, so cells can still be bound rightly after Entries() has been
  // rebuilt and before the next filter run.
  const auto show = [&](std::uint32_t i) { m_Shown.push_back({entries[i].m_Id, entries[i].m_IsEvolveCard, entries[i].m_IsAnime == 1}); };
  // Descending reverses the whole order, ties included.
  if (IsAsc) std::for_each(m_Filtered.begin(), m_Filtered.end(), show);
  else std::for_each(m_Filtered.rbegin(), m_Filtered.rend(), show);
  ScrollTo(0, 0.0f, 0, Lumeva::Alignment::Middle);
}

void PresetCardListBase::ScrollTo(int index, float, int, Lumeva::Alignment) {
  // The grid is drawn again from the line asked for, at once.
  if (m_ScrollView) m_ScrollView->Create(static_cast<int>(m_Shown.size()), std::max(0, index) * LineContent(), nullptr, false);
}

// Null when there is no scroll view or the fetched item is not a PresetCardCell.
PresetCardCell* PresetCardListBase::CellOf(int index) const {
  if (!m_ScrollView) return nullptr;
  return dynamic_cast<PresetCardCell*>(m_ScrollView->FetchItem(index));
}

void PresetCardListBase::Bind(Tarsk::ScrollItemBase* item) {
  auto* cell = dynamic_cast<PresetCardCell*>(item);
  if (!cell) return;
  // The cell may still be loading the picture of its former card, so that load is dropped first,
  // even for a cell that is then hidden.
  cell->Load.Dispose();
  const int index = cell->Index();
  if (index < 0 || index >= static_cast<int>(m_Shown.size())) return Show(cell, false);
  // Copied, because the click handler outlives this call and m_Shown is refilled on every update.
  const CellData entry = m_Shown[static_cast<std::size_t>(index)];
  Engine::Ref<PresetCardListBase> self(this);
  if (cell->Button()) cell->Button()->SetOnClick(Action([self, entry] {
    if (self) self->OnPick(entry.m_IsEvolveCard, entry.m_Id);
  }));
  BindCell(*cell, entry);
}

void PresetCardListBase::ShowCell(PresetCardCell& cell, const CellData& entry, std::uint32_t chosenId, std::string slotLabel,
                                  SpriteType sprite, const char* prefix) {
  cell.CardId = entry.m_Id;
  cell.IsEvolve = entry.m_IsEvolveCard;
  // Hidden until the new picture has come, so a reused cell does not show the former card's.
  Show(cell.Image(), false);
  // The normal and the evolved entry of a card share its id, so the look must match as well, or
  // both cells would be marked.
  cell.SetSelect(entry.m_Id == chosenId && entry.m_IsEvolveCard == PreViewWindowController::State().CacheIsEvolve);
  cell.SetSetLabel(slotLabel);
  const auto card = Tarsk::CardMstTable::Get(entry.m_Id);
  // A card without a row is not shown. A card with one shows its frame at once and its picture
  // when it has come, rather than the whole cell only then: a picture that cannot be loaded
  // still leaves the card to be picked.
  Show(&cell, card != nullptr);
  if (!card) return;
  Engine::Ref<Engine::Image> image(cell.Image());
  // The entry's look chooses between the two illustration ids, and the page chooses the prefix: t_
  // for photos, m_ for members.
  cell.Load = PresetLoader::LoadSprite(sprite, this, prefix + (entry.m_IsEvolveCard ? card->EvolveIllustId() : card->IllustId()),
                                       System::Action<Engine::Sprite*>([image](Engine::Sprite* s) {
                                         if (!image) return;
                                         image->setSprite(s);
                                         Show(image.Get(), s != nullptr);
                                       }));
}

// onComplete gets true while a search is set, which the window shows as a badge. Without a dialog
// the search is left as it is and its present state is reported.
void PresetCardListBase::ShowSearchView(System::Action<bool> onComplete) {
  if (!m_SearchDialog) return onComplete.Call(!SearchList().empty());
  Engine::Ref<PresetCardListBase> self(this);
  Engine::Ref<CharaSelect::Search::CharaSearchWindowDialog> dialog = m_SearchDialog;
  dialog->LoadWindow(true, Action([self, dialog, onComplete] {
    // Both buttons are off while the dialog is up and come back in the result callback.
    if (auto* manager = Switch()) {
      manager->BackButtonActive(false);
      manager->SetTitleButtonActive(false);
    }
    dialog->Initialized(SearchList(), System::Action<std::vector<std::uint32_t>>([self, onComplete](std::vector<std::uint32_t> ids) {
      if (auto* manager = Switch()) {
        manager->BackButtonActive(true);
        manager->SetTitleButtonActive(true);
      }
      // Stored even if this page is gone, because the list does not belong to a single page.
      SearchList() = std::move(ids);
      if (self) self->UpdateScrollView();
      onComplete.Call(!SearchList().empty());
    }));
  }));
}

// ---- card illustration page ----

namespace CardIllust {

namespace {
bool IsUrCard(std::uint32_t id) {
  const auto row = Tarsk::CardMstTable::Get(id);
  return row && row->Rarity() == Tarsk::RARITY::UR;
}
}  // namespace

void PhotoSelectWindow::AddEntries(std::uint32_t id, const Tarsk::CardData* card) {
  // UR cards only; a card without an owned record is told of when its row is UR.
  if (card ? card->CardMst().Rarity() != Tarsk::RARITY::UR : !IsUrCard(id)) return;
  // The order of the tests matters: AddNormalEntry returns false for a null card, so card is read
  // only after it returned true.
  if (!AddNormalEntry(id, card) || !card->IsEvolved()) return;
  AddEvolvedEntry(card->IsAnimationCard());
}

void PhotoSelectWindow::BindCell(PresetCardCell& cell, const CellData& entry) {
  cell.SetAnime(entry.m_IsAnime);
  ShowCell(cell, entry, PreViewWindowController::State().CachePhotoId,
           SlotLabel(HomePresetManager::Instance()->FindSameIdFromAllPreset(HomePresetType::CharaCardIllust, entry.m_Id, entry.m_IsEvolveCard)),
           SpriteType::CharaCardIllustThumbnail, "t_");
}

// A picked illustration replaces the character, so CacheCharaId goes to 0, and the background and
// front effect are reset with it. The close action comes last, when the state is complete.
void PhotoSelectWindow::OnPick(bool isEvolve, std::uint32_t id) {
  auto& s = PreViewWindowController::State();
  s.CachePhotoId = id;
  s.CacheIsEvolve = isEvolve;
  s.CacheFrontEffectId = 0;
  s.CacheBackGroundId = 0;
  s.CacheCharaId = 0;
  WindowCloseAction.Call();
}

std::vector<LineItemData<PhotoSelectWindow::kLineContent>> PhotoSelectWindow::Lines() const {
  std::vector<LineItemData<kLineContent>> lines;
  for (std::size_t k = 0; k < Shown().size(); ++k) {
    if (k % kLineContent == 0) lines.push_back({{}, static_cast<int>(k / kLineContent)});
    lines.back().m_Data[k % kLineContent] = Shown()[k];
  }
  return lines;
}

}  // namespace CardIllust

// ---- member page ----

namespace CharaSelect {

// Takes cards of any rarity, and its evolved entries are not marked as animated, unlike those of
// the photo page.
void CharaSelectWindow::AddEntries(std::uint32_t id, const Tarsk::CardData* card) {
  if (AddNormalEntry(id, card) && card->IsEvolved()) AddEvolvedEntry(false);
}

void CharaSelectWindow::BindCell(PresetCardCell& cell, const CellData& entry) {
  cell.SetAnime(false);
  const auto slots = HomePresetManager::Instance()->FindSameIdFromAllPreset(HomePresetType::Chara, entry.m_Id, entry.m_IsEvolveCard);
  std::string label = SlotLabel(slots);
  // One other slot names itself only when it uses the same look.
  if (slots.size() == 1) {
    // The slot number is also the index into the presets. If that one slot has no preset or holds
    // the other look, the label is emptied and ShowCell hides the mark.
    const auto& preset = HomePresetManager::Instance()->GetPresets()[static_cast<std::size_t>(slots.front())];
    if (!preset || preset->IsEvolveCard != entry.m_IsEvolveCard) label.clear();
  }
  ShowCell(cell, entry, PreViewWindowController::State().CacheCharaId, label, SpriteType::SpriteCharaThumbnail, "m_");
}

// The counterpart of the photo page's pick: the character is set and the photo goes to 0, but the
// background and front effect stay as they are.
void CharaSelectWindow::OnPick(bool isEvolve, std::uint32_t id) {
  auto& s = PreViewWindowController::State();
  s.CacheCharaId = id;
  s.CacheIsEvolve = isEvolve;
  s.CachePhotoId = 0;
  WindowCloseAction.Call();
}

}  // namespace CharaSelect

LUMEVA_DERIVED_COMPONENT_DEFINE(CharaSelect::Search::SearchCellElement, Tarsk::ScrollItemBase,
                                "Lumeva.HomePreset.CharaSelect.Search.SearchCellElement", m_ButtonEvent, m_CharaImage, m_SelectedFrame,
                                m_CharaNameText);
LUMEVA_COMPONENT_DEFINE(CharaSelect::Search::GroupParts, "Lumeva.HomePreset.CharaSelect.Search.GroupParts", m_Settings, m_GroupNameImage,
                        m_innerCell, Frame);
LUMEVA_DERIVED_COMPONENT_DEFINE(CharaSelect::Search::CharaSearchWindowDialog, Tarsk::DialogBase,
                                "Lumeva.HomePreset.CharaSelect.Search.CharaSearchWindowDialog", m_SearchWindow, m_AllButton, m_UndoButton,
                                m_ScrollViewParent, m_CellElement);
LUMEVA_DERIVED_COMPONENT_DEFINE(PresetCardCell, Tarsk::ScrollItemBase, "Lumeva.HomePreset.PresetCardCell", m_ButtonEvent, m_Imgate,
                                m_SelectLabel, m_SetLabel, m_SetLabelText, m_AnimeLabel);
LUMEVA_COMPONENT_DEFINE(PresetCardListBase, "", m_ScrollView, m_SearchDialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(CardIllust::PhotoSelectWindow, PresetCardListBase, "Lumeva.HomePreset.CardIllust.PhotoSelectWindow");
LUMEVA_DERIVED_COMPONENT_DEFINE(CharaSelect::CharaSelectWindow, PresetCardListBase, "Lumeva.HomePreset.CharaSelect.CharaSelectWindow");

}  // namespace Lumeva::HomePreset

// ---- the window ----

namespace Lumeva {

using HomePreset::PresetCardListBase;
using Action = System::Action<>;

namespace {
struct SortStatics {
  std::map<CharaChangeWindowController::ScrollTabType, CharaSortType> sorts;
};
// A local static is made on first use, so the map can be reached whatever the order of static
// initialisation.
SortStatics& Sorts() {
  static SortStatics s;
  return s;
}
// After a reset the map is empty, and the next Initialized puts Obtain back for each page.
System::StaticReset s_charaChangeReset([] { Sorts() = SortStatics{}; });

// A text's position stands for its sort type, because the drop-down's index is cast straight to
// CharaSortType. The order here must therefore follow that enum, and Anime can only come last,
// since the other tab leaves it out.
std::vector<std::string> SortTexts(CharaChangeWindowController::ScrollTabType type) {
  std::vector<std::string> texts;
  for (const char* id : {"HomePreset_DropDownItem_Obtain", "HomePreset_DropDownItem_Rare", "HomePreset_DropDownItem_Favorite"})
    texts.push_back(Tarsk::TextMstTable::GetText(id));
  if (type == CharaChangeWindowController::ScrollTabType::Photo) texts.push_back(Tarsk::TextMstTable::GetText("HomePreset_DropDownItem_Anime"));
  return texts;
}
}  // namespace

// The chosen sort is kept per tab and outside the controller, so a later opening of the window
// starts with it.
std::map<CharaChangeWindowController::ScrollTabType, CharaSortType>& CharaChangeWindowController::SaveTabToSort() { return Sorts().sorts; }

// A negative tab becomes a huge size_t and fails the same check as one past the end, so both give
// null.
PresetCardListBase* CharaChangeWindowController::Page(ScrollTabType type) const {
  const auto i = static_cast<std::size_t>(type);
  return i < m_ScrollViewList.size() ? m_ScrollViewList[i].Get() : nullptr;
}

void CharaChangeWindowController::LoadWindow(bool, Action onComplete) { Initialized(std::move(onComplete)); }

// The order matters: handlers are set before a toggle is selected, and the pages get their
// SortType before DropDownOptionUpdate reads it.
void CharaChangeWindowController::Initialized(Action onComplete) {
  Engine::Ref<CharaChangeWindowController> self(this);
  if (m_BandCatecoooryToggles) m_BandCatecoooryToggles->OnSelected = System::Action<int>([self](int i) {
    if (self) self->NextTab(i);
  });
  if (m_ScrollViewToggles) m_ScrollViewToggles->OnSelected = System::Action<int>([self](int i) {
    if (self) self->TabChange(i);
  });
  if (m_SortMenu) {
    m_SortMenu->SetOnDirectionButton(Action([self] {
      if (!self || !self->m_SortMenu) return;
      auto* page = self->Page(self->m_NowScrollTabType);
      const int sort = page ? static_cast<int>(page->SortType) : 0;
      self->m_SortMenu->SetSortButton(!self->m_SortMenu->IsSortAdaptationImageActive(), sort, self->m_SortMenu->IsAscend());
      self->UpdateScrollView();
    }));
    m_SortMenu->SetOnSortDropDown(System::Action<int>([self](int index) {
      if (!self) return;
      auto* page = self->Page(self->m_NowScrollTabType);
      if (!page) return;
      page->SortType = static_cast<CharaSortType>(index);
      self->UpdateScrollView();
      SaveTabToSort()[self->m_NowScrollTabType] = page->SortType;
    }));
  }
  // TabChange returns at once for the tab already in front, so this selection does not cause a
  // reload.
  if (m_ScrollViewToggles) m_ScrollViewToggles->SelectToggle(static_cast<int>(m_NowScrollTabType));
  for (std::size_t i = 0; i < m_ScrollViewList.size(); ++i) {
    auto* page = m_ScrollViewList[i].Get();
    if (!page) continue;
    const auto type = static_cast<ScrollTabType>(i);
    auto& sorts = SaveTabToSort();
    if (!sorts.contains(type)) sorts[type] = CharaSortType::Obtain;
    page->SortType = sorts[type];
    page->IsAsc = true;
    page->AllTab = kAllTab;
    // Only the front tab's page is active. The others are loaded below as well, but are first
    // drawn when TabChange brings them forward.
    SetShownPage(page, type == m_NowScrollTabType);
  }
  if (m_SortMenu) m_SortMenu->SetIsAscend(true);
  DropDownOptionUpdate();
  if (m_SortMenu) m_SortMenu->SetOnFilterButton(Action([self] {
    if (!self) return;
    auto* page = self->Page(self->m_NowScrollTabType);
    if (!page) return;
    page->ShowSearchView(System::Action<bool>([self](bool searching) {
      if (self && self->m_SortMenu) self->m_SortMenu->SetSearchBadgeActive(searching);
    }));
  }));
  if (m_BandCatecoooryToggles) {
    for (int i = 0; i < m_BandCatecoooryToggles->ToggleCount(); ++i) {
      auto* toggle = m_BandCatecoooryToggles->GetToggle(i);
      if (!toggle) continue;
      // A toggle's index is read as a category value, and it is shown once a single released
      // character of that category is found. Index 0 gets no such test and stays hidden unless it
      // is kAllTab.
      bool shown = i == kAllTab;
      if (i != 0 && i != kAllTab)
        for (const auto& chara : Tarsk::CharacterMstTable::Table())
          if (chara && static_cast<int>(chara->Category()) == i && Tarsk::ReleaseLabelMstTable::IsAvailable(chara->MasterReleaseLabelId())) {
            shown = true;
            break;
          }
      toggle->sceneObject()->SetActive(shown);
    }
  }
  if (auto* manager = HomePresetScene::WindowSwitchInstance())
    manager->SetBackButtonAction(Action([self] {
      if (self) self->OnClickBackKey();
    }));
  // The pages one after the other; a later opening makes an earlier one's answers stale.
  const int opening = ++m_Opening;
  m_Loading = true;
  auto flow = std::make_shared<Fenlow::TaskFlow>();
  for (std::size_t i = 0; i < m_ScrollViewList.size(); ++i) {
    Engine::Ref<PresetCardListBase> page = m_ScrollViewList[i];
    if (!page) continue;
    const auto type = static_cast<ScrollTabType>(i);
    flow->Step(Fenlow::TaskSequence::Task([self, page, type, opening](Action next) {
      // An outdated step returns without calling next, which ends its flow: if the window opens
      // again during opening 1, m_Opening is 2 and the remaining steps of 1 do not run.
      if (!self || !page || self->m_Opening != opening) return;
      page->WindowCloseAction = Action([] {
        if (auto* manager = HomePresetScene::WindowSwitchInstance()) manager->BackWindow();
      });
      page->Initialized(Action([self, page, type, opening, next] {
        if (!self || !page || self->m_Opening != opening) return;
        if (type == self->m_NowScrollTabType) {
          // NextTab ignores the category already selected, so a window that still has one is
          // redrawn directly. From NONE, selecting kAllTab is a change and leads to the redraw.
          if (self->m_NowBandCategoryTab != Tarsk::BAND_CATEGORY::NONE) self->UpdateScrollView();
          else if (self->m_BandCatecoooryToggles) self->m_BandCatecoooryToggles->SelectToggle(kAllTab);
          else self->NextTab(kAllTab);
          if (self->m_SortMenu) {
            self->m_SortMenu->SetSortButton(!self->m_SortMenu->IsSortAdaptationImageActive(), static_cast<int>(page->SortType), page->IsAsc);
            self->m_SortMenu->SetSearchBadgeActive(!CharaScrollViewBase::SearchList().empty());
          }
        }
        // Called for the pages behind the front one too, or the flow would stop at them.
        next.Call();
      }));
    }));
  }
  // m_Loading is cleared only by the latest opening. The callback holds flow so that it lives
  // until the steps are through, and the reset gives up that hold.
  flow->Process(Action([self, opening, flow, onComplete]() mutable {
    if (self && self->m_Opening == opening) self->m_Loading = false;
    onComplete.Call();
    flow.reset();
  }));
  if (m_InOutAnime) m_InOutAnime->Play(In, nullptr);
}

void CharaChangeWindowController::OnClickBackKey() {
  auto* manager = HomePresetScene::WindowSwitchInstance();
  if (!manager) return;
  // Cleared before BackWindow, since the window switched to may set its own back action, which a
  // later null would wipe out.
  manager->SetBackButtonAction(nullptr);
  manager->BackWindow();
}

// The window owns the category and the direction and hands them over before each redraw, so both
// carry over to another tab, while the sort key stays with its page. Without a sort menu the order
// is ascending.
void CharaChangeWindowController::UpdateScrollView() {
  auto* page = Page(m_NowScrollTabType);
  if (!page) return;
  page->NowBandCategoryTab = m_NowBandCategoryTab;
  page->IsAsc = m_SortMenu ? m_SortMenu->IsAscend() : true;
  page->UpdateScrollView();
}

void CharaChangeWindowController::NextTab(int index) {
  // Keeps a repeated press from redrawing the list and playing the animation again.
  if (index == static_cast<int>(m_NowBandCategoryTab)) return;
  m_NowBandCategoryTab = static_cast<Tarsk::BAND_CATEGORY>(index);
  UpdateScrollView();
  HomePreset::PlayTabReload(InitialzeAnimation, m_ReloadAnimations, m_InOutAnime.Get());
}

void CharaChangeWindowController::TabChange(int index) {
  if (index == static_cast<int>(m_NowScrollTabType) || !Page(m_NowScrollTabType)) return;
  // The old page is hidden while m_NowScrollTabType still names it; after the assignment below,
  // Page would return the new one.
  SetShownPage(Page(m_NowScrollTabType), false);
  m_NowScrollTabType = static_cast<ScrollTabType>(index);
  auto* page = Page(m_NowScrollTabType);
  if (!page) return;
  SetShownPage(page, true);
  // The pages differ in sort options and chosen key, so the drop-down is set up again for the new
  // one.
  DropDownOptionUpdate();
  UpdateScrollView();
  ++m_ReloadAnimations;
  if (m_InOutAnime) m_InOutAnime->Play(Reload, nullptr);
}

// The sort key's list is the shared sort bar's, as long as its options: it has no viewport
// whose height would be set here.
void CharaChangeWindowController::DropDownOptionUpdate() {
  auto* page = Page(m_NowScrollTabType);
  if (m_SortMenu && page) m_SortMenu->SetUp(SortTexts(m_NowScrollTabType), static_cast<int>(page->SortType));
}

void CharaChangeWindowController::SetShownPage(PresetCardListBase* page, bool shown) {
  if (page && page->sceneObject()->activeSelf() != shown) page->sceneObject()->SetActive(shown);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(CharaChangeWindowController, ::PresetController, "Lumeva.CharaChangeWindowController",
                                m_BandCatecoooryToggles, m_ScrollViewToggles, m_ScrollViewList, m_InOutAnime, m_SortMenu);

}  // namespace Lumeva
