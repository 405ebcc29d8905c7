/*
 * Runs coroutines for behaviours from pooled records, stepping each at the frame phase it last
 * asked for. PushCoroutine takes a record, runs its first step at once if the owner is active,
 * then binds the shell. Later steps come from ProcessCoroutine, which three endless loops and
 * OnLateUpdate call for their phases. Version numbers on the manager and the records stop a record
 * from being stepped twice in one pass. A finished or disposed record stays in the used list until
 * a pass frees it. The convenience calls wrap small enumerators and go the same way.
 */
#include "fenlow/runtime/CoroutineManager.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/runtime/Waits.h"
#include "fenlow/runtime/Singleton.h"
#include "system/Statics.h"

namespace Fenlow {

namespace {
Engine::Ref<CoroutineManager> ms_Instance;

// The nesting stack of a record: four levels inside the record, deeper ones on the heap.
class EnumeratorStack {
 public:
  bool empty() const { return m_Size == 0; }
  void clear() {
    m_Size = 0;
    m_Overflow.clear();
  }
  void push_back(Engine::IEnumerator* e) {
    // m_Size counts both parts together: a fifth push finds it at 4, stores into m_Overflow[0] and
    // makes it 5.
    if (m_Size < kInline) [[likely]] {
      m_Inline[m_Size++] = e;
      return;
    }
    PushOverflow(e);
  }
  // The stack must not be empty, because size 0 would index before the array.
  Engine::IEnumerator* back() const { return m_Size <= kInline ? m_Inline[m_Size - 1] : m_Overflow.back(); }
  void pop_back() {
    // The size is tested before it drops: at 5 the top is in m_Overflow, at 4 it is m_Inline[3].
    if (m_Size > kInline) m_Overflow.pop_back();
    --m_Size;
  }

 private:
  // Out of line, so that the common push inlines into the step loop.
  [[gnu::noinline]] void PushOverflow(Engine::IEnumerator* e) {
    m_Overflow.push_back(e);
    ++m_Size;
  }

  static constexpr std::size_t kInline = 4;
  Engine::IEnumerator* m_Inline[kInline] = {};
  std::vector<Engine::IEnumerator*> m_Overflow;
  std::size_t m_Size = 0;
};
System::StaticReset s_coroutineManagerReset([] { ms_Instance = nullptr; });
}  // namespace

// One reusable coroutine record.
class CoroutineManager::CoroutineCore final : public ICoroutineCore {
 public:
  // Without a shared array the record counts into its own, so m_TimingCounts is never null.
  explicit CoroutineCore(std::array<int, 4>* timingCounts = nullptr)
      : m_TimingCounts(timingCounts != nullptr ? timingCounts : &m_OwnCounts) {}

  CoroutineProcessTiming ProcessTiming() const { return m_ProcessTiming; }
  // Moves the record to `timing`, keeping the manager's count of records per timing.
  void SetTiming(CoroutineProcessTiming timing) {
    if (timing == m_ProcessTiming) return;
    --(*m_TimingCounts)[static_cast<std::size_t>(m_ProcessTiming)];
    m_ProcessTiming = timing;
    ++(*m_TimingCounts)[static_cast<std::size_t>(m_ProcessTiming)];
  }
  // Counted while in the used list.
  void Count(int delta) { (*m_TimingCounts)[static_cast<std::size_t>(m_ProcessTiming)] += delta; }

  std::int64_t UniqueId() const override { return m_UniqueId; }
  bool IsAlive() const override { return static_cast<bool>(m_OwnerBehaviour); }
  const Engine::Behaviour* Owner() const { return m_OwnerBehaviour.Get(); }
  bool IsPaused() const override { return m_IsPaused; }
  bool IsRunnable() const {
    const Engine::Behaviour* owner = m_OwnerBehaviour.Get();
    return owner != nullptr && !m_IsPaused && owner->isActiveAndEnabled();
  }
  void Pause(bool pause) override { m_IsPaused = pause; }

