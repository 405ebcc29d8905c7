#pragma once
// The device's local user record: identifiers, first-run flags, favourites. Kept with a backup
// copy; a damaged main file is recovered from it before a default is made.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class UserSaveData {
 public:
  static constexpr std::string_view FileName = "UserSaveData.dat";

  static UserSaveData Load();
  bool Save() const;

  const std::string& UUID() const { return m_uuid; }
  void UUID(std::string value) { m_uuid = std::move(value); }
  bool IsInit() const { return m_userStatus != 0; }
  void IsInit(bool value) { m_userStatus = value ? 1 : 0; }
  bool IsTutorialEnd() const { return m_tutorialEnd != 0; }
  void IsTutorialEnd(bool value) { m_tutorialEnd = value ? 1 : 0; }
  std::uint64_t UserID() const { return m_userId; }
  void UserID(std::uint64_t value) { m_userId = value; }
  const std::string& UserName() const { return m_userName; }
  void UserName(std::string value) { m_userName = std::move(value); }
  bool IsFirstStartup() const { return m_firstStartup; }
  void IsFirstStartup(bool value) { m_firstStartup = value; }
  bool IsSkipLiveTutorial() const { return m_IsSkipLiveTutorial; }
  void IsSkipLiveTutorial(bool value) { m_IsSkipLiveTutorial = value; }
  BAND_CATEGORY FavoriteGroup() const { return static_cast<BAND_CATEGORY>(m_FavoriteGroup); }
  void FavoriteGroup(BAND_CATEGORY value) { m_FavoriteGroup = static_cast<std::int32_t>(value); }
  std::uint32_t FavoriteMember() const { return m_FavoriteMember; }
  void FavoriteMember(std::uint32_t value) { m_FavoriteMember = value; }
  std::uint32_t ChatNoticeMissionId() const { return m_ChatNoticeMissionId; }
  void ChatNoticeMissionId(std::uint32_t value) { m_ChatNoticeMissionId = value; }
  bool IsFirstPayEnded() const { return m_firstPayEnded; }
  void IsFirstPayEnded(bool value) { m_firstPayEnded = value; }
  std::int64_t LastPayTime() const { return m_lastPayTime; }
  void LastPayTime(std::int64_t value) { m_lastPayTime = value; }
  std::int64_t LatestAccessDate() const { return m_latestAccessDate; }

  // Store and save only when the value differs from the stored one.
  void SaveUserId(std::uint64_t userId);
  void SaveUserName(const std::string& name);
  void SaveFavoriteGroup(BAND_CATEGORY group);
  void SaveFavoriteMember(std::uint32_t charaId);
  void SaveChatNoticeMissionId(std::uint32_t missionId);
  void SaveSkipLiveTutorial(bool skip);
  // Stores and saves every time, through the save writer thread (with the backup): the call
  // does not wait for the disk, and a later direct save or load of the section waits for it.
  void SaveLatestAccessDate(std::int64_t unixSeconds);

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::string m_uuid;
  std::int32_t m_userStatus = 0;
  std::int32_t m_tutorialEnd = 0;
  std::uint64_t m_userId = 0;
  std::string m_userName;
  bool m_firstStartup = false;
  bool m_IsSkipLiveTutorial = false;
  std::int32_t m_FavoriteGroup = 0;
  std::uint32_t m_FavoriteMember = 1001;
  std::uint32_t m_ChatNoticeMissionId = 0;
  bool m_firstPayEnded = false;
  std::int64_t m_lastPayTime = 0;
  std::int64_t m_latestAccessDate = 0;
};

}  // namespace Tarsk::Data::SaveData
