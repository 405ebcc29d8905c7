#pragma once
// The renderer of animated card illustrations, in the least form its users need so far:
// a material-override table like the skeletal runtime's renderer.

#include "skeletal/SkeletonRenderer.h"

namespace Veyloran {

class SkeletonMemoria : public Engine::Behaviour {
 public:
  Skeletal::MaterialOverrideTable& CustomMaterialOverride() { return m_CustomMaterialOverride; }

 private:
  Skeletal::MaterialOverrideTable m_CustomMaterialOverride;
};

}  // namespace Veyloran
