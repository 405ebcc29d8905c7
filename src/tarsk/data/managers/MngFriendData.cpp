/*
 * Keeps one list of user ids per friend status and sends the friend calls that read or change
 * those lists. Access goes through Lists() or ListOf(), which make sure that Construct has run and
 * hooked the handler for the server's id lists. The five actions on a single user (request,
 * cancel, accept, reject, delete) share SendChecked: the held lists are checked first, the call is
 * sent only if they allow it, and the lists are edited only on success. The update event is raised
 * by SetFriendIdDataTable alone, so those edits, searches and page loads do not raise it.
 */
#include "tarsk/data/managers/MngFriendData.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "system/Statics.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/records/recv/RecvFriendDeleteR.h"
#include "tarsk/records/recv/RecvFriendGetR.h"
#include "tarsk/records/recv/RecvFriendRequestApproveR.h"
#include "tarsk/records/recv/RecvFriendRequestCancelR.h"
#include "tarsk/records/recv/RecvFriendRequestR.h"
#include "tarsk/records/recv/RecvFriendSearchRecommendR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

using IdList = MngFriendData::IdList;
using Table = Fenlow::ListDictionary<FRIEND_STATUS, IdList, FriendStatusComparer, FriendStatusComparer>;

// The key order is the search order of GetFriendStatusFromUserId.
constexpr std::array<FRIEND_STATUS, 5> kKeyOrder{FRIEND_STATUS::FRIEND, FRIEND_STATUS::REQUEST, FRIEND_STATUS::PENDING,
                                                 FRIEND_STATUS::FRIEND_SEARCH, FRIEND_STATUS::NONE};

struct State {
  Table ms_FriendIdDataTable;
  ManagerUpdateEvent ms_FriendDataListUpdateEvent;
};

// A function-local static is built on first use, so the file-level objects below can reach the
// state whatever the order of static initialization.
State& S() {
  static State state;
  return state;
}

// Every status gets an empty list, added in kKeyOrder, because GetFriendStatusFromUserId answers
// with the first key whose list has the id.
void CreateLists() {
  auto& table = S().ms_FriendIdDataTable;
  table.Clear();
  for (FRIEND_STATUS status : kKeyOrder) table.Add(status, IdList{});
}

// Works on S() directly: Lists() and ListOf() would call Ensure again while construction is still
// under way. The handler may use them through SetFriendIdDataTable because it runs later, when an
// answer arrives.
void Construct() {
  S() = State{};
  CreateLists();
  Protocol::recv_friend_get_user_ids_r() += System::Action<const RecvFriendGetUserIdsR&>([](const RecvFriendGetUserIdsR& answer) {
    // An answer without its payload carries no lists: the held ones stay.
    if (answer.data) MngFriendData::SetFriendIdDataTable(*answer.data);
  });
}

ManagerConstruction s_construction(&Construct);
// Leaves the table without any keys; CreateLists or ListOf puts them back.
const System::StaticReset s_mngFriendDataReset([] { S() = State{}; });

Table& Lists() {
  s_construction.Ensure();
  return S().ms_FriendIdDataTable;
}

// Gives a usable list even when the key is missing, by adding an empty one. The second Find is
// needed to return the stored list rather than the temporary passed to Add.
IdList& ListOf(FRIEND_STATUS status) {
  auto& table = Lists();
  if (auto* list = table.Find(status)) return *list;
  table.Add(status, IdList{});
  return *table.Find(status);
}

// Looks in one list only. An id can be in several lists at once, so this can be true for a status
// other than the one GetFriendStatusFromUserId reports.
bool Holds(FRIEND_STATUS status, std::uint64_t userId) {
  const IdList& list = ListOf(status);
  return std::find(list.begin(), list.end(), userId) != list.end();
}

// Removes every occurrence of the id and does nothing when it is absent, so callers need not check
// first.
void RemoveId(FRIEND_STATUS status, std::uint64_t userId) { std::erase(ListOf(status), userId); }

// Tests the first status found in key order, not mere membership. A user in both FRIEND and
// REQUEST counts as FRIEND here, so a set with only NONE and REQUEST refuses them.
bool StatusIsOneOf(std::uint64_t userId, std::initializer_list<FRIEND_STATUS> allowed) {
  const FRIEND_STATUS status = MngFriendData::GetFriendStatusFromUserId(userId);
  return std::find(allowed.begin(), allowed.end(), status) != allowed.end();
}

