/*
 * Keeps each server record unchanged beside the values derived from it, so getters either read the
 * record directly or return something computed when it was set. UserData refreshes its derived
 * values on each SetUserProtocolData, and UserDetailData builds one UserData along with cards,
 * deck, groups and titles on each SetUserDetailProtocolData. Nothing is recomputed on reading, so
 * a change in the master tables shows only after the record is set again. The returned references
 * point into the object and live no longer than it does.
 */
#pragma once
// A player's profile: the server's user record with rank, experience within the rank,
// selected titles and profile visibility flags; another player's profile page with its
// cards, deck, groups and titles.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/TITLE_CATEGORY.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"

namespace Tarsk {

// A title row paired with the opening time of its release label. It has no setters and is handed
// out as a shared pointer to const, so several users can hold the same title.
class TitleData {
 public:
  // A blank title (id 0, no name, zero release time) when the id has no row.
  explicit TitleData(std::uint32_t titleId);

  // Never returns null: an unknown id gives a blank title.
  static std::shared_ptr<const TitleData> CreateSample(std::uint32_t titleId);
  static std::array<std::shared_ptr<const TitleData>, 2> CreateSample(std::uint32_t mainTitleId, std::uint32_t subTitleId);
  // The first two ids; missing ones read 0.
  static std::array<std::shared_ptr<const TitleData>, 2> CreateSample(std::span<const std::uint32_t> titleIds);

  const Tarsk::TitleMst& TitleMst() const { return *m_TitleMst; }
  const Fenlow::GameTime& ReleaseDateTime() const { return m_ReleaseDateTime; }
  // The id of the row that was found, not the one asked for: TitleData(404) reports 0 when there
  // is no row 404.
  std::uint32_t TitleId() const { return m_TitleMst->Id(); }
  const std::string& TitleName() const { return m_TitleMst->Name(); }
  TITLE_CATEGORY TitleCategory() const { return m_TitleMst->Category(); }
  std::int32_t Priority() const { return m_TitleMst->Priority(); }

 private:
  // Never null after construction, since a missing row is replaced by a blank one. The getters
  // above depend on this.
  MstPtr<Tarsk::TitleMst> m_TitleMst;
  Fenlow::GameTime m_ReleaseDateTime;
};

// Can be copied freely: the record is copied, while master rows and titles are shared between the
// copies.
class UserData {
 public:
  UserData();
  explicit UserData(const ProtocolData::User& user);

  // The one entry point that brings record, titles, rank and flags into step. Calling it on a
  // filled user may also report a rank change for tracking.
  void SetUserProtocolData(const ProtocolData::User& user);
  // Returns the record as last set, without the titles given through SetTitleProtocolData.
  ProtocolData::User ToUserProtocolData() const { return m_User; }
  // Changes the shown titles only and leaves the ids in the stored record alone. The next
  // SetUserProtocolData goes back to the titles of its own record.
  void SetTitleProtocolData(std::span<const std::uint32_t> titleIds) { m_TitleData = TitleData::CreateSample(titleIds); }
  // The guest card id of SMILE, PURE or COOL; 0 for other types.
  std::uint32_t GetFavoriteCard(CARD_TYPE type) const;

  const ProtocolData::User& User() const { return m_User; }
  std::uint64_t UserId() const { return m_User.id; }
  const std::string& UserName() const { return m_User.name; }
  const std::string& Comment() const { return m_User.comment; }
  std::uint32_t FavoriteMasterCardId() const { return m_User.favorite_master_card_id; }
  bool FavoriteCardEvolve() const { return m_User.favorite_card_evolve != 0; }
  std::uint32_t MainDeckSlot() const { return m_User.main_deck_slot; }
  std::int32_t TotalExp() const { return m_User.exp; }
  std::int64_t LastLoginTime() const { return m_User.last_login_time; }
  std::uint32_t SmileFavoriteMasterCardId() const { return m_User.guest_smile_master_card_id; }
  std::uint32_t PureFavoriteMasterCardId() const { return m_User.guest_pure_master_card_id; }
  std::uint32_t CoolFavoriteMasterCardId() const { return m_User.guest_cool_master_card_id; }
  // The profile items the player shows, as PROFILE_TYPE values.
  const std::vector<std::int32_t>& ProfileOpenList() const { return m_User.profile_settings; }
  const std::string& Birthday() const { return m_User.birthday; }
  // Constants, because these two values are not read from the user record.
  static constexpr std::uint32_t FavoriteMasterGroupId() { return 0; }
  static constexpr std::uint32_t FavoriteMasterCharacterId() { return 0; }

