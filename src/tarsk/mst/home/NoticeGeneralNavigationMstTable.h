#pragma once
// The pages of each general login notice's navigation guide, grouped by notice in page order.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct NoticeGeneralNavigationMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeGeneralNavigationMst, "Tarsk.NoticeGeneralNavigationMst",
                 (std::uint32_t, MasterNoticeGeneralId, _masterNoticeGeneralId),
                 (std::uint32_t, Order, _order),
                 (std::string, SpriteName, _spriteName),
                 (std::string, Message, _message),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeGeneralNavigationMstTable final
    : public GameMstTableBase<NoticeGeneralNavigationMstTable, NoticeGeneralNavigationMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(NoticeGeneralNavigationMstTable, "Mst/notice_general_navigation");
  static auto KeyOf(const NoticeGeneralNavigationMst& row) { return std::make_tuple(row.MasterNoticeGeneralId(), row.Order()); }

  // Groups the rows of Items not closed now by notice, each group by order ascending.
  static void LoadPostProcess();
  // Empties the index and the grouping.
  static void ClearHashTable();

  // The pages of a notice in order; empty when it has none.
  static std::vector<RowPtr> GetNoticeGeneralNavigationMstList(std::uint32_t noticeGeneralId);
  // The notices that have pages, in the order they were first met.
  static std::vector<std::uint32_t> GetNoticeGeneralIdCollection();
};

}  // namespace Tarsk
