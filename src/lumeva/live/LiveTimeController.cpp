/*
 * Each UpdateFree call works out the live time for the current state, reports it through OnUpdate
 * and then runs the timeline at that time. The timeline moves marker pointers from the waiting
 * list to the play list and on to the done list, calling the create, input start and destroy
 * handlers on the way. Load must come first, then ProcessLiveStart, which sets the length of the
 * live and leaves State::None; until then updates do nothing to the clock. DisableLongMarkerDatas
 * takes markers out of this flow early but still counts them as done.
 */
#include "lumeva/live/LiveTimeController.h"

#include <algorithm>
#include <cmath>

namespace Lumeva::Scenes::Live {

LiveTimeController::LiveTimeController() {
  m_CreateScratch.reserve(16);
  m_DestroyScratch.reserve(16);
}

LiveTimeController::MarkerList LiveTimeController::Load(float startWait, float endWait, std::int32_t bpm,
                                                         const NoteData& chart, const MarkerBuildParams& params) {
  m_EndWait = std::isfinite(endWait) && endWait > 0.0f ? endWait : 0.0f;
  m_ElapsedTime = m_PrevInputTime = m_NextCreateTime = m_NextInputTime = -startWait;
  m_Bpm = bpm;
  m_StartWait = startWait;
  m_CreatedGroupCount = 0;
  m_Markers = BuildMarkers(chart, params);
  // The chart's first row is not a marker, so a list of two rows counts one marker.
  m_TotalMarkerCount = chart.NoteList().empty() ? 0 : static_cast<int>(chart.NoteList().size()) - 1;
  m_WaitMarkerDataList = m_Markers.waiting;
  m_WaitMarkerDataList.shrink_to_fit();
  m_DoneMarkerDataList.clear();
  m_DoneMarkerDataList.reserve(m_WaitMarkerDataList.size());
  m_PlayMarkerDataList.clear();
  m_IdleMarkerDataList.assign(kNodePool, nullptr);
  // The waiting list runs from the last group to the first, so its back is the next one due. These
  // values are primed from it; the returned list is the reverse, in ascending order.
  if (!m_WaitMarkerDataList.empty()) {
    const MarkerData* last = m_WaitMarkerDataList.back();
    m_CreatedGroupCount = last->GroupId;
    m_NextCreateTime = last->CreateTime;
    m_NextInputTime = last->InputTime;
  }
  return MarkerList(m_WaitMarkerDataList.rbegin(), m_WaitMarkerDataList.rend());
}

void LiveTimeController::ProcessLiveStart(float musicDuration, float delayTime) {
  m_DelayTime = std::isfinite(delayTime) ? delayTime : 0.0f;
  m_MusicTimeError = 0.0f;
  m_State = State::StartWait;
  // MAX_TIME is itself finite, so it needs its own comparison beside isfinite, which catches
  // infinity and NaN.
  if (!std::isfinite(musicDuration) || musicDuration >= MAX_TIME || musicDuration < 0.0f) {
    // No usable song length (the song failed to load): end after the last marker's window.
    float end = 0.0f;
    for (const auto& m : m_Markers.storage) end = std::max(end, m->MissTime);
    musicDuration = end;
  }
  // The end wait is part of the length: a 2 s song with a 0.5 s end wait ends at 2.5 s.
  m_MusicDuration = musicDuration + m_EndWait;
}

// Reuses an idle list node by splicing, which allocates nothing. When the pool is empty a new node
// is allocated; it joins the pool once its marker finishes.
void LiveTimeController::TakeNode(MarkerData* m) {
  if (m_IdleMarkerDataList.empty()) {
    m_PlayMarkerDataList.push_back(m);
    return;
  }
  m_PlayMarkerDataList.splice(m_PlayMarkerDataList.end(), m_IdleMarkerDataList, m_IdleMarkerDataList.begin());
  m_PlayMarkerDataList.back() = m;
}

// The node goes back to the pool, so a caller walking the play list must fetch the next iterator
// before this call.
void LiveTimeController::Finish(std::list<MarkerData*>::iterator it) {
  m_DoneMarkerDataList.push_back(*it);
  *it = nullptr;
  m_IdleMarkerDataList.splice(m_IdleMarkerDataList.end(), m_PlayMarkerDataList, it);
}

void LiveTimeController::UpdateFree(float deltaTime, float musicTime, bool isMusicEnded) {
  switch (m_State) {
    case State::StartWait:
      // Uses the wait before this frame is subtracted, so the first update reports the full wait:
      // with 1 s and frames of 0.25 s the times are -1, -0.75, -0.5 and -0.25.
      m_ElapsedTime = -m_StartWait - m_DelayTime;
      OnUpdate.Call(m_ElapsedTime);
      RunTimeline();
      m_StartWait -= deltaTime;
      if (m_StartWait <= 0.0f) m_State = State::InLive;
      break;
    case State::InLive: {
      // The first update in the live follows the song even at a negative position; only later does
      // a negative position mean the clock must run by itself.
      const bool free = isMusicEnded || (musicTime < 0.0f && m_IsPlaybackStarted);
      if (free) {
        m_ElapsedTime += deltaTime;
      } else {
        m_IsPlaybackStarted = true;
        // While the position stands at 0 or below, frame time is collected here so that the live
        // still advances: five frames of 0.25 s at position 0 give 1.25 s. The sum stays added
        // once the song moves, so the time does not jump back.
        if (musicTime <= 0.0f) m_MusicTimeError += deltaTime;
        m_ElapsedTime = m_MusicTimeError + musicTime - m_DelayTime;
      }
      OnUpdate.Call(m_ElapsedTime);
      RunTimeline();
      if (m_ElapsedTime >= m_MusicDuration) {
        m_ElapsedTime = m_MusicDuration;
        m_State = State::EndWait;
      } else if (free) {
        // From here on the clock runs on frame time alone; no state leads back to following the
        // song.
        m_State = State::InLiveDelay;
      }
      break;
    }
    case State::InLiveDelay:
      m_ElapsedTime += deltaTime;
      OnUpdate.Call(m_ElapsedTime);
      RunTimeline();
      if (m_ElapsedTime >= m_MusicDuration) {
        m_ElapsedTime = m_MusicDuration;
        m_State = State::EndWait;
      }
      break;
    case State::EndWait: {
      // The state changes and the handler is moved out before the call, so a handler that calls
      // UpdateFree again cannot signal the end twice.
      m_State = State::Done;
      auto end = std::move(OnLiveEnd);
      OnLiveEnd = {};
      end.Call();
      break;
    }
    case State::None:
    case State::Done:
      break;
  }
  m_DebugPreviousMusicTime = musicTime;
}

void LiveTimeController::RunTimeline() {
  const float a = m_ElapsedTime;
  // Creation of every group whose time has come.
  while (!m_WaitMarkerDataList.empty() && a >= m_NextCreateTime) {
    m_CreateScratch.clear();
    std::size_t moved = 0;
    for (auto it = m_WaitMarkerDataList.rbegin(); it != m_WaitMarkerDataList.rend(); ++it) {
      MarkerData* m = *it;
      // The first marker of a later group ends the pass and sets the next creation time. If the
      // expected group was removed by DisableLongMarkerDatas, the pass moves nothing and the loop
      // tests the new time.
      if (m->GroupId > m_CreatedGroupCount) {
        m_CreatedGroupCount = m->GroupId;
        m_NextCreateTime = m->CreateTime;
        break;
      }
      TakeNode(m);
      m_NextInputTime = std::min(m_NextInputTime, m->InputTime);
      m_CreateScratch.push_back(m);
      ++moved;
    }
    m_WaitMarkerDataList.resize(m_WaitMarkerDataList.size() - moved);
    if (!m_CreateScratch.empty()) OnMarkerCreate.Call(m_CreateScratch);
  }
  // Opening of judgement windows, each reported once even when the song position goes back.
  // Markers in play are in creation order, but a wider (slider) window can open before the
  // window of a marker created earlier, so every marker still waiting is looked at.
  if (!m_PlayMarkerDataList.empty() && a >= m_NextInputTime) {
    float next = MAX_TIME;
    for (MarkerData* m : m_PlayMarkerDataList) {
      if (m->IsInputStarted) continue;
      if (m->InputTime > a) {
        next = std::min(next, m->InputTime);
        continue;
      }
      m->IsInputStarted = true;
      OnMarkerInputStart.Call(m);
    }
    // With no unopened marker left this is MAX_TIME, which skips the walk until a newly created
    // marker lowers it.
    m_NextInputTime = next;
    m_PrevInputTime = std::max(m_PrevInputTime, a);
  }
  // Finishing.
  for (auto it = m_PlayMarkerDataList.begin(); it != m_PlayMarkerDataList.end();) {
    MarkerData* m = *it;
    // Stops at the first marker that is unjudged and still open, so a judged marker behind it
    // stays in play until those ahead finish.
    if (!m->ExistsInputResult() && m->MissTime > a) break;
    if (!m->ExistsInputResult()) m_DestroyScratch.push_back(m);
    auto next = std::next(it);
    Finish(it);
    it = next;
  }
  if (!m_DestroyScratch.empty()) {
    // Reported after the walk, so a handler may call DisableLongMarkerDatas without disturbing the
    // iteration.
    OnMarkerDestroy.Call(m_DestroyScratch, false);
    m_DestroyScratch.clear();
  }
}

void LiveTimeController::DisableLongMarkerDatas(const MarkerList& longMarkerDatas) {
  const std::int32_t g = m_WaitMarkerDataList.empty() ? -1 : m_WaitMarkerDataList.back()->GroupId;
  for (MarkerData* m : longMarkerDatas) {
    if (!m) continue;
    // Groups below the next waiting one have already left the waiting list, so the search is
    // needed only from g upward.
    if (g >= 0 && m->GroupId >= g) {
      auto it = std::find_if(m_WaitMarkerDataList.rbegin(), m_WaitMarkerDataList.rend(),
                             [m](const MarkerData* w) { return *w == *m; });
      if (it != m_WaitMarkerDataList.rend()) {
        // A reverse iterator's base is one element further on; stepping first makes base() point
        // at the marker that was found.
        m_WaitMarkerDataList.erase(std::next(it).base());
        // Never created, but finished: counted as done so the end of the markers is reached.
        m_DoneMarkerDataList.push_back(m);
        continue;
      }
    }
    auto node = std::find(m_PlayMarkerDataList.begin(), m_PlayMarkerDataList.end(), m);
    if (node != m_PlayMarkerDataList.end()) {
      Finish(node);
    } else if (std::find(m_DoneMarkerDataList.begin(), m_DoneMarkerDataList.end(), m) == m_DoneMarkerDataList.end()) {
      m_DoneMarkerDataList.push_back(m);
    }
  }
}

void LiveTimeController::DoOnDestroy() {
  OnUpdate = {};
  OnLiveEnd = {};
  OnMarkerCreate = {};
  OnMarkerInputStart = {};
  OnMarkerDestroy = {};
}

}  // namespace Lumeva::Scenes::Live
