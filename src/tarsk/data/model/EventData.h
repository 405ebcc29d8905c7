/*
 * Combines the master rows of one event with the state its setters push in, and answers queries on
 * periods, bonuses and rewards from the two together. EventData keeps its point balances in a map
 * keyed by point type, and the named balance getters all go through that map, so a type without an
 * entry can be neither stored nor read. Star events rest on optionals that stay empty until
 * SetStarData has run, which therefore has to precede SetStarMusicData. References and raw
 * pointers handed out lead into the object and end with it.
 */
#pragma once
// One event as the client sees it: its master rows, release label, the player's point
// balances and standings, the multiplayer penalty state and the star-event state.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/EVENT_POINT_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/events/EventTipsTables.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Tarsk {

// One point balance of an event: a copy of the server's record and its settings row.
class EventPointData {
 public:
  EventPointData(std::uint32_t settingsId, const ProtocolData::EventPoint& eventPoint);

  std::int32_t Amount() const { return m_EventPoint.amount; }
  EVENT_POINT_TYPE EventPointType() const { return m_EventPoint.Type(); }
  std::uint32_t EventId() const { return m_EventPoint.master_event_id; }
  // Refers into the stored record, so a later SetEventPointProtocolData changes the list under a
  // caller still iterating over it.
  const std::vector<std::uint32_t>& RewardStatus() const { return m_EventPoint.reward_status; }
  // A missing settings row gives 0 here and an empty name below, so neither getter needs a check
  // by its caller.
  std::uint32_t EventPointSettingsId() const { return m_EventPointSettingsMst ? m_EventPointSettingsMst->Id() : 0; }
  // Returned by value because the fallback is a temporary; a reference to it would dangle.
  std::string EventPointName() const { return m_EventPointSettingsMst ? m_EventPointSettingsMst->Name() : std::string(); }
  // Inside the class the method hides the type of the same name, so the type has to be written
  // with Tarsk::. The same goes for the accessors of EventData that are named after their row
  // type.
  const MstPtr<Tarsk::EventPointSettingsMst>& EventPointSettingsMst() const { return m_EventPointSettingsMst; }

  // Replaces the whole record, its event id and type included, while the settings row stays the
  // one found at construction. EventData hands its entries out as const, so a caller there cannot
  // store a record whose type disagrees with the map key.
  void SetEventPointProtocolData(const ProtocolData::EventPoint& eventPoint) { m_EventPoint = eventPoint; }
  ProtocolData::EventPoint ToEventPoint() const { return m_EventPoint; }

 private:
  ProtocolData::EventPoint m_EventPoint;
  MstPtr<Tarsk::EventPointSettingsMst> m_EventPointSettingsMst;
};

class EventData {
 public:

  // One target song of a star event.
  struct StarMission {
    // None when no live or music row has the song (the live and music then stay none).
    explicit StarMission(const ProtocolData::StarEventMusicData& data);
    std::int32_t targetScore = 0;
    std::uint32_t liveId = 0;
    bool isClear = false;
    // StarMissionPosition answers 0 for a live without a mission, so a mission stored at position
    // 0 cannot be told from none through that method.
    std::uint32_t position = 0;
    // Both pointers can be none for an unknown song while the score, live id and clear flag are
    // still filled, so test them before use.
    MstPtr<LiveMst> liveMst;
    MstPtr<MusicMst> musicMst;
  };

  explicit EventData(MstPtr<Tarsk::EventMst> eventMst);
  // A snapshot: the rows anew, copies of the point records and the standings; the
  // multiplayer and star-event state start afresh.
  EventData(const EventData& other);
  // With the copy constructor declared, no move constructor is generated either. Both std::move
  // and the regrowth of a vector of EventData therefore take the snapshot copy and drop the star
  // and multiplayer state; hold events by pointer where that state must survive.
  EventData& operator=(const EventData&) = delete;

