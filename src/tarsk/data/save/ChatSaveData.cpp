/*
 * Keeps the chat section in memory and converts it to and from JSON. Chapter progress and talk
 * options are two maps sharing the same script keys, and ClearData updates both together. A talk
 * option entry has three states that must survive a write and read: no entry, an entry without a
 * list, and a list that may be empty. Edits reach the file through Save, which ChangeTalkSpeed
 * calls itself.
 */
#include "tarsk/data/save/ChatSaveData.h"

#include <algorithm>
#include <stdexcept>

#include "tarsk/data/save/JsonDictionaryImpl.h"
#include "tarsk/data/save/SaveDataUtil.h"

namespace Lumeva::Scripts::Chat {

using Tarsk::Data::SaveData::ReadField;

void ChatSaveData::FilterSaveData::ToJson(Json& json) const {
  json["m_New"] = m_New;
  json["m_Update"] = m_Update;
  json["m_Already"] = m_Already;
  json["m_CharacterList"] = m_CharacterList;
  json["m_VoiceOn"] = m_VoiceOn;
  json["m_VoiceOff"] = m_VoiceOff;
  json["m_Newest"] = m_Newest;
  json["m_Order"] = m_Order;
}

void ChatSaveData::FilterSaveData::FromJson(const Json& json) {
  ReadField(json, "m_New", m_New);
  ReadField(json, "m_Update", m_Update);
  ReadField(json, "m_Already", m_Already);
  ReadField(json, "m_CharacterList", m_CharacterList);
  ReadField(json, "m_VoiceOn", m_VoiceOn);
  ReadField(json, "m_VoiceOff", m_VoiceOff);
  ReadField(json, "m_Newest", m_Newest);
  ReadField(json, "m_Order", m_Order);
}

ChatSaveData ChatSaveData::Load() {
  if (auto record = Tarsk::Data::SaveData::SaveDataUtil::Load<ChatSaveData>(FileName)) return *record;
  return ChatSaveData{};
}

bool ChatSaveData::Save() const { return Tarsk::Data::SaveData::SaveDataUtil::Save(*this, FileName); }

std::string ChatSaveData::LoadProgress(const std::string& scriptKey) const {
  const auto& progress = m_SaveChapterProgress.Dictionary();
  const auto it = progress.find(scriptKey);
  // A chapter never stored gives "empty", while a finished one gives the "" that ClearData wrote,
  // so callers can tell them apart.
  return it == progress.end() ? std::string(PROGRESS_EMPTY_KEY) : it->second;
}

void ChatSaveData::SaveProgress(const std::string& scriptKey, const std::string& progressKey) {
  m_SaveChapterProgress.Dictionary()[scriptKey] = progressKey;
}

std::optional<std::vector<std::string>> ChatSaveData::LoadTalkOptions(const std::string& scriptKey) const {
  const auto it = m_ChatChapterTalkOptions.find(scriptKey);
  // Uses find, so a lookup adds no entry. A stored nullopt is returned as it is, which marks a
  // finished chapter.
  if (it != m_ChatChapterTalkOptions.end()) return it->second;
  return std::vector<std::string>{};
}

void ChatSaveData::SaveTalkOptions(const std::string& scriptKey, const std::string& key) {
  auto& list = m_ChatChapterTalkOptions[scriptKey];
  // The list is missing for a new entry and also after ClearData, and must exist before the search
  // below.
  if (!list) list.emplace();
  if (std::find(list->begin(), list->end(), key) == list->end()) list->push_back(key);
}

void ChatSaveData::ClearTalkOptions(const std::string& scriptKey) {
  const auto it = m_ChatChapterTalkOptions.find(scriptKey);
  // Empties an existing list but creates nothing, so a finished chapter keeps its missing list.
  if (it != m_ChatChapterTalkOptions.end() && it->second) it->second->clear();
}

void ChatSaveData::ClearData(const std::string& scriptKey) {
  m_SaveChapterProgress.Dictionary()[scriptKey] = "";
  // Resets the list but keeps the entry; erasing it would make LoadTalkOptions return an empty
  // list instead of none.
  m_ChatChapterTalkOptions[scriptKey].reset();
}

void ChatSaveData::ChangeTalkSpeed() {
  m_IsTalkSpeedUp = !m_IsTalkSpeedUp;
  // Writes the whole section, so other unsaved changes go to the file too.
  Save();
}

void ChatSaveData::ToJson(Json& json) const {
  m_SaveChapterProgress.ToJson(json["m_SaveChapterProgress"]);
  Json options = Json::array();
  for (const auto& [key, list] : m_ChatChapterTalkOptions) {
    Json entry = Json::object();
    entry["key"] = key;
    // A missing list is stored as null and an empty one as [], which FromJson turns back into the
    // same two states.
    entry["value"] = list ? Json(*list) : Json(nullptr);
    options.push_back(std::move(entry));
  }
  json["m_SaveChapterTalkOptions"]["dictionary"] = std::move(options);
  m_Filter.ToJson(json["m_Filter"]);
  json["m_IsTalkSpeedUp"] = m_IsTalkSpeedUp;
  json["m_PrevSelectGroup"] = static_cast<std::int32_t>(m_PrevSelectGroup);
}

void ChatSaveData::FromJson(const Json& json) {
  if (const auto it = json.find("m_SaveChapterProgress"); it != json.end()) m_SaveChapterProgress.FromJson(*it);
  m_ChatChapterTalkOptions.clear();
  if (const auto it = json.find("m_SaveChapterTalkOptions"); it != json.end() && it->is_object()) {
    if (const auto list = it->find("dictionary"); list != it->end() && !list->is_null()) {
      // get_ref throws when the value is not an array, and at() throws when an entry lacks its key
      // or value.
      for (const auto& entry : list->get_ref<const Json::array_t&>()) {
        auto key = entry.at("key").get<std::string>();
        std::optional<std::vector<std::string>> value;
        if (const auto& v = entry.at("value"); !v.is_null()) value = v.get<std::vector<std::string>>();
        // emplace keeps the first entry and reports false for a second one with the same key,
        // which ends the read.
        if (!m_ChatChapterTalkOptions.emplace(std::move(key), std::move(value)).second)
          throw std::invalid_argument("repeated key in a stored dictionary");
      }
    }
  }
  if (const auto it = json.find("m_Filter"); it != json.end()) m_Filter.FromJson(*it);
  ReadField(json, "m_IsTalkSpeedUp", m_IsTalkSpeedUp);
  // Read as a plain integer so the range can be checked before the cast; it starts at the default
  // group.
  std::int32_t group = static_cast<std::int32_t>(Tarsk::BAND_CATEGORY::TRUV);
  ReadField(json, "m_PrevSelectGroup", group);
  // A value outside the group categories falls back to the default group.
  const bool known = group >= 0 && group < static_cast<std::int32_t>(Tarsk::BAND_CATEGORY::NUM);
  m_PrevSelectGroup = known ? static_cast<Tarsk::BAND_CATEGORY>(group) : Tarsk::BAND_CATEGORY::TRUV;
}

}  // namespace Lumeva::Scripts::Chat
