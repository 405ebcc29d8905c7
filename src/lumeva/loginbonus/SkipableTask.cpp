#include "lumeva/loginbonus/SkipableTask.h"

#include <utility>

#include "engine/Enumerator.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"

namespace Lumeva {

// ---- queue ----

void SkipableTask::AddTask(std::shared_ptr<ISkipableTask> task) {
  if (task) m_StepQueue.push_back(std::move(task));
}

void SkipableTask::AddTask(const std::vector<std::shared_ptr<ISkipableTask>>& taskList) {
  for (const auto& task : taskList) AddTask(task);
}

void SkipableTask::Begin(System::Action<> onComplete) {
  m_OnComplete = std::move(onComplete);
  Next();
}

void SkipableTask::Complete() {
  auto done = std::exchange(m_OnComplete, nullptr);
  done.Call();
}

void SkipableTask::Next() {
  // A step that completes inside its own Play asks for the next step while the loop below
  // still runs: that is noted and taken by the loop instead of a nested call.
  if (m_InNext) {
    m_NextPending = true;
    return;
  }
  m_InNext = true;
  const std::weak_ptr<bool> alive = m_Alive;
  do {
    m_NextPending = false;
    if (m_Current) {
      auto done = std::exchange(m_Current, nullptr);
      done->Dispose();
    }
    if (m_StepQueue.empty()) {
      m_IsOneSkip = true;
      m_InNext = false;
      return Complete();
    }
    m_Current = m_StepQueue.front();
    m_StepQueue.pop_front();
    bool completed = false;
    while (!m_IsOneSkip && m_Current->CanSkip()) {
      auto skipped = std::exchange(m_Current, nullptr);
      // The skip may call the completion it was given by Play: that is this queue's Next,
      // which is held back by the guard and dropped here, since the step is passed already.
      skipped->Skip();
      m_NextPending = false;
      skipped->Dispose();
      if (m_StepQueue.empty()) {
        completed = true;
        break;
      }
      m_Current = m_StepQueue.front();
      m_StepQueue.pop_front();
    }
    if (completed) {
      m_IsOneSkip = true;
      m_InNext = false;
      return Complete();
    }
    auto current = m_Current;
    current->Play(System::Action<>([this, alive, current] {
      if (alive.expired() || m_Current != current) return;
      Next();
    }));
    if (alive.expired()) return;
    // A skip stays in force through steps that ended inside their own Play.
  } while (m_NextPending);
  m_IsOneSkip = true;
  m_InNext = false;
}

void SkipableTask::Skip(bool isOneSkip) {
  if (!m_Current || !m_Current->CanSkip()) return;
  m_IsOneSkip = isOneSkip;
  auto current = m_Current;
  current->Skip();
}

void SkipableTask::Ready(System::Action<> onEnd) {
  Fenlow::ParallelTask tasks;
  for (const auto& step : m_StepQueue) {
    auto held = step;
    tasks.Push(Fenlow::TaskSequence::Task([held](System::Action<> done) { held->Ready(done); }));
  }
  tasks.Process(std::move(onEnd));
}

void SkipableTask::Dispose() {
  m_OnComplete = nullptr;
  if (m_Current) std::exchange(m_Current, nullptr)->Dispose();
  auto queued = std::move(m_StepQueue);
  m_StepQueue.clear();
  for (const auto& step : queued) step->Dispose();
  m_Alive = std::make_shared<bool>(true);
  m_InNext = false;
  m_NextPending = false;
  m_IsOneSkip = true;
}

// ---- steps ----

void LoginBonusChangeActiveTask::Play(System::Action<> onCompleted) {
  if (m_Target) m_Target->SetActive(m_IsActive);
  onCompleted.Call();
}

void LoginBonusChangeActiveTask::Skip() {
  if (m_Target) m_Target->SetActive(m_IsActive);
}

LoginBonusPlayAnimationTask::LoginBonusPlayAnimationTask(Engine::Animator* animator, std::string normalAnimationName,
                                                         std::string skipAnimationName, bool isWait, bool isAnimeSkip)
    : m_LoginBonusAnimator(animator),
      m_NormalAnimationName(std::move(normalAnimationName)),
      m_SkipAnimationName(std::move(skipAnimationName)),
      m_IsWait(isWait),
      m_IsAnimeSkip(isAnimeSkip) {}

namespace {

Engine::Coroutine SkipableTaskWaitState(Engine::Ref<Engine::Animator> animator, int layer, std::string state,
                                        std::weak_ptr<bool> alive, const bool* skipped, System::Action<> complete) {
  if (animator) animator->Play(state, layer, 0.0f);
  co_yield nullptr;
  co_yield nullptr;
  if (alive.expired() || !animator) {
    if (!alive.expired() && !*skipped) complete.Call();
    co_return;
  }
  const float length = animator->GetCurrentAnimatorStateInfo(layer).length;
  const float end = length > LoginBonusPlayAnimationTask::advanceTime ? (length - LoginBonusPlayAnimationTask::advanceTime) / length : 1.0f;
  for (;;) {
    if (alive.expired() || *skipped) co_return;
    if (!animator || animator->GetCurrentAnimatorStateInfo(layer).normalizedTime >= end) {
      complete.Call();
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace

void LoginBonusPlayAnimationTask::Play(System::Action<> onCompleted) {
  if (!m_LoginBonusAnimator) return onCompleted.Call();
  if (!m_IsWait) {
    m_LoginBonusAnimator->Play(m_NormalAnimationName, m_Layer, 0.0f);
    return onCompleted.Call();
  }
  m_OnComplete = std::move(onCompleted);
  const std::weak_ptr<bool> alive = m_Alive;
  m_Routine = Fenlow::CoroutineManager::Process(
      SkipableTaskWaitState(m_LoginBonusAnimator, m_Layer, m_NormalAnimationName, alive, &m_IsSkiped, System::Action<>([this, alive] {
        if (alive.expired()) return;
        auto done = std::exchange(m_OnComplete, nullptr);
        done.Call();
      })));
}

void LoginBonusPlayAnimationTask::Skip() {
  if (m_LoginBonusAnimator) {
    if (!m_SkipAnimationName.empty()) m_LoginBonusAnimator->Play(m_SkipAnimationName, m_Layer, 0.0f);
    if (m_IsAnimeSkip) m_LoginBonusAnimator->Play(m_NormalAnimationName, m_Layer, 1.0f);
  }
  m_IsSkiped = true;
  auto done = std::exchange(m_OnComplete, nullptr);
  done.Call();
}

void LoginBonusPlayAnimationTask::Dispose() {
  m_Routine.Dispose();
  m_OnComplete = nullptr;
  m_Alive = std::make_shared<bool>(true);
}

void LoginBonusPlayVoiceTask::Play(System::Action<> onCompleted) {
  if (m_Voice) Tarsk::SysVoice::PlaySysVoice(*m_Voice, nullptr, nullptr, false);
  onCompleted.Call();
}

void LoginBonusWaitTapTask::Play(System::Action<> onCompleted) {
  if (!m_TapButton) return onCompleted.Call();
  m_Bound = true;
  m_TapButton->sceneObject()->SetActive(true);
  Engine::Ref<Tarsk::ButtonEvent> button = m_TapButton;
  auto once = std::make_shared<System::Action<>>(std::move(onCompleted));
  m_TapButton->SetOnClick(System::Action<>([button, once] {
    if (button) {
      button->SetOnClick(nullptr);
      button->sceneObject()->SetActive(false);
    }
    auto done = std::exchange(*once, nullptr);
    done.Call();
  }));
}

void LoginBonusWaitTapTask::Dispose() {
  if (m_Bound && m_TapButton) m_TapButton->SetOnClick(nullptr);
  m_Bound = false;
}

void LoginBonusWaitSkipTask::Skip() {
  auto done = std::exchange(m_OnComplete, nullptr);
  done.Call();
}

void LoginBonusPlayBgmTask::Play(System::Action<> onCompleted) {
  Tarsk::SoundManager::PlayBgm(m_SoundKey);
  onCompleted.Call();
}

void LoginBonusPlaySeTask::Play(System::Action<> onCompleted) {
  Tarsk::SoundManager::PlaySe(m_SoundKey);
  onCompleted.Call();
}

}  // namespace Lumeva
