#include "engine/layout/ContentSizeFitter.h"

#include <cstring>

#include "engine/Transform.h"
#include "engine/layout/LayoutRebuilder.h"
#include "engine/layout/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::Watch(this);
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  LayoutRebuilder::Unwatch(this);
  SetDirty();
}

void ContentSizeFitter::Set(FitMode& field, FitMode value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (rect == nullptr) return;
  const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  if (fit == FitMode::Unconstrained) return;
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  LayoutUtility::SetSizeWithCurrentAnchors(rect, axis, size);
}

std::uint64_t ContentSizeFitter::LayoutSignature() const {
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  if (rect == nullptr) return 0;
  const float values[6] = {rect->parentRect().width, rect->parentRect().height, rect->anchorMin().x,
                           rect->anchorMin().y,      rect->anchorMax().x,       rect->anchorMax().y};
  std::uint64_t h = 1469598103934665603ull;
  for (float v : values) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

LUMEVA_COMPONENT_DEFINE(ContentSizeFitter, "ContentSizeFitter", m_HorizontalFit, m_VerticalFit);

}  // namespace Engine
