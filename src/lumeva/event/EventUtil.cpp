/*
 * Turns an event's type into its mission types, looks through the mission list for a finished one
 * of those types, and decides whether the opening effect may play. That last check also writes the
 * event's save data, so asking uses up the turn.
 */
#include "lumeva/event/EventUtil.h"

#include <algorithm>

#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scripts::Event {

std::vector<Tarsk::MISSION_TYPE> EventUtil::ConvertEventTypeToMissionTypeList(Tarsk::EVENT_TYPE eventType) {
  using M = Tarsk::MISSION_TYPE;
  switch (eventType) {
    case Tarsk::EVENT_TYPE::ICON_COLLECTION: return {M::EVENT_ICON_COLLECTION, M::EVENT_ICON_COLLECTION_DAILY};
    case Tarsk::EVENT_TYPE::SOLO_POINT: return {M::EVENT_SOLO_POINT, M::EVENT_SOLO_POINT_DAILY};
    case Tarsk::EVENT_TYPE::MULTI_RANKING: return {M::EVENT_MULTI, M::EVENT_MULTI_DAILY};
    case Tarsk::EVENT_TYPE::STAR: return {M::EVENT_STAR, M::EVENT_STAR_DAILY};
    default: return {};
  }
}

bool EventUtil::IsExistMissionComplete(const Tarsk::EventData& eventData) {
  const auto types = ConvertEventTypeToMissionTypeList(eventData.EventType());
  for (const auto& mission : Tarsk::MngMissionData::MissionDataList()) {
    // A type without missions gives an empty list, so each entry is skipped here and the answer is
    // false.
    if (!mission || std::find(types.begin(), types.end(), mission->Type()) == types.end()) continue;
    if (mission->IsAvailable() && mission->IsCleared()) return true;
  }
  return false;
}

bool EventUtil::TakeOpeningTurn(const Tarsk::EventData& eventData) {
  auto& save = Tarsk::MngSaveData::EventSaveData();
  // Both tests come before the save, so a refused call leaves the stored date alone.
  if (!save.IsOneDayOrMore(eventData.EventId()) || !eventData.IsInSession()) return false;
  save.SaveTransitionDate(eventData.EventId());
  return true;
}

}  // namespace Lumeva::Scripts::Event
