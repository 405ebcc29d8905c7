#pragma once
// GrayoutUI: darkens the UI graphics and sprites below an object to a fixed grey factor and
// restores them. Our engine draws text only on canvases (through canvas renderers), so there
// is no separate list of scene-space labels: every label is tinted with the UI graphics.
// DraggableUI: moves a UI element with the finger, keeping the grip offset. No screen of the
// client lets the player move a part around, so no template carries it.

#include <vector>

#include "engine/Renderers.h"
#include "engine/ui/Camera.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class GrayoutUI : public Engine::Behaviour {
 public:
  static constexpr float kGrayFactor = 162.0f / 255.0f;

  bool IsGrayout() const { return m_IsGrayout; }
  void SetGrayout(bool isGrayout);

 protected:
  void Awake() override { FillLists(); }
  void OnEnable() override { SetGrayout(m_IsGrayout); }
  void OnDestroy() override;

 private:
  void FillLists();

  std::vector<Engine::Ref<Engine::CanvasRenderer>> m_canvasRenderers;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_SpriteRendererList;
  bool m_IsGrayout = false;
  LUMEVA_COMPONENT_DECLARE(GrayoutUI);
};

class DraggableUI : public Fenlow::RectTransformBehaviour, public Engine::IBeginDragHandler, public Engine::IDragHandler {
 public:
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  Engine::Camera* GetCamera();

 protected:
  void Start() override { GetCamera(); }
  void OnDestroy() override { m_Camera = nullptr; }

 private:
  bool Project(Engine::Vector2 screen, Engine::Vector3& world);

  Engine::Vector3 m_DragOffset;
  Engine::Ref<Engine::Camera> m_Camera;
  LUMEVA_COMPONENT_DECLARE(DraggableUI);
};

}  // namespace Tarsk
