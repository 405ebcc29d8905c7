/*
 * Holds the filter toggles and sort type for card lists, and filters and sorts lists by them.
 * `Init` sizes the toggle lists and `LoadSortSaveData` then fills them from the save record; the
 * dialog writes straight into the same lists, and closing it either saves and notifies or undoes.
 * Sorting filters first, reads each card's keys, then takes the first of three ways that fits:
 * grouping equal keys, packing keys into integers, or a general stable sort. Where more than one
 * fits they must give the same order, so a change of key order belongs in each of them.
 */
#include "lumeva/cards/MemberSortController.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>
#include <utility>
#include <cctype>
#include <sstream>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

namespace {

using Tarsk::CardData;
using SortType = MemberSortController::SortType;

// Three-way comparison by `<` alone. It also orders flags, false before true: `Compare(false,
// true)` is -1, which is what puts sample cards last.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Sorts the keys by their bits from `low` up to `high`, keeping the order of keys equal there:
// one counting pass per byte of them, skipping the bytes in which all keys agree.
template <class Key>
void RadixSort(std::vector<Key>& keys, std::vector<Key>& scratch, unsigned low, unsigned high) {
  // Collects the bits in which at least one key differs from the first; a byte with none of them
  // needs no pass. An empty vector never reaches `front()`, as the loop has no turns.
  Key varying = 0;
  for (const Key k : keys) varying |= k ^ keys.front();
  scratch.resize(keys.size());
  Key* from = keys.data();
  Key* to = scratch.data();
  const std::size_t n = keys.size();
  // The lowest byte comes first, and each later pass must keep the order made so far among equal
  // bytes. Passes start at `low`, not at a byte border: with `low` 10 and `high` 47 the shifts are
  // 10, 18, 26, 34 and 42. The last may reach above `high`, so the bits there must agree in the
  // keys.
  for (unsigned shift = low; shift < high; shift += 8) {
    if (((varying >> shift) & 0xFF) == 0) continue;
    std::array<std::uint32_t, 256> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[static_cast<std::uint8_t>(from[i] >> shift)];
    std::uint32_t sum = 0;
    // Turns the counts into first positions: counts 3, 0, 2 become 0, 3, 3. `exchange` hands out
    // the old count while the running sum takes its place.
    for (std::uint32_t& s : start) sum += std::exchange(s, sum);
    for (std::size_t i = 0; i < n; ++i) to[start[static_cast<std::uint8_t>(from[i] >> shift)]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys.data()) keys.swap(scratch);
}

struct SortInfo {
  SortType type;
  const char* textId;
  Tarsk::CardIcon::ParamType paramType;
};
// The label ids do not follow the type names: Smile, Pure and Cool use the Soul, Technic and
// Appeal texts. SizeOf has no row, so `InfoOf` gives null for it and its callers need a fallback.
constexpr SortInfo kSortInfo[] = {
    {SortType::RecommendedGuest, "SortDialog_SortRecommendedGuest", Tarsk::CardIcon::ParamType::Lv},
    {SortType::Unlock, "SortDialog_SortUnlock", Tarsk::CardIcon::ParamType::NumOnly},
    {SortType::Favorite, "SortDialog_SortFavorite", Tarsk::CardIcon::ParamType::Lv},
    {SortType::Level, "SortDialog_SortLevel", Tarsk::CardIcon::ParamType::Lv},
    {SortType::Rarity, "SortDialog_SortRarity", Tarsk::CardIcon::ParamType::Lv},
    {SortType::Smile, "SortDialog_SortSoul", Tarsk::CardIcon::ParamType::NumOnly},
    {SortType::Pure, "SortDialog_SortTechnic", Tarsk::CardIcon::ParamType::NumOnly},
    {SortType::Cool, "SortDialog_SortAppeal", Tarsk::CardIcon::ParamType::NumOnly},
    {SortType::Hp, "SortDialog_SortHp", Tarsk::CardIcon::ParamType::Hp},
    {SortType::Kizuna, "SortDialog_Kizuna", Tarsk::CardIcon::ParamType::NumOnly},
    {SortType::SkillLevel, "SortDialog_SortSkillLevel", Tarsk::CardIcon::ParamType::SkillLv},
    {SortType::EventPt, "SortDialog_EventPtBonus", Tarsk::CardIcon::ParamType::EventPt},
};

const SortInfo* InfoOf(SortType type) {
  for (const SortInfo& info : kSortInfo)
    if (info.type == type) return &info;
  return nullptr;
}

// Stored names of the positions of each category.
std::string SuitName(int p) { return std::string(Fenlow::EnumTraits<MemberSortController::SuitType>::Name(static_cast<MemberSortController::SuitType>(p))); }
std::string GroupName(int p) { return std::string(Fenlow::EnumTraits<Tarsk::BAND_CATEGORY>::Name(static_cast<Tarsk::BAND_CATEGORY>(p + 1))); }
std::string RarityName(int p) { return std::string(Fenlow::EnumTraits<Tarsk::RARITY>::Name(static_cast<Tarsk::RARITY>(3 - p))); }
std::string LiveSkillName(int p) { return std::string(Fenlow::EnumTraits<MemberSortTypes::LiveSkillType>::Name(static_cast<MemberSortTypes::LiveSkillType>(p))); }
std::string AwakeningName(int p) { return std::string(Fenlow::EnumTraits<MemberSortTypes::AwakeningType>::Name(static_cast<MemberSortTypes::AwakeningType>(p))); }

template <class E>
bool IsMemberName(const std::string& name) {
  for (std::string_view n : Fenlow::EnumTraits<E>::Names)
    if (n == name) return true;
  return false;
}

// Writes each position as name:True or name:False with commas between, in position order. On and
// off for positions named X and Y gives "X:True,Y:False"; an empty list gives the empty text.
std::string ToText(const std::vector<bool>& flags, std::string (*nameOf)(int)) {
  std::string out;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i > 0) out += ",";
    out += nameOf(static_cast<int>(i)) + ":" + (flags[i] ? "True" : "False");
  }
  return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // `getline` gives no part after a final separator, so it is added here: "a," splits into "a" and
  // an empty part. The empty text gives no parts.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Entry i sets position i when its name is a member of the category and its flag reads as
// true or false; every other position keeps its value. The empty text turns all off.
template <class E>
void FromText(const std::string& text, std::vector<bool>& flags) {
  if (text.empty()) {
    std::fill(flags.begin(), flags.end(), false);
    return;
  }
  const auto entries = Split(text, ',');
  // Both bounds are needed, as a stored text may have more or fewer entries than there are
  // positions. With two entries for three flags, the third keeps its value.
  for (std::size_t i = 0; i < entries.size() && i < flags.size(); ++i) {
    const auto parts = Split(entries[i], ':');
    // An entry without a colon or with an unknown name is passed over, yet still uses up its
    // position, so the entries behind it stay aligned.
    if (parts.size() < 2 || !IsMemberName<E>(parts[0])) continue;
    const std::string flag = Lower(parts[1]);
    if (flag == "true") flags[i] = true;
    else if (flag == "false") flags[i] = false;
  }
}

// -1 marks a type without a toggle. `Flag` reads it as off, so such a card fails as soon as some
// but not all toggles are on and a suit is among them.
int SuitPosition(Tarsk::CARD_TYPE type) {
  switch (type) {
    case Tarsk::CARD_TYPE::SMILE: return 0;
    case Tarsk::CARD_TYPE::PURE: return 1;
    case Tarsk::CARD_TYPE::COOL: return 2;
    case Tarsk::CARD_TYPE::SKILL: return 3;
    default: return -1;
  }
}

bool Flag(const std::vector<bool>& flags, int position) {
  return position >= 0 && position < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(position)];
}

