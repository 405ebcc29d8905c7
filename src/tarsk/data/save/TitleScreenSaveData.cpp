/*
 * Keeps title-screen entries in two forms: a map by id that callers use, and a flat list that goes
 * to and from JSON. Save fills the list from the map before writing, and loading rebuilds the map
 * from the list. CopyMasterData replaces the map with entries joined from the title-screen rows
 * and their release labels, then saves through the same path.
 */
#include "tarsk/data/save/TitleScreenSaveData.h"

#include <stdexcept>

#include "tarsk/data/save/SaveSection.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/TitleScreenMstTable.h"

namespace Tarsk::Data::SaveData {

TitleScreenSaveData TitleScreenSaveData::Load() {
  auto record = LoadOrDefault<TitleScreenSaveData>(FileName);
  // FromJson has already done this for a file that was read; repeating it is harmless because the
  // map is rebuilt from the list.
  record.PostLoad();
  return record;
}

bool TitleScreenSaveData::Save() {
  // Must come before the write: ToJson reads only the list, so edits to the map would otherwise
  // not reach the file.
  PreSave();
  return SaveDataUtil::Save(*this, FileName);
}

bool TitleScreenSaveData::CopyMasterData() {
  m_TitleScreenTable.clear();
  for (const auto& row : TitleScreenMstTable::Items()) {
    const auto label = ReleaseLabelMstTable::Get(row->MasterReleaseLabelId());
    if (!label) continue;
    TitleScreen entry;
    entry.TitleScreenId = row->Id();
    entry.PrefabName = row->PrefabName();
    entry.MasterBgmId = row->MasterBgmId();
    entry.Priority = row->Priority();
    entry.OpenAt = label->OpenedAt().UnixTime();
    entry.CloseAt = label->ClosedAt().UnixTime();
    // A later row with the same id replaces the earlier one, so the map holds one entry per id.
    m_TitleScreenTable.insert_or_assign(entry.TitleScreenId, std::move(entry));
  }
  return Save();
}

void TitleScreenSaveData::PostLoad() {
  m_TitleScreenTable.clear();
  for (const auto& entry : m_TitleScreenList) {
    // Entries with id 0 are dropped on load, without failing the read.
    if (entry.TitleScreenId == 0) continue;
    if (!m_TitleScreenTable.emplace(entry.TitleScreenId, entry).second)
      throw std::invalid_argument("repeated title-screen id");
  }
}

void TitleScreenSaveData::PreSave() {
  m_TitleScreenList.clear();
  // The map iterates by ascending id, so the file lists entries in that order whatever the
  // insertion order.
  for (const auto& [id, entry] : m_TitleScreenTable) m_TitleScreenList.push_back(entry);
}

void TitleScreenSaveData::ToJson(Json& json) const {
  json["m_VoicePlayCharaID"] = m_VoicePlayCharaID;
  Json list = Json::array();
  for (const auto& e : m_TitleScreenList)
    list.push_back(Json{{"TitleScreenId", e.TitleScreenId}, {"PrefabName", e.PrefabName}, {"MasterBgmId", e.MasterBgmId},
                        {"Priority", e.Priority},           {"OpenAt", e.OpenAt},         {"CloseAt", e.CloseAt}});
  json["m_TitleScreenList"] = std::move(list);
}

void TitleScreenSaveData::FromJson(const Json& json) {
  ReadField(json, "m_VoicePlayCharaID", m_VoicePlayCharaID);
  if (const auto it = json.find("m_TitleScreenList"); it != json.end()) {
    m_TitleScreenList.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
      TitleScreen e;
      ReadField(item, "TitleScreenId", e.TitleScreenId);
      ReadField(item, "PrefabName", e.PrefabName);
      ReadField(item, "MasterBgmId", e.MasterBgmId);
      ReadField(item, "Priority", e.Priority);
      ReadField(item, "OpenAt", e.OpenAt);
      ReadField(item, "CloseAt", e.CloseAt);
      m_TitleScreenList.push_back(std::move(e));
    }
  }
  // Run inside the read so that a repeated id throws here and the load falls back to a default
  // record, which also loses the voice character id.
  PostLoad();
}

}  // namespace Tarsk::Data::SaveData
