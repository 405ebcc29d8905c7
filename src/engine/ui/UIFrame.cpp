#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Affine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "system/Statics.h"

namespace Engine {

namespace {

// One sorted batch: a root canvas or a nested canvas that overrides sorting.
struct Unit {
  Canvas* canvas;
  RenderMode mode;
  Camera* camera;  // camera canvases: their camera; world canvases: the camera used for clips
  int order;
  std::uint64_t seq;
  std::size_t firstItem, endItem;
};

// One graphic to draw (or a mask to pop), with what it inherits from above.
struct Item {
  ObjectId graphic;  // resolved at emission: handlers of willRenderCanvases may destroy it
  Affine toSpace;  // graphic space to screen pixels (screen canvases) or world (world canvases)
  PixelRect clip;
  Color tint;  // canvas renderer colour times group alpha
  std::uint8_t stencilRef;
  StencilOp stencilOp;
  bool colorWrite;
  bool draw;  // false: only for raycast order
};

// The UI components of one object (slot = the object's id index).
struct Slots {
  std::uint32_t generation = 0;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  Canvas* canvas = nullptr;  // enabled
  // The object's local matrix as of its transform's change stamp localVersion (0: none yet).
  std::uint64_t localVersion = 0;
  Affine local;
};

// What an item draws with, worked out before anything is written.
struct Prepared {
  Graphic* graphic = nullptr;  // resolved (null: gone)
  const std::vector<UIVertex>* vertices = nullptr;
  const std::vector<std::uint32_t>* indices = nullptr;
  DrawState state;
  bool defaultParams = true;  // the state's effect parameters are as made (no material)
  bool tiled = false;
  Vector2 uvScale{1.0f, 1.0f}, uvOffset{0.0f, 0.0f};
};

// Whether two values made of floats only hold the same bytes (then they draw the same, a
// value that is not a number too). Comparing them so is much cheaper than float by float.
template <class T>
bool SameBytes(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float), "floats only, without padding");
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= sizeof(T); i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, pa + i, 8);
    std::memcpy(&y, pb + i, 8);
    differ |= x ^ y;
  }
  for (; i < sizeof(T); i += 4) {
    std::uint32_t x, y;
    std::memcpy(&x, pa + i, 4);
    std::memcpy(&y, pb + i, 4);
    differ |= x ^ y;
  }
  return differ == 0;
}

// What one overlay item put in the screen's list last step, to refill it in place.
struct Emitted {
  bool drawn = false;  // false: it drew nothing
  bool tiled = false;
  bool defaultParams = false;  // the state's effect parameters are as made (no material)
  ObjectId graphic;
  std::uint64_t meshVersion = 0;
  std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  Affine toSpace;
  Color tint;
  Vector2 uvScale, uvOffset;
  // The state it drew under but for its effect parameters: those not as made are kept aside
  // (at `params` in State::emittedParams), so that a still step reads less.
  ObjectId texture, material;
  PixelRect clip;
  std::uint8_t stencilRef = 0;
  StencilOp stencilOp = StencilOp::Keep;
  bool colorWrite = true;
  bool opaque = false;
  ShaderEffect effect = ShaderEffect::Normal;
  std::uint32_t params = 0;

  void NoteState(const DrawState& st, bool asMade, std::vector<EffectParams>& aside) {
    texture = st.texture;
    material = st.material;
    clip = st.clip;
    stencilRef = st.stencilRef;
    stencilOp = st.stencilOp;
    colorWrite = st.colorWrite;
    opaque = st.opaque;
    effect = st.effect;
    defaultParams = asMade;
    if (!asMade) {
      params = static_cast<std::uint32_t>(aside.size());
      aside.push_back(st.params);
    }
  }
  // Whether `st` (its parameters as made when `asMade`) is the state this drew under, as ==
  // tells; parameters of equal bytes draw the same (one that is not a number too).
  bool SameState(const DrawState& st, bool asMade, const std::vector<EffectParams>& aside) const {
    if (!(texture == st.texture && material == st.material && clip == st.clip && stencilRef == st.stencilRef &&
          stencilOp == st.stencilOp && colorWrite == st.colorWrite && opaque == st.opaque && effect == st.effect))
      return false;
    if (defaultParams && asMade) return true;
    static const EffectParams kAsMade{};
    const EffectParams& mine = defaultParams ? kAsMade : aside[params];
    if (SameBytes(mine, st.params)) return true;
    DrawState drew = st;
    drew.params = mine;
    return drew == st;
  }

