// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngEventData.h"

#include <utility>

#include "engine/Log.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/enums/RANKING_GROUP_TYPE.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/records/recv/RecvEventGetR.h"
#include "tarsk/records/recv/RecvEventRankingGetR.h"
#include "tarsk/records/recv/RecvEventSetMemberR.h"
#include "tarsk/records/recv/RecvStarEventChangeTargetMusicR.h"
#include "tarsk/records/recv/RecvStarEventR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// Everything the manager can change sits in this one struct, so the static reset can replace it
// with a single assignment.
struct State {
  // Keyed by event id and listed in the order CreateWithMst adds the rows; the searches that
  // return the first match depend on that order.
  Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<EventData>> sm_EventDataTable;
  ManagerUpdateEvent sm_UpdateEventPointDataEvent;
  // Init leaves this in place; it goes away only with the static reset or when another lookup is
  // set.
  MngEventData::StoryLookup storyLookup;
};

// A function-local static is built on first use, so code that runs during static initialisation of
// another source file still finds it constructed.
State& S() {
  static State state;
  return state;
}

// Uses S() and not Ready(), since it is itself what Ready() brings about. The handlers capture
// nothing and go through the static methods, so they stay valid however often the table is emptied
// or refilled.
void Construct() {
  S().sm_EventDataTable.Clear();
  S().sm_UpdateEventPointDataEvent = nullptr;
  // A single pushed point is wrapped in a list of one, so both notifications share the same lookup
  // and raise the update event in the same way.
  Protocol::OnUpdateEventPointNotify() += System::Action<const ProtocolData::EventPoint&>(
      [](const ProtocolData::EventPoint& point) { MngEventData::UpdateEventPoint({point}); });
  Protocol::OnUpdateEventPointListNotify() += System::Action<const std::vector<ProtocolData::EventPoint>&>(
      [](const std::vector<ProtocolData::EventPoint>& list) { MngEventData::UpdateEventPoint(list); });
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngEventDataReset([] { S() = State{}; });

// Entry points that touch the table or the server come through here, so that the protocol
// subscriptions exist before any push could matter. The two story lookup functions use S()
// directly, as they need no subscription.
State& Ready() {
  s_construction.Ensure();
  return S();
}

bool IsMainEvent(const EventData& event) { return event.EventType() != EVENT_TYPE::NONE; }

// The result is a fresh vector that shares ownership of the table's own events, so a caller may
// keep it after Init has emptied the table.
template <class Test>
std::vector<std::shared_ptr<EventData>> MainEventsWhere(Test test) {
  std::vector<std::shared_ptr<EventData>> found;
  for (const auto& event : Ready().sm_EventDataTable.ValueList())
    if (IsMainEvent(*event) && test(*event)) found.push_back(event);
  return found;
}

// When several events pass the test, the one whose master row comes first wins; none passing gives
// null.
template <class Test>
std::shared_ptr<EventData> FirstMainEventWhere(Test test) {
  for (const auto& event : Ready().sm_EventDataTable.ValueList())
    if (IsMainEvent(*event) && test(*event)) return event;
  return nullptr;
}

// `unknown` is the answer for an id the table does not hold. Before CreateWithMst that is the case
// for every id.
template <class Test>
bool TestOf(std::uint32_t eventId, bool unknown, Test test) {
  const auto event = MngEventData::GetEventData(eventId);
  return event ? test(*event) : unknown;
}

// Runs `apply` on the event of `eventId` when the table holds it, then onComplete.
template <class Answer, class Apply>
System::Action<const Answer&> ReadBack(std::uint32_t eventId, System::Action<> onComplete, Apply apply) {
  // Captures the id and not the event: the lookup happens when the answer arrives, so a table
  // emptied or rebuilt in the meantime is respected and no replaced event is written to.
  return System::Action<const Answer&>([eventId, onComplete, apply](const Answer& answer) {
    // An unknown event or an answer without data skips only the apply step. onComplete still runs,
    // and after it, so the caller already sees the new values.
    if (const auto event = MngEventData::GetEventData(eventId); event && answer.data) apply(*event, *answer.data);
    onComplete.Call();
  });
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<std::shared_ptr<EventData>> MngEventData::EventDataList() {
  return Ready().sm_EventDataTable.ValueList();
}

std::shared_ptr<EventData> MngEventData::GetEventData(std::uint32_t eventId) {
  return Ready().sm_EventDataTable.GetValueOrDefault(eventId, nullptr);
}

bool MngEventData::IsInSession(std::uint32_t eventId) {
  return TestOf(eventId, false, [](const EventData& e) { return e.IsInSession(); });
}
bool MngEventData::IsInResultSession(std::uint32_t eventId) {
  return TestOf(eventId, false, [](const EventData& e) { return e.IsInResultSession(); });
}
bool MngEventData::IsAvailable(std::uint32_t eventId) {
  return TestOf(eventId, false, [](const EventData& e) { return e.IsAvailable(); });
}
bool MngEventData::IsEnded(std::uint32_t eventId) {
  // An unknown event counts as over, unlike in the three tests above, so a caller asking about a
  // missing event treats it as finished.
  return TestOf(eventId, true, [](const EventData& e) { return e.IsEnded(); });
}
std::int32_t MngEventData::GetEventPoint(std::uint32_t eventId) {
  const auto event = GetEventData(eventId);
  return event ? event->EventPointAmount() : 0;
}

std::vector<std::shared_ptr<EventData>> MngEventData::FindInSessionEventDataCollection() {
  return MainEventsWhere([](const EventData& e) { return e.IsInSession(); });
}
std::shared_ptr<EventData> MngEventData::FindInSessionEventData() {
  return FirstMainEventWhere([](const EventData& e) { return e.IsInSession(); });
}
std::vector<std::shared_ptr<EventData>> MngEventData::FindAvaliableEventDataCollection() {
  return MainEventsWhere([](const EventData& e) { return e.IsAvailable(); });
}
std::shared_ptr<EventData> MngEventData::FindAvailableEventData() {
  return FirstMainEventWhere([](const EventData& e) { return e.IsAvailable(); });
}

// Takes every event in the table, including those of type NONE that the searches above leave out.
void MngEventData::UpdateEventUpdateTopBannerList() {
  for (const auto& event : Ready().sm_EventDataTable.ValueList()) event->UpdateTopBannerList();
}

void MngEventData::SetStoryLookup(StoryLookup lookup) { S().storyLookup = std::move(lookup); }
bool MngEventData::IsStoryLookupInstalled() { return static_cast<bool>(S().storyLookup); }

// Works from the master rows with a temporary EventData for each, so it gives the same result
// before CreateWithMst has filled the table.
std::vector<MngEventData::EventStoryIdPair> MngEventData::CreateEventStoryIdList() {
  Ready();
  std::vector<EventStoryIdPair> pairs;
  const auto& lookup = S().storyLookup;
  if (!lookup) {
    Engine::Log::Warning("managers: the event stories are not listed: no story lookup is installed");
    return pairs;
  }
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  for (const auto& row : EventMstTable::Items()) {
    if (row->Type() == EVENT_TYPE::NONE) continue;
    const EventData event(row);
    // Passes events that are available now or whose results have closed. On 1 June an event in its
    // result period until 1 July passes by the first test, one whose results closed on 5 February
    // by the second, and one opening in August by neither.
    if (!event.IsAvailable() && !(event.ResultClosedAt().UnixTime() < now)) continue;
    // The lookup is asked only for rows that passed the period test, and a story it does not hold
    // drops the event from the list.
    if (auto story = lookup.Invoke(event.MasterStoryId())) pairs.emplace_back(event.EventId(), std::move(story));
  }
  return pairs;
}

void MngEventData::SendGetEvent(std::uint32_t eventId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_event_get(
      eventId, ReadBack<RecvEventGetR>(eventId, std::move(onComplete), [](EventData& event, const RecvEventGetRData& data) {
        // Each ranking is applied only when the answer carries it, so a missing one leaves the
        // event's earlier standing as it was.
        if (const auto& r = data.score_ranking) event.SetEventScore(r->score, r->all_rank, r->group_rank);
        if (const auto& r = data.point_ranking) event.SetPointScore(r->point, r->rank);
        if (const auto& r = data.member_ranking) event.SetEmotionalScore(r->master_character_id, r->point, r->rank);
        // Unlike the rankings, these values are written on every answer: a missing count or time
        // becomes 0 and a missing flag becomes false. Only the number 1 means disconnected.
        event.SetMultiParameter(data.help_count.value_or(0), data.penalty_remaining_time.value_or(0),
                                data.is_disconnected.value_or(0) == 1);
        // No rewards or gifts are taken from this answer; SendGetStarEvent is the call that passes
        // them on.
        event.SetStarData(data.star_event ? &*data.star_event : nullptr, {}, {});
      }), std::move(onError));
}

void MngEventData::SendGetStarEvent(std::uint32_t eventId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_star_event(
      eventId, ReadBack<RecvStarEventR>(eventId, std::move(onComplete), [](EventData& event, const RecvStarEventRData& data) {
        // Static empty lists make both arms of each choice below existing vectors, so the answer's
        // lists are handed over by reference without a copy.
        static const std::vector<ProtocolData::Reward> kNoRewards;
        static const std::vector<ProtocolData::Gift> kNoGifts;
        event.SetStarData(data.star_event ? &*data.star_event : nullptr, data.reward_list ? *data.reward_list : kNoRewards,
                          data.gift_list ? *data.gift_list : kNoGifts);
      }), std::move(onError));
}

void MngEventData::SendEventSetFavoriteMember(std::uint32_t eventId, std::uint32_t characterId,
                                              System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_event_set_member(
      eventId, characterId,
      ReadBack<RecvEventSetMemberR>(eventId, std::move(onComplete), [](EventData& event, const RecvEventSetMemberRData& data) {
        // No rank is read from this answer, so the current one is handed back in. A rank of 3
        // received through SendGetEvent stays 3 after the favourite changes.
        if (const auto& m = data.event_member)
          event.SetEmotionalScore(m->master_character_id, m->point, event.EmotionalScoreRanking);
      }), std::move(onError));
}

void MngEventData::SendChangeStarMission(std::uint32_t eventId, std::uint32_t position, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_star_event_change_target_music(
      eventId, position,
      ReadBack<RecvStarEventChangeTargetMusicR>(
          eventId, std::move(onComplete), [](EventData& event, const RecvStarEventChangeTargetMusicRData& data) {
            static const std::vector<ProtocolData::StarEventMusicData> kNoMusic;
            // A level or count missing from the answer is set to 0 and a missing song list to an
            // empty one, rather than keeping the earlier values.
            event.SetStarMusicData(data.star_level.value_or(0), data.music_change_count.value_or(0),
                                   data.star_music_list ? *data.star_music_list : kNoMusic);
          }), std::move(onError));
}

void MngEventData::SendGetEventRankingList(std::uint32_t eventId, RANKING_TYPE rankingType, std::uint64_t userId,
                                           std::uint32_t startRank, std::uint32_t count, std::uint32_t groupId,
                                           System::Action<const std::vector<ProtocolData::RankingDetail>&> onComplete, System::Action<RESULT_CODE> onError) {
  // Does not go through ReadBack, because the page belongs to the caller and no event is written.
  // The group type is always ALL, whatever groupId is passed.
  Ready();
  Protocol::send_event_ranking_get(
      eventId, static_cast<std::int32_t>(rankingType), static_cast<std::int32_t>(RANKING_GROUP_TYPE::ALL), userId,
      startRank, count, groupId,
      System::Action<const RecvEventRankingGetR&>([onComplete](const RecvEventRankingGetR& answer) {
        static const std::vector<ProtocolData::RankingDetail> kNone;
        // onComplete runs even when the answer has no list, with an empty page. The page is passed
        // by reference into the answer, so a caller that wants to keep it has to copy it.
        onComplete.Call(answer.data && answer.data->ranking_detail_list ? *answer.data->ranking_detail_list : kNone);
      }), std::move(onError));
}

ManagerUpdateEvent& MngEventData::OnUpdateEventPointData() { return Ready().sm_UpdateEventPointDataEvent; }

void MngEventData::UpdateEventPoint(const std::vector<ProtocolData::EventPoint>& eventPointList) {
  auto& s = Ready();
  // Before the events are created there is nothing to hold the points: they are dropped, not
  // stored for later, and the update event is not raised.
  if (s.sm_EventDataTable.IsEmpty()) return;
  // Points are applied in list order and unknown ids are skipped, so for {1: 40, 99: 5, 1: 70}
  // event 1 ends at 70.
  for (const auto& point : eventPointList)
    if (const auto event = s.sm_EventDataTable.GetValueOrDefault(point.master_event_id, nullptr)) event->SetEventPoint(point);
  // Raised after the loop, so that subscribers see the whole list applied, and also when none of
  // the ids was known.
  s.sm_UpdateEventPointDataEvent.Call();
}

// Builds new objects for all rows. Events a caller still holds are no longer the table's and get
// no further updates, and the points of the old ones are not carried over.
void MngEventData::CreateWithMst() {
  auto& table = Ready().sm_EventDataTable;
  table.Clear();
  for (const auto& row : EventMstTable::Items()) table.Add(row->Id(), std::make_shared<EventData>(row));
}

void MngEventData::Init() {
  auto& s = Ready();
  // The protocol subscriptions and the story lookup are not touched here, so pushes reach the
  // events again as soon as CreateWithMst has run.
  s.sm_UpdateEventPointDataEvent = nullptr;
  s.sm_EventDataTable.Clear();
}

void MngEventData::InstallPorts() {
  Ready();
  // The port hands out plain pointers while the table keeps ownership. A pointer is good only as
  // long as its event stays in the table, so it must not be held across Init or CreateWithMst.
  EventDataPort::SetGetEventData(
      System::Func<const EventData*, std::uint32_t>([](std::uint32_t id) -> const EventData* { return GetEventData(id).get(); }));
  EventDataPort::SetFindInSessionEventData(
      System::Func<const EventData*>([]() -> const EventData* { return FindInSessionEventData().get(); }));
  EventDataPort::SetIsEnded(System::Func<bool, std::uint32_t>([](std::uint32_t id) { return IsEnded(id); }));
}

}  // namespace Tarsk
