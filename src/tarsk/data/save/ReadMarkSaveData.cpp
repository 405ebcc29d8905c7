/*
 * Keeps ids and check times in several small save sections. Where ids are held in sets, the file
 * stores them as lists: loading fills the sets from the lists, and saving rebuilds the lists from
 * the sets. Between the two the sets are the ones to change, since edits to the lists are
 * overwritten on save. The sections that consist of a single id list share one template, and the
 * dialog section uses the load and save pair with a backup.
 */
#include "tarsk/data/save/ReadMarkSaveData.h"

#include <algorithm>

#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

namespace {
// Clearing first makes a repeated call harmless, and duplicates in the list collapse: 5, 5, 6
// gives a set of 5 and 6.
template <class Set, class List>
void Fill(Set& set, const List& list) {
  set.clear();
  set.insert(list.begin(), list.end());
}
template <class List, class Set>
void Store(List& list, const Set& set) {
  list.assign(set.begin(), set.end());
}
}  // namespace

ReadSaveData ReadSaveData::Load() {
  auto record = LoadOrDefault<ReadSaveData>(FileName);
  // FromJson ends with the same step, but a default record need not have passed through it.
  // Running it twice gives the same sets.
  record.PostLoad();
  return record;
}

// Not const, because the lists are rebuilt first. ToJson reads only the lists, so without PreSave
// ids added to the sets would be missing from the file.
bool ReadSaveData::Save() {
  PreSave();
  return SaveDataUtil::Save(*this, FileName);
}

void ReadSaveData::PostLoad() {
  Fill(m_NoticeCardIdHash, m_NoticeCardIdList);
  Fill(m_NoticeGeneralIdHash, m_NoticeGeneralIdList);
  Fill(m_NoticeMusicIdHash, m_NoticeMusicIdList);
  Fill(m_NoticeGachaIdHash, m_NoticeGachaIdList);
  Fill(m_NotifiedSerialCodeIdHash, m_NotifiedSerialCodeIdList);
}

void ReadSaveData::PreSave() {
  Store(m_NoticeCardIdList, m_NoticeCardIdHash);
  Store(m_NoticeGeneralIdList, m_NoticeGeneralIdHash);
  Store(m_NoticeMusicIdList, m_NoticeMusicIdHash);
  Store(m_NoticeGachaIdList, m_NoticeGachaIdHash);
  Store(m_NotifiedSerialCodeIdList, m_NotifiedSerialCodeIdHash);
}

// Returns a copy, so changing the result does not change the stored entry; ApplyEventLoginInfo
// does that.
std::optional<ReadSaveData::EventLoginInfo> ReadSaveData::FindEventLoginInfo(std::uint32_t eventId) const {
  const auto it = std::find_if(m_EventLoginBonusInfoList.begin(), m_EventLoginBonusInfoList.end(),
                               [&](const EventLoginInfo& info) { return info.m_EventId == eventId; });
  if (it == m_EventLoginBonusInfoList.end()) return std::nullopt;
  return *it;
}

// Updates the event's entry or appends one. With event 7 at time 100, applying 7 and 200 changes
// that entry, while applying 8 and 300 adds a second. Times are not compared, so an earlier one
// also overwrites.
void ReadSaveData::ApplyEventLoginInfo(std::uint32_t eventId, std::int64_t checkedTime) {
  for (auto& info : m_EventLoginBonusInfoList)
    if (info.m_EventId == eventId) {
      info.m_CheckedTime = checkedTime;
      return;
    }
  m_EventLoginBonusInfoList.push_back({eventId, checkedTime});
}

// Drops the ids that are not in the given list and adds none: 1, 2, 3 with a list of 2, 4 leaves
// only 2. An empty list clears the set. The section is saved even if nothing was dropped.
void ReadSaveData::UpdateNotifiedSerialCodeIdHash(const std::vector<std::uint32_t>& campaignIds) {
  const std::set<std::uint32_t> keep(campaignIds.begin(), campaignIds.end());
  std::erase_if(m_NotifiedSerialCodeIdHash, [&](std::uint32_t id) { return !keep.contains(id); });
  Save();
}

// Empties the five id sets and saves them. The check times and the event login entries stay.
void ReadSaveData::DeleteNoticeData_Debug() {
  for (IdSet* set : {&m_NoticeCardIdHash, &m_NoticeGeneralIdHash, &m_NoticeMusicIdHash, &m_NoticeGachaIdHash,
                     &m_NotifiedSerialCodeIdHash})
    set->clear();
  Save();
}

void ReadSaveData::ToJson(Json& json) const {
  json["m_AnnouncementUpdatedTime"] = m_AnnouncementUpdatedTime;
  json["m_AnnouncementCheckedTime"] = m_AnnouncementCheckedTime;
  json["m_LoginBonusCheckedTime"] = m_LoginBonusCheckedTime;
  // Starting from array() stores an empty list as [] and not null.
  Json infos = Json::array();
  for (const auto& info : m_EventLoginBonusInfoList)
    infos.push_back(Json{{"m_EventId", info.m_EventId}, {"m_CheckedTime", info.m_CheckedTime}});
  json["m_EventLoginBonusInfoList"] = std::move(infos);
  json["m_NoticeMusicIdList"] = m_NoticeMusicIdList;
  json["m_NoticeCardIdList"] = m_NoticeCardIdList;
  json["m_NoticeGachaIdList"] = m_NoticeGachaIdList;
  json["m_NoticeGeneralIdList"] = m_NoticeGeneralIdList;
  json["m_NotifiedSerialCodeIdList"] = m_NotifiedSerialCodeIdList;
}

