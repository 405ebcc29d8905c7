#pragma once
// Engine lines: each runs one job at a time through Wait, Running, Complete and Error;
// the multi-line engine hands each new job to the next line in turn.
//
// A line that ends a job in error disposes it and goes back to Wait, like a completed one,
// so the jobs queued behind it still run. Cancel disposes the queued jobs too, so no process
// waits for a job that will never run.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "parvelin/downloads/LoadJob.h"

namespace Parvelin::Downloads {

class IJobEngine {
 public:
  virtual ~IJobEngine() = default;
  virtual bool HasRequest(const std::string& identifier) const = 0;
  virtual void Update() = 0;
  virtual void Enqueue(LoadJobPtr job) = 0;
  virtual void Cancel() = 0;
  virtual void Dispose() = 0;
};

class JobEngine final : public IJobEngine {
 public:
  enum class EngineStatus { Wait = 0, Running = 1, Complete = 2, Error = 3 };

  bool HasRequest(const std::string& identifier) const override;
  void Update() override;
  void Enqueue(LoadJobPtr job) override { m_Queue.push_back(std::move(job)); }
  void Cancel() override;
  void Dispose() override;

  EngineStatus State() const { return m_State; }
  const LoadJobPtr& Current() const { return m_Current; }
  std::size_t QueueCount() const { return m_Queue.size(); }

 private:
  void SetState(EngineStatus next);
  void Begin(EngineStatus state);
  bool Dequeue();
  void DropCurrent();

  std::deque<LoadJobPtr> m_Queue;
  LoadJobPtr m_Current;
  EngineStatus m_State = EngineStatus::Wait;
};

class MultiLineJobEngine final : public IJobEngine {
 public:
  // At least one line (ArgumentOutOfRangeException otherwise).
  explicit MultiLineJobEngine(int lineCount);
  bool HasRequest(const std::string& identifier) const override;
  void Update() override;
  void Enqueue(LoadJobPtr job) override;
  void Cancel() override;
  void Dispose() override;
  const JobEngine& Line(std::size_t index) const { return *m_EngineList.at(index); }
  std::size_t LineCount() const { return m_EngineList.size(); }

 private:
  std::size_t m_Index = 0;
  std::vector<std::unique_ptr<JobEngine>> m_EngineList;
};

}  // namespace Parvelin::Downloads
