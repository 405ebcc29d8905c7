#pragma once
// The story-movie and event save sections: read movies and their view history, first entries
// of event top screens and the day of the last entry per event.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/data/save/JsonDictionary.h"
#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class MovieSaveData {
 public:
  static constexpr std::string_view FileName = "MovieSaveData.dat";

  struct ViewInfo {
    std::uint32_t m_Id = 0;
    std::int64_t m_LatestViewDateTime = 0;
    std::uint32_t Id() const { return m_Id; }
    std::int64_t LatestViewDateTime() const { return m_LatestViewDateTime; }
    void ToJson(Json& json) const;
    void FromJson(const Json& json);
  };
  using History = std::map<std::string, ViewInfo>;

  static MovieSaveData Load();
  bool Save() const;

  std::vector<std::uint32_t>& ReadMovieIdList() { return m_ReadMovieIdList; }
  bool FirstTimeStoryMovieDownloadPoped() const { return m_FirstTimeStoryMovieDownloadPoped; }
  void FirstTimeStoryMovieDownloadPoped(bool value) { m_FirstTimeStoryMovieDownloadPoped = value; }
  bool FirstTimeCollectionyMovieDownloadPoped() const { return m_FirstTimeCollectionMovieDownloadPoped; }
  void FirstTimeCollectionyMovieDownloadPoped(bool value) { m_FirstTimeCollectionMovieDownloadPoped = value; }
  History& MovieViewHistory() { return m_SaveMovieViewHistory.Dictionary(); }

  // Sets the key's entry to the movie id at the game clock's current time. Does not save.
  MovieSaveData& RegisterMovieViewHistory(const std::string& key, std::uint32_t id);
  MovieSaveData& UnregisterMovieViewHistory(const std::string& key);
  MovieSaveData& ClearMovieViewHistory();

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::uint32_t> m_ReadMovieIdList;
  bool m_FirstTimeStoryMovieDownloadPoped = false;
  bool m_FirstTimeCollectionMovieDownloadPoped = false;
  JsonDictionary<std::string, ViewInfo> m_SaveMovieViewHistory;  // holds the in-memory history
};

class EventSaveData {
 public:
  static constexpr std::string_view FileName = "EventSaveData.dat";

  static EventSaveData Load();
  bool Save() const;

  bool IsFirstTransition(std::uint32_t eventId) const;
  // Appends the event and saves when it is a first entry; otherwise nothing.
  void SaveFirstTransition(std::uint32_t eventId);
  // Unix seconds of today's 00:00:00 in the game clock's display time.
  static std::int64_t GetToday();
  void SaveTransitionDate(std::uint32_t eventId);
  // True without an entry, else when the stored day plus one day is strictly before now.
  bool IsOneDayOrMore(std::uint32_t eventId) const;
  // Drops the first entries of events no longer among `currentEventIds` (the event manager's
  // current list), saving when one went; an empty list keeps everything.
  void RemoveClosedEventFirstTransition(const std::vector<std::uint32_t>& currentEventIds);

  const std::vector<std::uint32_t>& FirstTransitionEventIdList() const { return m_FirstTransitionEventIdList; }
  std::map<std::uint32_t, std::int64_t>& EventTransitionDict() { return m_SaveEventTransitionDict.Dictionary(); }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  std::vector<std::uint32_t> m_FirstTransitionEventIdList;
  JsonDictionary<std::uint32_t, std::int64_t> m_SaveEventTransitionDict;
};

}  // namespace Tarsk::Data::SaveData