bool AnyOn(const std::vector<bool>& flags) { return std::find(flags.begin(), flags.end(), true) != flags.end(); }

// Exactly one of the five types matches a card: score skills split by whether they have a
// sub-target, and Other takes the rest, including a card without skill data. A new type with its
// own effect also has to be excluded from Other.
bool LiveSkillMatches(MemberSortTypes::LiveSkillType type, const CardData& card) {
  using Effect = Tarsk::SKILL_MAIN_EFFECT_TYPE;
  if (!card.SkillData()) return type == MemberSortTypes::LiveSkillType::Other;
  const auto& skill = card.SkillData()->SkillMst();
  const Effect effect = skill.EffectType();
  switch (type) {
    case MemberSortTypes::LiveSkillType::ScoreUp:
      return effect == Effect::SCORE && skill.SubTarget() == Tarsk::SKILL_SUB_TARGET_TYPE::NONE;
    case MemberSortTypes::LiveSkillType::ConditionalScoreUp:
      return effect == Effect::SCORE && skill.SubTarget() != Tarsk::SKILL_SUB_TARGET_TYPE::NONE;
    case MemberSortTypes::LiveSkillType::LifeHeal: return effect == Effect::LIFE_RECOVERY;
    case MemberSortTypes::LiveSkillType::Enhance: return effect == Effect::ENHANCED_DETECTION;
    case MemberSortTypes::LiveSkillType::Other:
      return effect != Effect::SCORE && effect != Effect::LIFE_RECOVERY && effect != Effect::ENHANCED_DETECTION;
  }
  return false;
}

std::int32_t KizunaOf(const CardData& card) {
  return static_cast<std::int32_t>(Tarsk::MngUserData::GetKizunaPoint(card.CharacterId()));
}

// Not turned round by the sort direction: sample cards come last in ascending and descending lists
// alike.
int DefaultStart(const CardData& a, const CardData& b) { return Compare(a.IsSampleCard(), b.IsSampleCard()); }

// The unnamed direction flag is ignored, so the earlier release and then the smaller card id come
// first in both directions.
int DefaultEnd(bool, const CardData& a, const CardData& b) {
  if (const int c = Compare(a.ReleaseTime().UnixTime(), b.ReleaseTime().UnixTime())) return c;
  return Compare(a.CardId(), b.CardId());
}

}  // namespace

// Entries are read back by their place and not by their name, so a changed position order would
// shift the toggles of records already saved.
std::string MemberSortController::SuitString(const std::vector<bool>& flags) { return ToText(flags, SuitName); }
std::string MemberSortController::GroupString(const std::vector<bool>& flags) { return ToText(flags, GroupName); }
std::string MemberSortController::RarityString(const std::vector<bool>& flags) { return ToText(flags, RarityName); }
std::string MemberSortController::LiveSkillString(const std::vector<bool>& flags) { return ToText(flags, LiveSkillName); }
std::string MemberSortController::AwakeningString(const std::vector<bool>& flags) { return ToText(flags, AwakeningName); }
void MemberSortController::ReadSuitString(const std::string& t, std::vector<bool>& f) { FromText<SuitType>(t, f); }
void MemberSortController::ReadGroupString(const std::string& t, std::vector<bool>& f) { FromText<Tarsk::BAND_CATEGORY>(t, f); }
void MemberSortController::ReadRarityString(const std::string& t, std::vector<bool>& f) { FromText<Tarsk::RARITY>(t, f); }
void MemberSortController::ReadLiveSkillString(const std::string& t, std::vector<bool>& f) { FromText<LiveSkillType>(t, f); }
void MemberSortController::ReadAwakeningString(const std::string& t, std::vector<bool>& f) { FromText<AwakeningType>(t, f); }

MemberSortController::SaveRecord& MemberSortController::SaveData() {
  return m_SaveData ? *m_SaveData : Tarsk::MngSaveData::OptionSaveData().MemberSort();
}

