#pragma once
// Hides one object as soon as it is created: a work-around for one phone system's first
// frame in landscape. A departure on purpose: no shipped screen carries it, as the desktop
// window has no such first frame and hiding a canvas there would only lose it.

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class ForceLandscape_ios10 final : public Fenlow::FenlowBehaviour {
 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SceneObject> m_HiddenCanvasObject;

 public:
  LUMEVA_COMPONENT_DECLARE(ForceLandscape_ios10);
};

}  // namespace Tarsk
