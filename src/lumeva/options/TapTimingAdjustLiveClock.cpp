#include "lumeva/options/TapTimingAdjustLiveClock.h"

#include <algorithm>

namespace Lumeva {

void TapTimingAdjustLiveTimeController::Initialize(float bpm, int checkStartBeat, int intervalBeat, std::vector<ChartEntry> chart,
                                                   float missOffsetTime) {
  m_Beat = bpm > 0 ? 60.0f / bpm : 0.5f;
  m_CheckStartBeat = checkStartBeat;
  m_IntervalBeat = intervalBeat;
  m_Chart = std::move(chart);
  m_MissOffsetTime = missOffsetTime;
  InitializeValue();
}

void TapTimingAdjustLiveTimeController::InitializeValue() {
  m_State = State::None;
  m_LeaveForDelay = false;
  m_PositionRead = false;
  m_ElapsedTime = m_MusicTimeError = m_DelayTime = m_PrevInputTime = m_NextCreateTime = m_NextInputTime = 0;
  m_CreateGroupNum = 0;
  m_Notes.clear();
  m_RemoveQueue.clear();
  for (std::size_t i = 0; i < m_Chart.size(); ++i) {
    Note n;
    n.UniqueId = n.GroupId = static_cast<int>(i);
    n.LaneNumber = m_Chart[i].LaneId;
    n.MarkerType = m_Chart[i].MarkerType;
    n.BaseTime = m_Beat * static_cast<float>(m_CheckStartBeat) + m_Beat * static_cast<float>(m_IntervalBeat) * static_cast<float>(i);
    n.CreateTime = n.BaseTime - kCreateAhead;
    n.InputTime = n.BaseTime - m_MissOffsetTime;
    n.MissTime = n.BaseTime + m_MissOffsetTime;
    m_Notes.push_back(n);
  }
  if (!m_Notes.empty()) m_NextCreateTime = m_Notes.front().CreateTime;
}

void TapTimingAdjustLiveTimeController::StartTime(float musicDuration, float delay) {
  m_MusicDuration = musicDuration;
  m_MusicTimeError = 0;
  m_DelayTime = delay;
  m_ElapsedTime = -m_DelayTime;
  m_State = State::InLive;
}

void TapTimingAdjustLiveTimeController::UpdateTime(float deltaTime, float musicTime, bool isMusicEnded) {
  switch (m_State) {
    case State::End:
      m_State = State::Done;
      if (OnSoundEnd) OnSoundEnd();
      return;
    case State::InLiveDelay:
      m_ElapsedTime += deltaTime;
      break;
    case State::InLive:
      if (isMusicEnded || (musicTime < 0 && m_PositionRead)) {
        // The music is over or its position lost: frame time from here on.
        m_ElapsedTime += deltaTime;
        m_LeaveForDelay = true;
      } else {
        m_PositionRead = true;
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
  if (m_ElapsedTime >= m_MusicDuration) {
    m_ElapsedTime = m_MusicDuration;
    m_State = State::End;
  } else if (m_LeaveForDelay) {
    m_LeaveForDelay = false;
    m_State = State::InLiveDelay;
  }
}

void TapTimingAdjustLiveTimeController::UpdateNotes() {
  // 1. The judged notes go.
  for (int id : m_RemoveQueue)
    std::erase_if(m_Notes, [id](const Note& n) { return n.UniqueId == id; });
  m_RemoveQueue.clear();
  // 2. Creation, group by group.
  while (m_ElapsedTime >= m_NextCreateTime) {
    for (const Note& n : m_Notes)
      if (n.GroupId == m_CreateGroupNum && OnMarkerCreate) OnMarkerCreate(n);
    const auto next = std::find_if(m_Notes.begin(), m_Notes.end(), [this](const Note& n) { return n.GroupId > m_CreateGroupNum; });
    if (next == m_Notes.end()) {
      m_CreateGroupNum = MaxNotesNum;
      m_NextCreateTime = MaxTime;
    } else {
      m_CreateGroupNum = next->GroupId;
      m_NextCreateTime = next->CreateTime;
    }
  }
  // 3. Input opens.
  if (m_ElapsedTime >= m_NextInputTime) {
    for (const Note& n : m_Notes)
      if (m_PrevInputTime < n.InputTime && n.InputTime <= m_ElapsedTime && !n.IsLongEnd && !n.IsDistance && OnInputStart) OnInputStart(n);
    m_PrevInputTime = m_ElapsedTime;
    m_NextInputTime = MaxTime;
    for (const Note& n : m_Notes)
      if (n.InputTime > m_ElapsedTime) m_NextInputTime = std::min(m_NextInputTime, n.InputTime);
  }
  // 4. Passed notes go as misses.
  for (const Note& n : m_Notes)
    if (m_ElapsedTime >= n.MissTime &&
        std::find(m_RemoveQueue.begin(), m_RemoveQueue.end(), n.UniqueId) == m_RemoveQueue.end()) {
      if (OnMarkerDestroy) OnMarkerDestroy(n);
      m_RemoveQueue.push_back(n.UniqueId);
    }
}

void TapTimingAdjustLiveTimeController::RemoveMarkerUI(int uniqueId) {
  if (std::find(m_RemoveQueue.begin(), m_RemoveQueue.end(), uniqueId) == m_RemoveQueue.end()) m_RemoveQueue.push_back(uniqueId);
}

void TapTimingAdjustLiveTimeController::ResetMarker() {
  for (const Note& n : m_Notes)
    if (n.CreateTime > m_ElapsedTime && m_ElapsedTime < n.MissTime) {
      if (OnMarkerDestroy) OnMarkerDestroy(n);
      RemoveMarkerUI(n.UniqueId);
    }
}

}  // namespace Lumeva
