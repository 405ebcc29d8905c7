#pragma once
// A component that declares itself a relay node and nothing more. It receives no kind of
// data, so no receiver search collects it and it does not stop one.

#include "fenlow/attributes/Attributes.h"
#include "fenlow/datanode/IDataNode.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Fenlow {

class VoidDataRelayNode final : public FenlowBehaviour, public virtual IDataRelayNode {
 public:
  // First among the components of its object in the editor.
  static constexpr ComponentOrderAttribute kComponentOrder{0};
};

}  // namespace Fenlow
