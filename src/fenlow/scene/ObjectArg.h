#pragma once
// ObjectArg<T>: an engine object handed to a scene helper, made from a raw pointer, a Ref<U>
// or nullptr. It tells a missing object (null) from a destroyed one and tests, on every use,
// whether the object is still alive, so a helper never touches an object destroyed during
// its own call. A Ref to a destroyed object is recognised without reading the object's
// memory; a raw pointer must be valid when the argument is made, as everywhere in the engine.
// Const-ness of the pointer is not kept: engine objects are shared handles.

#include <cstddef>
#include <type_traits>

#include "engine/Object.h"
#include "system/Exceptions.h"

namespace Fenlow {

template <class T>
class ObjectArg {
  static_assert(std::is_base_of_v<Engine::EngineObject, T>, "ObjectArg holds engine objects");

 public:
  ObjectArg() = default;
  ObjectArg(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  ObjectArg(const U* object) noexcept  // NOLINT(google-explicit-constructor)
      : m_Ptr(const_cast<U*>(object)), m_Id(object != nullptr ? object->WeakId() : Engine::ObjectId{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  ObjectArg(const Engine::Ref<U>& ref) noexcept  // NOLINT(google-explicit-constructor)
      : m_Ptr(ref.Get()), m_Id(ref.Id()) {}

  // The object while it is alive (a pending deferred destroy still counts as alive), else null.
  T* Get() const noexcept {
    return m_Id && Engine::ObjectDB::Resolve(m_Id) != nullptr ? m_Ptr : nullptr;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  bool IsNull() const noexcept { return !m_Id; }

  // The live object; NullReferenceException for null, MissingReferenceException for a
  // destroyed object.
  T* Demand() const {
    if (T* object = Get()) return object;
    if (!m_Id) throw System::NullReferenceException("Object reference not set to an instance of an object.");
    throw System::MissingReferenceException("The object has been destroyed but you are still trying to access it.");
  }

 private:
  T* m_Ptr = nullptr;
  Engine::ObjectId m_Id;
};

}  // namespace Fenlow
