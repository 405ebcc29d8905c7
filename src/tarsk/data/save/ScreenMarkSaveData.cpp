/*
 * Turns the screen marks and settings into JSON and back, and ties each section to the save store.
 * A load runs through LoadOrDefault, which parses the stored text and calls FromJson on a freshly
 * constructed record; a save calls ToJson and writes the result. The keys in the two methods of a
 * section must stay equal, since stored files are read by them. ShopSaveData has its own Load and
 * Save because its sets must be copied into lists before the JSON is made.
 */
#include "tarsk/data/save/ScreenMarkSaveData.h"

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

namespace {

// Reads a stored array of records, each through `read`.
template <class T, class Read>
void ReadList(const Json& json, const char* key, std::vector<T>& list, Read read) {
  const auto it = json.find(key);
  // A missing key leaves the list as constructed; a key that is present replaces the whole list,
  // even with an empty one.
  if (it == json.end()) return;
  list.clear();
  // get_ref throws when the value is not an array, null included. SaveDataUtil::Parse catches that
  // and answers none, so the section loads as its default. Iterating the value directly would take
  // null for an empty list.
  for (const auto& item : it->get_ref<const Json::array_t&>()) {
    // Value-initialised, so a field the item lacks keeps its default, such as 0 or false.
    T record{};
    read(item, record);
    list.push_back(std::move(record));
  }
}

}  // namespace

template <class Self>
Self PlainSection<Self>::Load() {
  return LoadOrDefault<Self>(Self::FileName);
}

// Self derives from PlainSection<Self>, which makes the downcast valid; it is needed because
// ToJson belongs to Self.
template <class Self>
bool PlainSection<Self>::Save() const {
  return SaveDataUtil::Save(static_cast<const Self&>(*this), Self::FileName);
}

// The bodies of Load and Save are visible only in this file, so each section needs its line here.
// Without it, callers elsewhere compile but fail to link.
template class PlainSection<CardSaveData>;
template class PlainSection<DeckSaveData>;
template class PlainSection<FriendSaveData>;
template class PlainSection<AdventureSaveData>;

void CardSaveData::ToJson(Json& json) const {
  json["m_ViewCardIdList"] = m_ViewCardIdList;
  json["m_BeforeRecommendId"] = m_BeforeRecommendId;
  json["m_FavoriteCardIdList"] = m_FavoriteCardIdList;
}

void CardSaveData::FromJson(const Json& json) {
  ReadField(json, "m_ViewCardIdList", m_ViewCardIdList);
  ReadField(json, "m_BeforeRecommendId", m_BeforeRecommendId);
  ReadField(json, "m_FavoriteCardIdList", m_FavoriteCardIdList);
}

void DeckSaveData::ToJson(Json& json) const {
  // Starting from an explicit array stores an empty list as [] and not as null, which ReadList
  // would refuse.
  Json list = Json::array();
  for (const auto& d : m_DeckNameList) list.push_back(Json{{"m_deckSlot", d.m_deckSlot}, {"m_deckName", d.m_deckName}});
  json["m_DeckNameList"] = std::move(list);
}

void DeckSaveData::FromJson(const Json& json) {
  ReadList(json, "m_DeckNameList", m_DeckNameList, [](const Json& item, DeckNameData& d) {
    ReadField(item, "m_deckSlot", d.m_deckSlot);
    ReadField(item, "m_deckName", d.m_deckName);
  });
}

void FriendSaveData::ToJson(Json& json) const {
  json["m_viewedFriendIdList"] = m_viewedFriendIdList;
  json["m_goodFriendIdList"] = m_goodFriendIdList;
  Json bands = Json::array();
  for (const auto& b : m_friendRefineBandSettingList) bands.push_back(Json{{"GroupId", b.GroupId}, {"IsCheck", b.IsCheck}});
  json["m_friendRefineBandSettingList"] = std::move(bands);
  Json members = Json::array();
  for (const auto& m : m_friendRefineMemberSettingList)
    members.push_back(Json{{"CharacterId", m.CharacterId}, {"IsCheck", m.IsCheck}});
  json["m_friendRefineMemberSettingList"] = std::move(members);
}

void FriendSaveData::FromJson(const Json& json) {
  ReadField(json, "m_viewedFriendIdList", m_viewedFriendIdList);
  ReadField(json, "m_goodFriendIdList", m_goodFriendIdList);
  ReadList(json, "m_friendRefineBandSettingList", m_friendRefineBandSettingList,
           [](const Json& item, FriendRefineBandSetting& b) {
             ReadField(item, "GroupId", b.GroupId);
             ReadField(item, "IsCheck", b.IsCheck);
           });
  ReadList(json, "m_friendRefineMemberSettingList", m_friendRefineMemberSettingList,
           [](const Json& item, FriendRefineMemberSetting& m) {
             ReadField(item, "CharacterId", m.CharacterId);
             ReadField(item, "IsCheck", m.IsCheck);
           });
}

void AdventureSaveData::ToJson(Json& json) const {
  json["m_AutoPlay"] = m_AutoPlay;
  // Stored files carry this exact key. Under any other spelling, FromJson would find nothing in
  // them and leave the flag at 0.
  json["m_Qiuck"] = m_Qiuck;
}

void AdventureSaveData::FromJson(const Json& json) {
  ReadField(json, "m_AutoPlay", m_AutoPlay);
  ReadField(json, "m_Qiuck", m_Qiuck);
}

ShopSaveData ShopSaveData::Load() { return LoadOrDefault<ShopSaveData>(FileName); }

// Not const, because it first refreshes the lists from the sets; ToJson writes only the lists, so
// a mark added to a set would otherwise be lost. Sets iterate in ascending order, so {5, 4} is
// stored as [4,5].
bool ShopSaveData::Save() {
  m_ReadOrnamentShopIdList.assign(ReadOrnamentShopIdHash.begin(), ReadOrnamentShopIdHash.end());
  m_ReadMusicShopIdList.assign(ReadMusicShopIdHash.begin(), ReadMusicShopIdHash.end());
  m_ReadExchangeIdList.assign(ReadExchangeIdHash.begin(), ReadExchangeIdHash.end());
  return SaveDataUtil::Save(*this, FileName);
}

void ShopSaveData::ToJson(Json& json) const {
  json["m_ReadOrnamentShopIdList"] = m_ReadOrnamentShopIdList;
  json["m_ReadMusicShopIdList"] = m_ReadMusicShopIdList;
  json["m_ReadExchangeIdList"] = m_ReadExchangeIdList;
}

void ShopSaveData::FromJson(const Json& json) {
  ReadField(json, "m_ReadOrnamentShopIdList", m_ReadOrnamentShopIdList);
  ReadField(json, "m_ReadMusicShopIdList", m_ReadMusicShopIdList);
  ReadField(json, "m_ReadExchangeIdList", m_ReadExchangeIdList);
  // The sets are rebuilt last, from the lists just read. A repeated id in the text collapses to
  // one entry, and a missing key gives an empty set.
  ReadOrnamentShopIdHash = {m_ReadOrnamentShopIdList.begin(), m_ReadOrnamentShopIdList.end()};
  ReadMusicShopIdHash = {m_ReadMusicShopIdList.begin(), m_ReadMusicShopIdList.end()};
  ReadExchangeIdHash = {m_ReadExchangeIdList.begin(), m_ReadExchangeIdList.end()};
}

}  // namespace Tarsk::Data::SaveData