  // ---- Rows ----
  const MstPtr<Tarsk::EventMst>& EventMst() const { return m_EventMst; }
  const std::vector<MstPtr<EventLiveMst>>& EventLiveMstList() const { return m_EventLiveMstList; }
  // Dereferenced without a check, so construction has to leave a row here even for an event that
  // has no score entry; such an event then reads 0 for its ratios. The story and label accessors
  // rely on the same rule.
  const Tarsk::EventScoreMst& EventScoreMst() const { return *m_EventScoreMst; }
  const std::map<std::uint32_t, std::vector<MstPtr<EventScoreRankingMst>>>& EventScoreRankingMstTable() const {
    return m_EventScoreRankingMstTable;
  }
  const Tarsk::EventStoryMst& EventStoryMst() const { return *m_EventStoryMst; }
  const std::map<std::uint32_t, std::vector<MstPtr<EventPointRankingMst>>>& EventPointRankingMstTableDic() const {
    return m_EventPointRankingMstTableDic;
  }
  const std::map<std::uint32_t, std::vector<MstPtr<EventMemberRankingMst>>>& EventEmotionalRankingMstTableDic() const {
    return m_EventEmotionalRankingMstTableDic;
  }
  // Keeps the order of the master id list but leaves out ids without a card: [1/99/4] gives two
  // entries when card 99 does not exist. An index into this list is therefore not an index into
  // the id list.
  const std::vector<std::shared_ptr<const CardData>>& RewardMemberCardList() const { return m_RewardMemberCardList; }
  const Tarsk::ReleaseLabelMst& ReleaseLabelMst() const { return *m_ReleaseLabelMst; }
  const std::vector<MstPtr<EventCardBonusMst>>& EventCardBonusMstList() const { return m_EventCardBonusMstList; }
  const std::vector<MstPtr<MultieventCardBonusMst>>& MultiEventCardBonusMstList() const {
    return m_MultiEventCardBonusMstList;
  }
  const std::vector<MstPtr<EventPointMst>>& EventPointMstList() const { return m_EventPointMstList; }
  // A stored list, not a filter run on each read. Construction leaves out banners whose label is
  // closed or unknown, but a label that opens or closes later does not change the result by
  // itself.
  const std::vector<MstPtr<EventTopBannerMst>>& EventTopBannerList() const { return m_EventTopBannerList; }

  std::uint32_t EventId() const { return m_EventMst->Id(); }
  const std::string& EventName() const { return m_EventMst->Name(); }
  EVENT_TYPE EventType() const { return m_EventMst->Type(); }
  MEMBER_RANKING_TYPE EmotionalRankingType() const { return m_EventMst->MemberRankingType(); }
  bool IsInEmotionalRanking() const { return EmotionalRankingType() != MEMBER_RANKING_TYPE::NONE; }
  // Opening and closing come from the release label, the end of the results from the event row, so
  // moving the label alone does not move the results. Without a label row both label times read as
  // 0.
  const Fenlow::GameTime& OpenedAt() const { return m_ReleaseLabelMst->OpenedAt(); }
  const Fenlow::GameTime& ClosedAt() const { return m_ReleaseLabelMst->ClosedAt(); }
  const Fenlow::GameTime& ResultClosedAt() const { return m_EventMst->ResultClosedDate(); }
  std::uint32_t MasterStoryId() const { return m_EventStoryMst->MasterStoryId(); }
  std::int32_t EventLiveBasePoint() const { return m_EventScoreMst->EventLivePointBase(); }
  // Counted in ten-thousandths: 20000 doubles a bonus.
  std::int32_t EventPointRatio() const { return m_EventScoreMst->EventPointRatio(); }
  std::int32_t EventBoostRatio() const { return m_EventScoreMst->EventBoostRatio(); }
  bool IsUseEventStamina() const { return EventType() == EVENT_TYPE::ICON_COLLECTION; }

  // ---- Periods (both ends inclusive, an end of 0 open) ----
  bool IsInSession() const;
  // Starts on the closing second itself, when IsInSession still holds as well, so the two do not
  // exclude each other.
  bool IsAgreegating() const;
  bool IsInResultSession() const;
  bool IsInResultSessionAgreetingEnd() const;
  // Spans the session and the results, from the opening to the end of the results.
  bool IsAvailable() const;
  // True only after the closing second. It is not the opposite of IsInSession: before the opening
  // both are false, and with a closing time of 0 both are true.
  bool IsEnded() const;
  bool IsMultiPenalty() const;

  // ---- Point balances ----
  // None when the event has no entry of that type.
  const Tarsk::EventPointData* GetEventPointData(EVENT_POINT_TYPE type) const;
  // Gives 0 for an empty balance and for a missing entry alike; GetEventPointData tells the two
  // apart, since it returns null only for the missing one.
  std::int32_t GetEventPointAmount(EVENT_POINT_TYPE type) const;
  std::string GetEventPointName(EVENT_POINT_TYPE type) const;
  // The event points, the event stamina (icons) and the currency; tickets share the
  // currency's entry (type NONE), as events keep no ticket balance of their own.
  const Tarsk::EventPointData* EventPointData() const { return GetEventPointData(EVENT_POINT_TYPE::EVENT_POINT); }
  std::int32_t EventPointAmount() const { return GetEventPointAmount(EVENT_POINT_TYPE::EVENT_POINT); }
  std::string EventPointName() const { return GetEventPointName(EVENT_POINT_TYPE::EVENT_POINT); }
  const Tarsk::EventPointData* EventStaminaData() const { return GetEventPointData(EVENT_POINT_TYPE::ICON); }
  std::int32_t EventStaminaAmount() const { return GetEventPointAmount(EVENT_POINT_TYPE::ICON); }
  std::string EventStaminaName() const { return GetEventPointName(EVENT_POINT_TYPE::ICON); }
  const Tarsk::EventPointData* EventCurrencyData() const { return GetEventPointData(EVENT_POINT_TYPE::NONE); }
  std::int32_t EventCurrencyAmount() const { return GetEventPointAmount(EVENT_POINT_TYPE::NONE); }
  std::string EventCurrencyName() const { return GetEventPointName(EVENT_POINT_TYPE::NONE); }
  const Tarsk::EventPointData* EventTicketData() const { return GetEventPointData(EVENT_POINT_TYPE::NONE); }
  std::int32_t EventTicketAmount() const { return GetEventPointAmount(EVENT_POINT_TYPE::NONE); }
  std::string EventTicketName() const { return GetEventPointName(EVENT_POINT_TYPE::NONE); }
  // A record of a type the event has no entry for is ignored.
  void SetEventPoint(const ProtocolData::EventPoint& eventPoint);

