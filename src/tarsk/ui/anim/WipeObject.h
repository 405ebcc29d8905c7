#pragma once
// WipeObject: the root of a loaded wipe cover. Its animator plays "Ready" (the cover closes
// over the screen; the event OnReady pauses it covered) and "Wipe" (it opens again; the event
// OnEndedAnimation pauses it and hides the object). WipeSlide moves the cover's panels along
// the animator's time.

#include <string>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class Texture;
}

namespace Lumeva {

class WipeObject final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  enum class State { Idle = 0, Ready = 1, Wipe = 2 };
  using Action = System::Action<>;
  static constexpr const char* kStateReady = "Ready";
  static constexpr const char* kStateWipe = "Wipe";

  // Shows the comic panel when the cover has one; calls back once.
  void Setup(Action onComplete);
  void PlayReadyAnimation(Engine::Texture* beforeScreenshot, Action onReady);
  void PlayWipeAnimation(Action onComplete);
  bool IsPlaying() const { return m_state != State::Idle; }
  bool IsReady() const { return m_state == State::Ready; }
  State CurrentState() const { return m_state; }

  // Animation events.
  void OnReady();
  void OnPlaySeForReady();
  void OnEndedAnimation();
  void OnPlaySeForWipe();
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

 protected:
  void Awake() override;

 private:
  void Restart(const char* stateName);

  Engine::Ref<Engine::Animator> m_animator;
  std::string m_SeKeyForReady;
  std::string m_SeKeyForWipe;
  float m_ReadyLength = 0.5f;
  float m_WipeLength = 0.5f;
  Action m_OnReady;
  Action m_OnComplete;
  State m_state = State::Idle;

 public:
  LUMEVA_COMPONENT_DECLARE(WipeObject);
};

// Moves a panel of the cover: off the right edge while idle, in to its place over "Ready",
// out past the left edge over "Wipe"; m_Delay (a fraction of the state) staggers the panels.
class WipeSlide final : public Fenlow::FenlowBehaviour {
 public:
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Animator> m_Animator;
  float m_Delay = 0.0f;
  float m_Travel = 1.25f;  // distance in widths of the cover

 public:
  LUMEVA_COMPONENT_DECLARE(WipeSlide);
};

}  // namespace Lumeva
