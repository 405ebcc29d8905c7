#pragma once
// Transform: position, rotation and scale of a scene object, and the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Hierarchy.
  Transform* parent() const { return m_Parent; }
  // Moves the object under `parent` (null: the top level of its scene), last among the
  // siblings. With worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void setParent(Transform* parent) { SetParent(parent, true); }
  Transform* root() const;
  int childCount() const { return static_cast<int>(m_Children.size()); }
  // Throws ArgumentOutOfRangeException for an index outside 0..childCount-1.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return m_Children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  // A direct or nested child by a "/"-separated path of names.
  Transform* Find(std::string_view path) const;

  // Local values. On a RectTransform the local x and y follow from the anchored position
  // and the layout (see RectTransform).
  Vector3 localPosition() const;
  void setLocalPosition(Vector3 v);
  Quaternion localRotation() const { return m_LocalRotation; }
  void setLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(Vector3 e);
  Vector3 localScale() const { return m_LocalScale; }
  void setLocalScale(Vector3 v) {
    if (m_LocalScale == v) return;
    m_LocalScale = v;
    MarkChanged();
  }

  // World values.
  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  // Whether neither this level nor any above it is rotated; then its world position and
  // lossy scale map local points to world ones axis by axis (both given in one lookup).
  bool GetAxisAlignedWorld(Vector3& position, Vector3& scale) const;
  bool isRect() const { return m_IsRect; }

  // Points go through scale, rotation and position; directions through rotation only.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return World().inverseRotation * world; }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  // Derived values and their invalidation.
  //
  // Each level caches its world values (World()) and a RectTransform its rects; lookups
  // work them out lazily, a level always after its parent, so a current level has current
  // ancestors. A change to one level (a setter given a new value, a new parent) marks that
  // level and everything below it stale and gives each of them a new change stamp
  // (MarkChanged); the rest of the scene keeps its caches, so after a move only the moved
  // subtree is worked out again, each level once. A change that reaches every level at once
  // (the screen size, objects copied or destroyed) starts a new epoch (Invalidate()): every
  // cache worked out before it is stale, and every change stamp reads as new.
  static void Invalidate() { s_Epoch = ++s_Changes; }
  // Changes with every change to any transform (and with every epoch).
  static std::uint64_t Version() { return s_Changes; }
  // Changes whenever this level's local values, world values or rect may have changed: what
  // a consumer derived from them (a mesh, a matrix, screen bounds) under one stamp holds
  // while the stamp does. Read it after reading the values it guards.
  std::uint64_t changeStamp() const { return m_Stamp > s_Epoch ? m_Stamp : s_Epoch; }

  // Rotates by Euler angles about the own axes (Space::Self) or the world axes.
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  // Turns the forward axis towards the target; up defaults to the world's up.
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

 protected:
  struct RectTag {};
  explicit Transform(RectTag) : m_IsRect(true) {}

  // The epoch a cache was worked out in (0: marked stale since); a copy starts stale.
  struct CachedVersion {
    std::uint64_t value = 0;
    CachedVersion() = default;
    CachedVersion(const CachedVersion&) {}
    CachedVersion& operator=(const CachedVersion&) {
      value = 0;
      return *this;
    }
    bool Current() const { return value == s_Epoch; }
    void Set() { value = s_Epoch; }
    void Clear() { value = 0; }
  };
  static inline std::uint64_t s_Changes = 1;
  static inline std::uint64_t s_Epoch = 1;
  static std::uint64_t NextStamp() { return ++s_Changes; }

  // Marks this level and its subtree stale (see Invalidate()).
  void MarkChanged();

 private:
  // Values derived from this level and its ancestors.
  struct WorldValues {
    Vector3 localPosition;
    Quaternion localInverse;
    bool rotated = false;  // the local rotation is not the identity
    bool plain = false;    // not rotated and unit scale: the level only moves points
    bool axisAligned = false;  // neither this level nor an ancestor is rotated
    Quaternion rotation;
    Quaternion inverseRotation;
    Vector3 lossyScale;
    Vector3 position;
  };
  // The cached values while current (most lookups), else worked out again.
  const WorldValues& World() const { return m_WorldVersion.Current() ? m_World : UpdateWorld(); }
  const WorldValues& UpdateWorld() const;

  friend class SceneObject;
  friend class Object;
  friend struct Lifecycle;
  friend struct TransformAccess;
  friend class RectTransform;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale = Vector3::one();
  // Euler angles as last set, returned while the rotation is unchanged.
  Vector3 m_EulerHint;
  bool m_HasEulerHint = false;
  bool m_IsRect = false;
  mutable CachedVersion m_WorldVersion;
  mutable WorldValues m_World;
  // Set by MarkChanged (and when made); see changeStamp().
  std::uint64_t m_Stamp = NextStamp();
};

