#pragma once
// Swaps materials of a skeletal character: at creation, registers each pair
// (originalMaterial[i] -> replacementMaterial[i]) with the skeleton renderer and then with
// the card-illustration renderer, each when set.
//
// No shipped template places it and no client code adds it (its module is linked by its
// tests only): the client's skeletal characters draw with their own materials.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "skeletal/SkeletonRenderer.h"
#include "veyloran/SkeletonMemoria.h"

namespace Veyloran {

class SkeletonOverrideMaterial : public Engine::Behaviour {
 public:
  Engine::Ref<Skeletal::SkeletonRenderer> skeletonRenderer;
  Engine::Ref<SkeletonMemoria> skeletonMemoria;
  std::vector<Engine::Ref<Engine::Material>> originalMaterial;
  std::vector<Engine::Ref<Engine::Material>> replacementMaterial;

 protected:
  // Throws ArgumentException (logged by the engine) when a replacement is missing; then
  // nothing is registered.
  void Awake() override;
};

}  // namespace Veyloran
