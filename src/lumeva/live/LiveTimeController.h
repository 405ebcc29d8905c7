/*
 * A caller runs Load, sets the handlers, calls ProcessLiveStart and then UpdateFree once a frame.
 * The lists hold plain pointers into m_Markers, so markers handed out by Load or the handlers must
 * not be used after another Load or after the controller is gone.
 */
#pragma once
// The clock of a live and owner of its run-time markers. It follows the song's playback
// position, releases marker groups for creation, opens judgement windows and passes markers
// whose windows closed, then signals the end of the live once.

#include <cstdint>
#include <limits>
#include <list>
#include <vector>

#include "lumeva/live/MarkerBuilder.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class ILiveTime {
 public:
  virtual ~ILiveTime() = default;
  virtual float ElapsedTime() const = 0;
};

class LiveTimeController final : public ILiveTime {
 public:
  // Runs in ascending order, and InLiveDelay is skipped when the song is followed to the end.
  // EndWait lasts a single update, since the end wait itself is already part of the music
  // duration.
  enum class State : std::int32_t { None = 0, StartWait = 1, InLive = 2, InLiveDelay = 3, EndWait = 4, Done = 5 };

  static constexpr float MAX_TIME = std::numeric_limits<float>::max();
  static constexpr std::int32_t MAX_NOTES_NUM = std::numeric_limits<std::int32_t>::max();
  // A starting size, not a limit: further markers in play get nodes of their own.
  static constexpr std::size_t kNodePool = 128;

  using MarkerList = std::vector<MarkerData*>;

  LiveTimeController();

  // The live row's start wait, end wait and tempo, and the chart; returns all markers ascending by GroupId.
  MarkerList Load(float startWait, float endWait, std::int32_t bpm, const NoteData& chart,
                  const MarkerBuildParams& params);
  void ProcessLiveStart(float musicDuration, float delayTime);
  void UpdateFree(float deltaTime, float musicTime, bool isMusicEnded);
  void DisableLongMarkerDatas(const MarkerList& longMarkerDatas);
  // Takes effect at the first in-live update with a time of 0 or more; a running start wait is
  // still played out. ProcessLiveStart overwrites it, so it must be called after that.
  void TutorialLiveSkip() { m_MusicDuration = 0.0f; }
  void DoOnDestroy();

  float ElapsedTime() const override { return m_ElapsedTime; }
  std::int32_t Bpm() const { return m_Bpm; }
  State CurrentState() const { return m_State; }
  bool IsInLive() const { return m_State == State::InLive || m_State == State::InLiveDelay; }
  int TotalMarkerCount() const { return m_TotalMarkerCount; }
  int DoneMarkerCount() const { return static_cast<int>(m_DoneMarkerDataList.size()); }
  // Gives 0 when nothing is in play, which a caller cannot tell from a real time of 0.
  float HeadMarkerInputTime() const {
    return m_PlayMarkerDataList.empty() ? 0.0f : m_PlayMarkerDataList.front()->InputTime;
  }
  float MusicDuration() const { return m_MusicDuration; }
  const std::list<MarkerData*>& PlayMarkers() const { return m_PlayMarkerDataList; }
  const MarkerList& DoneMarkers() const { return m_DoneMarkerDataList; }
  std::size_t IdleNodeCount() const { return m_IdleMarkerDataList.size(); }

  System::Action<float> OnUpdate;
  System::Action<> OnLiveEnd;
  System::Action<const MarkerList&> OnMarkerCreate;
  System::Action<MarkerData*> OnMarkerInputStart;
  // The controller passes false for the flag.
  System::Action<const MarkerList&, bool> OnMarkerDestroy;

 private:
  void RunTimeline();
  void TakeNode(MarkerData* m);
  void Finish(std::list<MarkerData*>::iterator it);

  MarkerSet m_Markers;
  // Descending by group, so released markers are cut off the end without moving the rest.
  MarkerList m_WaitMarkerDataList;
  std::list<MarkerData*> m_IdleMarkerDataList;
  std::list<MarkerData*> m_PlayMarkerDataList;
  MarkerList m_DoneMarkerDataList;
  float m_NextCreateTime = 0.0f;
  float m_PrevInputTime = 0.0f;
  float m_NextInputTime = 0.0f;
  std::int32_t m_CreatedGroupCount = 0;
  float m_MusicDuration = MAX_TIME;
  bool m_IsPlaybackStarted = false;
  float m_StartWait = 0.0f;
  float m_EndWait = 0.0f;
  float m_DelayTime = 0.0f;
  float m_MusicTimeError = 0.0f;
  State m_State = State::None;
  // Kept as members so that their storage is reused from frame to frame.
  MarkerList m_CreateScratch;
  MarkerList m_DestroyScratch;
  float m_ElapsedTime = 0.0f;
  std::int32_t m_Bpm = 0;
  int m_TotalMarkerCount = 0;
  float m_DebugPreviousMusicTime = 0.0f;
};

}  // namespace Lumeva::Scenes::Live
