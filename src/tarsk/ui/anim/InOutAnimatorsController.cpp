/*
 * Starts a state on the group's animators and polls them once a frame until they are at their end.
 * The coroutine runs up to its first yield inside the call, so an empty group calls back at once.
 */
#include "tarsk/ui/anim/InOutAnimatorsController.h"

#include <algorithm>
#include <string>

namespace Lumeva {

void InOutAnimatorsController::Play(const char* stateName, Action callback) {
  if (!isActiveAndEnabled()) {
    callback.Call();
    return;
  }
  ProcessCoroutine(PlayAnimation(stateName, std::move(callback)));
}

bool InOutAnimatorsController::AllAtEnd() const {
  return std::all_of(animators.begin(), animators.end(), [](const Engine::Ref<Engine::Animator>& a) {
    // A missing animator or one without a controller counts as finished, or the group would wait
    // for ever.
    return !a || !a->controller() || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
  });
}

Engine::Coroutine InOutAnimatorsController::PlayAnimation(std::string animeStateName, Action callback) {
  if (animators.empty()) {
    callback.Call();
    co_return;
  }
  // A play still waiting ends now: every play calls back exactly once.
  std::exchange(onComplete, std::move(callback)).Call();
  const std::uint64_t generation = ++m_Generation;
  for (auto& animator : animators)
    if (animator && animator->controller()) animator->Play(animeStateName, 0, 0.0f);
  co_yield nullptr;
  while (!AllAtEnd() && generation == m_Generation) co_yield nullptr;
  // After a newer play, 1 no longer equals 2: the older loop leaves quietly, its callback already
  // called.
  if (generation == m_Generation) std::exchange(onComplete, nullptr).Call();
}

void InOutAnimatorsController::OnDestroy() { std::exchange(onComplete, nullptr).Call(); }

LUMEVA_COMPONENT_DEFINE(InOutAnimatorsController, "Lumeva.InOutAnimatorsController", animators);

}  // namespace Lumeva
