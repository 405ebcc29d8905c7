// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
// Every manager's call wrappers end a call exactly once for the screen: the success callback
// for code 0, the failure callback for a refused code or a request that no answer ended.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngGroupData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngMovieData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/network/RequestData.h"

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;
using Send = std::function<void(System::Action<> onSuccess, System::Action<RESULT_CODE> onError)>;

// One row per wrapper under test. The name becomes part of the test name, so it must be unique and
// use just letters, digits or underscores.
struct WrapperCase {
  const char* name;
  const char* call;  // the call the wrapper sends
  Send send;
  // Runs inside the test body, after the fixture is set up, so it can load tables; returning false
  // fails the test before anything is sent.
  std::function<bool()> prepare = [] { return true; };
};

template <class T>
System::Action<T> Ignoring(System::Action<> onSuccess) {
  // Fits a success callback that receives a value to the argument-free one of Send. The lambda
  // keeps its own copy of onSuccess because it is called after this function has returned.
  return System::Action<T>([onSuccess](T) { onSuccess.Call(); });
}

// At namespace scope, so the lambdas in the table can name it without a capture.
const std::vector<ProtocolData::MaterialItem> kNoMaterials;

// The order of the rows matters: kSample picks from this table by position.
const WrapperCase kWrappers[] = {
    {"Card", "card_evolve", [](auto ok, auto err) { MngCardData::SendCardEvolve(5, kNoMaterials, ok, err); }},
    {"Deck", "deck_update", [](auto ok, auto err) { MngDeckData::SendDeckUpdate(1, {11, 12}, ok, err); }},
    {"Event", "event_get", [](auto ok, auto err) { MngEventData::SendGetEvent(3, ok, err); }},
    {"ExchangeItem", "exchange_get", [](auto ok, auto err) { MngExchangeItemData::SendGetExchangeItemList(ok, err); }},
    {"Friend", "friend_get",
     [](auto ok, auto err) {
       // The type is spelled out because T appears only in the return type of Ignoring and cannot
       // be deduced from the argument.
       MngFriendData::SendGetFriendList(FRIEND_STATUS::FRIEND, 1, Ignoring<const std::vector<FriendData>&>(ok), err);
     }},
    {"Gacha", "lottery_reset", [](auto ok, auto err) { MngGachaData::SendGachaReset(4, ok, err); }},
    {"Group", "group_reinforce", [](auto ok, auto err) { MngGroupData::SendGroupReinforce(2, kNoMaterials, ok, err); }},
    {"Home", "home_announcement", [](auto ok, auto err) { MngHomeData::SendGetAnnouncement(ok, err); }},
    {"Item", "item_use", [](auto ok, auto err) { MngItemData::SendUseItem(7, 1, ok, err); }},
    {"Live", "live_retire",
     [](auto ok, auto err) { MngLiveData::SendLiveRetire(1, LIVE_LEVEL::NORMAL, ProtocolData::LiveScore{}, ok, err); }},
    {"Login", "user_get", [](auto ok, auto err) { MngLoginData::SendGetUserData(ok, err); }},
    {"Payback", "refund_balance", [](auto ok, auto err) { MngPaybackData::SendPaybackCodeGet(ok, err); }},
    {"Mission", "mission_get", [](auto ok, auto err) { MngMissionData::SendGetMissionList(ok, err); }},
    {"Movie", "home_update_movie", [](auto ok, auto err) { MngMovieData::SendHomeUpdateMovie(6, ok, err); }},
    {"Music", "music_buy", [](auto ok, auto err) { MngMusicData::SendMusicBuy(2, ok, err); },
     [] {
       // The one row with its own preparation: the live tables are loaded first, then the live and
       // music managers are built from them.
       if (!ManagerTesting::LoadLiveTables()) return false;
       MngLiveData::CreateWithMst();
       MngMusicData::CreateWithMst();
       return true;
     }},
    {"PresentBox", "gift_receive",
     [](auto ok, auto err) { MngPresentBoxData::SendReceivePresent({8}, Ignoring<const RecvGiftReceiveR&>(ok), err); }},
    {"Preset", "preset_get", [](auto ok, auto err) { MngPresetData::SendPresetGetApi(ok, err); }},
    {"Story", "story_read",
     [](auto ok, auto err) {
       MngStoryData::SendStoryRead(1, 10, Ignoring<const std::vector<ProtocolData::Reward>&>(ok), err);
     }},
    {"Subscription", "subscription_restore",
     [](auto ok, auto err) { MngSubscriptionData::SendSubscriptionRestore(ok, err); }},
    {"User", "user_update_favorite_master_group_id",
     [](auto ok, auto err) { MngUserData::SendSetFavoriteBand(2, ok, err); }},
};