  // Whether the prepared item writes what this one wrote.
  bool Same(const Item& it, const Prepared& p) const {
    if (graphic != it.graphic || meshVersion != p.graphic->meshVersion() || tiled != p.tiled) return false;
    if (SameBytes(toSpace, it.toSpace) && SameBytes(tint, it.tint) && SameBytes(uvScale, p.uvScale) &&
        SameBytes(uvOffset, p.uvOffset))
      return true;
    return Equal(toSpace, it.toSpace) && tint == it.tint && uvScale == p.uvScale && uvOffset == p.uvOffset;
  }
  static bool Equal(const Affine& a, const Affine& b) {
    return a.cx == b.cx && a.cy == b.cy && a.cz == b.cz && a.t == b.t;
  }
  void Note(const Item& it, const Prepared& p) {
    graphic = it.graphic;
    meshVersion = p.graphic->meshVersion();
    toSpace = it.toSpace;
    tint = it.tint;
    tiled = p.tiled;
    uvScale = p.uvScale;
    uvOffset = p.uvOffset;
  }
};

struct Registered {
  Canvas* canvas;
  std::uint64_t seq;
};

struct State {
  std::vector<Registered> canvases;
  std::vector<Slots> slots;
  std::uint64_t nextSeq = 1;
  DrawList screen;
  DrawList scratch;
  DrawList behind;  // what the screen drew before a graphic (RenderBehind)
  std::vector<Unit> units;
  std::vector<Item> items;
  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<DrawnGraphic> drawn;
  // What each overlay item put in the screen's list, while only overlays draw there.
  std::vector<Emitted> emitted;
  std::vector<EffectParams> emittedParams;  // their effect parameters not as made
  bool emittedValid = false;
  std::size_t drawnCount = 0;
  // drawnHitBounds() of the drawn list as of the transform version hitVersion (0: none);
  // per entry, the graphic it was worked out for, that graphic's rect transform and the
  // transform's change stamp then (none: work it out again), so that after a move only the
  // moved graphics' bounds are worked out again.
  std::vector<Rect> hitBounds;
  struct HitSource {
    ObjectId graphic;
    ObjectId rectId;
    const RectTransform* rect = nullptr;
    std::uint64_t stamp = 0;
    // Whether the entry's graphic still has the rect transform as of this stamp.
    bool Holds(const DrawnGraphic& d) const {
      return rect != nullptr && d.graphic.Id() == graphic && ObjectDB::Resolve(rectId) == rect && rect->changeStamp() == stamp;
    }
  };
  std::vector<HitSource> hitSources;
  std::uint64_t hitVersion = 0;
  Ref<RenderTexture> frame;  // the finished frame for command lists
  bool running = false;
};
State& S() {
  static State s;
  return s;
}
System::StaticReset s_uIFrameReset([] { S() = State{}; });

// Stable insertion sort: the lists are short and std::stable_sort would allocate each frame.
template <class T, class Less>
void StableSort(std::vector<T>& v, Less less) {
  for (std::size_t i = 1; i < v.size(); ++i)
    for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

void (*g_LayoutPass)() = nullptr;
void (*g_LayoutDirty)(RectTransform*) = nullptr;

Affine LocalMatrix(const Transform* t) { return Affine::TRS(t->localPosition(), t->localRotation(), t->localScale()); }

// Canvas space of a screen canvas to screen pixels.
Affine ScreenMap(const Canvas* root, Camera* camera) {
  const Rect pixels = camera != nullptr ? camera->pixelRect() : Screen::rect();
  return Affine::ScaleTranslate(root->scaleFactor(), pixels.center());
}

PixelRect ToPixels(float x0, float y0, float x1, float y1) {
  return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
          static_cast<int>(std::lround(y1))};
}

Vector2 Project(const Unit& u, Camera* camera, Vector3 p) {
  if (u.mode == RenderMode::WorldSpace) {
    if (camera == nullptr) return {p.x, p.y};
    return static_cast<Vector2>(camera->WorldToScreenPoint(p));
  }
  return {p.x, p.y};
}

class Collector {
 public:
  explicit Collector(State& s) : m_S(s) {}

  // What a level hands down to the levels below it.
  struct Inherited {
    Affine m;  // graphic space to screen pixels (or world)
    PixelRect clip;
    float alpha;
    std::uint8_t stencil;
  };

