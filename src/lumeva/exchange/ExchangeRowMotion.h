#pragma once
// The entry of an exchange row, driven by the row's animator: while the animator plays the
// first of its states the object rises into its place and fades in (easing out); in any other
// state it stands at its place fully shown; when the animator is switched off it is put at its
// place once and then left alone (it may be lifted elsewhere). A row waiting at the start of
// that state (played and paused) is below its place and unseen.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenTimeline.h"

namespace Lumeva {

class ExchangeRowMotion final : public Fenlow::RectTransformBehaviour {
 public:
  using State = CardScreenTimeline::State;
  // Puts the object where the animator's time says.
  void Sample();

 protected:
  void Awake() override;
  void LateUpdate() override { Sample(); }

 private:
  std::vector<State> m_States;
  // How far below its place the object starts, in canvas units.
  float m_Rise = 48.0f;
  bool m_Still = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeRowMotion);
};

}  // namespace Lumeva
