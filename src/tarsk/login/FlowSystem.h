#pragma once
// The login step machine. A step does one thing (a check, a request, a dialog) and ends by
// calling its completion once with a result code. A flow runs its steps one after another; a
// code found in the flow's step table inserts a freshly built step in front of the remaining
// ones, and the flow's cancel code ends the whole flow. The steps share a context of named
// values ("uuid", "xuid").
//
// Ownership: a flow is held by a shared pointer; the completion of its running step holds the
// flow, so a flow whose owner let go still runs to its end. A flow ends exactly once: finished
// (the stack ran empty) or cancelled, never both; a completion that arrives after the end, or
// a second completion of one step, is ignored. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "system/Delegate.h"
#include "system/Exceptions.h"

namespace Tarsk::Login {

using FlowContext = std::map<std::string, std::any>;

template <class TResult>
class FlowStep {
 public:
  using Completion = std::function<void(TResult)>;

  virtual ~FlowStep() = default;
  FlowStep() = default;
  FlowStep(const FlowStep&) = delete;
  FlowStep& operator=(const FlowStep&) = delete;

  void OnComplete(Completion onComplete) { m_onComlete = std::move(onComplete); }
  TResult ResultCode() const { return m_ResultCode; }
  bool IsDisposed() const { return m_Disposed; }

  // Runs the step's work; its completion sets the result code and completes once.
  void Execute() {
    auto done = std::make_shared<bool>(false);
    DoExecute([this, done](TResult rc) {
      if (*done || m_Disposed) return;
      *done = true;
      m_ResultCode = rc;
      Complete();
    });
  }
  // Calls the completion once with the result code and forgets it.
  void Complete() {
    auto onComplete = std::move(m_onComlete);
    m_onComlete = nullptr;
    if (onComplete) onComplete(m_ResultCode);
  }
  void Bind(FlowContext* context) { m_context = context; }
  // Forgets the context and the completion, then the step's own clean-up.
  void Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    m_context = nullptr;
    m_onComlete = nullptr;
    DoDispose();
  }

 protected:
  virtual void DoExecute(std::function<void(TResult)> onComplete) = 0;
  virtual void DoDispose() {}

  // The context value under `key`; nothing when missing or empty. A value of another type
  // throws System::InvalidCastException.
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    if (m_context == nullptr) return std::nullopt;
    auto it = m_context->find(key);
    if (it == m_context->end() || !it->second.has_value()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    throw System::InvalidCastException("The flow value '" + key + "' has another type");
  }
  template <class T>
  void Set(const std::string& key, T value) {
    if (m_context != nullptr) (*m_context)[key] = std::move(value);
  }

 private:
  Completion m_onComlete;
  FlowContext* m_context = nullptr;
  TResult m_ResultCode{};
  bool m_Disposed = false;
};

// Runs an action, then ends with its code (the zero value when none is given).
template <class TResult>
class ActionStep final : public FlowStep<TResult> {
 public:
  explicit ActionStep(System::Action<> onAct) : m_onAction(std::move(onAct)) {}
  ActionStep(TResult code, System::Action<> onAct) : m_code(code), m_onAction(std::move(onAct)) {}

 protected:
  void DoExecute(std::function<void(TResult)> onComplete) override {
    auto action = std::move(m_onAction);
    m_onAction = nullptr;
    action.Call();
    onComplete(m_code);
  }
  void DoDispose() override { m_onAction = nullptr; }

 private:
  TResult m_code{};
  System::Action<> m_onAction;
};

// Ends with the code its function answers when it runs (the zero value without a function).
template <class TResult>
class ConditionStep final : public FlowStep<TResult> {
 public:
  explicit ConditionStep(std::function<TResult()> getCode) : m_getResultCode(std::move(getCode)) {}

 protected:
  void DoExecute(std::function<void(TResult)> onComplete) override {
    onComplete(m_getResultCode ? m_getResultCode() : TResult{});
  }
  void DoDispose() override { m_getResultCode = nullptr; }

 private:
  std::function<TResult()> m_getResultCode;
};

// The table of steps that result codes insert: one factory per code.
template <class TResult>
class StepBuilder {
 public:
  using Factory = std::function<std::unique_ptr<FlowStep<TResult>>()>;

