#pragma once
// Tween kinds that drive a transform: anchored position, local position, local rotation,
// local scale and world position.
//
// TweenWorldPosition has no client user yet (screens move objects in local or anchored
// coordinates); only tests reach it.

#include "engine/Transform.h"
#include "fenlow/tween/TweenFromTo.h"

namespace Fenlow {

// The anchored position of the object's RectTransform (added when the object has none).
class TweenAnchoredPosition : public TweenFromTo<TweenAnchoredPosition, Engine::Vector2> {
 public:
  TweenAnchoredPosition() : TweenFromTo(Engine::Vector2::zero(), Engine::Vector2::zero()) {}
  Engine::Vector2 Value() { return CachedRectTransform()->anchoredPosition(); }
  void setValue(Engine::Vector2 value) { CachedRectTransform()->setAnchoredPosition(value); }

 protected:
  void UpdateValue(float progress) override { setValue(m_From * (1.0f - progress) + m_To * progress); }
  void DoOnDestroy() override { m_RectTransform = nullptr; }

 private:
  Engine::RectTransform* CachedRectTransform();
  Engine::Ref<Engine::RectTransform> m_RectTransform;
};

// The local position.
class TweenPosition : public TweenFromTo<TweenPosition, Engine::Vector3> {
 public:
  TweenPosition() : TweenFromTo(Engine::Vector3::zero(), Engine::Vector3::zero()) {}
  Engine::Vector3 Value() { return localPosition(); }
  void setValue(Engine::Vector3 value) { setLocalPosition(value); }

 protected:
  void UpdateValue(float progress) override { setValue(m_From * (1.0f - progress) + m_To * progress); }
};

// The local rotation, from and to Euler angles (degrees). Value is the rotation itself.
// With UsesSlerp the rotation moves along the arc between the two rotations; without, the
// angles are interpolated and turned into a rotation.
class TweenRotation : public TweenFromTo<TweenRotation, Engine::Vector3> {
 public:
  TweenRotation() : TweenFromTo(Engine::Vector3::zero(), Engine::Vector3::zero()) {}
  Engine::Quaternion Value() { return localRotation(); }
  void setValue(Engine::Quaternion value) { setLocalRotation(value); }
  bool UsesSlerp() const { return m_UsesSlerp; }
  void setUsesSlerp(bool value) { m_UsesSlerp = value; }

 protected:
  void UpdateValue(float progress) override;

 private:
  friend class TweenFromTo<TweenRotation, Engine::Vector3>;
  Engine::Vector3 CurrentValue() { return localEulerAngles(); }
  void WriteValue(Engine::Vector3 euler) { setValue(Engine::Quaternion::Euler(euler)); }
  bool m_UsesSlerp = false;
};

// The local scale.
class TweenScale : public TweenFromTo<TweenScale, Engine::Vector3> {
 public:
  TweenScale() : TweenFromTo(Engine::Vector3::zero(), Engine::Vector3::zero()) {}
  Engine::Vector3 Value() { return transform()->localScale(); }
  void setValue(Engine::Vector3 value) { transform()->setLocalScale(value); }

 protected:
  void UpdateValue(float progress) override { setValue(m_From * (1.0f - progress) + m_To * progress); }
};

// The world position, through a Value that subclasses may redefine.
class TweenWorldPosition : public TweenFromTo<TweenWorldPosition, Engine::Vector3> {
 public:
  TweenWorldPosition() : TweenFromTo(Engine::Vector3::zero(), Engine::Vector3::zero()) {}
  virtual Engine::Vector3 Value() { return worldPosition(); }
  virtual void setValue(Engine::Vector3 value) { setWorldPosition(value); }

 protected:
  void UpdateValue(float progress) override { setValue(m_From * (1.0f - progress) + m_To * progress); }
};

}  // namespace Fenlow
