#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PixelFilters.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct RGBA {
  float r, g, b, a;
};

// Texture coordinates folded into a range whose texel indices fit an int: repeating
// textures take the fraction, clamped ones stop just past the edges; NaN and infinities
// read as 0.
[[gnu::always_inline]] inline float Fold(float c, bool repeat) {
  if (!std::isfinite(c)) return 0.0f;
  if (repeat) return c - std::floor(c);
  return c < -1.0f ? -1.0f : (c > 2.0f ? 2.0f : c);
}

inline RGBA Texel(const Color32& c) {
  constexpr float k = 1.0f / 255.0f;
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// A repeating texture's texel (indices wrap).
inline RGBA FetchRepeat(const Texture& t, int x, int y) {
  x %= t.width();
  y %= t.height();
  if (x < 0) x += t.width();
  if (y < 0) y += t.height();
  return Texel(t.pixels()[static_cast<std::size_t>(y) * t.width() + x]);
}

// A clamped texture's texel under folded coordinates.
[[gnu::always_inline]] inline const Color32* PointTap(const Color32* texels, int w, int h, float u, float v) {
  const int x = std::clamp(static_cast<int>(std::floor(u * w)), 0, w - 1), y = std::clamp(static_cast<int>(std::floor(v * h)), 0, h - 1);
  return texels + static_cast<std::size_t>(y) * w + x;
}

// A clamped texture's four texels around folded coordinates and the weights between them.
struct BilinearTaps {
  const Color32 *a, *b, *c, *d;  // (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)
  float ax, ay;
};

[[gnu::always_inline]] inline BilinearTaps BilinearTap(const Color32* texels, int w, int h, float u, float v) {
  const float fx = u * w - 0.5f, fy = v * h - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
  const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
  const Color32* r0 = texels + static_cast<std::size_t>(std::clamp(y0, 0, h - 1)) * w;
  const Color32* r1 = texels + static_cast<std::size_t>(std::clamp(y0 + 1, 0, h - 1)) * w;
  return {r0 + xa, r0 + xb, r1 + xa, r1 + xb, fx - x0f, fy - y0f};
}

inline RGBA Mix(RGBA a, RGBA b, RGBA c, RGBA d, float ax, float ay) {
  auto mix = [&](float p, float q, float r, float s) {
    return (p * (1 - ax) + q * ax) * (1 - ay) + (r * (1 - ax) + s * ax) * ay;
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

inline RGBA BilinearClamped(const Color32* texels, int w, int h, float u, float v) {
  const BilinearTaps k = BilinearTap(texels, w, h, u, v);
  return Mix(Texel(*k.a), Texel(*k.b), Texel(*k.c), Texel(*k.d), k.ax, k.ay);
}

inline RGBA Sample(const Texture& t, float u, float v) {
  const bool repeat = t.wrapMode() == TextureWrapMode::Repeat;
  u = Fold(u, repeat);
  v = Fold(v, repeat);
  const int w = t.width(), h = t.height();
  if (!repeat)
    return t.filterMode() == FilterMode::Point ? Texel(*PointTap(t.pixels().data(), w, h, u, v)) : BilinearClamped(t.pixels().data(), w, h, u, v);
  if (t.filterMode() == FilterMode::Point)
    return FetchRepeat(t, static_cast<int>(std::floor(u * w)), static_cast<int>(std::floor(v * h)));
  const float fx = u * w - 0.5f, fy = v * h - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
  return Mix(FetchRepeat(t, x0, y0), FetchRepeat(t, x0 + 1, y0), FetchRepeat(t, x0, y0 + 1), FetchRepeat(t, x0 + 1, y0 + 1), fx - x0f, fy - y0f);
}

// A 3 x 3 box of bilinear taps `radius` texels apart.
RGBA SampleBlur(const Texture& t, float u, float v, float radius) {
  if (radius <= 0) return Sample(t, u, v);
  const float du = radius / t.width(), dv = radius / t.height();
  RGBA sum{0, 0, 0, 0};
  for (int j = -1; j <= 1; ++j) {
    for (int i = -1; i <= 1; ++i) {
      const RGBA s = Sample(t, u + i * du, v + j * dv);
      sum.r += s.r;
      sum.g += s.g;
      sum.b += s.b;
      sum.a += s.a;
    }
  }
  return {sum.r / 9, sum.g / 9, sum.b / 9, sum.a / 9};
}

// The one-direction box blur (PixelFilters' kernel) of bilinear taps a texel apart.
RGBA SampleDirectionalBlur(const Texture& t, float u, float v, const EffectParams& p) {
  const BoxBlurKernel k = BoxBlurKernel::Of(p.amount);
  const float du = p.direction.x / t.width(), dv = p.direction.y / t.height();
  RGBA sum{0, 0, 0, 0};
  for (int i = -k.reach(); i <= k.reach(); ++i) {
    const float w = k.Weight(i);
    const RGBA s = Sample(t, u + i * du, v + i * dv);
    sum.r += s.r * w;
    sum.g += s.g * w;
    sum.b += s.b * w;
    sum.a += s.a * w;
  }
  return {sum.r / k.norm, sum.g / k.norm, sum.b / k.norm, sum.a / k.norm};
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

float Edge(Vector2 a, Vector2 b, float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// Top-left rule for a counter-clockwise triangle (y up): pixels on a left or top edge are
// inside, so shared edges are drawn once.
bool OwnsEdge(Vector2 a, Vector2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dy < 0 || (dy == 0 && dx < 0);
}

RGBA ToRGBA(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

struct Target {
  Color32* pixels;
  std::uint8_t* stencil;
  int width;
  int height;
  // What an untextured one-direction blur shows: the target blurred, by pixel (none: no blur).
  const Color32* behind = nullptr;
};

// Writes the shaded colour `c` over the target pixel `d`.
inline void Write(Color32& d, RGBA c, bool opaque, bool additive) {
  if (opaque) {
    d = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    return;
  }
  const float dr = d.r / 255.0f, dg = d.g / 255.0f, db = d.b / 255.0f, da = d.a / 255.0f;
  if (additive) {
    d = {Byte(dr + c.r * c.a), Byte(dg + c.g * c.a), Byte(db + c.b * c.a), Byte(da + c.a)};
  } else {
    const float ia = 1.0f - c.a;
    d = {Byte(c.r * c.a + dr * ia), Byte(c.g * c.a + dg * ia), Byte(c.b * c.a + db * ia), Byte(c.a + da * ia)};
  }
}

inline RGBA Times(RGBA c, RGBA x) { return {c.r * x.r, c.g * x.g, c.b * x.b, c.a * x.a}; }

// One channel through its levels (in: black, gamma, white; out: black in x, white in z).
inline float Level(float v, const Vector4& in, const Vector4& out) {
  const float range = in.z - in.x;
  float x = range > 1e-6f ? std::clamp((v - in.x) / range, 0.0f, 1.0f) : (v >= in.z ? 1.0f : 0.0f);
  x = x > 0.0f ? std::pow(x, 1.0f / in.y) : 0.0f;
  return out.x + x * (out.z - out.x);
}

inline RGBA Levels(RGBA c, const EffectParams& p) {
  return {Level(c.r, p.levelsIn[0], p.levelsOut[0]), Level(c.g, p.levelsIn[1], p.levelsOut[1]),
          Level(c.b, p.levelsIn[2], p.levelsOut[2]), c.a};
}

// Every state: the stencil test and writes, every effect and texture, the blur behind.
void Shade(const DrawState& s, bool additive, const Texture* tex, RGBA vc, float u, float v, std::size_t at, Target& t) {
  std::uint8_t& st = t.stencil[at];
  if (st != s.stencilRef) return;

  RGBA c = vc;
  if (tex != nullptr) {
    const RGBA x = s.effect == ShaderEffect::Blur              ? SampleBlur(*tex, u, v, s.params.amount)
                   : s.effect == ShaderEffect::DirectionalBlur ? SampleDirectionalBlur(*tex, u, v, s.params)
                                                               : Sample(*tex, u, v);
    c = Times(c, x);
  } else if (t.behind != nullptr) {
    c = Times(c, ToRGBA(t.behind[at]));
  }
  if (s.stencilOp != StencilOp::Keep) {
    // Masks write the stencil only where their shape is visible.
    if (c.a < 1.0f / 255.0f) return;
    st = static_cast<std::uint8_t>(s.stencilOp == StencilOp::Increment ? st + 1 : st - 1);
  }
  if (!s.colorWrite) return;
  switch (s.effect) {
    case ShaderEffect::Tint:
      c = Times(c, {s.params.tint.r, s.params.tint.g, s.params.tint.b, s.params.tint.a});
      break;
    case ShaderEffect::Levels:
      c = Levels(c, s.params);
      break;
    case ShaderEffect::GreyOut: {
      const float g = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f, k = std::clamp(s.params.amount, 0.0f, 1.0f);
      c = {c.r + (g - c.r) * k, c.g + (g - c.g) * k, c.b + (g - c.b) * k, c.a};
      break;
    }
    default:
      break;
  }
  Write(t.pixels[at], c, s.opaque, additive);
}

#if defined(__SSE2__)
// The four channels in the lanes of one register. Each lane takes the steps the scalar code
// takes for its channel, in the same order, so the results are the same to the bit.
using Lanes = __m128;

[[gnu::always_inline]] inline Lanes ToLanes(RGBA c) { return _mm_setr_ps(c.r, c.g, c.b, c.a); }
[[gnu::always_inline]] inline Lanes Times(Lanes a, Lanes b) { return _mm_mul_ps(a, b); }

// The channels of a colour as floats 0..255.
[[gnu::always_inline]] inline Lanes Widen(const Color32* p) {
  std::uint32_t bits;
  std::memcpy(&bits, p, sizeof bits);
  const __m128i zero = _mm_setzero_si128();
  return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), zero), zero));
}

// Texel.
[[gnu::always_inline]] inline Lanes TexelLanes(const Color32* p) { return _mm_mul_ps(Widen(p), _mm_set1_ps(1.0f / 255.0f)); }

[[gnu::always_inline]] inline Lanes MixLanes(const BilinearTaps& k) {
  const Lanes ax = _mm_set1_ps(k.ax), bx = _mm_set1_ps(1 - k.ax), ay = _mm_set1_ps(k.ay), by = _mm_set1_ps(1 - k.ay);
  const Lanes top = _mm_add_ps(_mm_mul_ps(TexelLanes(k.a), bx), _mm_mul_ps(TexelLanes(k.b), ax));
  const Lanes bottom = _mm_add_ps(_mm_mul_ps(TexelLanes(k.c), bx), _mm_mul_ps(TexelLanes(k.d), ax));
  return _mm_add_ps(_mm_mul_ps(top, by), _mm_mul_ps(bottom, ay));
}

// Write: the colour over the pixel. (Byte's clamp as max then min: they differ from it only
// for a negative zero, which gives the same byte.)
[[gnu::always_inline]] inline void WriteLanes(Color32& d, Lanes c, bool opaque, bool additive) {
  if (!opaque) {
    const Lanes dst = _mm_div_ps(Widen(&d), _mm_set1_ps(255.0f));
    const float a = _mm_cvtss_f32(_mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3)));
    // (r a, g a, b a, a): the alpha lane takes the colour's alpha as it is.
    const Lanes src = _mm_mul_ps(c, _mm_setr_ps(a, a, a, 1.0f));
    c = additive ? _mm_add_ps(dst, src) : _mm_add_ps(src, _mm_mul_ps(dst, _mm_set1_ps(1.0f - a)));
  }
  const Lanes clamped = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(1.0f));
  const __m128i ints = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
  const __m128i half = _mm_packs_epi32(ints, ints);
  const __m128i bytes = _mm_packus_epi16(half, half);
  const auto out = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
  d = {static_cast<std::uint8_t>(out), static_cast<std::uint8_t>(out >> 8), static_cast<std::uint8_t>(out >> 16), static_cast<std::uint8_t>(out >> 24)};
}
#else
using Lanes = RGBA;

