#pragma once
// TapTimingAdjustLiveTimeController: the practice live's own clock. It follows the practice
// music's played position while there is one and runs on frame time once the music has ended
// or its position is lost, until the music's length; it hands the practice chart's notes out
// as they are due: created 2 s before their beat, open to input from one miss window before it,
// and gone (a miss) one miss window after it. The practice chart has one note per measured beat:
// entry i falls at T x (start beat + interval x i), T being one beat at the settings' BPM.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace Lumeva {

class TapTimingAdjustLiveTimeController {
 public:
  enum class State { None, InLive, InLiveDelay, End, Done };
  static constexpr int MaxNotesNum = std::numeric_limits<int>::max();
  static constexpr float MaxTime = std::numeric_limits<float>::max();
  static constexpr float kCreateAhead = 2.0f;

  struct ChartEntry {
    int LaneId = 0;
    int MarkerType = 0;
  };
  struct Note {
    int UniqueId = 0;
    int GroupId = 0;
    int LaneNumber = 0;
    int MarkerType = 0;
    bool IsLongEnd = false;
    bool IsDistance = false;
    float BaseTime = 0, CreateTime = 0, InputTime = 0, MissTime = 0;
  };

  // The beat from the BPM, the first measured beat, the beats between notes, the chart and the
  // miss window of a plain note.
  void Initialize(float bpm, int checkStartBeat, int intervalBeat, std::vector<ChartEntry> chart, float missOffsetTime);
  // Back to before the start: times zero, the notes made again from the chart.
  void InitializeValue();
  // The music of `musicDuration` seconds starts `delay` seconds from now (the output latency
  // included): the clock begins at minus that.
  void StartTime(float musicDuration, float delay);
  void UpdateTime(float deltaTime, float musicTime, bool isMusicEnded);
  void SetDelayTime(float delay) { m_DelayTime = delay; }
  // A judged note: removed at the next update.
  void RemoveMarkerUI(int uniqueId);
  // Every note not yet created leaves (a quit from the pause).
  void ResetMarker();

  std::function<void()> OnUpdate;
  std::function<void(const Note&)> OnMarkerCreate;
  std::function<void(const Note&)> OnMarkerDestroy;
  std::function<void(const Note&)> OnInputStart;
  std::function<void()> OnSoundEnd;

  State CurrentState() const { return m_State; }
  float ElapsedTime() const { return m_ElapsedTime; }
  float Beat() const { return m_Beat; }
  const std::vector<Note>& Notes() const { return m_Notes; }

 private:
  void UpdateNotes();

  float m_Beat = 0.5f;
  int m_CheckStartBeat = 0;
  int m_IntervalBeat = 1;
  std::vector<ChartEntry> m_Chart;
  float m_MissOffsetTime = 0;

  State m_State = State::None;
  bool m_LeaveForDelay = false;
  bool m_PositionRead = false;
  float m_ElapsedTime = 0;
  float m_MusicDuration = 0;
  float m_MusicTimeError = 0;
  float m_DelayTime = 0;
  float m_PrevInputTime = 0;
  float m_NextCreateTime = 0;
  float m_NextInputTime = 0;
  int m_CreateGroupNum = 0;
  std::vector<Note> m_Notes;
  std::vector<int> m_RemoveQueue;
};

}  // namespace Lumeva
