/*
 * Deactivates the referenced object in Awake, or does nothing when the reference is unset.
 */
#include "tarsk/screen/ForceLandscape_ios10.h"

namespace Tarsk {

void ForceLandscape_ios10::Awake() {
  if (m_HiddenCanvasObject) m_HiddenCanvasObject->SetActive(false);
}

LUMEVA_COMPONENT_DEFINE(ForceLandscape_ios10, "Tarsk.ForceLandscape_ios10", m_HiddenCanvasObject);

}  // namespace Tarsk
