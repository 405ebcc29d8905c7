#pragma once
// TapTimingAdjustLiveTimeController: the practice live's own clock, a live clock of the live
// core (ILiveTime). It follows the practice music's played position while there is one and
// runs on frame time once the music has ended or its position is lost, until the music's
// length; it hands the practice chart's notes out as they are due: created 2 s before their
// beat, open to input from one miss window before it, and passed (a miss) one miss window
// after it. The practice chart has one note per measured beat: entry i falls at
// T x (start beat + interval x i), T being one beat at the settings' BPM.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/MarkerData.h"

namespace Lumeva {

class TapTimingAdjustLiveTimeController final : public Scenes::Live::ILiveTime {
 public:
  using MarkerData = Scenes::Live::MarkerData;
  using MarkerList = std::vector<MarkerData*>;
  enum class State { None, InLive, InLiveDelay, End, Done };
  static constexpr int MaxNotesNum = std::numeric_limits<int>::max();
  static constexpr float MaxTime = std::numeric_limits<float>::max();
  static constexpr float kCreateAhead = 2.0f;

  struct ChartEntry {
    std::int32_t LaneId = 0;
    Scenes::Live::MarkerType Type = Scenes::Live::MarkerType::Tap;
  };

  // The beat from the BPM, the first measured beat, the beats between notes, the chart and the
  // miss window of a plain note.
  void Initialize(float bpm, int checkStartBeat, int intervalBeat, std::vector<ChartEntry> chart, float missOffsetTime);
  // Back to before the start: times zero, the notes made again from the chart (unique and
  // group ids from 1, as in a live: 0 stands for no note).
  void InitializeValue();
  // The music of `musicDuration` seconds starts after the delay set before (SetDelayTime) and
  // the output latency: the clock begins at minus both.
  void StartTime(float musicDuration, float outputLatency);
  void UpdateTime(float deltaTime, float musicTime, bool isMusicEnded);
  void SetDelayTime(float delay) { m_DelayTime = delay; }
  // A judged note: removed at the next update.
  void RemoveMarkerUI(const MarkerData& note);
  // Every note not yet created leaves (a quit from the pause).
  void ResetMarker();

  std::function<void()> OnUpdate;
  std::function<void(const MarkerList&)> OnMarkerCreate;
  std::function<void(MarkerData*)> OnMarkerDestroy;
  std::function<void(MarkerData*)> OnInputStart;
  std::function<void()> OnSoundEnd;

  State CurrentState() const { return m_State; }
  float ElapsedTime() const override { return m_ElapsedTime; }
  float Beat() const { return m_Beat; }
  float MusicDuration() const { return m_MusicDuration; }
  float DelayTime() const { return m_DelayTime; }
  // The notes still in play, in chart order. Every note of the run stays allocated until the
  // next InitializeValue, so the live core's references to a judged note stay valid.
  const std::vector<MarkerData*>& Notes() const { return m_Notes; }
  MarkerData* Find(std::int32_t uniqueId) const;

 private:
  void UpdateNotes();
  bool Queued(std::int32_t uniqueId) const;

  float m_Beat = 0.5f;
  int m_CheckStartBeat = 0;
  int m_IntervalBeat = 1;
  std::vector<ChartEntry> m_Chart;
  float m_MissOffsetTime = 0;

  State m_State = State::None;
  bool m_IsCriStarted = false;
  float m_ElapsedTime = 0;
  float m_MusicDuration = 0;
  float m_MusicTimeError = 0;
  float m_DelayTime = 0;
  float m_PrevInputTime = 0;
  float m_NextCreateTime = 0;
  float m_NextInputTime = 0;
  int m_CreateGroupNum = 0;
  std::vector<std::unique_ptr<MarkerData>> m_Storage;
  std::vector<MarkerData*> m_Notes;
  std::vector<std::int32_t> m_RemoveQueue;
  MarkerList m_Group;
};

}  // namespace Lumeva
