#pragma once
// The login-bonus production: a queue of small steps played one after another. A skip finishes
// the running step and every following skippable step up to the next one that cannot be skipped
// (a voice line, a wait for a tap). The queue owns its steps and disposes each one when it moves
// past it, and all of them when it is disposed itself.
//
// The step kinds are those the productions of the login bonuses play (board activation,
// animator states, voice lines, taps, the special boards) and the wait, music and sound steps.
// A card-reveal step, a movie step and a reward-dialog step are left out: no production of the
// login bonuses queues one (a day's reward shows only on its cell), so they would be code no
// player reaches.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class ISkipableTask {
 public:
  virtual ~ISkipableTask() = default;
  virtual bool CanSkip() const = 0;
  virtual void Ready(System::Action<> onReady) { onReady.Call(); }
  // Calls onCompleted once when the step has ended, possibly inside the call.
  virtual void Play(System::Action<> onCompleted) = 0;
  virtual void Skip() = 0;
  // Stops what the step still runs and drops its callbacks.
  virtual void Dispose() {}
};

class SkipableTask {
 public:
  SkipableTask() = default;
  SkipableTask(const SkipableTask&) = delete;
  SkipableTask& operator=(const SkipableTask&) = delete;
  ~SkipableTask() { Dispose(); }

  void AddTask(std::shared_ptr<ISkipableTask> task);
  void AddTask(const std::vector<std::shared_ptr<ISkipableTask>>& taskList);
  void SetOnComplete(System::Action<> onComplete) { m_OnComplete = std::move(onComplete); }
  void Begin(System::Action<> onComplete);
  void Begin() { Next(); }
  // Moves to the next step: the completion given to every step's Play. Loops rather than
  // recursing, so a long run of steps that end inside their own Play needs no stack.
  void Next();
  void Skip(bool isOneSkip);
  void Ready(System::Action<> onEnd);
  void Dispose();

  bool IsEmpty() const { return m_StepQueue.empty() && !m_Current; }
  std::size_t QueuedCount() const { return m_StepQueue.size(); }
  const ISkipableTask* Current() const { return m_Current.get(); }

 private:
  void Complete();

  bool m_IsOneSkip = true;
  std::deque<std::shared_ptr<ISkipableTask>> m_StepQueue;
  std::shared_ptr<ISkipableTask> m_Current;
  System::Action<> m_OnComplete;
  // Guards the loop of Next against a step that completes inside its own Play.
  bool m_InNext = false;
  bool m_NextPending = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Sets an object active or inactive.
class LoginBonusChangeActiveTask final : public ISkipableTask {
 public:
  LoginBonusChangeActiveTask(Engine::SceneObject* target, bool isActive) : m_Target(target), m_IsActive(isActive) {}
  bool CanSkip() const override { return true; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override;

 private:
  Engine::Ref<Engine::SceneObject> m_Target;
  bool m_IsActive;
};

// Plays an animator state; with waiting, completes 0.02 seconds before the state ends (never
// earlier than two frames after its start).
class LoginBonusPlayAnimationTask final : public ISkipableTask {
 public:
  static constexpr float advanceTime = 0.02f;
  LoginBonusPlayAnimationTask(Engine::Animator* animator, std::string normalAnimationName, bool isWait, bool isAnimeSkip)
      : LoginBonusPlayAnimationTask(animator, std::move(normalAnimationName), std::string(), isWait, isAnimeSkip) {}
  LoginBonusPlayAnimationTask(Engine::Animator* animator, std::string normalAnimationName, std::string skipAnimationName,
                              bool isWait, bool isAnimeSkip);
  ~LoginBonusPlayAnimationTask() override { Dispose(); }
  bool CanSkip() const override { return m_CanSkip; }
  void SetCanSkip(bool value) { m_CanSkip = value; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override;
  void Dispose() override;
  bool IsSkiped() const { return m_IsSkiped; }

 private:
  Engine::Ref<Engine::Animator> m_LoginBonusAnimator;
  int m_Layer = 0;
  std::string m_NormalAnimationName;
  std::string m_SkipAnimationName;
  bool m_IsWait;
  bool m_IsAnimeSkip;
  bool m_IsSkiped = false;
  bool m_CanSkip = true;
  System::Action<> m_OnComplete;
  Fenlow::CoroutineShell m_Routine;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// Plays a character's voice line and completes at once, without waiting for it.
class LoginBonusPlayVoiceTask final : public ISkipableTask {
 public:
  explicit LoginBonusPlayVoiceTask(Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst> voice) : m_Voice(std::move(voice)) {}
  bool CanSkip() const override { return false; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override {}
  const Tarsk::CharacterSysVoiceMst* Voice() const { return m_Voice.get(); }

 private:
  Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst> m_Voice;
};

// Shows the tap target and completes on its click.
class LoginBonusWaitTapTask final : public ISkipableTask {
 public:
  explicit LoginBonusWaitTapTask(Tarsk::ButtonEvent* tapButton) : m_TapButton(tapButton) {}
  ~LoginBonusWaitTapTask() override { Dispose(); }
  bool CanSkip() const override { return false; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override {}
  void Dispose() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_TapButton;
  bool m_Bound = false;
};

// Waits until it is skipped.
class LoginBonusWaitSkipTask final : public ISkipableTask {
 public:
  bool CanSkip() const override { return true; }
  void Play(System::Action<> onCompleted) override { m_OnComplete = std::move(onCompleted); }
  void Skip() override;
  void Dispose() override { m_OnComplete = nullptr; }

 private:
  System::Action<> m_OnComplete;
};

// Plays a BGM or a sound effect by key and completes at once.
class LoginBonusPlayBgmTask final : public ISkipableTask {
 public:
  explicit LoginBonusPlayBgmTask(std::string soundKey) : m_SoundKey(std::move(soundKey)) {}
  bool CanSkip() const override { return false; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override {}

 private:
  std::string m_SoundKey;
};

class LoginBonusPlaySeTask final : public ISkipableTask {
 public:
  explicit LoginBonusPlaySeTask(std::string soundKey) : m_SoundKey(std::move(soundKey)) {}
  bool CanSkip() const override { return false; }
  void Play(System::Action<> onCompleted) override;
  void Skip() override {}

 private:
  std::string m_SoundKey;
};

}  // namespace Lumeva
