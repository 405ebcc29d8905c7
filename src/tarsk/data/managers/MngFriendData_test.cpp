/*
 * Exercises the friend manager against a scripted peer: a test prepares a route's answer, makes
 * the call, then runs the engine until the callback has fired. The manager's lists are static and
 * shared by the tests, so SetUp loads the limits and calls Init before each one. SetLists sets up
 * friends, requests and pending users without network traffic, while SetSearch goes through a
 * recommendation answer. Because a friend-id table also ends the search results, SetSearch has to
 * come after SetLists wherever both are used.
 */
#include "tarsk/data/managers/MngFriendData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/UserRankMstTable.h"

namespace Tarsk {
namespace {

using IdList = MngFriendData::IdList;

// The player's rank 2 allows 3 friends; 2 sent and 2 received requests at most.
class MngFriendDataTest : public ManagerTesting::ManagerTest {
 protected:
  // The base fixture comes first and Init last, so each test starts with empty lists, no
  // subscribers and both limit sources in place.
  void SetUp() override {
    ManagerTest::SetUp();
    // Rank 1 allows 1 friend and rank 2 allows 3, so reading the wrong row would change the
    // outcome of the limit tests.
    ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>(
        "rank,exp,master_user_rank_reward_id,max_friend,max_lp,master_release_label_id\n1,0,0,1,10,1\n2,10,0,3,10,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value\nMAX_FRIEND_REQUEST,2\nMAX_FRIEND_PENDING,2\n"));
    UserRankPort::SetRankSource([] { return 2; });
    MngFriendData::Init();
  }

