#pragma once
// A button: a selectable that raises onClick when clicked while interactable.

#include "engine/controls/Selectable.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  System::Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks the button from code (only while active and interactable).
  void Press();
  LUMEVA_COMPONENT_DECLARE(Button);
};

}  // namespace Engine