// A rank without a row gives the limit 0, which leaves no room for friends or requests. The cap is
// applied before the cast so that a large unsigned value cannot turn negative: 3000000000 becomes
// 2147483647.
std::int32_t MaxFriend() {
  const auto row = UserRankMstTable::Get(UserRankPort::Rank());
  return row ? static_cast<std::int32_t>(std::min<std::uint32_t>(row->MaxFriend(), INT32_MAX)) : 0;
}
std::int32_t MaxFriendRequest() { return ConstMstTable::GetInt(ConstId::MAX_FRIEND_REQUEST, 0); }
std::int32_t MaxFriendPending() { return ConstMstTable::GetInt(ConstId::MAX_FRIEND_PENDING, 0); }

// Keeps the order of the records; an absent list gives an empty result, so callers need no
// separate case for it.
std::vector<FriendData> FriendsOf(const std::optional<std::vector<ProtocolData::Friend>>& records) {
  std::vector<FriendData> friends;
  if (!records) return friends;
  friends.reserve(records->size());
  for (const auto& record : *records) friends.emplace_back(record);
  return friends;
}

// Sends one checked friend action: `send` gets the success and error callbacks of the call,
// `apply` edits the lists on success.
using Sender = std::function<void(System::Action<>, System::Action<RESULT_CODE>)>;
// A failed check reaches onComplete at once, before this function returns, and nothing is sent.
// Otherwise onComplete gets SUCCESS or the error code of the call, and an error leaves the lists
// as they were.
void SendChecked(RESULT_CODE check, System::Action<RESULT_CODE> onComplete, const Sender& send,
                 std::function<void()> apply) {
  if (check != RESULT_CODE::SUCCESS) {
    onComplete.Call(check);
    return;
  }
  // The edit comes before onComplete, so a callback that reads the lists or counts already sees
  // the result. The closure owns apply because it can run after this function has returned.
  send(System::Action<>([apply = std::move(apply), onComplete] {
         apply();
         onComplete.Call(RESULT_CODE::SUCCESS);
       }),
       System::Action<RESULT_CODE>([onComplete](RESULT_CODE code) { onComplete.Call(code); }));
}

// Turns a broken list condition into the one code that all such refusals share.
RESULT_CODE Check(bool holds) { return holds ? RESULT_CODE::SUCCESS : RESULT_CODE::ERROR_DATA_MISMATCH; }

}  // namespace

// These return the live lists, not copies: a later answer or Init changes what the reference
// shows.
const IdList& MngFriendData::FriendIdList() { return ListOf(FRIEND_STATUS::FRIEND); }
const IdList& MngFriendData::RequestIdList() { return ListOf(FRIEND_STATUS::REQUEST); }
const IdList& MngFriendData::PendingIdList() { return ListOf(FRIEND_STATUS::PENDING); }
int MngFriendData::GetCount(FRIEND_STATUS status) { return static_cast<int>(ListOf(status).size()); }
int MngFriendData::GetFriendCount() { return GetCount(FRIEND_STATUS::FRIEND); }
int MngFriendData::GetRequestCount() { return GetCount(FRIEND_STATUS::REQUEST); }
int MngFriendData::GetPendingCount() { return GetCount(FRIEND_STATUS::PENDING); }

// Both limits must leave room, and the comparison is strict: with a limit of 30, 29 friends leave
// space and 30 do not. A limit of 0 never leaves any.
bool MngFriendData::HasRequestSpace() { return GetFriendCount() < MaxFriend() && GetRequestCount() < MaxFriendRequest(); }
bool MngFriendData::HasPendingSpace() { return GetFriendCount() < MaxFriend() && GetPendingCount() < MaxFriendPending(); }

// Returns the first match in key order, so a user in both REQUEST and FRIEND_SEARCH is reported as
// REQUEST. NONE is also the answer for an id that is in no list.
FRIEND_STATUS MngFriendData::GetFriendStatusFromUserId(std::uint64_t userId) {
  const auto& table = Lists();
  const auto lists = table.ValueList();
  int index = 0;
  for (FRIEND_STATUS status : table.KeyCollection()) {
    // Keys and lists are walked side by side, so the index must advance once for each key, or a
    // list would be paired with the wrong status.
    const IdList& list = lists[index++];
    if (std::find(list.begin(), list.end(), userId) != list.end()) return status;
  }
  return FRIEND_STATUS::NONE;
}

