/*
 * Exercises the movie manager by raising pushes on the protocol events and by letting requests
 * succeed or fail, then compares the stored ids, the sent body and the number of completions.
 */
#include "tarsk/data/managers/MngMovieData.h"

#include <gtest/gtest.h>

#include "tarsk/data/managers/testing/ManagerTest.h"

namespace Tarsk {
namespace {

using ManagerTesting::ManagerTest;
using MovieIds = std::vector<std::uint32_t>;

class MovieManagerTest : public ManagerTest {
 protected:
  MovieManagerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    MngMovieData::Init();
  }
};

TEST_F(MovieManagerTest, ARecordReplacesTheListAndAnIdListAppendsMissingIds) {
  // Gives the record that follows something to replace; 4 must be gone afterwards.
  Protocol::OnUpdateMovieListNotify().Invoke({4});
  // The record holds the ids 1, 2, 2 and home movie 2. Its repeated 2 is kept, since duplicates
  // are filtered only when ids are appended.
  Protocol::OnUpdateMovieNotify().Invoke({{1, 2, 2}, 2});
  EXPECT_EQ(MngMovieData::MovieDataList(), (MovieIds{1, 2, 2}));
  EXPECT_EQ(MngMovieData::HomeMovieId(), 2u);
  Protocol::CallOnUpdateMovieListNotify({2, 3, 3});
  EXPECT_EQ(MngMovieData::MovieDataList(), (MovieIds{1, 2, 2, 3}));
  MngMovieData::Init();
  EXPECT_TRUE(MngMovieData::MovieDataList().empty());
  EXPECT_EQ(MngMovieData::HomeMovieId(), 0u);
}

TEST_F(MovieManagerTest, HomeMovieChangesOnlyOnSuccess) {
  bool done = false;
  MngMovieData::SendHomeUpdateMovie(9, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(MngMovieData::HomeMovieId(), 9u);
  EXPECT_EQ(LastBody(), R"({"master_movie_id":9})");
  // The first call left 9 as the home movie, so the failed change to 3 must neither complete nor
  // overwrite it.
  Fail("home_update_movie");
  int completions = 0;
  MngMovieData::SendHomeUpdateMovie(3, [&] { ++completions; });
  ASSERT_TRUE(Settle(2));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(MngMovieData::HomeMovieId(), 9u);
}

TEST_F(MovieManagerTest, AnalysisIsSentOnlyWhileLoggedIn) {
  bool loggedIn = false;
  // The source reads the local flag by reference, so flipping it later changes the manager's
  // answer without installing a new source.
  MngMovieData::SetLoginStateSource([&] { return loggedIn; });
  int completions = 0;
  MngMovieData::SendAnalysisMovie(5, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(peer->AttemptCount(), 0u);
  loggedIn = true;
  MngMovieData::SendAnalysisMovie(5, [&] { ++completions; });
  ASSERT_TRUE(RunUntil([&] { return completions == 2; }));
  EXPECT_EQ(LastBody(), R"({"master_movie_id":5})");
}

}  // namespace
}  // namespace Tarsk
