/*
 * Turns left clicks and calls from code into onClick, both passing the same active and
 * interactable check in Press.
 */
#include "engine/controls/Button.h"

#include "engine/events/EventData.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Call();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Button, Selectable, "Button");

}  // namespace Engine
