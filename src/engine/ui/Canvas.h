#pragma once
// A canvas: the root of a UI tree that is drawn. Overlay canvases cover the screen and draw
// after every camera; camera canvases are placed at a plane distance in front of their world
// camera and drawn by it; world-space canvases are drawn by every camera that sees their
// layer. Root canvases and nested canvases that override sorting are ordered by sort order;
// within one canvas, graphics draw in hierarchy order.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Camera.h"
#include "system/Event.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode() const;
  void setRenderMode(RenderMode mode) { m_RenderMode = mode; }
  // The camera of a camera or world-space canvas (a camera canvas without one draws as an
  // overlay). Nested canvases use their root's.
  Camera* worldCamera() const;
  void setWorldCamera(Camera* camera);
  float planeDistance() const { return m_PlaneDistance; }
  void setPlaneDistance(float d) { m_PlaneDistance = d; }
  int sortingOrder() const;
  void setSortingOrder(int order) { m_SortingOrder = order; }
  bool overrideSorting() const { return m_OverrideSorting; }
  void setOverrideSorting(bool v) { m_OverrideSorting = v; }
  int sortingLayerID() const { return m_SortingLayerID; }
  void setSortingLayerID(int id) { m_SortingLayerID = id; }
  // Set by the canvas scaler on a root canvas.
  float scaleFactor() const;
  void setScaleFactor(float f) { m_ScaleFactor = f > 0 ? f : 1.0f; }
  float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
  void setReferencePixelsPerUnit(float v) { m_ReferencePixelsPerUnit = v; }
  int additionalShaderChannels() const { return m_AdditionalShaderChannels; }
  void setAdditionalShaderChannels(int v) { m_AdditionalShaderChannels = v; }

  bool isRootCanvas() const;
  // The top-most enabled canvas above (or this one).
  Canvas* rootCanvas() const;
  // Whether this canvas starts its own sorted batch (root, or nested with override sorting).
  bool isSortingRoot() const { return isRootCanvas() || m_OverrideSorting; }
  // The camera that sees this canvas for events: none for an overlay.
  Camera* eventCamera() const;

  // World point to screen pixels (lower-left origin) as this canvas is drawn, and back: a
  // screen point onto the canvas plane (false when the ray misses it).
  Vector2 WorldToScreenPoint(Vector3 world) const;
  bool ScreenToWorldPoint(Vector2 screen, Vector3& world) const;

  // The nearest enabled canvas at or above `component`'s object (null: none).
  static Canvas* Of(const Component* component);

  // Raised every frame just before the canvases are drawn, after graphics were rebuilt;
  // handlers may edit graphics' meshes.
  static System::Event<>& willRenderCanvases();
  // Runs the per-frame UI step now (layout, graphics, draw list); the frame loop calls it.
  static void ForceUpdateCanvases();

  // Places a root canvas's rectangle (size, scale, position) for the current screen; called
  // by the frame step before drawing.
  void UpdateRootRect();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_WorldCamera;
  float m_PlaneDistance = 100.0f;
  int m_SortingOrder = 0;
  bool m_OverrideSorting = false;
  int m_SortingLayerID = 0;
  float m_ScaleFactor = 1.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  int m_AdditionalShaderChannels = 0;
  LUMEVA_COMPONENT_DECLARE(Canvas);
};

}  // namespace Engine
