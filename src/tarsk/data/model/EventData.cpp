/*
 * Joins one event's master rows with the player's state in it: points, scores, ranks, penalty time
 * and star missions. The constructor gathers the rows that belong to the event, and the setters
 * then fill in the changing values. Queries combine the two, such as which period the event is in,
 * which point rewards lie between two amounts, or what bonus a card earns. Point records exist
 * only for the point types that InitializeEventPointDataTable creates for the event type, and
 * updates for other types are ignored.
 */
#include "tarsk/data/model/EventData.h"

#include <algorithm>
#include <cmath>

#include "system/Int.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Tarsk {

namespace {

// Keeps the table's order and shares the row pointers instead of copying rows.
template <class Table, class Predicate>
auto RowsWhere(Predicate predicate) {
  std::vector<typename Table::RowPtr> rows;
  for (const auto& row : Table::Items())
    if (predicate(*row)) rows.push_back(row);
  return rows;
}

// Puts a default row in place of a missing one, so that the pointer kept is never null.
template <class Row>
MstPtr<Row> OrBlank(MstPtr<Row> row) {
  return row ? row : std::make_shared<const Row>();
}

// The threshold of a repeating row's last repetition, in 64 bits (the product in 32).
std::int64_t LastThreshold(const EventPointMst& row) {
  return static_cast<std::int64_t>(row.Amount()) + static_cast<std::uint32_t>(row.RepeatCount() * row.RepeatInterval());
}

// Takes the list by value, so the caller's rows keep their table order. Rows with equal amounts
// stay in that order among themselves.
std::vector<MstPtr<EventPointMst>> ByAmount(std::vector<MstPtr<EventPointMst>> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Amount() < b->Amount(); });
  return rows;
}

}  // namespace

EventPointData::EventPointData(std::uint32_t settingsId, const ProtocolData::EventPoint& eventPoint)
    : m_EventPoint(eventPoint), m_EventPointSettingsMst(EventPointSettingsMstTable::Get(settingsId)) {}

// The live is the first one in table order that uses the music. If none does, liveMst stays empty
// and liveId is 0.
EventData::StarMission::StarMission(const ProtocolData::StarEventMusicData& data)
    : targetScore(static_cast<std::int32_t>(data.goal_score)),
      isClear(data.is_cleared != 0),
      position(data.position),
      musicMst(MusicMstTable::Get(data.master_music_id)) {
  for (const auto& live : LiveMstTable::Items())
    if (live->MasterMusicId() == data.master_music_id) {
      liveMst = live;
      break;
    }
  liveId = liveMst ? liveMst->Id() : 0;
}

// The row must not be null, since it is read at once. It has been moved into m_EventMst by then,
// so the body and the two helpers it calls read the member and not the parameter.
EventData::EventData(MstPtr<Tarsk::EventMst> eventMst) : m_EventMst(std::move(eventMst)) {
  const std::uint32_t id = m_EventMst->Id();
  m_EventLiveMstList = RowsWhere<EventLiveMstTable>([&](const EventLiveMst& r) { return r.MasterEventId() == id; });
  m_EventScoreMst = OrBlank(EventScoreMstTable::Get(id));
  // Score ranking rows are grouped by group count, the point and member ranking rows further down
  // by group id.
  for (const auto& r : Tarsk::EventScoreRankingMstTable::Items())
    if (r->MasterEventId() == id) m_EventScoreRankingMstTable[r->GroupCount()].push_back(r);
  m_EventStoryMst = OrBlank(EventStoryMstTable::Get(id));
  for (const auto& r : EventPointRankingMstTable::Items())
    if (r->MasterEventId() == id) m_EventPointRankingMstTableDic[r->GroupId()].push_back(r);
  for (const auto& r : EventMemberRankingMstTable::Items())
    if (r->MasterEventId() == id) m_EventEmotionalRankingMstTableDic[r->GroupId()].push_back(r);
  // Ids for which no sample card can be made are left out, so this list can be shorter than the id
  // list.
  for (std::uint32_t cardId : m_EventMst->RewardMemberMasterCardIdList())
    if (auto card = CardData::CreateSampleCard(cardId, 0, false, 0)) m_RewardMemberCardList.push_back(std::move(card));
  m_ReleaseLabelMst = OrBlank(ReleaseLabelMstTable::Get(m_EventMst->MasterReleaseLabelId()));
  m_EventCardBonusMstList = RowsWhere<EventCardBonusMstTable>([&](const EventCardBonusMst& r) { return r.MasterEventId() == id; });
  m_MultiEventCardBonusMstList =
      RowsWhere<MultieventCardBonusMstTable>([&](const MultieventCardBonusMst& r) { return r.MasterEventId() == id; });
  InitializeEventPointDataTable();
  m_EventPointMstList = RowsWhere<EventPointMstTable>([&](const EventPointMst& r) { return r.MasterEventId() == id; });
  UpdateTopBannerList();
}

