#pragma once
// WipeObject: the root of a loaded wipe cover. Its animator plays "Ready" (the cover closes
// over the screen; the event OnReady pauses it covered) and "Wipe" (it opens again; the event
// OnEndedAnimation pauses it and hides the object). WipeSlide moves the cover's panels along
// the animator's time.
//
// The comic panel (m_comicContent) is the object the comic view fills: the cover belongs to
// the shell, the comic view to the screens a floor up, so the panel holds a plain object and
// WipePorts' comic setup (installed at boot) shows the comic in it.

#include <string>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class Texture;
}

namespace Tarsk {
struct WipeMst;
}

namespace Lumeva {

class WipeObject final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  enum class State { Idle = 0, Ready = 1, Wipe = 2 };
  using Action = System::Action<>;
  static constexpr const char* kStateReady = "Ready";
  static constexpr const char* kStateWipe = "Wipe";

  // Shows a random comic in the comic panel when the cover has one, then calls back once
  // (at once without a panel).
  void Setup(Action onComplete);
  // The sound keys of the wipe's row; empty when the row or a key is missing.
  void Setup(const Tarsk::WipeMst* mst);
  const std::string& SeKeyForReady() const { return m_SeKeyForReady; }
  const std::string& SeKeyForWipe() const { return m_SeKeyForWipe; }
  Engine::SceneObject* ComicContent() const { return m_comicContent.Get(); }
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
  Engine::Ref<Engine::SceneObject> m_comicContent;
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
