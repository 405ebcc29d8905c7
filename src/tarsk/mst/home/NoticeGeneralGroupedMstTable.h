#pragma once
// Base of the tables of a general notice's rows keyed by (notice, order): after every load the
// rows not closed then are grouped by notice, each group by order ascending.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

template <class Derived, class Row>
class NoticeGeneralGroupedMstTableBase
    : public GroupedMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>> {
  using Base = GroupedMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>>;

 public:
  static auto KeyOf(const Row& row) { return std::make_tuple(row.MasterNoticeGeneralId(), row.Order()); }
  static std::uint32_t GroupIdOf(const Row& row) { return row.MasterNoticeGeneralId(); }
  static bool GroupLess(const Row& a, const Row& b) { return a.Order() < b.Order(); }
  static bool IsGrouped(const Row& row) { return !IGameMstExtensions::IsClosed(row); }

  // The notices that have rows, in the order they were first met.
  static std::vector<std::uint32_t> GetNoticeGeneralIdCollection() {
    auto ids = Base::GroupKeys();
    return std::vector<std::uint32_t>(ids.begin(), ids.end());
  }

 protected:
  // A new array of a notice's rows in order; empty when it has none.
  static std::vector<MstPtr<Row>> ListOf(std::uint32_t noticeGeneralId) { return *Base::GetGroup(noticeGeneralId); }
};

}  // namespace Tarsk
