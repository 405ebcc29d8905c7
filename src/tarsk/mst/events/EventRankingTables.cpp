/*
 * Names each of the ranking and reward tables, and each of their row types, once in a define
 * macro. The header never writes these class declarations out: its macros paste each name from a
 * base plus Mst or MstTable.
 */
#include "tarsk/mst/events/EventRankingTables.h"

#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::EventMemberRankingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventPointRankingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventScoreRankingMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventMemberRankingRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventPointRankingRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::EventScoreRankingRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventMemberRankingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventPointRankingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventScoreRankingMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventMemberRankingRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventPointRankingRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::EventScoreRankingRewardMst);
