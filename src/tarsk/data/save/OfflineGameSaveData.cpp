/*
 * Holds the cards, titles and characters as lists merged by key, and turns the section into one
 * JSON object and back. The update methods change only the lists in memory. Save hands a copy of
 * the whole section to the background writer, which builds the text through ToJson, and loading
 * fills the lists again through FromJson.
 */
#include "tarsk/data/save/OfflineGameSaveData.h"

#include <algorithm>
#include <memory>

#include "tarsk/data/save/SaveSection.h"
#include "tarsk/records/RecordJson.h"

namespace Tarsk::Data::SaveData {

namespace {

// Wire records keep their own field names: written and read by the records' JSON helpers.
template <class T>
Json Records(const std::vector<T>& list) {
  // Each record's text is parsed again so that it nests as an object, not as a quoted string.
  // Starting from array() makes an empty list come out as [] and not null.
  Json json = Json::array();
  for (const auto& record : list) json.push_back(Json::parse(WriteJson(record)));
  return json;
}

template <class T>
void ReadRecords(const Json& json, const char* key, std::vector<T>& list) {
  // A missing key leaves the list as it was, while a present one replaces it. A value that is not
  // an array makes get_ref throw.
  const auto it = json.find(key);
  if (it == json.end()) return;
  list.clear();
  for (const auto& item : it->get_ref<const Json::array_t&>()) list.push_back(ReadJson<T>(item.dump()));
}

// Searches the stored list anew for each record, so a key repeated within one batch also ends up
// as one entry, with the last record winning. Replaced entries keep their position.
template <class T, class Same>
void Upsert(std::vector<T>& stored, const std::vector<T>& incoming, Same same) {
  for (const auto& record : incoming) {
    const auto it = std::find_if(stored.begin(), stored.end(), [&](const T& s) { return same(s, record); });
    if (it != stored.end())
      *it = record;
    else
      stored.push_back(record);
  }
}

}  // namespace

OfflineGameSaveData OfflineGameSaveData::Load() { return LoadOrDefault<OfflineGameSaveData>(FileName); }

// Thousands of cards take a frame or more to turn into text, encrypt and write: the frame only
// copies the section, and the save writer does the rest.
void OfflineGameSaveData::Save() const {
  SaveDataUtil::WriteInBackground(
      FileName,
      [copy = std::make_shared<const OfflineGameSaveData>(*this)] {
        // Runs later from the shared copy, so the caller can go on changing its own section
        // meanwhile.
        Json json = Json::object();
        copy->ToJson(json);
        return json.dump();
      },
      false);
}

void OfflineGameSaveData::UpdateCardList(const std::vector<ProtocolData::Card>& cards) {
  Upsert(m_CardList, cards, [](const auto& a, const auto& b) {
    return a.id == b.id && a.master_card_id == b.master_card_id;
  });
}

void OfflineGameSaveData::UpdateTitleList(const std::vector<std::uint32_t>& titleIds) {
  for (const auto id : titleIds)
    if (id != 0 && std::find(m_TitleList.begin(), m_TitleList.end(), id) == m_TitleList.end())
      m_TitleList.push_back(id);
}

void OfflineGameSaveData::UpdateCharacterList(const std::vector<ProtocolData::Character>& characters) {
  Upsert(m_CharacterList, characters,
         [](const auto& a, const auto& b) { return a.master_character_id == b.master_character_id; });
}

void OfflineGameSaveData::ToJson(Json& json) const {
  json["m_CardList"] = Records(m_CardList);
  json["m_TitleList"] = m_TitleList;
  json["m_CharacterList"] = Records(m_CharacterList);
  json["m_AssetHash"] = m_AssetHash;
  json["m_BuiltInAssetHash"] = m_BuiltInAssetHash;
}

void OfflineGameSaveData::FromJson(const Json& json) {
  ReadRecords(json, "m_CardList", m_CardList);
  ReadField(json, "m_TitleList", m_TitleList);
  ReadRecords(json, "m_CharacterList", m_CharacterList);
  ReadField(json, "m_AssetHash", m_AssetHash);
  ReadField(json, "m_BuiltInAssetHash", m_BuiltInAssetHash);
}

}  // namespace Tarsk::Data::SaveData
