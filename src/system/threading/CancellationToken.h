#pragma once
// Minimal cooperative cancellation (C#'s CancellationTokenSource and CancellationToken): a
// source raises a flag once, every token made from it reads it. A default token is never
// cancelled. Safe to read from any thread.

#include <atomic>
#include <memory>

namespace System::Threading {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const noexcept {
    return m_State != nullptr && m_State->load(std::memory_order_acquire);
  }
  bool CanBeCanceled() const noexcept { return m_State != nullptr; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> state) : m_State(std::move(state)) {}
  std::shared_ptr<const std::atomic<bool>> m_State;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : m_State(std::make_shared<std::atomic<bool>>(false)) {}

  CancellationToken Token() const { return CancellationToken(m_State); }
  // Raises the flag; later calls change nothing.
  void Cancel() noexcept { m_State->store(true, std::memory_order_release); }
  bool IsCancellationRequested() const noexcept { return m_State->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> m_State;
};

}  // namespace System::Threading
