#pragma once
// A small balloon naming where the player is (the scene-title master's main title) with a
// guide button when a guide exists for the place. Opens and closes with the animator states
// "Open" and "Close" and refuses overlapping transitions: a request that does not fit the
// state completes at once.

#include <string>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class LocationNavi : public Fenlow::FenlowBehaviour {
 public:
  void Open(System::Action<> onComplete);
  void Close(System::Action<> onComplete);
  void SetLocationText(const std::string& text);
  void SetLocationTextFromSceneTitleId(const std::string& sceneTitleId);
  // Shows the guide button exactly when the navigation master has the id.
  void SetNavigation(const std::string& navigationId);

  bool IsOpen() const { return m_IsOpen; }
  bool IsBusy() const { return m_IsBusy; }
  Tarsk::ButtonEvent* NavigationButton() const { return m_Navigation.Get(); }

 protected:
  void Start() override;

 private:
  void Play(const char* state, System::Action<> onComplete);
  void ShowNavigation(const std::string& navigationId, bool shown);

  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Tarsk::TextMeshUI> m_Location;
  Engine::Ref<Tarsk::ButtonEvent> m_Navigation;
  std::string m_SceneTitleId;
  bool m_IsOpen = false;
  bool m_IsBusy = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LocationNavi);
};

}  // namespace Lumeva
