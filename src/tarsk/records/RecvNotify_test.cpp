/*
 * Turns JSON answers into typed records, lets each one notify a listener and compares the
 * resulting call strings with an expected list, so both the content and the order of the pushes
 * are checked. Recorder is that listener: its overrides come from the shared method-list macro,
 * and its Push overloads turn the argument into a short string. NotifyOf serves the cases where
 * the strings are enough, while tests that need stored values or a throwing listener drive a
 * Recorder themselves. The parameterized suite holds one JSON body per case, and a loop over the
 * envelope types checks the number of pushes against the declared count.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tarsk/records/RecordChecks.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecordSamples.h"
#include "tarsk/records/RecvNotifyListener.h"
#include "tarsk/records/RecvPayloads.h"

namespace Tarsk {
namespace {

// Records every push as "Method" or "Method:<size>" for lists, "Method=<value>" for numbers.
class Recorder final : public IRecvNotifyListener {
 public:
  std::vector<std::string> calls;
  // Replaced by each push of a Live list, while gems below grows by one with each Gem push.
  std::vector<ProtocolData::Live> lives;
  std::vector<ProtocolData::Gem> gems;
  // Prefix of the call at which the recorder throws; while it is empty no push throws.
  std::string throwAt;

// The method list expands this once per listener method, so a method added to the list gets its
// override here without an edit. The type of value then picks the Push overload, and through it
// the form of the recorded string.
#define RECORD_PUSH(Method, Argument)  \
  void Method(Argument value) override { Push(#Method, value); }
  TARSK_RECV_NOTIFY_METHODS(RECORD_PUSH)
#undef RECORD_PUSH

 private:
  // Preferred over the catch-all template below because a vector parameter is the more specialized
  // match; without it lists would be recorded without their size.
  template <class T>
  void Push(const char* method, const std::vector<T>& value) {
    // Must be `if constexpr`: the assignment compiles for a vector of Live alone, yet this
    // template is instantiated for other element types too.
    if constexpr (std::is_same_v<T, ProtocolData::Live>) lives = value;
    Add(std::string(method) + ":" + std::to_string(value.size()));
  }
  // The two number overloads match their types exactly. A number of another type, such as a plain
  // int, would prefer the catch-all template and be recorded without its value.
  void Push(const char* method, std::uint32_t value) { Add(std::string(method) + "=" + std::to_string(value)); }
  void Push(const char* method, std::int64_t value) { Add(std::string(method) + "=" + std::to_string(value)); }
  void Push(const char* method, const ProtocolData::Gem& value) {
    gems.push_back(value);
    Add(method);
  }
  template <class T>
  void Push(const char* method, const T&) {
    Add(method);
  }
  // The call is stored before the throw check, so the push that fails still appears in calls.
  void Add(std::string call) {
    calls.push_back(call);
    // Searching with rfind from position 0 is a prefix test, so "OnUpdateGemNotify" would also
    // match a call with ":2" after it. An empty prefix matches any string, hence the second
    // condition.
    if (call.rfind(throwAt, 0) == 0 && !throwAt.empty()) throw std::runtime_error("subscriber failed");
  }
};

// The recorder is taken by value: a case starts with its own copy, and the returned calls are
// those of that copy, not of an object the caller passed in.
template <class E>
std::vector<std::string> NotifyOf(const char* json, Recorder recorder = {}) {
  const E answer = ReadJson<E>(json);
  answer.Notify(recorder);
  return recorder.calls;
}

using Calls = std::vector<std::string>;

// An empty list and an absent key give the same result, no call; two entries give one call ending
// in ":2".
TEST(RecvNotify, EmptyGiftListRaisesNothing) {
  EXPECT_EQ(NotifyOf<RecvGiftGetR>(R"({"data":{"gift_list":[]}})"), Calls{});
  EXPECT_EQ(NotifyOf<RecvGiftGetR>(R"({"data":{}})"), Calls{});
  EXPECT_EQ(NotifyOf<RecvGiftGetR>(R"({"data":{"gift_list":[{"id":1},{"id":2}]}})"), Calls{"OnUpdateGiftListNotify:2"});
}

// The JSON names gem before live, yet the live push is expected first, so the order comes from the
// answer type and not from the text. The reward_list and ranking_change keys raise no call.
TEST(RecvNotify, LiveEndPushesItsLiveAsAListOfOneBeforeTheGem) {
  Recorder recorder;
  const auto answer = ReadJson<RecvLiveEndR>(
      R"({"data":{"gem":{"total":5},"live":{"master_live_id":7,"level":4,"updated_time":4102444800},
          "clear_mission_ids":[3],"reward_list":[{"type":1}],"ranking_change":{}}})");
  answer.Notify(recorder);
  EXPECT_EQ(recorder.calls, (Calls{"OnUpdateLiveListNotify:1", "OnUpdateGemNotify", "OnClearMissionListNotify:1"}));
  ASSERT_EQ(recorder.lives.size(), 1u);
  EXPECT_EQ(recorder.lives[0], *answer.data->live);
  EXPECT_EQ(recorder.lives[0].Level(), LIVE_LEVEL::MASTER);
  // 4102444800 is above 2147483647, so this would fail if the time passed through a signed 32-bit
  // number.
  EXPECT_EQ(recorder.lives[0].updated_time, 4102444800);
}

// The tutorial step and start time are pushed as 0 even when their keys are absent, provided that
// data itself is present.
TEST(RecvNotify, UserGetPushesEveryKeyInOrderAndTheAlwaysKeysWhenAbsent) {
  EXPECT_EQ(NotifyOf<RecvUserGetR>(R"({"data":{}})"),
            (Calls{"OnUpdateToturialStepNotify=0", "OnUpdateStartTimeNotify=0"}));
  EXPECT_EQ(NotifyOf<RecvUserGetR>(R"({"data":{"membership":{},"start_time":4102444800,"tutorial_step":130}})"),
            (Calls{"OnUpdateToturialStepNotify=130", "OnUpdateStartTimeNotify=4102444800", "OnUpdateMembershipNotify"}));

  RecvUserGetR full;
  full.data = RecordSamples::Filled<RecvUserGetRData>();
  // Fixed numbers make the two "=<value>" strings predictable, whatever the filler put into these
  // fields.
  full.data->tutorial_step = 9;
  full.data->start_time = 8;
  Recorder recorder;
  full.Notify(recorder);
  EXPECT_EQ(recorder.calls,
            (Calls{"OnUpdateUserNotify", "OnUpdateGemNotify", "OnUpdateCardListNotify:2", "OnUpdateSubCardListNotify:2",
                   "OnUpdateDeckListNotify:2", "OnUpdateItemListNotify:2", "OnUpdatePointListNotify:2",
                   "OnUpdateStaminaNotify", "OnUpdateCharacterNotify:2", "OnUpdateReadStoryListNotify:2",
                   "OnUpdateLiveListNotify:2", "OnUpdateLiveMissionListNotify:2", "OnUpdateMusicListNotify:2",
                   "OnUpdateGroupListNotify:2", "OnUpdateStampListNotify:2", "OnUpdateToturialStepNotify=9",
                   "OnUpdateEventPointListNotify:2", "OnUpdateStartTimeNotify=8", "OnUpdateTitleListNotify:2",
                   "OnUpdateLotteryListNotify:2", "OnUpdateShopListNotify:2", "OnUpdateFunctionLockListNotify:2",
                   "OnUpdateMovieNotify", "OnUpdateSubscriptionListNotify:2", "OnUpdateMembershipNotify"}));
}

struct NotifyCase {
  const char* name;
  // Default arguments are not part of a function pointer's type, so the test body has to pass an
  // empty Recorder explicitly.
  std::vector<std::string> (*notify)(const char*, Recorder);
  const char* json;
  std::vector<std::string> expected;
  friend std::ostream& operator<<(std::ostream& out, const NotifyCase& c) { return out << c.name; }
};

class RecvNotifyOrder : public ::testing::TestWithParam<NotifyCase> {};

TEST_P(RecvNotifyOrder, RaisesTheCallsKeysInOrder) {
  EXPECT_EQ(GetParam().notify(GetParam().json, {}), GetParam().expected);
}

// The cases show that a key's effect depends on the answer type: clear_mission_ids raises a call
// for live end above but none for login_bonus. They also show a single card or deck pushed as a
// list of one, an empty item_list raising nothing, and mission_list pushed last though it stands
// first in the JSON.
INSTANTIATE_TEST_SUITE_P(
    Calls, RecvNotifyOrder,
    ::testing::Values(
        NotifyCase{"login_bonus", &NotifyOf<RecvLoginBonusR>,
                   R"({"data":{"login_bonus_list":[{}],"start_time":3,"clear_mission_ids":[1,2]}})",
                   {"OnUpdateStartTimeNotify=3"}},
        NotifyCase{"mission_receive", &NotifyOf<RecvMissionReceiveR>,
                   R"({"data":{"mission_list":[{}],"updated_value_list":{},"gift_list":[{}],"reward_list":[{}]}})",
                   {"OnUpdateGiftListNotify:1", "OnReceiveUpdatedValueListNotify", "OnUpdateMissionListNotify:1"}},
        NotifyCase{"shop_buy", &NotifyOf<RecvShopBuyR>,
                   R"({"data":{"updated_value_list":{"gem":{"total":1}},"gem":{"total":2}}})",
                   {"OnUpdateGemNotify", "OnReceiveUpdatedValueListNotify"}},
        NotifyCase{"multi_live_end", &NotifyOf<RecvMultiLiveEndR>,
                   R"({"data":{"is_penalty_miss_ratio":1,"live":{},"user":{},"stamina":{},"card_list":[{}]}})", {}},
        NotifyCase{"card_reinforce", &NotifyOf<RecvCardReinforceR>,
                   R"({"data":{"card":{"id":4},"item_list":[],"point_list":[{}]}})",
                   {"OnUpdateCardListNotify:1", "OnUpdatePointListNotify:1"}},
        NotifyCase{"chat_home", &NotifyOf<RecvChatHomeR>,
                   R"({"data":{"master_chat_attachment_ids":[1],"progress_list":[{"created_at":4102444800}]}})",
                   {"OnUpdateChatProgressListNotify:1", "OnUpdateChatIllustListNotify:1"}},
        NotifyCase{"chat_talk_end", &NotifyOf<RecvChatTalkEndR>, R"({"data":{"master_chat_attachment_ids":[1]}})", {}},
        NotifyCase{"chat_talk_start", &NotifyOf<RecvChatTalkStartR>,
                   R"({"data":{"get_item_list":[5],"select_talk_id_list":["a","b"],"is_read":1}})",
                   {"OnUpdateChatSelectedKeyListNotify:2", "OnUpdateChatGotItemListNotify:1"}},
        NotifyCase{"home", &NotifyOf<RecvHomeR>, R"({"data":{"home":{},"clear_mission_ids":[1]}})", {}},
        NotifyCase{"album_home", &NotifyOf<RecvAlbumHomeR>, R"({"data":{"cards":[{},{},{}]}})",
                   {"OnUpdateAlbumUnitListNotify:3"}},
        NotifyCase{"deck_update", &NotifyOf<RecvDeckUpdateR>, R"({"data":{"deck":{"slot":2}}})",
                   {"OnUpdateDeckListNotify:1"}}));

TEST(RecvNotify, AFullPayloadPushesEachPushedKeyOnceAndStaysAsItWas) {
  // Every list of a filled payload holds two entries and every record is present.
  for (const RecordSamples::EnvelopeType& envelope : RecordSamples::EnvelopeTypes()) {
    const RecordSamples::RecordValue answer = envelope.Make(0, 0, RecordSamples::RecordValue::Filled(envelope.payload));
    const RecordSamples::RecordValue before = answer;
    Recorder recorder;
    envelope.asRecv(answer.Get()).Notify(recorder);
    // Counting calls equals counting pushed keys because the payload is filled; an empty list or
    // absent record would raise no call and lower the number.
    EXPECT_EQ(recorder.calls.size(), envelope.pushedKeys) << envelope.call;
    EXPECT_EQ(answer, before) << envelope.call;
  }
  EXPECT_EQ(RecvLiveSkipRData::kPushedKeys.size(), 12u);
  EXPECT_EQ(RecvMultiLiveEndRData::kPushedKeys.size(), 0u);
  EXPECT_EQ(RecvUserGetRData::kPushedKeys.back(), "membership");
}

// Without data even the tutorial step and start time are left out, unlike the answer with an empty
// data object, which raises two calls.
TEST(RecvNotify, FailingAnswerWithoutDataPushesNothing) {
  EXPECT_EQ(NotifyOf<RecvUserGetR>(R"({"code":14})"), Calls{});
}

// The subscriber's exception leaves Notify, and the calls end at the gem push: the live before it
// was delivered, and nothing after it is attempted.
TEST(RecvNotify, SubscriberErrorStopsTheLaterPushes) {
  Recorder recorder;
  recorder.throwAt = "OnUpdateGemNotify";
  const auto answer = ReadJson<RecvLiveEndR>(R"({"data":{"live":{},"gem":{},"user":{}}})");
  EXPECT_THROW(answer.Notify(recorder), std::runtime_error);
  EXPECT_EQ(recorder.calls, (Calls{"OnUpdateLiveListNotify:1", "OnUpdateGemNotify"}));
}

}  // namespace
}  // namespace Tarsk