void MemberSortController::OnDestroy() { OnChangeSort = nullptr; }

// Runs through the type values, so they must be contiguous. SizeOf itself goes into the list,
// which is why the dialog code and `GetSortTypeNameArray` skip it.
void MemberSortController::MakeSortList() {
  m_sortList.clear();
  for (int v = static_cast<int>(SortType::Unlock); v <= static_cast<int>(SortType::SizeOf); ++v)
    m_sortList.push_back(static_cast<SortType>(v));
}

// Sets the toggles off, the hooks to the defaults and saving to disabled. It has to run before
// `LoadSortSaveData`, because reading a record fills only positions that exist and checks the sort
// type against the list made here. A hook set earlier is overwritten.
void MemberSortController::Init(const Tarsk::EventData* eventData) {
  m_eventData = eventData;
  m_IsUseSaveData = false;
  m_showEventBonus = eventData != nullptr && eventData->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION;
  m_groupMstList.clear();
  for (const auto category : Fenlow::EnumTraits<Tarsk::BAND_CATEGORY>::Values)
    if (auto row = Tarsk::GroupUtils::GetGroupMst(category)) m_groupMstList.push_back(row);
  const int suits = m_memberSortDialog ? m_memberSortDialog->SuitToggleCheckBoxNum() : kDefaultSuitPositions;
  m_selectSuitTypeList.assign(static_cast<std::size_t>(std::max(0, suits)), false);
  m_selectGroupTypeList.assign(kGroupPositions, false);
  m_selectRarityTypeList.assign(kRarityPositions, false);
  m_selectLiveSkillTypeList.assign(MemberSortTypes::kLiveSkillTypeCount, false);
  m_selectAwakeningTypeList.assign(MemberSortTypes::kAwakeningTypeCount, false);
  BindDialog();
  // `GetSortCardDataList` recognises these two by their function pointers and only then tries its
  // fast sorts.
  OnSortStartFilter = DefaultStart;
  OnSortEndFilter = DefaultEnd;
  if (!m_showEventBonus && SaveData().SelectSortType() == static_cast<int>(SortType::EventPt)) m_selectSortType = SortType::Unlock;
  MakeSortList();
}

void MemberSortController::BindDialog() {
  Tarsk::MemberSortDialog* dialog = m_memberSortDialog.Get();
  if (dialog == nullptr) return;
  Engine::Ref<MemberSortController> self(this);
  const auto setter = [self](std::vector<bool> MemberSortController::*list) {
    return Tarsk::MemberSortDialog::CheckAction([self, list](int index, bool on) {
      if (!self) return;
      auto& flags = self.Get()->*list;
      if (index >= 0 && index < static_cast<int>(flags.size())) flags[static_cast<std::size_t>(index)] = on;
    });
  };
  dialog->OnSuitTypeToggle = setter(&MemberSortController::m_selectSuitTypeList);
  dialog->OnGroupTypeToggle = setter(&MemberSortController::m_selectGroupTypeList);
  dialog->OnRarityTypeToggle = setter(&MemberSortController::m_selectRarityTypeList);
  dialog->OnLiveSkillTypeToggle = setter(&MemberSortController::m_selectLiveSkillTypeList);
  dialog->OnAwakeningTypeToggle = setter(&MemberSortController::m_selectAwakeningTypeList);
  // The dialog's radio entries stand at the positions of the sort type values; a choice of a
  // type this list does not offer is ignored.
  dialog->OnSortTypeToggle = [self](int index) {
    if (!self) return;
    const auto type = static_cast<SortType>(index);
    // SizeOf is in `m_sortList`, so the search below alone would accept it.
    if (type == SortType::SizeOf) return;
    const auto& list = self->m_sortList;
    if (std::find(list.begin(), list.end(), type) != list.end()) self->m_selectSortType = type;
  };
}

void MemberSortController::ReadSaveRecord() {
  SaveRecord& record = SaveData();
  ReadSuitString(record.SelectSuitTypes(), m_selectSuitTypeList);
  ReadGroupString(record.SelectGroupTypes(), m_selectGroupTypeList);
  ReadRarityString(record.SelectRarityTypes(), m_selectRarityTypeList);
  ReadLiveSkillString(record.SelectLiveSkillTypes(), m_selectLiveSkillTypeList);
  ReadAwakeningString(record.SelectAwakeningTypes(), m_selectAwakeningTypeList);
  FromText<PassiveSkillSuitType>(record.SelectPassiveSkillSuitTypes(), m_selectPassiveSkillSuitTypeList);
  m_selectSortType = getValidSortType(static_cast<SortType>(record.SelectSortType()));
}

// The flag is set first because `SaveSortInfo` does nothing without it. `getValidSortType` does
// not look at events, so an event bonus sort still in the record is replaced here when there is no
// bonus to show, and the record is corrected at once.
void MemberSortController::LoadSortSaveData() {
  m_IsUseSaveData = true;
  ReadSaveRecord();
  if (m_selectSortType == SortType::EventPt && !m_showEventBonus) {
    m_selectSortType = SortType::Unlock;
    SaveSortInfo();
  }
}

bool MemberSortController::AllSelections(bool value) const {
  for (const auto* list : {&m_selectSuitTypeList, &m_selectGroupTypeList, &m_selectRarityTypeList, &m_selectLiveSkillTypeList,
                           &m_selectAwakeningTypeList})
    for (const bool flag : *list)
      if (flag != value) return false;
  return true;
}

