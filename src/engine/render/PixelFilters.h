#pragma once
// Whole-picture pixel work done without drawing triangles: the one-direction box blur (a
// running window, so its cost does not grow with the radius) and the bilinear resample of a
// picture into a target of another size. The rasterizer's per-pixel shading of the same
// effects gives the same pixels (to rounding); these are the fast forms that blits and the
// blur of what lies behind a graphic use. Work buffers are kept per thread and only grow.

#include <cstdint>
#include <span>

#include "engine/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Texture;
class RenderTexture;
class Material;

// The taps of a one-direction box blur of `radius` texels: offsets within the radius weigh 1,
// the next one out weighs the radius's fraction (so the blur grows smoothly with the radius).
struct BoxBlurKernel {
  int inner = 0;      // offsets -inner..inner weigh 1
  float edge = 0.0f;  // offsets +-(inner + 1) weigh this
  float norm = 1.0f;  // the sum of all weights

  static BoxBlurKernel Of(float radius);
  int reach() const { return edge > 0.0f ? inner + 1 : inner; }
  float Weight(int offset) const;
};

class PixelFilters {
 public:
  // Blurs `source` (width x height, bottom row first) along one axis into `dest` of the same
  // size, only inside `area` (reads beyond it, clamped to the picture's edges).
  static void BoxBlur(const Color32* source, int width, int height, bool horizontal, const BoxBlurKernel& kernel, Color32* dest,
                      PixelRect area);
  // Bilinear resample of `source` into `dest`, edges clamped: the pixels a full-target quad
  // with bilinear sampling draws.
  static void Resample(const Color32* source, int sourceWidth, int sourceHeight, Color32* dest, int destWidth, int destHeight);
  // A blit of `source` over all of `dest` through `material` without the rasterizer, for a
  // plain copy or a one-direction blur along an axis of a clamped, bilinear (or same-size)
  // source; false when the blit needs the rasterizer.
  static bool TryBlit(const Texture& source, RenderTexture& dest, const Material* material);
  // Whether a one-direction blur runs along x (else along y).
  static bool IsHorizontal(Vector2 direction) { return (direction.x < 0 ? -direction.x : direction.x) >= (direction.y < 0 ? -direction.y : direction.y); }
};

}  // namespace Engine
