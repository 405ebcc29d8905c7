#pragma once
// Engine objects and weak references.
//
// Every engine object (scene object, component, asset) lives in one slot of the object
// database. Its ObjectId is the slot index plus the slot's generation; destroying the
// object frees the slot and raises the generation, so every ObjectId and Ref<T> of it tests
// false from then on. Ref<T> is what code keeps across frames; a raw pointer is only valid
// inside the call that obtained it.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "system/Exceptions.h"

namespace Engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend constexpr bool operator==(ObjectId, ObjectId) = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

class EngineObject;

namespace detail {
// The slot table, visible so that lookups inline. Owned by ObjectDB.
struct ObjectSlot {
  EngineObject* object = nullptr;
  std::uint32_t generation = 1;
};
inline std::vector<ObjectSlot> g_ObjectSlots;
}  // namespace detail

// The object database. Main thread only.
class ObjectDB {
 public:
  // Takes ownership of a new object and gives it an id and an instance id.
  static EngineObject* Adopt(std::unique_ptr<EngineObject> object);
  // A slot for an object made later (used while copying object trees).
  static ObjectId Reserve();
  static void Fill(ObjectId reserved, std::unique_ptr<EngineObject> object);
  static EngineObject* Resolve(ObjectId id) noexcept {
    const auto& slots = detail::g_ObjectSlots;
    if (id.index >= slots.size()) return nullptr;
    const detail::ObjectSlot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static bool IsAlive(ObjectId id) noexcept { return Resolve(id) != nullptr; }
  // Frees the object's slot and deletes it (no callbacks; see Object::Destroy).
  static void Release(ObjectId id);
  static std::size_t LiveCount() noexcept;
  // Deletes every object (used by the static reset).
  static void Clear();
};

// Base of all engine objects.
class EngineObject {
 public:
  virtual ~EngineObject() = default;

  // A component's name is its scene object's name.
  virtual const std::string& name() const { return m_Name; }
  virtual void setName(std::string name) { m_Name = std::move(name); }
  // Unique over the process's life (64-bit: it does not wrap).
  std::int64_t GetInstanceID() const { return m_InstanceId; }
  ObjectId WeakId() const { return m_Id; }
  // True between a deferred Destroy and the moment it is carried out.
  bool IsDestroyPending() const { return m_DestroyPending; }
  // Keeps the object across single scene loads (roots only: a child follows its root).
  bool keepAcrossSceneLoads() const { return m_KeepAcrossLoads; }

 protected:
  EngineObject() = default;
  // Copies carry the name only; identity is the copy's own.
  EngineObject(const EngineObject& other) : m_Name(other.m_Name) {}
  EngineObject& operator=(const EngineObject&) = delete;

  // Called once by Object::Destroy before the object is released.
  virtual void DoDestroy() {}

 private:
  friend class ObjectDB;
  friend class Object;
  friend class SceneObject;
  std::string m_Name;
  ObjectId m_Id;
  std::int64_t m_InstanceId = 0;
  bool m_DestroyPending = false;
  bool m_KeepAcrossLoads = false;
};

inline bool IsWeakAlive(ObjectId id) noexcept { return ObjectDB::IsAlive(id); }

// Alive: not null and not destroyed (a pending deferred destroy still counts as alive).
// The pointer must be valid memory: a raw pointer is only good within the call that got it;
// across frames keep a Ref<T>, whose test never touches freed memory.
inline bool IsAlive(const EngineObject* object) noexcept {
  return object != nullptr && ObjectDB::Resolve(object->WeakId()) == object;
}

// Static operations on engine objects.
class Object {
 public:
  // Deferred destroy: carried out after the frame's late callbacks. A second call is a no-op.
  static void Destroy(EngineObject* object);
  // Immediate destroy: callbacks run and the object is gone when this returns.
  static void DestroyImmediate(EngineObject* object);
  // Marks a root scene object (or the root of a component's object) to survive loads.
  static void DontDestroyOnLoad(EngineObject* object);
  // Carries out every pending deferred destroy (the frame loop calls it).
  static void ProcessPendingDestroys();
};

namespace detail {
// While an object tree is being copied, references copied with it are noted so that the
// copy can point them at the copied objects (see Object::Instantiate).
using RefPatch = void (*)(void* ref, EngineObject* target);
struct CloneContext;
extern thread_local CloneContext* t_CloneContext;
void NoteRef(void* ref, RefPatch patch, ObjectId original);
void ForgetRef(void* ref);
}  // namespace detail

// Weak, generation-checked reference to an engine object of type T (T may be an interface
// implemented by engine objects). Tests false once the object is destroyed; -> on a missing
// object throws MissingReferenceException.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) { Assign(object); }  // NOLINT(google-explicit-constructor)
  template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  // Copies and moves may throw: while a tree is being copied they note themselves for
  // redirection (an allocation).
  Ref(const Ref& other) : m_Ptr(other.m_Ptr), m_Id(other.m_Id) { Note(); }
  Ref(Ref&& other) : m_Ptr(other.m_Ptr), m_Id(other.m_Id) { Note(); }
  Ref& operator=(const Ref& other) {
    m_Ptr = other.m_Ptr;
    m_Id = other.m_Id;
    Note();
    return *this;
  }
  Ref& operator=(Ref&& other) { return *this = static_cast<const Ref&>(other); }
  ~Ref() {
    if (detail::t_CloneContext != nullptr) [[unlikely]]
      detail::ForgetRef(this);
  }

  Ref& operator=(T* object) {
    Assign(object);
    return *this;
  }

  T* Get() const noexcept {
    if (!m_Id) return nullptr;
    return ObjectDB::Resolve(m_Id) != nullptr ? m_Ptr : nullptr;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (p == nullptr) ThrowMissing();
    return p;
  }
  T& operator*() const { return *operator->(); }
  ObjectId Id() const noexcept { return m_Id; }

  // Equal when both name the same object or both are missing (C#'s == on engine objects).
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

 private:
  void Note() {
    if (detail::t_CloneContext != nullptr && m_Id) [[unlikely]]
      detail::NoteRef(this, &Patch, m_Id);
  }
  static void Patch(void* ref, EngineObject* target) {
    auto* self = static_cast<Ref*>(ref);
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      self->Assign(static_cast<T*>(target));
    } else {
      self->Assign(dynamic_cast<T*>(target));
    }
  }
  void Assign(T* object) {
    m_Ptr = object;
    if (object == nullptr) {
      m_Id = {};
      return;
    }
    const EngineObject* base = nullptr;
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      base = object;
    } else {
      base = dynamic_cast<const EngineObject*>(object);
    }
    m_Id = base != nullptr ? base->WeakId() : ObjectId{};
    if (!m_Id) m_Ptr = nullptr;
  }
  [[noreturn]] static void ThrowMissing() {
    throw System::MissingReferenceException("The object has been destroyed but you are still trying to access it.");
  }

  T* m_Ptr = nullptr;
  ObjectId m_Id;
};

}  // namespace Engine
