#include "fenlow/runtime/RoutineManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "fenlow/runtime/Singleton.h"
#include "system/Statics.h"

namespace Fenlow {

namespace {
Engine::Ref<RoutineManager> ms_Instance;
System::StaticReset s_reset([] { ms_Instance = nullptr; });
}  // namespace

template <class R>
bool RoutineManager::Entry<R>::Terminated() const {
  if (routine == nullptr) return true;
  // An engine object is alive exactly while it is not destroyed.
  if (id) return !Engine::ObjectDB::IsAlive(id);
  return !routine->IsAlive();
}

template <class R>
RoutineManager::Entry<R> RoutineManager::MakeEntry(R* routine, std::shared_ptr<R> keep) {
  Entry<R> e;
  e.routine = routine;
  e.keep = std::move(keep);
  if (routine != nullptr)
    if (const auto* object = dynamic_cast<const Engine::EngineObject*>(routine)) e.id = object->WeakId();
  return e;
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

void RoutineManager::Update(IUpdateRoutine* r) {
  if (auto* m = ms_Instance.Get()) m->m_UpdateRoutineList.push_back(MakeEntry<IUpdateRoutine>(r, nullptr));
}
void RoutineManager::Update(std::shared_ptr<IUpdateRoutine> r) {
  if (auto* m = ms_Instance.Get()) m->m_UpdateRoutineList.push_back(MakeEntry<IUpdateRoutine>(r.get(), r));
}
void RoutineManager::UpdateSmooth(IUpdateRoutine* r) {
  if (auto* m = ms_Instance.Get()) m->m_UpdateSmoothRoutineList.push_back(MakeEntry<IUpdateRoutine>(r, nullptr));
}
void RoutineManager::UpdateSmooth(std::shared_ptr<IUpdateRoutine> r) {
  if (auto* m = ms_Instance.Get()) m->m_UpdateSmoothRoutineList.push_back(MakeEntry<IUpdateRoutine>(r.get(), r));
}
void RoutineManager::LateUpdate(ILateUpdateRoutine* r) {
  if (auto* m = ms_Instance.Get()) m->m_LateUpdateRoutineList.push_back(MakeEntry<ILateUpdateRoutine>(r, nullptr));
}
void RoutineManager::LateUpdate(std::shared_ptr<ILateUpdateRoutine> r) {
  if (auto* m = ms_Instance.Get()) m->m_LateUpdateRoutineList.push_back(MakeEntry<ILateUpdateRoutine>(r.get(), r));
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
  for (std::size_t i = 0; i < (countAfresh ? list.size() : fixedCount); ++i) {
    // Copy the pointer: a routine may register others, growing the list.
    Entry<R>& entry = list[i];
    if (entry.Terminated()) {
      sawDead = true;
      continue;
    }
    R* routine = entry.routine;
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
