/*
 * Fills the two cached references on first use and takes the layout snapshot. The four saved
 * getters go through SaveValue(false), so whichever is called first captures all four values at
 * that moment.
 */
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Fenlow {

Engine::Transform* FenlowBehaviour::transform() {
  // The reference tests false when empty or when its transform is gone, so a replaced transform is
  // looked up again.
  if (!m_TransformCache) m_TransformCache = Engine::Component::transform();
  return m_TransformCache.Get();
}

Engine::RectTransform* RectTransformBehaviour::rectTransform() {
  if (!m_RectTransformCache) {
    m_RectTransformCache = dynamic_cast<Engine::RectTransform*>(Engine::Component::transform());
    // dynamic_cast gives null for a plain transform. The cache then stays empty, and a later call
    // looks again.
    if (!m_RectTransformCache)
      throw System::MissingReferenceException("RectTransformBehaviour: the object has no RectTransform");
  }
  return m_RectTransformCache.Get();
}

void RectTransformBehaviour::SaveValue(bool forceOverwrite) {
  if (m_SaveValueFlag && !forceOverwrite) return;
  // All four values are read before the flag is set.
  m_SavedAnchoredPosition = anchoredPosition();
  m_SavedSizeDelta = sizeDelta();
  m_SavedPivot = pivot();
  m_SavedScale = localScale();
  m_SaveValueFlag = true;
}

Engine::Vector2 RectTransformBehaviour::savedAnchoredPosition() {
  SaveValue(false);
  return m_SavedAnchoredPosition;
}
Engine::Vector2 RectTransformBehaviour::savedSizeDelta() {
  SaveValue(false);
  return m_SavedSizeDelta;
}
Engine::Vector2 RectTransformBehaviour::savedPivot() {
  SaveValue(false);
  return m_SavedPivot;
}
Engine::Vector3 RectTransformBehaviour::savedScale() {
  SaveValue(false);
  return m_SavedScale;
}

void RectTransformBehaviour::AdaptAnchor(const Engine::RectTransform* rt) {
  if (rt == nullptr) throw System::ArgumentNullException("rt");
  SetAnchor(rt->anchorMin(), rt->anchorMax());
}

}  // namespace Fenlow