// Writes nothing until `LoadSortSaveData` has run, so a controller used without a record leaves
// the stored choice untouched.
void MemberSortController::SaveSortInfo() {
  if (!m_IsUseSaveData) return;
  SaveRecord& record = SaveData();
  record.SelectSuitTypes(SuitString(m_selectSuitTypeList));
  record.SelectGroupTypes(GroupString(m_selectGroupTypeList));
  record.SelectRarityTypes(RarityString(m_selectRarityTypeList));
  record.SelectLiveSkillTypes(LiveSkillString(m_selectLiveSkillTypeList));
  record.SelectAwakeningTypes(AwakeningString(m_selectAwakeningTypeList));
  record.SelectPassiveSkillSuitTypes(ToText(m_selectPassiveSkillSuitTypeList, [](int p) {
    return std::string(Fenlow::EnumTraits<PassiveSkillSuitType>::Name(static_cast<PassiveSkillSuitType>(p)));
  }));
  record.SelectSortType(static_cast<std::int32_t>(m_selectSortType));
  record.IsSortAllCheck(AllSelections(true));
  Tarsk::MngSaveData::OptionSaveData().Save();
}

void MemberSortController::SaveSortData(int index) {
  if (index >= 0 && index < static_cast<int>(m_sortList.size())) m_selectSortType = m_sortList[static_cast<std::size_t>(index)];
  SaveSortInfo();
  OnChangeSort.Call();
}

void MemberSortController::NextSortType() {
  if (m_sortList.empty()) return;
  const auto next = static_cast<std::size_t>(static_cast<int>(m_selectSortType) + 1) % m_sortList.size();
  m_selectSortType = m_sortList[next];
  SaveSortInfo();
  OnChangeSort.Call();
}

// Append_0 is the confirming result: it saves and notifies. The toggles have been writing into the
// lists while the dialog was open, so another result has to restore them; `OnChangeSort` is not
// called then.
void MemberSortController::OnDialogClosed(Tarsk::DialogResultCode code) {
  if (code == Tarsk::DialogResultCode::Append_0) {
    SaveSortInfo();
    OnChangeSort.Call();
    return;
  }
  // Closed another way: what the dialog changed is undone (a controller without save data
  // goes back to what it held when the dialog opened).
  if (m_IsUseSaveData) return ReadSaveRecord();
  m_selectSuitTypeList = m_Undo.Suit;
  m_selectGroupTypeList = m_Undo.Group;
  m_selectRarityTypeList = m_Undo.Rarity;
  m_selectLiveSkillTypeList = m_Undo.LiveSkill;
  m_selectAwakeningTypeList = m_Undo.Awakening;
  m_selectSortType = m_Undo.Sort;
}

void MemberSortController::KeepUndo() {
  // The values go in by place. The five lists have the same type, so a swapped pair would compile
  // and restore toggles to the wrong category.
  m_Undo = {m_selectSuitTypeList, m_selectGroupTypeList, m_selectRarityTypeList, m_selectLiveSkillTypeList, m_selectAwakeningTypeList,
            m_selectSortType};
}

void MemberSortController::OpenFilteringDialog() {
  Tarsk::MemberSortDialog* dialog = m_memberSortDialog.Get();
  if (dialog == nullptr) return;
  Engine::Ref<MemberSortController> self(this);
  KeepUndo();
  dialog->OnClosedOnce = [self](Tarsk::DialogResultCode code) {
    if (self) self->OnDialogClosed(code);
  };
  // Awakening comes before live skill here, the other way round from `KeepUndo`; both are lists of
  // flags, so the compiler would not notice a swap.
  dialog->OpenFilteringDialog(m_selectSuitTypeList, m_selectGroupTypeList, m_selectRarityTypeList, m_selectAwakeningTypeList,
                              m_selectLiveSkillTypeList);
}

void MemberSortController::OpenSortDialog() {
  Tarsk::MemberSortDialog* dialog = m_memberSortDialog.Get();
  if (dialog == nullptr) return;
  Engine::Ref<MemberSortController> self(this);
  KeepUndo();
  dialog->OnClosedOnce = [self](Tarsk::DialogResultCode code) {
    if (self) self->OnDialogClosed(code);
  };
  // Only the offered sort types can be chosen.
  if (Tarsk::ToggleRadio* radio = dialog->SortToggleRadio()) {
    // A toggle's index is its sort type value. Toggles for types not offered are switched off, not
    // removed, so the indices of the others stay true.
    for (int i = 0; i < radio->ToggleCount(); ++i) {
      const auto type = static_cast<SortType>(i);
      const bool offered = type != SortType::SizeOf && std::find(m_sortList.begin(), m_sortList.end(), type) != m_sortList.end() &&
                           (type != SortType::EventPt || m_showEventBonus);
      if (Tarsk::ToggleButton* toggle = radio->GetToggle(i)) toggle->sceneObject()->SetActive(offered);
    }
  }
  dialog->OpenSortDialog(static_cast<int>(m_selectSortType));
}

void MemberSortController::SetActiveFilterItem(bool active, const std::vector<Tarsk::MemberSortDialog::FilterType>& filter) {
  if (m_memberSortDialog) m_memberSortDialog->SetActiveFilterItem(filter, active);
}

// All on and all off both mean no filter, so clearing the toggles shows the cards and does not
// empty the list.
bool MemberSortController::CheckDefaultFilter() const { return AllSelections(true) || AllSelections(false); }

