#pragma once
// The render layer of the shell's cameras and UI: the layer named "Main". Its number and
// the one-bit culling mask of it (an unnamed layer reads -1 and masks layer 31).

#include "engine/Layers.h"

namespace Tarsk::MainLayer {

inline constexpr const char* kName = "Main";
inline int Layer() { return Engine::LayerMask::NameToLayer(kName); }
inline int CullingMask() { return static_cast<int>(1u << (static_cast<unsigned>(Layer()) & 31u)); }

}  // namespace Tarsk::MainLayer
