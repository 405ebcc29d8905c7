/*
 * Ties a completed line or sheet of a beginner-mission bingo to a reward set. A row is found by
 * bingo id, level and number, or read through IBingoRewardSettingMst by code that handles more
 * than one kind of bingo. The set id it yields is the first key part in
 * BeginnerMissionRewardMstTable.
 */
#pragma once
// The reward sets of the beginner-mission sheets: number 0 for the completed sheet, k for
// the k-th completed line.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IBingoRewardSettingMst.h"

namespace Tarsk {

struct BeginnerMissionRewardSettingMst final : IBingoRewardSettingMst {
  // Level and Number also implement the pure virtual getters of the interface, so their names and
  // types must keep matching it.
  LUMEVA_MST_ROW(BeginnerMissionRewardSettingMst, "Tarsk.BeginnerMissionRewardSettingMst",
                 (std::uint32_t, MasterBeginnerMissionId, _masterBeginnerMissionId),
                 (std::uint32_t, Level, _level),
                 (std::uint32_t, Number, _number),
                 (std::uint32_t, MasterBeginnerMissionRewardId, _masterBeginnerMissionRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  Lumeva::Bingo::BINGO_TYPE BingoType() const override { return Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION; }
  std::uint32_t TargetMasterId() const override { return _masterBeginnerMissionId; }
  std::uint32_t TargetMasterBingoRewardId() const override { return _masterBeginnerMissionRewardId; }
};

class BeginnerMissionRewardSettingMstTable final
    : public GameMstTableBase<BeginnerMissionRewardSettingMstTable, BeginnerMissionRewardSettingMst,
                              std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(BeginnerMissionRewardSettingMstTable, "Mst/beginner_mission_reward_setting");
  static auto KeyOf(const BeginnerMissionRewardSettingMst& row) {
    // The second line of level 1 in bingo 1 has the key (1, 1, 2), and Get takes its arguments in
    // this same order.
    return std::make_tuple(row.MasterBeginnerMissionId(), row.Level(), row.Number());
  }
};

}  // namespace Tarsk
