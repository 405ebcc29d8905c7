/*
 * Stores two sections as JSON: the limited lives with their reset times, and the levels last
 * chosen for each MultiJoinType. Load and Save go through the shared save helpers, which use
 * ToJson and FromJson for the fields. Limited lives exist twice, as a table that callers edit and
 * as a list that is written; Save copies the table to the list, and PostLoad builds the table from
 * the list. The multiplayer levels need no such step, since their lists are written as they are.
 */
#include "tarsk/data/save/LiveSectionSaveData.h"

#include <stdexcept>

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

LimitedLiveSaveData LimitedLiveSaveData::Load() { return LoadOrDefault<LimitedLiveSaveData>(FileName); }

// The list is rebuilt from the table at each save, so removed entries vanish from the file and the
// rest are written in ascending key order.
bool LimitedLiveSaveData::Save() {
  m_LimitedLiveList.clear();
  // The table key is not written. An entry must carry its own LimitedLiveId, because one left at 0
  // is dropped at the next load.
  for (const auto& [id, live] : m_LimitedLiveTable) m_LimitedLiveList.push_back(live);
  return SaveDataUtil::Save(*this, FileName);
}

void LimitedLiveSaveData::PostLoad() {
  m_LimitedLiveTable.clear();
  for (const auto& live : m_LimitedLiveList) {
    // Zero ids are skipped before the duplicate check, so several of them do not fail the read.
    if (live.LimitedLiveId == 0) continue;
    if (!m_LimitedLiveTable.emplace(live.LimitedLiveId, live).second)
      throw std::invalid_argument("repeated limited-live id");
  }
}

// Writes the list and not the table, so it relies on Save having refreshed the list first.
void LimitedLiveSaveData::ToJson(Json& json) const {
  json["LatestResetTimeDaily"] = LatestResetTimeDaily;
  json["LatestResetTimeWeekly"] = LatestResetTimeWeekly;
  Json list = Json::array();
  for (const auto& live : m_LimitedLiveList)
    list.push_back(Json{{"LimitedLiveId", live.LimitedLiveId},
                        {"SelectLiveId", live.SelectLiveId},
                        {"LastLotteryTime", live.LastLotteryTime}});
  json["m_LimitedLiveList"] = std::move(list);
}

void LimitedLiveSaveData::FromJson(const Json& json) {
  ReadField(json, "LatestResetTimeDaily", LatestResetTimeDaily);
  ReadField(json, "LatestResetTimeWeekly", LatestResetTimeWeekly);
  if (const auto it = json.find("m_LimitedLiveList"); it != json.end()) {
    m_LimitedLiveList.clear();
    // get_ref throws when the value is not an array, so a field of the wrong type fails the read
    // instead of passing as an empty list.
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
      LimitedLive live;
      ReadField(item, "LimitedLiveId", live.LimitedLiveId);
      ReadField(item, "SelectLiveId", live.SelectLiveId);
      ReadField(item, "LastLotteryTime", live.LastLotteryTime);
      m_LimitedLiveList.push_back(live);
    }
  }
  // Runs even when the list key is absent, so that the table always matches the list after a read.
  PostLoad();
}

}  // namespace Tarsk::Data::SaveData

namespace Lumeva {

using Tarsk::Data::SaveData::Json;

namespace {
Json Levels(const MultiSaveData::LevelList& list) {
  Json json = Json::array();
  for (auto level : list) json.push_back(static_cast<std::int32_t>(level));
  return json;
}
// An absent key leaves the list as it was, which for a new object is the single level NORMAL. A
// stored empty array does clear it.
void ReadLevels(const Json& json, const char* key, MultiSaveData::LevelList& list) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  list.clear();
  for (const auto& item : it->get_ref<const Json::array_t&>())
    list.push_back(static_cast<Tarsk::LIVE_LEVEL>(item.get<std::int32_t>()));
}
}  // namespace

MultiSaveData MultiSaveData::Load() { return Tarsk::Data::SaveData::LoadOrDefault<MultiSaveData>(FileName); }

bool MultiSaveData::Save() const { return Tarsk::Data::SaveData::SaveDataUtil::Save(*this, FileName); }

const MultiSaveData::LevelList* MultiSaveData::GetPrebSelectLevelList(MultiJoinType type) const {
  // The cast lets both lookups share one switch. GetLevelList only takes an address and changes
  // nothing, and the result is const again for the caller.
  return const_cast<MultiSaveData*>(this)->GetLevelList(type);
}

MultiSaveData::LevelList* MultiSaveData::GetLevelList(MultiJoinType type) {
  switch (type) {
    case MultiJoinType::NORMAL: return &prevSelectLevelListNormal;
    case MultiJoinType::HELPER: return &prevSelectLevelListHelper;
    case MultiJoinType::PRIVATE: return &prevSelectLevelListPrivate;
  }
  // Reached by numbers cast to the enum that match no case, such as 3.
  return nullptr;
}

bool MultiSaveData::SaveLevel(MultiJoinType type, const LevelFlags& levels) {
  LevelList* list = GetLevelList(type);
  // An unknown join type returns before any list is changed or any file is written.
  if (!list) return false;
  list->clear();
  // With every flag off, the list becomes empty and is saved that way.
  for (const auto& [level, on] : levels)
    if (on) list->push_back(level);
  return Save();
}

void MultiSaveData::ToJson(Json& json) const {
  json["prevSelectLevelListNormal"] = Levels(prevSelectLevelListNormal);
  json["prevSelectLevelListHelper"] = Levels(prevSelectLevelListHelper);
  json["prevSelectLevelListPrivate"] = Levels(prevSelectLevelListPrivate);
}

void MultiSaveData::FromJson(const Json& json) {
  ReadLevels(json, "prevSelectLevelListNormal", prevSelectLevelListNormal);
  ReadLevels(json, "prevSelectLevelListHelper", prevSelectLevelListHelper);
  ReadLevels(json, "prevSelectLevelListPrivate", prevSelectLevelListPrivate);
}

}  // namespace Lumeva