  // ---- Standings ----
  std::int32_t EventScore = 0;
  std::uint32_t EventScoreRanking = 0;
  std::uint32_t EventGroupScoreRanking = 0;
  // Point and member totals are 64-bit, while the balances and the reward lookups below take
  // 32-bit totals, so passing this value to GetNextPointReward narrows it.
  std::int64_t PointScore = 0;
  std::uint32_t PointScoreRanking = 0;
  std::uint32_t EmotionalGroupID = 0;
  std::int64_t EmotionalScore = 0;
  std::uint32_t EmotionalScoreRanking = 0;
  bool MultiIsDisconnected = false;
  std::uint32_t MultiHelperCount = 0;
  Fenlow::GameTime MultiPenaltyTime;

  void SetEventScore(std::int32_t score, std::uint32_t allRank, std::uint32_t groupRank);
  void SetPointScore(std::int64_t score, std::uint32_t rank);
  void SetEmotionalScore(std::uint32_t groupId, std::int64_t score, std::uint32_t rank);
  // A penalty time of 0 leaves the stored one in place: after a penalty until some time T, a call
  // with (0, 0, false) still keeps T.
  void SetMultiParameter(std::uint32_t helperCount, std::int64_t penaltyTime, bool isDisconnected);
  // Clears the flag alone; the helper count and the penalty time stay as they were.
  void UpdateMultiDisconnectedFlag() { MultiIsDisconnected = false; }
  void UpdateTopBannerList();

  // ---- Bonuses and point rewards ----
  std::int32_t CalculatEventScoreBonus(std::int32_t score, bool isEventLive) const;
  // Scales the event score bonus by the member rate, again in ten-thousandths: a bonus of 600 at a
  // rate of 15000 gives 900.
  std::int32_t CalculateEventMemberBonusPoint(std::int32_t score, bool isEventLive, std::int32_t memberBonusRate) const;
  // The first row the total has not reached yet; none when all are reached.
  MstPtr<EventPointMst> GetNextPointReward(std::int32_t point) const;
  // The rows crossed from `beforePoint` to `afterPoint`, a repeating row once per threshold.
  std::vector<MstPtr<EventPointMst>> GetGotPointRewardList(std::int32_t beforePoint, std::int32_t afterPoint) const;
  // Leaves out rows whose release label is closed. GetNextPointReward and GetGotPointRewardList do
  // not, so a row missing here can still be returned by them.
  std::vector<MstPtr<EventPointMst>> CreateAvailableEventPointMstList() const;
  // Takes the row amounts without their repeats: a last row at 500 that repeats up to 800 still
  // gives 500.
  std::int32_t FindAvailableEventPointAmountLimit() const;

  // The element at the card's evolve count, the last past the end; 0 for an empty list.
  static std::int32_t GetEventCardBonusRate(const CardData& cardData, std::span<const std::int32_t> bonusRatioList);
  // Gives 0 both when the card has no row and when its row has an empty list.
  std::int32_t GetEventCardPointBonusRate(const CardData& card) const;
  std::int32_t GetMultiEventCardBonusRate(const CardData& card) const;
  // Reads the ticket list of the same rows, so the result is an amount of tickets and not a ratio.
  std::int32_t GetEventCardTicketBonusAmount(const CardData& card) const;
  // Rows with target id 0 are left out.
  std::vector<MstPtr<EventCardBonusMst>> GetEventCardBonusList() const;
  static std::vector<MstPtr<MultieventCardBonusMst>> GetMultiEventCardBonusList();
  static std::vector<MstPtr<StarEventCardBonusMst>> GetStarEventCardBonusList();

  // "" outside member rankings; none when the character has no row.
  std::optional<std::string> GetEmotionalGroupName(std::uint32_t groupId) const;
  std::optional<std::string> GetEmotionalGroupName() const { return GetEmotionalGroupName(EmotionalGroupID); }

