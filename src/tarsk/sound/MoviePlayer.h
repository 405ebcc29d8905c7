#pragma once
// The component that shows a movie: prepares it by master id, movie key or row (through the
// movie manager), plays it into a texture with play-start and play-end events, and holds one
// reference on its movie. Preparation and the start of playback run as step queues. Only one
// player works at a time: the working player owns the live decoder; a player that stops
// working loses it together with its pending steps, and a preparation that was still pending
// then calls its completion (once).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/movie/MoviePlayerCore.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Delegate.h"
#include "tarsk/sound/MovieManager.h"

namespace Tarsk {

class MoviePlayer final : public Engine::Behaviour {
 public:
  using Status = Engine::Movie::MovieStatus;
  using RenderMode = Engine::Movie::RenderMode;

  // The settings a working player's new controller takes over.
  struct ControllerTemplate {
    bool loop = false;
    RenderMode renderMode = RenderMode::Always;
  };

  ~MoviePlayer() override;

  void Initialize();
  void Prepare(std::uint32_t movieId, bool onMemory, System::Action<> onCompleted);
  void PrepareFromKey(const std::string& movieKey, bool onMemory, System::Action<> onCompleted);
  void Prepare(MovieMstPtr mst, bool onMemory, System::Action<> onCompleted);
  void Play(int frameNumber, bool isLoop);
  void PlayMOD(int frameNumber, bool isLoop);
  void PrepareForRendering(int frameNumber, bool isLoop);
  void Stop(System::Action<> onStop);
  void Pause();
  void Resume();
  void SetPlayingSeekPosition(int seekFrame);
  void SetLoop(bool loop);
  void SetSpeed(float speed);
  void SetVolume(float volume);
  float GetTime() const;
  void SetVisible(bool visible);
  bool IsVisible() const { return m_Visible; }
  void SetRenderMode(RenderMode mode);
  void SetTemplate(const ControllerTemplate& t) { m_BaseController = t; }
  void RemoveEvent();
  void CallbackForce();
  void Dispose();

  Status GetStatus() const { return m_Controller ? m_Controller->Status() : Status::Error; }
  bool IsError() const { return !m_Controller || m_Controller->Status() == Status::Error; }
  bool IsReady() const;
  bool IsStop() const { return m_Controller && m_Controller->Status() == Status::Stop; }
  bool IsPlaying() const { return m_Controller && m_Controller->Status() == Status::Playing; }
  bool IsPlayEnd() const { return m_Controller && m_Controller->Status() == Status::PlayEnd; }
  bool IsPause() const { return m_Controller && m_Controller->IsPaused(); }
  std::int64_t PlayedFrameNo() const { return m_Controller ? m_Controller->DisplayedFrameNo() : -1; }
  Engine::Texture2D* Texture() const { return m_Controller ? m_Controller->Texture() : nullptr; }
  const Engine::Movie::MoviePlayerCore* Controller() const { return m_Controller.get(); }
  const std::string& MoviePath() const { return m_MoviePath; }
  MovieMstPtr CurrentMovie() const { return m_MovieMstData; }
  // Steps still queued in the preparation and play-start queues.
  int PendingSteps() const;
  static MoviePlayer* CurrentWorkingMoviePlayer() { return s_CurrentWorkingMoviePlayer; }
  // Where views of movies are reported for analysis (by movie id). None by default; the
  // client's boot installs its reporter (it logs the view until the movie-data manager sends
  // the analysis request).
  static void SetAnalysisReporter(std::function<void(std::uint32_t)> reporter);
  static bool IsAnalysisReporterInstalled();

  System::Action<> OnPlayStart;
  System::Action<> OnPlayEnd;
  float FrameRate = 0;
  float TotalFrames = 0;
  float TotalSeconds = 0;
  bool IsSendAnalysis = true;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetCurrentWorkMoviePlayer();
  void ResetCurrentWorkMoviePlayer();
  // Empties both step queues; a preparation that had not ended calls its completion.
  void ClearQueues();
  void FinishPrepare();
  void SetFile(const std::string& path, bool onMemory, System::Action<> onComplete);
  void WaitReady(System::Action<> next);
  void ReadInfo();
  void StartWaits();
  // Calls the stop callbacks waiting for the player to stop.
  void EndStopWait();
  void SetMovie(MovieMstPtr mst);

  static MoviePlayer* s_CurrentWorkingMoviePlayer;
  std::unique_ptr<Engine::Movie::MoviePlayerCore> m_Controller;
  ControllerTemplate m_BaseController;
  std::string m_MoviePath;
  MovieMstPtr m_MovieMstData;
  std::optional<Fenlow::StepTask> m_PrepareTask;
  std::optional<Fenlow::StepTask> m_PlayInitTask;
  System::Action<> m_PrepareDone;
  System::Action<> m_ReadyWait;
  std::vector<System::Action<>> m_StopWait;
  bool m_WaitPlayStart = false;
  bool m_WaitPlayEnd = false;
  bool m_Visible = true;

 public:
  LUMEVA_COMPONENT_DECLARE(MoviePlayer);
};

}  // namespace Tarsk
