#pragma once
// CoroutineManager: the client's own coroutine scheduler.
//
// A run is an enumerator (usually an Engine::Coroutine) owned by a behaviour. It advances
// one step at a time at one of four timings of the frame, runs yielded enumerators nested
// inside it, advances only while its owner is active and enabled and is dropped once the
// owner is destroyed. Records are pooled. Yielded values:
//   null / any other value   next Update pass
//   an enumerator            runs nested at once
//   an AsyncOperation        the first Update pass at which it is done
//   WaitForLateUpdate        next LateUpdate pass
//   Engine::WaitForEndOfFrame next EndOfFrame pass (after rendering)
//   Engine::WaitForFixedUpdate next fixed-step pass
// Each run takes at most one step per frame in the main-loop passes; its first step runs
// inside the start call.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Enumerator.h"
#include "fenlow/collections/ListBuffer.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/IRoutine.h"
#include "system/Delegate.h"

namespace Fenlow {

enum class CoroutineProcessTiming : std::int32_t { Update = 0, LateUpdate = 1, EndOfFrame = 2, FixedUpdate = 3 };

class CoroutineManager final : public Engine::Behaviour, public ILateUpdateRoutine {
 public:
  using Action = System::Action<>;
  using Task = System::Action<System::Action<>>;
  using Condition = System::Func<bool>;
  using Behaviour = Engine::Behaviour;
  using EnumeratorPtr = Engine::EnumeratorPtr;

  class CoroutineCore;

  static void Construct();
  static CoroutineManager* Instance();

  // Starts `coroutine` owned by `owner` and, after its first step, binds `coroutineShell`
  // (when not null) to the run; a run that ends in its first step leaves the shell unbound.
  // Nothing starts without a live owner or a scheduler.
  static void Process(CoroutineShell* coroutineShell, Behaviour* owner, EnumeratorPtr coroutine);
  static CoroutineShell Process(Behaviour* owner, EnumeratorPtr coroutine);
  // The same with the scheduler's own behaviour as owner.
  static void Process(CoroutineShell* coroutineShell, EnumeratorPtr coroutine);
  static CoroutineShell Process(EnumeratorPtr coroutine);
  template <class E>
    requires std::is_base_of_v<Engine::IEnumerator, std::remove_cvref_t<E>>
  static CoroutineShell Process(Behaviour* owner, E&& coroutine) {
    return Process(owner, Engine::MakeEnumerator(std::forward<E>(coroutine)));
  }
  template <class E>
    requires std::is_base_of_v<Engine::IEnumerator, std::remove_cvref_t<E>>
  static CoroutineShell Process(E&& coroutine) {
    return Process(Engine::MakeEnumerator(std::forward<E>(coroutine)));
  }

#define FENLOW_COROUTINE_CALL(Name, ...)                                                  \
  static void Name(CoroutineShell* coroutineShell, Behaviour* owner, __VA_ARGS__);        \
  static CoroutineShell Name(Behaviour* owner, __VA_ARGS__);                              \
  static CoroutineShell Name(__VA_ARGS__);

  FENLOW_COROUTINE_CALL(CallWaitForOneFrame, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForFrames, int frames, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForSeconds, float seconds, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForSecondsRealtime, float seconds, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForCondition, Condition condition, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForTask, Task task, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForAsyncOperation, std::shared_ptr<Engine::AsyncOperation> operation, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForStableFps, float timeOutSeconds, Action action)
  FENLOW_COROUTINE_CALL(CallPerFrames, int delayFrames, int intervalFrames, Action action)
  FENLOW_COROUTINE_CALL(CallPerSeconds, float delaySeconds, float intervalSeconds, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForLateUpdate, Action action)
  FENLOW_COROUTINE_CALL(CallWaitForEndOfFrame, Action action)
#undef FENLOW_COROUTINE_CALL

  // ILateUpdateRoutine (the LateUpdate pass, called by RoutineManager).
  bool IsAlive() const override;
  bool IsRunnable() const override;
  void OnLateUpdate(float deltaTime) override;

  // Diagnostics for tests.
  static int UsedRecordCount();
  static int FreeRecordCount();
  static std::int64_t MainLoopVersion();

  CoroutineManager() = default;
  ~CoroutineManager() override;

 protected:
  void Awake() override;

 private:
  static void PushCoroutine(Behaviour* owner, EnumeratorPtr coroutine, CoroutineShell* coroutineShell);
  void ProcessCoroutine(CoroutineProcessTiming timing, std::int64_t version);
  Engine::Coroutine UpdateLoop();
  Engine::Coroutine EndOfFrameLoop();
  Engine::Coroutine FixedUpdateLoop();
  static void RunPassLogged(CoroutineManager* self, CoroutineProcessTiming timing, std::int64_t version);

  Collections::ListBuffer<std::shared_ptr<CoroutineCore>> m_CoreBuffer;
  std::array<int, 4> m_TimingCounts{};  // used records per timing
  std::int64_t m_CoroutineSerialCount = 0;
  CoroutineProcessTiming m_CurrentProcessTiming = CoroutineProcessTiming::Update;
  std::int64_t m_MainLoopVersion = 0;
  std::int64_t m_FixedLoopVersion = 0;
};

}  // namespace Fenlow