  // Walks an active object (`slot`: its UI components, if any) and the active objects below it.
  void Walk(Unit& u, Transform* t, const Slots* slot, const Inherited& in) {
    const SceneObject* o = t->sceneObject();
    const Affine& m = in.m;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    const CanvasRenderer* renderer = nullptr;
    Inherited down;
    down.clip = in.clip;
    down.alpha = in.alpha;
    down.stencil = in.stencil;
    if (slot != nullptr) {
      if (slot->graphic != nullptr && slot->graphic->isActiveAndEnabled()) graphic = slot->graphic;
      if (slot->mask != nullptr && slot->mask->MaskEnabled()) mask = slot->mask;
      if (slot->rectMask != nullptr && slot->rectMask->isActiveAndEnabled())
        down.clip = down.clip.Intersect(ClipOf(u, m, slot->rectMask->canvasRect()));
      if (graphic != nullptr) renderer = graphic->canvasRenderer();
    }
    // Canvas groups: every other component (the transform, the graphic and its renderer
    // are known not to be one).
    const auto& components = o->components();
    for (std::size_t i = 1; i < components.size(); ++i) {
      const Component* c = components[i];
      if (c == graphic || c == renderer || (slot != nullptr && (c == slot->mask || c == slot->rectMask))) continue;
      if (const auto* g = ComponentCast<CanvasGroup>(c)) {
        const float a = std::clamp(g->alpha(), 0.0f, 1.0f);
        down.alpha = g->ignoreParentGroups() ? a : down.alpha * a;
      }
    }
    const PixelRect clip = down.clip;
    if (graphic != nullptr) {
      graphic->UpdateCrossFade();
      graphic->Rebuild();
      const bool masking = mask != nullptr && in.stencil < 255;
      Add(graphic, renderer, m, clip, down.alpha, in.stencil, masking ? StencilOp::Increment : StencilOp::Keep,
          !masking || mask->showMaskGraphic());
      if (masking) {
        down.stencil = static_cast<std::uint8_t>(in.stencil + 1);
        // The mask's bounds also clip, so backends without a stencil still keep children in.
        down.clip = clip.Intersect(ClipOf(u, m, graphic->GetPixelAdjustedRect()));
      }
    }
    for (Transform* child : t->children()) {
      const SceneObject* co = child->sceneObject();
      if (!co->activeInHierarchy()) continue;
      Slots* childSlot = SlotsOf(co);
      if (IsSortingCanvas(childSlot)) continue;
      down.m = m * CachedLocalMatrix(child, childSlot);
      Walk(u, child, childSlot, down);
    }
    if (down.stencil != in.stencil)
      Add(graphic, renderer, m, clip, down.alpha, down.stencil, StencilOp::Decrement, false, false);
  }

  Slots* SlotsOf(const SceneObject* o) const {
    const ObjectId id = o->WeakId();
    if (id.index >= m_S.slots.size()) return nullptr;
    Slots& s = m_S.slots[id.index];
    return s.generation == id.generation ? &s : nullptr;
  }

  static bool IsSortingCanvas(const Slots* slot) {
    return slot != nullptr && slot->canvas != nullptr && slot->canvas->isActiveAndEnabled() && slot->canvas->overrideSorting();
  }

  // A UI object's local matrix holds while its transform's change stamp does.
  static Affine CachedLocalMatrix(const Transform* t, Slots* slot) {
    if (slot == nullptr) return LocalMatrix(t);
    const std::uint64_t stamp = t->changeStamp();
    if (slot->localVersion != stamp) {
      slot->local = LocalMatrix(t);
      slot->localVersion = stamp;
    }
    return slot->local;
  }

 private:
  PixelRect ClipOf(const Unit& u, const Affine& m, Rect r) {
    const Vector3 corners[4] = {m.Point({r.xMin(), r.yMin(), 0}), m.Point({r.xMin(), r.yMax(), 0}),
                                m.Point({r.xMax(), r.yMax(), 0}), m.Point({r.xMax(), r.yMin(), 0})};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
      const Vector2 p = Project(u, u.camera, c);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    return ToPixels(x0, y0, x1, y1);
  }

  void Add(const Graphic* g, const CanvasRenderer* cr, const Affine& m, PixelRect clip, float alpha, std::uint8_t stencil,
           StencilOp op, bool colorWrite, bool draw = true) {
    Color tint = Color::white();
    if (cr != nullptr) tint = cr->GetColor();
    tint.a *= alpha;
    m_S.items.push_back({g->WeakId(), m, clip, tint, stencil, op, colorWrite, draw});
  }

  State& m_S;
};

