/*
 * Turns a chart into timed notes and drives them through play from one call per frame. Initialize
 * builds the notes, StartTime sets the clock running, and each UpdateTime first moves the clock,
 * then reports created, opened and passed notes through the callbacks. Judged and passed notes
 * share one removal queue that is emptied at the start of the next note pass, so the note list
 * does not shrink while a pass walks it. A delay has to be set between Initialize and StartTime,
 * because Initialize zeroes it.
 */
#include "lumeva/options/TapTimingAdjustLiveClock.h"

#include <algorithm>

namespace Lumeva {

void TapTimingAdjustLiveTimeController::Initialize(float bpm, int checkStartBeat, int intervalBeat, std::vector<ChartEntry> chart,
                                                   float missOffsetTime) {
  // 120 BPM gives 0.5 s a beat; a BPM of zero or less falls back to the same 0.5 s.
  m_Beat = bpm > 0 ? 1.0f / (bpm / 60.0f) : 0.5f;
  m_CheckStartBeat = checkStartBeat;
  m_IntervalBeat = intervalBeat;
  m_Chart = std::move(chart);
  m_MissOffsetTime = missOffsetTime;
  InitializeValue();
}

void TapTimingAdjustLiveTimeController::InitializeValue() {
  m_State = State::None;
  m_IsCriStarted = false;
  m_ElapsedTime = m_MusicTimeError = m_DelayTime = m_PrevInputTime = m_NextCreateTime = m_NextInputTime = 0;
  m_CreateGroupNum = 0;
  // m_Notes only points into m_Storage, so note pointers kept from an earlier run dangle once the
  // storage is cleared.
  m_Notes.clear();
  m_RemoveQueue.clear();
  m_Storage.clear();
  for (std::size_t i = 0; i < m_Chart.size(); ++i) {
    auto n = std::make_unique<MarkerData>();
    n->UniqueId = n->GroupId = static_cast<std::int32_t>(i) + 1;
    n->LaneNumber = m_Chart[i].LaneId;
    n->MarkerType = m_Chart[i].Type;
    // With 0.5 s beats, start beat 5 and interval 4, entry 0 falls at 2.5 s and entry 1 at 4.5 s,
    // so they are created at 0.5 s and 2.5 s.
    n->BaseTime = m_Beat * static_cast<float>(m_CheckStartBeat) + m_Beat * static_cast<float>(m_IntervalBeat) * static_cast<float>(i);
    n->CreateTime = n->BaseTime - kCreateAhead;
    n->InputTime = n->BaseTime - m_MissOffsetTime;
    n->MissTime = n->BaseTime + m_MissOffsetTime;
    m_Notes.push_back(n.get());
    m_Storage.push_back(std::move(n));
  }
}

void TapTimingAdjustLiveTimeController::StartTime(float musicDuration, float outputLatency) {
  m_MusicDuration = musicDuration;
  m_MusicTimeError = 0;
  m_DelayTime += outputLatency;
  m_ElapsedTime = -m_DelayTime;
  m_State = State::InLive;
}

void TapTimingAdjustLiveTimeController::UpdateTime(float deltaTime, float musicTime, bool isMusicEnded) {
  bool leaveForDelay = false;
  switch (m_State) {
    case State::End:
      // Done is set before the callback, so a restart made inside OnSoundEnd is not overwritten.
      m_State = State::Done;
      if (OnSoundEnd) OnSoundEnd();
      return;
    case State::InLiveDelay:
      m_ElapsedTime += deltaTime;
      break;
    case State::InLive:
      if (isMusicEnded || (musicTime < 0 && m_IsCriStarted)) {
        // The music is over or its position lost: frame time from here on.
        m_ElapsedTime += deltaTime;
        leaveForDelay = true;
      } else {
        m_IsCriStarted = true;
        // Until the music reports a position above zero, frame time moves the clock; the sum then
        // stays in as a fixed offset. With 0.02 s gathered and a 0.5 s delay, music at 1.0 s reads
        // 0.52 s.
        if (musicTime <= 0) m_MusicTimeError += deltaTime;
        m_ElapsedTime = m_MusicTimeError + musicTime - m_DelayTime;
      }
      break;
    case State::None:
    case State::Done:
      return;
  }
  if (OnUpdate) OnUpdate();
  UpdateNotes();
  // Reaching the end wins over the switch to frame time, and OnSoundEnd follows one update later.
  if (m_ElapsedTime >= m_MusicDuration) {
    m_ElapsedTime = m_MusicDuration;
    m_State = State::End;
  } else if (leaveForDelay) {
    m_State = State::InLiveDelay;
  }
}

bool TapTimingAdjustLiveTimeController::Queued(std::int32_t uniqueId) const {
  return std::find(m_RemoveQueue.begin(), m_RemoveQueue.end(), uniqueId) != m_RemoveQueue.end();
}

TapTimingAdjustLiveTimeController::MarkerData* TapTimingAdjustLiveTimeController::Find(std::int32_t uniqueId) const {
  const auto it = std::find_if(m_Notes.begin(), m_Notes.end(), [uniqueId](const MarkerData* n) { return n->UniqueId == uniqueId; });
  return it == m_Notes.end() ? nullptr : *it;
}

void TapTimingAdjustLiveTimeController::UpdateNotes() {
  // 1. The judged and passed notes leave play.
  for (std::int32_t id : m_RemoveQueue)
    std::erase_if(m_Notes, [id](const MarkerData* n) { return n->UniqueId == id; });
  m_RemoveQueue.clear();
  // 2. Creation, group by group.
  while (m_ElapsedTime >= m_NextCreateTime) {
    m_Group.clear();
    for (MarkerData* n : m_Notes)
      if (n->GroupId == m_CreateGroupNum) m_Group.push_back(n);
    if (!m_Group.empty() && OnMarkerCreate) OnMarkerCreate(m_Group);
    // Takes the first higher group in list order, which relies on group ids rising along the
    // chart. The loop catches up on several groups after a long frame, and MaxTime ends it after
    // the last.
    const auto next = std::find_if(m_Notes.begin(), m_Notes.end(), [this](const MarkerData* n) { return n->GroupId > m_CreateGroupNum; });
    if (next == m_Notes.end()) {
      m_CreateGroupNum = MaxNotesNum;
      m_NextCreateTime = MaxTime;
    } else {
      m_CreateGroupNum = (*next)->GroupId;
      m_NextCreateTime = (*next)->CreateTime;
    }
  }
  // 3. Input opens.
  if (m_ElapsedTime >= m_NextInputTime) {
    for (MarkerData* n : m_Notes)
      if (m_PrevInputTime < n->InputTime && n->InputTime <= m_ElapsedTime && !n->IsLastLongMarker() && !n->IsDistanceMarker() &&
          OnInputStart)
        OnInputStart(n);
    m_PrevInputTime = m_ElapsedTime;
    m_NextInputTime = MaxTime;
    for (const MarkerData* n : m_Notes)
      if (n->InputTime > m_ElapsedTime) m_NextInputTime = std::min(m_NextInputTime, n->InputTime);
  }
  // 4. Passed notes go as misses (a note judged on its way is already queued and stays judged).
  for (std::size_t i = 0; i < m_Notes.size(); ++i) {
    MarkerData* n = m_Notes[i];
    if (m_ElapsedTime < n->MissTime || Queued(n->UniqueId)) continue;
    m_RemoveQueue.push_back(n->UniqueId);
    if (OnMarkerDestroy) OnMarkerDestroy(n);
  }
}

void TapTimingAdjustLiveTimeController::RemoveMarkerUI(const MarkerData& note) {
  // Only queues, so a callback may call this while UpdateNotes is iterating; the check keeps an id
  // from being queued twice.
  if (!Queued(note.UniqueId)) m_RemoveQueue.push_back(note.UniqueId);
}

void TapTimingAdjustLiveTimeController::ResetMarker() {
  for (std::size_t i = 0; i < m_Notes.size(); ++i) {
    MarkerData* n = m_Notes[i];
    if (!(n->CreateTime > m_ElapsedTime && m_ElapsedTime < n->MissTime) || Queued(n->UniqueId)) continue;
    // The next update empties the queue before its creation step, so these notes are never handed
    // to OnMarkerCreate, though OnMarkerDestroy is told of them.
    m_RemoveQueue.push_back(n->UniqueId);
    if (OnMarkerDestroy) OnMarkerDestroy(n);
  }
}

}  // namespace Lumeva
