/*
 * Tints all renderers below an object grey or back to full brightness, and lets a UI element
 * follow the pointer. The grey state is kept in a flag and applied again on enable; dragging
 * stores the distance from grip to element once and adds it to each later pointer position.
 */
#include "tarsk/ui/controls/GrayoutUI.h"

#include "engine/events/EventData.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarsk {

namespace {
template <class T>
void FillIfEmpty(Engine::SceneObject* root, std::vector<Engine::Ref<T>>& list) {
  // A list that already has entries, for example from a template, is left as it is.
  if (!list.empty()) return;
  for (T* c : root->GetComponentsInChildren<T>(true)) list.emplace_back(c);
}
}  // namespace

void GrayoutUI::FillLists() {
  FillIfEmpty(sceneObject(), m_canvasRenderers);
  FillIfEmpty(sceneObject(), m_SpriteRendererList);
}

void GrayoutUI::SetGrayout(bool isGrayout) {
  FillLists();
  m_IsGrayout = isGrayout;
  // The factor is assigned, not multiplied, so repeating the call from OnEnable does not darken
  // further. Alpha is carried over.
  const float f = isGrayout ? kGrayFactor : 1.0f;
  for (auto& r : m_canvasRenderers) {
    if (r) r->SetColor(Engine::Color(f, f, f, r->GetAlpha()));
  }
  for (auto& r : m_SpriteRendererList) {
    if (r) r->setColor(Engine::Color(f, f, f, r->color().a));
  }
}

void GrayoutUI::OnDestroy() {
  m_canvasRenderers.clear();
  m_SpriteRendererList.clear();
}

Engine::Camera* DraggableUI::GetCamera() {
  if (!m_Camera) {
    // The layer number becomes a mask bit, and the first camera whose culling mask has that bit is
    // kept.
    const int bit = 1 << (layer() % 32);
    for (Engine::Camera* c : Engine::Camera::allCameras()) {
      if ((c->cullingMask() & bit) != 0) {
        m_Camera = c;
        break;
      }
    }
  }
  return m_Camera.Get();
}

bool DraggableUI::Project(Engine::Vector2 screen, Engine::Vector3& world) {
  return Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rectTransform(), screen, GetCamera(), world);
}

void DraggableUI::OnBeginDrag(Engine::PointerEventData& eventData) {
  Engine::Vector3 grip;
  if (Project(eventData.position, grip)) m_DragOffset = worldPosition() - grip;
}

void DraggableUI::OnDrag(Engine::PointerEventData& eventData) {
  Engine::Vector3 grip;
  if (Project(eventData.position, grip)) setWorldPosition(grip + m_DragOffset);
}

LUMEVA_COMPONENT_DEFINE(GrayoutUI, "Tarsk.GrayoutUI", m_canvasRenderers, m_SpriteRendererList);
LUMEVA_COMPONENT_DEFINE(DraggableUI, "Tarsk.DraggableUI");

}  // namespace Tarsk
