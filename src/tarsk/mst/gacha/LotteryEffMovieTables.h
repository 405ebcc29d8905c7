#pragma once
// The introduction movies of card draws: per movie set and idol group a normal and an
// expectation movie, and per offer the lowest rarity allowing the expectation movie with the
// weights of both.

#include <cstdint>
#include <tuple>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LotteryEffMovieMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryEffMovieMst, "Tarsk.LotteryEffMovieMst",
                 (std::uint32_t, Id, _id),
                 (BAND_CATEGORY, BandCategory, _bandCategory),
                 (std::uint32_t, NormalMovieId, _normalMovieId),
                 (std::uint32_t, ExpectedMoveId, _expectedMoveId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryEffMovieMstTable final
    : public GameMstTableBase<LotteryEffMovieMstTable, LotteryEffMovieMst, std::tuple<std::uint32_t, BAND_CATEGORY>> {
  LUMEVA_MST_TABLE(LotteryEffMovieMstTable, "Mst/lottery_eff_movie");
  static auto KeyOf(const LotteryEffMovieMst& row) { return std::make_tuple(row.Id(), row.BandCategory()); }
};

struct LotteryEffMovieRatioMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryEffMovieRatioMst, "Tarsk.LotteryEffMovieRatioMst",
                 (std::uint32_t, Id, _id),
                 (RARITY, MinRarity, _minRarity),
                 (std::uint32_t, NormalMovieRatio, _normalMovieRatio),
                 (std::uint32_t, ExpectedMoveRatio, _expectedMoveRatio),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryEffMovieRatioMstTable final
    : public GameMstTableBase<LotteryEffMovieRatioMstTable, LotteryEffMovieRatioMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LotteryEffMovieRatioMstTable, "Mst/lottery_eff_movie_ratio");
  static std::uint32_t KeyOf(const LotteryEffMovieRatioMst& row) { return row.Id(); }
};

}  // namespace Tarsk
