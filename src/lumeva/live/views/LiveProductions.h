#pragma once
// The productions around the play: the opening (the screen fades in from black while the stage
// monitor shows the song), the closing (the clear or full-combo word, then the screen fades to
// white) and the count-down before play resumes after a pause or a continue.
//
// Their animations are animator states whose lengths, events and key frames stand in the
// scene's template (LiveTimeline); the controls play them, step them on frame time (a pause
// of the live does not hold them) and play the sounds the animations ask for.

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTimers.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::Live {

class LiveSoundController;

// Preloads the sound effects of `keys` in parallel and calls `onComplete` once all have
// reported (at once for none).
void LoadLiveSes(LiveSoundController& sound, const std::vector<std::string>& keys, System::Action<> onComplete);

// The states of the animator on the same object, from the template: each with its length,
// its events (sounds, the end notification) and the key frames of the graphics it moves.
// The animator does not run by itself: its owner advances it on the live's frame time.
class LiveTimeline : public Fenlow::FenlowBehaviour {
 public:
  struct Key {
    float m_Time = 0.0f;  // seconds into the state
    float m_Value = 0.0f;
    LUMEVA_STRUCT_FIELDS(Key, m_Time, m_Value);
  };
  // A graphic's alpha, its scale and its offset from its place in the template, each linear
  // between its keys and held before the first and after the last; an empty list leaves it
  // alone. Graphics a production shows are transparent in the template.
  struct Track {
    Engine::Ref<Engine::Graphic> m_Graphic;
    std::vector<Key> m_Alpha;
    std::vector<Key> m_Scale;
    std::vector<Key> m_X;
    std::vector<Key> m_Y;
    LUMEVA_STRUCT_FIELDS(Track, m_Graphic, m_Alpha, m_Scale, m_X, m_Y);
  };
  struct Event {
    float m_Time = 0.0f;
    std::string m_Function;
    std::string m_String;
    LUMEVA_STRUCT_FIELDS(Event, m_Time, m_Function, m_String);
  };
  struct State {
    std::string m_Name;
    float m_Length = 1.0f;
    std::vector<Event> m_Events;
    std::vector<Track> m_Tracks;
    LUMEVA_STRUCT_FIELDS(State, m_Name, m_Length, m_Events, m_Tracks);
  };

  // Value of `keys` at `time` (0 for none).
  static float Sample(const std::vector<Key>& keys, float time);

  // States made in code in place of the template's.
  void SetStates(std::vector<State> states);
  // The name of state `index`; empty outside the list.
  std::string StateName(int index) const;

  void Advance(float seconds);
  // Puts the graphics where the current state has them.
  void Apply();
  // Seconds into the current state (its length once past its end); -1 with none.
  float StateTime() const;
  const State* CurrentState() const;

 protected:
  void Awake() override;

 private:
  void Build();

  struct Place {
    Engine::Vector2 position{};
    Engine::Vector3 scale{1, 1, 1};
  };

  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<State> m_States;
  // The template place of every track's graphic, state by state.
  std::vector<std::vector<Place>> m_Places;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveTimeline);
};

// Plays and steps one animator player of a production.
class LiveProductionPlayer {
 public:
  static LiveTimeline* Timeline(Tarsk::AnimatorPlayerLite* player);
  static void Step(Tarsk::AnimatorPlayerLite* player, float deltaTime);
  // Plays state `index` (of the timeline when the player lists no states) and shows its first
  // frame.
  static void Play(Tarsk::AnimatorPlayerLite* player, int index);
};

// The opening production: LIVE_START_TIME seconds from Play on frame time; a pause of the live
// does not hold it (the player cannot pause before it has ended).
class LiveStartControl : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float LIVE_START_TIME = 3.5f;

  // Both animations wait on their first frame.
  void Init(LiveSoundController* sound);
  void SetMusicTitle(const std::string& title);
  // The three start sounds, in parallel.
  void Load(System::Action<> onComplete);
  // `onComplete` follows LIVE_START_TIME seconds later.
  void Play(System::Action<> onComplete);
  void Step(float deltaTime);
  bool IsPlaying() const { return m_Playing; }

 private:
  LiveSoundController* m_LiveSoundController = nullptr;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_FadeAnimatorPlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MonitorAnimPlayer;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicTitle;
  std::string m_SeKeyYell = "LiveScene_Se_BeginYell";
  std::string m_SeKeyYellCurtain = "LiveScene_Se_BeginYellCurtain";
  std::string m_SeKeyMonitorOn = "LiveScene_Se_BeginMonitorOn";
  FreeTimer m_Timer;
  bool m_Playing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveStartControl);
};

// The closing production: the monitor shows the clear word (the full-combo word after a
// full combo, with its sound) and the screen fades out to white. It is not waited for.
class LiveEndControl : public Fenlow::FenlowBehaviour {
 public:
  void Init(LiveSoundController* sound);
  // Unless `isTutorial`, the full-combo and climax-perfect sounds, in parallel.
  void Load(bool isTutorial, System::Action<> onComplete);
  // After a full combo the full-combo word shows; its sound is the climax-perfect one when
  // every judgement was PERFECT.
  void SetFullCombo(bool isFullCombo, bool isAllPerfect = false);
  // The monitor plays its state 0 and the fade its state 1; `onComplete` at once.
  void Play(System::Action<> onComplete);
  void PlayTutorial(System::Action<> onComplete) { Play(std::move(onComplete)); }
  void Step(float deltaTime);
  bool IsPlaying() const { return m_Playing; }
  bool IsFullCombo() const { return m_IsFullCombo; }
  // The sound the closing plays when its animation asks for one (empty: none).
  const std::string& ClosingSoundKey() const;

 private:
  LiveSoundController* m_LiveSoundController = nullptr;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_FadeAnimatorPlayer;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_MonitorAnimatorPlayer;
  Engine::Ref<Engine::Image> m_Word;
  Engine::Ref<Engine::Sprite> m_ClearSprite;
  Engine::Ref<Engine::Sprite> m_FullComboSprite;
  std::string m_SeKeyFullCombo = "LiveScene_Se_EndFullCombo";
  std::string m_SeKeyClimaxPerfect = "LiveScene_Se_EndClimaxPerfect";
  bool m_IsFullCombo = false;
  bool m_IsAllPerfect = false;
  bool m_Playing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveEndControl);
};

// The count-down before play resumes. It ends with its animation's end notification; every
// sound its animation asks for is the count-down sound, whatever key it names.
class LivePauseCountDown : public Fenlow::FenlowBehaviour {
 public:
  void Init(LiveSoundController* sound);
  // The pause and count-down sounds, in parallel.
  void Load(System::Action<> onComplete);
  // Shows the count-down from its start; `onEnd` once at its end.
  void Play(System::Action<> onEnd);
  // Hides a running count-down; its end calls nothing.
  void Cancel();
  void Step(float deltaTime);
  bool IsCounting() const { return m_Counting; }

 private:
  void Hide();

  LiveSoundController* m_LiveSoundController = nullptr;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_CountDownAnimatorPlayer;
  std::string m_SeKeyCountDown = "LiveScene_Se_CountDown";
  std::string m_SeKeyPause = "LiveScene_Se_Pause";
  std::string m_SeKeyPauseButton = "LiveScene_Se_PauseButton";
  bool m_Counting = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LivePauseCountDown);
};

}  // namespace Lumeva::Scenes::Live
