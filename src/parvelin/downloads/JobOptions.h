#pragma once
// Per-job policies: a time-out when progress stands still, and a retry counter driven by it.

#include <memory>
#include <vector>

#include "parvelin/downloads/LoadJob.h"

namespace Parvelin::Downloads {

class IJobOptionSystem {
 public:
  virtual ~IJobOptionSystem() = default;
  virtual bool IsError() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Update(ILoadJob* job) = 0;
  virtual ResultCode GetResultCode(const ILoadJob* job) const = 0;
  virtual void Reset() = 0;
  virtual void Dispose() = 0;
};

class JobOptionSystem : public IJobOptionSystem {
 public:
  void Start() override {
    m_IsStop = false;
    DoStart();
  }
  void Stop() override { m_IsStop = true; }
  void Update(ILoadJob* job) override {
    if (!m_IsStop) DoUpdate(job);
  }
  void Reset() override { DoReset(); }
  ResultCode GetResultCode(const ILoadJob* job) const override { return DoGetResultCode(job); }
  void Dispose() override {
    if (m_IsDisposed) return;
    m_IsStop = true;
    DoDispose();
    m_IsDisposed = true;
  }

 protected:
  virtual void DoStart() {}
  virtual void DoUpdate(ILoadJob* job) {}
  virtual void DoReset() {}
  virtual void DoDispose() {}
  virtual ResultCode DoGetResultCode(const ILoadJob* job) const = 0;

 private:
  bool m_IsDisposed = false;
  bool m_IsStop = false;
};

// Fires when the job's progress, in rounded thousandths, has not changed for LimitTime seconds
// of real time.
class TimeOutSystem final : public JobOptionSystem {
 public:
  explicit TimeOutSystem(float limit) : m_LimitTime(limit) {}
  float LimitTime() const { return m_LimitTime; }
  bool IsLimitOver() const { return m_IsLimitOver; }
  bool IsError() const override { return m_IsLimitOver; }

 protected:
  void DoStart() override { DoReset(); }
  void DoReset() override;
  void DoUpdate(ILoadJob* job) override;
  ResultCode DoGetResultCode(const ILoadJob* job) const override;

 private:
  int m_OldProgress = 0;
  float m_LastRunningTime = 0.0f;
  float m_LimitTime;
  bool m_IsLimitOver = false;
};

// Re-sends the job when its trigger fires, up to `count` attempts in all.
class RetrySystem final : public JobOptionSystem {
 public:
  RetrySystem(int count, std::unique_ptr<TimeOutSystem> trigger) : m_Trigger(std::move(trigger)), m_RetryCount(count) {}
  bool IsError() const override { return m_CurrentCount >= m_RetryCount; }
  int CurrentCount() const { return m_CurrentCount; }
  // Counts a failed attempt now (a transfer that ended with a network error) and re-sends
  // while attempts remain.
  void Fail(ILoadJob* job);

 protected:
  void DoStart() override;
  void DoUpdate(ILoadJob* job) override;
  ResultCode DoGetResultCode(const ILoadJob* job) const override { return m_Trigger->GetResultCode(job); }

 private:
  std::unique_ptr<TimeOutSystem> m_Trigger;
  int m_RetryCount;
  int m_CurrentCount = 0;
};

class MultiJobOption final : public IJobOptionSystem {
 public:
  explicit MultiJobOption(std::vector<std::unique_ptr<IJobOptionSystem>> list) : m_List(std::move(list)) {}
  bool IsError() const override { return m_IsError; }
  void Start() override;
  void Stop() override;
  void Update(ILoadJob* job) override;
  ResultCode GetResultCode(const ILoadJob* job) const override;
  void Reset() override;
  void Dispose() override;

 private:
  std::vector<std::unique_ptr<IJobOptionSystem>> m_List;
  bool m_IsError = false;
};

}  // namespace Parvelin::Downloads
