/*
 * Connects the two buttons to the payment calls in Awake; a button that is not set is skipped, and
 * the three authorisation callbacks are empty because nothing here uses the outcome.
 */
#include "lumeva/shop/MGLTestScene.h"

#include "tarsk/platform/MngMGLData.h"

namespace Lumeva::Scenes::MGLTest {

void MGLTestScene::Awake() {
  if (m_InitButton) m_InitButton->SetOnClick(System::Action<>([] { Tarsk::MngMGLData::InitPayment(); }));
  // The answers are only for the developer's log.
  if (m_AuthButton)
    m_AuthButton->SetOnClick(System::Action<>([] {
      Tarsk::MngMGLData::SendAuthPayment(System::Action<>([] {}), System::Action<>([] {}), System::Action<>([] {}));
    }));
}

LUMEVA_COMPONENT_DEFINE(MGLTestScene, "Lumeva.Scenes.MGLTest.MGLTestScene", m_InitButton, m_AuthButton);

}  // namespace Lumeva::Scenes::MGLTest
