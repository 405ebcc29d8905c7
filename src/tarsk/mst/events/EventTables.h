#pragma once
// Events: one row per event, the settings per event type, and the lives, story and score
// settings attached to an event.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/MEMBER_RANKING_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// One event. Its release label opens and closes play; the aggregation period follows the close
// up to AggregationDate, the result period up to ResultClosedDate.
struct EventMst final : IGameMst {
  LUMEVA_MST_ROW(EventMst, "Tarsk.EventMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (EVENT_TYPE, Type, _type),
                 (MEMBER_RANKING_TYPE, MemberRankingType, _memberRankingType),
                 (std::string, ResultClosedDateText, _resultClosedDate),
                 (std::string, AggregationDateText, _aggregationDate),
                 (std::vector<std::uint32_t>, RewardMemberMasterCardIdList, _rewardMemberMasterCardIdList),
                 (std::uint32_t, MasterEventPointSettingsId, _masterEventPointSettingsId),
                 (std::string, OpeningObjName, _openingObjName),
                 (BAND_CATEGORY, OpeningGroupBg, _openingGroupBg),
                 (std::vector<std::uint32_t>, FavoriteMemberSettingCharacterIds, _favoriteMemberSettingCharacterIds),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The two dates from their UTC texts; an empty or unreadable text gives unix time 0 (not set).
  void AfterParsed() override;
  const Fenlow::GameTime& ResultClosedDate() const { return m_ResultClosedDate; }
  const Fenlow::GameTime& AggregationDate() const { return m_AggregationDate; }

 private:
  Fenlow::GameTime m_ResultClosedDate;
  Fenlow::GameTime m_AggregationDate;
};

class EventMstTable final : public GameMstTableBase<EventMstTable, EventMst, std::uint32_t> {
  LUMEVA_MST_TABLE(EventMstTable, "Mst/event");
  static std::uint32_t KeyOf(const EventMst& row) { return row.Id(); }
  // Gives the card acquisition texts of event cards the events' names.
  static void LoadPostProcess();
};

struct EventTypeMst final : IGameMst {
  LUMEVA_MST_ROW(EventTypeMst, "Tarsk.EventTypeMst",
                 (EVENT_TYPE, Type, _type),
                 (std::string, EventLiveName, _eventLiveName),
                 (std::uint32_t, MasterMultiPenaltyId, _masterMultiPenaltyId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventTypeMstTable final : public GameMstTableBase<EventTypeMstTable, EventTypeMst, EVENT_TYPE> {
  LUMEVA_MST_TABLE(EventTypeMstTable, "Mst/event_type");
  static EVENT_TYPE KeyOf(const EventTypeMst& row) { return row.Type(); }
};

// A live played as a live of the event.
struct EventLiveMst final : IGameMst {
  LUMEVA_MST_ROW(EventLiveMst, "Tarsk.EventLiveMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::uint32_t, MasterLiveId, _masterLiveId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventLiveMstTable final
    : public GameMstTableBase<EventLiveMstTable, EventLiveMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(EventLiveMstTable, "Mst/event_live");
  static auto KeyOf(const EventLiveMst& row) { return std::make_tuple(row.MasterEventId(), row.MasterLiveId()); }
};

// The story of an event; an event has at most one.
struct EventStoryMst final : IGameMst {
  LUMEVA_MST_ROW(EventStoryMst, "Tarsk.EventStoryMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::uint32_t, MasterStoryId, _masterStoryId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventStoryMstTable final : public GameMstTableBase<EventStoryMstTable, EventStoryMst, std::uint32_t> {
  LUMEVA_MST_TABLE(EventStoryMstTable, "Mst/event_story");
  static std::uint32_t KeyOf(const EventStoryMst& row) { return row.MasterEventId(); }
};

// EventPointRatio is a ratio over 10000 in the event's score bonus.
struct EventScoreMst final : IGameMst {
  LUMEVA_MST_ROW(EventScoreMst, "Tarsk.EventScoreMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::int32_t, EventLivePointBase, _eventLivePointBase),
                 (std::int32_t, EventPointRatio, _eventPointRatio),
                 (std::int32_t, EventBoostRatio, _eventBoostRatio),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventScoreMstTable final : public GameMstTableBase<EventScoreMstTable, EventScoreMst, std::uint32_t> {
  LUMEVA_MST_TABLE(EventScoreMstTable, "Mst/event_score");
  static std::uint32_t KeyOf(const EventScoreMst& row) { return row.MasterEventId(); }
};

}  // namespace Tarsk
