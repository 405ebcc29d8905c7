/*
 * Checks the event and movie records against real section files while the test sets the game clock
 * by hand. Records are changed, saved and then loaded afresh, so the expectations cover the JSON
 * form as well as the values in memory. Where a call must not write, the save folder is emptied
 * first and then checked for new files.
 */
#include "tarsk/data/save/StoryEventSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using namespace Tarsk::Data::SaveData;
using Tarsk::Data::SaveData::Testing::Files;

// 2026-03-10 00:00:00 at +9:00.
constexpr std::int64_t Midnight = 1773068400;

class StoryEventTest : public ::Testing::EngineTest {
 protected:
  void At(std::int64_t unixSeconds) { Fenlow::GameTime::SetBaseTime(unixSeconds); }
};

TEST_F(StoryEventTest, NewEventSectionTextAndOnceADayTransition) {
  At(Midnight + 5 * 3600);
  auto event = EventSaveData::Load();
  // The text is already on disk because Load saves a default when the section does not exist.
  EXPECT_EQ(SaveDataUtil::LoadText(EventSaveData::FileName)->Text,
            R"({"m_FirstTransitionEventIdList":[],"m_SaveEventTransitionDict":{"dictionary":[]}})");
  EXPECT_EQ(EventSaveData::GetToday(), Midnight);
  EXPECT_TRUE(event.IsOneDayOrMore(8));
  event.SaveTransitionDate(8);
  const struct {
    std::int64_t now;
    // The stored day is Midnight although the entry is made at 05:00. Midnight + 86400 equals the
    // limit and is still false, since the comparison is strict; 86401 is the first second that
    // passes.
    bool expected;
  } cases[] = {{Midnight + 5 * 3600, false}, {Midnight + 86400, false}, {Midnight + 86401, true}};
  for (const auto& c : cases) {
    At(c.now);
    // Loading anew for each case proves that the date came from the file.
    EXPECT_EQ(EventSaveData::Load().IsOneDayOrMore(8), c.expected) << c.now;
  }
}

TEST_F(StoryEventTest, FirstTransitionsAreKeptUntilTheirEventCloses) {
  auto event = EventSaveData::Load();
  event.SaveFirstTransition(1);
  event.SaveFirstTransition(2);
  EXPECT_FALSE(event.IsFirstTransition(1));
  // With the folder gone, a write by either of the next two calls would show up as a file.
  std::filesystem::remove_all(Tarsk::Data::SaveData::Testing::Dir());
  event.SaveFirstTransition(1);  // already there: nothing written
  event.RemoveClosedEventFirstTransition({});  // no events known: keeps all, writes nothing
  EXPECT_TRUE(Files("EventSaveData").empty());
  // Id 1 is missing from the current events and is dropped; 3 is current but was never entered, so
  // it is not added.
  event.RemoveClosedEventFirstTransition({2, 3});
  EXPECT_EQ(EventSaveData::Load().FirstTransitionEventIdList(), std::vector<std::uint32_t>{2});
}

TEST_F(StoryEventTest, MovieViewHistoryKeepsOneEntryPerKeyWithTheLatestTime) {
  At(1000);
  MovieSaveData movie;
  movie.RegisterMovieViewHistory("story_1", 11).RegisterMovieViewHistory("story_2", 12);
  At(2000);
  // The same key again at time 2000 replaces the entry from 1000, leaving two entries instead of
  // three.
  movie.RegisterMovieViewHistory("story_1", 11);
  ASSERT_TRUE(movie.Save());
  auto loaded = MovieSaveData::Load();
  ASSERT_EQ(loaded.MovieViewHistory().size(), 2u);
  EXPECT_EQ(loaded.MovieViewHistory().at("story_1").LatestViewDateTime(), 2000);
  EXPECT_EQ(loaded.MovieViewHistory().at("story_2").Id(), 12u);
  EXPECT_NE(SaveDataUtil::LoadText(MovieSaveData::FileName)
                ->Text.find(R"("m_SaveMovieViewHistory":{"dictionary":[{"key":"story_1","value":{"m_Id":11,"m_LatestViewDateTime":2000}})"),
            std::string::npos);
  loaded.UnregisterMovieViewHistory("story_2");
  EXPECT_EQ(loaded.MovieViewHistory().size(), 1u);
  EXPECT_TRUE(loaded.ClearMovieViewHistory().MovieViewHistory().empty());
}

}  // namespace
