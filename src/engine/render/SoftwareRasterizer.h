#pragma once
// Draws a draw list into a render texture on the CPU: textured (bilinear or point, as the
// texture asks), coloured, alpha-blended or additive triangles, clip rectangles, the
// stencil, and the built-in shader effects. Deterministic: the same list gives the same
// pixels on every machine (used by tests, screenshots and captures).

#include "engine/render/DrawList.h"

namespace Engine {

class RenderTexture;

// How pixels are shaded. Both give the same pixels: General takes every pixel through the one
// routine that handles every state; Fast takes the common states (stencil only tested, colour
// written, no blur or grey-out, a clamped texture or none) through routines made for their
// texture filter and blend, with the state read once per command. General is there for the
// tests and benchmarks that hold the two side by side.
enum class RasterPath : unsigned char { Fast, General };

class SoftwareRasterizer {
 public:
  // Draws `list` into `target` (created at the list's size when its size differs: the list
  // is drawn in target pixels). Vertices outside the target are clipped.
  static void Render(const DrawList& list, RenderTexture& target, RasterPath path = RasterPath::Fast);
};

}  // namespace Engine