// One way a call can end: what the peer answers, and which callback must hear of it.
struct Ending {
  const char* name;
  ::Testing::ApiAnswer answer;
  bool success;
  // Compared just for failures; for a success the error list must be empty and this value is not
  // looked at.
  RESULT_CODE code;  // what the failure callback hears
};

::Testing::ApiAnswer Coded(RESULT_CODE code) {
  ::Testing::ApiAnswer answer;
  answer.code = static_cast<std::int32_t>(code);
  // An empty data object, so in the success case the wrappers have to complete on an answer
  // without content.
  answer.dataJson = "{}";
  return answer;
}
::Testing::ApiAnswer Dropped() {
  ::Testing::ApiAnswer answer;
  answer.fault = ::Testing::ApiFault::Drop;
  return answer;
}

// A code let through silently, and one let through after its dialog (the fixture's result-code table).
const Ending kRefused{"Refused", Coded(RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE), false,
                        RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE};
const Ending kRefusedAfterDialog{"RefusedAfterDialog", Coded(RESULT_CODE::ERROR_FUNCTION_LOCK), false,
                                   RESULT_CODE::ERROR_FUNCTION_LOCK};
// A dropped request brings no result code from the peer, so the failure callback is expected to
// get the network layer's own TransportFailure.
const Ending kDropped{"Dropped", Dropped(), false, Network::NetworkConst::TransportFailure};
const Ending kSucceeded{"Succeeded", Coded(RESULT_CODE::SUCCESS), true, RESULT_CODE::SUCCESS};

class MngWrappersTest : public ManagerTest, public ::testing::WithParamInterface<std::tuple<WrapperCase, Ending>> {};

TEST_P(MngWrappersTest, EndsTheCallOnceOnTheMatchingCallback) {
  const auto& [wrapper, ending] = GetParam();
  ASSERT_TRUE(wrapper.prepare());
  // Scripted before the send, under the name of the call the row expects; the route check below
  // confirms that the wrapper really used it.
  peer->Script(wrapper.call, ending.answer);
  // A count and a list instead of flags, so that a callback running twice, or both running, shows
  // up.
  int successes = 0;
  std::vector<RESULT_CODE> errors;
  wrapper.send(System::Action<>([&] { ++successes; }),
               System::Action<RESULT_CODE>([&](RESULT_CODE code) { errors.push_back(code); }));
  // Stops at the first callback of either kind, so this alone does not prove that the call ended
  // once.
  ASSERT_TRUE(RunUntil([&] { return successes + errors.size() > 0; })) << "the screen was left waiting";
  while (dialog->IsOpen()) ASSERT_TRUE(dialog->Press(0));
  // Checked again after any open dialog has been pressed away and things have settled, so a second
  // callback that comes late is still counted below.
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(peer->Attempts().back().route, wrapper.call);
  EXPECT_EQ(successes, ending.success ? 1 : 0);
  // Comparing the whole list checks the code and the number of failures at once: one matching
  // entry, or none after a success.
  EXPECT_EQ(errors, ending.success ? std::vector<RESULT_CODE>{} : std::vector<RESULT_CODE>{ending.code});
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<WrapperCase, Ending>>& info) {
  // Joins both parts, giving names such as Card_Refused or Item_Dropped.
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// The refused ending runs for the whole table: 20 wrappers with 1 ending make 20 tests.
INSTANTIATE_TEST_SUITE_P(Refused, MngWrappersTest,
                         ::testing::Combine(::testing::ValuesIn(kWrappers), ::testing::Values(kRefused)), CaseName);

// Positions count from 0, so a row inserted above one of these moves the sample to other wrappers.
// The rows are copied at start-up, which needs kWrappers to stay defined earlier in the file.
const WrapperCase kSample[] = {kWrappers[8], kWrappers[9], kWrappers[19]};  // Item, Live, User
// The remaining endings run on the sample alone: 3 wrappers with 3 endings make 9 tests, where the
// full table would make 60.
INSTANTIATE_TEST_SUITE_P(OtherEndings, MngWrappersTest,
                         ::testing::Combine(::testing::ValuesIn(kSample),
                                            ::testing::Values(kRefusedAfterDialog, kDropped, kSucceeded)),
                         CaseName);

}  // namespace
}  // namespace Tarsk