// Looks the rows up again through the main constructor, which also creates the point records that
// SetEventPoint needs to find. Copying the points before that would have no effect.
EventData::EventData(const EventData& other) : EventData(other.m_EventMst) {
  for (const auto& [type, data] : other.m_EventPointDataTable) SetEventPoint(data.ToEventPoint());
  EventScore = other.EventScore;
  EventScoreRanking = other.EventScoreRanking;
  EventGroupScoreRanking = other.EventGroupScoreRanking;
  PointScore = other.PointScore;
  PointScoreRanking = other.PointScoreRanking;
  EmotionalGroupID = other.EmotionalGroupID;
  EmotionalScore = other.EmotionalScore;
  EmotionalScoreRanking = other.EmotionalScoreRanking;
}

// Starts the table over, so points received earlier are dropped. Every record begins with just the
// event id and its type.
void EventData::InitializeEventPointDataTable() {
  m_EventPointDataTable.clear();
  std::vector<EVENT_POINT_TYPE> types;
  switch (EventType()) {
    case EVENT_TYPE::SOLO_POINT:
    case EVENT_TYPE::MULTI_RANKING:
    case EVENT_TYPE::STAR: types = {EVENT_POINT_TYPE::EVENT_POINT}; break;
    // The one event type here with two kinds of points; types not listed get no records at all.
    case EVENT_TYPE::ICON_COLLECTION: types = {EVENT_POINT_TYPE::EVENT_POINT, EVENT_POINT_TYPE::ICON}; break;
    default: break;
  }
  for (EVENT_POINT_TYPE type : types) {
    ProtocolData::EventPoint record;
    record.master_event_id = EventId();
    record.SetType(type);
    m_EventPointDataTable.emplace(type, Tarsk::EventPointData(m_EventMst->MasterEventPointSettingsId(), record));
  }
}

void EventData::UpdateTopBannerList() {
  m_EventTopBannerList.clear();
  for (const auto& row : EventTopBannerMstTable::Items()) {
    if (row->MasterEventId() != EventId()) continue;
    const auto label = IGameMstExtensions::GetReleaseLabelMst(*row);
    if (!label) continue;  // a banner on a missing label is not shown
    // A label without a time limit lets its banner through without asking whether it is available;
    // a limited one must be available now.
    if (!label->IsTimeLimited() || label->IsAvailable()) m_EventTopBannerList.push_back(row);
  }
}

// A bound of 0 is open, and both bounds are inclusive. With 100 and 200, the times 100 and 200
// both count; with 0 and 200, so does everything up to 200.
bool EventData::IsInPeriod(std::int64_t begin, std::int64_t end) {
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  if (begin == 0 && end == 0) return true;
  if (begin == 0) return now <= end;
  if (end == 0) return now >= begin;
  return begin <= now && now <= end;
}

// The periods follow one another: session until closing, aggregation until its date, then results
// until they close. As bounds are inclusive, the closing second belongs to the session and to the
// aggregation alike.
bool EventData::IsInSession() const { return IsInPeriod(OpenedAt().UnixTime(), ClosedAt().UnixTime()); }
bool EventData::IsAgreegating() const {
  return IsInPeriod(ClosedAt().UnixTime(), m_EventMst->AggregationDate().UnixTime());
}
bool EventData::IsInResultSession() const { return IsInPeriod(ClosedAt().UnixTime(), ResultClosedAt().UnixTime()); }
bool EventData::IsInResultSessionAgreetingEnd() const {
  return IsInPeriod(m_EventMst->AggregationDate().UnixTime(), ResultClosedAt().UnixTime());
}
bool EventData::IsAvailable() const { return IsInPeriod(OpenedAt().UnixTime(), ResultClosedAt().UnixTime()); }
// Strictly after closing, so the closing second itself does not count as ended.
bool EventData::IsEnded() const { return Fenlow::GameTime::NowUnixTime() > ClosedAt().UnixTime(); }
bool EventData::IsMultiPenalty() const { return MultiPenaltyTime.UnixTime() > Fenlow::GameTime::NowUnixTime(); }