  // Enters the factory under `code`; entering a code twice throws System::ArgumentException.
  template <class T>
  void Add(TResult code, std::function<std::unique_ptr<T>()> onBuild) {
    if (m_builderTable.count(code) != 0) throw System::ArgumentException("The step table already holds this code");
    m_builderTable.emplace(code, [onBuild = std::move(onBuild)]() -> std::unique_ptr<FlowStep<TResult>> { return onBuild(); });
  }
  // A fresh step for the code, or null when the table has none.
  std::unique_ptr<FlowStep<TResult>> Build(TResult code) const {
    auto it = m_builderTable.find(code);
    return it == m_builderTable.end() ? nullptr : it->second();
  }
  void Dispose() { m_builderTable.clear(); }
  bool Contains(TResult code) const { return m_builderTable.count(code) != 0; }
  auto begin() const { return m_builderTable.begin(); }
  auto end() const { return m_builderTable.end(); }

 private:
  std::map<TResult, Factory> m_builderTable;
};

template <class TResult>
class FlowSystem : public std::enable_shared_from_this<FlowSystem<TResult>> {
 public:
  using StepPtr = std::unique_ptr<FlowStep<TResult>>;

  static std::shared_ptr<FlowSystem> Make(StepBuilder<TResult> builder, TResult cancelCode) {
    return std::shared_ptr<FlowSystem>(new FlowSystem(std::move(builder), cancelCode));
  }
  ~FlowSystem() {
    for (auto& step : m_stack) step->Dispose();
    if (m_current) m_current->Dispose();
  }

  // The steps run in array order, before any step still waiting.
  void AddFlow(std::vector<StepPtr> steps) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      (*it)->Bind(&m_context);
      m_stack.push_back(std::move(*it));
    }
  }
  void Run(System::Action<> onFinish, System::Action<> onCancel) {
    m_onFinish = std::move(onFinish);
    m_onCancel = std::move(onCancel);
    MoveNext();
  }
  // Ends the flow with its cancel callback; a step still running and the waiting ones are
  // disposed, so none of them reaches the flow afterwards. Nothing after the flow has ended.
  void Cancel() {
    if (m_Ended) return;
    m_Ended = true;
    auto onCancel = std::move(m_onCancel);
    m_onCancel = nullptr;
    m_onFinish = nullptr;
    onCancel.Call();
    while (!m_stack.empty()) {
      m_stack.back()->Dispose();
      m_stack.pop_back();
    }
    if (m_current) m_current->Dispose();
    m_builder.Dispose();
    m_context.clear();
  }

  TResult CancelCode() const { return m_CancelCode; }
  bool IsEnded() const { return m_Ended; }
  int WaitingCount() const { return static_cast<int>(m_stack.size()); }
  const FlowContext& Context() const { return m_context; }

 private:
  FlowSystem(StepBuilder<TResult> builder, TResult cancelCode) : m_builder(std::move(builder)), m_CancelCode(cancelCode) {}

  void MoveNext() {
    if (m_Ended) return;
    if (m_stack.empty()) {
      m_Ended = true;
      auto onFinish = std::move(m_onFinish);
      m_onFinish = nullptr;
      m_onCancel = nullptr;
      onFinish.Call();
      return;
    }
    m_current = std::move(m_stack.back());
    m_stack.pop_back();
    FlowStep<TResult>* step = m_current.get();
    auto self = this->shared_from_this();
    step->OnComplete([self, step](TResult rc) { self->OnStepComplete(step, rc); });
    step->Execute();
  }

  void OnStepComplete(FlowStep<TResult>* step, TResult rc) {
    if (m_Ended || step != m_current.get()) return;
    // A step that has completed leaves the stack undisposed (it stays alive with the flow).
    m_finished.push_back(std::move(m_current));
    if (rc == m_CancelCode) {
      Cancel();
      return;
    }
    if (StepPtr built = m_builder.Build(rc)) {
      built->Bind(&m_context);
      m_stack.push_back(std::move(built));
    }
    MoveNext();
  }

  std::vector<StepPtr> m_stack;  // the back runs next
  StepPtr m_current;
  std::vector<StepPtr> m_finished;
  StepBuilder<TResult> m_builder;
  FlowContext m_context;
  System::Action<> m_onFinish;
  System::Action<> m_onCancel;
  TResult m_CancelCode;
  bool m_Ended = false;
};

}  // namespace Tarsk::Login
