#pragma once
// The events: one EventData per event master row, the player's event points kept current from
// the server's pushes, the rankings and star-event state an event screen asks for, and which
// events run now.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/RANKING_TYPE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class StoryData;

class MngEventData {
 public:
  MngEventData() = delete;

  using EventStoryIdPair = std::pair<std::uint32_t, std::shared_ptr<const StoryData>>;
  // The story manager's lookup of a story by its master id (none when it holds no such story).
  using StoryLookup = System::Func<std::shared_ptr<const StoryData>, std::uint32_t>;

  // All events in master order (the table's own list).
  static Fenlow::Collections::ReadOnlyListView<std::shared_ptr<EventData>> EventDataList();
  static std::shared_ptr<EventData> GetEventData(std::uint32_t eventId);

  // The event's own period tests; false for an unknown id (IsEnded: true).
  static bool IsInSession(std::uint32_t eventId);
  static bool IsInResultSession(std::uint32_t eventId);
  static bool IsAvailable(std::uint32_t eventId);
  static bool IsEnded(std::uint32_t eventId);
  // The event's point amount; 0 for an unknown id.
  static std::int32_t GetEventPoint(std::uint32_t eventId);

  // Main events (type other than NONE) in table order that are in session / available; a fresh
  // list on every call.
  static std::vector<std::shared_ptr<EventData>> FindInSessionEventDataCollection();
  static std::shared_ptr<EventData> FindInSessionEventData();
  static std::vector<std::shared_ptr<EventData>> FindAvaliableEventDataCollection();
  static std::shared_ptr<EventData> FindAvailableEventData();

  static void UpdateEventUpdateTopBannerList();
  // (event id, story) of every main event, in master order, that is available or whose
  // results have closed and whose story the story manager holds.
  static std::vector<EventStoryIdPair> CreateEventStoryIdList();
  static void SetStoryLookup(StoryLookup lookup);
  static bool IsStoryLookupInstalled();

  // Read-back calls: the answer is applied to the event of `eventId` (when it is known), then
  // onComplete. A failing answer leaves onComplete uncalled.
  static void SendGetEvent(std::uint32_t eventId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendGetStarEvent(std::uint32_t eventId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendEventSetFavoriteMember(std::uint32_t eventId, std::uint32_t characterId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendChangeStarMission(std::uint32_t eventId, std::uint32_t position, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // A page of a ranking over all groups; changes no table.
  static void SendGetEventRankingList(std::uint32_t eventId, RANKING_TYPE rankingType, std::uint64_t userId,
                                      std::uint32_t startRank, std::uint32_t count, std::uint32_t groupId,
                                      System::Action<const std::vector<ProtocolData::RankingDetail>&> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // Raised once after a list of event points was applied.
  static ManagerUpdateEvent& OnUpdateEventPointData();
  static void UpdateEventPoint(const std::vector<ProtocolData::EventPoint>& eventPointList);

  static void CreateWithMst();
  // Empties the table and drops every subscriber of the update event.
  static void Init();

  // EventDataPort and the nodes' event lookup answer from this manager.
  static void InstallPorts();
};

}  // namespace Tarsk