void Collect(State& s) {
  s.units.clear();
  s.items.clear();
  for (const Registered& r : s.canvases) {
    Canvas* c = r.canvas;
    if (!c->isActiveAndEnabled() || !c->isSortingRoot()) continue;
    if (!c->isRootCanvas() && !c->overrideSorting()) continue;
    Canvas* root = c->rootCanvas();
    RenderMode mode = root->renderMode();
    Camera* camera = mode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
    if (mode == RenderMode::ScreenSpaceCamera && (camera == nullptr || !camera->isActiveAndEnabled())) {
      mode = RenderMode::ScreenSpaceOverlay;
      camera = nullptr;
    }
    if (mode == RenderMode::WorldSpace && camera == nullptr) camera = Camera::main();
    s.units.push_back({c, mode, camera, c->sortingOrder(), r.seq, 0, 0});
  }
  StableSort(s.units, [](const Unit& a, const Unit& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  Collector collector(s);
  for (Unit& u : s.units) {
    u.firstItem = s.items.size();
    Canvas* root = u.canvas->rootCanvas();
    // The unit's own transform, relative to the root canvas for nested ones.
    Affine m = u.mode == RenderMode::WorldSpace ? Affine::TRS(root->transform()->position(), root->transform()->rotation(),
                                                              root->transform()->lossyScale())
                                                : ScreenMap(root, u.camera);
    if (u.canvas != root) {
      // Path from the root down to the nested canvas (at most a few levels; no allocation).
      const Transform* path[64];
      int n = 0;
      for (const Transform* t = u.canvas->transform(); t != nullptr && t != root->transform() && n < 64; t = t->parent())
        path[n++] = t;
      for (int i = n - 1; i >= 0; --i) m = m * LocalMatrix(path[i]);
    }
    PixelRect clip = kNoClip;
    if (u.mode == RenderMode::ScreenSpaceCamera && u.camera != nullptr) {
      const Rect p = u.camera->pixelRect();
      clip = ToPixels(p.xMin(), p.yMin(), p.xMax(), p.yMax());
    }
    if (u.canvas->sceneObject()->activeInHierarchy())
      collector.Walk(u, u.canvas->transform(), collector.SlotsOf(u.canvas->sceneObject()), {m, clip, 1.0f, 0});
    u.endItem = s.items.size();
  }
}

bool UnitForCamera(const Unit& u, const Camera* camera) {
  const int layer = u.canvas->sceneObject()->layer();
  if (camera == nullptr) return u.mode == RenderMode::ScreenSpaceOverlay;
  if (u.mode == RenderMode::ScreenSpaceCamera) return u.camera == camera && camera->SeesLayer(layer);
  if (u.mode == RenderMode::WorldSpace) return camera->SeesLayer(layer);
  return false;
}

Graphic* Resolve(const Item& it) { return static_cast<Graphic*>(ObjectDB::Resolve(it.graphic)); }

// Adds the item's graphic `g` (resolved) to the drawn list.
void NoteDrawn(State& s, Graphic* g, const Item& it, const Unit& u, Camera* camera, std::size_t firstIndex) {
  if (!it.draw || g == nullptr) return;
  if (s.drawnCount == s.drawn.size()) s.drawn.resize(std::max<std::size_t>(16, s.drawn.size() * 2));
  // A still screen notes what it noted last step: only what differs is assigned.
  DrawnGraphic& d = s.drawn[s.drawnCount];
  if (d.graphic.Id() != g->WeakId()) d.graphic = g;
  if (d.canvas.Id() != u.canvas->WeakId()) d.canvas = u.canvas;
  if (camera == nullptr ? static_cast<bool>(d.camera.Id()) : d.camera.Id() != camera->WeakId()) d.camera = camera;
  d.firstIndex = static_cast<std::uint32_t>(firstIndex);
  g->SetDrawDepth(static_cast<int>(s.drawnCount));
  ++s.drawnCount;
}

// False: the item draws nothing (gone, empty, or fully transparent without a stencil change).
bool Prepare(const Item& it, PixelRect viewport, Prepared& p) {
  Graphic* g = Resolve(it);
  p.graphic = g;
  if (g == nullptr) return false;
  const VertexHelper& mesh = std::as_const(*g).mesh();
  if (mesh.vertices().empty() || mesh.indices().empty()) return false;
  if (it.colorWrite && it.tint.a <= 0 && it.stencilOp == StencilOp::Keep) return false;
  p.vertices = &mesh.vertices();
  p.indices = &mesh.indices();
  DrawState& state = p.state;
  state.clip = it.clip.Intersect(viewport);
  state.stencilRef = it.stencilRef;
  state.stencilOp = it.stencilOp;
  state.colorWrite = it.colorWrite;
  if (const Texture* tex = g->mainTexture()) state.texture = tex->WeakId();
  const Material* material = g->materialForRendering();
  if (material != nullptr) state.material = material->WeakId();
  // Without a material the state's parameters stay as made (what the effects give for none).
  if (material != nullptr) {
    state.effect = ShaderEffects::Of(material, state.params);
    p.defaultParams = false;
  }
  // A material's tiling of its main texture moves the texture coordinates.
  p.tiled = material != nullptr && material->HasTextureTiling(Material::kMainTexture);
  if (p.tiled) {
    p.uvScale = material->mainTextureScale();
    p.uvOffset = material->mainTextureOffset();
  }
  return true;
}

// Writes a prepared item's vertices and indices (relative to `base`).
void Write(const Prepared& p, const Item& it, const Unit& u, Camera* camera, DrawVertex* v, std::uint32_t* out,
           std::uint32_t base) {
  const auto& verts = *p.vertices;
  const auto& idx = *p.indices;
  const bool tiled = p.tiled;
  const Vector2 uvScale = p.uvScale, uvOffset = p.uvOffset;
  // The tint in 0..256 steps per channel (256: unchanged), applied in integers.
  auto step = [](float f) {
    return f >= 1.0f ? 256u : static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f));
  };
  const std::uint32_t tr = step(it.tint.r), tg = step(it.tint.g), tb = step(it.tint.b), ta = step(it.tint.a);
  const bool plain = tr == 256 && tg == 256 && tb == 256 && ta == 256;
  const std::size_t n = verts.size();
  const UIVertex* __restrict src = verts.data();
  DrawVertex* __restrict dst = v;
  const auto tintOf = [tr, tg, tb, ta](Color32 c) {
    return Color32{static_cast<std::uint8_t>((c.r * tr + 128) >> 8), static_cast<std::uint8_t>((c.g * tg + 128) >> 8),
                   static_cast<std::uint8_t>((c.b * tb + 128) >> 8), static_cast<std::uint8_t>((c.a * ta + 128) >> 8)};
  };
  if (u.mode != RenderMode::WorldSpace) {
    // Screen canvases: one affine map to pixels; the common untinted, untiled form in a
    // loop of its own.
    const Affine& m = it.toSpace;
    const float ax = m.cx.x, ay = m.cx.y, bx = m.cy.x, by = m.cy.y, cx = m.cz.x, cy = m.cz.y, tx = m.t.x, ty = m.t.y;
    if (plain && !tiled) {
      for (std::size_t i = 0; i < n; ++i) {
        const Vector3 q = src[i].position;
        dst[i] = {{ax * q.x + bx * q.y + cx * q.z + tx, ay * q.x + by * q.y + cy * q.z + ty}, src[i].uv0, src[i].color};
      }
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        const Vector3 q = src[i].position;
        const Vector2 uv = src[i].uv0;
        dst[i] = {{ax * q.x + bx * q.y + cx * q.z + tx, ay * q.x + by * q.y + cy * q.z + ty},
                  tiled ? Vector2{uv.x * uvScale.x + uvOffset.x, uv.y * uvScale.y + uvOffset.y} : uv,
                  plain ? src[i].color : tintOf(src[i].color)};
      }
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const UIVertex& sv = src[i];
      dst[i] = {Project(u, camera, it.toSpace.Point(sv.position)),
                tiled ? Vector2{sv.uv0.x * uvScale.x + uvOffset.x, sv.uv0.y * uvScale.y + uvOffset.y} : sv.uv0,
                plain ? sv.color : tintOf(sv.color)};
    }
  }
  const std::uint32_t count = static_cast<std::uint32_t>(n);
  const std::uint32_t* __restrict in = idx.data();
  std::uint32_t* __restrict outIdx = out;
  const std::size_t indexCount = idx.size();
  for (std::size_t i = 0; i < indexCount; ++i) outIdx[i] = base + (in[i] < count ? in[i] : 0);
}

