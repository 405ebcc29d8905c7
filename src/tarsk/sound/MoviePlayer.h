#pragma once
// The component that shows a movie: prepares it by master id, movie key or row (through the
// movie manager), plays it into a texture with play-start and play-end events, and holds one
// reference on its movie. Only one player works at a time: the working player owns the live
// decoder; a player that stops working loses it together with its pending preparation.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/movie/MoviePlayerCore.h"
#include "system/Delegate.h"
#include "tarsk/sound/MovieManager.h"

namespace Tarsk {

class MoviePlayer final : public Engine::Behaviour {
 public:
  using Status = Engine::Movie::MovieStatus;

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
  const std::string& MoviePath() const { return m_MoviePath; }
  MovieMstPtr CurrentMovie() const { return m_MovieMstData; }
  static MoviePlayer* CurrentWorkingMoviePlayer() { return s_CurrentWorkingMoviePlayer; }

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
  struct PendingPrepare {
    MovieMstPtr mst;
    bool onMemory = false;
    System::Action<> onCompleted;
  };
  void SetCurrentWorkMoviePlayer();
  void ResetCurrentWorkMoviePlayer();
  // Ends a pending preparation: its completion is still called, once.
  void DropPending();
  void RunPrepare(PendingPrepare pending);
  void SetFile(const std::string& path, bool onMemory);
  void StartWaits();
  void SetMovie(MovieMstPtr mst);

  static MoviePlayer* s_CurrentWorkingMoviePlayer;
  std::unique_ptr<Engine::Movie::MoviePlayerCore> m_Controller;
  std::string m_MoviePath;
  MovieMstPtr m_MovieMstData;
  std::optional<PendingPrepare> m_Pending;
  bool m_WaitPlayStart = false;
  bool m_WaitPlayEnd = false;
  System::Action<> m_OnStopWait;
};

}  // namespace Tarsk
