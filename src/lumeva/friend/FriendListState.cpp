/*
 * Keeps the rows loaded for each relation and derives from them one shown list for the current
 * tab. A page answer enters through SetFriendList, which moves the page counter, sets the loaded
 * flags and cleans the list. CheckCurrentFriendRefineList then rebuilds or extends the shown list,
 * unless it was already made for the same tab and page. Methods that change loaded rows end by
 * invalidating that record, so the next check does its work again. Loaded and shown lists share
 * the same immutable row objects.
 */
#include "lumeva/friend/FriendListState.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace Lumeva {

using Tarsk::FRIEND_STATUS;
using Tarsk::FriendData;

namespace {

// The position in this table is the tab number and, through TabOfStatus, also picks the flag bits,
// so its order must stay in step with TabType and LoadedFlag.
constexpr FRIEND_STATUS kFriendTabStatuses[FriendListState::kTabCount] = {FRIEND_STATUS::FRIEND, FRIEND_STATUS::REQUEST,
                                                                          FRIEND_STATUS::PENDING, FRIEND_STATUS::FRIEND_SEARCH};
constexpr const char* kFriendEmptyTextIds[FriendListState::kTabCount] = {"Friend_MyFriendEmpty", "Friend_RequestEmpty",
                                                                         "Friend_PendingEmpty", "Friend_FriendSearchEmpty"};

// A player who hides the last login counts as time 0 and so sorts as the oldest.
std::int64_t ShownLastLogin(const FriendData& row) { return row.UserData.IsOpenLastLoginDate() ? row.LatestLoginTime() : 0; }

// Whether a setting list narrows at all: some entries checked and some not.
template <class Setting>
bool IsMixed(const std::vector<Setting>& settings) {
  const auto checked = std::count_if(settings.begin(), settings.end(), [](const Setting& s) { return s.IsCheck; });
  // With three settings, one or two checked is mixed; none or all three is not. An empty list
  // counts 0 checked and is not mixed either.
  return checked != 0 && checked != static_cast<std::ptrdiff_t>(settings.size());
}

}  // namespace

FRIEND_STATUS FriendListState::StatusOfTab(int tab) {
  return tab >= 0 && tab < kTabCount ? kFriendTabStatuses[tab] : FRIEND_STATUS::NONE;
}

int FriendListState::TabOfStatus(FRIEND_STATUS status) {
  for (int tab = 0; tab < kTabCount; ++tab)
    if (kFriendTabStatuses[tab] == status) return tab;
  return -1;
}

std::int32_t FriendListState::FirstFlagOf(FRIEND_STATUS status) {
  const int tab = TabOfStatus(status);
  // Two bits per tab: PENDING is tab 2, so this gives 1 << 4 = 16 and AllFlagOf gives 2 << 4 = 32.
  // An unknown relation gives 0, which sets nothing and tests as not loaded.
  return tab < 0 ? 0 : 1 << (2 * tab);
}

std::int32_t FriendListState::AllFlagOf(FRIEND_STATUS status) {
  const int tab = TabOfStatus(status);
  return tab < 0 ? 0 : 2 << (2 * tab);
}

const char* FriendListState::EmptyTextIdOf(int tab) { return tab >= 0 && tab < kTabCount ? kFriendEmptyTextIds[tab] : kFriendEmptyTextIds[0]; }

bool FriendListState::IsTriggerIndex(int index, int shownSize) {
  if (shownSize < 2 || index < 0) return false;
  // For 40 shown rows 38 % 20 is 18, so rows 18 and 38 trigger; for 25 rows 23 % 20 is 3, so rows
  // 3 and 23 do.
  return index % kPageSize == (shownSize - 2) % kPageSize;
}

// The current tab, the filters, the sort and the saved settings pointer survive a reset.
void FriendListState::Reset() {
  m_LoadedList.clear();
  m_NextPage.clear();
  m_LoadedFlg = 0;
  m_Shown.clear();
  InvalidateShown();
}

std::int32_t FriendListState::NextPage(FRIEND_STATUS status) const {
  const auto it = m_NextPage.find(status);
  return it == m_NextPage.end() ? 1 : it->second;
}

void FriendListState::ResetPage(FRIEND_STATUS status) { m_NextPage[status] = 1; }

// Creates an empty list for a relation not met before, while the const Loaded hands out a shared
// empty one instead.
std::vector<FriendPtr>& FriendListState::List(FRIEND_STATUS status) { return m_LoadedList[status]; }

const std::vector<FriendPtr>& FriendListState::Loaded(FRIEND_STATUS status) const {
  static const std::vector<FriendPtr> kNone;
  const auto it = m_LoadedList.find(status);
  return it == m_LoadedList.end() ? kNone : it->second;
}

void FriendListState::ClearLoaded(FRIEND_STATUS status) {
  // The page counter and the loaded flags stay as they are; ResetPage and ClearLoadedFlg handle
  // those.
  List(status).clear();
  InvalidateShown();
}

