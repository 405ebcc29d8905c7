// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "fenlow/runtime/RoutineManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "fenlow/runtime/Singleton.h"
#include "system/Statics.h"

namespace Fenlow {

namespace {
Engine::Ref<RoutineManager> ms_Instance;
System::StaticReset s_routineManagerReset([] { ms_Instance = nullptr; });
}  // namespace

template <class R>
bool detail::RoutineEntry<R>::Terminated() const {
  if (routine == nullptr) return true;
  // An engine object is alive exactly while it is not destroyed.
  if (id) return !Engine::ObjectDB::IsAlive(id);
  if (keep) return !keep->IsAlive();
  const std::shared_ptr<R> locked = weak.lock();
  return !locked || !locked->IsAlive();
}

RoutineManager::RoutineManager() {
  m_UpdateRoutineList.reserve(128);
  m_UpdateSmoothRoutineList.reserve(128);
  m_LateUpdateRoutineList.reserve(128);
}

void RoutineManager::Construct() {
  if (ms_Instance) return;
  auto* object = Engine::SceneObject::Create("RoutineManager");
  Engine::Object::DontDestroyOnLoad(object);
  object->AddComponent<RoutineManager>();
}

RoutineManager* RoutineManager::Instance() { return ms_Instance.Get(); }

void RoutineManager::Awake() {
  if (!ClaimSingleton(ms_Instance, this)) return;
}

void RoutineManager::Add(Pass pass, Entry<IUpdateRoutine> entry) {
  RoutineManager* m = ms_Instance.Get();
  if (m == nullptr || entry.routine == nullptr) return;
  (pass == Pass::Update ? m->m_UpdateRoutineList : m->m_UpdateSmoothRoutineList).push_back(std::move(entry));
}

void RoutineManager::Add(Entry<ILateUpdateRoutine> entry) {
  RoutineManager* m = ms_Instance.Get();
  if (m == nullptr || entry.routine == nullptr) return;
  m->m_LateUpdateRoutineList.push_back(std::move(entry));
}

void RoutineManager::Clear() {
  if (auto* m = ms_Instance.Get()) {
    m->m_UpdateRoutineList.clear();
    m->m_UpdateSmoothRoutineList.clear();
    m->m_LateUpdateRoutineList.clear();
  }
}

int RoutineManager::UpdateCount() { return ms_Instance ? static_cast<int>(ms_Instance->m_UpdateRoutineList.size()) : 0; }
int RoutineManager::UpdateSmoothCount() {
  return ms_Instance ? static_cast<int>(ms_Instance->m_UpdateSmoothRoutineList.size()) : 0;
}
int RoutineManager::LateUpdateCount() {
  return ms_Instance ? static_cast<int>(ms_Instance->m_LateUpdateRoutineList.size()) : 0;
}

template <class R, class Call>
void RoutineManager::RunPass(std::vector<Entry<R>>& list, bool countAfresh, float deltaTime, Call call) {
  // An exception from a routine ends the pass here (the engine logs it); dead entries wait
  // for the next pass that completes.
  bool sawDead = false;
  const std::size_t fixedCount = list.size();
  // Clear() from inside a call shrinks the list under the loop.
  for (std::size_t i = 0; i < (countAfresh ? list.size() : std::min(fixedCount, list.size())); ++i) {
    Entry<R>& entry = list[i];
    // Copy what the call needs: a routine may register others (growing the list) or clear
    // it; a routine held by pointer stays alive until its call returns.
    R* routine = entry.routine;
    if (entry.id) {
      // Engine objects, the common case: a look-up of the id, no reference counting.
      if (!Engine::ObjectDB::IsAlive(entry.id)) {
        sawDead = true;
        continue;
      }
      if (routine->IsRunnable()) call(routine, deltaTime);
      continue;
    }
    if (entry.Terminated()) {
      sawDead = true;
      continue;
    }
    const std::shared_ptr<R> hold = entry.keep ? entry.keep : entry.weak.lock();
    if (routine->IsRunnable()) call(routine, deltaTime);
  }
  if (sawDead) std::erase_if(list, [](const Entry<R>& e) { return e.Terminated(); });
}

void RoutineManager::Update() {
  RunPass(m_UpdateRoutineList, false, Engine::Time::deltaTime(),
          [](IUpdateRoutine* r, float dt) { r->OnUpdate(dt); });
  RunPass(m_UpdateSmoothRoutineList, false, Engine::Time::smoothDeltaTime(),
          [](IUpdateRoutine* r, float dt) { r->OnUpdate(dt); });
}

void RoutineManager::LateUpdate() {
  RunPass(m_LateUpdateRoutineList, true, Engine::Time::deltaTime(),
          [](ILateUpdateRoutine* r, float dt) { r->OnLateUpdate(dt); });
}

}  // namespace Fenlow
