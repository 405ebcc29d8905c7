// Friends: requests, approvals, lists and search.
#include <algorithm>

#include "peers/api/GameFriends.h"
#include "peers/api/GameHandlers.h"
#include "tarsk/enums/STATUS.h"

namespace Testing::Game {
namespace {

constexpr std::size_t PageSize = 20;
constexpr std::size_t RecommendCount = 10;

UserState& Other(Context& c, std::uint64_t id) {
  if (id == c.me.user.id) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "that is the caller");
  try {
    return FindUser(c.world, id);
  } catch (const GameError&) {
    throw GameError(RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "no user " + std::to_string(id));
  }
}

std::vector<std::uint64_t> Ids(const std::set<std::uint64_t>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

void AddSocialCalls(Handlers& h) {
  ON(FriendRequest) {
    UserState& other = Other(c, in.user_id);
    if (c.me.friends.contains(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_ALREADY_FRIEND, "friends already");
    if (c.me.sentRequests.contains(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_ALREADY_REQUEST, "asked already");
    if (c.me.receivedRequests.contains(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_ALREADY_PENDING, "they asked already");
    CheckFriendRequestLimits(c.me, other);
    c.me.sentRequests.insert(in.user_id);
    other.receivedRequests.insert(c.me.user.id);
    return Tarsk::RecvFriendRequestRData{};
  });
  ON(FriendRequestCancel) {
    UserState& other = Other(c, in.user_id);
    if (!c.me.sentRequests.erase(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "no such request");
    other.receivedRequests.erase(c.me.user.id);
    return Tarsk::RecvFriendRequestCancelRData{};
  });
  ON(FriendRequestApprove) {
    UserState& other = Other(c, in.user_id);
    if (!c.me.receivedRequests.erase(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "no such request");
    other.sentRequests.erase(c.me.user.id);
    Tarsk::RecvFriendRequestApproveRData out;
    out.clear_mission_ids.emplace();
    if (in.approve == static_cast<std::int32_t>(Tarsk::STATUS::ENABLED)) {
      c.me.friends.insert(in.user_id);
      other.friends.insert(c.me.user.id);
      out.clear_mission_ids = Count(c, "FRIEND_COUNT", 1);
      Context theirs{c.world, other, c.now};
      Count(theirs, "FRIEND_COUNT", 1);
    }  // a refusal only drops the request
    return out;
  });
  ON(FriendDelete) {
    UserState& other = Other(c, in.user_id);
    if (!c.me.friends.erase(in.user_id)) throw GameError(RESULT_CODE::ERROR_FRIEND_NOT_FOUND, "not friends");
    other.friends.erase(c.me.user.id);
    return Tarsk::RecvFriendDeleteRData{};
  });
  ON(FriendSearch) {
    const PD::UserDetail d = DetailOf(Other(c, in.user_id));
    Tarsk::RecvFriendSearchRData out;
    out.user = d.user;
    out.favorite_card = d.favorite_card;
    out.leader_card = d.main_deck_detail.card_list.empty() ? PD::Card{} : d.main_deck_detail.card_list.front();
    out.group_list = d.group_list;
    out.main_deck_detail = d.main_deck_detail;
    out.live_data_summary = d.live_data_summary;
    return out;
  });
  ON(FriendGet) {
    using Tarsk::FRIEND_STATUS;
    const auto status = static_cast<FRIEND_STATUS>(in.status);
    const std::set<std::uint64_t>* ids = status == FRIEND_STATUS::FRIEND    ? &c.me.friends
                                         : status == FRIEND_STATUS::REQUEST ? &c.me.sentRequests
                                         : status == FRIEND_STATUS::PENDING ? &c.me.receivedRequests
                                                                            : nullptr;
    if (!ids || in.page < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no such friend list or page");
    const std::size_t first = static_cast<std::size_t>(std::max(0, in.page - 1)) * PageSize;  // pages count from 1 (0 is the first too)
    Tarsk::RecvFriendGetRData out;
    out.friend_list.emplace();
    std::size_t index = 0;
    for (const auto id : *ids)
      if (index++ >= first && out.friend_list->size() < PageSize) out.friend_list->push_back(FriendOf(FindUser(c.world, id), status));
    return out;
  });
  ON(FriendGetUserIds) {
    Tarsk::RecvFriendGetUserIdsRData out;
    out.friend_user_id_list = Ids(c.me.friends);
    out.request_user_id_list = Ids(c.me.sentRequests);
    out.pending_user_id_list = Ids(c.me.receivedRequests);
    return out;
  });
  // Players the caller has no tie with yet, those with a favourite of the asked members or groups first.
  ON(FriendSearchRecommend) {
    auto likes = [&](const UserState& u) {
      return std::find(in.master_character_ids.begin(), in.master_character_ids.end(), u.favoriteCharacterId) !=
                 in.master_character_ids.end() ||
             std::find(in.master_group_ids.begin(), in.master_group_ids.end(), u.favoriteGroupId) != in.master_group_ids.end();
    };
    Tarsk::RecvFriendSearchRecommendRData out;
    out.friend_list.emplace();
    for (const bool liked : {true, false})
      for (const auto& [id, user] : c.world.users) {
        if (id == c.me.user.id || c.me.friends.contains(id) || c.me.sentRequests.contains(id) || c.me.receivedRequests.contains(id) ||
            likes(user) != liked || out.friend_list->size() >= RecommendCount)
          continue;
        out.friend_list->push_back(FriendOf(user, Tarsk::FRIEND_STATUS::FRIEND_SEARCH));
      }
    return out;
  });
}

}  // namespace Testing::Game
