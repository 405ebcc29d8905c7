#pragma once
// A bingo reward setting: the reward set of one line (Number k >= 1) or of the whole sheet
// (Number 0) of a sheet level of one bingo.

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/masterdata/MstRow.h"

namespace Lumeva::Bingo {

FENLOW_ENUM(BINGO_TYPE, std::int32_t, EVENT_BINGO = 0, BEGINNER_MISSION = 1);

}  // namespace Lumeva::Bingo

namespace Tarsk {

struct IBingoRewardSettingMst : IGameMst {
  virtual Lumeva::Bingo::BINGO_TYPE BingoType() const = 0;
  // Id of the bingo the setting belongs to.
  virtual std::uint32_t TargetMasterId() const = 0;
  virtual std::uint32_t Level() const = 0;
  virtual std::uint32_t Number() const = 0;
  // Id of the reward set in the reward table of the bingo's kind.
  virtual std::uint32_t TargetMasterBingoRewardId() const = 0;
};

}  // namespace Tarsk
