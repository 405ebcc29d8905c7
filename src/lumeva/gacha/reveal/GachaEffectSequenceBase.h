#pragma once
// The pieces the draw effects are built from: the base of every effect sequence (the skip
// protocol, the clean-up on destruction and the sound hooks of its animators), a receiver of
// animation events by name, a queue of effect steps, and the animator states of the effects'
// templates.
//
// Skip protocol: a sequence installs its skip action when it starts playing and removes it
// when it completes (or while skipping must be held back); the owner calls DoSkip on every
// sequence a skip touches, also on those that have not started yet. DoSkip marks the
// sequence for the rest of its life on the screen, so a sequence object that serves several
// cards completes at once for every later card.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"

namespace Lumeva::Scenes::Gacha {

class GachaEffectSequenceBase : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  // Nothing when not skippable or already skipped; otherwise marks the sequence and runs the
  // installed skip action once.
  void DoSkip();
  bool IsSkiped = false;
  bool IsSkipable() const { return m_IsSkipable; }
  // Whether a skip action is installed now.
  bool HasSkipAction() const { return static_cast<bool>(OnSkipAction); }

  // The voice request of the sequence's animators; nothing here.
  virtual void PlayVoice() {}

 protected:
  GachaEffectSequenceBase() = default;

  void OnDestroy() override;
  // Plays the sound effect of the key, with the default options.
  static void PlaySoundKey(const std::string& key);
  // Sound-key requests of the animator play sound effects; its voice requests call PlayVoice.
  void SetSoundCallback(Tarsk::AnimatorPlayer* animator);
  void SetSoundCallback(Tarsk::AnimatorPlayerLite* animator);

  bool m_IsSkipable = true;
  Action OnSkipAction;
  Action OnDisposeAction;
};

// Animation events by name: the first action registered under a name runs for it.
class IEventReceiver {
 public:
  virtual ~IEventReceiver() = default;
  virtual void AddEvent(const std::string& type, System::Action<> onEvent) = 0;
};

class EventReceiver final : public Fenlow::FenlowBehaviour, public IEventReceiver, public Engine::IAnimationEventReceiver {
 public:
  // Ignored when the name is registered already.
  void AddEvent(const std::string& type, System::Action<> onEvent) override;
  void OnAnimationEvent(const std::string& name) { Run(name); }
  void Enter(const std::string& name) { Run(name); }
  void Exit(const std::string& name) { Run(name); }
  void Log(const std::string&) {}
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;
  std::size_t Count() const { return m_eventList.size(); }

 protected:
  void OnDestroy() override { m_eventList.clear(); }

 private:
  void Run(const std::string& name);
  std::map<std::string, System::Action<>> m_eventList;

 public:
  LUMEVA_COMPONENT_DECLARE(EventReceiver);
};

// One effect step of a queue.
class IGachaEffStep {
 public:
  virtual ~IGachaEffStep() = default;
  virtual bool CanSkip() const = 0;
  virtual void Ready(System::Action<> onReady) = 0;
  virtual void Play(System::Action<> onCompleted) = 0;
  virtual void Skip() = 0;
  virtual void Dispose() = 0;
};

class IGachaEffSequence : public IGachaEffStep {
 public:
  virtual bool IgnoreForceSkip() const = 0;
  virtual void ForceSkip() = 0;
};

// Steps played one after another.
class GachaEffSequence final : public IGachaEffSequence {
 public:
  using StepPtr = std::shared_ptr<IGachaEffStep>;
  explicit GachaEffSequence(std::vector<StepPtr> steps) : GachaEffSequence(false, std::move(steps)) {}
  GachaEffSequence(bool ignoreSkip, std::vector<StepPtr> steps);

  bool IgnoreForceSkip() const override { return m_IgnoreForceSkip; }
  // Unless ignored: drops the queue and completes once.
  void ForceSkip() override;
  bool CanSkip() const override { return m_CanSkip; }
  // Every queued step gets ready at once; onReady when all are (at once for none).
  void Ready(System::Action<> onReady) override;
  void Play(System::Action<> onCompleted) override;
  // Skips the current step when it can be skipped.
  void Skip() override;
  void Dispose() override { m_stepQueue.clear(); }
  std::size_t Queued() const { return m_stepQueue.size(); }

 private:
  void Next();
  std::deque<StepPtr> m_stepQueue;
  StepPtr m_current;
  System::Action<> m_onComplete;
  bool m_IgnoreForceSkip = false;
  bool m_CanSkip = false;
};

// A step of a queue: the subclass prepares, plays and skips; the step completes once.
class GachaEffStep : public IGachaEffStep {
 public:
  bool CanSkip() const override { return true; }
  void Ready(System::Action<> onReady) override { DoReady(std::move(onReady)); }
  void Play(System::Action<> onCompleted) override;
  void Skip() override;
  void Dispose() override;

 protected:
  virtual void DoReady(System::Action<> onReady) = 0;
  virtual void DoPlay() = 0;
  virtual void DoSkip() = 0;
  virtual void DoComplete() = 0;
  virtual void DoDispose() = 0;
  // For subclasses, when the step has finished.
  void OnComplete();

 private:
  System::Action<> m_onComplete;
};

// The animator states of an effect's template, each with its length, loop flag and events
// (sound keys, voice requests, end and void notifications), handed to the animator on the
// same object. The engine's frame time runs them.
class RevealTimeline final : public Fenlow::FenlowBehaviour {
 public:
  using Event = CardScreenTimeline::Event;
  using State = CardScreenTimeline::State;
  const std::vector<State>& States() const { return m_States; }

 protected:
  void Awake() override { CardScreenTimeline::Install(sceneObject(), m_States); }

 private:
  std::vector<State> m_States;

 public:
  LUMEVA_COMPONENT_DECLARE(RevealTimeline);
};

}  // namespace Lumeva::Scenes::Gacha
