#pragma once
// The movie players of the draw effects and the movie step that opens a staging.
// GachaMovieAnimation plays one movie on a canvas of its own: prepared, shown, hidden, looped
// and stopped. MoviePlayEffectSequence plays one movie (with an optional overlay animation)
// and ends when the movie ends, on a tap or on a skip, exactly once. CardMovieUI is a second
// movie canvas of the same shape whose card set-ups only hide it. TapWaitEffectSequence loops a
// movie and an animation until a tap; TapWaitTimer is a real-time wait of at most five seconds.

#include <cstdint>
#include <optional>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Engine {
class RawImage;
}

namespace Lumeva::Scenes::Gacha {

class GachaMovieAnimation final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  // Drops any earlier movie and prepares this one for streaming; onCompleted when it is
  // ready, at once for an id the movie master does not know.
  void Prepare(std::uint32_t movieID, Action onCompleted);
  // Shows the canvas and plays from the first frame (looping when set); either event may be
  // absent.
  void Play(Action onPlayStart, Action onPlayEnd);
  void Play(Action onCompleted) { Play(nullptr, std::move(onCompleted)); }
  void Stop(Action onStop = nullptr);
  void Visible();
  void Hide();
  void SetLoop(bool isLoop) { m_isLoop = isLoop; }
  bool IsLoop() const { return m_isLoop; }
  void RemoveEvent();
  bool IsShown() const;
  Tarsk::MoviePlayer* Player() const { return m_player.Get(); }

 protected:
  // The movie's frame goes to the canvas's picture.
  void LateUpdate() override;

 private:
  Engine::Ref<Tarsk::MoviePlayer> m_player;
  Engine::Ref<Engine::SceneObject> m_screen;
  Engine::Ref<Engine::RawImage> m_image;
  bool m_isLoop = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaMovieAnimation);
};

class MoviePlayEffectSequence final : public GachaEffectSequenceBase {
 public:
  void Prepare(std::uint32_t movieID, Action onComplete, GachaMovieAnimation* movieAnimation);
  // Completes once: by the movie's end, a tap or a skip; at once when marked skipped.
  void Play(Action onComplete);
  Tarsk::ButtonEvent* TapEvent() const { return m_tapEvent.Get(); }

 protected:
  void Awake() override;

 private:
  void CompleteAction(Action action);

  Engine::Ref<GachaMovieAnimation> m_moviePlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayer;
  Engine::Ref<Tarsk::ButtonEvent> m_tapEvent;
  std::optional<Fenlow::StepTask> m_stepTask;

 public:
  LUMEVA_COMPONENT_DECLARE(MoviePlayEffectSequence);
};

// A movie canvas for a card's own movie; its card set-ups only hide it. They still call back, so
// a caller that waits on one is not left waiting.
class CardMovieUI final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  void SetupForNormal(const Tarsk::CardData& card, Action onCompleted);
  void SetupForEvolve(const Tarsk::CardData& card, Action onCompleted);
  void Prepare(const Tarsk::CardMst& cardMst, bool isEvolve, Action onCompleted);
  // Shows the canvas and plays once from the first frame; a movie that cannot play starts and
  // ends at once.
  void Play(Action onPlayStart, Action onPlayEnd);
  void Play(Action onCompleted) { Play(nullptr, std::move(onCompleted)); }
  void Stop();
  void Visible();
  void Hide();
  bool IsShown() const;

 protected:
  void LateUpdate() override;

 private:
  Engine::Ref<Tarsk::MoviePlayer> m_player;
  Engine::Ref<Engine::SceneObject> m_screen;
  Engine::Ref<Engine::RawImage> m_image;

 public:
  LUMEVA_COMPONENT_DECLARE(CardMovieUI);
};

// Loops a movie and the waiting state of its animation until a tap, then plays the exit state
// and completes at its end. A skip only marks the sequence: the tap still ends it.
class TapWaitEffectSequence final : public GachaEffectSequenceBase {
 public:
  void Prepare(std::uint32_t movieID, Action onReady);
  void Play(Action onCompleted);
  Tarsk::ButtonEvent* TapEvent() const { return m_tapEvent.Get(); }
  Tarsk::AnimatorPlayerLite* Animator() const { return m_animatorPlayer.Get(); }

 private:
  Engine::Ref<GachaMovieAnimation> m_moviePlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayer;
  Engine::Ref<Tarsk::ButtonEvent> m_tapEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(TapWaitEffectSequence);
};

// Done once the real time since Start, capped at five seconds, reaches the wait time.
class TapWaitTimer {
 public:
  static constexpr float MAX_WAIT_TIME = 5.0f;
  explicit TapWaitTimer(float waitTime) : m_waitTime(waitTime) {}
  void Start();
  bool IsDoneWaitTime() const;
  // For tests: the real time read instead of the engine's.
  void StartAt(float now) { m_startTime = now; }
  bool IsDoneWaitTimeAt(float now) const;

 private:
  float m_startTime = 0.0f;
  float m_waitTime = 0.0f;
};

}  // namespace Lumeva::Scenes::Gacha
