#pragma once
// A component that declares itself a relay node and nothing more. It receives no kind of
// data, so no receiver search collects it and it does not stop one.

#include "fenlow/datanode/IDataNode.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Fenlow {

class VoidDataRelayNode final : public FenlowBehaviour, public virtual IDataRelayNode {};

}  // namespace Fenlow
