#pragma once
// The steps of each general login notice's production, grouped by notice in step order.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/data/enums/LOGIN_NOTICE_TRANSITION.h"
#include "tarsk/data/enums/LOGIN_NOTICE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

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
    : public GameMstTableBase<NoticeGeneralSequenceMstTable, NoticeGeneralSequenceMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(NoticeGeneralSequenceMstTable, "Mst/notice_general_sequence");
  static auto KeyOf(const NoticeGeneralSequenceMst& row) { return std::make_tuple(row.MasterNoticeGeneralId(), row.Order()); }

  // Groups the rows of Items not closed now by notice, each group by order ascending.
  static void LoadPostProcess();
  // Empties the index and the grouping.
  static void ClearHashTable();

  // The steps of a notice in order; empty when it has none.
  static std::vector<RowPtr> GetNoticeGeneralSequenceMstList(std::uint32_t noticeGeneralId);
  // The notices that have steps, in the order they were first met.
  static std::vector<std::uint32_t> GetNoticeGeneralIdCollection();
};

}  // namespace Tarsk