// Returns the item's graphic (null: gone).
Graphic* EmitItem(DrawList& list, const Item& it, const Unit& u, Camera* camera, PixelRect viewport,
                  Emitted* note = nullptr, std::vector<EffectParams>* noteParams = nullptr) {
  Prepared p;
  if (!Prepare(it, viewport, p)) {
    if (note != nullptr) note->drawn = false;
    return p.graphic;
  }
  std::uint32_t* out = nullptr;
  std::uint32_t base = 0;
  const int vertexCount = static_cast<int>(p.vertices->size()), indexCount = static_cast<int>(p.indices->size());
  DrawVertex* v = list.Reserve(p.state, vertexCount, indexCount, out, base);
  Write(p, it, u, camera, v, out, base);
  if (note != nullptr) {
    note->drawn = true;
    note->NoteState(p.state, p.defaultParams, *noteParams);
    note->firstVertex = base;
    note->vertexCount = static_cast<std::uint32_t>(vertexCount);
    note->firstIndex = static_cast<std::uint32_t>(out - list.indexAt(0));
    note->indexCount = static_cast<std::uint32_t>(indexCount);
    note->Note(it, p);
  }
  return p.graphic;
}

// The sprite renderers a camera sees, by sorting order (creation order among equals).
void CollectSprites(State& s, const Camera* camera) {
  s.sprites.clear();
  for (SpriteRenderer* r : SpriteRenderer::all()) {
    const SceneObject* o = r->sceneObject();
    if (o == nullptr || !o->activeInHierarchy() || r->sprite() == nullptr || !camera->SeesLayer(o->layer())) continue;
    s.sprites.push_back(r);
  }
  StableSort(s.sprites, [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder() < b->sortingOrder(); });
}

// One sprite as a quad: its rectangle at its pixels per unit around its pivot, in the
// renderer's transform, projected by the camera.
void EmitSprite(DrawList& list, const SpriteRenderer& r, const Camera* camera, PixelRect viewport) {
  const Sprite* sprite = r.sprite();
  const Color tint = r.color();
  if (tint.a <= 0) return;
  const float ppu = sprite->pixelsPerUnit();
  const Rect rect = sprite->rect();
  const Vector2 pivot = sprite->pivot();
  const float x0 = -pivot.x / ppu, y0 = -pivot.y / ppu;
  const float x1 = (rect.width - pivot.x) / ppu, y1 = (rect.height - pivot.y) / ppu;
  const Vector4 uv = sprite->uv();
  DrawState state;
  if (const Texture* tex = sprite->texture()) state.texture = tex->WeakId();
  const Material* material = r.material();
  if (material != nullptr) state.material = material->WeakId();
  state.effect = ShaderEffects::Of(material, state.params);
  state.clip = viewport;
  std::uint32_t* out = nullptr;
  std::uint32_t base = 0;
  DrawVertex* v = list.Reserve(state, 4, 6, out, base);
  const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  const Color32 color = Color32::From(tint);
  const Transform* t = r.transform();
  for (int i = 0; i < 4; ++i)
    v[i] = {static_cast<Vector2>(camera->WorldToScreenPoint(t->TransformPoint(local[i]))), uvs[i], color};
  const std::uint32_t quad[6] = {0, 1, 2, 2, 3, 0};
  for (int i = 0; i < 6; ++i) out[i] = base + quad[i];
}

