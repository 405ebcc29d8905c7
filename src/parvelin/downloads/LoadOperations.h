#pragma once
// The library's own operations: a chain of steps run one after another, the preload of one
// process, and the base of loads that first run pre-processes (download and open bundles)
// and then their main load. A step that fails ends the operation failed at once.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "parvelin/downloads/LoadOperation.h"

namespace Parvelin::Downloads {

// Steps run before a load (download and open the bundles); each gives its process.
using LoadSteps = std::vector<std::function<LoadProcessPtr()>>;

// Takes one step when it starts and at most one per update after that, each once the
// previous process has completed; completes in the update that finds no step left.
class ChainProcessOperation final : public LoadOperation, public IPreloadOperation {
 public:
  ChainProcessOperation(std::string key, LoadSteps functions);
  ~ChainProcessOperation() override;
  void AddOnCompleted(std::function<void()> handler) override { m_onComplete.push_back(std::move(handler)); }
  std::string ToString() const override { return m_key.empty() ? "Chain Key is Null" : m_key; }

 protected:
  void DoRun() override { NextStep(); }
  void DoPreUpdate() override;
  float GetProgress() const override;
  bool GetComplete() const override { return m_isEndCueue; }
  void DoComplete() override;
  void DoDispose() override;

 private:
  void NextStep();
  std::string m_key;
  std::vector<LoadProcessPtr> m_processCache;
  std::deque<std::function<LoadProcessPtr()>> m_preProcessFuncQueue;
  LoadProcessPtr m_waitPreProcess;
  std::vector<std::function<void()>> m_onComplete;
  bool m_isEndCueue = false;
  std::size_t m_cueMaxCount = 0;
};

// Completes when its process completes; fails when it fails.
class PreloadOperation final : public LoadOperation, public IPreloadOperation {
 public:
  explicit PreloadOperation(LoadProcessPtr process) : m_process(std::move(process)) {}
  ~PreloadOperation() override;
  void AddOnCompleted(std::function<void()> handler) override { m_onComplete.push_back(std::move(handler)); }
  std::string ToString() const override { return m_process ? m_process->ToString() : std::string(); }

 protected:
  void DoRun() override {}
  void DoPreUpdate() override;
  float GetProgress() const override { return m_process ? m_process->Progress() : 1.0f; }
  bool GetComplete() const override { return !m_process || m_process->IsCompleted(); }
  void DoComplete() override;
  void DoDispose() override;

 private:
  std::vector<std::function<void()>> m_onComplete;
  LoadProcessPtr m_process;
};

// Runs its pre-processes, then its main load. In each update it takes, one after another,
// every queued pre-process that is already satisfied, so cached bundles cost no frame.
class PreDownloadOperation : public LoadOperation {
 public:
  enum class State { Wait = 0, PreProcess = 1, MainProcess = 2 };
  const std::string& Path() const { return m_path; }
  State CurrentState() const { return m_state; }

 protected:
  PreDownloadOperation(std::string path, LoadSteps preProcess);
  ~PreDownloadOperation() override;
  void DoRun() override { m_state = State::Wait; }
  void DoPreUpdate() override;
  // Starts (once) and advances the main load.
  virtual void UpdateMainProcess() = 0;
  void DoDispose() override;
  // Without pre-processes the main load starts in the first update.
  void SkipToMainProcess() { m_state = State::MainProcess; }
  bool HasPreProcess() const { return !m_preProcessFuncQueue.empty(); }

 private:
  void NextPreProcesses();
  State m_state = State::Wait;
  std::string m_path;
  std::vector<LoadProcessPtr> m_processCache;
  std::deque<std::function<LoadProcessPtr()>> m_preProcessFuncQueue;
  LoadProcessPtr m_waitPreProcess;
};

}  // namespace Parvelin::Downloads