  void Setup(std::int64_t uniqueId, Engine::Behaviour* owner, EnumeratorPtr coroutine) {
    m_OwnerBehaviour = owner;
    m_UniqueId = uniqueId;
    m_CoroutineStack.clear();
    m_Root = std::move(coroutine);
    // The stack holds plain pointers. m_Root owns the outermost enumerator and has to stay in
    // place while the stack refers to it.
    m_CoroutineStack.push_back(m_Root.get());
    m_IsPaused = false;
    SetTiming(CoroutineProcessTiming::Update);
    ProcessVersion = -1;
    FixedProcessVersion = -1;
    m_WaitingOperation = nullptr;
  }

  void Dispose() override {
    ProcessVersion = -1;
    FixedProcessVersion = -1;
    SetTiming(CoroutineProcessTiming::Update);
    m_IsPaused = false;
    m_CoroutineStack.clear();
    m_WaitingOperation = nullptr;
    m_OwnerBehaviour = nullptr;
    // From here on the record reads as disposed: Run compares the id after each advance, and
    // ProcessCoroutine disposes only records whose id is not negative.
    m_UniqueId = -1;
    // A body that disposes its own run is still executing: its frame goes when the step ends.
    if (m_Running) {
      m_DropRootAfterStep = true;
    } else {
      m_Root.reset();
    }
  }

  // True while an awaited operation is not done.
  bool IsWaiting() const { return m_WaitingOperation != nullptr && !m_WaitingOperation->isDone(); }

  // One step (see the class comment for what yielded values do).
  void Run() {
    if (IsWaiting()) return;
    m_WaitingOperation = nullptr;
    // An exception from MoveNext leaves the popped enumerator off the stack. If that was the root,
    // the next step finds the stack empty and ends the run here; if it was nested, the next step
    // resumes its parent.
    if (m_CoroutineStack.empty()) {
      Dispose();
      return;
    }
    // A destructor does this so that the flag is cleared when the step throws, too. The root is
    // dropped only now because destroying a coroutine frame while its body executes is undefined.
    struct RunningFlag {
      CoroutineCore& core;
      explicit RunningFlag(CoroutineCore& c) : core(c) { core.m_Running = true; }
      ~RunningFlag() {
        core.m_Running = false;
        if (core.m_DropRootAfterStep) {
          core.m_DropRootAfterStep = false;
          core.m_Root.reset();
        }
      }
    } running(*this);
    const std::int64_t id = m_UniqueId;
    Engine::IEnumerator* current = m_CoroutineStack.back();
    m_CoroutineStack.pop_back();
    // Nesting costs no extra frame. If the root yields a child, the root is pushed back and the
    // child advances in the same step; if the child finishes at once, the root is popped and
    // advanced again. The loop ends at a wait, at the end of the root, or on disposal.
    for (;;) {
      bool interrupts = false;
      const bool alive = TryRun(current, interrupts);
      // Dispose has set the id to -1 and cleared the stack, so pushing `current` back would revive
      // a run that is over.
      if (m_UniqueId != id) return;  // disposed from inside the step
      if (!alive) {
        if (m_CoroutineStack.empty()) {
          Dispose();
          return;
        }
        current = m_CoroutineStack.back();
        m_CoroutineStack.pop_back();
        continue;
      }
      m_CoroutineStack.push_back(current);
      if (interrupts) return;
      current = m_PendingNested;
    }
  }

  std::int64_t ProcessVersion = -1;
  std::int64_t FixedProcessVersion = -1;

