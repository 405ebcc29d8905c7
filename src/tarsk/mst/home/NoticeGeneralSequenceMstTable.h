#pragma once
// The steps of each general login notice's production, grouped by notice in step order.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/enums/LOGIN_NOTICE_TRANSITION.h"
#include "tarsk/enums/LOGIN_NOTICE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/NoticeGeneralGroupedMstTable.h"

namespace Tarsk {

struct NoticeGeneralSequenceMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeGeneralSequenceMst, "Tarsk.NoticeGeneralSequenceMst",
                 (std::uint32_t, MasterNoticeGeneralId, _masterNoticeGeneralId),
                 (std::uint32_t, Order, _order),
                 (LOGIN_NOTICE_TYPE, Type, _type),
                 (std::string, Value, _value),
                 (std::uint32_t, MasterBgmId, _masterBgmId),
                 (LOGIN_NOTICE_TRANSITION, EndTransition, _endTransition),
                 (std::uint32_t, SkippableFlag, _skippableFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeGeneralSequenceMstTable final
    : public NoticeGeneralGroupedMstTableBase<NoticeGeneralSequenceMstTable, NoticeGeneralSequenceMst> {
  LUMEVA_MST_TABLE(NoticeGeneralSequenceMstTable, "Mst/notice_general_sequence");

  // The steps of a notice in order; empty when it has none.
  static std::vector<RowPtr> GetNoticeGeneralSequenceMstList(std::uint32_t noticeGeneralId) {
    return ListOf(noticeGeneralId);
  }
};

}  // namespace Tarsk