void EmitCamera(State& s, DrawList& list, Camera* camera, bool noteDrawn) {
  const Rect pr = camera->pixelRect();
  const PixelRect viewport = ToPixels(pr.xMin(), pr.yMin(), pr.xMax(), pr.yMax());
  if (camera->clearFlags() == CameraClearFlags::SolidColor || camera->clearFlags() == CameraClearFlags::Skybox)
    list.AddClear(camera->backgroundColor(), viewport);
  // Sprites go in among the camera's canvases by sorting order, before canvases of the same order.
  CollectSprites(s, camera);
  std::size_t nextSprite = 0;
  for (const Unit& u : s.units) {
    if (!UnitForCamera(u, camera)) continue;
    for (; nextSprite < s.sprites.size() && s.sprites[nextSprite]->sortingOrder() <= u.order; ++nextSprite)
      EmitSprite(list, *s.sprites[nextSprite], camera, viewport);
    for (std::size_t i = u.firstItem; i < u.endItem; ++i) {
      const std::size_t first = list.indices().size();
      EmitItem(list, s.items[i], u, camera, viewport);
      if (noteDrawn) NoteDrawn(s, Resolve(s.items[i]), s.items[i], u, camera, first);
    }
  }
  for (; nextSprite < s.sprites.size(); ++nextSprite) EmitSprite(list, *s.sprites[nextSprite], camera, viewport);
}

bool HasCommandBuffers(const Camera* camera) {
  for (const auto& b : camera->commandBuffers())
    if (b) return true;
  return false;
}

void ExecuteCommandBuffers(const Camera* camera, RenderTexture& frame) {
  for (const auto& b : camera->commandBuffers())
    if (CommandBuffer* buffer = b.Get()) buffer->Execute(frame);
}

// A screen camera's finished frame is the screen's list so far, drawn on the CPU.
void RunCommandBuffers(State& s, Camera* camera) {
  if (!HasCommandBuffers(camera)) return;
  const int w = s.screen.width(), h = s.screen.height();
  RenderTexture* frame = s.frame.Get();
  if (frame == nullptr || frame->width() != w || frame->height() != h) {
    if (frame != nullptr) Object::DestroyImmediate(frame);
    frame = RenderTexture::Create(w, h);
    frame->setName("frame");
    s.frame = frame;
  }
  frame->EnsureCreated();
  std::fill(frame->mutablePixels().begin(), frame->mutablePixels().end(), Color32{});
  std::fill(frame->stencil().begin(), frame->stencil().end(), std::uint8_t{0});
  SoftwareRasterizer::Render(s.screen, *frame);
  ExecuteCommandBuffers(camera, *frame);
}

// Empties the drawn list from `from` on.
void ClearDrawn(State& s, std::size_t from = 0) {
  for (std::size_t i = from; i < s.drawn.size(); ++i) {
    if (!s.drawn[i].graphic.Id() && !s.drawn[i].canvas.Id() && !s.drawn[i].camera.Id()) break;
    s.drawn[i].graphic = nullptr;
    s.drawn[i].canvas = nullptr;
    s.drawn[i].camera = nullptr;
  }
  s.drawnCount = std::min(s.drawnCount, from);
}

// A camera with a target texture draws into it on the CPU, then runs its command lists.
void RenderToTarget(State& s, Camera* camera) {
  RenderTexture* target = camera->targetTexture();
  s.scratch.Reset(target->width(), target->height());
  EmitCamera(s, s.scratch, camera, false);
  SoftwareRasterizer::Render(s.scratch, *target);
  ExecuteCommandBuffers(camera, *target);
}

// The screen's list when only overlays draw on it: the clear, then every overlay item, each
// noted for RefreshOverlays.
void EmitOverlays(State& s) {
  s.screen.Reset(Screen::width(), Screen::height());
  s.screen.AddClear(Color::black(), s.screen.fullRect());
  s.emitted.clear();
  s.emittedParams.clear();
  for (const Unit& u : s.units) {
    if (u.mode != RenderMode::ScreenSpaceOverlay) continue;
    for (std::size_t i = u.firstItem; i < u.endItem; ++i) {
      s.emitted.emplace_back();
      const std::size_t first = s.screen.indices().size();
      Graphic* g = EmitItem(s.screen, s.items[i], u, nullptr, s.screen.fullRect(), &s.emitted.back(), &s.emittedParams);
      NoteDrawn(s, g, s.items[i], u, nullptr, first);
    }
  }
  s.emittedValid = true;
}

