/*
 * Keeps a UI element's mesh in step with its rect and colour, answers hit tests and runs colour
 * fades. Setters only raise dirty flags; Rebuild later turns them into vertices through
 * OnPopulateMesh and the object's mesh modifiers. UIFrame knows the graphic from Awake until
 * OnDestroy. Hit tests use the rect and the filters above it, not the mesh, and fades write to the
 * canvas renderer's colour, so neither causes a rebuild.
 */
#include "engine/ui/Graphic.h"

#include <typeinfo>

#include "engine/Renderers.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFrame.h"

namespace Engine {

// Copies the settings only. Mesh, dirty flags, depth, cached renderer id and fade keep their
// initial values, so a copy starts dirty and looks up its own renderer.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      m_Color(other.m_Color),
      m_Material(other.m_Material),
      m_RaycastTarget(other.m_RaycastTarget),
      m_RaycastPadding(other.m_RaycastPadding) {}

void Graphic::Awake() {
  if (sceneObject()->GetComponent<CanvasRenderer>() == nullptr) sceneObject()->AddComponent<CanvasRenderer>();
  UIFrame::Attach(this);
}
void Graphic::OnEnable() { SetAllDirty(); }
void Graphic::OnDisable() {
  m_Depth = -1;
  SetLayoutDirty();
}
void Graphic::OnDestroy() {
  m_Depth = -1;
  UIFrame::Detach(this);
}

void Graphic::setColor(Color c) {
  if (m_Color == c) return;
  m_Color = c;
  SetVerticesDirty();
}

Material* Graphic::material() const { return m_Material.Get(); }
void Graphic::setMaterial(Material* material) {
  m_Material = material;
  SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const {
  Transform* t = transform();
  return t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}
Canvas* Graphic::canvas() const { return Canvas::Of(this); }
CanvasRenderer* Graphic::canvasRenderer() const {
  // The cache holds an id, not a pointer; when it no longer resolves, the component is searched
  // for again.
  if (auto* cached = static_cast<CanvasRenderer*>(ObjectDB::Resolve(m_CanvasRenderer))) return cached;
  CanvasRenderer* cr = sceneObject()->GetComponent<CanvasRenderer>();
  m_CanvasRenderer = cr != nullptr ? cr->WeakId() : ObjectId{};
  return cr;
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetMaterialDirty();
  SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rt = rectTransform()) UIFrame::MarkLayoutDirty(rt);
}

Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rt = rectTransform();
  return rt != nullptr ? rt->rect() : Rect{};
}

