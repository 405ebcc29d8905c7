/*
 * Stores the local user record as one JSON section, by two write paths. Load, Save and the
 * change-only setters work directly on the main file and its backup. The access date instead goes
 * through a background write, which carries the whole record and not just the date. Both paths
 * build their JSON with ToJson, so other fields changed in memory are written along with whichever
 * value triggered the save.
 */
#include "tarsk/data/save/UserSaveData.h"

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

UserSaveData UserSaveData::Load() { return LoadWithBackup<UserSaveData>(FileName); }

bool UserSaveData::Save() const { return SaveWithBackup(*this, FileName); }

namespace {
// Shared by the change-only setters. Each passes a reference to its own private member, so this
// free function can update it without further access.
template <class V>
void SaveOnChange(UserSaveData& self, V& field, const V& value) {
  // The comparison is with memory, not the file: on a default record, SaveFavoriteMember(1001)
  // writes nothing, while SaveFavoriteMember(2) stores 2 and saves.
  if (field == value) return;
  field = value;
  self.Save();
}
}  // namespace

void UserSaveData::SaveUserId(std::uint64_t userId) { SaveOnChange(*this, m_userId, userId); }
void UserSaveData::SaveUserName(const std::string& name) { SaveOnChange(*this, m_userName, name); }
void UserSaveData::SaveFavoriteGroup(BAND_CATEGORY group) {
  // The cast gives the argument the field's stored type, which the template needs to deduce a
  // single V.
  SaveOnChange(*this, m_FavoriteGroup, static_cast<std::int32_t>(group));
}
void UserSaveData::SaveFavoriteMember(std::uint32_t charaId) { SaveOnChange(*this, m_FavoriteMember, charaId); }
void UserSaveData::SaveChatNoticeMissionId(std::uint32_t missionId) {
  SaveOnChange(*this, m_ChatNoticeMissionId, missionId);
}
void UserSaveData::SaveSkipLiveTutorial(bool skip) { SaveOnChange(*this, m_IsSkipLiveTutorial, skip); }

// Every server answer lands here: the section goes to the save writer, off the frame.
void UserSaveData::SaveLatestAccessDate(std::int64_t unixSeconds) {
  // No equality check here, so an unchanged date is written too.
  m_latestAccessDate = unixSeconds;
  Json json = Json::object();
  // The record is turned into text on the calling thread, so fields changed after this call do not
  // alter the queued write.
  ToJson(json);
  SaveDataUtil::WriteInBackground(FileName, json.dump(), true);
}

void UserSaveData::ToJson(Json& json) const {
  json["m_uuid"] = m_uuid;
  json["m_userStatus"] = m_userStatus;
  json["m_tutorialEnd"] = m_tutorialEnd;
  json["m_userId"] = m_userId;
  json["m_userName"] = m_userName;
  json["m_firstStartup"] = m_firstStartup;
  json["m_IsSkipLiveTutorial"] = m_IsSkipLiveTutorial;
  // The group is saved as its number, so renumbering the enum would change what existing files
  // mean.
  json["m_FavoriteGroup"] = m_FavoriteGroup;
  json["m_FavoriteMember"] = m_FavoriteMember;
  json["m_ChatNoticeMissionId"] = m_ChatNoticeMissionId;
  json["m_firstPayEnded"] = m_firstPayEnded;
  json["m_lastPayTime"] = m_lastPayTime;
  json["m_latestAccessDate"] = m_latestAccessDate;
}

// Each key must match its counterpart in ToJson; a key renamed on one side only would no longer
// carry its value across a save and load.
void UserSaveData::FromJson(const Json& json) {
  ReadField(json, "m_uuid", m_uuid);
  ReadField(json, "m_userStatus", m_userStatus);
  ReadField(json, "m_tutorialEnd", m_tutorialEnd);
  ReadField(json, "m_userId", m_userId);
  ReadField(json, "m_userName", m_userName);
  ReadField(json, "m_firstStartup", m_firstStartup);
  ReadField(json, "m_IsSkipLiveTutorial", m_IsSkipLiveTutorial);
  ReadField(json, "m_FavoriteGroup", m_FavoriteGroup);
  ReadField(json, "m_FavoriteMember", m_FavoriteMember);
  ReadField(json, "m_ChatNoticeMissionId", m_ChatNoticeMissionId);
  ReadField(json, "m_firstPayEnded", m_firstPayEnded);
  ReadField(json, "m_lastPayTime", m_lastPayTime);
  ReadField(json, "m_latestAccessDate", m_latestAccessDate);
}

}  // namespace Tarsk::Data::SaveData
