#pragma once
// Game-wide constants.

#include <cstdint>

namespace Tarsk {

class COMMON_CONST {
 public:
  // Every ratio of the game is an integer over this divisor.
  static constexpr std::int32_t RATIO_DIVISOR = 10000;
  static constexpr std::int32_t MAX_RATIO = 10000;
  static constexpr std::int32_t MIN_RATIO = 1;
  static constexpr std::int32_t RANKING_RANGE_COUNT = 100;
  static constexpr std::int32_t FRIEND_GET_COUNT = 20;
  static constexpr std::int32_t MAX_ROOM_CHARACTER_NUM = 5;
  static constexpr std::int32_t MAX_PROFILE_TITLE_NUM = 2;
  static constexpr std::int32_t ONE_DAY_PERIOD_SECONDS = 86400;
};

class INIT_VALUE {
 public:
  // Decks per player.
  static constexpr std::int32_t DECK_NUM = 10;
  // Cards on the stage of a deck.
  static constexpr std::int32_t DECK_MAIN_CARD_NUM = 9;
  // Index of the leader (the centre card) among the stage cards.
  static constexpr std::int32_t DECK_MAIN_CARD_LEADER_POS = 4;
  static constexpr std::int32_t DECK_OTHER_CARD_NUM = 40;
  static constexpr std::int32_t MULTI_EVENT_DECK_SLOT = 100;
};

class LOCAL_DATE_LINE {
 public:
  static constexpr std::int32_t ZERO_HOUR = 0;
  static constexpr std::int32_t LOGIN_HOUR = 0;
  static constexpr std::int32_t FIRST_WEEK_DAY = 1;
  static constexpr std::int32_t FIRST_MONTH_DAY = 1;
};

class COMPARE_TYPE {
 public:
  static constexpr std::int32_t EQ = 1;
  static constexpr std::int32_t GE = 2;
  static constexpr std::int32_t LE = 3;
};

}  // namespace Tarsk