void Graphic::Rebuild() {
  // The rect holds while its transform's change stamp does: then it is not read again.
  const RectTransform* rt = rectTransform();
  const std::uint64_t version = rt != nullptr ? rt->changeStamp() : Transform::Version();
  if (!m_VerticesDirty && version == m_RectVersion && !MeshIsStale()) return;
  const Rect r = GetPixelAdjustedRect();
  // Stored before the second exit: an element that moved but kept its rect, say 40 x 20 around its
  // pivot, keeps its mesh and leaves by the first exit next time.
  m_RectVersion = version;
  if (!m_VerticesDirty && r == m_BuiltRect && !MeshIsStale()) return;
  m_Mesh.Clear();
  OnPopulateMesh(m_Mesh);
  // Modifiers run in component order, each on the result of the one before. One that is not a
  // Behaviour has no enabled state and is applied regardless.
  for (Component* c : sceneObject()->components()) {
    auto* modifier = ComponentCast<IMeshModifier>(c);
    if (modifier == nullptr) continue;
    if (auto* b = ComponentCast<Behaviour>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
    modifier->ModifyMesh(m_Mesh);
  }
  ++m_MeshVersion;
  m_BuiltRect = r;
  m_VerticesDirty = false;
  m_MaterialDirty = false;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const Rect r = GetPixelAdjustedRect();
  mesh.AddRect(r.min(), r.max(), {0, 0}, {1, 1}, vertexColor());
}

// The padding shapes the screen bounds the raycasters keep per transform version.
void Graphic::setRaycastPadding(Vector4 v) {
  if (m_RaycastPadding == v) return;
  m_RaycastPadding = v;
  Transform::Invalidate();
}

// Tests the padded rect first, then walks up the parents for filters. The raycastTarget flag is
// not consulted here.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  Vector2 local;
  Vector3 position, scale;
  const bool axisAligned = rt->GetAxisAlignedWorld(position, scale);
  // A graphic scaled to nothing has no area to hit.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  // The zero-scale exit above also keeps these divisions defined. With position 100 and scale 2,
  // screen x 130 becomes local 15.
  if (eventCamera == nullptr && axisAligned) {
    // An overlay graphic without rotation: the screen point maps to its space axis by axis.
    local = {(screenPoint.x - position.x) / scale.x, (screenPoint.y - position.y) / scale.y};
  } else if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) {
    return false;
  }
  const Rect r = rt->rect();
  const Vector4 p = m_RaycastPadding;
  if (local.x < r.xMin() + p.x || local.x > r.xMax() - p.z || local.y < r.yMin() + p.y || local.y > r.yMax() - p.w)
    return false;
  // Filters up to the canvas that sorts this graphic.
  bool groupsCount = true;
  // Starts at the graphic's own object, so its own groups and filters count too.
  for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    // The first component is the transform, none of the kinds looked for.
    const auto& components = t->sceneObject()->components();
    for (std::size_t i = 1; i < components.size(); ++i) {
      Component* c = components[i];
      if (auto* group = ComponentCast<CanvasGroup>(c); group != nullptr && groupsCount) {
        // A group's own blocking is tested before its ignore flag, so an ignoring group still has
        // its say. Masks higher up keep counting after that.
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) groupsCount = false;
      } else if (auto* filter = ComponentCast<ICanvasRaycastFilter>(c)) {
        auto* b = ComponentCast<Behaviour>(c);
        if ((b == nullptr || b->isActiveAndEnabled()) && !filter->IsRaycastLocationValid(screenPoint, eventCamera))
          return false;
      } else if (auto* canvas = ComponentCast<Canvas>(c); canvas != nullptr && canvas->isActiveAndEnabled()) {
        // Only noted here: the object's remaining components are still asked before the walk ends.
        stop = stop || canvas->isSortingRoot();
      }
    }
    if (stop) break;
  }
  return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  CanvasRenderer* cr = canvasRenderer();
  if (cr == nullptr) return;
  const Color from = cr->GetColor();
  Color to = target;
  if (!useAlpha) to.a = from.a;
  // Setting at once also keeps a zero duration out of the division in UpdateCrossFade.
  if (duration <= 0) {
    cr->SetColor(to);
    m_Fade.running = false;
    return;
  }
  // Starts from the colour shown now, so a new fade takes over a running one without a jump.
  m_Fade = {true, ignoreTimeScale, false, from, to, duration, 0};
}

// Takes red, green and blue as they stand, so a colour fade under way stops at its present tint.
void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CanvasRenderer* cr = canvasRenderer();
  if (cr == nullptr) return;
  Color to = cr->GetColor();
  to.a = alpha;
  CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::UpdateCrossFade() {
  if (!m_Fade.running) return;
  CanvasRenderer* cr = canvasRenderer();
  if (cr == nullptr) {
    m_Fade.running = false;
    return;
  }
  m_Fade.elapsed += m_Fade.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The clamp makes the last step land on the target colour even when a frame overshoots the
  // duration.
  const float t = Mathf::Clamp01(m_Fade.elapsed / m_Fade.duration);
  cr->SetColor(Color::Lerp(m_Fade.from, m_Fade.to, t));
  if (t >= 1) m_Fade.running = false;
}

LUMEVA_COMPONENT_DEFINE(Graphic, "", m_Color, m_Material, m_RaycastTarget);

}  // namespace Engine
