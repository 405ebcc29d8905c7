#pragma once
// General login notices: when each is shown, the title of its navigation guide, its reward
// and, for the last phase, the window after the player's start in which it may be shown.

#include <cstdint>
#include <string>

#include "tarsk/enums/LOGIN_NOTICE_PHASE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct NoticeGeneralMst final : IGameMst {
  LUMEVA_MST_ROW(NoticeGeneralMst, "Tarsk.NoticeGeneralMst",
                 (std::uint32_t, Id, _id),
                 (LOGIN_NOTICE_PHASE, Phase, _phase),
                 (std::string, NavigationTitle, _navigationTitle),
                 (std::uint32_t, MasterNoticeRewardId, _masterNoticeRewardId),
                 (std::uint32_t, DisplayableTime, _displayableTime),
                 (std::uint32_t, DisplayableExpireTime, _displayableExpireTime),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NoticeGeneralMstTable final : public GameMstTableBase<NoticeGeneralMstTable, NoticeGeneralMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NoticeGeneralMstTable, "Mst/notice_general");
  static std::uint32_t KeyOf(const NoticeGeneralMst& row) { return row.Id(); }
};

}  // namespace Tarsk
