/*
 * Builds the rows of a scroll list, spreads their items across the axis and turns the content's
 * movement into recycling steps. Create makes a row shaped like the content, and ApplyLayoutGroup
 * places its children once they are attached. ScrollContent must go through Init first; after that
 * DoUpdate compares its position with an offset that moves one interval per step, and reports each
 * step through OnUpdateScrollIndex.
 */
#include "tarsk/ui/controls/ScrollParts.h"

#include "engine/Transform.h"

namespace Tarsk {

ScrollItemParent* ScrollItemParent::Create(Engine::Transform* parent, Engine::RectTransform* content, Vector2 pivot,
                                           bool isHorizontal) {
  auto* object = Engine::SceneObject::CreateUI("ScrollItemParent");
  auto* row = object->AddComponent<ScrollItemParent>();
  object->transform()->SetParent(parent, false);
  object->setLayer(parent->sceneObject()->layer());
  object->transform()->setLocalPosition({0, 0, 0});
  object->transform()->setLocalRotation(Engine::Quaternion::identity());
  object->transform()->setLocalScale({1, 1, 1});
  auto* rt = row->rectTransform();
  rt->setAnchorMin(content->anchorMin());
  rt->setAnchorMax(content->anchorMax());
  rt->setSizeDelta(content->sizeDelta());
  rt->setPivot(pivot);
  // The length along the axis is cleared after the copy, so only the cross size follows the
  // content.
  if (isHorizontal) {
    rt->setSizeDelta({0, rt->sizeDelta().y});
  } else {
    rt->setSizeDelta({rt->sizeDelta().x, 0});
  }
  row->Init(isHorizontal);
  return row;
}

// With a width of 200 and three items of 50, the spacing is 50 / 3 = 16.67 and the padding is cut
// to 8, so the left edges fall at 8, 74.67 and 141.33. Items wider than the row in total give a
// negative spacing and overlap.
void ScrollItemParent::ApplyLayoutGroup(int gridCount, int totalPrefabSize) {
  if (gridCount < 1) return;
  const Engine::Rect r = rectTransform()->rect();
  const float across = m_isHorizontal ? r.height : r.width;
  const float spacing = (across - static_cast<float>(totalPrefabSize)) / static_cast<float>(gridCount);
  const float padding = static_cast<float>(static_cast<int>(spacing * 0.5f));
  float cursor = padding;
  Engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    auto* item = dynamic_cast<Engine::RectTransform*>(t->GetChild(i));
    if (item == nullptr) continue;
    // Read before the anchors change, because the rect of a stretched item depends on them.
    const Vector2 size = item->rect().size();
    const Vector2 p = item->pivot();
    if (m_isHorizontal) {
      // Stacked from the top edge, centred across.
      item->setAnchorMin({0.5f, 1});
      item->setAnchorMax({0.5f, 1});
      item->setAnchoredPosition({0, -(cursor + (1 - p.y) * size.y)});
      cursor += size.y + spacing;
    } else {
      // Side by side from the left edge, centred on the row line.
      item->setAnchorMin({0, 0.5f});
      item->setAnchorMax({0, 0.5f});
      item->setAnchoredPosition({cursor + p.x * size.x, 0});
      cursor += size.x + spacing;
    }
  }
}

// Offset and index restart at 0 together with the return to the saved position; the three must
// agree, or DoUpdate would report steps that never took place.
void ScrollContent::Init(bool isHorizontal, float interval, float contentOffset) {
  SaveValue(false);
  m_Interval = interval;
  m_TopInterval = interval;
  m_OffsetPos = 0;
  m_ScrollIndex = 0;
  m_ContentOffsetPos = contentOffset;
  m_IsHorizontal = isHorizontal;
  m_IsInit = true;
  setAnchoredPosition(savedAnchoredPosition());
}

void ScrollContent::Clear() {
  m_IsInit = false;
  m_IsHorizontal = false;
  m_Interval = m_TopInterval = m_OffsetPos = m_ContentOffsetPos = 0;
  m_ScrollIndex = 0;
}

float ScrollContent::AnchoredDirPosition() { return m_IsHorizontal ? anchoredPosition().x : -anchoredPosition().y; }

// Uses the saved size, not the live one that SetSize changes.
float ScrollContent::DefaultSize() { return m_IsHorizontal ? savedSizeDelta().x : savedSizeDelta().y; }

void ScrollContent::DoUpdate() {
  // Without a row length no position ever needs a recycling step.
  if (!m_IsInit || !(m_Interval > 0)) return;
  const float d = AnchoredDirPosition();
  if (d - m_OffsetPos < -(m_TopInterval + m_ContentOffsetPos)) {
    // One step per interval, so a jump skips no row. With interval 100 and no content offset, a
    // move from 0 to -250 reports 0 and 1 and leaves the offset at -200; at exactly -100 nothing
    // is reported.
    while (d - m_OffsetPos < -(m_TopInterval + m_ContentOffsetPos)) {
      m_OffsetPos -= m_Interval;
      OnUpdateScrollIndex.Call(false, m_ScrollIndex);
      ++m_ScrollIndex;
    }
    return;
  }
  while (d - m_OffsetPos > -m_ContentOffsetPos) {
    m_OffsetPos += m_Interval;
    // Decremented before the call, whereas the forward loop increments after it, so stepping back
    // reports the same index that the forward step did.
    --m_ScrollIndex;
    OnUpdateScrollIndex.Call(true, m_ScrollIndex);
  }
}

void ScrollContent::AddAnchoredPosition(float pos) {
  if (m_IsHorizontal) {
    Fenlow::RectTransformBehaviour::AddAnchoredPosition(pos, 0);
  } else {
    Fenlow::RectTransformBehaviour::AddAnchoredPosition(0, -pos);
  }
}

void ScrollContent::SetSize(float size) { setSizeDelta(m_IsHorizontal ? Vector2{size, 0} : Vector2{0, size}); }

LUMEVA_COMPONENT_DEFINE(ScrollItemBase, "Tarsk.ScrollItemBase");
LUMEVA_COMPONENT_DEFINE(ScrollItemParent, "Tarsk.ScrollItemParent", m_isHorizontal);
LUMEVA_COMPONENT_DEFINE(ScrollContent, "Tarsk.ScrollContent");

}  // namespace Tarsk
