#pragma once
// The pages of each general login notice's navigation guide, grouped by notice in page order.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/NoticeGeneralGroupedMstTable.h"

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
    : public NoticeGeneralGroupedMstTableBase<NoticeGeneralNavigationMstTable, NoticeGeneralNavigationMst> {
  LUMEVA_MST_TABLE(NoticeGeneralNavigationMstTable, "Mst/notice_general_navigation");

  // The pages of a notice in order; empty when it has none.
  static std::vector<RowPtr> GetNoticeGeneralNavigationMstList(std::uint32_t noticeGeneralId) {
    return ListOf(noticeGeneralId);
  }
};

}  // namespace Tarsk