void MngFriendData::SendSearchFriend(std::uint64_t userId, System::Action<const RecvFriendSearchR&> onSuccess,
                                     System::Action<RESULT_CODE> onError) {
  // Called for its Ensure alone; the list reference is not used here.
  Lists();
  Protocol::send_friend_search(
      userId,
      System::Action<const RecvFriendSearchR&>([onSuccess](const RecvFriendSearchR& answer) {
        // A missing user or the id 0 keeps the previous search result. onSuccess still gets the
        // answer, so the caller has to tell a hit from a miss.
        if (answer.data && answer.data->user && answer.data->user->id != 0)
          ListOf(FRIEND_STATUS::FRIEND_SEARCH) = IdList{answer.data->user->id};
        onSuccess.Call(answer);
      }),
      System::Action<RESULT_CODE>([onError](RESULT_CODE code) { onError.Call(code); }));
}

void MngFriendData::SendGetFriendIdList(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Lists();
  // Nothing is stored here: the handler hooked in Construct passes the answer to
  // SetFriendIdDataTable.
  Protocol::send_friend_get_user_ids(System::Action<>([onComplete] { onComplete.Call(); }), std::move(onError));
}

void MngFriendData::SendGetFriendList(FRIEND_STATUS status, std::int32_t page,
                                      System::Action<const std::vector<FriendData>&> onComplete, System::Action<RESULT_CODE> onError) {
  Lists();
  Protocol::send_friend_get(
      static_cast<std::int32_t>(status), page,
      System::Action<const RecvFriendGetR&>([status, onComplete](const RecvFriendGetR& answer) {
        const auto friends = FriendsOf(answer.data ? answer.data->friend_list : std::nullopt);
        // Pages add to the list and never remove from it. With {5, 7} held, a page of 7 and 9
        // gives {5, 7, 9}; the Holds test keeps 7 from being added twice.
        for (const auto& friendData : friends)
          if (!Holds(status, friendData.UserId())) ListOf(status).push_back(friendData.UserId());
        onComplete.Call(friends);
      }), std::move(onError));
}

void MngFriendData::SendGetFriendSearchRecommend(const std::vector<std::uint32_t>& masterCharaIds,
                                                 const std::vector<std::uint32_t>& masterGroupIds,
                                                 System::Action<const std::vector<FriendData>&> onComplete, System::Action<RESULT_CODE> onError) {
  Lists();
  Protocol::send_friend_search_recommend(
      masterCharaIds, masterGroupIds,
      System::Action<const RecvFriendSearchRecommendR&>([onComplete](const RecvFriendSearchRecommendR& answer) {
        const auto friends = FriendsOf(answer.data ? answer.data->friend_list : std::nullopt);
        IdList found;
        found.reserve(friends.size());
        for (const auto& friendData : friends) found.push_back(friendData.UserId());
        // Replaces the whole search list, also with an empty one when the answer has no records,
        // unlike SendSearchFriend, which keeps the old result on a miss.
        ListOf(FRIEND_STATUS::FRIEND_SEARCH) = std::move(found);
        onComplete.Call(friends);
      }), std::move(onError));
}

void MngFriendData::SendSubmitFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete) {
  RESULT_CODE check = RESULT_CODE::SUCCESS;
  // The order decides which code the caller sees: when both the friend and the request limit are
  // reached, it is ERROR_FRIEND_MAX_SELF. The status is looked at only when both have room.
  if (GetFriendCount() >= MaxFriend())
    check = RESULT_CODE::ERROR_FRIEND_MAX_SELF;
  else if (GetRequestCount() >= MaxFriendRequest())
    check = RESULT_CODE::ERROR_FRIEND_REQUEST_MAX_SELF;
  else
    check = Check(StatusIsOneOf(userId, {FRIEND_STATUS::NONE, FRIEND_STATUS::PENDING, FRIEND_STATUS::FRIEND_SEARCH}));
  SendChecked(
      check, std::move(onComplete),
      [userId](System::Action<> ok, System::Action<RESULT_CODE> error) { Protocol::send_friend_request(userId, ok, error); },
      [userId] {
        // The user moves from the search result to the requests, so GetRequestCount grows by one
        // without a reload of the lists.
        RemoveId(FRIEND_STATUS::FRIEND_SEARCH, userId);
        ListOf(FRIEND_STATUS::REQUEST).push_back(userId);
      });
}

