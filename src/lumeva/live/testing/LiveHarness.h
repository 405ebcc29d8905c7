/*
 * Wires a song, a clock, a judgement control and a marker system together through callbacks. The
 * constructor loads the markers and starts the live; Frame then feeds the song's position to the
 * clock, whose callbacks drive the marker system. Judgements come back through NotifyInputResult
 * and collect in judged.
 */
#pragma once
// A headless live of clock, judgement and marker system on a scripted song, stepped at a
// fixed frame time.

#include <memory>
#include <vector>

#include "lumeva/live/LiveMarkerSystem.h"
#include "lumeva/live/testing/FakeSongClock.h"

namespace Lumeva::Testing {

inline const std::vector<Scenes::Live::MarkerSystem::LiveInputResultControl::Window>& ShippedWindows() {
  using R = Tarsk::INPUT_RESULT_TYPE;
  static const std::vector<Scenes::Live::MarkerSystem::LiveInputResultControl::Window> rows = {
      {R::PERFECT, 0.04f, 0.06f}, {R::GREAT, 0.08f, 0.1f}, {R::GOOD, 0.12f, 0.14f}, {R::BAD, 0.16f, 0.18f},
      {R::MISS, 0.2f, 0.22f}};
  return rows;
}

struct Judged {
  int id;
  Tarsk::INPUT_RESULT_TYPE result;
};

class LiveHarness {
 public:
  LiveHarness(const NoteData& chart, bool autoMode, float songLength, float startWait = 1.0f)
      : song(songLength) {
    results.Init(ShippedWindows(), {}, false);
    // Needs results.Init first, because the miss offsets passed here are read from results.
    markers = clock.Load(startWait, 0.5f, 120, chart,
                         {1.0f, results.MissOffsetTimeNormal(), results.MissOffsetTimeSlider()});
    results.SetupMarkerData(markers);
    judged.reserve(markers.size());
    system = std::make_unique<Scenes::Live::LiveMarkerSystem>(clock, results, autoMode);
    // The callbacks capture this, so the harness must stay at one address while they can run. They
    // are set before ProcessLiveStart so that they are in place for anything it raises.
    clock.OnMarkerInputStart = [this](Scenes::Live::MarkerData* m) { system->AddMarkerInputData(m); };
    clock.OnMarkerDestroy = [this](const Scenes::Live::LiveTimeController::MarkerList& l, bool fast) {
      system->DestroyMarker(l, fast);
    };
    clock.OnUpdate = [this](float t) { system->UpdateAutoPointer(t); };
    clock.OnLiveEnd = [this] { ++ends; };
    system->NotifyInputResult = [this](Scenes::Live::MarkerData* m, Tarsk::INPUT_RESULT_TYPE t,
                                       const Scenes::Live::LiveMarkerSystem::MarkerList* missed) {
      judged.push_back({m->UniqueId, t});
      if (missed && !missed->empty()) clock.DisableLongMarkerDatas(*missed);
    };
    clock.ProcessLiveStart(song.LengthSeconds(), 0.0f);
  }

  // One frame: the song plays once the start wait is over.
  void Frame(float dt) {
    // The state is read before UpdateFree, so a frame that enters InLive leaves the song at 0 and
    // the next one starts it. Further Play calls change nothing.
    if (clock.CurrentState() == Scenes::Live::LiveTimeController::State::InLive) song.Play();
    song.Advance(dt);
    clock.UpdateFree(dt, song.PositionSeconds(), song.IsEnded());
  }
  // Frames until live time reaches `t` (or the live is done).
  void RunUntil(float t, float dt) {
    while (clock.ElapsedTime() < t && clock.CurrentState() != Scenes::Live::LiveTimeController::State::Done) Frame(dt);
  }
  void RunToEnd(float dt) {
    // The cap ends the loop even if the clock never reaches Done, so returning alone does not
    // prove that the live finished.
    for (int guard = 0; guard < 10000000 && clock.CurrentState() != Scenes::Live::LiveTimeController::State::Done;
         ++guard)
      Frame(dt);
  }
  Scenes::Live::MarkerData& Marker(int uniqueId) { return *markers.at(IndexOf(uniqueId)); }

  FakeSongClock song;
  Scenes::Live::LiveTimeController clock;
  Scenes::Live::MarkerSystem::LiveInputResultControl results;
  Scenes::Live::LiveTimeController::MarkerList markers;
  // Built from clock and results, and declared after them so that it is destroyed first.
  std::unique_ptr<Scenes::Live::LiveMarkerSystem> system;
  std::vector<Judged> judged;
  int ends = 0;

 private:
  std::size_t IndexOf(int uniqueId) const {
    for (std::size_t i = 0; i < markers.size(); ++i)
      if (markers[i]->UniqueId == uniqueId) return i;
    throw std::out_of_range("no such marker");
  }
};

}  // namespace Lumeva::Testing
