// Fields and registration of the components of ScrollBase.h.

#include "tarsk/ui/controls/ScrollBase.h"

namespace Tarsk {

// Lists the settings on the shared base, so SimpleScroll needs no list of its own. The curves that
// are evaluated are missing here because ScrollBase::Awake builds them from the listed key
// vectors.
LUMEVA_COMPONENT_DEFINE(ScrollBaseSettings, "", m_scrollRect, m_scrollContent, m_prefab, m_itemSize, m_isAutoFit,
                        m_maxScrollSpeed, m_thresholdVelocity, m_fitLength, m_isLoop, m_grid, m_fitChangePersent,
                        m_emptyDataText, m_minVelocity, m_isItemSwitchEnable, m_contentOffsetPos, m_IsScrollCurveX,
                        m_ScrollCurveX, m_ScrollCurveValueX, m_IsScrollCurveY, m_ScrollCurveY, m_ScrollCurveValueY);
LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleScroll, ScrollBase<ScrollItemBase>, "Tarsk.SimpleScroll");

}  // namespace Tarsk
