/*
 * Advances steps and processes from the per-frame update. A failed process is noticed in
 * DoPreUpdate, where StepFailed throws, and LoadOperation::Update turns that into the operation's
 * failure. The chain and the pre-download hold on to the processes their steps gave until
 * disposal, then dispose them together.
 */
#include "parvelin/downloads/LoadOperations.h"

#include <algorithm>

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

// A step that failed, as the failure of its operation.
[[noreturn]] void StepFailed(const LoadProcessPtr& process) {
  throw System::InvalidOperationException("step failed: " + process->ToString());
}

void DisposeAll(std::vector<LoadProcessPtr>& processes) {
  // The list is emptied first, so a Dispose that reaches back to the owner finds nothing left to
  // dispose. Null entries can occur, as the chain caches them.
  auto list = std::move(processes);
  processes.clear();
  for (auto& process : list)
    if (process) process->Dispose();
}

}  // namespace

// ---- chain ----

ChainProcessOperation::ChainProcessOperation(std::string key, LoadSteps functions)
    : m_key(std::move(key)), m_preProcessFuncQueue(std::make_move_iterator(functions.begin()), std::make_move_iterator(functions.end())),
      m_cueMaxCount(functions.size()) {}

ChainProcessOperation::~ChainProcessOperation() { Dispose(); }

// The end flag is set only when a step is wanted and none is left, since an empty queue alone just
// means the last step was started. With two steps that complete at once, Run takes the first,
// update 1 the second, and update 2 ends the chain.
void ChainProcessOperation::NextStep() {
  if (m_preProcessFuncQueue.empty()) {
    m_isEndCueue = true;
    return;
  }
  auto function = std::move(m_preProcessFuncQueue.front());
  m_preProcessFuncQueue.pop_front();
  // An empty function or a null process counts as done, so the next update moves on; the
  // pre-download below throws instead.
  m_waitPreProcess = function ? function() : nullptr;
  m_processCache.push_back(m_waitPreProcess);
}

void ChainProcessOperation::DoPreUpdate() {
  // Failure is tested before completion because a process can report both, as MiscLoadOperation
  // does, and the chain would otherwise go on to the next step.
  if (m_waitPreProcess && m_waitPreProcess->IsError()) StepFailed(m_waitPreProcess);
  if (!m_waitPreProcess || m_waitPreProcess->IsCompleted()) NextStep();
}

// Counts steps taken, not finished: with 4 steps and 3 still queued it gives 0.25, and it reaches
// 1 when the last step starts. Without steps it gives 0, which also avoids dividing by zero.
float ChainProcessOperation::GetProgress() const {
  if (m_cueMaxCount == 0) return 0.0f;
  const float done = static_cast<float>(m_cueMaxCount - m_preProcessFuncQueue.size()) / static_cast<float>(m_cueMaxCount);
  return std::clamp(done, 0.0f, 1.0f);
}

void ChainProcessOperation::DoComplete() {
  // Moved out first, so a handler may add handlers or dispose the operation without disturbing the
  // loop; one added now is not called in this pass.
  auto handlers = std::move(m_onComplete);
  m_onComplete.clear();
  for (auto& handler : handlers)
    if (handler) handler();
}

void ChainProcessOperation::DoDispose() {
  m_preProcessFuncQueue.clear();
  m_waitPreProcess = nullptr;
  DisposeAll(m_processCache);
  m_onComplete.clear();
  m_key.clear();
}

// ---- preload ----

PreloadOperation::~PreloadOperation() { Dispose(); }

void PreloadOperation::DoPreUpdate() {
  if (m_process && m_process->IsError()) StepFailed(m_process);
}

void PreloadOperation::DoComplete() {
  auto handlers = std::move(m_onComplete);
  m_onComplete.clear();
  for (auto& handler : handlers)
    if (handler) handler();
}

void PreloadOperation::DoDispose() {
  m_onComplete.clear();
  if (auto process = std::move(m_process)) process->Dispose();
}

// ---- pre-download ----

PreDownloadOperation::PreDownloadOperation(std::string path, LoadSteps preProcess)
    : m_path(std::move(path)),
      m_preProcessFuncQueue(std::make_move_iterator(preProcess.begin()), std::make_move_iterator(preProcess.end())) {}

// Does not dispose: by now a virtual call would no longer reach a derived class's DoDispose.
PreDownloadOperation::~PreDownloadOperation() = default;

// Takes steps until one is still pending. With A and B already complete and C not, one call takes
// all three and stops at C. If all are complete the state stays PreProcess; the next update finds
// the queue empty and switches state, and the one after that calls UpdateMainProcess.
void PreDownloadOperation::NextPreProcesses() {
  const std::size_t n = m_preProcessFuncQueue.size();
  if (n == 0) {
    m_state = State::MainProcess;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    auto function = std::move(m_preProcessFuncQueue.front());
    m_preProcessFuncQueue.pop_front();
    m_waitPreProcess = function ? function() : nullptr;
    if (!m_waitPreProcess) throw System::InvalidOperationException("a step gave no process: " + m_path);
    m_processCache.push_back(m_waitPreProcess);
    if (!m_waitPreProcess->IsCompleted()) break;
  }
}

void PreDownloadOperation::DoPreUpdate() {
  switch (m_state) {
    case State::Wait:
      m_state = State::PreProcess;
      NextPreProcesses();
      break;
    case State::PreProcess:
      if (m_waitPreProcess && m_waitPreProcess->IsError()) StepFailed(m_waitPreProcess);
      if (!m_waitPreProcess || m_waitPreProcess->IsCompleted()) NextPreProcesses();
      break;
    case State::MainProcess: UpdateMainProcess(); break;
  }
}

void PreDownloadOperation::DoDispose() {
  m_preProcessFuncQueue.clear();
  m_waitPreProcess = nullptr;
  DisposeAll(m_processCache);
}

}  // namespace Parvelin::Downloads
