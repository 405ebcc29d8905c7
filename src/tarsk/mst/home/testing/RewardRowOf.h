#pragma once
// Test support: a reward master row of one kind, id and amount, as every reward row answers them.

#include <cstdint>

#include "tarsk/mst/home/IRewardMst.h"

namespace Testing {

struct RewardRowOf final : Tarsk::IRewardMst {
  RewardRowOf(Tarsk::REWARD_TYPE type, std::uint32_t value, std::int32_t amount = 1) : type(type), value(value), amount(amount) {}
  std::uint32_t MasterReleaseLabelId() const override { return 1; }
  std::uint32_t Id() const override { return 1; }
  std::uint32_t Number() const override { return 1; }
  Tarsk::REWARD_TYPE Type() const override { return type; }
  Tarsk::GIVE_TYPE GiveType() const override { return Tarsk::GIVE_TYPE::DIRECT; }
  std::uint32_t Value() const override { return value; }
  std::int32_t Level() const override { return 0; }
  std::int32_t Amount() const override { return amount; }
  Tarsk::REWARD_TYPE type;
  std::uint32_t value;
  std::int32_t amount;
};

}  // namespace Testing
