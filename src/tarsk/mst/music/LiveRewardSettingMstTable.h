/*
 * Declares the rows that pick reward sets for a finished live and a table keyed by setting, mode
 * and rank together.
 */
#pragma once
// Reward settings of the lives: per setting, live mode and score rank, the normal, rare and
// ensured reward sets.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/enums/LIVE_MODE.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveRewardSettingMst final : IGameMst {
  // The normal and rare columns are lists of set ids and may hold several or none, while the
  // ensured column is a single id. These ids have the type of LiveRewardMst's Id, which is only
  // part of that table's key.
  LUMEVA_MST_ROW(LiveRewardSettingMst, "Tarsk.LiveRewardSettingMst",
                 (std::uint32_t, Id, _id),
                 (LIVE_MODE, LiveMode, _liveMode),
                 (SCORE_RANK, ScoreRank, _scoreRank),
                 (std::vector<std::uint32_t>, MasterLiveRewardIdList, _masterLiveRewardIdList),
                 (std::vector<std::uint32_t>, RareMasterLiveRewardIdList, _rareMasterLiveRewardIdList),
                 (std::uint32_t, EnsuredMasterLiveRewardId, _ensuredMasterLiveRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveRewardSettingMstTable final
    : public GameMstTableBase<LiveRewardSettingMstTable, LiveRewardSettingMst,
                              std::tuple<std::uint32_t, LIVE_MODE, SCORE_RANK>> {
  LUMEVA_MST_TABLE(LiveRewardSettingMstTable, "Mst/live_reward_setting");
  static auto KeyOf(const LiveRewardSettingMst& row) {
    // One setting Id covers several rows, one for each pair of mode and rank, so Id alone does not
    // identify a row.
    return std::make_tuple(row.Id(), row.LiveMode(), row.ScoreRank());
  }
};

}  // namespace Tarsk