// The pointer refers into the table, so it must not be kept across InitializeEventPointDataTable.
// It is null when the event has no points of this type.
const EventPointData* EventData::GetEventPointData(EVENT_POINT_TYPE type) const {
  const auto it = m_EventPointDataTable.find(type);
  return it == m_EventPointDataTable.end() ? nullptr : &it->second;
}

std::int32_t EventData::GetEventPointAmount(EVENT_POINT_TYPE type) const {
  const Tarsk::EventPointData* data = GetEventPointData(type);
  return data ? data->Amount() : 0;
}

std::string EventData::GetEventPointName(EVENT_POINT_TYPE type) const {
  const Tarsk::EventPointData* data = GetEventPointData(type);
  return data ? data->EventPointName() : std::string();
}

// Replaces the record of a type the event already has; it never adds a type.
void EventData::SetEventPoint(const ProtocolData::EventPoint& eventPoint) {
  const auto it = m_EventPointDataTable.find(eventPoint.Type());
  if (it != m_EventPointDataTable.end()) it->second.SetEventPointProtocolData(eventPoint);
}

void EventData::SetEventScore(std::int32_t score, std::uint32_t allRank, std::uint32_t groupRank) {
  EventScore = score;
  EventScoreRanking = allRank;
  EventGroupScoreRanking = groupRank;
}

void EventData::SetPointScore(std::int64_t score, std::uint32_t rank) {
  PointScore = score;
  PointScoreRanking = rank;
}

void EventData::SetEmotionalScore(std::uint32_t groupId, std::int64_t score, std::uint32_t rank) {
  EmotionalGroupID = groupId;
  EmotionalScore = score;
  EmotionalScoreRanking = rank;
}

// A penalty time of 0 means no new penalty and keeps the earlier time, which IsMultiPenalty lets
// run out on its own.
void EventData::SetMultiParameter(std::uint32_t helperCount, std::int64_t penaltyTime, bool isDisconnected) {
  MultiHelperCount = helperCount;
  MultiIsDisconnected = isDisconnected;
  if (penaltyTime != 0) MultiPenaltyTime = Fenlow::GameTime::CreateLocal(penaltyTime);
}

// Raises the score to the power n / d, scales it by the adjusting constant and the event's own
// ratio, and rounds down. The bool does not affect the result.
std::int32_t EventData::CalculatEventScoreBonus(std::int32_t score, bool) const {
  const float n = ConstMstTable::GetFloat(ConstId::EVENT_POINT_SCORE_BONUS_NUMERATOR, 0.0f);
  const float d = ConstMstTable::GetFloat(ConstId::EVENT_POINT_SCORE_BONUS_DENOMINATOR, 0.0f);
  const float k = ConstMstTable::GetFloat(ConstId::EVENT_POINT_ADJUST_NUMBER, 0.0f);
  const float p = std::pow(static_cast<float>(score), n / d);
  const float v = p * k * static_cast<float>(EventPointRatio()) / static_cast<float>(ModelMath::kRatioDivisor);
  return ModelMath::TruncateToInt(std::floor(v));
}

// The product wraps at 32 bits, and the division is done in integers before the cast to float, so
// the fraction is already gone by then.
std::int32_t EventData::CalculateEventMemberBonusPoint(std::int32_t score, bool, std::int32_t memberBonusRate) const {
  const std::int32_t b = CalculatEventScoreBonus(score, false);
  return static_cast<std::int32_t>(static_cast<float>(System::WrapMul(memberBonusRate, b) / ModelMath::kRatioDivisor));
}

