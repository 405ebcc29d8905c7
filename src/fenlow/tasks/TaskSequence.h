#pragma once
// Callback-style task chains.
//
// A task receives its completion callback and must call it once when done, possibly later.
// TaskSequence is a first-in first-out queue of tasks; StepTask runs its queue one task after
// another; ParallelTask starts all queued tasks at once and completes when it has counted as
// many completion calls as it started tasks. Nothing waits for frames: a chain advances
// exactly when tasks call back, possibly inside the call that started it.
//
// The queue and the counters live in shared state that the completion callbacks hold, so a
// chain keeps running, and never touches freed memory, when the object that started it has
// been destroyed before its tasks call back. Single-threaded: no locking.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace Fenlow {

class TaskSequence {
 public:
  using Task = System::Action<System::Action<>>;

  TaskSequence();
  // Copies the other's queued tasks in order; the other keeps them.
  TaskSequence(const TaskSequence& other);
  TaskSequence& operator=(const TaskSequence& other);
  virtual ~TaskSequence() = default;

  int Count() const;
  bool IsEmpty() const;

  // Appends the task; an empty one is ignored.
  void Push(Task task);
  // Appends each non-empty task in order.
  void Push(const std::vector<Task>& taskList);
  // Appends a task that calls the action (when set) and then its completion callback at once;
  // an empty action is ignored.
  void Push(System::Action<> action);

  virtual void Clear();

 protected:
  struct State {
    virtual ~State() = default;
    std::deque<Task> m_TaskQueue;
  };

  explicit TaskSequence(std::shared_ptr<State> state);

  // Removes and returns the first task; empty when the queue is empty.
  Task Dequeue();
  static Task Dequeue(State& state);

  std::shared_ptr<State> m_State;
};

class StepTask : public TaskSequence {
 public:
  StepTask() = default;
  StepTask(const TaskSequence& other) : TaskSequence(other) {}  // NOLINT(google-explicit-constructor)

  // Starts the chain.
  void Process();
  // Appends onComplete as a plain action (ignored when empty), then starts the chain.
  void Process(System::Action<> onComplete);

 private:
  // Takes the first task out and calls it with a continuation that does the same again.
  static void ProcessNextTask(std::shared_ptr<State> state);
};

class ParallelTask : public TaskSequence {
 public:
  ParallelTask();
  ParallelTask(const TaskSequence& other);  // NOLINT(google-explicit-constructor)
  ParallelTask(const ParallelTask& other) : ParallelTask(static_cast<const TaskSequence&>(other)) {}
  ParallelTask& operator=(const ParallelTask& other) = default;

  // Starts every queued task; onComplete runs once the group has counted as many completion
  // calls as it started tasks (every call counts). An empty queue calls onComplete at once.
  void Process(System::Action<> onComplete);

  // Forgets onComplete (the running group never completes) and empties the queue.
  void Clear() override;

 private:
  struct ParallelState : State {
    System::Action<> m_OnComplete;
    std::int32_t m_RestTaskCount = 0;
  };

  ParallelState& Parallel() const { return static_cast<ParallelState&>(*m_State); }
  static void OnTaskComplete(std::shared_ptr<ParallelState> state);
};

// A flow of sequential steps and parallel groups: Parallel() adds to the open group, Step()
// closes the open group into one step and appends a step; Process() runs the flow.
class TaskFlow {
 public:
  TaskFlow();

  TaskFlow& Parallel(System::Action<> action);
  TaskFlow& Parallel(TaskSequence::Task task);
  // Turns a non-empty open group into one step of the chain.
  void Synchronize();
  TaskFlow& Step(System::Action<> action);
  TaskFlow& Step(TaskSequence::Task task);
  void Process(System::Action<> onComplete);
  // Drops the queued steps and the open group; a group already running goes on.
  void Clear();

 private:
  StepTask m_MainTask;
  TaskSequence m_TempTaskSequence;
};

}  // namespace Fenlow
