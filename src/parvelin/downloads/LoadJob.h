#pragma once
// A job: one download or bundle open, run on an engine line and polled once per frame. It
// ends in exactly one of success (with its content) or error (with a result code); each
// callback fires at most once.

#include <cstdint>
#include <memory>
#include <string>

#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/downloads/ResultCode.h"
#include "system/Delegate.h"

namespace Parvelin::Downloads {

class ILoadJob : public virtual ILoadStatus, public Engine::IEnumerator {
 public:
  virtual const std::string& Identifier() const = 0;
  virtual void SetOnStart(System::Action<ILoadJob*> callback) = 0;
  virtual void SetOnStop(System::Action<ILoadJob*> callback) = 0;
  virtual void SetOnSuccess(System::Action<> callback) = 0;
  virtual void SetOnError(System::Action<ResultCode> callback) = 0;
  virtual void SetOnDisposed(System::Action<> callback) = 0;
  virtual bool IsMatch(const std::string& identifier) const = 0;
  virtual void Run() = 0;
  virtual void Update() = 0;
  virtual void Done() = 0;
  virtual void Error() = 0;
  virtual void Cancel() = 0;
  virtual void Retry() = 0;
};
using LoadJobPtr = std::shared_ptr<ILoadJob>;

template <class T>
class ILoadJobOf : public virtual ILoadJob, public virtual ILoadStatusOf<T> {};

// The downloaded file: its full path, whether it exists and its length.
struct FileInfo {
  std::string fullName;
  bool exists = false;
  std::int64_t length = 0;
  static FileInfo Of(const std::string& path);
};

class LoadJobBase : public virtual ILoadJob {
 public:
  LoadJobBase(std::string identifier, AccessLocationPtr location)
      : m_Identifier(std::move(identifier)), m_Location(std::move(location)) {
    ParvelinTracker::Add(this);
  }
  ~LoadJobBase() override { ParvelinTracker::Remove(this); }

  const std::string& Identifier() const override { return m_Identifier; }
  const AccessLocationPtr& Location() const { return m_Location; }
  void SetOnStart(System::Action<ILoadJob*> callback) override { m_OnStart = std::move(callback); }
  void SetOnStop(System::Action<ILoadJob*> callback) override { m_OnStop = std::move(callback); }
  void SetOnSuccess(System::Action<> callback) override { m_OnSuccess = std::move(callback); }
  void SetOnError(System::Action<ResultCode> callback) override { m_OnError = std::move(callback); }
  void SetOnDisposed(System::Action<> callback) override { m_OnDisposed = std::move(callback); }
  bool IsMatch(const std::string& identifier) const override { return identifier == m_Identifier; }

  float Progress() const override { return m_Progress; }
  bool IsRunning() const override { return m_IsRunning; }
  bool IsCompleted() const override { return m_IsCompleted; }
  bool IsFinish() const override { return m_IsFinish; }
  bool IsError() const override { return m_IsError; }
  bool IsCanceled() const override { return m_IsCanceled; }
  bool IsDisposed() const override { return m_IsDisposed; }

  void Run() override;
  // Runs the pre-update hook, the status update and the post-update hook; a failure in them
  // is reported once through the error callback and then goes on to the caller.
  void Update() override;
  void Done() override;
  void Error() override;
  void Cancel() override;
  void Retry() override;
  void Dispose() override;
  // The wait ends once the job has completed, failed or gone.
  bool MoveNext() override { return !m_IsCompleted && !m_IsError && !m_IsDisposed && !m_IsCanceled; }
  Engine::Yielded Current() const override { return {}; }
  std::string ToString() const override;

 protected:
  virtual const char* ClassName() const = 0;
  virtual void DoRun() = 0;
  // Takes the content; the success callback follows.
  virtual void DoDone() = 0;
  virtual ResultCode DoError() = 0;
  virtual void DoPreUpdate() {}
  virtual void DoPostUpdate() {}
  virtual void DoRetry() {}
  virtual void DoCancel() {}
  virtual void DoDispose() {}
  virtual float GetProgress() = 0;
  virtual bool GetIsComplete() = 0;
  virtual bool GetIsError() = 0;

 private:
  std::string m_Identifier;
  AccessLocationPtr m_Location;
  System::Action<ILoadJob*> m_OnStart, m_OnStop;
  System::Action<> m_OnSuccess, m_OnDisposed;
  System::Action<ResultCode> m_OnError;
  float m_Progress = 0.0f;
  bool m_IsRunning = false, m_IsCompleted = false, m_IsError = false, m_IsFinish = false;
  bool m_IsCanceled = false, m_IsDisposed = false, m_ErrorReported = false;
};

template <class T>
class LoadJob : public LoadJobBase, public ILoadJobOf<T> {
 public:
  using LoadJobBase::LoadJobBase;
  const T& Content() const override { return m_Content; }

 protected:
  T m_Content{};
};

}  // namespace Parvelin::Downloads
