#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelFilters.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct RGBA {
  float r, g, b, a;
};

inline RGBA Fetch(const Texture& t, int x, int y) {
  if (t.wrapMode() == TextureWrapMode::Repeat) {
    x %= t.width();
    y %= t.height();
    if (x < 0) x += t.width();
    if (y < 0) y += t.height();
  } else {
    x = std::clamp(x, 0, t.width() - 1);
    y = std::clamp(y, 0, t.height() - 1);
  }
  const Color32 c = t.pixels()[static_cast<std::size_t>(y) * t.width() + x];
  constexpr float k = 1.0f / 255.0f;
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Texture coordinates folded into a range whose texel indices fit an int: repeating
// textures take the fraction, clamped ones stop just past the edges; NaN and infinities
// read as 0.
inline float Fold(float c, bool repeat) {
  if (!std::isfinite(c)) return 0.0f;
  if (repeat) return c - std::floor(c);
  return c < -1.0f ? -1.0f : (c > 2.0f ? 2.0f : c);
}

inline RGBA Texel(const Color32* row, int x) {
  constexpr float k = 1.0f / 255.0f;
  const Color32 c = row[x];
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

inline RGBA Sample(const Texture& t, float u, float v) {
  const bool repeat = t.wrapMode() == TextureWrapMode::Repeat;
  u = Fold(u, repeat);
  v = Fold(v, repeat);
  const int w = t.width(), h = t.height();
  if (t.filterMode() == FilterMode::Point)
    return Fetch(t, static_cast<int>(std::floor(u * w)), static_cast<int>(std::floor(v * h)));
  const float fx = u * w - 0.5f, fy = v * h - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float ax = fx - x0f, ay = fy - y0f;
  const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
  RGBA a, b, c, d;
  if (repeat) {
    a = Fetch(t, x0, y0), b = Fetch(t, x0 + 1, y0), c = Fetch(t, x0, y0 + 1), d = Fetch(t, x0 + 1, y0 + 1);
  } else {
    const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
    const Color32* r0 = t.pixels().data() + static_cast<std::size_t>(std::clamp(y0, 0, h - 1)) * w;
    const Color32* r1 = t.pixels().data() + static_cast<std::size_t>(std::clamp(y0 + 1, 0, h - 1)) * w;
    a = Texel(r0, xa), b = Texel(r0, xb), c = Texel(r1, xa), d = Texel(r1, xb);
  }
  auto mix = [&](float p, float q, float r, float s) {
    return (p * (1 - ax) + q * ax) * (1 - ay) + (r * (1 - ax) + s * ax) * ay;
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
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

void Shade(const DrawState& s, bool additive, const Texture* tex, RGBA vc, float u, float v, std::size_t at, Target& t) {
  std::uint8_t& st = t.stencil[at];
  if (st != s.stencilRef) return;

  RGBA c = vc;
  if (tex != nullptr) {
    const RGBA x = s.effect == ShaderEffect::Blur              ? SampleBlur(*tex, u, v, s.params.amount)
                   : s.effect == ShaderEffect::DirectionalBlur ? SampleDirectionalBlur(*tex, u, v, s.params)
                                                               : Sample(*tex, u, v);
    c = {c.r * x.r, c.g * x.g, c.b * x.b, c.a * x.a};
  } else if (t.behind != nullptr) {
    const RGBA x = ToRGBA(t.behind[at]);
    c = {c.r * x.r, c.g * x.g, c.b * x.b, c.a * x.a};
  }
  if (s.stencilOp != StencilOp::Keep) {
    // Masks write the stencil only where their shape is visible.
    if (c.a < 1.0f / 255.0f) return;
    st = static_cast<std::uint8_t>(s.stencilOp == StencilOp::Increment ? st + 1 : st - 1);
  }
  if (!s.colorWrite) return;
  switch (s.effect) {
    case ShaderEffect::Tint:
      c = {c.r * s.params.tint.r, c.g * s.params.tint.g, c.b * s.params.tint.b, c.a * s.params.tint.a};
      break;
    case ShaderEffect::GreyOut: {
      const float g = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f, k = std::clamp(s.params.amount, 0.0f, 1.0f);
      c = {c.r + (g - c.r) * k, c.g + (g - c.g) * k, c.b + (g - c.b) * k, c.a};
      break;
    }
    default:
      break;
  }
  Color32& d = t.pixels[at];
  if (s.opaque) {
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

void Triangle(const DrawState& s, bool additive, const Texture* tex, const DrawVertex& v0, const DrawVertex& v1i, const DrawVertex& v2i,
              PixelRect clip, Target& t) {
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
  // Each edge is w(x) = a * x + b along a row: the row's span where all three are not
  // negative, widened by a pixel so the exact test below decides the boundary.
  const Vector2* ends[3][2] = {{&p1, &p2}, {&p2, &p0}, {&p0, &p1}};
  for (int y = box.y0; y < box.y1; ++y) {
    const float py = y + 0.5f;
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
    const int xs = std::max(box.x0, static_cast<int>(std::floor(lo)) - 1);
    const int xe = std::min(box.x1, static_cast<int>(std::ceil(hi)) + 1);
    for (int x = xs; x < xe; ++x) {
      const float px = x + 0.5f;
      const float w0 = Edge(p1, p2, px, py), w1 = Edge(p2, p0, px, py), w2 = Edge(p0, p1, px, py);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2)) continue;
      const float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
      const float u = a->uv.x * l0 + b->uv.x * l1 + c->uv.x * l2;
      const float v = a->uv.y * l0 + b->uv.y * l1 + c->uv.y * l2;
      const RGBA col = flat ? c0
                            : RGBA{c0.r * l0 + c1.r * l1 + c2.r * l2, c0.g * l0 + c1.g * l1 + c2.g * l2,
                                   c0.b * l0 + c1.b * l1 + c2.b * l2, c0.a * l0 + c1.a * l1 + c2.a * l2};
      Shade(s, additive, tex, col, u, v, static_cast<std::size_t>(y) * t.width + x, t);
    }
  }
}

// An untextured one-direction blur shows what is drawn behind it blurred: the target inside
// the command's bounds, blurred along the axis nearest its direction (reads clamped to the
// target's edges), into a work picture the command's pixels read from.
const Color32* BlurBehind(const DrawCommand& cmd, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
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
  PixelFilters::BoxBlur(t.pixels, t.width, t.height, PixelFilters::IsHorizontal(cmd.state.params.direction),
                        BoxBlurKernel::Of(cmd.state.params.amount), behind.data(), box);
  return behind.data();
}

}  // namespace

void SoftwareRasterizer::Render(const DrawList& list, RenderTexture& target) {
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
    const Texture* tex = cmd.ResolveTexture();
    if (tex != nullptr && (tex->pixels().empty() || tex->width() <= 0)) tex = nullptr;
    const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
    const bool additive = ShaderEffects::Info(cmd.state.effect).blend == BlendMode::Additive;
    t.behind = tex == nullptr && cmd.state.effect == ShaderEffect::DirectionalBlur && cmd.state.colorWrite
                   ? BlurBehind(cmd, vertices, indices, t)
                   : nullptr;
    for (std::size_t i = cmd.indexOffset; i + 3 <= end; i += 3) {
      const std::uint32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
      if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
      Triangle(cmd.state, additive, tex, vertices[i0], vertices[i1], vertices[i2], cmd.state.clip, t);
    }
  }
  target.MarkChanged();
}

}  // namespace Engine