// Brings the last step's overlay list up to date in place: true when every item draws as
// many vertices and indices under the same state as it did (so that the commands hold), the
// items whose mesh, transform, tint or tiling changed written again. False: nothing to rely
// on; the list is built anew.
bool RefreshOverlays(State& s) {
  if (!s.emittedValid || s.screen.width() != Screen::width() || s.screen.height() != Screen::height()) return false;
  const PixelRect viewport = s.screen.fullRect();
  std::size_t k = 0;
  for (const Unit& u : s.units) {
    if (u.mode != RenderMode::ScreenSpaceOverlay) continue;
    for (std::size_t i = u.firstItem; i < u.endItem; ++i, ++k) {
      if (k == s.emitted.size()) return false;
      Emitted& e = s.emitted[k];
      const Item& it = s.items[i];
      Prepared p;
      if (!Prepare(it, viewport, p)) {
        if (e.drawn) return false;
        NoteDrawn(s, p.graphic, it, u, nullptr, e.firstIndex);
        continue;
      }
      if (!e.drawn || e.vertexCount != p.vertices->size() || e.indexCount != p.indices->size() ||
          !e.SameState(p.state, p.defaultParams, s.emittedParams))
        return false;
      NoteDrawn(s, p.graphic, it, u, nullptr, e.firstIndex);
      if (e.Same(it, p)) continue;
      Write(p, it, u, nullptr, s.screen.vertexAt(e.firstVertex), s.screen.indexAt(e.firstIndex), e.firstVertex);
      e.Note(it, p);
    }
  }
  return k == s.emitted.size();
}

