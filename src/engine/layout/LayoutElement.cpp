/*
 * Hands each change of an element to LayoutRebuilder, which looks for the layout root to queue; an
 * object without a RectTransform marks nothing.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/Transform.h"
#include "engine/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

LUMEVA_COMPONENT_DEFINE(LayoutElement, "LayoutElement", m_IgnoreLayout, m_MinWidth, m_MinHeight, m_PreferredWidth,
                        m_PreferredHeight, m_FlexibleWidth, m_FlexibleHeight, m_LayoutPriority);

}  // namespace Engine
