/*
 * Declares the achievement rows and a table looked up by the game's own string id, so that one row
 * gives the ids for both Android and iOS.
 */
#pragma once
// The game's achievement ids and their ids in the platform achievements services.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AchievementMst final : IGameMst {
  LUMEVA_MST_ROW(AchievementMst, "Tarsk.AchievementMst",
                 (std::string, Id, _id),
                 (std::string, AchievementIdAndroid, _achievementIdAndroid),
                 (std::string, AchievementIdIos, _achievementIdIos),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AchievementMstTable final : public GameMstTableBase<AchievementMstTable, AchievementMst, std::string> {
  LUMEVA_MST_TABLE(AchievementMstTable, "Mst/achievement");
  // The view does not own its characters, so it must not outlive the string it was taken from.
  static std::string_view KeyOf(const AchievementMst& row) { return row.Id(); }
};

}  // namespace Tarsk