void SortedCameras(State& s) {
  s.cameras.clear();
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) s.cameras.push_back(c);
  StableSort(s.cameras, [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

}  // namespace

void UIFrame::AddCanvas(Canvas* canvas) {
  auto& s = S();
  Attach(canvas);
  for (const auto& r : s.canvases)
    if (r.canvas == canvas) return;
  s.canvases.push_back({canvas, s.nextSeq++});
}

void UIFrame::RemoveCanvas(Canvas* canvas) {
  Detach(canvas);
  std::erase_if(S().canvases, [canvas](const Registered& r) { return r.canvas == canvas; });
}

void UIFrame::Attach(Component* component) {
  auto& s = S();
  const ObjectId id = component->sceneObject()->WeakId();
  if (id.index >= s.slots.size()) s.slots.resize(std::max<std::size_t>(id.index + 1, s.slots.size() * 2));
  Slots& slot = s.slots[id.index];
  if (slot.generation != id.generation) {
    slot = Slots{};
    slot.generation = id.generation;
  }
  if (auto* g = dynamic_cast<Graphic*>(component); g != nullptr && slot.graphic == nullptr) slot.graphic = g;
  if (auto* m = dynamic_cast<Mask*>(component)) slot.mask = m;
  if (auto* r = dynamic_cast<RectMask2D*>(component)) slot.rectMask = r;
  if (auto* c = dynamic_cast<Canvas*>(component)) slot.canvas = c;
}

void UIFrame::Detach(Component* component) {
  auto& s = S();
  const ObjectId id = component->sceneObject()->WeakId();
  if (id.index >= s.slots.size()) return;
  Slots& slot = s.slots[id.index];
  if (slot.generation != id.generation) return;
  if (slot.graphic == component) slot.graphic = nullptr;
  if (slot.mask == component) slot.mask = nullptr;
  if (slot.rectMask == component) slot.rectMask = nullptr;
  if (slot.canvas == component) slot.canvas = nullptr;
}

void UIFrame::SetLayoutPass(void (*pass)()) { g_LayoutPass = pass; }
void UIFrame::SetLayoutDirtyHandler(void (*handler)(RectTransform*)) { g_LayoutDirty = handler; }
void UIFrame::MarkLayoutDirty(RectTransform* rect) {
  if (g_LayoutDirty != nullptr && rect != nullptr) g_LayoutDirty(rect);
}

const DrawList& UIFrame::drawList() { return S().screen; }
std::span<const DrawnGraphic> UIFrame::drawnGraphics() { return {S().drawn.data(), S().drawnCount}; }

std::span<const Rect> UIFrame::drawnHitBounds() {
  auto& s = S();
  if (s.hitVersion == Transform::Version() && s.hitBounds.size() == s.drawnCount) return s.hitBounds;
  constexpr float kFar = 1e30f;
  s.hitBounds.resize(s.drawnCount);
  s.hitSources.resize(s.drawnCount);
  for (std::size_t i = 0; i < s.drawnCount; ++i) {
    State::HitSource& source = s.hitSources[i];
    if (source.Holds(s.drawn[i])) continue;
    source = {};
    const Graphic* g = s.drawn[i].graphic.Get();
    const RectTransform* rt = g != nullptr ? g->rectTransform() : nullptr;
    s.hitBounds[i] = Rect{-kFar, -kFar, 2 * kFar, 2 * kFar};
    Vector3 position, scale;
    if (rt == nullptr || !rt->GetAxisAlignedWorld(position, scale)) continue;
    const Rect r = rt->rect();
    const Vector4 p = g->raycastPadding();
    // Inward padding only narrows the hit area; outward padding widens it.
    const float x0 = position.x + scale.x * (r.xMin() + std::min(p.x, 0.0f));
    const float x1 = position.x + scale.x * (r.xMax() - std::min(p.z, 0.0f));
    const float y0 = position.y + scale.y * (r.yMin() + std::min(p.y, 0.0f));
    const float y1 = position.y + scale.y * (r.yMax() - std::min(p.w, 0.0f));
    // A margin for the rounding of the exact test, which works in the graphic's own space.
    const float mx = 1e-3f * (1.0f + std::fabs(x0) + std::fabs(x1)), my = 1e-3f * (1.0f + std::fabs(y0) + std::fabs(y1));
    const float left = std::min(x0, x1) - mx, bottom = std::min(y0, y1) - my;
    s.hitBounds[i] = {left, bottom, std::max(x0, x1) + mx - left, std::max(y0, y1) + my - bottom};
    source = {g->WeakId(), rt->WeakId(), rt, rt->changeStamp()};
  }
  s.hitVersion = Transform::Version();
  return s.hitBounds;
}

void UIFrame::Run() {
  auto& s = S();
  if (s.running) return;
  s.running = true;
  struct Done {
    State& s;
    ~Done() { s.running = false; }
  } done{s};

  for (std::size_t i = 0; i < s.canvases.size(); ++i) {
    Canvas* c = s.canvases[i].canvas;
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (auto* scaler = c->sceneObject()->GetComponent<CanvasScaler>()) scaler->Handle();
    c->UpdateRootRect();
  }
  if (g_LayoutPass != nullptr) g_LayoutPass();
  Collect(s);
  Canvas::willRenderCanvases().Call();

  // The drawn list is noted again from the start; what is left past its end is cleared after.
  s.drawnCount = 0;
  s.hitVersion = 0;
  struct ClearRest {
    State& s;
    ~ClearRest() { ClearDrawn(s, s.drawnCount); }
  } clearRest{s};
  SortedCameras(s);
  const bool screenCameras =
      std::any_of(s.cameras.begin(), s.cameras.end(), [](const Camera* c) { return c->targetTexture() == nullptr; });
  if (!screenCameras) {
    // Only overlays go on the screen: cameras with targets draw first (they never read the
    // screen's list), and what the overlays drew last step is refilled where it changed.
    for (Camera* camera : s.cameras) RenderToTarget(s, camera);
    if (!RefreshOverlays(s)) {
      ClearDrawn(s);
      EmitOverlays(s);
    }
    return;
  }
  s.emittedValid = false;
  s.screen.Reset(Screen::width(), Screen::height());
  s.screen.AddClear(Color::black(), s.screen.fullRect());
  for (Camera* camera : s.cameras) {
    if (camera->targetTexture() != nullptr) {
      RenderToTarget(s, camera);
      continue;
    }
    EmitCamera(s, s.screen, camera, true);
    RunCommandBuffers(s, camera);
  }
  for (const Unit& u : s.units) {
    if (u.mode != RenderMode::ScreenSpaceOverlay) continue;
    for (std::size_t i = u.firstItem; i < u.endItem; ++i) {
      const std::size_t first = s.screen.indices().size();
      EmitItem(s.screen, s.items[i], u, nullptr, s.screen.fullRect());
      NoteDrawn(s, Resolve(s.items[i]), s.items[i], u, nullptr, first);
    }
  }
}

RenderTexture* UIFrame::RenderBehind(const Graphic* graphic) {
  auto& s = S();
  if (graphic == nullptr) return nullptr;
  for (std::size_t i = 0; i < s.drawnCount; ++i) {
    const DrawnGraphic& d = s.drawn[i];
    if (d.graphic.Get() != graphic) continue;
    // Graphics of a camera with a target texture are not on the screen's list.
    if (const Camera* c = d.camera.Get(); c != nullptr && c->targetTexture() != nullptr) return nullptr;
    s.behind.CopyPrefix(s.screen, d.firstIndex);
    RenderTexture* target = RenderTexture::Create(std::max(s.screen.width(), 1), std::max(s.screen.height(), 1));
    target->setName("behind");
    SoftwareRasterizer::Render(s.behind, *target);
    return target;
  }
  return nullptr;
}

void UIFrame::BuildForCamera(Camera* camera, DrawList& list, int width, int height) {
  auto& s = S();
  // Inside the step (a handler of willRenderCanvases) the collected items are current.
  if (!s.running) Collect(s);
  list.Reset(width, height);
  if (camera != nullptr) EmitCamera(s, list, camera, false);
}

}  // namespace Engine
