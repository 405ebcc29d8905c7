#pragma once
// Rows of a table grouped by a key after every load: the keys in the order of their first
// row, each group a shared read-only list (in the order given, or stably sorted). A group
// handed out stays valid (and unchanged) after the next load; keys without rows share one
// empty list.
//
//   class LiveRuleMstTable final : public GroupedMstTableBase<LiveRuleMstTable, LiveRuleMst, Key> {
//     ...
//     static std::uint32_t GroupIdOf(const LiveRuleMst& row) { return row.MasterLiveId(); }
//     static MstList GetMstListForLive(std::uint32_t liveId) { return GetGroup(liveId); }
//   };
//
// Optional hooks of Derived (public static): GroupLess(a, b) sorts every group (stable);
// IsGrouped(row) leaves the rows it rejects out of the grouping.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

template <class Row, class Key = std::uint32_t>
class MstRowGroups {
 public:
  using RowPtr = MstPtr<Row>;
  using List = std::shared_ptr<const std::vector<RowPtr>>;
  using Lists = Fenlow::ListDictionary<Key, List>;

  // Groups the given order keeps; a `less` other than this sorts each group stably.
  struct InGivenOrder {};

  // Regroups `rows` (in their order) by `keyOf(row)`, then sorts each group by `less`.
  template <class Rows, class KeyOf, class Less = InGivenOrder>
  void Rebuild(const Rows& rows, KeyOf&& keyOf, Less less = {}) {
    Fenlow::ListDictionary<Key, std::shared_ptr<std::vector<RowPtr>>> groups;
    for (const RowPtr& row : rows) {
      Key key = keyOf(*row);
      if (auto* group = groups.Find(key)) {
        (*group)->push_back(row);
      } else {
        groups.Add(std::move(key), std::make_shared<std::vector<RowPtr>>(1, row));
      }
    }
    m_Lists = Lists(groups.Count());
    for (const Key& key : groups.KeyCollection()) {
      std::vector<RowPtr>& group = **groups.Find(key);
      if constexpr (!std::is_same_v<Less, InGivenOrder>) {
        std::stable_sort(group.begin(), group.end(), [&less](const RowPtr& a, const RowPtr& b) { return less(*a, *b); });
      }
      group.shrink_to_fit();
      m_Lists.Add(key, *groups.Find(key));
    }
  }

  void Clear() { m_Lists.Clear(); }

  // The rows of `key`; the shared empty list when it has none.
  List Get(const Key& key) const {
    const List* list = m_Lists.Find(key);
    return list != nullptr ? *list : Empty();
  }

  // The keys with rows, in the order of their first row (valid until the next Rebuild or Clear).
  typename Lists::KeyCollectionView Keys() const { return m_Lists.KeyCollection(); }

 private:
  static const List& Empty() {
    static const List empty = std::make_shared<const std::vector<RowPtr>>();
    return empty;
  }

  Lists m_Lists;
};

// A keyed table grouping its indexed rows by Derived::GroupIdOf(row). The grouping is rebuilt
// after every parsed load and emptied with the index (also by a load without an asset) and by
// the static reset.
template <class Derived, class Row, class Key, class GroupKey = std::uint32_t>
class GroupedMstTableBase : public GameMstTableBase<Derived, Row, Key> {
  using Base = GameMstTableBase<Derived, Row, Key>;
  using Groups = MstRowGroups<Row, GroupKey>;

 public:
  using MstList = typename Groups::List;

  static void LoadPostProcess() {
    auto keyOf = [](const Row& row) { return Derived::GroupIdOf(row); };
    auto rebuild = [&keyOf](const auto& rows) {
      if constexpr (requires(const Row& a, const Row& b) { Derived::GroupLess(a, b); }) {
        RowGroups().Rebuild(rows, keyOf, [](const Row& a, const Row& b) { return Derived::GroupLess(a, b); });
      } else {
        RowGroups().Rebuild(rows, keyOf);
      }
    };
    if constexpr (requires(const Row& row) { Derived::IsGrouped(row); }) {
      std::vector<MstPtr<Row>> rows;
      for (const MstPtr<Row>& row : Base::Items())
        if (Derived::IsGrouped(*row)) rows.push_back(row);
      rebuild(rows);
    } else {
      rebuild(Base::Items());
    }
  }
  static void ClearHashTable() {
    Base::ClearHashTable();
    RowGroups().Clear();
  }
  static void ResetStatics() {
    Base::ResetStatics();
    RowGroups().Clear();
  }

 protected:
  static MstList GetGroup(const GroupKey& id) { return RowGroups().Get(id); }
  static auto GroupKeys() { return RowGroups().Keys(); }

 private:
  static Groups& RowGroups() {
    static Groups groups;
    return groups;
  }
};

}  // namespace Tarsk
