#pragma once
// Score ranks read from their letters.

#include <string_view>

#include "tarsk/enums/SCORE_RANK.h"

namespace Tarsk::ScoreRankExtensions {

// "C", "B", "A" or "S" give that rank (exact case); any other text gives D.
constexpr SCORE_RANK GetScoreRank(std::string_view scoreRank) noexcept {
  if (scoreRank == "C") return SCORE_RANK::C;
  if (scoreRank == "B") return SCORE_RANK::B;
  if (scoreRank == "A") return SCORE_RANK::A;
  if (scoreRank == "S") return SCORE_RANK::S;
  return SCORE_RANK::D;
}

}  // namespace Tarsk::ScoreRankExtensions
