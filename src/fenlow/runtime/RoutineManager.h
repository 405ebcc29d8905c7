#pragma once
// RoutineManager: per-frame and late-frame callbacks of registered routines.
//
// A singleton behaviour on its own scene object ("RoutineManager") kept across scene loads.
// Registration has no removal: a routine leaves its list after the pass that finds it no
// longer alive. Routines that are engine objects are held weakly (a destroyed one is never
// called, even though its memory is gone); other routines are held by the shared pointer
// they were registered with, or, as raw pointers, must outlive their registration.

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "fenlow/runtime/IRoutine.h"

namespace Fenlow {

class RoutineManager final : public Engine::Behaviour {
 public:
  // Creates the manager when none exists.
  static void Construct();
  static RoutineManager* Instance();

  static void Update(IUpdateRoutine* iUpdateRoutine);
  static void Update(std::shared_ptr<IUpdateRoutine> iUpdateRoutine);
  static void UpdateSmooth(IUpdateRoutine* iUpdateRoutine);
  static void UpdateSmooth(std::shared_ptr<IUpdateRoutine> iUpdateRoutine);
  static void LateUpdate(ILateUpdateRoutine* iLateUpdateRoutine);
  static void LateUpdate(std::shared_ptr<ILateUpdateRoutine> iLateUpdateRoutine);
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
  struct Entry {
    R* routine = nullptr;
    Engine::ObjectId id;  // set for engine objects
    std::shared_ptr<R> keep;
    bool Terminated() const;
  };
  template <class R>
  static Entry<R> MakeEntry(R* routine, std::shared_ptr<R> keep);
  template <class R, class Call>
  static void RunPass(std::vector<Entry<R>>& list, bool countAfresh, float deltaTime, Call call);

  std::vector<Entry<IUpdateRoutine>> m_UpdateRoutineList;
  std::vector<Entry<IUpdateRoutine>> m_UpdateSmoothRoutineList;
  std::vector<Entry<ILateUpdateRoutine>> m_LateUpdateRoutineList;
};

}  // namespace Fenlow
