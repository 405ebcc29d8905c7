#pragma once
// One live's systems wired together and stepped frame by frame: chart, clock on the song,
// touch surface and input control (or auto play), judgement, status, skills, sound, progress
// and performance. The headless runner and the live scene both drive it; the scene adds the
// drawing and the dialogs, the runner a headless song and a loop. The caller runs the
// engine's frame between BeginFrame and EndFrame, so the song's clock is read after the
// sound manager has stepped.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Touch.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/LiveTypes.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Live {

class LiveCharacterData;
class LiveInputControl;
class LiveInputGestureEvent;
class LiveMarkerSystem;
class LivePerformanceSystem;
class LiveProgressSystem;
class LiveSkillController;
class LiveSoundController;
class LiveStatusSystem;

// Where the lanes lie on the screen (pixels, origin lower-left): each lane runs from its start
// point (`laneStarts`) to its judgement point (`lanePoints`); `collision` is one lane's touch
// area about its judgement point, turned to the lane's direction. The touch surface measures
// flicks at the screen's dots per inch (Engine::Screen::dpi).
struct LiveStageGeometry {
  Engine::Rect screen{0.0f, 0.0f, 1920.0f, 1080.0f};
  std::array<Engine::Vector2, LiveConst::LaneCount> laneStarts{};
  std::array<Engine::Vector2, LiveConst::LaneCount> lanePoints{};
  Engine::Rect collision{-140.0f, -160.0f, 280.0f, 320.0f};

  // The stage of a 1920 x 1080 screen: judgement points on a half circle of radius 720
  // below the common start point (960, 900). `scale` and `offset` map it onto another screen.
  static LiveStageGeometry Standard(float scale = 1.0f, Engine::Vector2 offset = {}, Engine::Rect screen = {0, 0, 1920, 1080});
  // The standard stage's touch areas on the lanes of a drawn stage as they lie now (their
  // points in the stage's units, mapped by `scale` and `offset`).
  static LiveStageGeometry FromLanes(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, float scale = 1.0f,
                                     Engine::Vector2 offset = {}, Engine::Rect screen = {0, 0, 1920, 1080});
};

// The scripted fingers as the engine's touches: one phase step per finger and frame, each
// event at its live time. Lane touches land on `lanePoint(lane)` plus the offset.
class ScriptedTouches {
 public:
  ScriptedTouches(const std::vector<ScriptTouch>& script, std::function<Engine::Vector2(int)> lanePoint);
  const std::vector<Engine::Touch>& Step(float liveTime);

 private:
  void Apply(const ScriptTouch& e);

  std::vector<ScriptTouch> m_Script;
  std::vector<bool> m_Done;
  std::size_t m_Next = 0;
  std::vector<int> m_Stepped;
  std::vector<Engine::Touch> m_Touches;
  std::function<Engine::Vector2(int)> m_LanePoint;
};

class LiveSession {
 public:
  using MarkerList = LiveTimeController::MarkerList;
  // The fingers of this frame, read at the live time.
  using TouchSource = std::function<const std::vector<Engine::Touch>&(float liveTime)>;

  // Throws std::invalid_argument for a configuration that cannot run. The song and the tap
  // sound are sound ids of the sound manager; a song it does not know plays a live without one.
  LiveSession(const LiveRunConfig& config, const LiveStageGeometry& stage, Tarsk::Sound::SoundId music,
              Tarsk::Sound::SoundId tapSe);
  ~LiveSession();
  LiveSession(const LiveSession&) = delete;
  LiveSession& operator=(const LiveSession&) = delete;

  void SetTouchSource(TouchSource source) { m_Touches = std::move(source); }
  // A life lost continues at once (the headless live), or waits for the caller's choice.
  void SetContinuesAtOnce(bool atOnce) { m_ContinuesAtOnce = atOnce; }

