#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lumeva/live/testing/LiveHarness.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;

struct Level {
  std::string chart;
  int fullCombo;
};

// The chart names and full combos of the level table (columns 4 and 5).
std::vector<Level> Levels() {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/music_level.csv");
  std::vector<Level> levels;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
    if (cells.size() > 4) levels.push_back({cells[3], std::stoi(cells[4])});
  }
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
  ASSERT_EQ(levels.size(), 20u);
  for (const Level& level : levels) {
    SCOPED_TRACE(level.chart);
    NoteData chart = NoteData::Load(NoteData::ResolvePath(LUMEVA_CONTENT_DIR, "charts/{0}.json", level.chart));
    ASSERT_GT(chart.NoteList().size(), 1u);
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
