/*
 * Blurs and resamples whole pictures on the CPU with integer arithmetic, and decides whether a
 * blit can be done that way. TryBlit reads the effect from the material, turns down what it cannot
 * reproduce, blurs the source into a scratch picture if asked, and resamples the result into the
 * target. The float weights from BoxBlurKernel::Of become 1/256 units in FixedKernel, which both
 * blur directions share. Work buffers are thread_local, so threads do not disturb each other, but
 * their old contents remain and must be overwritten on each use.
 */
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

static_assert(sizeof(Color32) == 4, "pixels are read as four bytes");

// The kernel in fixed point: the edge weight in 1/256, the sum of the weights `divisor` (also
// in 1/256), and the reciprocal that divides by it with rounding.
struct FixedKernel {
  int inner = 0;
  std::int32_t edge = 0;
  std::uint32_t divisor = 256;
  std::uint64_t reciprocal = 0;
  // Radius 1.5 gives inner 1 and edge 128, so divisor is 3 * 256 + 2 * 128 = 1024. For kernels
  // from BoxBlurKernel::Of the largest weighted sum is 255 * 8193 * 256, about 535 million, which
  // fits an int32.
  explicit FixedKernel(const BoxBlurKernel& k)
      : inner(k.inner), edge(static_cast<std::int32_t>(std::lround(k.edge * 256.0f))) {
    divisor = static_cast<std::uint32_t>((2 * inner + 1) * 256 + 2 * edge);
    // Rounded up, so the multiply and shift in Divide never lands below the true quotient.
    reciprocal = ((std::uint64_t{1} << 32) + divisor - 1) / divisor;
  }
  // With divisor 1024, one white texel of weight 1 gives 255 * 256 = 65280; adding half the
  // divisor and dividing gives 64. The same texel at the edge weight 128 gives 32.
  std::uint8_t Divide(std::int32_t weighted) const {
    const std::uint64_t q = (static_cast<std::uint64_t>(weighted) + divisor / 2) * reciprocal >> 32;
    return static_cast<std::uint8_t>(q > 255 ? 255 : q);
  }
};

