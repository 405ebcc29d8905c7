#pragma once
// The sections that remember what the player has already seen: read notices and login-bonus
// checks, dialog flags (kept with a backup), finished navigation guides, confirmed shops and
// events, read missions, and presents and items whose expiry was announced.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class ReadSaveData {
 public:
  static constexpr std::string_view FileName = "ReadSaveData.dat";
  using IdSet = std::set<std::uint32_t>;

  struct EventLoginInfo {
    std::uint32_t m_EventId = 0;
    std::int64_t m_CheckedTime = 0;
    std::uint32_t EventId() const { return m_EventId; }
    std::int64_t CheckedTime() const { return m_CheckedTime; }
    void CheckedTime(std::int64_t value) { m_CheckedTime = value; }
  };

  static ReadSaveData Load();
  bool Save();

  std::int64_t AnnouncementUpdatedTime() const { return m_AnnouncementUpdatedTime; }
  void AnnouncementUpdatedTime(std::int64_t value) { m_AnnouncementUpdatedTime = value; }
  std::int64_t AnnouncementCheckedTime() const { return m_AnnouncementCheckedTime; }
  void AnnouncementCheckedTime(std::int64_t value) { m_AnnouncementCheckedTime = value; }
  std::int64_t LoginBonusCheckedTime() const { return m_LoginBonusCheckedTime; }
  void LoginBonusCheckedTime(std::int64_t value) { m_LoginBonusCheckedTime = value; }

  IdSet& NoticeCardIdHash() { return m_NoticeCardIdHash; }
  IdSet& NoticeGeneralIdHash() { return m_NoticeGeneralIdHash; }
  IdSet& NoticeMusicIdHash() { return m_NoticeMusicIdHash; }
  IdSet& NoticeGachaIdHash() { return m_NoticeGachaIdHash; }
  IdSet& NotifiedSerialCodeIdHash() { return m_NotifiedSerialCodeIdHash; }

  std::optional<EventLoginInfo> FindEventLoginInfo(std::uint32_t eventId) const;
  // Sets the event's checked time, appending a record when it has none. Does not save.
  void ApplyEventLoginInfo(std::uint32_t eventId, std::int64_t checkedTime);
  // Keeps only the given campaigns in the serial-code set, then saves.
  void UpdateNotifiedSerialCodeIdHash(const std::vector<std::uint32_t>& campaignIds);
  // Clears the five notice sets and saves.
  void DeleteNoticeData_Debug();

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  void PostLoad();
  void PreSave();

  std::int64_t m_AnnouncementUpdatedTime = 0;
  std::int64_t m_AnnouncementCheckedTime = 0;
  std::int64_t m_LoginBonusCheckedTime = 0;
  std::vector<EventLoginInfo> m_EventLoginBonusInfoList;
  std::vector<std::uint32_t> m_NoticeMusicIdList;
  std::vector<std::uint32_t> m_NoticeCardIdList;
  std::vector<std::uint32_t> m_NoticeGachaIdList;
  std::vector<std::uint32_t> m_NoticeGeneralIdList;
  std::vector<std::uint32_t> m_NotifiedSerialCodeIdList;
  IdSet m_NoticeCardIdHash, m_NoticeGeneralIdHash, m_NoticeMusicIdHash, m_NoticeGachaIdHash,
      m_NotifiedSerialCodeIdHash;  // in memory only
};

class DialogSaveData {
 public:
  static constexpr std::string_view FileName = "DialogSaveData.dat";
  static DialogSaveData Load();
  bool Save() const;

  std::uint32_t EventStaminaConfirmCheck() const { return m_EventStaminaConfirmCheck; }
  void EventStaminaConfirmCheck(std::uint32_t value) { m_EventStaminaConfirmCheck = value; }
  std::vector<std::uint32_t>& EventResultAnnounceCheck() { return m_EventResultAnnounceCheck; }
  std::uint32_t MemberListThumbnailSizeIndex() const { return m_MemberListThumbnailSizeIndex; }
  void MemberListThumbnailSizeIndex(std::uint32_t value) { m_MemberListThumbnailSizeIndex = value; }
  bool IsViewedAlbumDownloadNotice() const { return m_IsViewedAlbumDownloadNotice; }
  void IsViewedAlbumDownloadNotice(bool value) { m_IsViewedAlbumDownloadNotice = value; }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::uint32_t m_EventStaminaConfirmCheck = 0;
  std::vector<std::uint32_t> m_EventResultAnnounceCheck;
  std::uint32_t m_MemberListThumbnailSizeIndex = 0;
  bool m_IsViewedAlbumDownloadNotice = false;
};

class NavigationSaveData {
 public:
  static constexpr std::string_view FileName = "NavigationSaveData.dat";
  static NavigationSaveData Load();
  bool Save();
  std::set<std::string>& NavigationIdHash() { return m_NavigationIdHash; }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::string> m_NavigationIdList;
  std::set<std::string> m_NavigationIdHash;  // in memory only
};

// A section of one stored list; `Self` gives `FileName` and the stored `Key`. The members are
// defined, and instantiated for the sections below, in ReadMarkSaveData.cpp.
template <class Self, class Id>
class IdListSaveData {
 public:
  static Self Load();
  bool Save() const;
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 protected:
  std::vector<Id> m_List;
};

// Missions the mission dialog has shown as read.
class MissionSaveData : public IdListSaveData<MissionSaveData, std::uint32_t> {
 public:
  static constexpr std::string_view FileName = "MissionData.dat";
  static constexpr const char* Key = "m_ReadMissionIdList";
  std::vector<std::uint32_t>& ReadMissionIdList() { return m_List; }
};

// Presents whose coming expiry the due-date dialog has announced.
class PresentBoxSaveData : public IdListSaveData<PresentBoxSaveData, std::uint64_t> {
 public:
  static constexpr std::string_view FileName = "PresentData.dat";
  static constexpr const char* Key = "m_NotifiedExpirationPresentIdList";
  std::vector<std::uint64_t>& NotifiedExpirationPresentIdList() { return m_List; }
};

// Items whose coming expiry was announced.
class ItemSaveData : public IdListSaveData<ItemSaveData, std::uint32_t> {
 public:
  static constexpr std::string_view FileName = "ItemSaveData.dat";
  static constexpr const char* Key = "m_NotifiedExpirationItemIdList";
  std::vector<std::uint32_t>& NotifiedExpirationItemIdList() { return m_List; }
};

class BadgeAndVoiceConditionSaveData {
 public:
  static constexpr std::string_view FileName = "BadgeAndVoiceConditionSaveData.dat";
  static BadgeAndVoiceConditionSaveData Load();
  bool Save() const;
  std::vector<std::uint32_t>& ConfirmedShopIDList() { return m_ConfirmedShopIDList; }
  void ConfirmedShopIDList(std::vector<std::uint32_t> value) { m_ConfirmedShopIDList = std::move(value); }
  std::vector<std::uint32_t>& ConfirmedEventIDList() { return m_ConfirmedEventIDList; }
  void ConfirmedEventIDList(std::vector<std::uint32_t> value) { m_ConfirmedEventIDList = std::move(value); }
  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::uint32_t> m_ConfirmedShopIDList;
  std::vector<std::uint32_t> m_ConfirmedEventIDList;
};

}  // namespace Tarsk::Data::SaveData
