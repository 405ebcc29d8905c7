#pragma once
// The polled status of every asynchronous step of the pipeline, and load processes: passive
// objects that report such a status (one job, a pair, a list, nothing to do, a condition).
// A process is also an enumerator, so a coroutine can wait on it; the wait ends when the
// process has completed or failed, so a failure never leaves its waiter hanging.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/DownloadsFwd.h"

namespace Parvelin::Downloads {

class ILoadStatus {
 public:
  virtual ~ILoadStatus() = default;
  virtual float Progress() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool IsFinish() const = 0;
  virtual bool IsError() const = 0;
  virtual bool IsCanceled() const = 0;
  virtual bool IsDisposed() const = 0;
  virtual void Dispose() = 0;
  virtual std::string ToString() const { return {}; }
  // Completed or failed.
  bool IsEnded() const { return IsCompleted() || IsError(); }
};

template <class T>
class ILoadStatusOf : public virtual ILoadStatus {
 public:
  virtual const T& Content() const = 0;
};

class ILoadProcess : public virtual ILoadStatus, public Engine::IEnumerator {
 public:
  bool MoveNext() override { return !IsEnded() && !IsDisposed(); }
  Engine::Yielded Current() const override { return {}; }
};

class JoinLoadProcess final : public ILoadProcess {
 public:
  JoinLoadProcess(LoadProcessPtr prev, LoadProcessPtr next);
  float Progress() const override;
  bool IsRunning() const override { return m_Prev->IsRunning() || m_Next->IsRunning(); }
  bool IsCompleted() const override { return m_Prev->IsCompleted() && m_Next->IsCompleted(); }
  bool IsFinish() const override { return m_Prev->IsFinish() && m_Next->IsFinish(); }
  bool IsError() const override { return m_Prev->IsError() || m_Next->IsError(); }
  bool IsCanceled() const override { return m_Prev->IsCanceled() || m_Next->IsCanceled(); }
  bool IsDisposed() const override { return m_Prev->IsDisposed() && m_Next->IsDisposed(); }
  void Dispose() override;
  std::string ToString() const override;

 private:
  LoadProcessPtr m_Prev, m_Next;
};

class ParallelLoadProcess final : public ILoadProcess {
 public:
  explicit ParallelLoadProcess(std::vector<LoadProcessPtr> list) : m_List(std::move(list)) {}
  float Progress() const override;
  bool IsRunning() const override;
  bool IsCompleted() const override;
  bool IsFinish() const override;
  bool IsError() const override;
  bool IsCanceled() const override;
  bool IsDisposed() const override;
  void Dispose() override;
  std::string ToString() const override { return "[Parallel] " + std::to_string(m_List.size()); }
  const std::vector<LoadProcessPtr>& List() const { return m_List; }

 private:
  std::vector<LoadProcessPtr> m_List;
};

class SkipLoadProcess final : public ILoadProcess {
 public:
  static const LoadProcessPtr& Empty();
  float Progress() const override { return 1.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return true; }
  bool IsFinish() const override { return true; }
  bool IsError() const override { return false; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return true; }
  void Dispose() override {}
  bool MoveNext() override { return false; }
};

// A condition without a source (WaitLoadProcess_WithSource is the one over a source object).
class WaitLoadProcess final : public ILoadProcess {
 public:
  static LoadProcessPtr Wait(std::function<bool()> predicate);
  // A condition over one source object.
  template <class T>
  static LoadProcessPtr Wait(T source, std::function<bool(const T&)> predicate);
  explicit WaitLoadProcess(std::function<bool()> predicate) : m_OnWait(std::move(predicate)) {}
  float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return !m_OnWait || m_OnWait(); }
  bool IsFinish() const override { return IsCompleted() && static_cast<bool>(m_OnWait); }
  bool IsError() const override { return false; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return !m_OnWait; }
  void Dispose() override { m_OnWait = nullptr; }
  std::string ToString() const override { return "[Wait Process]"; }
  bool MoveNext() override { return m_OnWait && !m_OnWait(); }

 private:
  std::function<bool()> m_OnWait;
};

// A condition over one source object; the predicate is asked anew on every status query.
template <class T>
class WaitLoadProcess_WithSource final : public ILoadProcess {
 public:
  WaitLoadProcess_WithSource(T source, std::function<bool(const T&)> predicate)
      : m_source(std::move(source)), m_onWait(std::move(predicate)) {}
  float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return !m_onWait || m_onWait(m_source); }
  bool IsFinish() const override { return IsCompleted() && static_cast<bool>(m_onWait); }
  bool IsError() const override { return false; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return !m_onWait; }
  void Dispose() override {
    m_onWait = nullptr;
    m_source = T{};
  }
  std::string ToString() const override { return "[Wait Process]"; }
  bool MoveNext() override { return !IsCompleted(); }

 private:
  T m_source;
  std::function<bool(const T&)> m_onWait;
};

template <class T>
LoadProcessPtr WaitLoadProcess::Wait(T source, std::function<bool(const T&)> predicate) {
  return std::make_shared<WaitLoadProcess_WithSource<T>>(std::move(source), std::move(predicate));
}

// A process with callbacks, reported by its owner each frame: the progress each time, the
// completion once. Without a process it reads as done (progress 1, completed).
class LoadProcessReporter final : public ILoadProcess {
 public:
  explicit LoadProcessReporter(LoadProcessPtr process) : m_process(std::move(process)) {}
  void OnCompleted(std::function<void()> callback) { m_onComplete = std::move(callback); }
  std::function<void(float)> OnProgress;
  // The progress callback with the current progress, then, once the process has completed,
  // the completion callback (taken before the call, so it runs once).
  void Report();

  float Progress() const override { return m_process ? m_process->Progress() : 1.0f; }
  bool IsRunning() const override { return m_process && m_process->IsRunning(); }
  bool IsCompleted() const override { return !m_process || m_process->IsCompleted(); }
  bool IsFinish() const override { return !m_process || m_process->IsFinish(); }
  bool IsError() const override { return m_process && m_process->IsError(); }
  bool IsCanceled() const override { return m_process && m_process->IsCanceled(); }
  bool IsDisposed() const override { return !m_process || m_process->IsDisposed(); }
  bool MoveNext() override { return !IsCompleted() && !IsError(); }
  // Both callbacks cleared; the wrapped process disposed and forgotten.
  void Dispose() override;

 private:
  LoadProcessPtr m_process;
  std::function<void()> m_onComplete;
};

// A debugging registry of the live load statuses. Processes, operations and jobs add
// themselves when made and remove themselves when disposed; only builds with
// PARVELIN_ENABLE_LOG record them, so elsewhere the list stays empty.
class ParvelinTracker {
 public:
#ifdef PARVELIN_ENABLE_LOG
  static constexpr bool kRecords = true;
#else
  static constexpr bool kRecords = false;
#endif
  static void Add(const ILoadStatus* status);
  static void Remove(const ILoadStatus* status);
  static void SetDirty(bool flag) { m_isDirty = flag; }
  // The dirty flag, cleared by the read.
  static bool IsUpdateCheck();
  // Each registered status in order with its position counted from 1.
  static void ForEach(const std::function<void(int, const ILoadStatus&)>& action);

 private:
  static inline bool m_isDirty = false;
  static inline std::vector<const ILoadStatus*> m_routineList;
};

// Fewer than one process: the shared skip process; one: itself; more: a parallel process.
LoadProcessPtr ToParallel(std::vector<LoadProcessPtr> list);
LoadProcessPtr ToJoin(LoadProcessPtr self, LoadProcessPtr next);

}  // namespace Parvelin::Downloads