 private:
  // Advances one enumerator once: false when finished; otherwise `interrupts` tells whether
  // the step ends at a wait (else a nested enumerator is in m_PendingNested).
  bool TryRun(Engine::IEnumerator* coroutine, bool& interrupts) {
    if (!coroutine->MoveNext()) return false;
    const Engine::Yielded y = coroutine->Current();
    interrupts = true;
    switch (y.kind) {
      case Engine::Yielded::Kind::Enumerator:
        interrupts = false;
        m_PendingNested = y.AsEnumerator();
        break;
      case Engine::Yielded::Kind::AsyncOperation:
        // Operations are polled from the update pass: Run returns early until isDone is true, and
        // the enumerator advances in the pass that first sees it done.
        SetTiming(CoroutineProcessTiming::Update);
        m_WaitingOperation = y.AsAsyncOperation();
        break;
      case Engine::Yielded::Kind::Object:
        if (y.Is<WaitForLateUpdate>()) {
          SetTiming(CoroutineProcessTiming::LateUpdate);
        } else if (y.Is<Engine::WaitForEndOfFrame>()) {
          SetTiming(CoroutineProcessTiming::EndOfFrame);
        } else if (y.Is<Engine::WaitForFixedUpdate>()) {
          SetTiming(CoroutineProcessTiming::FixedUpdate);
        } else {
          // An object of another type is not interpreted; it waits like a null, for a later update
          // pass.
          SetTiming(CoroutineProcessTiming::Update);
        }
        break;
      case Engine::Yielded::Kind::Null:
        SetTiming(CoroutineProcessTiming::Update);
        break;
    }
    return true;
  }