// Rectangle transform of UI elements.
//
// The rect of an element is laid out in its parent's rect: the parent RectTransform's rect,
// or the screen's rect (Screen::rect()) for an element whose parent is none or a plain
// Transform. Its size is the anchors' share of the parent size plus sizeDelta; the anchor
// reference point is the anchor box interpolated by the pivot; the anchored position is the
// pivot's offset from that point. rect() is in the element's own space, relative to the pivot.
// The anchored position is what is stored: changing anchors, pivot or the parent's size
// moves the local position, and setting the local position sets the anchored position.
class RectTransform : public Transform {
 public:
  RectTransform() : Transform(RectTag{}) {}
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return m_AnchorMin; }
  void setAnchorMin(Vector2 v) {
    if (m_AnchorMin == v) return;
    m_AnchorMin = v;
    MarkChanged();
  }
  Vector2 anchorMax() const { return m_AnchorMax; }
  void setAnchorMax(Vector2 v) {
    if (m_AnchorMax == v) return;
    m_AnchorMax = v;
    MarkChanged();
  }
  Vector2 pivot() const { return m_Pivot; }
  void setPivot(Vector2 v) {
    if (m_Pivot == v) return;
    m_Pivot = v;
    MarkChanged();
  }
  Vector2 anchoredPosition() const { return m_AnchoredPosition; }
  void setAnchoredPosition(Vector2 v) {
    if (m_AnchoredPosition == v) return;
    m_AnchoredPosition = v;
    m_LocalCacheValid = false;
    MarkChanged();
  }
  Vector2 sizeDelta() const { return m_SizeDelta; }
  void setSizeDelta(Vector2 v) {
    if (m_SizeDelta == v) return;
    m_SizeDelta = v;
    MarkChanged();
  }

  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  // Setting one moves that edge only (the opposite edge stays).
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 v);

  // The rect in the element's own space (its origin at the pivot).
  Rect rect() const {
    UpdateRects();
    return m_Rect;
  }
  // The rect the element is laid out in (in the parent's space).
  Rect parentRect() const {
    UpdateRects();
    return m_ParentRect;
  }

  // Corners of rect(): lower left, upper left, upper right, lower right (z = 0), in the
  // element's own space or transformed to world space.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

 private:
  friend class Transform;
  friend struct TransformAccess;
  Vector2 AnchorReference() const;
  Vector3 CurrentLocalPosition() const;
  void StoreLocalPosition(Vector3 v);

  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_AnchoredPosition;
  Vector2 m_SizeDelta{100.0f, 100.0f};
  // Local x and y as last derived, and the anchor reference they were derived for; kept so
  // that a local position reads back exactly as it was set while the layout is unchanged.
  mutable Vector2 m_LocalXY;
  mutable Vector2 m_LocalReference;
  mutable bool m_LocalCacheValid = false;
  // rect() and parentRect() as of m_RectVersion.
  mutable CachedVersion m_RectVersion;
  mutable Rect m_Rect;
  mutable Rect m_ParentRect;
  void UpdateRects() const {
    if (!m_RectVersion.Current()) ComputeRects();
  }
  void ComputeRects() const;
};

inline Vector3 Transform::localPosition() const {
  return m_IsRect ? static_cast<const RectTransform*>(this)->CurrentLocalPosition() : m_LocalPosition;
}

inline void Transform::setLocalPosition(Vector3 v) {
  if (m_IsRect) {
    static_cast<RectTransform*>(this)->StoreLocalPosition(v);
  } else {
    m_LocalPosition = v;
    MarkChanged();
  }
}

}  // namespace Engine

#include "engine/SceneObject.inl"
