/*
 * Declares the row of a limited live and the table that holds such rows, keyed by the row's own
 * id. A row refers to its lives, bonus live, item and texts by id only, and nothing here checks
 * that those ids exist.
 */
#pragma once
// Limited lives: named groups of lives with a bonus live, a count and a reset period.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/enums/TIME_RESET_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LimitedLiveMst final : IGameMst {
  LUMEVA_MST_ROW(LimitedLiveMst, "Tarsk.LimitedLiveMst",
                 (std::uint32_t, Id, _id),
                 (std::string, NameMasterTextId, _nameMasterTextId),
                 (std::string, RuleFormatMasterTextId, _ruleFormatMasterTextId),
                 (std::vector<std::uint32_t>, MasterLiveIdList, _masterLiveIdList),
                 (std::uint32_t, BonusMasterLiveId, _bonusMasterLiveId),
                 (std::int32_t, BonusLiveLotteryRatio, _bonusLiveLotteryRatio),
                 (std::string, BonusEffectMasterTextId, _bonusEffectMasterTextId),
                 (std::int32_t, Count, _count),
                 (std::uint32_t, MasterItemId, _masterItemId),
                 (std::int32_t, Priority, _priority),
                 (TIME_RESET_TYPE, TimeResetType, _timeResetType),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// The base is the plain table, not one grouped per live, so finding the limited live that contains
// a given live means searching the id lists of the rows.
class LimitedLiveMstTable final : public GameMstTableBase<LimitedLiveMstTable, LimitedLiveMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LimitedLiveMstTable, "Mst/limited_live");
  static std::uint32_t KeyOf(const LimitedLiveMst& row) { return row.Id(); }
};

}  // namespace Tarsk
