#pragma once
// A headless live configuration for tests and benchmarks: the shipped judgement and combo
// rows around a chart written row by row.

#include <vector>

#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Testing {

inline std::vector<Scenes::Live::StatusSystem::JudgementRow> ShippedJudgementRows() {
  using R = Tarsk::INPUT_RESULT_TYPE;
  return {{R::PERFECT, 1.0f, 0, 0, 0, 1},
          {R::GREAT, 0.88f, 0, 0, 0, 1},
          {R::GOOD, 0.8f, 0, 0, 0, 1},
          {R::BAD, 0.4f, 50, 25, 100, 0},
          {R::MISS, 0.0f, 100, 50, 200, 0}};
}

inline Scenes::Live::LiveRunConfig RunConfig(const std::vector<Row>& rows, bool autoPlay) {
  Scenes::Live::LiveRunConfig cfg;
  cfg.chart = MakeChart(rows);
  cfg.autoPlay = autoPlay;
  cfg.windows = ShippedWindows();
  cfg.judgementRows = ShippedJudgementRows();
  cfg.comboTiers = {{0, 0.0f}, {50, 0.05f}};
  cfg.totalParam = 8000;
  cfg.startWait = 1.0f;
  cfg.endWait = 0.5f;
  return cfg;
}

// A scripted touch of `finger` at a live time on a lane, `dx`, `dy` pixels off its point.
inline Scenes::Live::ScriptTouch At(float time, int finger, Scenes::Live::ScriptTouch::Phase phase, int lane,
                                    float dx = 0.0f, float dy = 0.0f) {
  Scenes::Live::ScriptTouch t;
  t.time = time;
  t.finger = finger;
  t.phase = phase;
  t.lane = lane;
  t.position = {dx, dy};
  return t;
}

}  // namespace Lumeva::Testing
