/*
 * Does the work that layout groups share: it chooses the children, stores the totals per axis,
 * turns an alignment into an offset and writes a child's anchors, size and position. The two input
 * methods refresh the child list, which has to happen before children are placed. While enabled, a
 * group is on the rebuilder's watch list, where its LayoutSignature is compared from pass to pass.
 */
#include "engine/layout/LayoutGroup.h"

#include <cstring>

#include "engine/Transform.h"
#include "engine/layout/LayoutRebuilder.h"

namespace Engine {

// Copies the settings only. The child list stays empty, as its pointers would lead to the children
// of the other group.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), m_Padding(other.m_Padding), m_ChildAlignment(other.m_ChildAlignment) {}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetDirty() {
  if (RectTransform* rect = rectTransform(); rect != nullptr && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Watch(this);
  SetDirty();
}

// Marks the layout directly, because SetDirty drops the request when the group is not active and
// enabled.
void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unwatch(this);
  // The layout around it changes too: a parent group now sees this object's own sizes.
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::CollectChildren() {
  m_RectChildren.clear();
  RectTransform* self = rectTransform();
  if (self == nullptr) return;
  for (Transform* child : self->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect == nullptr || !rect->sceneObject()->activeInHierarchy()) continue;
    bool ignored = false;
    for (Component* c : rect->sceneObject()->components()) {
      const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c);
      if (ignorer == nullptr) continue;
      const auto* b = dynamic_cast<const Behaviour*>(c);
      // One enabled ignorer is enough to leave the child out. A component that is no Behaviour
      // cannot be disabled and counts.
      if ((b == nullptr || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) {
        ignored = true;
        break;
      }
    }
    if (!ignored) m_RectChildren.push_back(rect);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }
void LayoutGroup::CalculateLayoutInputVertical() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  AxisOf(m_TotalMinSize, axis) = totalMin;
  AxisOf(m_TotalPreferredSize, axis) = totalPreferred;
  AxisOf(m_TotalFlexibleSize, axis) = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The anchors are numbered row by row, three to a row. LowerCenter is 7: 7 % 3 = 1 gives 0.5
  // across, 7 / 3 = 2 gives 1 down.
  const int a = static_cast<int>(m_ChildAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const float required = requiredSpaceWithoutPadding + padding;
  const RectTransform* self = rectTransform();
  const float available = self != nullptr ? AxisOf(self->rect().size(), axis) : 0.0f;
  // With width 300, padding 10 and 20 and content of 170 the surplus is 100, so centred content
  // starts at 10 + 50 = 60. Content too large makes the surplus negative and moves centred content
  // past the near edge.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? m_Padding.left() : m_Padding.top()) + surplus * GetAlignmentOnAxis(axis);
}

namespace {
// With both anchors in the parent's upper-left corner, the anchored position runs from there to
// the pivot. As y points up, a child 30 high placed 5 below the top with pivot 0.5 gets y = -5 -
// 15 = -20.
void PlaceAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) {
  rect->setAnchorMin({0, 1});
  rect->setAnchorMax({0, 1});
  Vector2 anchored = rect->anchoredPosition();
  const float pivot = AxisOf(rect->pivot(), axis);
  AxisOf(anchored, axis) = axis == 0 ? pos + size * pivot * scale : -pos - size * (1.0f - pivot) * scale;
  rect->setAnchoredPosition(anchored);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale) {
  if (rect == nullptr) return;
  PlaceAlongAxis(rect, axis, pos, AxisOf(rect->sizeDelta(), axis), scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) {
  if (rect == nullptr) return;
  Vector2 delta = rect->sizeDelta();
  AxisOf(delta, axis) = size;
  // The size delta equals the size once PlaceAlongAxis has brought the two anchors together.
  rect->setSizeDelta(delta);
  PlaceAlongAxis(rect, axis, pos, size, scale);
}

// Hashes in sibling order, so swapping two children changes the result. Child positions are left
// out: moving a child by hand causes no rebuild.
std::uint64_t LayoutGroup::LayoutSignature() const {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  const auto mixFloat = [&mix](float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  };
  const RectTransform* self = rectTransform();
  if (self == nullptr) return 0;
  const Vector2 size = self->rect().size();
  mixFloat(size.x);
  mixFloat(size.y);
  for (const Transform* child : self->children()) {
    const auto* rect = dynamic_cast<const RectTransform*>(child);
    if (rect == nullptr) continue;
    const SceneObject* o = rect->sceneObject();
    // The identity goes in too, so that replacing a child by another of equal size is noticed.
    mix((std::uint64_t{rect->WeakId().index} << 32) | rect->WeakId().generation);
    mix(o->activeInHierarchy() ? 1 : 2);
    mix(o->components().size());
    const Vector2 delta = rect->sizeDelta();
    mixFloat(delta.x);
    mixFloat(delta.y);
    const Vector3 scale = rect->localScale();
    mixFloat(scale.x);
    mixFloat(scale.y);
    const Vector2 pivot = rect->pivot();
    mixFloat(pivot.x);
    mixFloat(pivot.y);
  }
  return h;
}

LUMEVA_COMPONENT_DEFINE(LayoutGroup, "", m_Padding, m_ChildAlignment);

}  // namespace Engine