inline Lanes ToLanes(RGBA c) { return c; }
inline Lanes TexelLanes(const Color32* p) { return Texel(*p); }
inline Lanes MixLanes(const BilinearTaps& k) { return Mix(Texel(*k.a), Texel(*k.b), Texel(*k.c), Texel(*k.d), k.ax, k.ay); }
inline void WriteLanes(Color32& d, Lanes c, bool opaque, bool additive) { Write(d, c, opaque, additive); }
#endif

// The common states, with everything that does not change per pixel decided once: the
// stencil only tested, colour written, no blur or grey-out, the texture (if any) clamped.
// Each kernel gives the pixels Shade gives for the same state.
enum class TexKind : unsigned char { None, Point, Bilinear };
enum class BlendKind : unsigned char { Opaque, Alpha, Additive };

struct KernelState {
  Color32* pixels;
  const std::uint8_t* stencil;
  std::uint8_t stencilRef;
  bool tinted;
  Lanes tint;
  const Color32* texels;
  int texWidth, texHeight;
};

template <TexKind T, BlendKind B>
struct Kernel {
  KernelState k;
  [[gnu::always_inline]] void operator()(RGBA vc, float u, float v, std::size_t at) const {
    if (k.stencil[at] != k.stencilRef) return;
    Lanes c = ToLanes(vc);
    if constexpr (T == TexKind::Point) c = Times(c, TexelLanes(PointTap(k.texels, k.texWidth, k.texHeight, Fold(u, false), Fold(v, false))));
    if constexpr (T == TexKind::Bilinear) c = Times(c, MixLanes(BilinearTap(k.texels, k.texWidth, k.texHeight, Fold(u, false), Fold(v, false))));
    if (k.tinted) c = Times(c, k.tint);
    WriteLanes(k.pixels[at], c, B == BlendKind::Opaque, B == BlendKind::Additive);
  }
};

