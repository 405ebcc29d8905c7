#pragma once
// Plays one animation state on one or more animators through to its end, then calls back.
//
// The play routine runs on the own scheduler (CoroutineManager) with the owner behaviour
// `lifeCycle` as owner: it advances only while the owner is active and enabled, and is
// dropped without calling back when the owner is destroyed. Its first step, run at once,
// plays the state on layer 0 from normalized time 0 on every animator in order (an empty
// list calls back at once); from the next frame on, once per frame, it waits until the
// current state of layer 0 of every animator has a normalized time of at least 1, or until
// cancellation is requested on the token, in which case it jumps the state to its end on
// every animator. Then it calls onComplete (null-safe).

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "fenlow/scene/ObjectArg.h"
#include "system/Delegate.h"
#include "system/threading/CancellationToken.h"

namespace Extension::AnimatorExtension {

using AnimatorList = std::vector<Engine::Ref<Engine::Animator>>;

// PlayStateAnimation with the one animator.
void PlayState(Engine::Animator* animator, Fenlow::ObjectArg<Engine::Behaviour> lifeCycle, std::string animeStateName,
               System::Threading::CancellationToken cancellationToken, System::Action<> onComplete);

// Starts the play routine when `lifeCycle` is active and enabled; otherwise calls
// onComplete at once and plays nothing. The owner must be alive (NullReferenceException /
// MissingReferenceException), and the scheduler must exist (InvalidOperationException).
void PlayStateAnimation(Fenlow::ObjectArg<Engine::Behaviour> lifeCycle, std::string animeStateName,
                        System::Threading::CancellationToken cancellationToken, System::Action<> onComplete,
                        AnimatorList animators);

}  // namespace Extension::AnimatorExtension
