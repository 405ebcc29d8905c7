#pragma once
// A reward table keyed by (id, number) whose rows are also grouped by set id, each set in
// file order (MstRowGroups.h). Emptying the index (a load that brings no file) empties the
// sets with it, so a set lookup never answers rows that Items no longer holds.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

template <class Derived, class Row>
class RewardSetMstTableBase : public GroupedMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>> {
  using Base = GroupedMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>>;

 public:
  using RewardList = typename Base::MstList;

  static auto KeyOf(const Row& row) { return std::make_tuple(row.Id(), row.Number()); }
  static std::uint32_t GroupIdOf(const Row& row) { return row.Id(); }

 protected:
  static RewardList GetSet(std::uint32_t id) { return Base::GetGroup(id); }
};

}  // namespace Tarsk
