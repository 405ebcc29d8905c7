#pragma once
// A master row that names one reward: its set and place in the set, what is given, how,
// at which level and how many.

#include <cstdint>

#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/MstRow.h"

namespace Tarsk {

struct IRewardMst : IGameMst {
  virtual std::uint32_t Id() const = 0;
  virtual std::uint32_t Number() const = 0;
  virtual REWARD_TYPE Type() const = 0;
  virtual GIVE_TYPE GiveType() const = 0;
  virtual std::uint32_t Value() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual std::int32_t Amount() const = 0;
};

}  // namespace Tarsk

// The members of a reward row, in stream order, for LUMEVA_MST_ROW:
//   struct MissionRewardMst final : IRewardMst {
//     LUMEVA_MST_ROW(MissionRewardMst, "Tarsk.MissionRewardMst", TARSK_REWARD_MST_MEMBERS);
//   };
#define TARSK_REWARD_MST_MEMBERS                                                            \
  (std::uint32_t, Id, _id), (std::uint32_t, Number, _number), (::Tarsk::REWARD_TYPE, Type, _type), \
      (::Tarsk::GIVE_TYPE, GiveType, _giveType), (std::uint32_t, Value, _value),            \
      (std::int32_t, Level, _level), (std::int32_t, Amount, _amount),                       \
      (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId)
