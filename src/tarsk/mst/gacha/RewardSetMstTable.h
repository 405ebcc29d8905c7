#pragma once
// A reward table keyed by (id, number) that also groups its rows by set id: each set's rows
// in file order, rebuilt after every load and emptied with the key index. A set list handed
// out stays valid after a reload; a set without rows gives one shared empty list.

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

template <class Derived, class Row>
class RewardSetMstTableBase : public GameMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>> {
  using Base = GameMstTableBase<Derived, Row, std::tuple<std::uint32_t, std::uint32_t>>;

 public:
  using RewardList = std::shared_ptr<const std::vector<MstPtr<Row>>>;

  static auto KeyOf(const Row& row) { return std::make_tuple(row.Id(), row.Number()); }

  static void LoadPostProcess() {
    auto& sets = Sets();
    sets.Clear();
    for (const MstPtr<Row>& row : Base::Items()) {
      if (auto* set = sets.Find(row->Id())) {
        (*set)->push_back(row);
      } else {
        sets.Add(row->Id(), std::make_shared<std::vector<MstPtr<Row>>>(1, row));
      }
    }
  }
  static void ClearHashTable() {
    Base::ClearHashTable();
    Sets().Clear();
  }
  static void ResetStatics() {
    Base::ResetStatics();
    Sets().Clear();
  }

 protected:
  static RewardList GetSet(std::uint32_t id) {
    if (const auto* set = Sets().Find(id)) return *set;
    static const RewardList empty = std::make_shared<const std::vector<MstPtr<Row>>>();
    return empty;
  }

 private:
  static Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<std::vector<MstPtr<Row>>>>& Sets() {
    static Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<std::vector<MstPtr<Row>>>> sets;
    return sets;
  }
};

}  // namespace Tarsk
