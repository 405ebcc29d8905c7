#pragma once
// The handle of one coroutine run. A shell is bound to one run (record and run id); once
// that run has ended, or its record serves another run, the shell is inert: IsAlive and
// IsPaused give false, Pause and Dispose do nothing. Shells are small values; copies name
// the same run.

#include <cstdint>
#include <memory>

namespace Fenlow {

class ICoroutine {
 public:
  virtual ~ICoroutine() = default;
  virtual bool IsAlive() const = 0;
  virtual bool IsPaused() const = 0;
  virtual void Pause(bool pause) = 0;
  // Ends the run at once (after the current step when called from inside it).
  virtual void Dispose() = 0;
};

class ICoroutineCore {
 public:
  virtual ~ICoroutineCore() = default;
  virtual std::int64_t UniqueId() const = 0;
  virtual bool IsAlive() const = 0;
  virtual bool IsPaused() const = 0;
  virtual void Pause(bool pause) = 0;
  virtual void Dispose() = 0;
};

class CoroutineShell final : public ICoroutine {
 public:
  CoroutineShell() = default;

  bool IsAlive() const override;
  bool IsPaused() const override;
  void Pause(bool pause) override;
  void Dispose() override;

  std::int64_t BoundId() const { return m_CoreUniqueId; }
  // Binds the shell to the record's current run.
  void SetCore(std::weak_ptr<ICoroutineCore> core);

 private:
  ICoroutineCore* Bound() const;
  std::weak_ptr<ICoroutineCore> m_Core;
  std::int64_t m_CoreUniqueId = -1;
};

}  // namespace Fenlow