  // Whether the song has loaded (false: the live cannot start).
  bool IsLoaded() const { return m_Loaded; }
  // Runs `then` once the song's preparation has ended, loaded or not (at once when it has):
  // a bank from the content server comes some frames later.
  void WhenLoadEnded(std::function<void()> then);
  // The song's length in seconds (0 without a song).
  float MusicTotalTime() const;
  // The tutorial's skip: the song stops and the clock jumps to its end, so the live ends at
  // its next frames as a played one (play goes on first when it was paused).
  void TutorialSkip();
  // Warms up and starts: the start production, then the clock, and the song after the start wait.
  void Start();
  // The productions, timers and the pause script, before the engine's frame.
  void BeginFrame(float deltaTime);
  // The song clock, the pause script, the fingers, after the engine's frame.
  void EndFrame(float deltaTime);
  // Played to its end and every end step has finished.
  bool IsDone() const { return m_LiveEnded && m_EndSteps <= 0; }
  bool IsEnded() const { return m_LiveEnded; }
  // Every marker was hit without a break (known once the live has ended).
  bool IsFullCombo() const { return m_Out.isFullCombo; }
  // A full combo of PERFECT judgements only.
  bool IsAllPerfect() const;
  std::int64_t Frames() const { return m_Out.frames; }
  // The most frames the headless runner steps at the configured frame rate (its guard): the
  // longest play below and every scripted pause.
  std::int64_t MaxFrames() const { return m_MaxFrames; }
  // Seconds of frame time the live's clock has run: the start wait and the song, without the
  // opening and without the time spent paused.
  double PlayedSeconds() const { return m_PlayedSeconds; }
  // The clock has run far past the song and its chart (the song's length, both waits, the last
  // marker and a minute more) without the live ending: a song that no longer moves. The live
  // scene ends the live then.
  bool IsOverTime() const { return m_Started && m_PlayedSeconds >= m_MaxPlaySeconds; }
  // The live-end record and everything else the live gathered; the sounds are let go.
  LiveRunResult Finish();

  // The player's pause and resume; false when the pause is refused.
  bool UserPause();
  void UserResume();

  LiveTimeController& Clock() { return *m_Clock; }
  LiveMarkerSystem& MarkerSystem() { return *m_MarkerSystem; }
  LiveProgressSystem& Progress() { return *m_Progress; }
  LiveStatusSystem& Status() { return *m_Status; }
  LiveSoundController& Sound() { return *m_Sound; }
  const LiveSkillController& Skills() const;
  // The deck the live plays: the live's record, or the configuration's cards as a deck.
  const LiveCharacterData& CharacterData() const;
  // Prepares the skill voice of every main card; completes once all are ready.
  void LoadSkillVoices(System::Action<> onComplete);
  LiveInputGestureEvent& Surface() { return *m_Surface; }
  const LiveRunConfig& Config() const { return m_Config; }

  // For the views: a group of markers released at the live time, a marker judged (its
  // view leaves; whether it came early), and the held hold heads.
  System::Action<const MarkerList&, float> OnMarkersCreated;
  System::Action<MarkerData*, Tarsk::INPUT_RESULT_TYPE, bool> OnJudged;
  // A card's skill fired: its position among the deck's main cards (the cut-in to show).
  System::Action<int> OnSkillCutIn;
  // The picture of a skill that fired (its index in the skill pictures), when the player's
  // skill-effect option shows them.
  System::Action<int> OnSkillPicture;
  // A touch at a lane without a marker to take it.
  System::Action<int> OnEmptyTap;
  // The life reached 0 (only when continues wait for the caller).
  System::Action<> OnFailed;
  const std::vector<int>& TappingMarkers() const;

 private:
  struct Parts;
  void StepTouches();
  void StopHoldLoop();
  // The longest the clock may run for a song of `songLength` seconds.
  float PlayBound(float songLength) const;

  LiveRunConfig m_Config;
  std::unique_ptr<Parts> m_Parts;
  LiveTimeController* m_Clock = nullptr;
  LiveMarkerSystem* m_MarkerSystem = nullptr;
  LiveProgressSystem* m_Progress = nullptr;
  LiveStatusSystem* m_Status = nullptr;
  LiveSoundController* m_Sound = nullptr;
  LiveInputGestureEvent* m_Surface = nullptr;
  TouchSource m_Touches;
  LiveRunResult m_Out;
  LiveTapSounds m_TapSounds;
  LiveHoldLoop m_HoldLoop;
  Tarsk::SoundManager::PlaybackHandle m_HoldLoopPlayback;
  // The frame time summed over the frames stepped; the fingers are timed by its value as a
  // frame begins (m_FrameTime).
  double m_FrameClock = 0.0;
  float m_FrameTime = 0.0f;
  bool m_TouchesStepped = false;
  bool m_Loaded = false;
  bool m_LoadEnded = false;
  std::function<void()> m_OnLoadEnded;
  bool m_Started = false;
  bool m_LiveEnded = false;
  bool m_ContinuesAtOnce = true;
  bool m_FailureSignalled = false;
  bool m_Finished = false;
  int m_EndSteps = 0;
  std::int64_t m_MaxFrames = 0;
  float m_ChartEnd = 0.0f;
  float m_SongLength = 0.0f;  // as configured (0: the last note and two seconds)
  double m_PlayedSeconds = 0.0;
  double m_MaxPlaySeconds = 0.0;
  std::size_t m_NextPause = 0;
  std::int64_t m_PausedFrames = -1;
  std::vector<ScriptPause> m_Pauses;
};

}  // namespace Lumeva::Scenes::Live
