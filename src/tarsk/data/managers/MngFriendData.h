#pragma once
// The player's friendships as user ids sorted by relation (friends, sent requests, received
// requests, search results). Every friend action is checked against these lists and the limits
// before it is sent, and its outcome is applied to the lists on success. Friend records are not
// kept: each answer's FriendData list is made fresh for the caller.

#include <cstdint>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/FRIEND_STATUS.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/records/recv/RecvFriendGetUserIdsR.h"
#include "tarsk/records/recv/RecvFriendSearchR.h"

namespace Tarsk {

class MngFriendData {
 public:
  MngFriendData() = delete;

  using IdList = std::vector<std::uint64_t>;

  static const IdList& FriendIdList();
  static const IdList& RequestIdList();
  static const IdList& PendingIdList();
  static int GetCount(FRIEND_STATUS status);
  static int GetFriendCount();
  static int GetRequestCount();
  static int GetPendingCount();
  // Room for one more friend and one more sent (received) request. The most friends is the
  // player's rank's (user-rank master row of the rank; 0 without one), the request limits are
  // tunable constants (0 when missing).
  static bool HasRequestSpace();
  static bool HasPendingSpace();
  // The first relation, in the order FRIEND, REQUEST, PENDING, FRIEND_SEARCH, whose list holds
  // the id; NONE when none does.
  static FRIEND_STATUS GetFriendStatusFromUserId(std::uint64_t userId);

  // On success a found user (id not 0) becomes the only search result, then onSuccess.
  static void SendSearchFriend(std::uint64_t userId, System::Action<const RecvFriendSearchR&> onSuccess,
                               System::Action<RESULT_CODE> onError);
  // The lists are replaced from the answer before onComplete.
  static void SendGetFriendIdList(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // One page of a relation; its users missing from the relation's list are appended.
  static void SendGetFriendList(FRIEND_STATUS status, std::int32_t page,
                                System::Action<const std::vector<FriendData>&> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // The recommended users become the search results, in answer order.
  static void SendGetFriendSearchRecommend(const std::vector<std::uint32_t>& masterCharaIds,
                                           const std::vector<std::uint32_t>& masterGroupIds,
                                           System::Action<const std::vector<FriendData>&> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // Guarded actions: a failed check calls onComplete at once with its code and sends nothing;
  // a failed answer passes the server's code; success edits the lists and passes SUCCESS.
  static void SendSubmitFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete);
  static void SendCancelFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete);
  static void SendAcceptFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete);
  static void SendRejectFriendRequest(std::uint64_t userId, System::Action<RESULT_CODE> onComplete);
  static void SendDeleteFriend(std::uint64_t userId, System::Action<RESULT_CODE> onComplete);

  // Raised after the lists were replaced from a friend-id answer.
  static ManagerUpdateEvent& OnFriendDataListUpdate();
  static void SetFriendIdDataTable(const RecvFriendGetUserIdsRData& recvData);

  // Drops every subscriber of the update event and re-creates the five empty lists.
  static void Init();
};

}  // namespace Tarsk
