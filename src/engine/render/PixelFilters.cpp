#include "engine/render/PixelFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ShaderEffects.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

using Sum = std::array<float, 4>;

inline void Add(Sum& s, Color32 c, float w) {
  s[0] += c.r * w;
  s[1] += c.g * w;
  s[2] += c.b * w;
  s[3] += c.a * w;
}

inline std::uint8_t Round(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// One line of the blur: `count` pixels `stride` apart, read clamped to the line, written
// `outStride` apart for the positions [from, to).
void BlurLine(const Color32* in, int count, std::ptrdiff_t stride, Color32* out, std::ptrdiff_t outStride, int from, int to,
              const BoxBlurKernel& k) {
  auto at = [&](int i) { return in[static_cast<std::ptrdiff_t>(std::clamp(i, 0, count - 1)) * stride]; };
  const float inv = 1.0f / k.norm;
  Sum window{0, 0, 0, 0};
  for (int i = from - k.inner; i <= from + k.inner; ++i) Add(window, at(i), 1.0f);
  for (int x = from; x < to; ++x) {
    Sum s = window;
    if (k.edge > 0.0f) {
      Add(s, at(x - k.inner - 1), k.edge);
      Add(s, at(x + k.inner + 1), k.edge);
    }
    out[static_cast<std::ptrdiff_t>(x) * outStride] = {Round(s[0] * inv), Round(s[1] * inv), Round(s[2] * inv), Round(s[3] * inv)};
    // Slide the window one pixel on.
    const Color32 gone = at(x - k.inner), come = at(x + k.inner + 1);
    window[0] += static_cast<float>(come.r) - gone.r;
    window[1] += static_cast<float>(come.g) - gone.g;
    window[2] += static_cast<float>(come.b) - gone.b;
    window[3] += static_cast<float>(come.a) - gone.a;
  }
}

// Work pictures kept per thread (they only grow).
std::vector<Color32>& Scratch() {
  thread_local std::vector<Color32> buffer;
  return buffer;
}

}  // namespace

BoxBlurKernel BoxBlurKernel::Of(float radius) {
  BoxBlurKernel k;
  if (!(radius > 0.0f)) return k;
  radius = std::min(radius, 4096.0f);
  k.inner = static_cast<int>(std::floor(radius));
  k.edge = radius - static_cast<float>(k.inner);
  k.norm = static_cast<float>(2 * k.inner + 1) + 2.0f * k.edge;
  return k;
}

float BoxBlurKernel::Weight(int offset) const {
  const int d = offset < 0 ? -offset : offset;
  return d <= inner ? 1.0f : (d == inner + 1 ? edge : 0.0f);
}

void PixelFilters::BoxBlur(const Color32* source, int width, int height, bool horizontal, const BoxBlurKernel& kernel, Color32* dest,
                           PixelRect area) {
  area = area.Intersect({0, 0, width, height});
  if (area.empty()) return;
  if (horizontal) {
    for (int y = area.y0; y < area.y1; ++y) {
      const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * width;
      BlurLine(source + row, width, 1, dest + row, 1, area.x0, area.x1, kernel);
    }
    return;
  }
  // Down the columns, a row at a time: every column keeps its own window, so the rows are
  // read in order.
  const int n = area.x1 - area.x0;
  thread_local std::vector<Sum> windows;
  windows.assign(static_cast<std::size_t>(n), Sum{0, 0, 0, 0});
  auto row = [&](int y) { return source + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * width + area.x0; };
  for (int y = area.y0 - kernel.inner; y <= area.y0 + kernel.inner; ++y) {
    const Color32* r = row(y);
    for (int i = 0; i < n; ++i) Add(windows[static_cast<std::size_t>(i)], r[i], 1.0f);
  }
  const float inv = 1.0f / kernel.norm;
  for (int y = area.y0; y < area.y1; ++y) {
    Color32* out = dest + static_cast<std::ptrdiff_t>(y) * width + area.x0;
    const Color32* below = row(y - kernel.inner - 1);
    const Color32* above = row(y + kernel.inner + 1);
    const Color32* gone = row(y - kernel.inner);
    for (int i = 0; i < n; ++i) {
      Sum& w = windows[static_cast<std::size_t>(i)];
      Sum s = w;
      if (kernel.edge > 0.0f) {
        Add(s, below[i], kernel.edge);
        Add(s, above[i], kernel.edge);
      }
      out[i] = {Round(s[0] * inv), Round(s[1] * inv), Round(s[2] * inv), Round(s[3] * inv)};
      w[0] += static_cast<float>(above[i].r) - gone[i].r;
      w[1] += static_cast<float>(above[i].g) - gone[i].g;
      w[2] += static_cast<float>(above[i].b) - gone[i].b;
      w[3] += static_cast<float>(above[i].a) - gone[i].a;
    }
  }
}

