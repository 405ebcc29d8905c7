/*
 * Plays a named state from its start on layer 0 of one or more animators and calls back once all
 * have reached the end. PlayState wraps its animator in a list for PlayStateAnimation, which hands
 * a coroutine to the CoroutineManager under the owner. Cancelling jumps to the state's end and
 * still calls back.
 */
#include "extension/AnimatorExtension.h"

#include <utility>

#include "engine/Enumerator.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/Exceptions.h"

namespace Extension::AnimatorExtension {

namespace {

bool AllReachedTheEnd(const AnimatorList& animators) {
  for (const auto& animator : animators)
    if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) return false;
  return true;
}

// Arguments are taken by value because the coroutine outlives the call that starts it.
Engine::Coroutine PlayAnimation(AnimatorList animators, std::string animeStateName,
                                System::Threading::CancellationToken cancellationToken, System::Action<> onComplete) {
  if (animators.empty()) {
    onComplete.Call();
    co_return;
  }
  for (const auto& animator : animators) animator->Play(animeStateName, 0, 0.0f);
  // Gives the animators a frame to enter the state; a previous state already at 1 could otherwise
  // end the wait at once.
  co_yield nullptr;
  while (!AllReachedTheEnd(animators) && !cancellationToken.IsCancellationRequested()) co_yield nullptr;
  if (cancellationToken.IsCancellationRequested())
    for (const auto& animator : animators) animator->Play(animeStateName, 0, 1.0f);
  onComplete.Call();
}

}  // namespace

void PlayState(Engine::Animator* animator, Fenlow::ObjectArg<Engine::Behaviour> lifeCycle, std::string animeStateName,
               System::Threading::CancellationToken cancellationToken, System::Action<> onComplete) {
  PlayStateAnimation(lifeCycle, std::move(animeStateName), std::move(cancellationToken), std::move(onComplete),
                     AnimatorList{animator});
}

void PlayStateAnimation(Fenlow::ObjectArg<Engine::Behaviour> lifeCycle, std::string animeStateName,
                        System::Threading::CancellationToken cancellationToken, System::Action<> onComplete,
                        AnimatorList animators) {
  Engine::Behaviour* owner = lifeCycle.Demand();
  // With an inactive owner nothing is played and the callback runs before this function returns,
  // with no manager needed.
  if (!owner->isActiveAndEnabled()) {
    onComplete.Call();
    return;
  }
  if (Fenlow::CoroutineManager::Instance() == nullptr)
    throw System::InvalidOperationException("AnimatorExtension needs the CoroutineManager to play a state.");
  Fenlow::CoroutineManager::Process(owner, PlayAnimation(std::move(animators), std::move(animeStateName),
                                                         std::move(cancellationToken), std::move(onComplete)));
}

}  // namespace Extension::AnimatorExtension
