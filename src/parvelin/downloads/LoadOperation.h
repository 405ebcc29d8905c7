#pragma once
// Load operations: requests that are driven (started, updated once per frame, completed) by
// an operation routine, and polled like any load process. Each operation reports its start,
// stop and failure once through callbacks its provider sets before queueing it.
//
// Life of an operation: Run (running; start callback) -> Update each frame (DoPreUpdate,
// DoStatusUpdate, DoPostUpdate; a failure there ends the operation failed and disposes it)
// -> completed (by its status) -> Complete (finished; stop callback; DoComplete delivers the
// result) -> Dispose (cancelled first when its result was not delivered; stop callback;
// callbacks dropped).
// Flags only turn from false to true; a failed operation never completes, and its waiters end.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/downloads/ResultCode.h"
#include "system/Delegate.h"

namespace Parvelin::Downloads {

class ILoadOperater;

class ILoadOperation : public ILoadProcess {
 public:
  virtual void SetOnError(System::Action<ResultCode> callback) = 0;
};

class ILoadOperater : public ILoadOperation {
 public:
  virtual void SetOnStart(System::Action<ILoadOperater*> callback) = 0;
  virtual void SetOnStop(System::Action<ILoadOperater*> callback) = 0;
  virtual void Run() = 0;
  virtual void Update() = 0;
  virtual void Complete() = 0;
};

// A preload: completes when its processes have; its handlers take no arguments.
class IPreloadOperation : public virtual ILoadOperater {
 public:
  virtual void AddOnCompleted(std::function<void()> handler) = 0;
};

class LoadOperation : public virtual ILoadOperater {
 public:
  LoadOperation() { ParvelinTracker::Add(this); }
  ~LoadOperation() override { ParvelinTracker::Remove(this); }

  void SetOnError(System::Action<ResultCode> callback) override { m_onError = std::move(callback); }
  void SetOnStart(System::Action<ILoadOperater*> callback) override { m_onStart = std::move(callback); }
  void SetOnStop(System::Action<ILoadOperater*> callback) override { m_onStop = std::move(callback); }

  float Progress() const override { return m_Progress; }
  bool IsRunning() const override { return m_IsRunning; }
  bool IsCompleted() const override { return m_IsCompleted; }
  bool IsFinish() const override { return m_IsFinish; }
  bool IsError() const override { return m_IsError; }
  bool IsCanceled() const override { return m_IsCanceled; }
  bool IsDisposed() const override { return m_IsDisposed; }
  // A coroutine waits until the operation has completed, failed or gone.
  bool MoveNext() override { return !m_IsCompleted && !m_IsError && !m_IsDisposed; }

  void Run() override;
  void Update() override;
  void Complete() override;
  void Dispose() override;

  std::string Identifier;

 protected:
  virtual void DoDispose() {}
  virtual void DoRun() = 0;
  virtual void DoPreUpdate() {}
  virtual void DoStatusUpdate() {
    m_Progress = GetProgress();
    m_IsCompleted = GetComplete();
  }
  virtual void DoPostUpdate() {}
  // The code a failure inside an update becomes; by default a load error naming the operation.
  virtual ResultCode DoError(std::exception_ptr exception);
  virtual void DoComplete() = 0;
  virtual void DoCancel() {}
  // After the operation turned failed, before the error callback.
  virtual void DoFailed(const ResultCode&) {}
  virtual float GetProgress() const = 0;
  virtual bool GetComplete() const = 0;

  // Ends the operation failed: stop callback, IsError, error callback with the code, once.
  void Error(std::exception_ptr exception);
  void Fail(ResultCode code);
  void Cancel();
  void Stop();

 private:
  System::Action<ResultCode> m_onError;
  System::Action<ILoadOperater*> m_onStart, m_onStop;
  float m_Progress = 0.0f;
  bool m_IsRunning = false, m_IsCompleted = false, m_IsError = false, m_IsCanceled = false, m_IsDisposed = false,
       m_IsFinish = false;
};

// An operation whose statuses are fixed: completed, failed, disposed and finished at once.
class MiscLoadOperation : public virtual ILoadOperater {
 public:
  float Progress() const override { return 1.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override { return true; }
  bool IsFinish() const override { return true; }
  bool IsError() const override { return true; }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return true; }
  bool MoveNext() override { return false; }
  void Run() override {}
  void Update() override {}
  void Complete() override {}
  void Dispose() override {}
  void SetOnStart(System::Action<ILoadOperater*>) override {}
  void SetOnStop(System::Action<ILoadOperater*>) override {}
  // Nothing sets it: NotImplementedException.
  void SetOnError(System::Action<ResultCode>) override;
};

// What is handed out for a request that cannot be made (no loader): failed at once.
class ErrorOpertion final : public MiscLoadOperation, public IPreloadOperation {
 public:
  // A new operation on every call.
  static std::shared_ptr<ErrorOpertion> Error() { return std::make_shared<ErrorOpertion>(); }
  void AddOnCompleted(std::function<void()>) override {}
};

}  // namespace Parvelin::Downloads
