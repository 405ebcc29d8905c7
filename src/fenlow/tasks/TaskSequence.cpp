/*
 * Runs queued callbacks as chains and groups by passing each task a completion callback that holds
 * the shared state, not the object. A step chain takes out one task at a time and its callback
 * takes the next, while a group starts its tasks in a loop and counts callbacks down to zero. A
 * flow combines the two by wrapping each closed group as a single step of its main chain.
 */
#include "fenlow/tasks/TaskSequence.h"

#include <utility>

namespace Fenlow {

// --- TaskSequence ---

TaskSequence::TaskSequence() : m_State(std::make_shared<State>()) {}

TaskSequence::TaskSequence(std::shared_ptr<State> state) : m_State(std::move(state)) {}

// Copies the queue only, into a plain State.
TaskSequence::TaskSequence(const TaskSequence& other) : m_State(std::make_shared<State>()) {
  m_State->m_TaskQueue = other.m_State->m_TaskQueue;
}

// Writes into the existing state instead of sharing the other's, so callbacks already handed out
// see the new queue and a ParallelTask keeps its ParallelState.
TaskSequence& TaskSequence::operator=(const TaskSequence& other) {
  if (this != &other) m_State->m_TaskQueue = other.m_State->m_TaskQueue;
  return *this;
}

int TaskSequence::Count() const { return static_cast<int>(m_State->m_TaskQueue.size()); }

bool TaskSequence::IsEmpty() const { return m_State->m_TaskQueue.empty(); }

void TaskSequence::Push(Task task) {
  // An empty task is how Dequeue reports an empty queue, so a stored one would end a chain early.
  if (task) m_State->m_TaskQueue.push_back(std::move(task));
}

void TaskSequence::Push(const std::vector<Task>& taskList) {
  for (const auto& task : taskList) Push(task);
}

void TaskSequence::Push(System::Action<> action) {
  // Must come before the wrapping, since the wrapper is itself a non-empty task.
  if (!action) return;
  Push(Task([action = std::move(action)](System::Action<> onComplete) {
    action.Call();
    onComplete.Call();
  }));
}

void TaskSequence::Clear() { m_State->m_TaskQueue.clear(); }

TaskSequence::Task TaskSequence::Dequeue() { return Dequeue(*m_State); }

TaskSequence::Task TaskSequence::Dequeue(State& state) {
  if (state.m_TaskQueue.empty()) return {};
  Task task = std::move(state.m_TaskQueue.front());
  state.m_TaskQueue.pop_front();
  return task;
}

// --- StepTask ---

void StepTask::Process() { ProcessNextTask(m_State); }

void StepTask::Process(System::Action<> onComplete) {
  // Queued as an ordinary last step: tasks pushed later run after it, and Clear() drops it too.
  Push(std::move(onComplete));
  ProcessNextTask(m_State);
}

// Takes the state by value and needs no object. A task that calls back at once runs the next one
// nested inside its own call.
void StepTask::ProcessNextTask(std::shared_ptr<State> state) {
  Task task = Dequeue(*state);
  if (!task) return;
  task.Invoke(System::Action<>([state] { ProcessNextTask(state); }));
}

// --- ParallelTask ---

ParallelTask::ParallelTask() : TaskSequence(std::make_shared<ParallelState>()) {}

ParallelTask::ParallelTask(const TaskSequence& other) : ParallelTask() {
  TaskSequence::operator=(other);
}

void ParallelTask::Process(System::Action<> onComplete) {
  auto& parallel = Parallel();
  if (parallel.m_TaskQueue.empty()) {
    onComplete.Call();
    return;
  }
  parallel.m_OnComplete = std::move(onComplete);
  // Completion and count are set before the first start because a task may call back inside
  // Invoke; three such tasks count 3, 2, 1, 0 and complete after the last start.
  parallel.m_RestTaskCount = static_cast<std::int32_t>(parallel.m_TaskQueue.size());
  // This local reference keeps the state alive if a task destroys the group; the loop uses no
  // member from here on.
  auto state = std::static_pointer_cast<ParallelState>(m_State);
  // A fixed copy, as the live count drops during the loop.
  const std::int32_t started = state->m_RestTaskCount;
  for (std::int32_t i = 0; i < started; ++i) {
    Task task = Dequeue(*state);
    if (!task) break;  // cleared by a task that completed inside this call
    task.Invoke(System::Action<>([state] { OnTaskComplete(state); }));
  }
}

void ParallelTask::OnTaskComplete(std::shared_ptr<ParallelState> state) {
  --state->m_RestTaskCount;
  if (state->m_RestTaskCount > 0 || !state->m_OnComplete) return;
  // Moved out and cleared before the call, so surplus callbacks find nothing to run and onComplete
  // may start the group again without its new callback being erased.
  System::Action<> onComplete = std::move(state->m_OnComplete);
  state->m_OnComplete = nullptr;
  onComplete.Invoke();
}

void ParallelTask::Clear() {
  auto& parallel = Parallel();
  parallel.m_RestTaskCount = 0;
  parallel.m_OnComplete = nullptr;
  TaskSequence::Clear();
}

// --- TaskFlow ---

TaskFlow::TaskFlow() = default;

TaskFlow& TaskFlow::Parallel(System::Action<> action) {
  m_TempTaskSequence.Push(std::move(action));
  return *this;
}

TaskFlow& TaskFlow::Parallel(TaskSequence::Task task) {
  m_TempTaskSequence.Push(std::move(task));
  return *this;
}

void TaskFlow::Synchronize() {
  // Without this, two steps in a row would get an empty group between them.
  if (m_TempTaskSequence.IsEmpty()) return;
  auto group = std::make_shared<ParallelTask>(m_TempTaskSequence);
  m_TempTaskSequence.Clear();
  m_MainTask.Push(TaskSequence::Task([group](System::Action<> onComplete) { group->Process(std::move(onComplete)); }));
}

TaskFlow& TaskFlow::Step(System::Action<> action) {
  // Closes the group even when the step is empty and then ignored, so it still separates the
  // groups on either side.
  Synchronize();
  m_MainTask.Push(std::move(action));
  return *this;
}

TaskFlow& TaskFlow::Step(TaskSequence::Task task) {
  Synchronize();
  m_MainTask.Push(std::move(task));
  return *this;
}

void TaskFlow::Process(System::Action<> onComplete) {
  Synchronize();
  m_MainTask.Process(std::move(onComplete));
}

void TaskFlow::Clear() {
  m_MainTask.Clear();
  m_TempTaskSequence.Clear();
}

}  // namespace Fenlow