// Categories are joined by and, toggles within one by or; a category with no toggle on is not
// asked. With Smile, Pure and rarity position 0 on, a Pure card of rarity value 3 passes and a
// Cool one does not.
bool MemberSortController::CheckFilter(const CardData& card) const {
  if (CheckDefaultFilter()) return true;
  if (AnyOn(m_selectSuitTypeList) && !Flag(m_selectSuitTypeList, SuitPosition(card.CardType()))) return false;
  if (AnyOn(m_selectGroupTypeList)) {
    // The position of a group is its category's (category - 1, as the dialog's row and the
    // stored names have it), whichever groups the table holds; a category without a row fails.
    const bool hasRow = std::any_of(m_groupMstList.begin(), m_groupMstList.end(),
                                    [&card](const auto& row) { return row && row->Category() == card.BandCategory(); });
    if (!hasRow) return false;
    // Category value 3 stands at position 2. Values past the last position share it, and a value
    // of 0 gives -1, which `Flag` reads as off.
    const int index = std::min(static_cast<int>(card.BandCategory()) - 1, kGroupPositions - 1);
    if (!Flag(m_selectGroupTypeList, index)) return false;
  }
  if (AnyOn(m_selectRarityTypeList)) {
    const int rarity = static_cast<int>(card.Rarity());
    // Value 3 is position 0 and value 1 is position 2. Without the first test, a rarity of 0 would
    // be taken for position 3.
    if (rarity <= 0 || !Flag(m_selectRarityTypeList, 3 - rarity)) return false;
  }
  if (AnyOn(m_selectLiveSkillTypeList)) {
    bool any = false;
    for (int p = 0; p < static_cast<int>(m_selectLiveSkillTypeList.size()) && !any; ++p)
      any = m_selectLiveSkillTypeList[static_cast<std::size_t>(p)] && LiveSkillMatches(static_cast<LiveSkillType>(p), card);
    if (!any) return false;
  }
  if (AnyOn(m_selectAwakeningTypeList)) {
    // A sample card counts as unawakened whatever its evolve count says.
    const auto position = card.EvolveCount() == 0 || card.IsSampleCard() ? AwakeningType::Unawakened : AwakeningType::Awakened;
    if (!Flag(m_selectAwakeningTypeList, static_cast<int>(position))) return false;
  }
  return true;
}

// `out` receives pointers into `cardList`, which has to stay unchanged while they are used. Null
// entries are dropped here, so the sort can dereference without a check. Clearing keeps the
// capacity for the next call.
void MemberSortController::CollectPassingCards(const CardList& cardList, std::vector<const CardPtr*>& out) const {
  out.clear();
  out.reserve(cardList.size());
  // With every toggle on or every toggle off each card passes: the toggles are read once.
  const bool all = CheckDefaultFilter();
  for (const CardPtr& card : cardList)
    if (card && (all || CheckFilter(*card))) out.push_back(&card);
}

std::vector<const CardPtr*> MemberSortController::PassingCards(const CardList& cardList) const {
  std::vector<const CardPtr*> out;
  CollectPassingCards(cardList, out);
  return out;
}

CardList MemberSortController::GetFilterCardDataList(const CardList& cardList) const {
  CardList out;
  for (const CardPtr* card : PassingCards(cardList)) out.push_back(*card);
  return out;
}

// `attribute` is 0 for Smile, 1 for Pure and 2 for Cool. Without deck and event the card's own
// value is enough; with a deck the value comes from the deck status; with only an event, the
// status is worked out on an empty deck and the event's part is added.
std::int32_t MemberSortController::AttributeValue(const CardData& card, int attribute, const DeckCards* deck, int pos,
                                                  const Tarsk::EventData* eventData, std::uint32_t liveId) const {
  const auto pick = [attribute](std::int32_t s, std::int32_t p, std::int32_t c) { return attribute == 0 ? s : attribute == 1 ? p : c; };
  if (deck == nullptr && eventData == nullptr) return pick(card.Smile(), card.Pure(), card.Cool());
  const Tarsk::DeckUtils::CardList span = deck ? Tarsk::DeckUtils::CardList(*deck) : Tarsk::DeckUtils::CardList();
  const auto status = Tarsk::DeckUtils::CalcDeckStatus(&card, span, pos, eventData, liveId, nullptr);
  if (deck != nullptr) {
    // Only the asked attribute's bonuses are added up.
    return attribute == 0 ? Tarsk::DeckUtils::CalcSmileStatusParam(status, true)
           : attribute == 1 ? Tarsk::DeckUtils::CalcPureStatusParam(status, true)
                            : Tarsk::DeckUtils::CalcCoolStatusParam(status, true);
  }
  return pick(System::WrapAdd(status.Smile, status.EventParam.Smile), System::WrapAdd(status.Pure, status.EventParam.Pure),
              System::WrapAdd(status.Cool, status.EventParam.Cool));
}

