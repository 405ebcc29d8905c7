#pragma once
// The reward rows of the mission reward table grouped by reward set id. Built on first use and
// again whenever the table has been reloaded, so a lookup costs one hash probe instead of a
// walk over every reward row.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace Lumeva {

class MissionRewardIndex {
 public:
  using Row = Tarsk::MstPtr<Tarsk::MissionRewardMst>;

  // Rows of the set in table order; empty for an unknown set.
  static std::span<const Row> Rows(std::uint32_t rewardId);
  // The first row of the set, none for an unknown set.
  static const Tarsk::MissionRewardMst* First(std::uint32_t rewardId);

  // The same grouping over any row list (table order kept within a set).
  explicit MissionRewardIndex(std::span<const Row> rows);
  std::span<const Row> Find(std::uint32_t rewardId) const;

 private:
  std::unordered_map<std::uint32_t, std::vector<Row>> m_Sets;
};

}  // namespace Lumeva
