/*
 * Persists two separate records, one for movies and one for events, each loaded from and saved to
 * its own file through the shared section helpers. The movie methods change only memory and return
 * the record for chaining, so the caller must finish with Save. The event methods that change
 * something save by themselves. Event entries are tracked in two independent ways: a list of ids
 * already entered, and a map from id to the midnight of the last entry day.
 */
#include "tarsk/data/save/StoryEventSaveData.h"

#include <algorithm>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/JsonDictionaryImpl.h"
#include "tarsk/data/save/SaveSection.h"

namespace Tarsk::Data::SaveData {

void MovieSaveData::ViewInfo::ToJson(Json& json) const {
  json["m_Id"] = m_Id;
  json["m_LatestViewDateTime"] = m_LatestViewDateTime;
}

void MovieSaveData::ViewInfo::FromJson(const Json& json) {
  ReadField(json, "m_Id", m_Id);
  ReadField(json, "m_LatestViewDateTime", m_LatestViewDateTime);
}

MovieSaveData MovieSaveData::Load() { return LoadOrDefault<MovieSaveData>(FileName); }

bool MovieSaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

MovieSaveData& MovieSaveData::RegisterMovieViewHistory(const std::string& key, std::uint32_t id) {
  // Indexing inserts a new key or overwrites the old entry, so each key holds one view with the
  // latest time.
  MovieViewHistory()[key] = ViewInfo{id, Fenlow::GameTime::NowUnixTime()};
  return *this;
}

MovieSaveData& MovieSaveData::UnregisterMovieViewHistory(const std::string& key) {
  MovieViewHistory().erase(key);
  return *this;
}

MovieSaveData& MovieSaveData::ClearMovieViewHistory() {
  MovieViewHistory().clear();
  return *this;
}

void MovieSaveData::ToJson(Json& json) const {
  json["m_ReadMovieIdList"] = m_ReadMovieIdList;
  json["m_FirstTimeStoryMovieDownloadPoped"] = m_FirstTimeStoryMovieDownloadPoped;
  json["m_FirstTimeCollectionMovieDownloadPoped"] = m_FirstTimeCollectionMovieDownloadPoped;
  m_SaveMovieViewHistory.ToJson(json["m_SaveMovieViewHistory"]);
}

void MovieSaveData::FromJson(const Json& json) {
  ReadField(json, "m_ReadMovieIdList", m_ReadMovieIdList);
  ReadField(json, "m_FirstTimeStoryMovieDownloadPoped", m_FirstTimeStoryMovieDownloadPoped);
  ReadField(json, "m_FirstTimeCollectionMovieDownloadPoped", m_FirstTimeCollectionMovieDownloadPoped);
  // A file without this key leaves the history as it was before the read.
  if (const auto it = json.find("m_SaveMovieViewHistory"); it != json.end()) m_SaveMovieViewHistory.FromJson(*it);
}

EventSaveData EventSaveData::Load() { return LoadOrDefault<EventSaveData>(FileName); }

bool EventSaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

bool EventSaveData::IsFirstTransition(std::uint32_t eventId) const {
  return std::find(m_FirstTransitionEventIdList.begin(), m_FirstTransitionEventIdList.end(), eventId) ==
         m_FirstTransitionEventIdList.end();
}

void EventSaveData::SaveFirstTransition(std::uint32_t eventId) {
  // This check keeps an id from being appended twice and spares a disk write on repeat entries.
  if (!IsFirstTransition(eventId)) return;
  m_FirstTransitionEventIdList.push_back(eventId);
  Save();
}

std::int64_t EventSaveData::GetToday() {
  const auto now = Fenlow::GameTime::Now();
  // Midnight is built from the clock's own year, month and day, so each moment of one day gives
  // the same value.
  return Fenlow::GameTime::CreateLocal(now.Year(), now.Month(), now.Day(), 0, 0, 0).UnixTime();
}

void EventSaveData::SaveTransitionDate(std::uint32_t eventId) {
  EventTransitionDict()[eventId] = GetToday();
  Save();
}

bool EventSaveData::IsOneDayOrMore(std::uint32_t eventId) const {
  const auto& days = m_SaveEventTransitionDict.Dictionary();
  const auto it = days.find(eventId);
  if (it == days.end()) return true;
  // The stored value is a midnight, so the calendar day decides, not the hours since entry. An
  // entry on 10 March at 05:00 stores 10 March 00:00; the result is still false at exactly 11
  // March 00:00:00 and turns true one second later, 19 hours after the entry.
  return it->second + 24 * 60 * 60 < Fenlow::GameTime::NowUnixTime();
}

void EventSaveData::RemoveClosedEventFirstTransition(const std::vector<std::uint32_t>& currentEventIds) {
  // Without this return, an empty list would match no id and wipe the whole record.
  if (currentEventIds.empty()) return;
  const auto removed = std::erase_if(m_FirstTransitionEventIdList, [&](std::uint32_t id) {
    return std::find(currentEventIds.begin(), currentEventIds.end(), id) == currentEventIds.end();
  });
  // Only the id list is pruned; the transition dates of closed events stay in the map.
  if (removed > 0) Save();
}

void EventSaveData::ToJson(Json& json) const {
  json["m_FirstTransitionEventIdList"] = m_FirstTransitionEventIdList;
  m_SaveEventTransitionDict.ToJson(json["m_SaveEventTransitionDict"]);
}

void EventSaveData::FromJson(const Json& json) {
  ReadField(json, "m_FirstTransitionEventIdList", m_FirstTransitionEventIdList);
  if (const auto it = json.find("m_SaveEventTransitionDict"); it != json.end()) m_SaveEventTransitionDict.FromJson(*it);
}

}  // namespace Tarsk::Data::SaveData
