/*
 * Finds or adds the RectTransform on first use, and turns progress into a rotation.
 */
#include "fenlow/tween/TweenTransforms.h"

#include "fenlow/scene/ComponentExtensions.h"

namespace Fenlow {

Engine::RectTransform* TweenAnchoredPosition::CachedRectTransform() {
  if (!m_RectTransform) m_RectTransform = ComponentExtensions::DemandComponent<Engine::RectTransform>(this);
  return m_RectTransform.Get();
}

void TweenRotation::UpdateValue(float progress) {
  // An overshooting curve stops at the end rotation.
  const float q = Engine::Mathf::Clamp01(progress);
  if (m_UsesSlerp) {
    setValue(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(m_From), Engine::Quaternion::Euler(m_To), q));
  } else {
    // Angles 0 to 270 pass 135 at half way, where Slerp passes -45.
    setValue(Engine::Quaternion::Euler(m_From + (m_To - m_From) * q));
  }
}

}  // namespace Fenlow