void PixelFilters::Resample(const Color32* source, int sw, int sh, Color32* dest, int dw, int dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (sw == dw && sh == dh) {
    std::copy_n(source, static_cast<std::size_t>(sw) * sh, dest);
    return;
  }
  // Per column and row: the two source texels and the second one's weight in 1/256.
  struct Tap {
    int a, b, w;
  };
  auto taps = [](std::vector<Tap>& t, int from, int to) {
    t.resize(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
      const double f = (i + 0.5) * from / to - 0.5;
      const double f0 = std::floor(f);
      const int i0 = static_cast<int>(f0);
      t[static_cast<std::size_t>(i)] = {std::clamp(i0, 0, from - 1), std::clamp(i0 + 1, 0, from - 1),
                                        static_cast<int>(std::lround((f - f0) * 256.0))};
    }
  };
  thread_local std::vector<Tap> xs, ys;
  taps(xs, sw, dw);
  taps(ys, sh, dh);
  for (int y = 0; y < dh; ++y) {
    const Tap ty = ys[static_cast<std::size_t>(y)];
    const Color32* r0 = source + static_cast<std::ptrdiff_t>(ty.a) * sw;
    const Color32* r1 = source + static_cast<std::ptrdiff_t>(ty.b) * sw;
    const int wy1 = ty.w, wy0 = 256 - ty.w;
    Color32* out = dest + static_cast<std::ptrdiff_t>(y) * dw;
    for (int x = 0; x < dw; ++x) {
      const Tap tx = xs[static_cast<std::size_t>(x)];
      const int wx1 = tx.w, wx0 = 256 - tx.w;
      const Color32 a = r0[tx.a], b = r0[tx.b], c = r1[tx.a], d = r1[tx.b];
      auto mix = [&](int p, int q, int r, int s) {
        return static_cast<std::uint8_t>(((p * wx0 + q * wx1) * wy0 + (r * wx0 + s * wx1) * wy1 + 32768) >> 16);
      };
      out[x] = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
    }
  }
}

bool PixelFilters::TryBlit(const Texture& source, RenderTexture& dest, const Material* material) {
  EffectParams params;
  const ShaderEffect effect = ShaderEffects::Of(material, params);
  const int sw = source.width(), sh = source.height();
  if (sw <= 0 || sh <= 0 || source.pixels().size() != static_cast<std::size_t>(sw) * sh) return false;
  if (effect != ShaderEffect::Normal && effect != ShaderEffect::DirectionalBlur) return false;
  if (effect == ShaderEffect::DirectionalBlur && params.direction.x != 0.0f && params.direction.y != 0.0f) return false;
  if (source.wrapMode() == TextureWrapMode::Repeat) return false;
  dest.EnsureCreated();
  const int dw = dest.width(), dh = dest.height();
  if (source.filterMode() == FilterMode::Point && (sw != dw || sh != dh)) return false;
  const Color32* pixels = source.pixels().data();
  if (effect == ShaderEffect::DirectionalBlur && params.amount > 0.0f) {
    std::vector<Color32>& blurred = Scratch();
    blurred.resize(static_cast<std::size_t>(sw) * sh);
    BoxBlur(pixels, sw, sh, IsHorizontal(params.direction), BoxBlurKernel::Of(params.amount), blurred.data(), {0, 0, sw, sh});
    pixels = blurred.data();
  }
  Resample(pixels, sw, sh, dest.mutablePixels().data(), dw, dh);
  dest.MarkChanged();
  return true;
}

}  // namespace Engine
