#pragma once
// The scripted fingers of a player on a chart, for the roads that play a live.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/NoteData.h"
#include "lumeva/live/scene/LiveScene.h"

namespace Lumeva::Testing {

// A player's fingers on every marker of the chart: taps on the beat, flicks swept up through
// the beat, holds kept down along their chain of markers. A finger is free again once lifted.
inline std::vector<Scenes::Live::ScriptTouch> FingersFor(const NoteData& chart) {
  using Scenes::Live::ScriptTouch;
  const auto& notes = chart.NoteList();
  const auto byId = [&notes](std::int32_t id) -> const NoteData::Note* {
    for (const auto& n : notes)
      if (n.Id() == id) return &n;
    return nullptr;
  };
  std::array<float, 10> busyUntil{};
  std::vector<ScriptTouch> script;
  const auto add = [&script](float time, int finger, ScriptTouch::Phase phase, int lane, float up = 0.0f) {
    ScriptTouch t;
    t.time = time;
    t.finger = finger;
    t.phase = phase;
    t.lane = lane;
    t.position = {0.0f, up};
    script.push_back(t);
  };
  for (const auto& note : notes) {
    const int marker = note.GetMarkerType();
    if ((marker != 1 && marker != 2) || note.ParentId() != 0) continue;
    std::vector<const NoteData::Note*> chain;
    for (const auto* n = note.ChildId() != 0 ? byId(note.ChildId()) : nullptr; n != nullptr;
         n = n->ChildId() != 0 ? byId(n->ChildId()) : nullptr)
      chain.push_back(n);
    const float down = note.Time() - (marker == 2 && chain.empty() ? 0.1f : 0.005f);
    const float end = chain.empty() ? note.Time() + (marker == 2 ? 0.2f : 0.05f) : chain.back()->Time() + 0.01f;
    int finger = 0;
    while (finger < static_cast<int>(busyUntil.size()) && busyUntil[static_cast<std::size_t>(finger)] > down - 0.02f) ++finger;
    if (finger == static_cast<int>(busyUntil.size())) continue;
    busyUntil[static_cast<std::size_t>(finger)] = end;
    const int id = finger + 1;
    add(down, id, ScriptTouch::Phase::Down, note.Line());
    if (chain.empty() && marker == 2) {
      add(note.Time() - 0.005f, id, ScriptTouch::Phase::Move, note.Line(), 90.0f);
      add(end, id, ScriptTouch::Phase::Up, note.Line(), 90.0f);
      continue;
    }
    for (const auto* n : chain) {
      const bool flickEnd = n->GetMarkerType() == 2;
      add(n->Time() - (flickEnd ? 0.005f : 0.0f), id, ScriptTouch::Phase::Move, n->Line(), flickEnd ? 90.0f : 0.0f);
    }
    add(end, id, ScriptTouch::Phase::Up, chain.empty() ? note.Line() : chain.back()->Line(),
        !chain.empty() && chain.back()->GetMarkerType() == 2 ? 90.0f : 0.0f);
  }
  std::stable_sort(script.begin(), script.end(), [](const ScriptTouch& a, const ScriptTouch& b) { return a.time < b.time; });
  return script;
}

// The live scene's touches come from `fingers`: those of the chart of the live that opened,
// made when its first frame asks (until the touch source is taken off again).
inline void TouchTheLiveWith(std::optional<Scenes::Live::ScriptedTouches>& fingers) {
  LiveScene::SetTouchSource([&fingers](float liveTime) -> const std::vector<Engine::Touch>& {
    if (!fingers) {
      auto* live = LiveScene::Instance();
      fingers.emplace(FingersFor(live->Session()->Config().chart), [](int lane) { return LiveScene::Instance()->LaneScreenPoint(lane); });
    }
    return fingers->Step(liveTime);
  });
}

}  // namespace Lumeva::Testing
