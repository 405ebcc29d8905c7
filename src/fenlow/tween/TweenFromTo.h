#pragma once
// Shared part of the tween kinds: the From and To values, the commands that copy between
// them and the driven value, and the cache of the component a kind drives.

#include <string>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/tween/TweenBase.h"
#include "system/Exceptions.h"

namespace Fenlow {

// Derived provides Value() and setValue(T); it may hide CurrentValue() and WriteValue(T)
// where the From and To values are not the driven value itself (rotation).
template <class Derived, class T>
class TweenFromTo : public TweenBase {
 public:
  T From() const { return m_From; }
  void setFrom(T value) { m_From = value; }
  T To() const { return m_To; }
  void setTo(T value) { m_To = value; }

  void SetBeginFromCurrentValue() override { m_From = Self().CurrentValue(); }
  void SetEndToCurrentValue() override { m_To = Self().CurrentValue(); }
  // Write From or To to the driven value.
  void SetCurrentValueToBegin() { Self().WriteValue(m_From); }
  void SetCurrentValueToEnd() { Self().WriteValue(m_To); }

 protected:
  TweenFromTo(T from, T to) : m_From(from), m_To(to) {}

  T CurrentValue() { return Self().Value(); }
  void WriteValue(T value) { Self().setValue(value); }

  T m_From;
  T m_To;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

namespace detail {

// A component of the tween's own object, looked up again whenever the cached one is gone.
template <class C>
class CachedComponent {
 public:
  C* Get(const Engine::Component* owner) {
    if (!m_Ref) m_Ref = owner->sceneObject()->GetComponent<C>();
    return m_Ref.Get();
  }
  // The component, or NullReferenceException naming what the object lacks.
  C* Require(const Engine::Component* owner, const char* what) {
    if (C* c = Get(owner)) return c;
    throw System::NullReferenceException(std::string("The object \"") + owner->sceneObject()->name() + "\" has no " + what);
  }
  void Drop() { m_Ref = nullptr; }

 private:
  Engine::Ref<C> m_Ref;
};

}  // namespace detail

}  // namespace Fenlow
