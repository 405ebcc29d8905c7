// Fields and registration of the components of ToggleBase.h.

#include "tarsk/ui/controls/ToggleBase.h"

namespace Tarsk {

LUMEVA_DERIVED_COMPONENT_DEFINE(ToggleCheckBox, ToggleBase<ToggleButton>, "Tarsk.ToggleCheckBox");
LUMEVA_DERIVED_COMPONENT_DEFINE(ToggleTextCheckBox, ToggleBase<ToggleTextButton>, "Tarsk.ToggleTextCheckBox");
LUMEVA_DERIVED_COMPONENT_DEFINE(ToggleRadio, ToggleBase<ToggleButton>, "Tarsk.ToggleRadio");
LUMEVA_DERIVED_COMPONENT_DEFINE(ToggleTextRadio, ToggleBase<ToggleTextButton>, "Tarsk.ToggleTextRadio");

}  // namespace Tarsk
