/*
 * Filters images on the CPU, using float colour planes between textures. BrightParts or Load fills
 * a plane, DiagonalStreak smears it along a direction, AddUnderNoise accumulates streaks in a sum,
 * and Store writes a plane back as opaque bytes. Load sizes its own output, while BrightParts,
 * Resample and DiagonalStreak write into planes the caller has already sized.
 */
#include "engine/render/StarFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace Engine::StarFilters {

namespace {
// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5, which is 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Repeatable pseudo-random value from 0 to 1 inclusive for a cell. The arithmetic is unsigned so
// that overflow and negative coordinates wrap in a defined way.
float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}
}  // namespace

void Plane::Resize(int width, int height) {
  w = std::max(width, 0);
  h = std::max(height, 0);
  px.assign(static_cast<std::size_t>(w) * h, Rgb{});
}

Rgb Plane::Bilinear(float u, float v) const {
  if (w <= 0 || h <= 0) return {};
  // Texel centres lie at half steps. With w = 4 and u = 0.5, fx is 1.5, so texels 1 and 2 are
  // mixed equally. Neighbours beyond the border are clamped to the edge texel.
  const float fx = u * w - 0.5f, fy = v * h - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float ax = fx - x0, ay = fy - y0;
  auto at = [&](int x, int y) -> const Rgb& {
    return px[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
  };
  const Rgb &a = at(x0, y0), &b = at(x0 + 1, y0), &c = at(x0, y0 + 1), &d = at(x0 + 1, y0 + 1);
  auto mix = [&](float p, float q, float r, float s) { return (p * (1 - ax) + q * ax) * (1 - ay) + (r * (1 - ax) + s * ax) * ay; };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

void BrightParts(const Texture& frame, float threshold, Plane& out) {
  const int fw = frame.width(), fh = frame.height();
  const auto& px = frame.pixels();
  if (fw <= 0 || fh <= 0 || px.size() < static_cast<std::size_t>(fw) * fh) return;
  // Scales the excess over the threshold so that white keeps its full value. At threshold 0.8 a
  // luminance of 0.9 gives a factor of about 0.5. The lower limit prevents division by zero at
  // threshold 1.
  const float knee = std::max(1e-4f, 1.0f - threshold);
  for (int y = 0; y < out.h; ++y) {
    const int y0 = y * fh / out.h, y1 = std::min(fh, std::max(y0 + 1, (y + 1) * fh / out.h));
    for (int x = 0; x < out.w; ++x) {
      // Each output pixel averages a box of frame pixels. Reducing 10 columns to 4 gives the
      // ranges 0-2, 2-5, 5-7 and 7-10, end excluded, so none is skipped or counted twice. At least
      // one column is taken even when the output is wider than the frame.
      const int x0 = x * fw / out.w, x1 = std::min(fw, std::max(x0 + 1, (x + 1) * fw / out.w));
      float r = 0, g = 0, b = 0;
      for (int j = y0; j < y1; ++j) {
        const Color32* row = px.data() + static_cast<std::size_t>(j) * fw;
        for (int i = x0; i < x1; ++i) r += row[i].r, g += row[i].g, b += row[i].b;
      }
      const float k = 1.0f / (255.0f * static_cast<float>((x1 - x0) * (y1 - y0)));
      r *= k, g *= k, b *= k;
      const float bright = std::max(0.0f, 0.2126f * r + 0.7152f * g + 0.0722f * b - threshold) / knee;
      out.px[static_cast<std::size_t>(y) * out.w + x] = {r * bright, g * bright, b * bright};
    }
  }
}

void Noise(RenderTexture& t, float power, int scale, float offset) {
  t.EnsureCreated();
  auto& out = t.mutablePixels();
  const int w = t.width(), h = t.height(), s = std::max(scale, 1);
  const int shift = static_cast<int>(std::floor(offset * 100.0f));
  const float p = std::max(power, 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixels in a block of s by s share one hash value. The offset slides the pattern by whole
      // cells, 0.25 being 25 cells. A power above 1 darkens the noise, and 0 makes it white.
      const std::uint8_t v = Byte(std::pow(Hash(x / s + shift, y / s), p));
      out[static_cast<std::size_t>(y) * w + x] = {v, v, v, 255};
    }
  t.MarkChanged();
}

void Load(const Texture& t, Plane& out) {
  out.Resize(t.width(), t.height());
  const auto& px = t.pixels();
  for (std::size_t i = 0; i < out.px.size() && i < px.size(); ++i) out.px[i] = {px[i].r / 255.0f, px[i].g / 255.0f, px[i].b / 255.0f};
}

void Store(const Plane& p, RenderTexture& t) {
  t.EnsureCreated();
  auto& out = t.mutablePixels();
  for (std::size_t i = 0; i < p.px.size() && i < out.size(); ++i) out[i] = {Byte(p.px[i].r), Byte(p.px[i].g), Byte(p.px[i].b), 255};
  t.MarkChanged();
}

void Resample(const Plane& src, Plane& dst) {
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x)
      dst.px[static_cast<std::size_t>(y) * dst.w + x] =
          src.Bilinear((x + 0.5f) / static_cast<float>(dst.w), (y + 0.5f) / static_cast<float>(dst.h));
}

// Averages `length` samples along (dx, dy) with weights falling by the attenuation, at a cost per
// pixel that does not grow with the length. src and dst must be different planes, because source
// rows are still read after their output is written.
void DiagonalStreak(const Plane& src, Plane& dst, int dx, int dy, int length, float attenuation) {
  const float a = std::clamp(attenuation, 0.0f, 1.0f);
  const float tail = std::pow(a, static_cast<float>(length));
  float norm = 0;
  // For attenuation 0.5 and length 3 the weights 1, 0.5 and 0.25 add up to 1.75, and the tail to
  // remove is 0.125. A length of 0 leaves the sum at 0 and the result black.
  for (int k = 0; k < length; ++k) norm += std::pow(a, static_cast<float>(k));
  const float inv = norm > 0 ? 1.0f / norm : 0.0f;
  const int w = dst.w, h = dst.h;
  if (src.w != w || src.h != h) return;
  // out(p) = in(p) + a out(p + d) - a ^ length in(p + length d): the rows at y + dy first.
  for (int j = 0; j < h; ++j) {
    // The row at y + dy must be finished before this one, so rows run bottom-up or top-down
    // against the sign of dy. This relies on dy not being 0.
    const int y = dy > 0 ? h - 1 - j : j;
    const int ny = y + dy, ty = y + dy * length;
    const bool nextRow = ny >= 0 && ny < h, tailRow = ty >= 0 && ty < h;
    for (int x = 0; x < w; ++x) {
      const int nx = x + dx, tx = x + dx * length;
      Rgb v = src.px[static_cast<std::size_t>(y) * w + x];
      if (nextRow && nx >= 0 && nx < w) {
        const Rgb& n = dst.px[static_cast<std::size_t>(ny) * w + nx];
        v.r += a * n.r, v.g += a * n.g, v.b += a * n.b;
      }
      if (tailRow && tx >= 0 && tx < w) {
        const Rgb& t = src.px[static_cast<std::size_t>(ty) * w + tx];
        v.r -= tail * t.r, v.g -= tail * t.g, v.b -= tail * t.b;
      }
      // Subtracting the tail can leave tiny negative values from rounding, which would otherwise
      // be carried down the streak.
      dst.px[static_cast<std::size_t>(y) * w + x] = {std::max(v.r, 0.0f), std::max(v.g, 0.0f), std::max(v.b, 0.0f)};
    }
  }
  // Scaled only after the loop, since the recurrence needs unscaled neighbours.
  for (Rgb& v : dst.px) v.r *= inv, v.g *= inv, v.b *= inv;
}

void AddUnderNoise(Plane& sum, const Plane& streak, const Texture& noise, float intensity) {
  const int nw = noise.width(), nh = noise.height();
  const auto& np = noise.pixels();
  const bool hasNoise = nw > 0 && nh > 0 && np.size() >= static_cast<std::size_t>(nw) * nh;
  for (int y = 0; y < sum.h && y < streak.h; ++y)
    for (int x = 0; x < sum.w && x < streak.w; ++x) {
      // Stretches the noise over the whole sum by nearest pixel and reads only red. Without usable
      // noise the streak is added at full intensity.
      const float n = hasNoise ? np[static_cast<std::size_t>(y * nh / sum.h) * nw + x * nw / sum.w].r / 255.0f : 1.0f;
      // Noise dims a streak to no less than 0.6 of the intensity.
      const float k = intensity * (0.6f + 0.4f * n);
      Rgb& s = sum.px[static_cast<std::size_t>(y) * sum.w + x];
      const Rgb& v = streak.px[static_cast<std::size_t>(y) * streak.w + x];
      s.r += v.r * k, s.g += v.g * k, s.b += v.b * k;
    }
}

bool AnyLight(const Texture& t) {
  // Alpha is ignored, and a texture without pixels counts as dark.
  return std::any_of(t.pixels().begin(), t.pixels().end(), [](const Color32& c) { return c.r != 0 || c.g != 0 || c.b != 0; });
}

}  // namespace Engine::StarFilters
