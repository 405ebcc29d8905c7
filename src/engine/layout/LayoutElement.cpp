#include "engine/layout/LayoutElement.h"

#include "engine/Transform.h"
#include "engine/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace Engine
