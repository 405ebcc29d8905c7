/*
 * Pins the numbers of selected enumeration members at compile time, then checks at run time how
 * the enumerations work with parsing, formatting, hashing and dictionaries. Including Enums.h also
 * shows that all the grouped headers compile together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "fenlow/collections/ListDictionary.h"
#include "fenlow/general/EnumUtils.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/enums/Enums.h"

namespace Tarsk {
namespace {

static_assert(std::is_same_v<std::underlying_type_t<RESULT_CODE>, std::int32_t>);
// Fixed numbers guard against a member being inserted or renumbered, which would change the
// meaning of stored or received integers.
static_assert(static_cast<int>(RESULT_CODE::ERROR_MULTI_LIVE_LEVEL_NOT_AVAILABLE) == 42);
static_assert(static_cast<int>(RESULT_CODE::WARNING_EXCEPTION) == 10000);
static_assert(static_cast<int>(TITLE_CATEGORY::NORMAL) == 2 && static_cast<int>(TITLE_CATEGORY::MIGRATION) == 4293);
// Both members are 120 but belong to different enumerations, so a raw step must not be read as a
// progress value.
static_assert(static_cast<int>(TUTORIAL_STEP::SUB_GACHA) == 120 && static_cast<int>(TUTORIAL_PROGRESS::HOME) == 120);
static_assert(static_cast<int>(MISSION_CONDITION_TYPE::STAR_EVENT_SHARE) == 84);
static_assert(static_cast<int>(SYSTEM_VOICE_TYPE::SERIF_EVOLUTION) == 53);
static_assert(Fenlow::EnumTraits<CHARACTER_IMAGE_CATEGOLY>::Count == 1);
// The leader's position has to fall inside the main cards of the deck.
static_assert(INIT_VALUE::DECK_MAIN_CARD_LEADER_POS < INIT_VALUE::DECK_MAIN_CARD_NUM);

// Master-data cells and JSON values name a member or give its number.
TEST(EnumsTest, ParseMembersByNameOrNumber) {
  using Fenlow::EnumUtils;
  EXPECT_EQ(EnumUtils::TryParse<RESULT_CODE>("WARNING_EXCEPTION"), RESULT_CODE::WARNING_EXCEPTION);
  EXPECT_EQ(EnumUtils::TryParse<TITLE_CATEGORY>("MIGRATION"), TITLE_CATEGORY::MIGRATION);
  EXPECT_EQ(EnumUtils::TryParse<TUTORIAL_PROGRESS>("FAVORITE_GROUP"), TUTORIAL_PROGRESS::FAVORITE_GROUP);
  EXPECT_EQ(EnumUtils::TryParse<MISSION_CONDITION_TYPE>("STEALTH_APP_LOGIN"), MISSION_CONDITION_TYPE::STEALTH_APP_LOGIN);
  EXPECT_EQ(EnumUtils::TryParse<REWARD_TYPE>("24"), REWARD_TYPE::EVENT_POINT_COIN);
  // A number is accepted even when no member has it, so callers must not take a parsed value for a
  // known member.
  EXPECT_EQ(EnumUtils::TryParse<REWARD_TYPE>("-3"), static_cast<REWARD_TYPE>(-3));
  // "SS" is neither a member name nor a number, which gives nullopt instead of a default rank.
  EXPECT_EQ(EnumUtils::TryParse<SCORE_RANK>("SS"), std::nullopt);
}

TEST(EnumsTest, FormatterPrintsMemberNames) {
  using Fenlow::StringExtensions::AsFormat;
  EXPECT_EQ(AsFormat("{0}/{1}/{2}", REWARD_TYPE::EVENT_POINT_COIN, LIVE_LEVEL::MASTER, TUTORIAL_STEP::END),
            "EVENT_POINT_COIN/MASTER/END");
  EXPECT_EQ(AsFormat("{0}", CARD_EPISODE_TYPE::SPECIAL), "SPECIAL");
}

TEST(EnumsTest, ComparerComparesAndHashesTheValue) {
  constexpr PointTypeComparer comparer;
  for (std::int32_t value : {0, 3, 10000, -1, INT32_MIN}) {
    auto type = static_cast<POINT_TYPE>(value);
    EXPECT_EQ(comparer.GetHashCode(type), value);
    // Converting to size_t wraps negative values: -1 hashes to the largest size_t.
    EXPECT_EQ(comparer(type), static_cast<std::size_t>(value));
    EXPECT_TRUE(comparer.Equals(type, static_cast<POINT_TYPE>(value)));
    // Picks a value that surely differs: 1 when testing 0, otherwise 0.
    EXPECT_FALSE(comparer.Equals(type, static_cast<POINT_TYPE>(value == 0 ? 1 : 0)));
  }
}

TEST(EnumsTest, ComparerKeysAListDictionary) {
  Fenlow::ListDictionary<FRIEND_STATUS, std::string, FriendStatusComparer, FriendStatusComparer> lists;
  lists.Add(FRIEND_STATUS::FRIEND, "friends");
  lists.Add(FRIEND_STATUS::REQUEST, "requests");
  // SetValue inserts the absent key, and 99 works as a key although it is no member.
  lists.SetValue(static_cast<FRIEND_STATUS>(99), "unknown");
  // Adding an existing key returns false, so the count below stays at three.
  EXPECT_FALSE(lists.Add(FRIEND_STATUS::FRIEND, "again"));
  EXPECT_EQ(lists[FRIEND_STATUS::REQUEST], "requests");
  EXPECT_EQ(lists[static_cast<FRIEND_STATUS>(99)], "unknown");
  EXPECT_FALSE(lists.ContainsKey(FRIEND_STATUS::PENDING));
  EXPECT_EQ(lists.Count(), 3);
}

}  // namespace
}  // namespace Tarsk
