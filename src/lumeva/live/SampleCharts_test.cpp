/*
 * Plays the chart of every row in the level table through the live harness and compares the
 * outcome with the table. The combo is first counted from the markers, then the song runs at 60
 * steps a second until its end, when each marker must have been judged PERFECT.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lumeva/live/testing/LiveHarness.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;

struct Level {
  std::string chart;
  int fullCombo;
};

// The chart names and full combos of the level table.
std::vector<Level> Levels() {
  // Binary mode hands the parser the line ends exactly as stored.
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/music_level.csv", std::ios::binary);
  std::stringstream csv;
  csv << in.rdbuf();
  std::vector<Level> levels;
  for (const auto& row : Tarsk::MusicLevelMstTable::ParseCsvToObjects(csv.str()))
    levels.push_back({row.NoteDataFileName(), row.FullCombo()});
  return levels;
}

// Combo of an all-PERFECT play: every marker but straight-hold heads and slider long markers.
int ComboOf(const std::vector<MarkerData*>& markers) {
  int n = 0;
  for (const MarkerData* m : markers)
    if (!((m->IsRootLongMarker() && !m->IsSliderMarker()) || m->IsSliderLongMarker())) ++n;
  return n;
}

TEST(SampleCharts, EveryLevelAutoPlaysAllPerfectToItsFullCombo) {
  const auto levels = Levels();
  // An empty list would let the loop below pass without playing a single chart.
  ASSERT_EQ(levels.size(), 45u);
  for (const Level& level : levels) {
    SCOPED_TRACE(level.chart);
    NoteData chart = NoteData::Load(NoteData::ResolvePath(LUMEVA_CONTENT_DIR, "charts/{0}.json", level.chart));
    // One row would be the placeholder alone; the length below needs a real last note.
    ASSERT_GT(chart.NoteList().size(), 1u);
    // Two seconds of song remain after the last row, leaving time for its judgement.
    const float length = chart.NoteList().back().Time() + 2.0f;
    Testing::LiveHarness live(chart, true, length);
    EXPECT_EQ(ComboOf(live.markers), level.fullCombo);
    live.RunToEnd(1.0f / 60);
    EXPECT_EQ(live.ends, 1);
    EXPECT_EQ(live.judged.size(), live.markers.size());
    int notPerfect = 0;
    for (const auto& j : live.judged) notPerfect += j.result != R::PERFECT;
    EXPECT_EQ(notPerfect, 0);
    EXPECT_EQ(live.clock.DoneMarkerCount(), live.clock.TotalMarkerCount());
    EXPECT_EQ(live.results.GetInputResultCount(R::MISS), 0);
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
