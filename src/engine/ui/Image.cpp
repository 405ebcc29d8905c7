/*
 * Turns a sprite or texture into vertices in the element's own space. Setters mark what changed,
 * and the rebuild calls OnPopulateMesh, which picks a builder by image type: plain, nine-patch,
 * tiled or filled. The builders share pixelsPerUnit for converting sprite pixels to units,
 * DrawingRect for keeping the aspect and SliceGrid for the borders. At program start the code also
 * registers loaders that let templates name textures and sprites by path.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// At this limit the tiles add 65536 vertices; an image needing more is drawn as one stretched
// quad.
constexpr int kMaxTiles = 16384;

// Templates name textures and sprites by resources path (a PNG file); a sprite so named is
// the whole picture at 100 pixels per unit without a border.
Texture2D* LoadTexture(const std::string& path) {
  const auto bytes = Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  Texture2D* t = Texture2D::FromPng(*bytes, path);
  t->setName(path);
  return t;
}
// The constant exists so that its initialiser runs the registrations during static initialisation.
const bool s_TemplateLoaders = [] {
  TemplateAssets::Register<Texture2D>(&LoadTexture);
  // The lambda adapts the result type: a pointer to a function returning Texture2D* does not
  // convert to one returning Texture*.
  TemplateAssets::Register<Texture>([](const std::string& path) -> Texture* { return LoadTexture(path); });
  TemplateAssets::Register<Sprite>([](const std::string& path) -> Sprite* {
    Texture2D* t = LoadTexture(path);
    if (t == nullptr) return nullptr;
    Sprite* s = Sprite::Create(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
    s->setName(path);
    return s;
  });
  return true;
}();

// Maps a point of the rect linearly into uv, held as left, bottom, right, top. In a rect from 0 to
// 100 with u from 0 to 1, x 25 gives 0.25. A rect without width or height yields the lower edge
// value instead of dividing by zero.
Vector2 UVAt(Rect r, Vector4 uv, Vector2 p) {
  const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0, ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

// The farthest point of the rect along the ray from `c` (inside or on the edge) at `degrees`.
Vector2 RayExit(Rect r, Vector2 c, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const float dx = std::cos(a), dy = std::sin(a);
  // Takes the nearest of the edges the ray runs towards; directions almost parallel to an edge
  // skip it. From the centre of a 100 x 10 rect, 90 degrees meets the top after 5.
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
  if (t > 1e29f || t < 0) t = 0;
  // The clamp keeps rounding from pushing the point outside the rect.
  return {std::clamp(c.x + dx * t, r.xMin(), r.xMax()), std::clamp(c.y + dy * t, r.yMin(), r.yMax())};
}
}  // namespace

Sprite* Image::sprite() const { return m_Sprite.Get(); }
void Image::setSprite(Sprite* s) {
  if (m_Sprite.Get() == s) return;
  m_Sprite = s;
  SetAllDirty();
}
Sprite* Image::overrideSprite() const { return activeSprite(); }
void Image::setOverrideSprite(Sprite* s) {
  // Held by id, so the image does not own the override; once it no longer resolves, activeSprite
  // returns the regular sprite.
  m_OverrideSprite = s != nullptr ? s->WeakId() : ObjectId{};
  SetAllDirty();
}
Sprite* Image::activeSprite() const {
  if (auto* s = static_cast<Sprite*>(ObjectDB::Resolve(m_OverrideSprite))) return s;
  return sprite();
}

void Image::setFillMethod(FillMethod m) {
  if (m_FillMethod == m) return;
  m_FillMethod = m;
  // The same origin number stands for another side or corner under another method, so the old one
  // is not carried over.
  m_FillOrigin = 0;
  SetVerticesDirty();
}
void Image::setFillAmount(float v) { Set(m_FillAmount, Mathf::Clamp01(v)); }

Texture* Image::mainTexture() const {
  Sprite* s = activeSprite();
  return s != nullptr ? s->texture() : nullptr;
}

// Sprite pixels per canvas unit: a sprite at 50 on a canvas at 100 gives 0.5, so 64 pixels span
// 128 units. A larger multiplier makes borders and tiles smaller.
float Image::pixelsPerUnit() const {
  const Sprite* s = activeSprite();
  const Canvas* c = canvas();
  const float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
  return (s != nullptr ? s->pixelsPerUnit() : 100.0f) / reference * m_PixelsPerUnitMultiplier;
}

bool Image::hasBorder() const {
  const Sprite* s = activeSprite();
  if (s == nullptr) return false;
  const Vector4 b = s->border();
  return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

void Image::SetNativeSize() {
  const Sprite* s = activeSprite();
  RectTransform* rt = rectTransform();
  if (s == nullptr || rt == nullptr) return;
  // Divides the multiplier out again, so it alters borders and tiles but not the native size.
  const float ppu = pixelsPerUnit() / m_PixelsPerUnitMultiplier;
  // The anchors are brought together first, so that the size delta is the whole size and not an
  // addition to a stretched one.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
  SetAllDirty();
}

Rect Image::DrawingRect(bool preserve) const {
  Rect r = GetPixelAdjustedRect();
  const Sprite* s = activeSprite();
  if (!preserve || s == nullptr || r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = s->rect().width / s->rect().height;
  const float rectAspect = r.width / r.height;
  const RectTransform* rt = rectTransform();
  const Vector2 pivot = rt != nullptr ? rt->pivot() : Vector2{0.5f, 0.5f};
  // The sprite is wider than the rect: keep the width and reduce the height. A 2:1 sprite in 100 x
  // 100 gets height 50, and the pivot shares out the spare 50: pivot 0 leaves it all above, 0.5
  // splits it evenly.
  if (spriteAspect > rectAspect) {
    const float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  // Past this point a sprite is certain for all types but Filled, and the other builders use it
  // unchecked. Filled goes on without one, since it still has to cut the rect.
  if (activeSprite() == nullptr && m_Type != Type::Filled) {
    Graphic::OnPopulateMesh(mesh);
    return;
  }
  switch (m_Type) {
    case Type::Simple:
      SimpleMesh(mesh);
      break;
    case Type::Sliced:
      if (hasBorder()) SlicedMesh(mesh, m_FillCenter);
      else SimpleMesh(mesh);
      break;
    case Type::Tiled:
      TiledMesh(mesh);
      break;
    case Type::Filled:
      FilledMesh(mesh);
      break;
  }
}

void Image::SimpleMesh(VertexHelper& mesh) const {
  const Rect r = DrawingRect(m_PreserveAspect);
  const Vector4 uv = activeSprite()->uv();
  mesh.AddRect(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, vertexColor());
}

// The nine-patch grid of a bordered sprite over `r`: x and y edges, u and v edges. Borders
// wider than the rect shrink in proportion.
void Image::SliceGrid(Rect r, std::array<float, 4>& xs, std::array<float, 4>& ys, std::array<float, 4>& us,
                      std::array<float, 4>& vs) const {
  const Sprite* s = activeSprite();
  const float ppu = pixelsPerUnit();
  Vector4 b = s->border();
  b = {b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
  // Borders of 30 + 30 in a width of 40 are scaled by 2/3 to 20 + 20, which leaves the middle
  // column empty. The texture edges stay as they are, so the border art is squeezed, not cropped.
  if (b.x + b.z > r.width && b.x + b.z > 0) {
    const float k = r.width / (b.x + b.z);
    b.x *= k;
    b.z *= k;
  }
  if (b.y + b.w > r.height && b.y + b.w > 0) {
    const float k = r.height / (b.y + b.w);
    b.y *= k;
    b.w *= k;
  }
  const Vector4 outer = s->uv(), inner = s->innerUV();
  xs = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
  ys = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
  us = {outer.x, inner.x, inner.z, outer.z};
  vs = {outer.y, inner.y, inner.w, outer.w};
}

void Image::SlicedMesh(VertexHelper& mesh, bool withCenter) const {
  std::array<float, 4> xs, ys, us, vs;
  SliceGrid(GetPixelAdjustedRect(), xs, ys, us, vs);
  const Color32 c = vertexColor();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!withCenter && i == 1 && j == 1) continue;
      // Drops patches without area, as where the sprite has no border on a side or the borders use
      // up the rect.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      mesh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
    }
  }
}

// Tiles repeat the sprite (its inner part with a border, inside the stretched border) at its
// own size; the last row and column are cut.
void Image::TiledMesh(VertexHelper& mesh) const {
  const Sprite* s = activeSprite();
  Rect r = GetPixelAdjustedRect();
  const float ppu = pixelsPerUnit();
  Vector4 uv = s->uv();
  float tw = s->rect().width / ppu, th = s->rect().height / ppu;
  if (hasBorder()) {
    std::array<float, 4> xs, ys, us, vs;
    SliceGrid(r, xs, ys, us, vs);
    // The frame goes in first, without its centre; the tiles then fill the area between the inner
    // edges.
    SlicedMesh(mesh, false);
    if (!m_FillCenter) return;
    const Vector4 b = s->border();
    tw = (s->rect().width - b.x - b.z) / ppu;
    th = (s->rect().height - b.y - b.w) / ppu;
    r = {xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]};
    uv = s->innerUV();
  }
  // The loops below advance by the tile size, so a size of zero or less would never reach the end.
  if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return;
  const double tiles = std::ceil(r.width / tw) * std::ceil(r.height / th);
  if (tiles > kMaxTiles) {
    Log::Warning("Image " + name() + ": too many tiles, drawn stretched");
    mesh.AddRect(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, vertexColor());
    return;
  }
  const Color32 c = vertexColor();
  for (float y = r.yMin(); y < r.yMax(); y += th) {
    const float y1 = std::min(y + th, r.yMax());
    // A cut tile shows the matching part of the sprite: 4 of 16 units high takes a quarter of the
    // v range.
    const float v1 = uv.y + (uv.w - uv.y) * (y1 - y) / th;
    for (float x = r.xMin(); x < r.xMax(); x += tw) {
      const float x1 = std::min(x + tw, r.xMax());
      const float u1 = uv.x + (uv.z - uv.x) * (x1 - x) / tw;
      mesh.AddRect({x, y}, {x1, y1}, {uv.x, uv.y}, {u1, v1}, c);
    }
  }
}

void Image::FilledMesh(VertexHelper& mesh) const {
  if (m_FillAmount <= 0.001f) return;
  const Rect r = DrawingRect(m_PreserveAspect);
  const Sprite* s = activeSprite();
  const Vector4 uv = s != nullptr ? s->uv() : Vector4{0, 0, 1, 1};
  const Color32 c = vertexColor();
  const float a = m_FillAmount;
  if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
    Rect f = r;
    if (m_FillMethod == FillMethod::Horizontal) {
      f.width = r.width * a;
      if (m_FillOrigin == Right) f.x = r.xMax() - f.width;
    } else {
      f.height = r.height * a;
      if (m_FillOrigin == Top) f.y = r.yMax() - f.height;
    }
    // The texture is cut along with the rect, so filling uncovers the picture and does not stretch
    // it.
    const Vector2 uv0 = UVAt(r, uv, f.min()), uv1 = UVAt(r, uv, f.max());
    mesh.AddRect(f.min(), f.max(), uv0, uv1, c);
    return;
  }

  // Radial: a fan from the centre over the part of the rect within the swept angle.
  Vector2 centre = r.center();
  float start = 0, range = 360;  // start angle of a clockwise fill, degrees (y up)
  // Keeps any stored origin within the four entries of the tables below.
  const int o = m_FillOrigin & 3;
  if (m_FillMethod == FillMethod::Radial90) {
    range = 90;
    // Each fill turns about a corner, beginning along one of its edges. Origin 0 is the lower left
    // corner: clockwise from 90 (up) to 0 (right).
    static constexpr float kStart[4] = {90, 0, 270, 180};
    centre = std::array<Vector2, 4>{r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}[o];
    start = kStart[o];
  } else if (m_FillMethod == FillMethod::Radial180) {
    range = 180;
    // Here the centre is the middle of a side. Origin 0 is the bottom: clockwise from 180 (left)
    // over the top to 0 (right).
    static constexpr float kStart[4] = {180, 90, 0, 270};
    centre = std::array<Vector2, 4>{Vector2{r.center().x, r.yMin()}, Vector2{r.xMin(), r.center().y},
                                    Vector2{r.center().x, r.yMax()}, Vector2{r.xMax(), r.center().y}}[o];
    start = kStart[o];
  } else {
    static constexpr float kStart[4] = {270, 0, 90, 180};
    start = kStart[o];
  }
  float sign = -1;
  if (!m_FillClockwise) {
    // Counter-clockwise fills start from the other end of the range (a full turn: same ray).
    if (range < 360) start -= range;
    sign = 1;
  }
  const float sweep = range * a;
  // Holds the start ray, up to four corners and the end ray, so at most six entries; rel is the
  // angle of each from the start, along the fill direction.
  Vector2 boundary[8];
  float rel[8];
  int n = 0;
  boundary[n] = RayExit(r, centre, start);
  rel[n++] = 0;
  const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  // Corners inside the sweep become fan points, or the outline would cut across them. A quarter of
  // a full clockwise turn on a square starts at 270: the lower left corner, at -135, lies 45 along
  // the sweep of 90 and is kept. The result is two triangles: bottom middle to corner, and corner
  // to left middle.
  for (const Vector2& k : corners) {
    const Vector2 d = k - centre;
    // In a 90 degree fill one corner is the centre itself and has no direction.
    if (std::fabs(d.x) < 1e-5f && std::fabs(d.y) < 1e-5f) continue;
    const float ang = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float rl = Mathf::Repeat360((ang - start) * sign);
    // A corner lying on the start or end ray is already there as that ray's exit point; taking it
    // twice would add an empty triangle.
    if (rl > 1e-3f && rl < sweep - 1e-3f) {
      boundary[n] = k;
      rel[n++] = rl;
    }
  }
  boundary[n] = RayExit(r, centre, start + sign * sweep);
  rel[n++] = sweep;
  // Corners in sweep order (insertion sort of at most four).
  for (int i = 2; i < n - 1; ++i)
    for (int j = i; j > 1 && rel[j] < rel[j - 1]; --j) {
      // Angle and point move together. The sort leaves out the first and last entries, which are
      // the start and end rays.
      std::swap(rel[j], rel[j - 1]);
      std::swap(boundary[j], boundary[j - 1]);
    }
  // Indices count from the vertices already in the mesh, so the fan can follow other geometry.
  const int base = mesh.currentVertCount();
  mesh.AddVert({centre.x, centre.y, 0}, c, UVAt(r, uv, centre));
  for (int i = 0; i < n; ++i) mesh.AddVert({boundary[i].x, boundary[i].y, 0}, c, UVAt(r, uv, boundary[i]));
  for (int i = 0; i + 1 < n; ++i) mesh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

Texture* RawImage::texture() const { return m_Texture.Get(); }
void RawImage::setTexture(Texture* t) {
  if (m_Texture.Get() == t) return;
  m_Texture = t;
  SetAllDirty();
}
void RawImage::setUVRect(Rect r) {
  if (m_UVRect == r) return;
  m_UVRect = r;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  const Texture* t = texture();
  RectTransform* rt = rectTransform();
  if (t == nullptr || rt == nullptr) return;
  rt->setAnchorMax(rt->anchorMin());
  // One unit per texel of the part shown: a texture 64 wide with a UV width of 0.5 gives 32.
  rt->setSizeDelta({t->width() * m_UVRect.width, t->height() * m_UVRect.height});
  SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  const Rect r = GetPixelAdjustedRect();
  mesh.AddRect(r.min(), r.max(), m_UVRect.min(), {m_UVRect.x + m_UVRect.width, m_UVRect.y + m_UVRect.height}, vertexColor());
}

// Templates use these field names as keys, such as m_Sprite and m_Type, so renaming a field breaks
// the templates that set it.
LUMEVA_DERIVED_COMPONENT_DEFINE(Image, Graphic, "Image", m_Sprite, m_Type, m_PreserveAspect, m_FillCenter, m_FillMethod,
                                m_FillAmount, m_FillClockwise, m_FillOrigin, m_PixelsPerUnitMultiplier);
LUMEVA_DERIVED_COMPONENT_DEFINE(RawImage, Graphic, "RawImage", m_Texture, m_UVRect);

}  // namespace Engine