// The sort type is remembered, so `GetParameterValue` and `GetParameterType` match the list
// afterwards, but it is not saved. The work buffers are members reused between calls, so a hook
// must not start another sort on this controller.
CardList MemberSortController::GetSortCardDataList(const CardList& cardList, SortType selectSortType, bool isAscendingOrder,
                                                   const DeckCards* deckCardDataList, int currentCardPos,
                                                   const Tarsk::EventData* eventData, std::uint32_t eventLiveId,
                                                   Tarsk::CARD_TYPE selectCardType) {
  m_selectSortType = selectSortType;
  // The cards that pass the filter, as pointers into the given list.
  std::vector<const CardPtr*>& list = m_SortPassing;
  CollectPassingCards(cardList, list);
  const bool asc = isAscendingOrder;
  const int dir = asc ? 1 : -1;
  const StartFilter start = OnSortStartFilter ? OnSortStartFilter : StartFilter(DefaultStart);
  const EndFilter end = OnSortEndFilter ? OnSortEndFilter : EndFilter(DefaultEnd);
  // `target` gives a pointer only when the hook holds exactly this function pointer type. A lambda
  // that calls the default is thus not recognised and goes through the general sort.
  const auto isPlain = [](const auto& hook, auto plain) {
    const auto* target = hook.template target<decltype(plain)>();
    return target != nullptr && *target == plain;
  };
  const bool defaultStart = isPlain(start, &DefaultStart);
  const bool defaultEnd = isPlain(end, &DefaultEnd);

  // Each card's keys are read once, before sorting: the value of a sort by one value (with the
  // deck or the event bonus a whole status computation), the rarity, and the default first and
  // last keys (sample cards last; then release time and card id).
  // Each card is taken for the result here too, while it is at hand: the sorted list is then
  // made of moves.
  std::vector<SortKey>& order = m_SortKeys;
  std::vector<CardPtr>& held = m_SortHeld;
  order.resize(list.size());
  held.resize(list.size());
  const auto readKeys = [&](auto valueOf) {
    SortKey* out = order.data();
    CardPtr* hold = held.data();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const CardPtr& ptr = *list[i];
      const CardData& card = *ptr;
      // The values go in by place. `Index` is the position in `list`; it finds the card and its
      // held pointer again once the keys are reordered.
      out[i] = {valueOf(card), card.ReleaseTime().UnixTime(), card.CardId(), static_cast<std::uint32_t>(i),
                static_cast<std::int16_t>(card.Rarity()), card.IsSampleCard()};
      hold[i] = ptr;
    }
  };
  const auto attribute = [&](int which) {
    return [=, this](const CardData& c) -> std::int64_t { return AttributeValue(c, which, deckCardDataList, currentCardPos, eventData, eventLiveId); };
  };
  // Reads the keys of a sort by one value; false for the sorts by other keys.
  const auto readValueKeys = [&]() {
    switch (selectSortType) {
      case SortType::Unlock: readKeys([](const CardData& c) { return static_cast<std::int64_t>(c.UniqueId()); }); return true;
      case SortType::Level: readKeys([](const CardData& c) -> std::int64_t { return c.Level(); }); return true;
      case SortType::Rarity: readKeys([](const CardData& c) -> std::int64_t { return static_cast<int>(c.Rarity()); }); return true;
      case SortType::Smile: readKeys(attribute(0)); return true;
      case SortType::Pure: readKeys(attribute(1)); return true;
      case SortType::Cool: readKeys(attribute(2)); return true;
      case SortType::Hp: readKeys([](const CardData& c) -> std::int64_t { return c.Hp(); }); return true;
      case SortType::Kizuna: readKeys([](const CardData& c) -> std::int64_t { return KizunaOf(c); }); return true;
      case SortType::SkillLevel: readKeys([](const CardData& c) -> std::int64_t { return c.SkillLevel(); }); return true;
      case SortType::EventPt:
        readKeys([eventData](const CardData& c) -> std::int64_t { return c.GetEventBonusValue(eventData); });
        return true;
      default: return false;
    }
  };

  const bool byValue = readValueKeys();
  CardList sorted;
  sorted.reserve(order.size());
  // Both attempts fill `m_SortPlaces` and leave the keys alone, so after a failure the next way
  // starts from the same keys. Grouping is tried first: it has only the distinct keys to sort, and
  // gives up when there are too many.
  if (byValue && defaultStart && defaultEnd && (SortKeysByGroups(asc) || SortPackedKeys(asc))) {
    // The usual sort by one value with the default first and last keys.
    for (const std::uint32_t place : m_SortPlaces) sorted.push_back(std::move(held[place]));
  } else {
    // `readValueKeys` read nothing for these sorts, so the held pointers, indices and common keys
    // are still to be filled; the 0 is a placeholder that is not compared.
    if (!byValue) readKeys([](const CardData&) -> std::int64_t { return 0; });
    const auto rarityDesc = [](const CardData& a, const CardData& b) { return -Compare(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity())); };
    // The other sorts' keys, most significant first, as one comparison.
    std::function<int(const CardData&, const CardData&)> keys;
    switch (selectSortType) {
      case SortType::RecommendedGuest:
        // The direction applies to each key here: descending puts cards of `selectCardType` first,
        // ascending puts them last.
        keys = [dir, selectCardType](const CardData& a, const CardData& b) {
          if (const int c = dir * Compare(a.CardType() == selectCardType, b.CardType() == selectCardType)) return c;
          if (const int c = dir * Compare(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity()))) return c;
          if (const int c = dir * Compare(a.UniqueId(), b.UniqueId())) return c;
          return dir * Compare(a.CardId(), b.CardId());
        };
        break;
      case SortType::Favorite:
        keys = [rarityDesc](const CardData& a, const CardData& b) {
          const bool fa = Tarsk::MngCardData::CheckFavoriteCardId(a.CardId()), fb = Tarsk::MngCardData::CheckFavoriteCardId(b.CardId());
          if (const int c = -Compare(fa, fb)) return c;
          return rarityDesc(a, b);
        };
        break;
      default: break;
    }
    // Only a descending favourites sort reverses the last keys: of two otherwise equal cards
    // released at 100 and 200 the later comes first, while ascending gives the earlier. The end
    // hook is not asked in that case.
    const bool favouriteDescending = selectSortType == SortType::Favorite && !asc;
    // Goes from key to key until one differs, so the order of the tests is the order of
    // importance. `a` and `b` fetch the cards by `Index`, as the keys themselves move during the
    // sort, and only when a hook or `keys` needs them. Full ties keep the input order.
    std::stable_sort(order.begin(), order.end(), [&](const SortKey& ka, const SortKey& kb) {
      const auto a = [&]() -> const CardData& { return **list[ka.Index]; };
      const auto b = [&]() -> const CardData& { return **list[kb.Index]; };
      if (const int c = defaultStart ? Compare(ka.Sample, kb.Sample) : start(a(), b())) return c < 0;
      if (byValue) {
        if (const int c = dir * Compare(ka.Value, kb.Value)) return c < 0;
        if (const int c = -Compare(ka.Rarity, kb.Rarity)) return c < 0;
      } else if (keys) {
        if (const int c = keys(a(), b())) return c < 0;
      }
      if (favouriteDescending) {
        if (const int c = -Compare(ka.Release, kb.Release)) return c < 0;
        if (const int c = Compare(kb.CardId, ka.CardId)) return c < 0;
      } else if (defaultEnd) {
        if (const int c = Compare(ka.Release, kb.Release)) return c < 0;
        if (const int c = Compare(ka.CardId, kb.CardId)) return c < 0;
      } else {
        return end(asc, a(), b()) < 0;
      }
      return false;
    });
    for (const SortKey& key : order) sorted.push_back(std::move(held[key.Index]));
  }
  return sorted;
}

