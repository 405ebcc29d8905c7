#pragma once
// Clipping of a subtree: Mask limits its children to the shape of the graphic on its own
// object (through the stencil); RectMask2D limits them to its rectangle (a clip rectangle).

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Camera;
class Graphic;
class RectTransform;

// Raycasts pass through filters above the hit graphic; one that refuses the point stops it.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

class Mask final : public Behaviour, public ICanvasRaycastFilter {
 public:
  // Whether the mask's own graphic is drawn (it always masks).
  bool showMaskGraphic() const { return m_ShowMaskGraphic; }
  void setShowMaskGraphic(bool v) { m_ShowMaskGraphic = v; }
  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  // Masks only while enabled with a graphic on its object.
  bool MaskEnabled() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool m_ShowMaskGraphic = true;
  LUMEVA_COMPONENT_DECLARE(Mask);
};

class RectMask2D final : public Behaviour, public ICanvasRaycastFilter {
 public:
  RectTransform* rectTransform() const;
  // Softness and padding are not used by the drawing: the clip is hard.
  Vector4 padding() const { return m_Padding; }
  void setPadding(Vector4 p) { m_Padding = p; }
  // The clip rect in the rect's own space (padding applied: left, bottom, right, top).
  Rect canvasRect() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Vector4 m_Padding;
  LUMEVA_COMPONENT_DECLARE(RectMask2D);
};

}  // namespace Engine