// Calls `shade(colour, u, v, pixel index)` for each pixel centre the triangle covers, with
// its vertex colour and texture coordinates interpolated. With `Runs`, each row's covered
// run is found first (the same pixels).
template <bool Runs, typename ShadeFn>
void Triangle(const DrawVertex& v0, const DrawVertex& v1i, const DrawVertex& v2i, PixelRect clip, const Target& t, const ShadeFn& shade) {
  const DrawVertex* a = &v0;
  const DrawVertex* b = &v1i;
  const DrawVertex* c = &v2i;
  float area = Edge(a->position, b->position, c->position.x, c->position.y);
  if (!(std::fabs(area) > 1e-8f)) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const Vector2 p0 = a->position, p1 = b->position, p2 = c->position;
  const float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
  const float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
  // Clamp in float first: vertices may lie far outside the target.
  const PixelRect box = PixelRect{static_cast<int>(std::floor(std::max(minX, -1.0f))), static_cast<int>(std::floor(std::max(minY, -1.0f))),
                                  static_cast<int>(std::ceil(std::min(maxX, t.width + 1.0f))),
                                  static_cast<int>(std::ceil(std::min(maxY, t.height + 1.0f)))}
                            .Intersect(clip)
                            .Intersect({0, 0, t.width, t.height});
  if (box.empty()) return;
  const bool own0 = OwnsEdge(p1, p2), own1 = OwnsEdge(p2, p0), own2 = OwnsEdge(p0, p1);
  const RGBA c0 = ToRGBA(a->color), c1 = ToRGBA(b->color), c2 = ToRGBA(c->color);
  const bool flat = a->color == b->color && b->color == c->color;
  const float inv = 1.0f / area;
  // Copied out: the pixel writes below could alias anything read through a pointer.
  const float u0 = a->uv.x, u1 = b->uv.x, u2 = c->uv.x, t0 = a->uv.y, t1 = b->uv.y, t2 = c->uv.y;
  // Each edge is w(x) = a * x + b along a row: the row's span where all three are not
  // negative, widened by a pixel so the exact test below decides the boundary.
  const Vector2* ends[3][2] = {{&p1, &p2}, {&p2, &p0}, {&p0, &p1}};
  auto inside = [&](float w0, float w1, float w2) {
    return !(w0 < 0 || w1 < 0 || w2 < 0) && !((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2));
  };
  // Along a row each edge function only rises, only falls or stays (and so do its rounded
  // values while no product overflows), so the pixels a row covers are one run: found at
  // its ends, the pixels between need no test.
  auto bounded = [](Vector2 p) { return std::fabs(p.x) <= 1e15f && std::fabs(p.y) <= 1e15f; };
  const bool runs = Runs && bounded(p0) && bounded(p1) && bounded(p2);
  for (int y = box.y0; y < box.y1; ++y) {
    const float py = y + 0.5f;
    auto covers = [&](int x) {
      const float px = x + 0.5f;
      return inside(Edge(p1, p2, px, py), Edge(p2, p0, px, py), Edge(p0, p1, px, py));
    };
    float lo = static_cast<float>(box.x0), hi = static_cast<float>(box.x1);
    for (const auto& e : ends) {
      const float a = -(e[1]->y - e[0]->y);
      const float b = (e[1]->x - e[0]->x) * (py - e[0]->y) + (e[1]->y - e[0]->y) * e[0]->x;
      if (a > 0) lo = std::max(lo, -b / a - 0.5f);
      else if (a < 0) hi = std::min(hi, -b / a - 0.5f + 1.0f);
      else if (b < 0) hi = lo;
    }
    // Kept inside the box before converting (a far vertex gives huge or infinite bounds).
    lo = std::clamp(lo, static_cast<float>(box.x0), static_cast<float>(box.x1));
    hi = std::clamp(hi, static_cast<float>(box.x0), static_cast<float>(box.x1));
    int xs = std::max(box.x0, static_cast<int>(std::floor(lo)) - 1);
    int xe = std::min(box.x1, static_cast<int>(std::ceil(hi)) + 1);
    if (runs) {
      while (xs < xe && !covers(xs)) ++xs;
      while (xe > xs && !covers(xe - 1)) --xe;
    }
    for (int x = xs; x < xe; ++x) {
      const float px = x + 0.5f;
      const float w0 = Edge(p1, p2, px, py), w1 = Edge(p2, p0, px, py), w2 = Edge(p0, p1, px, py);
      if (!runs && !inside(w0, w1, w2)) continue;
      const float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
      const float u = u0 * l0 + u1 * l1 + u2 * l2;
      const float v = t0 * l0 + t1 * l1 + t2 * l2;
      const RGBA col = flat ? c0
                            : RGBA{c0.r * l0 + c1.r * l1 + c2.r * l2, c0.g * l0 + c1.g * l1 + c2.g * l2,
                                   c0.b * l0 + c1.b * l1 + c2.b * l2, c0.a * l0 + c1.a * l1 + c2.a * l2};
      shade(col, u, v, static_cast<std::size_t>(y) * t.width + x);
    }
  }
}