  // Takes the same entry point as a server answer, so it replaces all three lists, ends the search
  // results and raises the update event. The Init test counts on that event.
  static void SetLists(IdList friends, IdList requests, IdList pending) {
    RecvFriendGetUserIdsRData data;
    data.friend_user_id_list = std::move(friends);
    data.request_user_id_list = std::move(requests);
    data.pending_user_id_list = std::move(pending);
    MngFriendData::SetFriendIdDataTable(data);
  }
  // Builds the smallest answer a friend page or recommendation needs: {8, 9} gives
  // {"friend_list":[{"user":{"id":8}},{"user":{"id":9}}]}.
  static std::string FriendListJson(const IdList& ids) {
    std::string json = R"({"friend_list":[)";
    // The inner parentheses make a std::string first; without them two character pointers would be
    // added, which does not compile.
    for (std::size_t i = 0; i < ids.size(); ++i) json += (i ? "," : "") + (R"({"user":{"id":)" + std::to_string(ids[i]) + "}}");
    return json + "]}";
  }
  // Makes `ids` the search results through a recommendation.
  void SetSearch(const IdList& ids) {
    // The answer must be in place before the call is sent. Waiting for done also keeps the
    // captured local alive until the callback has run.
    Answer("friend_search_recommend", FriendListJson(ids));
    bool done = false;
    MngFriendData::SendGetFriendSearchRecommend({}, {}, [&](const std::vector<FriendData>&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // The manager has no getter for search results, so this probes a fixed set of ids by status. An
  // id that is also a friend, request or pending user reports that relation and is left out. The
  // result follows the probe order, not the stored order, and a test using another search id must
  // add it here.
  static IdList SearchList() {
    IdList ids;
    for (std::uint64_t id : {1ull, 2ull, 3ull, 4ull, 5ull, 55ull, 70ull, 71ull})
      if (MngFriendData::GetFriendStatusFromUserId(id) == FRIEND_STATUS::FRIEND_SEARCH) ids.push_back(id);
    return ids;
  }
};

// Checks the friend list inside the callback, not after it, which proves that the lists were
// replaced before the caller was told.
TEST_F(MngFriendDataTest, AFriendIdAnswerReplacesTheListsBeforeTheCallerHearsIt) {
  // Puts a search result in place so that the later check for an empty search has something to
  // lose.
  SetSearch({70});
  int raised = 0;
  MngFriendData::OnFriendDataListUpdate() += System::Action<>([&] { ++raised; });
  Answer("friend_get_user_ids", R"({"friend_user_id_list":[1,2],"request_user_id_list":[3],"pending_user_id_list":[4]})");
  bool done = false;
  MngFriendData::SendGetFriendIdList([&] {
    EXPECT_EQ(MngFriendData::FriendIdList(), (IdList{1, 2}));
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(MngFriendData::RequestIdList(), IdList{3});
  EXPECT_EQ(MngFriendData::PendingIdList(), IdList{4});
  EXPECT_TRUE(SearchList().empty());  // a friend-id answer ends the search results too
  EXPECT_EQ(MngFriendData::GetCount(FRIEND_STATUS::NONE), 0);
}

// Ids are placed in two lists on purpose: 5 is friend and request, 1 is friend and pending, 3 is
// pending and found. Each must report the earlier relation, so 3 reads as PENDING while 70, which
// is only found, reads as FRIEND_SEARCH.
TEST_F(MngFriendDataTest, TheStatusOfAnIdIsItsFirstRelationWithFriendsFirst) {
  SetLists({1, 5}, {2, 5}, {3, 1});
  SetSearch({3, 70});
  const std::pair<std::uint64_t, FRIEND_STATUS> cases[] = {
      {1, FRIEND_STATUS::FRIEND},  {5, FRIEND_STATUS::FRIEND},         {2, FRIEND_STATUS::REQUEST},
      {3, FRIEND_STATUS::PENDING}, {70, FRIEND_STATUS::FRIEND_SEARCH}, {999, FRIEND_STATUS::NONE},
  };
  for (const auto& [id, status] : cases) EXPECT_EQ(MngFriendData::GetFriendStatusFromUserId(id), status) << id;
}

// Each row sets up lists that break one rule, except the first, which breaks two to fix the order
// of the checks: with 3 of 3 friends and 2 of 2 requests, the friend limit is reported. The rows
// where id 4 is both a friend and in the list the action needs show that being a friend refuses
// the action anyway.
TEST_F(MngFriendDataTest, RefusedActionsReportTheirCodeAtOnceAndSendNothing) {
  using Send = std::function<void(std::uint64_t, System::Action<RESULT_CODE>)>;
  // Wrapping the five functions in one std::function type lets a single table drive them all.
  const Send submit = &MngFriendData::SendSubmitFriendRequest, cancel = &MngFriendData::SendCancelFriendRequest,
             accept = &MngFriendData::SendAcceptFriendRequest, reject = &MngFriendData::SendRejectFriendRequest,
             remove = &MngFriendData::SendDeleteFriend;
  const struct {
    const char* name;
    IdList friends, requests, pending;
    Send send;
    std::uint64_t userId;
    RESULT_CODE code;
  } cases[] = {
      {"friends full and requests full", {1, 2, 3}, {4, 5}, {}, submit, 9, RESULT_CODE::ERROR_FRIEND_MAX_SELF},
      {"requests full", {1}, {4, 5}, {}, submit, 9, RESULT_CODE::ERROR_FRIEND_REQUEST_MAX_SELF},
      {"request already sent", {}, {4}, {}, submit, 4, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"request to a friend", {1}, {}, {}, submit, 1, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"cancel without request", {}, {4}, {}, cancel, 9, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"cancel to a friend", {4}, {4}, {}, cancel, 4, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"accept a stranger", {}, {}, {4}, accept, 9, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"accept a friend", {4}, {}, {4}, accept, 4, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"reject without request", {}, {4}, {}, reject, 4, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"reject a friend", {4}, {}, {4}, reject, 4, RESULT_CODE::ERROR_DATA_MISMATCH},
      {"delete a stranger", {1}, {}, {}, remove, 9, RESULT_CODE::ERROR_DATA_MISMATCH},
  };
  for (const auto& c : cases) {
    SetLists(c.friends, c.requests, c.pending);
    std::vector<RESULT_CODE> codes;
    // No tick runs between the call and the comparison, so the code has to arrive synchronously.
    // Comparing the whole vector also catches a second callback.
    c.send(c.userId, [&](RESULT_CODE code) { codes.push_back(code); });
    EXPECT_EQ(codes, std::vector<RESULT_CODE>{c.code}) << c.name;
  }
  // Gives a request sent by mistake time to reach the peer before the attempts are counted.
  Tick(10);
  EXPECT_EQ(peer->AttemptCount(), 0u);
}

// Each case starts from friend 1, sent request 3, pending 4 and found user 70, then compares the
// route, the body and all four relations. A request to pending user 4 leaves 4 in the pending list
// too. Accepting works for a found user as well as a pending one, and accept and reject share a
// route, told apart by approve 1 or 0.
TEST_F(MngFriendDataTest, AcceptedActionsSendTheirCallAndEditTheLists) {
  const struct {
    const char* name;
    std::function<void(System::Action<RESULT_CODE>)> send;
    const char* route;
    std::string body;
    IdList friends, requests, pending, search;
  } cases[] = {
      {"request to a pending user", [](auto done) { MngFriendData::SendSubmitFriendRequest(4, done); }, "friend_request",
       R"({"user_id":4})", {1}, {3, 4}, {4}, {70}},
      {"request to a found user", [](auto done) { MngFriendData::SendSubmitFriendRequest(70, done); }, "friend_request",
       R"({"user_id":70})", {1}, {3, 70}, {4}, {}},
      {"cancel", [](auto done) { MngFriendData::SendCancelFriendRequest(3, done); }, "friend_request_cancel",
       R"({"user_id":3})", {1}, {}, {4}, {70}},
      {"accept a pending user", [](auto done) { MngFriendData::SendAcceptFriendRequest(4, done); },
       "friend_request_approve", R"({"user_id":4,"approve":1})", {1, 4}, {3}, {}, {70}},
      {"accept a found user", [](auto done) { MngFriendData::SendAcceptFriendRequest(70, done); },
       "friend_request_approve", R"({"user_id":70,"approve":1})", {1, 70}, {3}, {4}, {}},
      {"reject", [](auto done) { MngFriendData::SendRejectFriendRequest(4, done); }, "friend_request_approve",
       R"({"user_id":4,"approve":0})", {1}, {3}, {}, {70}},
      {"delete", [](auto done) { MngFriendData::SendDeleteFriend(1, done); }, "friend_delete", R"({"user_id":1})", {}, {3},
       {4}, {70}},
  };
  for (const auto& c : cases) {
    // Every case edits the static lists, so they are rebuilt each time, search results last.
    SetLists({1}, {3}, {4});
    SetSearch({70});
    std::vector<RESULT_CODE> codes;
    c.send([&](RESULT_CODE code) { codes.push_back(code); });
    ASSERT_TRUE(RunUntil([&] { return !codes.empty(); })) << c.name;
    // Runs on a little after the first callback so that a repeated one would show up as a second
    // code.
    Tick(3);
    EXPECT_EQ(codes, std::vector<RESULT_CODE>{RESULT_CODE::SUCCESS}) << c.name;
    EXPECT_EQ(LastBody(c.route), c.body) << c.name;
    EXPECT_EQ(MngFriendData::FriendIdList(), c.friends) << c.name;
    EXPECT_EQ(MngFriendData::RequestIdList(), c.requests) << c.name;
    EXPECT_EQ(MngFriendData::PendingIdList(), c.pending) << c.name;
    EXPECT_EQ(SearchList(), c.search) << c.name;
  }
}

// The lists may change only on success: after the failed accept, 4 is still pending and has not
// joined friend 1.
TEST_F(MngFriendDataTest, AFailedActionPassesTheServersCodeAndKeepsTheLists) {
  SetLists({1}, {3}, {4});
  Fail("friend_request_approve", kDialogCode);
  std::vector<RESULT_CODE> codes;
  MngFriendData::SendAcceptFriendRequest(4, [&](RESULT_CODE code) { codes.push_back(code); });
  ASSERT_TRUE(RunUntil([&] { return !codes.empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(codes, std::vector<RESULT_CODE>{kDialogCode});
  EXPECT_EQ(MngFriendData::FriendIdList(), IdList{1});
  EXPECT_EQ(MngFriendData::PendingIdList(), IdList{4});
}

// Three searches in a row: a hit on 55, an answer with user id 0, and a failure. The id 0 answer
// still counts as success and calls onSuccess, but leaves 55 in place; the failure reaches onError
// only, so found stays at 2.
TEST_F(MngFriendDataTest, ASearchKeepsTheResultsWhenItFindsNobody) {
  Answer("friend_search", R"({"user":{"id":55,"name":"Rin"}})");
  int found = 0;
  MngFriendData::SendSearchFriend(55, [&](const RecvFriendSearchR&) { ++found; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return found == 1; }));
  EXPECT_EQ(LastBody("friend_search"), R"({"user_id":55})");
  EXPECT_EQ(SearchList(), IdList{55});

  Answer("friend_search", R"({"user":{"id":0}})");
  MngFriendData::SendSearchFriend(56, [&](const RecvFriendSearchR&) { ++found; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return found == 2; }));
  EXPECT_EQ(SearchList(), IdList{55});

  Fail("friend_search", kDialogCode);
  // Starting from SUCCESS makes the change of code the signal that the error callback has run.
  RESULT_CODE code = RESULT_CODE::SUCCESS;
  MngFriendData::SendSearchFriend(57, [&](const RecvFriendSearchR&) { ++found; }, [&](RESULT_CODE c) { code = c; });
  ASSERT_TRUE(RunUntil([&] { return code != RESULT_CODE::SUCCESS; }));
  EXPECT_EQ(code, kDialogCode);
  EXPECT_EQ(found, 2);
}

// The first round appends 8 and 9 to the known friend 1; the second brings the same page and must
// add nothing. The callback still gets all three users each time, known or not.
TEST_F(MngFriendDataTest, AFriendPageAddsItsMissingUsersOnce) {
  SetLists({1}, {}, {});
  for (int round = 0; round < 2; ++round) {
    Answer("friend_get", FriendListJson({1, 8, 9}));
    std::vector<FriendData> friends;
    bool done = false;
    MngFriendData::SendGetFriendList(FRIEND_STATUS::FRIEND, 0, [&](const std::vector<FriendData>& list) {
      friends = list;
      done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[2].UserId(), 9u);
  }
  // Pins the number the FRIEND status has on the wire, which is 3.
  EXPECT_EQ(LastBody("friend_get"), R"({"status":3,"page":0})");
  EXPECT_EQ(MngFriendData::FriendIdList(), (IdList{1, 8, 9}));
}

// With 2 of 3 friends and 1 of 2 requests each way there is room. At 3 of 3 friends both answers
// turn false although the request lists are empty, so a full friend list blocks both directions.
TEST_F(MngFriendDataTest, LimitsAreTheRanksFriendsAndTheTwoConstants) {
  SetLists({1, 2}, {3}, {4});
  EXPECT_TRUE(MngFriendData::HasRequestSpace());
  EXPECT_TRUE(MngFriendData::HasPendingSpace());
  SetLists({1, 2, 3}, {}, {});
  EXPECT_FALSE(MngFriendData::HasRequestSpace());
  EXPECT_FALSE(MngFriendData::HasPendingSpace());

  // Without the constants there is no room for any request.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value\n"));
  // Empty lists leave the missing constants as the only reason for refusal: a limit of 0 has no
  // room even for the first request.
  SetLists({}, {}, {});
  EXPECT_FALSE(MngFriendData::HasRequestSpace());
  EXPECT_FALSE(MngFriendData::HasPendingSpace());
  std::vector<RESULT_CODE> codes;
  MngFriendData::SendSubmitFriendRequest(9, [&](RESULT_CODE code) { codes.push_back(code); });
  EXPECT_EQ(codes, std::vector<RESULT_CODE>{RESULT_CODE::ERROR_FRIEND_REQUEST_MAX_SELF});

  // Without a rank row there is no room for any friend.
  UserRankPort::SetRankSource([] { return 0; });
  // Drops the code of the previous call, since the comparison expects exactly one.
  codes.clear();
  MngFriendData::SendSubmitFriendRequest(9, [&](RESULT_CODE code) { codes.push_back(code); });
  EXPECT_EQ(codes, std::vector<RESULT_CODE>{RESULT_CODE::ERROR_FRIEND_MAX_SELF});
}

// The first SetLists raises the event once. The second comes after Init, so the count staying at 1
// shows that the subscriber is gone.
TEST_F(MngFriendDataTest, InitDropsTheSubscribersAndEmptiesTheLists) {
  int raised = 0;
  MngFriendData::OnFriendDataListUpdate() += System::Action<>([&] { ++raised; });
  SetLists({1}, {2}, {3});
  MngFriendData::Init();
  EXPECT_EQ(MngFriendData::GetFriendCount() + MngFriendData::GetRequestCount() + MngFriendData::GetPendingCount(), 0);
  SetLists({1}, {}, {});
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Tarsk
