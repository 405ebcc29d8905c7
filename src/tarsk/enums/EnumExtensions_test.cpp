/*
 * Checks the predicates and text lookups that extend the enumerations. Case turns a typed
 * predicate and the members it accepts into a row over raw 32-bit integers, so that one
 * parameterized test can probe predicates of different enumerations alike. A separate test covers
 * predicates that also hold for unknown values, where a finite list of true values would not do.
 * The remaining tests compare the text functions with fixed inputs and results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/enums/ConsumeTypeExtensions.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/enums/ExchangeTypeExtensions.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/enums/MissionConditionTypeExtensions.h"
#include "tarsk/enums/MissionTypeExtensions.h"
#include "tarsk/enums/PointTypeExtensions.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/enums/ScoreRankExtensions.h"

namespace Tarsk {
namespace {

// The value 8 is one past STAR = 7, so an unknown live type counts as multiplayer. Checking it in
// a static_assert also requires the predicate to stay usable in constant expressions.
static_assert(LiveTypeExtensions::IsMultiPlay(static_cast<LIVE_TYPE>(8)));
// A value without a member name must not pass the prefix test on names.
static_assert(!MissionConditionTypeExtensions::IsStealth(static_cast<MISSION_CONDITION_TYPE>(200)));

// A predicate over the raw values and the values for which it holds.
struct PredicateCase {
  // Used only in the failure message; the pointer is not owned, so it must outlive the row, as a
  // string literal does.
  const char* Name;
  // Takes the raw integer instead of the enumeration, which lets rows for LIVE_TYPE and
  // REWARD_TYPE share one parameter type.
  std::function<bool(std::int32_t)> Predicate;
  // Any probe missing from this list is expected to give false. A listed value is checked only if
  // it is among the probes, so a member above 90 needs a probe of its own.
  std::vector<std::int32_t> TrueFor;
};

// Deduces E from both the function pointer and the list, so the two must name the same
// enumeration. The pointer type includes noexcept, hence a predicate that loses its noexcept no
// longer compiles here.
template <class E>
PredicateCase Case(const char* name, bool (*predicate)(E) noexcept, std::vector<E> trueFor) {
  std::vector<std::int32_t> values;
  for (E e : trueFor) values.push_back(static_cast<std::int32_t>(e));
  // The cast back is defined for every int32_t, member or not, because the enumerations have a
  // fixed 32-bit underlying type. The lambda copies the function pointer and holds no reference to
  // the arguments of Case.
  return {name, [predicate](std::int32_t v) { return predicate(static_cast<E>(v)); }, values};
}

template <class E>
std::vector<E> AllBut(std::int32_t count, std::vector<E> except) {
  std::vector<E> all;
  for (std::int32_t v = 0; v < count; ++v)
    if (std::find(except.begin(), except.end(), static_cast<E>(v)) == except.end()) all.push_back(static_cast<E>(v));
  return all;
}

// Adds no state of its own; GetParam supplies the row under test.
class EnumPredicateTest : public testing::TestWithParam<PredicateCase> {};

// Each predicate holds exactly for its listed values, over the members and beyond them.
TEST_P(EnumPredicateTest, HoldsExactlyForItsValues) {
  const PredicateCase& c = GetParam();
  // Values outside the dense range below, including both ends of int32_t, catch a predicate that
  // uses an open-ended comparison such as type >= X.
  std::vector<std::int32_t> probes = {-1, 99, 200, 10000, INT32_MIN, INT32_MAX};
  // Walking through 0 to 90 without a gap also tests the numbers between members.
  for (std::int32_t v = 0; v <= 90; ++v) probes.push_back(v);
  for (std::int32_t v : probes) {
    bool expected = std::find(c.TrueFor.begin(), c.TrueFor.end(), v) != c.TrueFor.end();
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong value of the
    // predicate.
    EXPECT_EQ(c.Predicate(v), expected) << c.Name << "(" << v << ")";
  }
}

using LT = LIVE_TYPE;
using ET = EVENT_TYPE;
using MT = MISSION_TYPE;
using MC = MISSION_CONDITION_TYPE;
using RT = REWARD_TYPE;
using CT = CONSUME_TYPE;
using BC = BAND_CATEGORY;

// Each row lists the complete set of accepted members, so a predicate that starts to accept
// another member needs its row extended. An empty list has to spell out its type, as
// IsEventScoreShown does, because there is no element to deduce it from. The generator at the end
// names rows by index, since labels such as "IsMulti(EVENT_TYPE)" contain parentheses, which
// GoogleTest does not allow in test names; that row runs as Case3, and inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Groupings, EnumPredicateTest,
    testing::Values(
        Case("IsSinglePlay", &LiveTypeExtensions::IsSinglePlay, std::vector{LT::FREE, LT::EVENT, LT::LIMITED, LT::REHEARSAL, LT::STAR}),
        Case("IsEventPlay", &LiveTypeExtensions::IsEventPlay, std::vector{LT::EVENT, LT::EVENT_HOMEWORK}),
        Case("IsCooperation", &LiveTypeExtensions::IsCooperation, std::vector{LT::EVENT_HOMEWORK}),
        Case("IsMulti(EVENT_TYPE)", &EventTypeExtensions::IsMulti, std::vector{ET::MULTI_RANKING}),
        Case("IsEventScoreShown", &EventTypeExtensions::IsEventScoreShown, std::vector<ET>{}),
        Case("IsPointScoreShown", &EventTypeExtensions::IsPointScoreShown,
             std::vector{ET::ICON_COLLECTION, ET::SOLO_POINT, ET::MULTI_RANKING, ET::STAR}),
        Case("IsEventBonusShown", &EventTypeExtensions::IsEventBonusShown,
             std::vector{ET::ICON_COLLECTION, ET::MULTI_RANKING, ET::STAR}),
        Case("IsEvent(MISSION_TYPE)", &MissionTypeExtensions::IsEvent,
             std::vector{MT::EVENT, MT::EVENT_DAILY, MT::EVENT_ICON_COLLECTION, MT::EVENT_ICON_COLLECTION_DAILY,
                         MT::EVENT_SOLO_POINT, MT::EVENT_SOLO_POINT_DAILY}),
        Case("IsMulti(MISSION_TYPE)", &MissionTypeExtensions::IsMulti, std::vector{MT::EVENT_MULTI, MT::EVENT_MULTI_DAILY}),
        Case("IsChat(MISSION_TYPE)", &MissionTypeExtensions::IsChat, std::vector{MT::CHAT, MT::USER_BIRTHDAY_CHAT}),
        Case("IsStealth", &MissionConditionTypeExtensions::IsStealth,
             std::vector{MC::STEALTH_EVENT_POINT_COUNT, MC::STEALTH_EVENT_LOGIN, MC::STEALTH_APP_LOGIN}),
        Case("IsCard", &RewardTypeExtensions::IsCard, std::vector{RT::CARD}),
        Case("IsCountable", &RewardTypeExtensions::IsCountable,
             std::vector{RT::GEM, RT::CARD, RT::ITEM, RT::POINT, RT::EVENT_POINT_ICON, RT::EVENT_POINT_SPIRIT,
                         RT::EVENT_POINT_PICK, RT::EVENT_POINT_COIN}),
        Case("IsChatRoom", &RewardTypeExtensions::IsChatRoom, std::vector{RT::CHAT_ROOM}),
        Case("IsChat(REWARD_TYPE)", &RewardTypeExtensions::IsChat, std::vector{RT::CHAT_ROOM, RT::CHAT_CHAPTER}),
        Case("IsLoginBonusAddAmount", &RewardTypeExtensions::IsLoginBonusAddAmount, std::vector{RT::ITEM, RT::EVENT_POINT_ICON}),
        Case("IsPaid", &ConsumeTypeExtensions::IsPaid, std::vector{CT::GEM, CT::CHARGE_GEM}),
        Case("IsGem", &ConsumeTypeExtensions::IsGem, std::vector{CT::GEM}),
        Case("IsChargeGem", &ConsumeTypeExtensions::IsChargeGem, std::vector{CT::CHARGE_GEM}),
        Case("IsItem", &ConsumeTypeExtensions::IsItem, std::vector{CT::ITEM}),
        Case("IsMainGroup", &BandCategoryExtensions::IsMainGroup, std::vector{BC::TRUV, BC::PLOMRE, BC::KORVENDA, BC::ULVENA})),
    [](const testing::TestParamInfo<PredicateCase>& info) { return "Case" + std::to_string(info.index); });

// Predicates that hold for everything but a few values, unknown values included.
TEST(EnumPredicateTest, ComplementsHoldBeyondTheMembers) {
  // The same raw number is cast to three unrelated enumerations: 3 is EVENT as a live type but
  // MULTI_RANKING as an event type.
  for (std::int32_t v : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 22, 25, 99, INT32_MIN}) {
    auto live = static_cast<LIVE_TYPE>(v);
    // Unequal results mean that exactly one of the pair holds. For 8, which is no live type,
    // IsSinglePlay is false and IsMultiPlay true.
    EXPECT_NE(LiveTypeExtensions::IsMultiPlay(live), LiveTypeExtensions::IsSinglePlay(live)) << v;
    auto reward = static_cast<REWARD_TYPE>(v);
    EXPECT_NE(RewardTypeExtensions::IsUncountable(reward), RewardTypeExtensions::IsCountable(reward)) << v;
    // Stated as exceptions, so an unknown reward such as 99 is expected to be a reward view, while
    // 16 and 17 are not.
    EXPECT_EQ(RewardTypeExtensions::IsRewardView(reward), v != 16 && v != 17) << v;
    EXPECT_EQ(RewardTypeExtensions::HasDetail(reward), v != 4 && v != 10) << v;
    // Only zero, which is NONE, is left out; -1 and 99 count as main events.
    EXPECT_EQ(EventTypeExtensions::IsMainEvent(static_cast<EVENT_TYPE>(v)), v != 0) << v;
  }
  // These fixed members pin down which side is which; the inequalities above would still pass if
  // both predicates of a pair were inverted.
  EXPECT_TRUE(LiveTypeExtensions::IsMultiPlay(LIVE_TYPE::COOP));
  EXPECT_FALSE(LiveTypeExtensions::IsMultiPlay(LIVE_TYPE::STAR));
  EXPECT_TRUE(RewardTypeExtensions::IsUncountable(REWARD_TYPE::EVENT_POINT_CANDY));
  EXPECT_TRUE(RewardTypeExtensions::IsUncountable(REWARD_TYPE::ORNAMENT_LEVEL_UP));
}

TEST(EnumTextTest, ScoreRankFromLetters) {
  // Only the exact single capitals C, B, A and S give their own rank. Lower case, a longer text
  // like "SS" or a leading space falls back to D instead of failing.
  struct {
    const char* Text;
    SCORE_RANK Expected;
  } cases[] = {{"C", SCORE_RANK::C}, {"B", SCORE_RANK::B}, {"A", SCORE_RANK::A}, {"S", SCORE_RANK::S}, {"D", SCORE_RANK::D},
               {"s", SCORE_RANK::D}, {"a", SCORE_RANK::D}, {"", SCORE_RANK::D},  {"SS", SCORE_RANK::D}, {" S", SCORE_RANK::D}};
  for (const auto& c : cases) EXPECT_EQ(ScoreRankExtensions::GetScoreRank(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(EnumTextTest, PointIconSpriteNames) {
  // The expected names are "currency_point_" followed by the member name in lower case, so
  // LIVE_STAMP gives "currency_point_live_stamp".
  EXPECT_EQ(PointTypeExtensions::GetIconSpriteName(POINT_TYPE::COIN), "currency_point_coin");
  EXPECT_EQ(PointTypeExtensions::GetIconSpriteName(POINT_TYPE::SEAL), "currency_point_seal");
  EXPECT_EQ(PointTypeExtensions::GetIconSpriteName(POINT_TYPE::LIVE_STAMP), "currency_point_live_stamp");
  EXPECT_EQ(PointTypeExtensions::GetIconSpriteName(POINT_TYPE::NONE), "");
  EXPECT_EQ(PointTypeExtensions::GetIconSpriteName(static_cast<POINT_TYPE>(4)), "");
}

// The label table has no entry for ITEM or unknown values: they give the empty text.
TEST(EnumTextTest, ExchangeLabelsStayInsideTheTable) {
  EXPECT_EQ(ExchangeTypeExtensions::ToValue(EXCHANGE_TYPE::NONE), "指定なし");
  EXPECT_EQ(ExchangeTypeExtensions::ToValue(EXCHANGE_TYPE::POINT), "フォトシール");
  EXPECT_EQ(ExchangeTypeExtensions::ToValue(EXCHANGE_TYPE::EVENT), "ピック");
  EXPECT_EQ(ExchangeTypeExtensions::ToValue(EXCHANGE_TYPE::TICKET), "チケット");
  // ITEM = 4 equals the size of the label table and is thus the first index past its end. The
  // negative values check that the sign is tested before the index becomes unsigned.
  for (std::int32_t v : {4, 5, -1, INT32_MIN, INT32_MAX})
    EXPECT_EQ(ExchangeTypeExtensions::ToValue(static_cast<EXCHANGE_TYPE>(v)), "") << v;
}

}  // namespace
}  // namespace Tarsk