// An untextured one-direction blur shows what is drawn behind it blurred: the target inside
// the command's bounds, blurred along the axis nearest its direction (reads clamped to the
// target's edges), into a work picture the command's pixels read from. Untextured levels
// read the target as it was before the command, unblurred.
const Color32* Behind(const DrawCommand& cmd, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                      const Target& t) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
  for (std::size_t i = cmd.indexOffset; i < end; ++i) {
    if (indices[i] >= vertices.size()) continue;
    const Vector2 p = vertices[indices[i]].position;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  if (!(x1 >= x0) || !(y1 >= y0)) return nullptr;
  const PixelRect box = PixelRect{static_cast<int>(std::floor(std::max(x0, -1.0f))), static_cast<int>(std::floor(std::max(y0, -1.0f))),
                                  static_cast<int>(std::ceil(std::min(x1, t.width + 1.0f))),
                                  static_cast<int>(std::ceil(std::min(y1, t.height + 1.0f)))}
                            .Intersect(cmd.state.clip)
                            .Intersect({0, 0, t.width, t.height});
  if (box.empty()) return nullptr;
  thread_local std::vector<Color32> behind;
  behind.resize(static_cast<std::size_t>(t.width) * t.height);
  if (cmd.state.effect == ShaderEffect::Levels) {
    for (int y = box.y0; y < box.y1; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * t.width;
      std::copy(t.pixels + row + box.x0, t.pixels + row + box.x1, behind.data() + row + box.x0);
    }
    return behind.data();
  }
  PixelFilters::BoxBlur(t.pixels, t.width, t.height, PixelFilters::IsHorizontal(cmd.state.params.direction),
                        BoxBlurKernel::Of(cmd.state.params.amount), behind.data(), box);
  return behind.data();
}

