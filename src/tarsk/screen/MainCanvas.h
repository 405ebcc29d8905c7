#pragma once
// Binds a screen's canvas to the main camera: at once when the main camera exists, else as
// soon as it registers. Reset gives the canvas and its scaler the shell's configuration.
//
// A departure on purpose: no shipped screen carries one, as the client draws every screen on
// screen-space overlay canvases without a main camera (see MainCamera.h).

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class MainCanvas final : public Fenlow::RectTransformBehaviour {
 public:
  Engine::Canvas* Canvas() const { return m_canvas.Get(); }
  // Gives the canvas the main camera as its world camera (when it has a canvas).
  void SetMainCamera();
  // The set-up configuration: every canvas below on the main layer; this canvas drawn
  // through a camera at plane distance 100 without additional shader channels, its world
  // camera the main camera under its root; the scaler scaling with the screen size from the
  // design size, by expansion, 100 reference pixels per unit. Adds the canvas and scaler
  // when the object has none.
  void Reset();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Canvas> m_canvas;
  Engine::Ref<Engine::CanvasScaler> m_canvasScaler;

 public:
  LUMEVA_COMPONENT_DECLARE(MainCanvas);
};

}  // namespace Tarsk
