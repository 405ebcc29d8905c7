#pragma once
// RoutineManager: per-frame and late-frame callbacks of registered routines.
//
// A singleton behaviour on its own scene object ("RoutineManager") kept across scene loads.
// Registration has no removal: a routine leaves its list after the pass that finds it no
// longer alive. Only routines whose life can be checked are taken: engine objects (held by
// their id, so a destroyed one is never called even though its memory is gone), routines
// owned through a shared pointer, and routines watched through a weak pointer (dropped once
// it expires). A null or already destroyed routine is ignored.

#include <concepts>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "fenlow/runtime/IRoutine.h"

namespace Fenlow {

namespace detail {

// One registration of a routine of interface R: an engine object (id set), an owned
// routine (keep set) or a watched one (weak set); `routine` is read only after the entry's
// life check.
template <class R>
struct RoutineEntry {
  R* routine = nullptr;
  Engine::ObjectId id;
  std::shared_ptr<R> keep;
  std::weak_ptr<R> weak;
  bool Terminated() const;
};

template <class R, class T>
  requires std::derived_from<T, Engine::EngineObject> && std::derived_from<T, R>
RoutineEntry<R> MakeRoutineEntry(T* routine) {
  RoutineEntry<R> e;
  if (Engine::IsAlive(routine)) {
    e.routine = routine;
    e.id = routine->WeakId();
  }
  return e;
}
template <class R, std::derived_from<R> T>
RoutineEntry<R> MakeRoutineEntry(std::shared_ptr<T> routine) {
  RoutineEntry<R> e;
  e.routine = routine.get();
  e.keep = std::move(routine);
  return e;
}
template <class R, std::derived_from<R> T>
RoutineEntry<R> MakeRoutineEntry(std::weak_ptr<T> routine) {
  RoutineEntry<R> e;
  if (auto locked = routine.lock()) {
    e.routine = locked.get();
    e.weak = std::move(routine);
  }
  return e;
}

// What a registration takes for interface R: a pointer to an engine object implementing R,
// or a shared or weak pointer to any R.
template <class P, class R>
concept RoutineHandle = requires(P p) { MakeRoutineEntry<R>(std::move(p)); };

}  // namespace detail

class RoutineManager final : public Engine::Behaviour {
 public:
  // Creates the manager when none exists.
  static void Construct();
  static RoutineManager* Instance();

  // Each takes what detail::RoutineHandle allows: an engine object, std::shared_ptr (the
  // manager keeps it alive) or std::weak_ptr (dropped once it expires).
  template <detail::RoutineHandle<IUpdateRoutine> P>
  static void Update(P iUpdateRoutine) {
    Add(Pass::Update, detail::MakeRoutineEntry<IUpdateRoutine>(std::move(iUpdateRoutine)));
  }
  template <detail::RoutineHandle<IUpdateRoutine> P>
  static void UpdateSmooth(P iUpdateRoutine) {
    Add(Pass::UpdateSmooth, detail::MakeRoutineEntry<IUpdateRoutine>(std::move(iUpdateRoutine)));
  }
  template <detail::RoutineHandle<ILateUpdateRoutine> P>
  static void LateUpdate(P iLateUpdateRoutine) {
    Add(detail::MakeRoutineEntry<ILateUpdateRoutine>(std::move(iLateUpdateRoutine)));
  }
  static void Clear();

  // Entry counts, for tests and diagnostics.
  static int UpdateCount();
  static int UpdateSmoothCount();
  static int LateUpdateCount();

  RoutineManager();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  template <class R>
  using Entry = detail::RoutineEntry<R>;
  enum class Pass { Update, UpdateSmooth };

  static void Add(Pass pass, Entry<IUpdateRoutine> entry);
  static void Add(Entry<ILateUpdateRoutine> entry);
  template <class R, class Call>
  static void RunPass(std::vector<Entry<R>>& list, bool countAfresh, float deltaTime, Call call);

  std::vector<Entry<IUpdateRoutine>> m_UpdateRoutineList;
  std::vector<Entry<IUpdateRoutine>> m_UpdateSmoothRoutineList;
  std::vector<Entry<ILateUpdateRoutine>> m_LateUpdateRoutineList;
};

}  // namespace Fenlow