// Finds the first row by amount that still has something to give. Reaching an amount exactly
// counts as having it, so the search moves on.
MstPtr<EventPointMst> EventData::GetNextPointReward(std::int32_t point) const {
  for (const auto& row : ByAmount(m_EventPointMstList)) {
    // A repeating row stays next until its last repetition is reached. With amount 1000, interval
    // 500 and count 3 that is 2500: 2400 points still give this row, 2500 the one after it.
    if (row->RepeatCount() == 0 ? point < row->Amount() : point < LastThreshold(*row)) return row;
  }
  return nullptr;
}

// Collects the rewards for thresholds above beforePoint and up to afterPoint, so calls with
// adjoining ranges neither repeat nor miss one. A repeating row appears once per repetition
// reached.
std::vector<MstPtr<EventPointMst>> EventData::GetGotPointRewardList(std::int32_t beforePoint, std::int32_t afterPoint) const {
  std::vector<MstPtr<EventPointMst>> got;
  for (const auto& row : ByAmount(m_EventPointMstList)) {
    if (row->RepeatCount() == 0) {
      if (row->Amount() <= beforePoint) continue;
      // Rows are in ascending order, so no later row can start within the range either.
      if (row->Amount() > afterPoint) break;
      got.push_back(row);
      continue;
    }
    if (LastThreshold(*row) < beforePoint) continue;
    // The first threshold is one interval above the amount. With amount 1000, interval 500 and
    // count 3, going from 1200 to 2000 passes 1500 and 2000 and lists the row twice. The 64-bit
    // counter lets the loop end even at the largest 32-bit count.
    for (std::uint64_t k = 1; k <= row->RepeatCount(); ++k) {
      const std::int64_t threshold = static_cast<std::int64_t>(row->Amount()) + static_cast<std::int64_t>(k) * row->RepeatInterval();
      if (threshold <= beforePoint) continue;
      // Leaves only this row's repetitions; the next row may still have thresholds within the
      // range.
      if (threshold > afterPoint) break;
      got.push_back(row);
    }
  }
  // The order follows the row's amount, not the threshold reached, so the repetitions of a row
  // stay together.
  return ByAmount(std::move(got));
}

std::vector<MstPtr<EventPointMst>> EventData::CreateAvailableEventPointMstList() const {
  std::vector<MstPtr<EventPointMst>> rows;
  for (const auto& row : m_EventPointMstList)
    if (IGameMstExtensions::IsAvailable(*row)) rows.push_back(row);
  return rows;
}

// The highest amount among the rows available now, or 0 if there are none. Repetitions are not
// counted in.
std::int32_t EventData::FindAvailableEventPointAmountLimit() const {
  std::int32_t limit = 0;
  bool any = false;
  for (const auto& row : CreateAvailableEventPointMstList()) {
    // The first row sets the limit outright, so the starting 0 never competes with real amounts.
    limit = any ? std::max(limit, row->Amount()) : row->Amount();
    any = true;
  }
  return limit;
}

// The list holds one entry per evolve count, and counts beyond its ends use the nearest entry.
// With 100, 200 and 300, a count of 1 gives 200 and a count of 5 gives 300.
std::int32_t EventData::GetEventCardBonusRate(const CardData& cardData, std::span<const std::int32_t> bonusRatioList) {
  if (bonusRatioList.empty()) return 0;
  const std::int32_t index = cardData.EvolveCount();
  if (index < 0) return bonusRatioList.front();
  return static_cast<std::size_t>(index) < bonusRatioList.size() ? bonusRatioList[static_cast<std::size_t>(index)]
                                                                  : bonusRatioList.back();
}

// The first row for the card's master id decides and later ones are not added. The ticket flag
// picks the row's ticket amounts instead of its point ratios.
template <class Row>
std::int32_t EventData::CardBonusRate(const std::vector<MstPtr<Row>>& rows, const CardData& card, bool ticket) const {
  for (const auto& row : rows)
    if (row->TargetId() == card.CardMst().Id())
      return GetEventCardBonusRate(card, ticket ? row->EventTicketBonusAmountList() : row->PointBonusRatioList());
  return 0;
}

