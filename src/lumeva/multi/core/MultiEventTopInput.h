#pragma once
// The multi event top scene's input: the event, and whether to open the selection view at once.
// Every screen that goes back to the multi event top (the live after a penalty, the play-again
// panel) builds it.

#include <cstdint>

namespace Lumeva {

struct MultiEventTopInput {
  std::uint32_t EventId = 0;
  bool OpenSelectionView = false;
};

}  // namespace Lumeva
