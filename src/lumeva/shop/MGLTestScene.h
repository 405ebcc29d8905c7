#pragma once
// MGLTestScene: a developer screen of the platform library's payment part with two buttons,
// one that initialises it and one that authorises payment. No game screen leads to it.

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva::Scenes::MGLTest {

class MGLTestScene : public Fenlow::FenlowBehaviour {
 public:
  Tarsk::ButtonEvent* InitButton() const { return m_InitButton.Get(); }
  Tarsk::ButtonEvent* AuthButton() const { return m_AuthButton.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_InitButton, m_AuthButton;

 public:
  LUMEVA_COMPONENT_DECLARE(MGLTestScene);
};

}  // namespace Lumeva::Scenes::MGLTest