  // Comes from the rank table and not from the server, so it stays at the blank row's value until
  // a record is set.
  std::int32_t Rank() const { return m_UserRankMst->Rank(); }
  std::int32_t MaxRank() const { return m_MaxUserRankMst->Rank(); }
  std::uint32_t MaxFriend() const { return m_UserRankMst->MaxFriend(); }
  // True once the exp reaches the last row of the rank table.
  bool IsMaxRank() const { return m_IsMaxRank; }
  // Exp gained since the current rank began. It keeps growing at the top rank: with a last row at
  // 300, an exp of 450 gives 150.
  std::int32_t LocalExp() const { return m_LocalExp; }
  // The exp between the current rank and the next, and 0 at the top rank, where both are the same
  // row.
  std::int32_t MaxLocalExp() const { return m_MaxLocalExp; }
  // Reads 0 at the top rank, not 1, so a full gauge there has to be decided through IsMaxRank.
  float LocalExpRate() const { return m_LocalExpRate; }
  UnionValue RankRate() const { return m_RankRate; }
  // Goes negative past the last row: with that row at 300, an exp of 450 gives -150.
  std::int32_t ExpToNextRank() const { return m_ExpToNextRank; }

  // Main title first, then sub title. Neither pointer is null; an unset title is a blank one with
  // id 0.
  const std::array<std::shared_ptr<const TitleData>, 2>& Titles() const { return m_TitleData; }
  std::uint32_t TitleId() const { return m_TitleData[0]->TitleId(); }
  const std::string& TitleName() const { return m_TitleData[0]->TitleName(); }
  std::uint32_t SubTitleId() const { return m_TitleData[1]->TitleId(); }
  const std::string& SubTitleName() const { return m_TitleData[1]->TitleName(); }
  // Holds resolved ids, so a record naming only title 6 gives {6, 0}. UpdateTitle compares against
  // this to decide whether to rebuild.
  std::array<std::uint32_t, 2> TitleIdList() const { return {TitleId(), SubTitleId()}; }

  bool IsOpenUserId() const { return m_IsOpenUserId; }
  bool IsOpenLastLoginDate() const { return m_IsOpenLastLoginDate; }
  bool IsOpenClearLiveNumber() const { return m_IsOpenClearLiveNumber; }
  bool IsOpenFullComboLiveNumber() const { return m_IsOpenFullComboLiveNumber; }
  bool IsOpenAllPerfectLiveNumber() const { return m_IsOpenAllPerfectLiveNumber; }
  bool IsOpenGuestMember() const { return m_IsOpenGuestMember; }
  bool IsOpenFriendRequest() const { return m_IsOpenFriendRequest; }
  // No profile type stands for these.
  static constexpr bool IsOpenUserRank() { return false; }
  static constexpr bool IsOpenComment() { return false; }
  static constexpr bool IsOpenGroupRank() { return false; }
  static constexpr bool IsOpenFavoriteCard() { return false; }
  static constexpr bool IsOpenMainDeckParam() { return false; }
  static constexpr bool IsOpenHighScoreRate() { return false; }
  static constexpr bool IsOpenIdSearch() { return false; }
  // This and the next getter treat a nonzero linked id as the sign that the link exists.
  bool IsZOL1Migrate() const { return m_User.zol_user_id != 0; }
  bool IsQXAlignment() const { return m_User.qx_user_id != 0; }

