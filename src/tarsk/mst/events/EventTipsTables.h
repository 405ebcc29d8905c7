#pragma once
// An event's help pages and the gacha banners of its top screen. The pages and banners are
// list tables: an event's rows are its rows in file order.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The tips dialog of an event. RootPath: the image folder below "BundleObjects/EventTips/";
// when empty, the event id as eight digits.
struct EventTipsMst final : IGameMst {
  LUMEVA_MST_ROW(EventTipsMst, "Tarsk.EventTipsMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::string, Title, _title),
                 (std::string, RootPath, _rootPath),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventTipsMstTable final : public GameMstTableBase<EventTipsMstTable, EventTipsMst, std::uint32_t> {
  LUMEVA_MST_TABLE(EventTipsMstTable, "Mst/event_tips");
  static std::uint32_t KeyOf(const EventTipsMst& row) { return row.MasterEventId(); }
};

// One page of an event's tips dialog, in file order.
struct EventTipsPageMst final : IGameMst {
  LUMEVA_MST_ROW(EventTipsPageMst, "Tarsk.EventTipsPageMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::string, SpriteName, _spriteName),
                 (std::string, Message, _message),
                 (std::string, Category, _category),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventTipsPageMstTable final : public GameMstTableBase<EventTipsPageMstTable, EventTipsPageMst> {
  LUMEVA_MST_TABLE(EventTipsPageMstTable, "Mst/event_tips_page");
};

// A gacha offer advertised on an event's top screen; shown in file order.
struct EventTopBannerMst final : IGameMst {
  LUMEVA_MST_ROW(EventTopBannerMst, "Tarsk.EventTopBannerMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::uint32_t, MasterGachaId, _masterGachaId),
                 (std::string, SpriteName, _spriteName),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventTopBannerMstTable final : public GameMstTableBase<EventTopBannerMstTable, EventTopBannerMst> {
  LUMEVA_MST_TABLE(EventTopBannerMstTable, "Mst/event_top_banner");
};

}  // namespace Tarsk
