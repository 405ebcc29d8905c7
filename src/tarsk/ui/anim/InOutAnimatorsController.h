#pragma once
// Plays one named state ("Open", "ReOpen", "Close", "ReSign") on a group of animators and
// calls back once every animator's state on layer 0 has reached its end. A newer play ends
// the one still waiting (its callback runs then); destroying the controller calls a stored
// callback. Every play calls back exactly once.

#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Lumeva {

class InOutAnimatorsController final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  void PlayOpen(Action onComplete) { Play("Open", std::move(onComplete)); }
  void PlayReOpen(Action onComplete) { Play("ReOpen", std::move(onComplete)); }
  void PlayClose(Action onComplete) { Play("Close", std::move(onComplete)); }
  void PlayReSign(Action onComplete) { Play("ReSign", std::move(onComplete)); }
  Engine::Coroutine PlayAnimation(std::string animeStateName, Action onComplete);

  std::vector<Engine::Ref<Engine::Animator>>& Animators() { return animators; }

 protected:
  void OnDestroy() override;

 private:
  void Play(const char* stateName, Action onComplete);
  bool AllAtEnd() const;

  std::vector<Engine::Ref<Engine::Animator>> animators;
  Action onComplete;
  std::uint64_t m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(InOutAnimatorsController);
};

}  // namespace Lumeva