  std::array<int, 4> m_OwnCounts{};
  std::array<int, 4>* m_TimingCounts;
  CoroutineProcessTiming m_ProcessTiming = CoroutineProcessTiming::Update;
  Engine::Ref<Engine::Behaviour> m_OwnerBehaviour;
  EnumeratorStack m_CoroutineStack;
  EnumeratorPtr m_Root;
  Engine::IEnumerator* m_PendingNested = nullptr;
  Engine::AsyncOperation* m_WaitingOperation = nullptr;
  std::int64_t m_UniqueId = -1;
  bool m_IsPaused = false;
  bool m_Running = false;
  bool m_DropRootAfterStep = false;
};

// ---------------------------------------------------------------------------------------

void CoroutineManager::Construct() {
  if (ms_Instance) return;
  auto* object = Engine::SceneObject::Create("CoroutineManager");
  Engine::Object::DontDestroyOnLoad(object);
  object->AddComponent<CoroutineManager>();
}

CoroutineManager* CoroutineManager::Instance() { return ms_Instance.Get(); }

CoroutineManager::~CoroutineManager() = default;

void CoroutineManager::Awake() {
  // A manager that does not get the claim stops here, without a pool, late pass or loops.
  if (!ClaimSingleton(ms_Instance, this)) return;
  // Records are made 64 to a block: the passes walk them in the order they were made, so
  // they read neighbouring memory instead of one allocation per record. Each record shares
  // its block's life.
  struct Block {
    std::array<std::optional<CoroutineCore>, 64> records;
  };
  struct Cursor {
    std::shared_ptr<Block> block;
    std::size_t next = 0;
  };
  auto cursor = std::make_shared<Cursor>();
  m_CoreBuffer.CreateBuffer(64, false, System::Func<std::shared_ptr<CoroutineCore>>([this, cursor] {
                              // The first record opens a block and so does the 65th, when `next`
                              // has reached 64.
                              if (!cursor->block || cursor->next == cursor->block->records.size()) {
                                cursor->block = std::make_shared<Block>();
                                cursor->next = 0;
                              }
                              std::optional<CoroutineCore>& record = cursor->block->records[cursor->next++];
                              record.emplace(&m_TimingCounts);
                              // This pointer shares ownership of the block but points at one
                              // record, so a block is freed only after the pointers to its records
                              // are gone.
                              return std::shared_ptr<CoroutineCore>(cursor->block, &*record);
                            }));
  // The late pass runs inside the routine manager's; a scheduler made first makes the routine
  // manager too, so its late pass is never lost.
  RoutineManager::Construct();
  RoutineManager::LateUpdate(this);
  // Each loop yields before its first pass, so starting them steps no record yet.
  StartCoroutine(UpdateLoop());
  StartCoroutine(EndOfFrameLoop());
  StartCoroutine(FixedUpdateLoop());
}

bool CoroutineManager::IsAlive() const { return Engine::IsAlive(this); }
bool CoroutineManager::IsRunnable() const { return isActiveAndEnabled(); }

int CoroutineManager::UsedRecordCount() { return ms_Instance ? ms_Instance->m_CoreBuffer.UsedCount() : 0; }
int CoroutineManager::FreeRecordCount() { return ms_Instance ? ms_Instance->m_CoreBuffer.FreeCount() : 0; }
std::int64_t CoroutineManager::MainLoopVersion() { return ms_Instance ? ms_Instance->m_MainLoopVersion : 0; }

void CoroutineManager::PushCoroutine(Behaviour* owner, EnumeratorPtr coroutine, CoroutineShell* coroutineShell) {
  CoroutineManager* self = ms_Instance.Get();
  // Without a manager, a live owner or an enumerator the call does nothing, and the shell keeps
  // whatever it was bound to.
  if (self == nullptr || !Engine::IsAlive(owner) || !coroutine) return;
  std::shared_ptr<CoroutineCore> core = self->m_CoreBuffer.Alloc();
  // Counted before Setup, because Setup may move the record to the update timing and takes one
  // from the old timing's count when it does.
  core->Count(+1);
  self->m_CoroutineSerialCount += 1;
  core->Setup(self->m_CoroutineSerialCount, owner, std::move(coroutine));
  // With a paused or inactive owner the first step is left to the first update pass that finds the
  // owner active.
  if (core->IsRunnable()) {
    core->Run();  // an exception here reaches the caller; the shell is left as it was
    // m_CurrentProcessTiming names the pass that is running or comes next. A record that now waits
    // for that same pass is marked as done for it. For example, a coroutine started in the update
    // pass of version 10 that yields null gets ProcessVersion 10, so this pass skips it and
    // version 11 steps it. One that yields WaitForEndOfFrame there keeps -1 and goes on at the end
    // of the same frame.
    if (core->ProcessTiming() == self->m_CurrentProcessTiming) {
      if (core->ProcessTiming() == CoroutineProcessTiming::FixedUpdate) {
        core->FixedProcessVersion = self->m_FixedLoopVersion;
      } else {
        core->ProcessVersion = self->m_MainLoopVersion;
      }
    }
  }
  // Bound after the first step: the step itself sees the shell unbound, and a run that ends
  // in it leaves the shell unbound (inert).
  if (coroutineShell != nullptr) coroutineShell->SetCore(core);
}

void CoroutineManager::ProcessCoroutine(CoroutineProcessTiming timing, std::int64_t version) {
  const bool fixed = timing == CoroutineProcessTiming::FixedUpdate;
  // Most frames have no record at the late, end-of-frame and fixed timings.
  if (m_TimingCounts[static_cast<std::size_t>(timing)] == 0) return;
  // UsedCount is read on every turn because a step can start coroutines and so take more records
  // from the pool.
  for (int index = 0; index < m_CoreBuffer.UsedCount();) {
    CoroutineCore& core = *m_CoreBuffer[index];
    if (core.ProcessTiming() != timing) {
      ++index;
      continue;
    }
    const Engine::Behaviour* owner = core.Owner();
    // No owner means either that the run was disposed, which leaves the id at -1, or that the
    // behaviour is gone while the run was still set up. Only the second case still needs Dispose.
    if (owner == nullptr) {
      if (core.UniqueId() >= 0) core.Dispose();
      // This has to follow Dispose, which may move the record to the update timing: the count to
      // lower is that of the timing it ends up in.
      core.Count(-1);
      // The index stays, so that the record now found at this place is looked at next.
      m_CoreBuffer.FreeAt(index);
      continue;
    }
    // Records live in their own allocations: `core` stays valid while a step grows the pool.
    std::int64_t& last = fixed ? core.FixedProcessVersion : core.ProcessVersion;
    // Update, late and end-of-frame passes share ProcessVersion, so these passes together step a
    // record at most once per main loop version. Fixed passes compare their own number.
    if (!core.IsPaused() && owner->isActiveAndEnabled() && last < version) {
      // Set before the step, so a record that throws is not stepped again at the same version.
      last = version;
      core.Run();
      if (core.ProcessTiming() == timing) last = version;
    }
    ++index;
  }
}

// Catching here also keeps the calling loop alive: an exception that left its coroutine body would
// finish that coroutine for good.
void CoroutineManager::RunPassLogged(CoroutineManager* self, CoroutineProcessTiming timing, std::int64_t version) {
  // An exception ends this pass; it goes to the log and the next passes run as usual.
  try {
    self->ProcessCoroutine(timing, version);
  } catch (...) {
    Engine::Log::Exception(std::current_exception(), self);
  }
}

Engine::Coroutine CoroutineManager::UpdateLoop() {
  for (;;) {
    co_yield nullptr;
    m_CurrentProcessTiming = CoroutineProcessTiming::Update;
    RunPassLogged(this, CoroutineProcessTiming::Update, m_MainLoopVersion);
    // Code that runs between the passes already sees the next one as current, which PushCoroutine
    // relies on when it marks a first step.
    m_CurrentProcessTiming = CoroutineProcessTiming::LateUpdate;
  }
}

void CoroutineManager::OnLateUpdate(float) {
  m_CurrentProcessTiming = CoroutineProcessTiming::LateUpdate;
  ProcessCoroutine(CoroutineProcessTiming::LateUpdate, m_MainLoopVersion);
  m_CurrentProcessTiming = CoroutineProcessTiming::EndOfFrame;
}

Engine::Coroutine CoroutineManager::EndOfFrameLoop() {
  for (;;) {
    co_yield Engine::WaitForEndOfFrame{};
    m_CurrentProcessTiming = CoroutineProcessTiming::EndOfFrame;
    RunPassLogged(this, CoroutineProcessTiming::EndOfFrame, m_MainLoopVersion);
    m_CurrentProcessTiming = CoroutineProcessTiming::Update;
    // Raised only after the end-of-frame pass, so that the update, late and end-of-frame passes of
    // one frame compare against the same number.
    m_MainLoopVersion += 1;
  }
}

Engine::Coroutine CoroutineManager::FixedUpdateLoop() {
  for (;;) {
    co_yield Engine::WaitForFixedUpdate{};
    // The fixed pass sits outside the update, late, end-of-frame order, so it puts back the timing
    // it found.
    const CoroutineProcessTiming saved = m_CurrentProcessTiming;
    m_CurrentProcessTiming = CoroutineProcessTiming::FixedUpdate;
    RunPassLogged(this, CoroutineProcessTiming::FixedUpdate, m_FixedLoopVersion);
    m_CurrentProcessTiming = saved;
    m_FixedLoopVersion += 1;
  }
}

void CoroutineManager::Process(CoroutineShell* coroutineShell, Behaviour* owner, EnumeratorPtr coroutine) {
  PushCoroutine(owner, std::move(coroutine), coroutineShell);
}
// If PushCoroutine refuses the call, the caller gets the shell as constructed, bound to nothing.
CoroutineShell CoroutineManager::Process(Behaviour* owner, EnumeratorPtr coroutine) {
  CoroutineShell shell;
  PushCoroutine(owner, std::move(coroutine), &shell);
  return shell;
}
// The manager itself is the owner here, so the run lasts as long as the manager unless it ends
// earlier. With no manager the owner is null and nothing starts.
void CoroutineManager::Process(CoroutineShell* coroutineShell, EnumeratorPtr coroutine) {
  PushCoroutine(ms_Instance.Get(), std::move(coroutine), coroutineShell);
}
CoroutineShell CoroutineManager::Process(EnumeratorPtr coroutine) { return Process(ms_Instance.Get(), std::move(coroutine)); }

// ---------------------------------------------------------------------------------------
// The convenience calls' enumerators.

namespace {

using Engine::Coroutine;
using Action = System::Action<>;

// With frames at 2 the action runs on the third step. Zero or less calls it in the first step,
// which for an active owner happens inside the starting call.
Coroutine _CallWaitForFrames(int frames, Action action) {
  for (int count = 0; count < frames; ++count) co_yield nullptr;
  action.Call();
}

// NaN is grouped with zero and negative times: no wait, and the action runs in the first step.
bool NotANumberOrNotPositive(float seconds) { return std::isnan(seconds) || seconds <= 0.0f; }

// Waits until `seconds` of the frame time `frameTime` gives have passed, not counting the
// frame of the start.
Coroutine WaitForElapsed(float seconds, float (*frameTime)(), Action action) {
  if (!NotANumberOrNotPositive(seconds)) {
    float elapsed = 0.0f;
    // Time is added after each resume, so the wait ends on the first frame that reaches the total:
    // 0.05 seconds at 0.02 per frame takes three frames.
    while (elapsed < seconds) {
      co_yield nullptr;
      elapsed += frameTime();
    }
  }
  action.Call();
}

Coroutine _CallWaitForSeconds(float seconds, Action action) {
  return WaitForElapsed(seconds, &Engine::Time::deltaTime, std::move(action));
}

Coroutine _CallWaitForSecondsRealtime(float seconds, Action action) {
  return WaitForElapsed(seconds, &Engine::Time::unscaledDeltaTime, std::move(action));
}

Coroutine _CallWaitForCondition(System::Func<bool> condition, Action action) {
  while (!condition.Invoke()) co_yield nullptr;
  action.Call();
}

Coroutine _CallWaitForTask(System::Action<Action> task, Action action) {
  auto waiting = std::make_shared<bool>(true);
  // The task's callback holds only a weak reference. If the run is disposed first, the flag goes
  // with the coroutine's frame and a late callback does nothing. A task that calls back before it
  // returns causes no wait at all.
  std::weak_ptr<bool> flag = waiting;
  task.Invoke(Action([flag] {
    if (auto f = flag.lock()) *f = false;
  }));
  while (*waiting) co_yield nullptr;
  action.Call();
}

Coroutine _CallWaitForAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation, Action action) {
  // The parameter lives in the coroutine's frame and keeps the operation alive while the record
  // polls it through a plain pointer.
  co_yield operation;
  action.Call();
}

Coroutine _CallWaitForStableFps(float timeOutSeconds, Action action) {
  int stableCount = 0;
  const float startTime = Engine::Time::time();
  for (;;) {
    const float dt = Engine::Time::deltaTime();
    // A zero frame time gives the largest float, so the ratio below comes out near 0 and the frame
    // counts as unstable.
    const float fps = dt > 0.0f ? 1.0f / dt : std::numeric_limits<float>::max();
    const float target = static_cast<float>(Engine::Time::targetFrameRate());
    // Within one percent of the target frame time: at a target of 60, a frame of 0.0168 seconds
    // gives 1.008 and counts, while 0.017 gives 1.02 and starts the count over. A target of zero
    // or less never passes, which leaves the timeout as the way out.
    if (std::fabs(target / fps - 1.0f) < 0.01f) {
      // Three stable frames in a row are needed; the current frame is the first one judged.
      if (++stableCount > 2) break;
    } else {
      stableCount = 0;
    }
    // A timeout also leads to the action, so the caller cannot tell it from a stable rate.
    if (Engine::Time::time() - startTime >= timeOutSeconds) break;
    co_yield nullptr;
  }
  action.Call();
}

Coroutine _CallPerFrames(int delayFrames, int intervalFrames, Action action) {
  int counter = delayFrames;
  for (;;) {
    // A delay of 2 and an interval of 3 call the action on frames 2, 5, 8 and so on, counted from
    // the start. A delay of zero or less calls it in the first step.
    while (counter > 0) {
      co_yield nullptr;
      counter -= 1;
    }
    action.Call();
    // An interval below one frame still waits one frame between calls.
    counter = intervalFrames > 0 ? intervalFrames : 1;
  }
}

Coroutine _CallPerSeconds(float delaySeconds, float intervalSeconds, Action action) {
  float counter = delaySeconds;
  for (;;) {
    while (counter > 0.0f) {
      co_yield nullptr;
      counter -= Engine::Time::deltaTime();
    }
    action.Call();
    // The counter is set anew, so overshoot is not carried over: an interval of 0.1 at 0.03 per
    // frame calls every fourth frame, 0.12 seconds apart.
    counter = intervalSeconds;
    // At most one call per pass, whatever the interval.
    if (!(counter > 0.0f)) {
      // For a zero, negative or NaN interval the inner loop does not wait, and without this yield
      // the outer loop would never leave the step.
      co_yield nullptr;
    }
  }
}

Coroutine _CallOnLateUpdate(Action action) {
  co_yield WaitForLateUpdate::Default;
  action.Call();
}

Coroutine _CallOnEndOfFrame(Action action) {
  co_yield Engine::WaitForEndOfFrame{};
  action.Call();
}

}  // namespace

