#pragma once
// Draws a draw list into a render texture on the CPU: textured (bilinear or point, as the
// texture asks), coloured, alpha-blended or additive triangles, clip rectangles, the
// stencil, and the built-in shader effects. Deterministic: the same list gives the same
// pixels on every machine (used by tests, screenshots and captures).

#include "engine/render/DrawList.h"

namespace Engine {

class RenderTexture;

class SoftwareRasterizer {
 public:
  // Draws `list` into `target` (created at the list's size when its size differs: the list
  // is drawn in target pixels). Vertices outside the target are clipped.
  static void Render(const DrawList& list, RenderTexture& target);
};

}  // namespace Engine
