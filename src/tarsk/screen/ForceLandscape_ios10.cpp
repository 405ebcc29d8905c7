#include "tarsk/screen/ForceLandscape_ios10.h"

namespace Tarsk {

void ForceLandscape_ios10::Awake() {
  if (m_HiddenCanvasObject) m_HiddenCanvasObject->SetActive(false);
}

}  // namespace Tarsk
