#pragma once
// The restart selection's two animator states, from its template: state 0 brings the choices
// in as the screen enters, state 1 takes them away as it leaves for a live or the music
// selection. Each state moves the group's opacity and the panel's height from one value to
// another over its length, on the frame time; a play calls back once when its state has run
// (at once for a state that is not there), and a newer play drops the older one's callback.

#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/Transform.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Lumeva {

class LiveRestartAnimator : public Fenlow::FenlowBehaviour {
 public:
  struct State {
    std::string m_Name;
    float m_Length = 0.3f;
    float m_FromAlpha = 0.0f, m_ToAlpha = 1.0f;
    float m_FromY = 0.0f, m_ToY = 0.0f;
    LUMEVA_STRUCT_FIELDS(State, m_Name, m_Length, m_FromAlpha, m_ToAlpha, m_FromY, m_ToY);
  };

  void Play(int index, System::Action<> onComplete = nullptr);
  // Runs the current state to its end.
  void Skip();
  int CurrentState() const { return m_Current; }
  bool IsPlaying() const { return m_Playing; }
  int StateCount() const { return static_cast<int>(m_States.size()); }

 protected:
  void Update() override;

 private:
  void Apply(float t);
  void Finish();

  Engine::Ref<Engine::CanvasGroup> m_Group;
  Engine::Ref<Engine::RectTransform> m_Panel;
  std::vector<State> m_States;
  int m_Current = -1;
  float m_Time = 0.0f;
  bool m_Playing = false;
  bool m_HasPlace = false;
  float m_PanelY = 0.0f;
  System::Action<> m_OnComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartAnimator);
};

}  // namespace Lumeva
