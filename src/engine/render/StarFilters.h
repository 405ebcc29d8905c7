#pragma once
// The pixel passes of star-shaped light streaks, worked on the CPU at the rasterizer's
// optimisation: the bright parts of a picture, a sparse twinkle noise, the attenuated streak
// along one diagonal, and the streaks added up under the noise. Pictures of floats keep the
// sums exact between the passes; rows are bottom first, as the engine keeps them.

#include <cstddef>
#include <vector>

namespace Engine {

class Texture;
class RenderTexture;

namespace StarFilters {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

struct Plane {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  void Resize(int width, int height);
  // The bilinear sample at texture coordinates (u, v), clamped at the edges.
  Rgb Bilinear(float u, float v) const;
};

// `out` (at its size) gets the mean colour of the frame under each of its pixels, scaled by how
// far its luminance lies above `threshold` (0 at or below it, 1 at white).
void BrightParts(const Texture& frame, float threshold, Plane& out);
// `t` gets a hash noise, one value per `scale` texels, shifted by `offset` x 100 cells, raised
// to `power` (a high power leaves few bright points). Grey, opaque.
void Noise(RenderTexture& t, float power, int scale, float offset);
// The texture's pixels as floats, and back (clamped, opaque).
void Load(const Texture& t, Plane& out);
void Store(const Plane& p, RenderTexture& t);
// `dst` (at its size) gets `src` resampled bilinearly.
void Resample(const Plane& src, Plane& dst);
// dst(p) = sum over k < length of a ^ k src(p + k (dx, dy)), divided by the sum of the
// weights; taps outside the picture count as black. Same sizes.
void DiagonalStreak(const Plane& src, Plane& dst, int dx, int dy, int length, float attenuation);
// sum += streak x intensity x (0.6 + 0.4 noise), the noise read at the same place.
void AddUnderNoise(Plane& sum, const Plane& streak, const Texture& noise, float intensity);
// Whether any pixel is not black.
bool AnyLight(const Texture& t);

}  // namespace StarFilters
}  // namespace Engine
