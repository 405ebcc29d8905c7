/*
 * Awake routes each toggle's change event to Changed, which ignores switching off, reports the
 * entry's index and then refreshes the images of all entries when sprite updates are enabled.
 */
#include "tarsk/ui/widgets/ToggleSelector.h"

namespace Lumeva {

void ToggleSelector::ToggleData::SetLock(bool isLock) {
  if (lockObj) lockObj->SetActive(isLock);
  if (toggle) toggle->setInteractable(!isLock);
}

void ToggleSelector::Awake() {
  const Engine::Ref<ToggleSelector> self(this);
  for (const ToggleData& data : Toggles) {
    if (!data.toggle) continue;
    // Clears handlers added earlier, so listeners of a toggle must be attached after Awake.
    data.toggle->onValueChanged = nullptr;
    const int index = data.index;
    data.toggle->onValueChanged += [self, index](bool isOn) {
      if (self) self->Changed(index, isOn);
    };
  }
}

void ToggleSelector::Changed(int index, bool isOn) {
  if (!isOn) return;
  OnToggleChanged.Call(index);
  UpdateToggleImage();
}

// Entries sharing an index are all selected.
void ToggleSelector::SelectByIndex(int index) {
  for (const ToggleData& data : Toggles)
    if (data.index == index && data.toggle) data.toggle->Select();
  UpdateToggleImage();
}

void ToggleSelector::UpdateToggleImage() {
  if (!m_UpdateSprite) return;
  for (const ToggleData& data : Toggles)
    if (data.image && data.toggle) data.image->setSprite(data.toggle->isOn() ? data.active.Get() : data.normal.Get());
}

LUMEVA_COMPONENT_DEFINE(ToggleSelector, "Lumeva.ToggleSelector", Toggles, m_UpdateSprite);

}  // namespace Lumeva