// Suits lists with many copies: cards with the same keys form a group, the groups are sorted, and
// the cards are then dealt out group by group. False means more than 256 groups were met;
// `m_SortPlaces` is untouched then.
bool MemberSortController::SortKeysByGroups(bool ascending) {
  const std::vector<SortKey>& order = m_SortKeys;
  const std::size_t n = order.size();
  // At most 256 of 1024 slots are taken, so the search for a free slot always ends, and a group
  // number fits the 8 bits of a `groupOf` entry.
  constexpr std::size_t kMaxGroups = 256, kSlotBits = 10, kSlots = std::size_t{1} << kSlotBits;
  // The groups met so far, each by its keys and with its count; the table's slots hold their
  // numbers.
  std::array<SortKey, kMaxGroups> keysOf;
  std::array<std::uint32_t, kMaxGroups> count;
  std::size_t groups = 0;
  std::array<std::int16_t, kSlots> slots;
  slots.fill(-1);
  std::vector<std::uint8_t>& groupOf = m_SortGroups;
  groupOf.resize(n);
  const auto same = [](const SortKey& a, const SortKey& b) {
    return a.Value == b.Value && a.Release == b.Release && a.CardId == b.CardId && a.Rarity == b.Rarity && a.Sample == b.Sample;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const SortKey& k = order[i];
    // The hash only picks the first slot to look at; `same` decides. It must use nothing beyond
    // the keys `same` compares, or equal keys could land in different groups.
    const std::uint64_t hash = (static_cast<std::uint64_t>(k.Value) * 0x9E3779B97F4A7C15u) ^ (static_cast<std::uint64_t>(k.Release) * 0xC2B2AE3D27D4EB4Fu) ^
                               (std::uint64_t{k.CardId} << 17) ^ (static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.Rarity)) << 1) ^ k.Sample;
    std::size_t slot = (hash * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits);
    while (slots[slot] >= 0 && !same(keysOf[static_cast<std::size_t>(slots[slot])], k)) slot = (slot + 1) & (kSlots - 1);
    if (slots[slot] < 0) {
      if (groups == kMaxGroups) return false;
      slots[slot] = static_cast<std::int16_t>(groups);
      keysOf[groups] = k;
      count[groups++] = 0;
    }
    const auto g = static_cast<std::size_t>(slots[slot]);
    ++count[g];
    groupOf[i] = static_cast<std::uint8_t>(g);
  }
  // The groups in order of their keys, then each group's cards in input order.
  std::array<std::uint8_t, kMaxGroups> ranked;
  for (std::size_t g = 0; g < groups; ++g) ranked[g] = static_cast<std::uint8_t>(g);
  // The same key order as in the general sort. Two groups differ in at least one key, so no ties
  // arise and an unstable sort is enough.
  std::sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(groups), [&](std::uint8_t ga, std::uint8_t gb) {
    const SortKey& a = keysOf[ga];
    const SortKey& b = keysOf[gb];
    if (a.Sample != b.Sample) return b.Sample;
    if (a.Value != b.Value) return ascending ? a.Value < b.Value : a.Value > b.Value;
    if (a.Rarity != b.Rarity) return a.Rarity > b.Rarity;
    if (a.Release != b.Release) return a.Release < b.Release;
    return a.CardId < b.CardId;
  });
  std::array<std::uint32_t, kMaxGroups> start;
  std::uint32_t sum = 0;
  // Each group starts where the ones ranked before it end: with counts 2 and 3 for groups 0 and 1,
  // and group 1 ranked first, group 0 starts at 3 and group 1 at 0.
  for (std::size_t r = 0; r < groups; ++r) {
    start[ranked[r]] = sum;
    sum += count[ranked[r]];
  }
  m_SortPlaces.resize(n);
  // With those starts, cards in groups 0, 1, 1, 0, 1 give the places 1, 2, 4, 0, 3: the entry at
  // each output position is an input index. Going in input order keeps the sort stable.
  for (std::size_t i = 0; i < n; ++i) m_SortPlaces[start[groupOf[i]]++] = static_cast<std::uint32_t>(i);
  return true;
}