std::int32_t EventData::GetEventCardPointBonusRate(const CardData& card) const {
  return CardBonusRate(m_EventCardBonusMstList, card, false);
}
// Has a loop of its own because CardBonusRate also names the ticket list, which its row type must
// then provide.
std::int32_t EventData::GetMultiEventCardBonusRate(const CardData& card) const {
  for (const auto& row : m_MultiEventCardBonusMstList)
    if (row->TargetId() == card.CardMst().Id()) return GetEventCardBonusRate(card, row->PointBonusRatioList());
  return 0;
}
std::int32_t EventData::GetEventCardTicketBonusAmount(const CardData& card) const {
  return CardBonusRate(m_EventCardBonusMstList, card, true);
}

std::vector<MstPtr<EventCardBonusMst>> EventData::GetEventCardBonusList() const {
  std::vector<MstPtr<EventCardBonusMst>> rows;
  for (const auto& row : m_EventCardBonusMstList)
    if (row->TargetId() != 0) rows.push_back(row);
  return rows;
}
// Reads the whole table, so rows of other events are included, unlike in GetEventCardBonusList.
std::vector<MstPtr<MultieventCardBonusMst>> EventData::GetMultiEventCardBonusList() {
  return RowsWhere<MultieventCardBonusMstTable>([](const MultieventCardBonusMst& r) { return r.TargetId() != 0; });
}
std::vector<MstPtr<StarEventCardBonusMst>> EventData::GetStarEventCardBonusList() {
  return RowsWhere<StarEventCardBonusMstTable>([](const StarEventCardBonusMst& r) { return r.TargetId() != 0; });
}

// An empty string means that the ranking is not by member; no value means that it is, but the id
// has no character.
std::optional<std::string> EventData::GetEmotionalGroupName(std::uint32_t groupId) const {
  if (EmotionalRankingType() != MEMBER_RANKING_TYPE::MEMBER) return std::string();
  const auto character = CharacterMstTable::Get(groupId);
  if (!character) return std::nullopt;
  return character->Name();
}

// Null data changes nothing, not even the rewards. Otherwise the reward list is replaced, by an
// empty one if both lists are empty.
void EventData::SetStarData(const ProtocolData::StarEventData* data, std::span<const ProtocolData::Reward> rewards,
                            std::span<const ProtocolData::Gift> gifts) {
  if (data == nullptr) return;
  m_starEventData = *data;
  // An empty music list keeps the missions built earlier.
  if (!data->star_music_list.empty()) {
    std::vector<StarMission> missions;
    for (const auto& music : data->star_music_list) missions.emplace_back(music);
    m_StarMissions = std::move(missions);
  }
  std::vector<RewardData> rewardDatas;
  for (const auto& reward : rewards) rewardDatas.emplace_back(reward, GIVE_TYPE::DIRECT);
  for (const auto& gift : gifts) rewardDatas.emplace_back(gift, GIVE_TYPE::DIRECT);
  m_EventRewardDatas = std::move(rewardDatas);
}

// Gives 0 when there are no missions or none uses this live.
std::uint32_t EventData::StarMissionPosition(std::uint32_t liveId) const {
  if (m_StarMissions)
    for (const StarMission& mission : *m_StarMissions)
      if (mission.liveId == liveId) return mission.position;
  return 0;
}

// Does nothing until SetStarData has stored a record. It edits a copy, so fields not passed in
// keep their values, and sends it back through SetStarData to rebuild the missions; the empty
// lists clear the rewards.
void EventData::SetStarMusicData(std::uint32_t starLevel, std::uint32_t starMissionChangeCount,
                                 std::span<const ProtocolData::StarEventMusicData> musicDatas) {
  if (!m_starEventData) return;
  ProtocolData::StarEventData data = *m_starEventData;
  data.star_music_list.assign(musicDatas.begin(), musicDatas.end());
  data.star_level = starLevel;
  data.music_change_count = starMissionChangeCount;
  SetStarData(&data, {}, {});
}

// The first change is free: the price applies once the change count is above 0.
std::int32_t EventData::StarMissionChangePrice() const {
  if (!m_starEventData || m_starEventData->music_change_count == 0) return 0;
  return ConstMstTable::GetInt(ConstId::MUSIC_CHANGE_PRICE, 0);
}

}  // namespace Tarsk