 private:
  // These three read m_User, so it must be assigned before they run.
  void UpdateTitle();
  void UpdateUserRank();
  void UpdateOpenFlag();

  ProtocolData::User m_User;
  // None of the three is ever null. Current and next are the same row at the top rank, and the
  // current one is blank when the exp lies below the first row.
  MstPtr<UserRankMst> m_UserRankMst, m_NextUserRankMst, m_MaxUserRankMst;
  std::array<std::shared_ptr<const TitleData>, 2> m_TitleData;
  bool m_IsMaxRank = false;
  std::int32_t m_LocalExp = 0;
  std::int32_t m_MaxLocalExp = 0;
  float m_LocalExpRate = 0.0f;
  UnionValue m_RankRate = UnionValue::Zero();
  std::int32_t m_ExpToNextRank = 0;
  bool m_IsOpenUserId = false, m_IsOpenLastLoginDate = false, m_IsOpenClearLiveNumber = false,
       m_IsOpenFullComboLiveNumber = false, m_IsOpenAllPerfectLiveNumber = false, m_IsOpenGuestMember = false,
       m_IsOpenFriendRequest = false;
};

// Owns everything built from one detail record. The card pointers make it movable but not
// copyable.
class UserDetailData {
 public:
  // Runs the setter at once, because the card pointers start out null and the card getters
  // dereference them unchecked.
  explicit UserDetailData(const ProtocolData::UserDetail& detail) { SetUserDetailProtocolData(detail); }

  void SetUserDetailProtocolData(const ProtocolData::UserDetail& detail);
  ProtocolData::UserDetail ToUserDetailProtocolData() const { return m_UserDetail; }

  const Tarsk::UserData& UserData() const { return m_UserData; }
  std::uint64_t UserId() const { return m_UserData.UserId(); }
  std::int64_t LatestLoginTime() const { return m_UserData.LastLoginTime(); }
  // Keeps the unique id of the server's card, unlike the three guest cards. The reference is valid
  // until the next SetUserDetailProtocolData.
  const CardData& FavoriteCardData() const { return *m_FavoriteCardData; }
  // Friend cards: unique id 0.
  const CardData& GuestSmileCardData() const { return *m_GuestSmileCardData; }
  const CardData& GuestPureCardData() const { return *m_GuestPureCardData; }
  const CardData& GuestCoolCardData() const { return *m_GuestCoolCardData; }
  const DeckData& MainDeckData() const { return m_MainDeckData; }
  const std::vector<CardData>& MainDeckCardDataList() const { return m_MainDeckCardDataList; }
  const std::vector<GroupData>& GroupDataList() const { return m_GroupDataList; }
  // All titles listed in the detail record, in its order and with blanks for unknown ids.
  // SelectTitleDataList gives just the two on display.
  const std::vector<std::shared_ptr<const TitleData>>& TitleDataList() const { return m_TitleDataList; }
  const std::array<std::shared_ptr<const TitleData>, 2>& SelectTitleDataList() const { return m_UserData.Titles(); }
  // Taken from the record as sent, not summed from the deck's cards.
  std::int32_t MainDeckTotalStatus() const { return m_UserDetail.main_deck_detail.total_power; }
  const ProtocolData::LiveDataSummary& LiveDataSummary() const { return m_UserDetail.live_data_summary; }

 private:
  ProtocolData::UserDetail m_UserDetail;
  Tarsk::UserData m_UserData;
  std::unique_ptr<CardData> m_FavoriteCardData, m_GuestSmileCardData, m_GuestPureCardData, m_GuestCoolCardData;
  DeckData m_MainDeckData;
  std::vector<CardData> m_MainDeckCardDataList;
  std::vector<GroupData> m_GroupDataList;
  std::vector<std::shared_ptr<const TitleData>> m_TitleDataList;
};

}  // namespace Tarsk