void MngFriendData::SendCancelFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete) {
  // Holding the request is not enough: a user who is also in the FRIEND list is reported as
  // FRIEND, and the cancel ends in ERROR_DATA_MISMATCH without a call.
  const bool allowed =
      Holds(FRIEND_STATUS::REQUEST, userId) && StatusIsOneOf(userId, {FRIEND_STATUS::NONE, FRIEND_STATUS::REQUEST});
  SendChecked(
      Check(allowed), std::move(onComplete),
      [userId](System::Action<> ok, System::Action<RESULT_CODE> error) {
        Protocol::send_friend_request_cancel(userId, ok, error);
      },
      [userId] { RemoveId(FRIEND_STATUS::REQUEST, userId); });
}

void MngFriendData::SendAcceptFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete) {
  // The id may come from the pending list or from a search result. A user who is also in FRIEND or
  // REQUEST is refused, since those keys are found first.
  const bool allowed =
      (Holds(FRIEND_STATUS::PENDING, userId) || Holds(FRIEND_STATUS::FRIEND_SEARCH, userId)) &&
      StatusIsOneOf(userId, {FRIEND_STATUS::NONE, FRIEND_STATUS::PENDING, FRIEND_STATUS::FRIEND_SEARCH});
  SendChecked(
      Check(allowed), std::move(onComplete),
      [userId](System::Action<> ok, System::Action<RESULT_CODE> error) {
        // Accepting and rejecting use the same call; 1 is sent here and 0 in
        // SendRejectFriendRequest.
        Protocol::send_friend_request_approve(userId, 1, ok, error);
      },
      [userId] {
        // The id can be in both lists, so both are cleaned; left in PENDING, it would still be
        // counted by GetPendingCount.
        RemoveId(FRIEND_STATUS::PENDING, userId);
        RemoveId(FRIEND_STATUS::FRIEND_SEARCH, userId);
        ListOf(FRIEND_STATUS::FRIEND).push_back(userId);
      });
}

void MngFriendData::SendRejectFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete) {
  // Unlike accepting, this needs the id in the pending list; being in the search result alone is
  // refused.
  const bool allowed =
      Holds(FRIEND_STATUS::PENDING, userId) && StatusIsOneOf(userId, {FRIEND_STATUS::NONE, FRIEND_STATUS::PENDING});
  SendChecked(
      Check(allowed), std::move(onComplete),
      [userId](System::Action<> ok, System::Action<RESULT_CODE> error) {
        Protocol::send_friend_request_approve(userId, 0, ok, error);
      },
      [userId] { RemoveId(FRIEND_STATUS::PENDING, userId); });
}

// An id outside the friend list gets ERROR_DATA_MISMATCH and no call is sent.
void MngFriendData::SendDeleteFriend(std::uint64_t userId, System::Action<RESULT_CODE> onComplete) {
  const bool allowed =
      Holds(FRIEND_STATUS::FRIEND, userId) && StatusIsOneOf(userId, {FRIEND_STATUS::NONE, FRIEND_STATUS::FRIEND});
  SendChecked(
      Check(allowed), std::move(onComplete),
      [userId](System::Action<> ok, System::Action<RESULT_CODE> error) { Protocol::send_friend_delete(userId, ok, error); },
      [userId] { RemoveId(FRIEND_STATUS::FRIEND, userId); });
}

ManagerUpdateEvent& MngFriendData::OnFriendDataListUpdate() {
  // Construction has to come before the caller subscribes, because Construct assigns a fresh State
  // and would drop a subscriber added earlier.
  Lists();
  return S().ms_FriendDataListUpdateEvent;
}

// Replaces the three lists rather than merging them; a list that the payload lacks becomes empty.
// The search result is dropped too, and the event comes last so that subscribers see all the lists
// in their new state.
void MngFriendData::SetFriendIdDataTable(const RecvFriendGetUserIdsRData& recvData) {
  const auto fill = [](FRIEND_STATUS status, const std::optional<IdList>& ids) { ListOf(status) = ids.value_or(IdList{}); };
  fill(FRIEND_STATUS::FRIEND, recvData.friend_user_id_list);
  fill(FRIEND_STATUS::REQUEST, recvData.request_user_id_list);
  fill(FRIEND_STATUS::PENDING, recvData.pending_user_id_list);
  ListOf(FRIEND_STATUS::FRIEND_SEARCH).clear();
  S().ms_FriendDataListUpdateEvent.Call();
}

// Drops the subscribers and empties every list without raising the event. The handler hooked in
// Construct stays, so a later answer fills the lists again.
void MngFriendData::Init() {
  Lists();
  S().ms_FriendDataListUpdateEvent = nullptr;
  CreateLists();
}

}  // namespace Tarsk
