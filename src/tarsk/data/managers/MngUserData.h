#pragma once
// The player's profile (one UserData from the last pushed user record), the bond points per
// character, the server's start time, and the profile calls of the server API.

#include <array>
#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class RecvUserDetailR;

class MngUserData {
 public:
  // What SendUserUpdate changes; an empty text or an id of 0 keeps the current value.
  struct UserUpdateOption {
    std::string name;
    std::string comment;
    std::uint32_t favorite_master_card_id = 0;
    std::uint32_t guest_smile_master_card_id = 0;
    std::uint32_t guest_pure_master_card_id = 0;
    std::uint32_t guest_cool_master_card_id = 0;
  };

  // Where a pushed user's rank is reported (the platform achievements); until the client
  // installs it, a report is logged as not sent.
  using RankReporter = System::Action<std::int32_t>;
  static void SetAchievementRankReporter(RankReporter reporter);

  static const Tarsk::UserData& UserData();
  static void UserData(Tarsk::UserData value);
  static const Fenlow::GameTime& StartTime();
  static void StartTime(Fenlow::GameTime value);
  static ManagerUpdateEvent& OnUpdateUserData();

  // Profile values of UserData.
  static std::uint64_t UserId() { return UserData().UserId(); }
  static const std::string& UserName() { return UserData().UserName(); }
  static const std::string& Comment() { return UserData().Comment(); }
  static const std::array<std::shared_ptr<const Tarsk::TitleData>, 2>& TitleDataList() { return UserData().Titles(); }
  static const Tarsk::TitleData& TitleData() { return *TitleDataList()[0]; }
  static std::uint32_t TitleId() { return UserData().TitleId(); }
  static const std::string& TitleName() { return UserData().TitleName(); }
  static const Tarsk::TitleData& SubTitleData() { return *TitleDataList()[1]; }
  static std::uint32_t SubTitleId() { return UserData().SubTitleId(); }
  static const std::string& SubTitleName() { return UserData().SubTitleName(); }
  static std::uint32_t FavoriteMasterCardId() { return UserData().FavoriteMasterCardId(); }
  static bool FavoriteCardEvolve() { return UserData().FavoriteCardEvolve(); }
  static std::uint32_t FavoriteMasterGroupId() { return Tarsk::UserData::FavoriteMasterGroupId(); }
  static std::uint32_t FavoriteMasterCharacterId() { return Tarsk::UserData::FavoriteMasterCharacterId(); }
  static std::uint32_t MainDeckSlot() { return UserData().MainDeckSlot(); }
  static std::int32_t TotalExp() { return UserData().TotalExp(); }
  static std::int32_t Rank() { return UserData().Rank(); }
  static std::int32_t MaxRank() { return UserData().MaxRank(); }
  static bool IsMaxRank() { return UserData().IsMaxRank(); }
  static std::int32_t LocalExp() { return UserData().LocalExp(); }
  static std::int32_t MaxLocalExp() { return UserData().MaxLocalExp(); }
  static float LocalExpRate() { return UserData().LocalExpRate(); }
  static UnionValue RankRate() { return UserData().RankRate(); }
  static std::int32_t ExpToNextRank() { return UserData().ExpToNextRank(); }
  static std::uint32_t MaxFriend() { return UserData().MaxFriend(); }
  static const std::vector<std::int32_t>& ProfileOpenList() { return UserData().ProfileOpenList(); }
  static bool IsOpenUserId() { return UserData().IsOpenUserId(); }
  static bool IsOpenUserRank() { return Tarsk::UserData::IsOpenUserRank(); }
  static bool IsOpenComment() { return Tarsk::UserData::IsOpenComment(); }
  static bool IsOpenGroupRank() { return Tarsk::UserData::IsOpenGroupRank(); }
  static bool IsOpenFavoriteCard() { return Tarsk::UserData::IsOpenFavoriteCard(); }
  static bool IsOpenLastLoginDate() { return UserData().IsOpenLastLoginDate(); }
  static bool IsOpenMainDeckParam() { return Tarsk::UserData::IsOpenMainDeckParam(); }
  static bool IsOpenClearLiveNumber() { return UserData().IsOpenClearLiveNumber(); }
  static bool IsOpenFullComboLiveNumber() { return UserData().IsOpenFullComboLiveNumber(); }
  static bool IsOpenAllPerfectiveNumber() { return UserData().IsOpenAllPerfectLiveNumber(); }
  static bool IsOpenHighScoreRate() { return Tarsk::UserData::IsOpenHighScoreRate(); }
  static bool IsOpenGuestMember() { return UserData().IsOpenGuestMember(); }
  static bool IsOpenIdSearch() { return Tarsk::UserData::IsOpenIdSearch(); }
  static bool IsOpenFriendRequest() { return UserData().IsOpenFriendRequest(); }
  static bool IsZOL1Migrate() { return UserData().IsZOL1Migrate(); }
  static bool IsQXAlignment() { return UserData().IsQXAlignment(); }
  static const std::string& Birthday() { return UserData().Birthday(); }
  static std::int64_t LastLoginTime() { return UserData().LastLoginTime(); }
  // A finished first-run setup: the favourite card is chosen.
  static bool IsUserInitialized() { return FavoriteMasterCardId() != 0; }

  static void Init();
  static void CreateWithMst() {}
  // Pushes a copy of the user record with `exp` more experience through the protocol's user
  // update, as if the server had sent it.
  static void AddExp(std::int32_t exp);
  static BAND_CATEGORY GetFavoriteBandCategory();
  static std::string GetFavoriteBandName();
  static std::string GetFavoriteMemberName();
  static std::uint64_t GetKizunaPoint(std::uint32_t characterId);
  static const std::map<std::uint32_t, std::uint64_t>& CharacterKizunaDict();

  // Handlers of the protocol's pushes (also called directly by the account dialogs).
  static void UpdateUserProtocolData(const ProtocolData::User& user);
  static void UpdateCharacterProtocolData(const std::vector<ProtocolData::Character>& characters);
  static void UpdateStartTime(std::int64_t unixTime);
  // Rebuilds the bond points from the offline game save (offline boot).
  static void SetupCharacterKizunaDict_Offline();
  // Takes the list as the selected titles only when it holds both current title ids.
  static void UpdateUserTitleProtocolData(const std::vector<std::uint32_t>& titleIdList);

  // Server calls. Without an error callback nothing of the caller runs on a failed answer.
  static void SendSetTitles(const std::vector<std::uint32_t>& titleIds, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendSetFavoriteCard(std::uint32_t cardId, std::int32_t favoriteCardEvolve, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendProfileSettings(const std::vector<std::int32_t>& profileSettings, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Fills the option's kept values with the current ones (the caller sees what was sent).
  static void SendUserUpdate(UserUpdateOption& option, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendTutorialUserName(const std::string& name, System::Action<> onComplete, System::Action<> onError);
  static void SendGetUserDetail(const std::vector<std::uint64_t>& userIdList,
                                System::Action<const RecvUserDetailR&> onSuccess, System::Action<RESULT_CODE> onError = nullptr);
  static void SendUserBirthdayUpdate(const std::string& birthday, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendSetFavoriteBand(std::uint32_t groupId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendSetFavoriteMember(std::uint32_t characterId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // Installs UserRankPort's rank source.
  static void InstallPorts();
};

}  // namespace Tarsk
