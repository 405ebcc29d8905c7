// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "engine/EngineCoroutines.h"

#include <algorithm>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Lifecycle.h"
#include "system/Statics.h"

namespace Engine {

namespace {

// Only root is owned; the stack's pointers are borrowed, so a nested enumerator must live until
// its parent is resumed.
struct Routine {
  std::uint64_t id = 0;
  Ref<Behaviour> owner;
  EnumeratorPtr root;
  std::vector<IEnumerator*> stack;  // nested enumerators, innermost last
  EngineCoroutines::Phase phase = EngineCoroutines::Phase::Update;
  AsyncOperation* waitingFor = nullptr;
  bool stopped = false;
  // Set during a step, which keeps Sweep from freeing a routine whose body is executing.
  bool running = false;
};

struct State {
  std::vector<std::unique_ptr<Routine>> routines;
  std::uint64_t nextId = 0;
};

State& S() {
  static State state;
  return state;
}

System::StaticReset s_engineCoroutinesReset([] { S() = State{}; });

// Advances the routine until it waits or ends; false when it has ended.
bool Step(Routine& r) {
  // Entering or leaving a nested enumerator costs no frame: if A yields B, B takes its first step
  // in this same call, and when B ends A resumes at once.
  while (!r.stack.empty()) {
    IEnumerator* top = r.stack.back();
    if (!top->MoveNext()) {
      r.stack.pop_back();
      continue;
    }
    const Yielded y = top->Current();
    r.waitingFor = nullptr;
    switch (y.kind) {
      case Yielded::Kind::Enumerator:
        r.stack.push_back(y.AsEnumerator());
        continue;
      case Yielded::Kind::AsyncOperation:
        r.phase = EngineCoroutines::Phase::Update;
        r.waitingFor = y.AsAsyncOperation();
        return true;
      case Yielded::Kind::Object:
        if (y.Is<WaitForEndOfFrame>()) {
          r.phase = EngineCoroutines::Phase::EndOfFrame;
        } else if (y.Is<WaitForFixedUpdate>()) {
          r.phase = EngineCoroutines::Phase::FixedUpdate;
        } else {
          r.phase = EngineCoroutines::Phase::Update;
        }
        return true;
      case Yielded::Kind::Null:
        r.phase = EngineCoroutines::Phase::Update;
        return true;
    }
  }
  return false;
}

// An exception from the body is logged and ends this routine alone, so the rest of a Resume pass
// goes on.
void RunStep(Routine& r) {
  r.running = true;
  bool alive = false;
  try {
    alive = Step(r);
  } catch (...) {
    Log::Exception(std::current_exception());
    alive = false;
  }
  r.running = false;
  if (!alive) r.stopped = true;
}

void Sweep() {
  auto& list = S().routines;
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return r->stopped && !r->running; }), list.end());
}

}  // namespace

std::uint64_t EngineCoroutines::Start(Behaviour* owner, EnumeratorPtr routine) {
  if (!IsAlive(owner) || !routine) return 0;
  if (!owner->sceneObject()->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the object is inactive.");
    return 0;
  }
  auto r = std::make_unique<Routine>();
  // Incremented before use, so the first id is 1 and 0 can mean that nothing was started.
  r->id = ++S().nextId;
  r->owner = owner;
  // Taken before the move below, which leaves routine null.
  r->stack.push_back(routine.get());
  r->root = std::move(routine);
  // The first step may start more coroutines and reallocate the list; the Routine itself stays in
  // place.
  Routine* raw = r.get();
  S().routines.push_back(std::move(r));
  // The first step runs inside the start call.
  RunStep(*raw);
  return raw->id;
}

// Only marks the routine. One that stops itself runs on to its next wait and is not resumed after
// that.
void EngineCoroutines::Stop(std::uint64_t id) {
  for (auto& r : S().routines)
    if (r->id == id) r->stopped = true;
}

// Routines whose owner is already destroyed are marked too.
void EngineCoroutines::StopAll(const Behaviour* owner) {
  for (auto& r : S().routines)
    if (r->owner.Get() == owner || !r->owner) r->stopped = true;
}

void EngineCoroutines::Resume(Phase phase) {
  auto& list = S().routines;
  // Routines started during this pass take their next step in a later pass.
  const std::size_t count = list.size();
  // Indexed rather than iterated, because a step may append to the list.
  for (std::size_t i = 0; i < count; ++i) {
    Routine& r = *list[i];
    if (r.stopped || r.phase != phase) continue;
    if (!r.owner) {
      r.stopped = true;
      continue;
    }
    if (r.waitingFor != nullptr && !r.waitingFor->isDone()) continue;
    RunStep(r);
  }
  Sweep();
}

// Includes ended or stopped routines until the next Resume sweeps them out.
std::size_t EngineCoroutines::Count() { return S().routines.size(); }

}  // namespace Engine