void FriendListState::SetFriendList(FRIEND_STATUS status, const std::vector<FriendData>& rows) {
  m_NextPage[status] = NextPage(status) + 1;
  SetLoadedFlg(FirstFlagOf(status));
  // Counts the rows as answered, before any are dropped below. A full page of 20 leaves the end
  // open, and an empty page after it closes it.
  if (rows.size() < static_cast<std::size_t>(kPageSize)) SetLoadedFlg(AllFlagOf(status));
  auto& list = List(status);
  for (const auto& row : rows) list.push_back(std::make_shared<const FriendData>(row));
  if (status != FRIEND_STATUS::FRIEND_SEARCH) {
    std::erase_if(list, [status](const FriendPtr& row) { return row->FriendStatus() != status; });
    std::unordered_set<std::uint64_t> seen;
    // insert reports false for a user already seen, so the earlier row stays and the later one
    // goes, across pages too.
    std::erase_if(list, [&seen](const FriendPtr& row) { return !seen.insert(row->UserId()).second; });
  }
  InvalidateShown();
}

void FriendListState::RemoveUser(FRIEND_STATUS status, std::uint64_t userId) {
  std::erase_if(List(status), [userId](const FriendPtr& row) { return row->UserId() == userId; });
  InvalidateShown();
}

void FriendListState::AppendAs(FRIEND_STATUS status, const FriendData& row) {
  auto record = row.ToFriendProtocolData();
  // The relation is changed in a protocol record made from the row, so the caller's row keeps its
  // own.
  record.status = static_cast<std::int32_t>(status);
  auto copy = std::make_shared<FriendData>(row);
  copy->SetFriendProtocolData(record);
  List(status).push_back(std::move(copy));
  InvalidateShown();
}

bool FriendListState::PassesRefineFilter(const FriendData& row,
                                         const std::vector<Tarsk::Data::SaveData::FriendSaveData::FriendRefineBandSetting>& bands,
                                         const std::vector<Tarsk::Data::SaveData::FriendSaveData::FriendRefineMemberSetting>& members) {
  const bool bandMixed = IsMixed(bands);
  const bool memberMixed = IsMixed(members);
  if (!bandMixed && !memberMixed) return true;
  const auto card = row.GetFavoriteCard(Tarsk::CARD_TYPE::NONE);
  if (!card) return false;
  // When both kinds are mixed the card has to match a checked group and a checked member.
  if (bandMixed && std::none_of(bands.begin(), bands.end(),
                                [&](const auto& s) { return s.IsCheck && s.GroupId == card->GroupId(); }))
    return false;
  if (memberMixed && std::none_of(members.begin(), members.end(),
                                  [&](const auto& s) { return s.IsCheck && s.CharacterId == card->CharacterId(); }))
    return false;
  return true;
}

void FriendListState::SortRows(std::vector<FriendPtr>& rows, SortType sort, bool ascending) {
  // The ascending orders; each descending order is its exact reverse.
  const auto key = [sort](const FriendData& row) {
    // Times 200 and 100 become -200 and -100, so ascending order starts with 200, and a hidden
    // login at 0 comes last.
    const std::int64_t login = -ShownLastLogin(row);  // newest first
    const std::int64_t rank = row.UserData.Rank();
    // The user id breaks ties, so rows of different users never compare equal.
    return sort == SortType::LastLogin ? std::make_tuple(login, rank, row.UserId()) : std::make_tuple(rank, login, row.UserId());
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const FriendPtr& a, const FriendPtr& b) {
    return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
  });
}

void FriendListState::CheckCurrentFriendRefineList(bool isReset, bool isAddLoad) {
  const FRIEND_STATUS status = CurrentStatus();
  const int page = NextPage(status);
  // Page counters start at 1, so the -1 left by InvalidateShown never matches and forces the work.
  if (!isReset && m_ShownTab == m_CurrentTab && m_ShownPage == page) return;
  const auto& loaded = Loaded(status);
  if (isAddLoad) {
    std::unordered_set<std::uint64_t> shown;
    for (const auto& row : m_Shown) shown.insert(row->UserId());
    for (const auto& row : loaded)
      if (!shown.contains(row->UserId())) m_Shown.push_back(row);
  } else {
    m_Shown.clear();
    Tarsk::Data::SaveData::FriendSaveData none;
    Tarsk::Data::SaveData::FriendSaveData& settings = m_Saved ? *m_Saved : none;
    for (const auto& row : loaded)
      if (PassesRefineFilter(*row, settings.FriendRefineBandSettingList(), settings.FriendRefineMemberSettingList()))
        m_Shown.push_back(row);
    SortRows(m_Shown, m_SortType, m_IsAscendingOrder);
  }
  // Runs after both branches, so appended rows are filtered as well. Without saved data the
  // favourites are empty and no row remains.
  if (m_CurrentTab == static_cast<int>(TabType::MyFriend) && m_IsRefineFavorite) {
    const std::vector<std::uint64_t> good = m_Saved ? m_Saved->GoodFriendIdList() : std::vector<std::uint64_t>{};
    std::erase_if(m_Shown, [&good](const FriendPtr& row) { return std::find(good.begin(), good.end(), row->UserId()) == good.end(); });
  }
  m_ShownTab = m_CurrentTab;
  m_ShownPage = page;
}

}  // namespace Lumeva
