#pragma once
// What the friend screen holds of its four lists (friends, sent requests, received requests,
// search results): the rows loaded so far per relation, the next page of each tab, the
// loaded flags, and the shown list made of the loaded rows by the favourite and group/member
// filters and the sort. Kept apart from the screen's controls so its rules can be checked on
// their own.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/save/ScreenMarkSaveData.h"
#include "tarsk/enums/FRIEND_STATUS.h"

namespace Lumeva {

using FriendPtr = std::shared_ptr<const Tarsk::FriendData>;

class FriendListState {
 public:
  enum class TabType : std::int32_t { MyFriend = 0, Request = 1, Pending = 2, FriendSearch = 3 };
  enum class SortType : std::int32_t { LastLogin = 0, Rank = 1 };
  static constexpr int kTabCount = 4;
  static constexpr int kPageSize = 20;  // FRIEND_GET_COUNT

  // Loaded flags: a first page and all pages of each tab.
  enum LoadedFlag : std::int32_t {
    IsFirstLoadedFriendDataList = 1,
    IsLoadedFriendDataList = 2,
    IsFirstLoadedRequestDataList = 4,
    IsLoadedRequestDataList = 8,
    IsFirstLoadedPendingDataList = 16,
    IsLoadedPendingDataList = 32,
    IsFirstLoadedFriendSearchDataList = 64,
    IsLoadedFriendSearchDataList = 128,
  };

  // The relation a tab shows (NONE for any other index), its flags, its empty-list text id
  // and the constant id of its count maximum ("" for the friend tab, whose maximum is the
  // player's rank's).
  static Tarsk::FRIEND_STATUS StatusOfTab(int tab);
  static int TabOfStatus(Tarsk::FRIEND_STATUS status);  // -1 for NONE
  static std::int32_t FirstFlagOf(Tarsk::FRIEND_STATUS status);
  static std::int32_t AllFlagOf(Tarsk::FRIEND_STATUS status);
  static const char* EmptyTextIdOf(int tab);
  // Whether scrolling to row `index` of a shown list of `shownSize` rows loads the next page:
  // 2 rows before the end of each page of 20; never for fewer than 2 rows.
  static bool IsTriggerIndex(int index, int shownSize);

  // Everything dropped, every tab back at page 1.
  void Reset();

  int CurrentTab() const { return m_CurrentTab; }
  Tarsk::FRIEND_STATUS CurrentStatus() const { return StatusOfTab(m_CurrentTab); }
  void SetCurrentTab(int tab) { m_CurrentTab = tab; }

  // The next page each tab asks for; every tab counts its own pages.
  std::int32_t NextPage(Tarsk::FRIEND_STATUS status) const;
  void ResetPage(Tarsk::FRIEND_STATUS status);

  void ClearLoadedFlg() { m_LoadedFlg = 0; }
  void SetLoadedFlg(std::int32_t flags) { m_LoadedFlg |= flags; }
  bool IsLoadedFlg(std::int32_t flags) const { return (m_LoadedFlg & flags) != 0; }
  bool IsAllLoadedFlg(Tarsk::FRIEND_STATUS status) const { return IsLoadedFlg(AllFlagOf(status)); }
  std::int32_t LoadedFlg() const { return m_LoadedFlg; }

  // Stores a page answered for `status`: its page counter moves on, its first-page flag is
  // set and its all-pages flag too for a page shorter than 20; rows of another relation and
  // repeated users are dropped (search results are kept as answered).
  void SetFriendList(Tarsk::FRIEND_STATUS status, const std::vector<Tarsk::FriendData>& rows);
  const std::vector<FriendPtr>& Loaded(Tarsk::FRIEND_STATUS status) const;
  void ClearLoaded(Tarsk::FRIEND_STATUS status);
  // Patches after an operation: rows of a user leave a list; a copy with another relation
  // joins one.
  void RemoveUser(Tarsk::FRIEND_STATUS status, std::uint64_t userId);
  void AppendAs(Tarsk::FRIEND_STATUS status, const Tarsk::FriendData& row);

  // Filters and order.
  bool IsRefineFavorite() const { return m_IsRefineFavorite; }
  void SetRefineFavorite(bool value) { m_IsRefineFavorite = value; }
  SortType Sort() const { return m_SortType; }
  void SetSort(SortType value) { m_SortType = value; }
  bool IsAscendingOrder() const { return m_IsAscendingOrder; }
  void SetAscendingOrder(bool value) { m_IsAscendingOrder = value; }
  // The saved favourites and group/member settings the shown list is made by.
  void SetSaved(Tarsk::Data::SaveData::FriendSaveData* saved) { m_Saved = saved; }

  // The shown list of the current tab. Without `isReset` nothing is done while it was made for
  // the current tab and page. With `isAddLoad` loaded rows not shown yet are appended in
  // server order; otherwise it is made anew by the filters and the sort.
  void CheckCurrentFriendRefineList(bool isReset, bool isAddLoad);
  const std::vector<FriendPtr>& Shown() const { return m_Shown; }
  void InvalidateShown() { m_ShownTab = m_ShownPage = -1; }

  // The rules themselves, for any rows.
  // Keeps a row when the group settings are not mixed (all checked or all unchecked) or a
  // checked group is the group of the row's favourite card; then the same for members by the
  // card's character. A row without a card passes only unmixed settings.
  static bool PassesRefineFilter(const Tarsk::FriendData& row,
                                 const std::vector<Tarsk::Data::SaveData::FriendSaveData::FriendRefineBandSetting>& bands,
                                 const std::vector<Tarsk::Data::SaveData::FriendSaveData::FriendRefineMemberSetting>& members);
  static void SortRows(std::vector<FriendPtr>& rows, SortType sort, bool ascending);

 private:
  std::vector<FriendPtr>& List(Tarsk::FRIEND_STATUS status);

  int m_CurrentTab = 0;
  std::map<Tarsk::FRIEND_STATUS, std::vector<FriendPtr>> m_LoadedList;
  std::map<Tarsk::FRIEND_STATUS, std::int32_t> m_NextPage;
  std::int32_t m_LoadedFlg = 0;
  std::vector<FriendPtr> m_Shown;
  int m_ShownTab = -1;
  int m_ShownPage = -1;
  bool m_IsRefineFavorite = false;
  SortType m_SortType = SortType::LastLogin;
  bool m_IsAscendingOrder = true;
  Tarsk::Data::SaveData::FriendSaveData* m_Saved = nullptr;
};

}  // namespace Lumeva
