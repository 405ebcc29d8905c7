/*
 * Holds the scene hierarchy and turns each level's local position, rotation and scale into world
 * values, with a rectangle layout on top for UI elements. Setters store local values and mark the
 * level and its subtree stale; the next read works the caches out again, parents first. World
 * setters convert their argument through the parent and end in the local setters. On a
 * RectTransform the local x and y come from the anchored position and the parent's rect, so a
 * layout change moves it without its position being set.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/Lifecycle.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"

namespace Engine {

// The links to parent and children are left out, so a copy starts detached and has to be attached
// by the caller. Its caches start stale and it gets a change stamp of its own.
Transform::Transform(const Transform& other)
    : Component(other),
      m_LocalPosition(other.m_LocalPosition),
      m_LocalRotation(other.m_LocalRotation),
      m_LocalScale(other.m_LocalScale),
      m_EulerHint(other.m_EulerHint),
      m_HasEulerHint(other.m_HasEulerHint),
      m_IsRect(other.m_IsRect) {}

std::unique_ptr<Transform> TransformAccess::CopyLocal(const Transform& source) {
  Transform::Invalidate();
  // Copying by the dynamic type keeps the anchors, pivot and size; a plain Transform copy would
  // slice them off.
  if (const auto* rect = dynamic_cast<const RectTransform*>(&source)) return std::make_unique<RectTransform>(*rect);
  return std::make_unique<Transform>(source);
}

// Expects a child without a parent: it is taken off its scene's root list, but not out of any
// other parent's children. Local values stay as they are, so the child's world place follows from
// the new parent.
void TransformAccess::Attach(Transform* child, Transform* parent) {
  SceneObject* o = child->sceneObject();
  detail::RemoveRoot(o->m_SceneHandle, o);
  child->m_Parent = parent;
  parent->m_Children.push_back(child);
  Transform::Invalidate();
}

// Swaps an object's plain transform for a rectangle one while keeping its place in the hierarchy.
// Anchors, pivot and size start at the RectTransform defaults.
RectTransform* TransformAccess::ReplaceWithRect(SceneObject* object) {
  Transform::Invalidate();
  Transform* old = object->m_Transform;
  auto rect = std::make_unique<RectTransform>();
  rect->m_SceneObject = object;
  rect->m_LocalRotation = old->m_LocalRotation;
  rect->m_LocalScale = old->m_LocalScale;
  rect->m_Parent = old->m_Parent;
  rect->m_Children = old->m_Children;
  auto* r = static_cast<RectTransform*>(ObjectDB::Adopt(std::move(rect)));
  // Replacing the pointer in place keeps the sibling index, which removing and appending would
  // lose.
  if (r->m_Parent != nullptr) std::replace(r->m_Parent->m_Children.begin(), r->m_Parent->m_Children.end(), old, static_cast<Transform*>(r));
  for (Transform* child : r->m_Children) child->m_Parent = r;
  r->StoreLocalPosition(old->m_LocalPosition);  // laid out in the parent it now has
  object->m_Transform = r;
  object->m_Components[0] = r;
  // The links now belong to the new transform, so the old one gives them up before its release.
  // Its local values were read above and must not be needed after this.
  old->m_Parent = nullptr;
  old->m_Children.clear();
  ObjectDB::Release(old->WeakId());
  return r;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A destroyed parent counts as none, so the object moves to the top level.
  if (parent != nullptr && !IsAlive(parent)) parent = nullptr;
  if (parent == m_Parent) return;
  // A cycle would leave root(), IsChildOf and MarkChanged walking without end.
  if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
    Log::Error("Cannot make an object a child of itself or of its own descendant.");
    return;
  }
  // World values are copied out before the links change, because afterwards they would be worked
  // out under the new parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  SceneObject* o = sceneObject();
  // Also read before unlinking: an object that becomes top-level joins the scene its old root was
  // in.
  const int sceneHandle = root()->sceneObject()->m_SceneHandle;

  if (m_Parent != nullptr) {
    auto& kids = m_Parent->m_Children;
    kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  } else {
    detail::RemoveRoot(o->m_SceneHandle, o);
  }
  m_Parent = parent;
  MarkChanged();
  if (parent != nullptr) {
    parent->m_Children.push_back(this);
  } else {
    o->m_SceneHandle = sceneHandle;
    detail::AddRoot(sceneHandle, o);
  }
  if (worldPositionStays) {
    // Position and rotation are converted through the new parent, so this must follow the
    // relinking. Without worldPositionStays the local values stay, and for a rectangle the
    // anchored position does.
    setPosition(worldPos);
    setRotation(worldRot);
    const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
    const auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    // Undoes the per-axis product in lossyScale: a world scale of 2 under a parent scale of 4
    // becomes 0.5. An axis on which the parent's scale is 0 becomes 0, as no factor could restore
    // it.
    m_LocalScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)};
    MarkChanged();
  }
  Lifecycle::RefreshActive(o);
}

// Clears the caches of this level and all its descendants and gives them one common stamp. The
// stamp comes from the counter the epochs use, so it is above the current epoch and changeStamp()
// returns it until the next change.
void Transform::MarkChanged() {
  const std::uint64_t stamp = NextStamp();
  // Every level below is marked too: what it derives from its parent changes with it.
  const auto mark = [stamp](auto& self, Transform* t) -> void {
    t->m_Stamp = stamp;
    // Zero never equals an epoch, since those start at 1.
    t->m_WorldVersion.Clear();
    if (t->m_IsRect) static_cast<RectTransform*>(t)->m_RectVersion.Clear();
    for (Transform* child : t->m_Children) self(self, child);
  };
  mark(mark, this);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->m_Parent != nullptr) t = t->m_Parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw System::ArgumentOutOfRangeException("Transform child out of bounds");
  return m_Children[static_cast<std::size_t>(index)];
}

// A top-level object reports 0 whatever its place among the scene's roots.
int Transform::GetSiblingIndex() const {
  if (m_Parent == nullptr) return 0;
  const auto& kids = m_Parent->m_Children;
  return static_cast<int>(std::find(kids.begin(), kids.end(), this) - kids.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (m_Parent == nullptr) return;
  auto& kids = m_Parent->m_Children;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  // The object is already out of the list, so size() is the last valid slot. With A, B, C, moving
  // A to index 1 gives B, A, C, and any larger index puts it at the end. Sibling order enters no
  // derived value, so nothing is marked stale.
  const int clamped = std::clamp(index, 0, static_cast<int>(kids.size()));
  kids.insert(kids.begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// An object counts as a child of itself here; SetParent relies on that to refuse self-parenting.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t != nullptr; t = t->m_Parent)
    if (t == other) return true;
  return false;
}

// An empty path returns this transform. At each level the first child of the given name is taken
// without going back, so with two children "a" the path "a/b" searches only the first one.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current != nullptr) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->m_Children)
      if (child->sceneObject()->name() == name) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

void Transform::setLocalRotation(Quaternion q) {
  // Dropped even if the rotation turns out equal: the angles last set no longer describe what the
  // caller asked for.
  m_HasEulerHint = false;
  // The same rotation again leaves every derived value as it is.
  if (m_LocalRotation == q) return;
  m_LocalRotation = q;
  MarkChanged();
}

Vector3 Transform::localEulerAngles() const {
  if (m_HasEulerHint) return m_EulerHint;
  return m_LocalRotation.eulerAngles();
}

void Transform::setLocalEulerAngles(Vector3 e) {
  m_LocalRotation = Quaternion::Euler(e);
  // Keeps the triple as set, wrapped to one turn (370 reads back as 10), because the quaternion
  // alone could yield a different triple for the same rotation.
  m_EulerHint = {Mathf::Repeat360(e.x), Mathf::Repeat360(e.y), Mathf::Repeat360(e.z)};
  m_HasEulerHint = true;
  MarkChanged();
}

// Fills the cache of this level from its own local values and its parent's cache. It runs inside
// const lookups and writes mutable members, so even plain reads change the object.
const Transform::WorldValues& Transform::UpdateWorld() const {
  WorldValues& w = m_World;
  // For a rectangle this call runs the layout, so the cached value already includes anchors and
  // parent size.
  w.localPosition = localPosition();
  w.rotated = !(m_LocalRotation == Quaternion::identity());
  // Most levels are not rotated: their rotations are the parent's, with no products to work out.
  w.localInverse = w.rotated ? m_LocalRotation.Inverse() : Quaternion::identity();
  w.plain = !w.rotated && m_LocalScale == Vector3::one();
  if (m_Parent == nullptr) {
    w.axisAligned = !w.rotated;
    w.rotation = m_LocalRotation;
    w.inverseRotation = w.localInverse;
    w.lossyScale = m_LocalScale;
    w.position = w.localPosition;
  } else {
    // World() brings the parent up to date first, and so on up to the root; only stale levels do
    // any work.
    const WorldValues& p = m_Parent->World();
    w.axisAligned = !w.rotated && p.axisAligned;
    w.rotation = w.rotated ? p.rotation * m_LocalRotation : p.rotation;
    w.inverseRotation = w.rotated ? w.rotation.Inverse() : p.inverseRotation;
    // Scales multiply axis by axis without regard to rotation, so below a rotated and unevenly
    // scaled level this is only an approximation of the true shape.
    w.lossyScale = Vector3::Scale(p.lossyScale, m_LocalScale);
    w.position = m_Parent->TransformPoint(w.localPosition);
  }
  m_WorldVersion.Set();
  return w;
}

Vector3 Transform::position() const { return World().position; }

void Transform::setPosition(Vector3 world) {
  setLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return World().rotation; }

void Transform::setRotation(Quaternion world) {
  // World rotation is parent times local, so the parent's inverse goes on the left to leave the
  // local part.
  setLocalRotation(m_Parent != nullptr ? m_Parent->World().inverseRotation * world : world);
}

Vector3 Transform::lossyScale() const { return World().lossyScale; }

bool Transform::GetAxisAlignedWorld(Vector3& position, Vector3& scale) const {
  const WorldValues& w = World();
  position = w.position;
  scale = w.lossyScale;
  return w.axisAligned;
}

// Points go level by level, so that a point's rounding does not depend on the depth of the
// tree; the levels' derived values are cached.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
    const WorldValues& w = t->World();
    if (w.plain) {
      p += w.localPosition;
      continue;
    }
    const Vector3 scaled = Vector3::Scale(t->m_LocalScale, p);
    // The order is scale, rotate, move. An unrotated level at x = 5 with scale 2 takes local x = 1
    // to 7 in its parent.
    p = (w.rotated ? t->m_LocalRotation * scaled : scaled) + w.localPosition;
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldValues& w = World();
  // Recursion undoes the outermost level first, then this level's move, rotation and scale in
  // reverse order: 7 becomes 2, then 1, for a level at 5 with scale 2. An axis of scale 0 returns
  // 0, since its original value is lost.
  const Vector3 inParent = m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world;
  const Vector3 offset = inParent - w.localPosition;
  if (w.plain) return offset;
  const Vector3 unrotated = w.rotated ? w.localInverse * offset : offset;
  const auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(unrotated.x, m_LocalScale.x), div(unrotated.y, m_LocalScale.y), div(unrotated.z, m_LocalScale.z)};
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  const Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left to turn about the fixed ones.
    setLocalRotation(m_LocalRotation * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self) {
    setLocalRotation(m_LocalRotation * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // The offset is rotated but not scaled, so its length is in world units even under a scaled
    // parent.
    setPosition(position() + rotation() * translation);
  } else {
    setPosition(position() + translation);
  }
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target == nullptr) return;
  LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 dir = worldPosition - position();
  // A target at nearly the same point gives no usable direction, so the rotation is left alone.
  if (dir.magnitude() < 1e-6f) return;
  setRotation(Quaternion::LookRotation(dir, worldUp));
}

// ---------------------------------------------------------------------------------------
// RectTransform

void RectTransform::ComputeRects() const {
  const Transform* p = parent();
  // rect() brings the parent's layout up to date first, so a stale chain is worked out from the
  // top down.
  m_ParentRect = p != nullptr && p->m_IsRect ? static_cast<const RectTransform*>(p)->rect() : Screen::rect();
  // With a parent 800 wide, anchors from 0 to 1 and a size delta of -20, the width is 780. With
  // the pivot at 0.5 the rect then starts at x = -390, which puts the origin on the pivot.
  const Vector2 size = Vector2::Scale(m_ParentRect.size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  m_Rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
  m_RectVersion.Set();
}

Vector2 RectTransform::AnchorReference() const {
  const Rect p = parentRect();
  // Anchors 0.25 to 0.75 with pivot 0 give 0.25; in a parent rect from -400 to 400 the reference
  // lies at x = -200.
  const Vector2 anchor = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
  return p.position() + Vector2::Scale(p.size(), anchor);
}

Vector3 RectTransform::CurrentLocalPosition() const {
  const Vector2 reference = AnchorReference();
  // A moved reference shows that the parent's rect, the anchors or the pivot changed, so x and y
  // are derived afresh. Otherwise the stored pair is returned, free of the rounding that
  // subtracting and adding the reference would bring.
  if (!m_LocalCacheValid || !(reference == m_LocalReference)) {
    m_LocalXY = reference + m_AnchoredPosition;
    m_LocalReference = reference;
    m_LocalCacheValid = true;
  }
  return {m_LocalXY.x, m_LocalXY.y, m_LocalPosition.z};
}

void RectTransform::StoreLocalPosition(Vector3 v) {
  const Vector2 reference = AnchorReference();
  m_LocalXY = {v.x, v.y};
  m_LocalReference = reference;
  m_LocalCacheValid = true;
  // Setting x = 130 with the reference at 100 stores an anchored x of 30, which later layout
  // changes then build on.
  m_AnchoredPosition = m_LocalXY - reference;
  m_LocalPosition.z = v.z;
  MarkChanged();
}

Vector2 RectTransform::offsetMin() const { return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot); }

Vector2 RectTransform::offsetMax() const {
  return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::setOffsetMin(Vector2 v) {
  const Vector2 shift = v - offsetMin();
  setSizeDelta(m_SizeDelta - shift);
  // The pivot's share keeps the opposite edge still. With size 100, pivot 0.5 and anchored 0,
  // moving the minimum from -50 to -30 gives size 80 and anchored 10, and the maximum stays at 10
  // + 40 = 50.
  setAnchoredPosition(m_AnchoredPosition + Vector2::Scale(shift, Vector2::one() - m_Pivot));
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 shift = v - offsetMax();
  setSizeDelta(m_SizeDelta + shift);
  // The mirror case: growing the maximum from 50 to 70 gives size 120 and anchored 10, so the
  // minimum stays at 10 - 60 = -50.
  setAnchoredPosition(m_AnchoredPosition + Vector2::Scale(shift, m_Pivot));
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  GetLocalCorners(corners);
  // Each corner is transformed on its own, so the result also fits a rotated element; the order
  // still refers to the element's own sides.
  for (Vector3& c : corners) c = TransformPoint(c);
}

}  // namespace Engine
