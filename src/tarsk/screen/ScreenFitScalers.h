#pragma once
// Components that adapt content to screens whose aspect differs from the design size. Each
// does its work once when it starts (ParticleCanvas also every frame).
//
// A departure on purpose: no shipped screen carries one. The sample screens keep their
// content in place at every aspect by anchors and their canvas scalers' expansion (the
// layout test checks each screen at the design size, a tall phone and a 4:3 tablet); a fit
// scale or aspect offset on top of that would move content that already fits. They stay
// for screen templates whose art needs them.

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "fenlow/attributes/Attributes.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

// Scales the object by the display size over the design size, per axis.
class FitScaleObject final : public Engine::Behaviour {
 public:
  FENLOW_NESTED_ENUM(FitType, int, None = 0, Width = 1, Height = 2);
  // D = the nearest main canvas's size above (or the screen's); x = default x × D.x / G.x
  // when fitting x; y likewise; Width: y takes x; Height: x takes y. Scale (x, y, 1).
  void Apply();

 protected:
  void Awake() override;
  void Start() override { Apply(); }

 private:
  bool m_isFitX = false;
  bool m_isFitY = false;
  FitType m_fitType = FitType::None;
  static constexpr Fenlow::LabelAttribute kIsFitXLabel{"Scale horizontally"};
  static constexpr Fenlow::LabelAttribute kIsFitYLabel{"Scale vertically"};
  static constexpr Fenlow::LabelAttribute kFitTypeLabel{"Fit both axes to"};
  Engine::Vector3 m_defaultLocalScale = Engine::Vector3::one();
  Engine::Ref<Engine::RectTransform> m_canvasTrans;

 public:
  LUMEVA_COMPONENT_DECLARE(FitScaleObject);
};

// Moves the object by a share of an offset on screens narrower than the design aspect.
class AspectOffsetObject final : public Engine::Behaviour {
 public:
  // f = t / (1 - (J.x / J.y) / g) with g the design aspect, a = ScreenInfo::AspectOffset,
  // t = 1 - min(a, 1) (1 when a < 0); adds f × offset to the local x and/or y. With no
  // judging aspect (J.y = 0) or J's aspect equal to the design's, f would not be a number:
  // nothing is added.
  void Calc();

 protected:
  void Start() override { Calc(); }

 private:
  Engine::Vector2 m_JudgResolution;
  bool m_X = false;
  float m_OffsetX = 0.0f;
  bool m_Y = false;
  float m_OffsetY = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(AspectOffsetObject);
};

}  // namespace Tarsk

namespace Lumeva {

// Keeps a particle root aligned with a UI rectangle: when the target's scale changes, this
// object takes its scale and its anchored position in units of half the reference size.
class ParticleCanvas final : public Fenlow::FenlowBehaviour {
 public:
  void Resize();

 protected:
  void Awake() override;
  void Start() override { Resize(); }
  void Update() override { Resize(); }

 private:
  Engine::Ref<Engine::RectTransform> m_targetRectTransform;
  Engine::Ref<Engine::CanvasScaler> m_targetCanvasScaler;
  Engine::Vector2 m_halfRefrenceResolution;

 public:
  LUMEVA_COMPONENT_DECLARE(ParticleCanvas);
};

// Scales a particle root with the canvas (and, with auto-fit, with its size against the
// reference size).
class ParticleRootScaler final : public Fenlow::FenlowBehaviour {
 public:
  void Resize();

 protected:
  void Start() override { Resize(); }

 private:
  Engine::Ref<Engine::CanvasScaler> m_targetCanvasScaler;
  Engine::Ref<Engine::RectTransform> m_targetCanvasRectTransform;
  float m_defaultScale = 1.0f;
  bool m_isAutoFitSize = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ParticleRootScaler);
};

// Widens a perspective camera's view on canvases taller than the reference.
class PerspectiveCameraScaler final : public Fenlow::FenlowBehaviour {
 public:
  void Resize();

 protected:
  void Awake() override;
  void Start() override { Resize(); }

 private:
  Engine::Ref<Engine::Camera> m_camera;
  Engine::Ref<Engine::CanvasScaler> m_targetCanvasScaler;
  Engine::Ref<Engine::RectTransform> m_targetCanvasRectTransform;
  float m_fov = 60.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(PerspectiveCameraScaler);
};

// Sizes 2D sprites to the canvas: scale = canvas scale × pixels per unit.
class SpriteRendererScaler final : public Engine::Behaviour {
 public:
  void SetScale();

 protected:
  void Start() override { SetScale(); }

 private:
  Engine::Ref<Engine::Transform> m_canvasTransform;
  float m_pixelPerUnit = 100.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(SpriteRendererScaler);
};

}  // namespace Lumeva
