#pragma once
// Transform: position, rotation and scale of a scene object, and the hierarchy.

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

  // Local values.
  Vector3 localPosition() const { return m_LocalPosition; }
  void setLocalPosition(Vector3 v) { m_LocalPosition = v; }
  Quaternion localRotation() const { return m_LocalRotation; }
  void setLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(Vector3 e);
  Vector3 localScale() const { return m_LocalScale; }
  void setLocalScale(Vector3 v) { m_LocalScale = v; }

  // World values.
  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  // Rotates by Euler angles about the own axes (Space::Self) or the world axes.
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  // Turns the forward axis towards the target; up defaults to the world's up.
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

 private:
  friend class SceneObject;
  friend class Object;
  friend struct Lifecycle;
  friend struct TransformAccess;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale = Vector3::one();
  // Euler angles as last set, returned while the rotation is unchanged.
  Vector3 m_EulerHint;
  bool m_HasEulerHint = false;
};

// Rectangle transform of UI elements: anchors, pivot, anchored position and size delta.
class RectTransform : public Transform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return m_AnchorMin; }
  void setAnchorMin(Vector2 v) { m_AnchorMin = v; }
  Vector2 anchorMax() const { return m_AnchorMax; }
  void setAnchorMax(Vector2 v) { m_AnchorMax = v; }
  Vector2 pivot() const { return m_Pivot; }
  void setPivot(Vector2 v) { m_Pivot = v; }
  Vector2 anchoredPosition() const { return m_AnchoredPosition; }
  void setAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
  Vector2 sizeDelta() const { return m_SizeDelta; }
  void setSizeDelta(Vector2 v) { m_SizeDelta = v; }

 private:
  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_AnchoredPosition;
  Vector2 m_SizeDelta{100.0f, 100.0f};
};

}  // namespace Engine

#include "engine/SceneObject.inl"
