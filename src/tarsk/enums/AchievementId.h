/*
 * Holds the ids as compile-time string views over literals, so using one allocates nothing. Each
 * constant's text equals its own name, which means renaming a constant and changing its id are
 * separate edits.
 */
#pragma once
// Achievement ids reported to the platform achievements service.

#include <string_view>

namespace Tarsk {

class AchievementId {
 public:
  static constexpr std::string_view Tutorial_Clear = "Tutorial_Clear";
  static constexpr std::string_view Rank_3_Arrival = "Rank_3_Arrival";
  static constexpr std::string_view Rank_5_Arrival = "Rank_5_Arrival";
  static constexpr std::string_view Rank_10_Arrival = "Rank_10_Arrival";
  static constexpr std::string_view Rank_15_Arrival = "Rank_15_Arrival";
  static constexpr std::string_view Rank_20_Arrival = "Rank_20_Arrival";
  static constexpr std::string_view Rank_25_Arrival = "Rank_25_Arrival";
  static constexpr std::string_view Rank_30_Arrival = "Rank_30_Arrival";
  // From here the eight ids above repeat with the suffix _HandTest. A new rank needs an entry in
  // both halves to keep them matched.
  static constexpr std::string_view Tutorial_Clear_HandTest = "Tutorial_Clear_HandTest";
  static constexpr std::string_view Rank_3_Arrival_HandTest = "Rank_3_Arrival_HandTest";
  static constexpr std::string_view Rank_5_Arrival_HandTest = "Rank_5_Arrival_HandTest";
  static constexpr std::string_view Rank_10_Arrival_HandTest = "Rank_10_Arrival_HandTest";
  static constexpr std::string_view Rank_15_Arrival_HandTest = "Rank_15_Arrival_HandTest";
  static constexpr std::string_view Rank_20_Arrival_HandTest = "Rank_20_Arrival_HandTest";
  static constexpr std::string_view Rank_25_Arrival_HandTest = "Rank_25_Arrival_HandTest";
  static constexpr std::string_view Rank_30_Arrival_HandTest = "Rank_30_Arrival_HandTest";
};

}  // namespace Tarsk
