#pragma once
// Wait objects yielded inside coroutine bodies of the CoroutineManager.

#include <memory>

#include "engine/Enumerator.h"
#include "system/Delegate.h"

namespace Fenlow {

// Yielded to take the next step in a LateUpdate pass.
class WaitForLateUpdate {
 public:
  static const WaitForLateUpdate Default;
};

// Holds its parent for `frames` Update passes (none for 0 or less).
class WaitForFrames final : public Engine::IEnumerator {
 public:
  explicit WaitForFrames(int frames) : m_RemainingFrames(frames) {}
  bool MoveNext() override { return m_RemainingFrames-- > 0; }
  Engine::Yielded Current() const override { return Engine::Yielded::Null(); }

 private:
  int m_RemainingFrames;
};

// Counts the scaled frame time down, starting with the frame that yields it.
class WaitForSeconds final : public Engine::IEnumerator {
 public:
  explicit WaitForSeconds(float seconds) : m_RemainingSeconds(seconds) {}
  bool MoveNext() override;
  Engine::Yielded Current() const override { return Engine::Yielded::Null(); }

 private:
  float m_RemainingSeconds;
};

// Starts `task` when made and waits until it calls back. A null task throws
// NullReferenceException. A late callback after the wait is gone is harmless.
class WaitForTask final : public Engine::IEnumerator {
 public:
  explicit WaitForTask(const System::Action<System::Action<>>& task);
  bool MoveNext() override { return *m_IsWaiting; }
  Engine::Yielded Current() const override { return Engine::Yielded::Null(); }

 private:
  std::shared_ptr<bool> m_IsWaiting = std::make_shared<bool>(true);
};

}  // namespace Fenlow