template <bool Runs, typename ShadeFn>
void Triangles(const DrawCommand& cmd, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, const Target& t,
               const ShadeFn& shade) {
  const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
  for (std::size_t i = cmd.indexOffset; i + 3 <= end; i += 3) {
    const std::uint32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
    if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
    Triangle<Runs>(vertices[i0], vertices[i1], vertices[i2], cmd.state.clip, t, shade);
  }
}

template <TexKind T>
void FastTriangles(BlendKind blend, const KernelState& k, const DrawCommand& cmd, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices, const Target& t) {
  switch (blend) {
    case BlendKind::Opaque:
      return Triangles<true>(cmd, vertices, indices, t, Kernel<T, BlendKind::Opaque>{k});
    case BlendKind::Alpha:
      return Triangles<true>(cmd, vertices, indices, t, Kernel<T, BlendKind::Alpha>{k});
    case BlendKind::Additive:
      return Triangles<true>(cmd, vertices, indices, t, Kernel<T, BlendKind::Additive>{k});
  }
}

void FastTriangles(TexKind kind, BlendKind blend, const KernelState& k, const DrawCommand& cmd, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices, const Target& t) {
  switch (kind) {
    case TexKind::None:
      return FastTriangles<TexKind::None>(blend, k, cmd, vertices, indices, t);
    case TexKind::Point:
      return FastTriangles<TexKind::Point>(blend, k, cmd, vertices, indices, t);
    case TexKind::Bilinear:
      return FastTriangles<TexKind::Bilinear>(blend, k, cmd, vertices, indices, t);
  }
}

}  // namespace

