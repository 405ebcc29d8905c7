#pragma once
// The process of one job: completed with the job's content, or failed with its code.

#include <memory>

#include "parvelin/downloads/LoadJob.h"

namespace Parvelin::Downloads {

template <class T>
class LoadProcess final : public ILoadProcess, public ILoadStatusOf<T>, public std::enable_shared_from_this<LoadProcess<T>> {
 public:
  // Binds to the job: the completion callback runs once with the content (before IsCompleted
  // turns true); the error callback runs once with the code.
  static std::shared_ptr<LoadProcess> Create(std::shared_ptr<ILoadJobOf<T>> job, System::Action<const T&> onCompleted,
                                             System::Action<ResultCode> onError = nullptr) {
    auto process = std::shared_ptr<LoadProcess>(new LoadProcess());
    process->m_Job = job;
    process->m_OnCompleted = std::move(onCompleted);
    std::weak_ptr<LoadProcess> weak = process;
    job->SetOnSuccess([weak] {
      if (auto p = weak.lock()) p->Succeed();
    });
    job->SetOnError([weak, onError](ResultCode code) {
      auto p = weak.lock();
      if (p) p->m_OnCompleted = nullptr;
      onError.Call(code);
      if (p) p->m_IsError = true;
    });
    job->SetOnDisposed([weak] {
      if (auto p = weak.lock()) p->Dispose();
    });
    ParvelinTracker::Add(process.get());
    return process;
  }

  const T& Content() const override { return m_Content; }
  float Progress() const override { return m_Job ? m_Job->Progress() : 0.0f; }
  bool IsRunning() const override { return m_Job && m_Job->IsRunning(); }
  bool IsCompleted() const override { return m_IsCompleted; }
  bool IsFinish() const override { return !m_Job || m_Job->IsFinish(); }
  bool IsError() const override { return m_IsError; }
  bool IsCanceled() const override { return m_Job && m_Job->IsCanceled(); }
  bool IsDisposed() const override { return !m_Job || m_Job->IsDisposed(); }
  // A process whose job went away without an outcome counts as failed, so waits end.
  bool MoveNext() override { return !m_IsCompleted && !m_IsError && m_Job != nullptr; }
  ~LoadProcess() override { ParvelinTracker::Remove(this); }
  void Dispose() override {
    ParvelinTracker::Remove(this);
    m_OnCompleted = nullptr;
    auto job = std::move(m_Job);
    m_Job = nullptr;
    if (!m_IsCompleted) m_IsError = m_IsError || job != nullptr;
    if (job) job->Dispose();
  }
  std::string ToString() const override { return m_Job ? m_Job->ToString() : std::string(); }

 private:
  LoadProcess() = default;
  void Succeed() {
    if (m_IsError || !m_Job) return;
    m_Content = m_Job->Content();
    auto callback = std::move(m_OnCompleted);
    m_OnCompleted = nullptr;
    callback.Call(m_Content);
    m_IsCompleted = true;
  }

  std::shared_ptr<ILoadJobOf<T>> m_Job;
  System::Action<const T&> m_OnCompleted;
  T m_Content{};
  bool m_IsCompleted = false;
  bool m_IsError = false;
};

}  // namespace Parvelin::Downloads
