#include "engine/Layers.h"

#include <array>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

Table BuiltInNames() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  return t;
}

Table& Names() {
  static Table names = BuiltInNames();
  return names;
}

System::StaticReset s_layersReset([] { LayerMask::ResetNames(); });

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const Table& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) throw System::ArgumentOutOfRangeException("layer must be in 0..31");
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = BuiltInNames(); }

}  // namespace Engine
