#pragma once
// Layer names: the engine's table from layer names to layer numbers (0..31).
// Layers 0, 1, 2, 4 and 5 carry the engine's built-in names ("Default", "TransparentFX",
// "Ignore Raycast", "Water", "UI"); the others are unnamed until a project names them.

#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // The number of the first layer that bears `name` (exact, case-sensitive); -1 for a name no
  // layer bears, also the empty name.
  static int NameToLayer(std::string_view name);
  // The name of `layer`; empty for an unnamed layer or a number outside 0..31.
  static std::string LayerToName(int layer);
  // Names a layer (an empty name makes it unnamed). Throws ArgumentOutOfRangeException for a
  // number outside 0..31.
  static void SetLayerName(int layer, std::string name);
  // Puts back the built-in names and clears every other name.
  static void ResetNames();
};

}  // namespace Engine