// One line of the blur: `count` pixels, read clamped to the line, for the positions [from, to).
void BlurRow(const Color32* in, int count, Color32* out, int from, int to, const FixedKernel& k) {
  // The line with its edges repeated, so the window reads without clamping.
  const int pad = k.inner + 2;
  // The line is copied before anything is written, and the padding covers the furthest read, inner
  // + 1 texels past either end.
  thread_local std::vector<std::uint8_t> line;
  line.resize(static_cast<std::size_t>(count + 2 * pad) * 4);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(in);
  for (int i = -pad; i < count + pad; ++i) std::copy_n(bytes + static_cast<std::ptrdiff_t>(std::clamp(i, 0, count - 1)) * 4, 4, &line[static_cast<std::size_t>(i + pad) * 4]);
  const std::uint8_t* p = line.data() + static_cast<std::ptrdiff_t>(pad) * 4;
  auto* o = reinterpret_cast<std::uint8_t*>(out);
  for (int c = 0; c < 4; ++c) {
    std::int32_t window = 0;
    // The first window is summed in full; after that each step costs one addition and one
    // subtraction, whatever the radius.
    for (int i = from - k.inner; i <= from + k.inner; ++i) window += p[i * 4 + c];
    for (int x = from; x < to; ++x) {
      const std::int32_t edges = k.edge != 0 ? k.edge * (p[(x - k.inner - 1) * 4 + c] + p[(x + k.inner + 1) * 4 + c]) : 0;
      o[x * 4 + c] = k.Divide(window * 256 + edges);
      // Moves the window on to x + 1. With inner 1 at x = 4 it holds 3 to 5, so texel 6 enters and
      // texel 3 leaves.
      window += p[(x + k.inner + 1) * 4 + c] - p[(x - k.inner) * 4 + c];
    }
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
  // Written as a negation so that NaN is caught along with zero and negative radii; the default
  // kernel leaves a picture as it is.
  if (!(radius > 0.0f)) return k;
  // The cap keeps the int32 sums of the fixed-point blur in range.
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

// Pixels of `dest` outside `area` keep their values. The vertical pass goes back to source rows
// after writing the target rows of the same index, so `source` and `dest` must not overlap there.
void PixelFilters::BoxBlur(const Color32* source, int width, int height, bool horizontal, const BoxBlurKernel& kernel, Color32* dest,
                           PixelRect area) {
  area = area.Intersect({0, 0, width, height});
  if (area.empty()) return;
  const FixedKernel k(kernel);
  if (horizontal) {
    for (int y = area.y0; y < area.y1; ++y) {
      const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * width;
      BlurRow(source + row, width, dest + row, area.x0, area.x1, k);
    }
    return;
  }
  // Down the columns, a row at a time: every column channel keeps its own window, so the
  // rows are read in order.
  const std::size_t n = static_cast<std::size_t>(area.x1 - area.x0) * 4;
  thread_local std::vector<std::int32_t> windows;
  // Zeroed each time, since the buffer still holds the sums of the previous call.
  windows.assign(n, 0);
  auto row = [&](int y) {
    return reinterpret_cast<const std::uint8_t*>(source + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * width + area.x0);
  };
  // Rows beyond the picture repeat the edge row: with inner 2 and y0 = 0, row 0 is added three
  // times.
  for (int y = area.y0 - k.inner; y <= area.y0 + k.inner; ++y) {
    const std::uint8_t* r = row(y);
    for (std::size_t i = 0; i < n; ++i) windows[i] += r[i];
  }
  for (int y = area.y0; y < area.y1; ++y) {
    auto* out = reinterpret_cast<std::uint8_t*>(dest + static_cast<std::ptrdiff_t>(y) * width + area.x0);
    // The two rows just outside the window take the edge weight; `above` then enters the window as
    // `gone` leaves it.
    const std::uint8_t* below = row(y - k.inner - 1);
    const std::uint8_t* above = row(y + k.inner + 1);
    const std::uint8_t* gone = row(y - k.inner);
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = k.Divide(windows[i] * 256 + k.edge * (below[i] + above[i]));
      windows[i] += above[i] - gone[i];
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
      // Maps target pixel centres to source positions. From 4 to 2, pixel 0 falls at 0.5 and mixes
      // texels 0 and 1 equally. From 2 to 4 it falls at -0.25, where both taps clamp to texel 0
      // and the weight no longer matters.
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
  // Separable: each source row is resampled along x once (kept as 8.8 fixed point, channel by
  // channel), and two such rows blend into each target row.
  thread_local std::vector<std::uint16_t> rows[2];
  // The row buffers outlive the call but their contents belong to another picture, so both slots
  // start with an index no source row has.
  int cached[2] = {-1, -1};
  const std::size_t n = static_cast<std::size_t>(dw) * 4;
  for (auto& r : rows) r.resize(n);
  auto rowOf = [&](int sy) -> const std::uint16_t* {
    for (int i = 0; i < 2; ++i)
      if (cached[i] == sy) return rows[i].data();
    // Replace the row the next target row no longer needs (the lower one).
    const int slot = cached[0] < cached[1] ? 0 : 1;
    cached[slot] = sy;
    std::uint16_t* out = rows[slot].data();
    const std::uint8_t* in = reinterpret_cast<const std::uint8_t*>(source + static_cast<std::ptrdiff_t>(sy) * sw);
    for (int x = 0; x < dw; ++x) {
      const Tap t = xs[static_cast<std::size_t>(x)];
      const int w1 = t.w, w0 = 256 - t.w;
      const std::uint8_t* a = in + static_cast<std::ptrdiff_t>(t.a) * 4;
      const std::uint8_t* b = in + static_cast<std::ptrdiff_t>(t.b) * 4;
      // The weights add up to 256, so the largest value is 255 * 256 = 65280, which fits 16 bits.
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = static_cast<std::uint16_t>(a[c] * w0 + b[c] * w1);
    }
    return out;
  };
  for (int y = 0; y < dh; ++y) {
    const Tap ty = ys[static_cast<std::size_t>(y)];
    // The order matters: r0 must stay valid while r1 is fetched. Source rows never go down from
    // one target row to the next, and ty.b is ty.a or the row after it, so the lower slot replaced
    // for ty.b is never the one r0 points to.
    const std::uint16_t* r0 = rowOf(ty.a);
    const std::uint16_t* r1 = rowOf(ty.b);
    const std::uint32_t wy1 = static_cast<std::uint32_t>(ty.w), wy0 = 256 - wy1;
    std::uint8_t* out = reinterpret_cast<std::uint8_t*>(dest + static_cast<std::ptrdiff_t>(y) * dw);
    // Two weights of 1/256 multiply to 1/65536; 32768 is the half that rounds to nearest.
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>((r0[i] * wy0 + r1[i] * wy1 + 32768u) >> 16);
  }
}

bool PixelFilters::TryBlit(const Texture& source, RenderTexture& dest, const Material* material) {
  EffectParams params;
  const ShaderEffect effect = ShaderEffects::Of(material, params);
  const int sw = source.width(), sh = source.height();
  // A render texture that was never drawn has no pixels and fails the size comparison here.
  if (sw <= 0 || sh <= 0 || source.pixels().size() != static_cast<std::size_t>(sw) * sh) return false;
  if (effect != ShaderEffect::Normal && effect != ShaderEffect::DirectionalBlur) return false;
  // A slanted direction has no single row or column to run a window along.
  if (effect == ShaderEffect::DirectionalBlur && params.direction.x != 0.0f && params.direction.y != 0.0f) return false;
  if (source.wrapMode() == TextureWrapMode::Repeat) return false;
  dest.EnsureCreated();
  const int dw = dest.width(), dh = dest.height();
  // Point sampling agrees with Resample just at equal size, where each pixel takes exactly one
  // texel. The target's size is read after EnsureCreated.
  if (source.filterMode() == FilterMode::Point && (sw != dw || sh != dh)) return false;
  const Color32* pixels = source.pixels().data();
  // The blur runs at the source's size, before resampling, because the radius counts source
  // texels. An amount of zero or less falls through to a plain resample.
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
