#pragma once
// BgMoviePlayer: the live's background movie behind the stage, with a black filter in front of
// it and an opening (animation 0) and closing (animation 1) animation. The live's background
// loads it with the live's seek position, starts it on its first frame and passes the live
// time every frame; the movie then runs on its own clock and stops when the live time since
// its start reaches its duration or when the movie reports its end.
//
// A movie that cannot be prepared (no row, no file, a broken file) still completes the load:
// the live plays on without a movie, and later starts, pauses and resumes do nothing.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"

namespace Lumeva::Scenes::Live {

class BgMoviePlayer : public Fenlow::FenlowBehaviour {
 public:
  void Init(bool isVisible, float blightness);
  // `seekTime` in milliseconds, `startTime` and `duration` (0: the movie's own length) in
  // seconds. `onEnded` is called once when loading has finished, whatever its outcome.
  void Load(std::uint32_t movieId, float startTime, float duration, std::int64_t seekTime, System::Action<> onEnded);
  void Play();
  void PlayMovie();
  void UpdateTime(float elapsedTime);
  void Stop();
  void Pause();
  void Resume();
  float GetTime() const;
  // Stops a playing movie and lets go of it (its texture and its reference).
  void Release();

  bool IsVisible() const { return m_IsVisible; }
  bool IsPlaying() const { return m_IsPlaying; }
  bool IsMoviePlayed() const { return m_IsMoviePlayed; }
  // Prepared and playable (false until loaded, and for a movie that failed).
  bool IsMovieReady() const { return m_Ready; }
  float Duration() const { return m_Duration; }
  float StartTime() const { return m_StartTime; }
  Tarsk::MoviePlayer* Movie() const { return m_MoviePlayer.Get(); }
  Engine::Image* Filter() const { return m_MovieFilter.Get(); }
  // The frame the movie was prepared at for a seek position (clamped into the movie).
  static int SeekFrame(float totalFrames, float totalSeconds, std::int64_t seekMilliseconds);
  void SetForTesting(Tarsk::MoviePlayer* player, Engine::Image* filter) {
    m_MoviePlayer = player;
    m_MovieFilter = filter;
  }

  System::Action<> OnMovieStart;
  System::Action<> OnMovieEnd;

 protected:
  void Awake() override;
  // Shows the movie's picture in m_MovieImage while there is one and the movie is shown.
  void Update() override;
  void OnDestroy() override;

 private:
  void ReleaseMovie();

  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Tarsk::MoviePlayer> m_MoviePlayer;
  Engine::Ref<Engine::Image> m_MovieFilter;
  Engine::Ref<Engine::RawImage> m_MovieImage;
  float m_StartTime = 0.0f;
  float m_Duration = 0.0f;
  bool m_IsVisible = true;
  bool m_IsPlaying = false;
  bool m_IsMoviePlayed = false;
  bool m_Ready = false;
  std::uint32_t m_LoadGeneration = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(BgMoviePlayer);
};

}  // namespace Lumeva::Scenes::Live