// Generates three overloads for each call: one that binds a given shell, one that returns a new
// shell, and one without an owner, which runs under the manager. Each overload expands Args once,
// so the moves in it happen once per call.
#define FENLOW_COROUTINE_CALL_IMPL(Name, Body, Params, Args)                                         \
  void CoroutineManager::Name(CoroutineShell* coroutineShell, Behaviour* owner, Params) {            \
    Process(coroutineShell, owner, Engine::MakeEnumerator(Body(Args)));                              \
  }                                                                                                  \
  CoroutineShell CoroutineManager::Name(Behaviour* owner, Params) {                                  \
    return Process(owner, Engine::MakeEnumerator(Body(Args)));                                       \
  }                                                                                                  \
  CoroutineShell CoroutineManager::Name(Params) { return Process(Engine::MakeEnumerator(Body(Args))); }

// Wraps a list in parentheses, so that its commas do not split it into several macro arguments.
#define P(...) __VA_ARGS__
FENLOW_COROUTINE_CALL_IMPL(CallWaitForOneFrame, _CallWaitForFrames, P(Action action), P(1, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForFrames, _CallWaitForFrames, P(int frames, Action action), P(frames, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForSeconds, _CallWaitForSeconds, P(float seconds, Action action),
                           P(seconds, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForSecondsRealtime, _CallWaitForSecondsRealtime, P(float seconds, Action action),
                           P(seconds, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForCondition, _CallWaitForCondition, P(Condition condition, Action action),
                           P(std::move(condition), std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForTask, _CallWaitForTask, P(Task task, Action action), P(std::move(task), std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForAsyncOperation, _CallWaitForAsyncOperation,
                           P(std::shared_ptr<Engine::AsyncOperation> operation, Action action),
                           P(std::move(operation), std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForStableFps, _CallWaitForStableFps, P(float timeOutSeconds, Action action),
                           P(timeOutSeconds, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallPerFrames, _CallPerFrames, P(int delayFrames, int intervalFrames, Action action),
                           P(delayFrames, intervalFrames, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallPerSeconds, _CallPerSeconds, P(float delaySeconds, float intervalSeconds, Action action),
                           P(delaySeconds, intervalSeconds, std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForLateUpdate, _CallOnLateUpdate, P(Action action), P(std::move(action)))
FENLOW_COROUTINE_CALL_IMPL(CallWaitForEndOfFrame, _CallOnEndOfFrame, P(Action action), P(std::move(action)))
#undef P
#undef FENLOW_COROUTINE_CALL_IMPL

}  // namespace Fenlow
