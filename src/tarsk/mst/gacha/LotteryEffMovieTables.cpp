/*
 * Expands the define macros for the movie table, the movie weight table and their row types.
 */
#include "tarsk/mst/gacha/LotteryEffMovieTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryEffMovieMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::LotteryEffMovieRatioMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryEffMovieMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::LotteryEffMovieRatioMst);