  // ---- Star events ----
  void SetStarData(const ProtocolData::StarEventData* data, std::span<const ProtocolData::Reward> rewards,
                   std::span<const ProtocolData::Gift> gifts);
  // Needs a stored star record; without one nothing changes.
  void SetStarMusicData(std::uint32_t starLevel, std::uint32_t starMissionChangeCount,
                        std::span<const ProtocolData::StarEventMusicData> musicDatas);
  const std::optional<ProtocolData::StarEventData>& starEventData() const { return m_starEventData; }
  // Empty optional and empty list differ: none means that no star data were ever set, an empty
  // list that the last SetStarData brought no rewards.
  const std::optional<std::vector<RewardData>>& EventRewardDatas() const { return m_EventRewardDatas; }
  // SetStarData with an empty song list keeps the earlier missions, so this can hold songs that
  // the latest record no longer lists.
  const std::optional<std::vector<StarMission>>& StarMissions() const { return m_StarMissions; }
  // The position of the first star mission of the live; 0 when none is of that live.
  std::uint32_t StarMissionPosition(std::uint32_t liveId) const;
  std::uint32_t CurrentStarLevel() const { return m_starEventData ? m_starEventData->star_level : 0; }
  std::uint32_t BeforeEventStarLevel() const { return m_starEventData ? m_starEventData->last_event_star_level : 0; }
  bool IsBeforeStarEventInherited() const { return m_starEventData && m_starEventData->is_inherited_level_reward > 0; }
  std::uint32_t StarEventKeepBonusCount() const { return m_starEventData ? m_starEventData->star_event_bonus_count : 0; }
  std::uint32_t StarEventDailyMissionClearCount() const {
    return m_starEventData ? m_starEventData->star_event_bonus_daily_count : 0;
  }
  std::uint32_t StarEventPlayCount() const {
    return m_starEventData ? m_starEventData->star_event_play_times_bonus_count : 0;
  }
  std::uint32_t StarEventMusicChangeCount() const { return m_starEventData ? m_starEventData->music_change_count : 0; }
  std::uint32_t StarAssistBonus() const { return m_starEventData ? m_starEventData->star_assist_bonus : 0; }
  // Without a record this is true, whereas the star getters above fall back to 0 or false: state
  // not yet received counts as in need of an update.
  bool isUpdateStarEvent() const { return !m_starEventData || m_starEventData->is_star_event_update != 0; }
  // 0 without a record and also while no song change has been made; the price from the constants
  // applies from a change count of 1.
  std::int32_t StarMissionChangePrice() const;

 private:
  void InitializeEventPointDataTable();
  static bool IsInPeriod(std::int64_t begin, std::int64_t end);
  // Only declared here, so the callers have to sit where the definition is visible, or the link
  // fails.
  template <class Row>
  std::int32_t CardBonusRate(const std::vector<MstPtr<Row>>& rows, const CardData& card, bool ticket) const;

  // Declared first and so initialised first, which lets the initialisers of the members below read
  // from it. Keep it at the top.
  MstPtr<Tarsk::EventMst> m_EventMst;
  std::vector<MstPtr<EventLiveMst>> m_EventLiveMstList;
  MstPtr<Tarsk::EventScoreMst> m_EventScoreMst;
  std::map<std::uint32_t, std::vector<MstPtr<EventScoreRankingMst>>> m_EventScoreRankingMstTable;
  MstPtr<Tarsk::EventStoryMst> m_EventStoryMst;
  std::map<std::uint32_t, std::vector<MstPtr<EventPointRankingMst>>> m_EventPointRankingMstTableDic;
  std::map<std::uint32_t, std::vector<MstPtr<EventMemberRankingMst>>> m_EventEmotionalRankingMstTableDic;
  std::vector<std::shared_ptr<const CardData>> m_RewardMemberCardList;
  MstPtr<Tarsk::ReleaseLabelMst> m_ReleaseLabelMst;
  std::vector<MstPtr<EventCardBonusMst>> m_EventCardBonusMstList;
  std::vector<MstPtr<MultieventCardBonusMst>> m_MultiEventCardBonusMstList;
  // The event type settles the keys: an icon collection has EVENT_POINT and ICON, an event of type
  // NONE has no entry at all. SetEventPoint updates entries and adds none.
  std::map<EVENT_POINT_TYPE, Tarsk::EventPointData> m_EventPointDataTable;
  std::vector<MstPtr<EventPointMst>> m_EventPointMstList;
  std::vector<MstPtr<EventTopBannerMst>> m_EventTopBannerList;
  std::optional<ProtocolData::StarEventData> m_starEventData;
  std::optional<std::vector<RewardData>> m_EventRewardDatas;
  std::optional<std::vector<StarMission>> m_StarMissions;
};

}  // namespace Tarsk