void SoftwareRasterizer::Render(const DrawList& list, RenderTexture& target, RasterPath path) {
  target.EnsureCreated();
  Target t{target.mutablePixels().data(), target.stencil().data(), target.width(), target.height()};
  const auto vertices = list.vertices();
  const auto indices = list.indices();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.kind == DrawCommand::Kind::Clear) {
      const PixelRect r = cmd.clearArea.Intersect({0, 0, t.width, t.height});
      const Color32 c = Color32::From(cmd.clearColor);
      for (int y = r.y0; y < r.y1; ++y) {
        std::fill_n(t.pixels + static_cast<std::size_t>(y) * t.width + r.x0, r.x1 - r.x0, c);
        std::fill_n(t.stencil + static_cast<std::size_t>(y) * t.width + r.x0, r.x1 - r.x0, std::uint8_t{0});
      }
      continue;
    }
    const DrawState& s = cmd.state;
    const Texture* tex = cmd.ResolveTexture();
    if (tex != nullptr && (tex->pixels().empty() || tex->width() <= 0)) tex = nullptr;
    const bool additive = ShaderEffects::Info(s.effect).blend == BlendMode::Additive;
    const bool common = s.stencilOp == StencilOp::Keep && s.colorWrite &&
                        (s.effect == ShaderEffect::Normal || s.effect == ShaderEffect::Additive || s.effect == ShaderEffect::Tint) &&
                        (tex == nullptr || tex->wrapMode() == TextureWrapMode::Clamp);
    if (path == RasterPath::Fast && common) {
      const KernelState k{t.pixels,
                          t.stencil,
                          s.stencilRef,
                          s.effect == ShaderEffect::Tint,
                          ToLanes({s.params.tint.r, s.params.tint.g, s.params.tint.b, s.params.tint.a}),
                          tex != nullptr ? tex->pixels().data() : nullptr,
                          tex != nullptr ? tex->width() : 0,
                          tex != nullptr ? tex->height() : 0};
      const BlendKind blend = s.opaque ? BlendKind::Opaque : additive ? BlendKind::Additive : BlendKind::Alpha;
      const TexKind kind = tex == nullptr ? TexKind::None : tex->filterMode() == FilterMode::Point ? TexKind::Point : TexKind::Bilinear;
      FastTriangles(kind, blend, k, cmd, vertices, indices, t);
      continue;
    }
    const bool readsBehind = s.effect == ShaderEffect::DirectionalBlur || s.effect == ShaderEffect::Levels;
    t.behind = tex == nullptr && readsBehind && s.colorWrite ? Behind(cmd, vertices, indices, t) : nullptr;
    Triangles<false>(cmd, vertices, indices, t, [&](RGBA col, float u, float v, std::size_t at) { Shade(s, additive, tex, col, u, v, at, t); });
  }
  target.MarkChanged();
}

}  // namespace Engine