void ReadSaveData::FromJson(const Json& json) {
  ReadField(json, "m_AnnouncementUpdatedTime", m_AnnouncementUpdatedTime);
  ReadField(json, "m_AnnouncementCheckedTime", m_AnnouncementCheckedTime);
  ReadField(json, "m_LoginBonusCheckedTime", m_LoginBonusCheckedTime);
  // A missing key keeps the current entries; a present one replaces them all.
  if (const auto it = json.find("m_EventLoginBonusInfoList"); it != json.end()) {
    m_EventLoginBonusInfoList.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
      // A new object for each item keeps a missing field from taking over the previous item's
      // value.
      EventLoginInfo info;
      ReadField(item, "m_EventId", info.m_EventId);
      ReadField(item, "m_CheckedTime", info.m_CheckedTime);
      m_EventLoginBonusInfoList.push_back(info);
    }
  }
  ReadField(json, "m_NoticeMusicIdList", m_NoticeMusicIdList);
  ReadField(json, "m_NoticeCardIdList", m_NoticeCardIdList);
  ReadField(json, "m_NoticeGachaIdList", m_NoticeGachaIdList);
  ReadField(json, "m_NoticeGeneralIdList", m_NoticeGeneralIdList);
  ReadField(json, "m_NotifiedSerialCodeIdList", m_NotifiedSerialCodeIdList);
  // The sets must follow the lists just read, or the next save would overwrite those lists with
  // old ids.
  PostLoad();
}

// Goes with SaveWithBackup below; the two have to be changed together.
DialogSaveData DialogSaveData::Load() { return LoadWithBackup<DialogSaveData>(FileName); }

bool DialogSaveData::Save() const { return SaveWithBackup(*this, FileName); }

void DialogSaveData::ToJson(Json& json) const {
  json["m_EventStaminaConfirmCheck"] = m_EventStaminaConfirmCheck;
  json["m_EventResultAnnounceCheck"] = m_EventResultAnnounceCheck;
  json["m_MemberListThumbnailSizeIndex"] = m_MemberListThumbnailSizeIndex;
  json["m_IsViewedAlbumDownloadNotice"] = m_IsViewedAlbumDownloadNotice;
}

void DialogSaveData::FromJson(const Json& json) {
  ReadField(json, "m_EventStaminaConfirmCheck", m_EventStaminaConfirmCheck);
  ReadField(json, "m_EventResultAnnounceCheck", m_EventResultAnnounceCheck);
  ReadField(json, "m_MemberListThumbnailSizeIndex", m_MemberListThumbnailSizeIndex);
  ReadField(json, "m_IsViewedAlbumDownloadNotice", m_IsViewedAlbumDownloadNotice);
}

NavigationSaveData NavigationSaveData::Load() {
  auto record = LoadOrDefault<NavigationSaveData>(FileName);
  // FromJson of this section reads only the list, so the set is filled here.
  Fill(record.m_NavigationIdHash, record.m_NavigationIdList);
  return record;
}

bool NavigationSaveData::Save() {
  // The file holds the list, so it has to take over the set's ids before the write.
  Store(m_NavigationIdList, m_NavigationIdHash);
  return SaveDataUtil::Save(*this, FileName);
}

void NavigationSaveData::ToJson(Json& json) const { json["m_NavigationIdList"] = m_NavigationIdList; }

void NavigationSaveData::FromJson(const Json& json) { ReadField(json, "m_NavigationIdList", m_NavigationIdList); }

template <class Self, class Id>
Self IdListSaveData<Self, Id>::Load() {
  return LoadOrDefault<Self>(Self::FileName);
}

template <class Self, class Id>
bool IdListSaveData<Self, Id>::Save() const {
  // The cast gives the save helper the derived type. It is valid because each section passes
  // itself as Self. FileName and Key also come from Self.
  return SaveDataUtil::Save(static_cast<const Self&>(*this), Self::FileName);
}

template <class Self, class Id>
void IdListSaveData<Self, Id>::ToJson(Json& json) const {
  json[Self::Key] = m_List;
}

template <class Self, class Id>
void IdListSaveData<Self, Id>::FromJson(const Json& json) {
  ReadField(json, Self::Key, m_List);
}

// The template's members are defined in this source file, so a new section of this kind needs its
// own line here to link. Present box ids are 64 bits wide, the other two 32.
template class IdListSaveData<MissionSaveData, std::uint32_t>;
template class IdListSaveData<PresentBoxSaveData, std::uint64_t>;
template class IdListSaveData<ItemSaveData, std::uint32_t>;

BadgeAndVoiceConditionSaveData BadgeAndVoiceConditionSaveData::Load() {
  return LoadOrDefault<BadgeAndVoiceConditionSaveData>(FileName);
}

bool BadgeAndVoiceConditionSaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

void BadgeAndVoiceConditionSaveData::ToJson(Json& json) const {
  json["m_ConfirmedShopIDList"] = m_ConfirmedShopIDList;
  json["m_ConfirmedEventIDList"] = m_ConfirmedEventIDList;
}

// The two lists are read independently, so a file with only one of the keys still fills that one.
void BadgeAndVoiceConditionSaveData::FromJson(const Json& json) {
  ReadField(json, "m_ConfirmedShopIDList", m_ConfirmedShopIDList);
  ReadField(json, "m_ConfirmedEventIDList", m_ConfirmedEventIDList);
}

}  // namespace Tarsk::Data::SaveData