// Packs a card's keys into one integer whose plain order is the wanted order, each number stored
// as its distance from the lowest or highest one met. False means they need more than 128 bits.
bool MemberSortController::SortPackedKeys(bool ascending) {
  const std::vector<SortKey>& order = m_SortKeys;
  std::vector<std::uint32_t>& places = m_SortPlaces;
  places.resize(order.size());
  if (order.empty()) return true;
  // The spans of the keys among the cards, and the bits each needs.
  std::int64_t minValue = order.front().Value, maxValue = minValue;
  std::int64_t minRelease = order.front().Release, maxRelease = minRelease;
  int minRarity = order.front().Rarity, maxRarity = minRarity;
  std::uint32_t minCard = order.front().CardId, maxCard = minCard;
  for (const SortKey& k : order) {
    minValue = std::min(minValue, k.Value);
    maxValue = std::max(maxValue, k.Value);
    minRelease = std::min(minRelease, k.Release);
    maxRelease = std::max(maxRelease, k.Release);
    minRarity = std::min(minRarity, static_cast<int>(k.Rarity));
    maxRarity = std::max(maxRarity, static_cast<int>(k.Rarity));
    minCard = std::min(minCard, k.CardId);
    maxCard = std::max(maxCard, k.CardId);
  }
  // Subtracts as unsigned, since the distance between a very low and a very high signed value
  // could overflow.
  const auto span = [](std::int64_t low, std::int64_t high) { return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low); };
  // A span of 5 needs 3 bits and a span of 0 none, so a key that is the same on all cards takes no
  // room.
  const auto bits = [](std::uint64_t s) { return static_cast<unsigned>(std::bit_width(s)); };
  const unsigned valueBits = bits(span(minValue, maxValue)), rarityBits = bits(static_cast<std::uint64_t>(maxRarity - minRarity));
  const unsigned releaseBits = bits(span(minRelease, maxRelease)), cardBits = bits(maxCard - minCard);
  const unsigned indexBits = bits(order.size() - 1);
  // The leading 1 is for the sample flag. With spans of 5000, 2, 100000000 and 3000 for value,
  // rarity, release and card id, 500 cards need 1 + 13 + 2 + 27 + 12 + 9 = 64 bits and still fit
  // the narrow keys; 1000 cards need 65 and take the wide ones.
  const unsigned total = 1 + valueBits + rarityBits + releaseBits + cardBits + indexBits;
  if (total > 128) return false;
  const auto packAndSort = [&](auto& packed) {
    using Key = typename std::remove_reference_t<decltype(packed.Keys)>::value_type;
    packed.Keys.resize(order.size());
    Key* out = packed.Keys.data();
    for (const SortKey& k : order) {
      // The most important key goes in first and is pushed up by the rest. Shifts stay below the
      // key's width, because the sample bit is counted in `total`.
      Key key = k.Sample;
      // Descending stores the distance from the top: with values 10 to 30, 30 becomes 0 and sorts
      // first, while ascending stores 20 for it. Rarity is turned round in both directions.
      key = key << valueBits | (ascending ? span(minValue, k.Value) : span(k.Value, maxValue));
      key = key << rarityBits | static_cast<std::uint64_t>(maxRarity - k.Rarity);
      key = key << releaseBits | span(minRelease, k.Release);
      key = key << cardBits | (k.CardId - minCard);
      *out++ = key << indexBits | k.Index;
    }
    // The keys differ in their index bits: a sort by the bits above them, stable, is the whole
    // order.
    RadixSort(packed.Keys, packed.Scratch, indexBits, total);
    const auto mask = (std::uint64_t{1} << indexBits) - 1;
    for (std::size_t i = 0; i < packed.Keys.size(); ++i) places[i] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(packed.Keys[i]) & mask);
  };
  if (total > 64) packAndSort(m_WideKeys);
  else packAndSort(m_NarrowKeys);
  return true;
}

// Follows the current sort type. Sorts by favourite, level and rarity give the level; types
// without a case, and a null card, give 0.
std::int32_t MemberSortController::GetParameterValue(const CardData* cardData, const DeckCards* deckCardDataList, int cardIndex,
                                                     const Tarsk::EventData* eventData, std::uint32_t eventLiveId) const {
  if (cardData == nullptr) return 0;
  const CardData& card = *cardData;
  switch (m_selectSortType) {
    case SortType::Favorite:
    case SortType::Level:
    case SortType::Rarity: return card.Level();
    case SortType::Smile: return AttributeValue(card, 0, deckCardDataList, cardIndex, eventData, eventLiveId);
    case SortType::Pure: return AttributeValue(card, 1, deckCardDataList, cardIndex, eventData, eventLiveId);
    case SortType::Cool: return AttributeValue(card, 2, deckCardDataList, cardIndex, eventData, eventLiveId);
    case SortType::Hp: return card.Hp();
    case SortType::Kizuna: return KizunaOf(card);
    case SortType::SkillLevel: return card.SkillLevel();
    // Whole division drops the rest: 1250 gives 12. The sort compares the undivided value, so
    // cards that show the same number may still differ in it.
    case SortType::EventPt: return eventData ? card.GetEventBonusValue(eventData) / 100 : 0;
    default: return 0;
  }
}

Tarsk::CardIcon::ParamType MemberSortController::GetParameterType(const CardData* cardData) const {
  if (cardData == nullptr) return Tarsk::CardIcon::ParamType::Lv;
  const SortInfo* info = InfoOf(m_selectSortType);
  return info ? info->paramType : Tarsk::CardIcon::ParamType::Lv;
}

std::string MemberSortController::GetSortTypeName(SortType sortType) {
  const SortInfo* info = InfoOf(sortType);
  return info ? Tarsk::TextMstTable::GetText(info->textId) : std::string();
}

std::vector<std::string> MemberSortController::GetSortTypeNameArray() const {
  std::vector<std::string> names;
  for (const SortType type : m_sortList) {
    if (type == SortType::SizeOf || (type == SortType::EventPt && !m_showEventBonus)) continue;
    names.push_back(GetSortTypeName(type));
  }
  return names;
}

std::string MemberSortController::GetNowSortTypeName() {
  return GetSortTypeName(getValidSortType(static_cast<SortType>(SaveData().SelectSortType())));
}

// A type outside the list becomes its first entry. With an empty list the type comes back
// unchanged, so the list has to be made first.
MemberSortController::SortType MemberSortController::getValidSortType(SortType type) const {
  if (std::find(m_sortList.begin(), m_sortList.end(), type) != m_sortList.end()) return type;
  return m_sortList.empty() ? type : m_sortList.front();
}

GuestSortController::SaveRecord& GuestSortController::SaveData() {
  return m_GuestSaveData ? *m_GuestSaveData : Tarsk::MngSaveData::OptionSaveData().GuestSort();
}

// Starts at RecommendedGuest instead of Unlock, so that type is the first entry and with it the
// fallback of `getValidSortType`.
void GuestSortController::MakeSortList() {
  m_sortList.clear();
  for (int v = static_cast<int>(SortType::RecommendedGuest); v <= static_cast<int>(SortType::SizeOf); ++v)
    m_sortList.push_back(static_cast<SortType>(v));
}

LUMEVA_COMPONENT_DEFINE(MemberSortController, "Lumeva.MemberSortController", m_memberSortDialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestSortController, MemberSortController, "Lumeva.GuestSortController");

}  // namespace Lumeva
