/*
 * Holds the music selection's section and converts it to and from JSON. Penalties exist twice: the
 * table keyed by live type and value is what callers edit, and the list is the stored form. Save
 * fills the list from the table before writing, and FromJson ends by rebuilding the table from the
 * list. The filters are not stored; the constructor switches them on, and the group filter depends
 * on a source installed through SetShowGroupSource.
 */
#include "tarsk/data/save/LiveSaveData.h"

#include <stdexcept>

#include "system/Statics.h"
#include "tarsk/data/save/SaveSection.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Tarsk::Data::SaveData {

namespace {

LiveSaveData::ShowGroupSource& ShowGroups() {
  // A function-local static is built on first use, so it is ready even for code that runs during
  // static initialisation.
  static LiveSaveData::ShowGroupSource source;
  return source;
}
// Drops the installed source, after which InitData finds no groups until a new one is set.
const System::StaticReset s_liveSaveDataReset([] { ShowGroups() = nullptr; });

template <class E>
void ReadEnum(const Json& json, const char* key, E& value) {
  // Starts from the current value, so a field that ReadField leaves untouched keeps its setting.
  std::int32_t raw = static_cast<std::int32_t>(value);
  ReadField(json, key, raw);
  value = static_cast<E>(raw);
}

template <class E>
std::int32_t Raw(E value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace

void LiveSaveData::SetShowGroupSource(ShowGroupSource source) { ShowGroups() = std::move(source); }

LiveSaveData::LiveSaveData() {
  m_HistoryLiveIdList.reserve(kHistoryCapacity);
  for (const auto& row : MusicMstTable::Items())
    if (row->Locked() != 1) m_NewMusicIdList.push_back(row->Id());
  // Also makes the first attempt to build the group filter, through ResetUnitFilter and
  // MusicGroupFilter.
  ResetFilter();
}

LiveSaveData LiveSaveData::Load() { return LoadOrDefault<LiveSaveData>(FileName); }

bool LiveSaveData::Save() {
  // ToJson writes the list, not the table, so without this step penalty changes made since loading
  // would be missing from the file.
  PreSave();
  return SaveDataUtil::Save(*this, FileName);
}

void LiveSaveData::InitData() {
  const auto groups = ShowGroups() ? ShowGroups().Invoke() : std::vector<MstPtr<GroupMst>>{};
  // Leaves the filter absent rather than empty, so the next MusicGroupFilter call tries again once
  // groups can be shown.
  if (groups.empty()) return;
  MusicGroupFilterTable filter;
  for (const BAND_CATEGORY category : kFilterBandCategories) {
    // Indexing creates the category even when no group belongs to it, so a built filter has an
    // entry for all seven categories.
    auto& entries = filter[category];
    for (const auto& group : groups)
      if (group && group->Category() == category) entries[group->Id()] = true;
  }
  m_MusicGroupFilter = std::move(filter);
}

MusicGroupFilterTable* LiveSaveData::MusicGroupFilter() {
  if (!m_MusicGroupFilter) InitData();
  return m_MusicGroupFilter ? &*m_MusicGroupFilter : nullptr;
}

void LiveSaveData::ResetFilter() {
  for (const BAND_CATEGORY category : kFilterBandCategories) m_MusicCategoryFilter[category] = true;
  for (const BAND_CATEGORY category : kFilterBandCategories) ResetUnitFilter(category);
  for (const CARD_TYPE type : {CARD_TYPE::SMILE, CARD_TYPE::PURE, CARD_TYPE::COOL}) m_MusicTypeFilter[type] = true;
  RefineMusicOffline = Lumeva::MusicSelect::MusicRefine::None;
}

void LiveSaveData::ResetUnitFilter(BAND_CATEGORY category) {
  auto* filter = MusicGroupFilter();
  if (!filter) return;
  // Categories outside the filter are ignored, and only group ids already present are switched on;
  // none are added.
  const auto it = filter->find(category);
  if (it == filter->end()) return;
  for (auto& [groupId, on] : it->second) on = true;
}

void LiveSaveData::PostLoad() {
  m_PenaltyTable.clear();
  // The key is the pair of live type and value, so two penalties may share a type if their values
  // differ. A full match throws.
  for (const auto& penalty : m_PenaltyList)
    if (!m_PenaltyTable.emplace(PenaltyKey{penalty.LiveType, penalty.LiveTypeValue}, penalty).second)
      throw std::invalid_argument("repeated penalty key");
}

void LiveSaveData::PreSave() {
  m_PenaltyList.clear();
  // The map is sorted, so the list comes out ordered by live type and then by value, whatever
  // order it was loaded in.
  for (const auto& [key, penalty] : m_PenaltyTable) m_PenaltyList.push_back(penalty);
}

void LiveSaveData::ToJson(Json& json) const {
  json["m_NewMusicIdList"] = m_NewMusicIdList;
  json["m_FavoMusicIdList"] = m_FavoMusicIdList;
  json["m_HistoryStampIdList"] = m_HistoryStampIdList;
  json["m_HistoryLiveIdList"] = m_HistoryLiveIdList;
  json["m_FavoStampIdArray"] = m_FavoStampIdArray;
  json["m_SelectLiveIdOffline"] = SelectLiveIdOffline;
  json["m_SelectLiveLevelOffline"] = Raw(SelectLiveLevelOffline);
  json["m_SelectEventLiveId"] = SelectEventLiveId;
  json["m_SelectEventLiveLevel"] = Raw(SelectEventLiveLevel);
  json["m_SelectCategoryTab"] = Raw(SelectCategoryTab);
  json["m_IsScrollAscending"] = IsAscendingOrder;
  json["m_IsCheckedSkipConfirm"] = IsCheckedSkipConfirm;
  json["m_RefineCategoryOffline"] = Raw(m_RefineCategoryOffline);
  // Some stored keys differ from the member names, as here and in "m_IsScrollAscending". They must
  // match the ones in FromJson, and changing them would orphan values in existing files.
  json["mRefineMusicRefineOffline"] = Raw(RefineMusicOffline);
  json["m_MusicSortOffline"] = Raw(MusicSortOffline);
  json["m_MusicAutoTypeFilter"] = Raw(MusicAutoTypeFilter);
  json["PenaltyCount"] = PenaltyCount;
  Json list = Json::array();
  // A braced list of pairs that start with a string becomes a JSON object, so each penalty is
  // stored with named fields.
  for (const auto& p : m_PenaltyList)
    list.push_back(Json{{"LiveType", Raw(p.LiveType)},
                        {"LiveTypeValue", p.LiveTypeValue},
                        {"UnlockTime", p.UnlockTime},
                        {"DisconnectCount", p.DisconnectCount},
                        {"NoPlayCount", p.NoPlayCount},
                        {"IsInLive", p.IsInLive},
                        {"IsNoPlay", p.IsNoPlay}});
  json["m_PenaltyList"] = std::move(list);
}

void LiveSaveData::FromJson(const Json& json) {
  // A stored list replaces the one the constructor filled from the unlocked songs.
  ReadField(json, "m_NewMusicIdList", m_NewMusicIdList);
  ReadField(json, "m_FavoMusicIdList", m_FavoMusicIdList);
  ReadField(json, "m_HistoryStampIdList", m_HistoryStampIdList);
  ReadField(json, "m_HistoryLiveIdList", m_HistoryLiveIdList);
  // A stored page of another length fills the slots it has; the page keeps its 16 slots.
  if (const auto it = json.find("m_FavoStampIdArray"); it != json.end()) {
    const auto stored = it->get<std::vector<std::uint32_t>>();
    // Clears leftovers first: a stored [5, 6, 7] fills slots 0 to 2 and leaves 13 zeros, while of
    // 20 stored ids the last 4 are dropped.
    m_FavoStampIdArray.fill(0);
    for (std::size_t i = 0; i < stored.size() && i < m_FavoStampIdArray.size(); ++i) m_FavoStampIdArray[i] = stored[i];
  }
  ReadField(json, "m_SelectLiveIdOffline", SelectLiveIdOffline);
  ReadEnum(json, "m_SelectLiveLevelOffline", SelectLiveLevelOffline);
  ReadField(json, "m_SelectEventLiveId", SelectEventLiveId);
  ReadEnum(json, "m_SelectEventLiveLevel", SelectEventLiveLevel);
  ReadEnum(json, "m_SelectCategoryTab", SelectCategoryTab);
  ReadField(json, "m_IsScrollAscending", IsAscendingOrder);
  ReadField(json, "m_IsCheckedSkipConfirm", IsCheckedSkipConfirm);
  ReadEnum(json, "m_RefineCategoryOffline", m_RefineCategoryOffline);
  ReadEnum(json, "mRefineMusicRefineOffline", RefineMusicOffline);
  ReadEnum(json, "m_MusicSortOffline", MusicSortOffline);
  ReadEnum(json, "m_MusicAutoTypeFilter", MusicAutoTypeFilter);
  ReadField(json, "PenaltyCount", PenaltyCount);
  if (const auto it = json.find("m_PenaltyList"); it != json.end()) {
    m_PenaltyList.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
      // A fresh Penalty for each item, so values from the previous one cannot carry over into
      // fields this one lacks.
      Penalty p;
      ReadEnum(item, "LiveType", p.LiveType);
      ReadField(item, "LiveTypeValue", p.LiveTypeValue);
      ReadField(item, "UnlockTime", p.UnlockTime);
      ReadField(item, "DisconnectCount", p.DisconnectCount);
      ReadField(item, "NoPlayCount", p.NoPlayCount);
      ReadField(item, "IsInLive", p.IsInLive);
      ReadField(item, "IsNoPlay", p.IsNoPlay);
      m_PenaltyList.push_back(p);
    }
  }
  // Must come after the list is read, since it rebuilds the table from it.
  PostLoad();
}

}  // namespace Tarsk::Data::SaveData
