#pragma once
// Keyed tables whose rows are also grouped by one id column after every load: each group a
// shared read-only list in file order. A group handed out stays valid (and unchanged) after
// the next load; ids without rows share one empty list.
//
//   class LiveRuleMstTable final : public GroupedMstTableBase<LiveRuleMstTable, LiveRuleMst, Key> {
//     ...
//     static std::uint32_t GroupIdOf(const LiveRuleMst& row) { return row.MasterLiveId(); }
//     static MstList GetMstListForLive(std::uint32_t liveId) { return GetGroup(liveId); }
//   };

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

template <class Row>
class MstRowGroups {
 public:
  using RowPtr = MstPtr<Row>;
  using List = std::shared_ptr<const std::vector<RowPtr>>;

  // Regroups `rows` (in their order) by `idOf(row)`.
  template <class Rows, class IdOf>
  void Rebuild(const Rows& rows, IdOf&& idOf) {
    std::unordered_map<std::uint32_t, std::vector<RowPtr>> groups;
    for (const RowPtr& row : rows) groups[idOf(*row)].push_back(row);
    m_Lists.clear();
    m_Lists.reserve(groups.size());
    for (auto& [id, list] : groups) {
      list.shrink_to_fit();
      m_Lists.emplace(id, std::make_shared<const std::vector<RowPtr>>(std::move(list)));
    }
  }

  void Clear() { m_Lists.clear(); }

  // The rows of `id`; the shared empty list when it has none.
  List Get(std::uint32_t id) const {
    auto it = m_Lists.find(id);
    return it != m_Lists.end() ? it->second : m_Empty;
  }

 private:
  std::unordered_map<std::uint32_t, List> m_Lists;
  List m_Empty = std::make_shared<const std::vector<RowPtr>>();
};

// A keyed table grouping its indexed rows by Derived::GroupIdOf(row). The grouping is rebuilt
// after every parsed load and emptied with the index (also by a load without an asset).
template <class Derived, class Row, class Key>
class GroupedMstTableBase : public GameMstTableBase<Derived, Row, Key> {
  using Base = GameMstTableBase<Derived, Row, Key>;

 public:
  using MstList = typename MstRowGroups<Row>::List;

  static void LoadPostProcess() { Groups().Rebuild(Base::Items(), [](const Row& row) { return Derived::GroupIdOf(row); }); }
  static void ClearHashTable() {
    Base::ClearHashTable();
    Groups().Clear();
  }
  static void ResetStatics() {
    Base::ResetStatics();
    Groups().Clear();
  }

 protected:
  static MstList GetGroup(std::uint32_t id) { return Groups().Get(id); }

 private:
  static MstRowGroups<Row>& Groups() {
    static MstRowGroups<Row> groups;
    return groups;
  }
};

}  // namespace Tarsk
