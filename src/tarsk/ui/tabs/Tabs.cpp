// Registers the tab bars with the templates.
#include "tarsk/ui/tabs/Tabs.h"

namespace Tarsk {

LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleTab, TabBase<SimpleTabButton>, "Tarsk.SimpleTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(TextTab, TabBase<TextTabButton>, "Tarsk.TextTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(ImageTab, TabBase<ImageTabButton>, "Tarsk.ImageTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(PageSimpleTab, PageTabBase<SimpleTabButton>, "Tarsk.PageSimpleTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(PageTextTab, PageTabBase<TextTabButton>, "Tarsk.PageTextTab");
// The base named here is the one the class derives from in Tabs.h. MultiTextTab is a paged bar
// too, although its name, unlike the two above, lacks "Page".
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiTextTab, PageTabBase<MultiTextTabButton>, "Tarsk.MultiTextTab");

}  // namespace Tarsk
