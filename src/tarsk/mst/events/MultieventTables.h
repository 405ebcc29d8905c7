/*
 * Declares four row types, each paired with a table whose KeyOf picks the value that lookups go
 * by. Only the settings rows carry an event id; matching windows, penalties and rank bonuses have
 * no event column and so are not tied to one event. The tables do not refer to each other.
 */
#pragma once
// Multiplayer ranking events: the settings per event, the deck-power windows of the successive
// random-matching attempts, and the penalty and rank bonus tables.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The settings of one multiplayer event. NeedHelperLevel / ExclusionLevel NONE: no condition,
// no difficulty left out.
struct MultieventSettingMst final : IGameMst {
  // EventId is the id of the event's EventMst row, whose type is MULTI_RANKING in the sample data.
  LUMEVA_MST_ROW(MultieventSettingMst, "Tarsk.MultieventSettingMst",
                 (std::uint32_t, EventId, _eventId),
                 (std::string, Name, _name),
                 (EVENT_TYPE, Type, _type),
                 (std::vector<std::uint32_t>, TargetGroupIds, _targetGroupIds),
                 (CARD_TYPE, TargetType, _targetType),
                 (std::uint32_t, LeftLiveButtonCharaId, _leftLiveButtonCharaId),
                 (std::uint32_t, RightLiveButtonCharaId, _rightLiveButtonCharaId),
                 (LIVE_LEVEL, NeedHelperLevel, _needHelperLevel),
                 (std::int32_t, NeedHelperPower, _needHelperPower),
                 (std::int32_t, NeedHelperRank, _needHelperRank),
                 (std::string, NeedHelpableMessage, _needHelpableMessage),
                 (LIVE_LEVEL, ExclusionLevel, _exclusionLevel),
                 (std::int32_t, HelpCount, _helpCount),
                 (std::int32_t, RoomWaitSec, _roomWaitSec),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MultieventSettingMstTable final
    : public GameMstTableBase<MultieventSettingMstTable, MultieventSettingMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MultieventSettingMstTable, "Mst/multievent_setting");
  // The event id is the whole key, so an event has one settings row that can be found.
  static std::uint32_t KeyOf(const MultieventSettingMst& row) { return row.EventId(); }
};

// Attempt Id (from 1) of random matching admits rooms whose deck power lies within
// MatchingDiffPer / 10000 of the player's.
struct MultieventMatchingrangeMst final : IGameMst {
  // With a MatchingDiffPer of 500 the window is 500 / 10000 = 5 percent: a deck power of 200000
  // admits 190000 to 210000.
  LUMEVA_MST_ROW(MultieventMatchingrangeMst, "Tarsk.MultieventMatchingrangeMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MatchingDiffPer, _matchingDiffPer),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MultieventMatchingrangeMstTable final
    : public GameMstTableBase<MultieventMatchingrangeMstTable, MultieventMatchingrangeMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MultieventMatchingrangeMstTable, "Mst/multievent_matchingrange");
  // Attempts are looked up by their number, so the ids have to run from 1 without a gap; a missing
  // number would leave that attempt without a window.
  static std::uint32_t KeyOf(const MultieventMatchingrangeMst& row) { return row.Id(); }
};

struct MultieventPenaltyMst final : IGameMst {
  LUMEVA_MST_ROW(MultieventPenaltyMst, "Tarsk.MultieventPenaltyMst",
                 (std::uint32_t, PenaltyCount, _penaltyCount),
                 (std::int32_t, PenaltySec, _penaltySec),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MultieventPenaltyMstTable final
    : public GameMstTableBase<MultieventPenaltyMstTable, MultieventPenaltyMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MultieventPenaltyMstTable, "Mst/multievent_penalty");
  // Lookup matches the count exactly. A count without a row finds nothing, not the row of the next
  // lower count.
  static std::uint32_t KeyOf(const MultieventPenaltyMst& row) { return row.PenaltyCount(); }
};

struct MultieventRankbonusMst final : IGameMst {
  // A rank counts only together with the number of players: rank 2 of 3 and rank 2 of 5 are
  // separate rows and may give different bonuses.
  LUMEVA_MST_ROW(MultieventRankbonusMst, "Tarsk.MultieventRankbonusMst",
                 (std::uint32_t, PlayerCount, _playerCount),
                 (std::uint32_t, LiveRank, _liveRank),
                 (std::int32_t, EventPtBonus, _eventPtBonus),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MultieventRankbonusMstTable final
    : public GameMstTableBase<MultieventRankbonusMstTable, MultieventRankbonusMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(MultieventRankbonusMstTable, "Mst/multievent_rankbonus");
  // Player count comes first, live rank second. Both are the same integer type, so a swapped pair
  // still compiles but asks for another row: (4, 1) is first of four, (1, 4) is not.
  static auto KeyOf(const MultieventRankbonusMst& row) { return std::make_tuple(row.PlayerCount(), row.LiveRank()); }
};

}  // namespace Tarsk
