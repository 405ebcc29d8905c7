#pragma once
// Screen-sleep locks: the screen never sleeps while a registered lock forbids it.

#include <vector>

namespace Tarsk {

class SleepLock {
 public:
  // Registers the lock; the screen setting is applied at the next Set.
  explicit SleepLock(bool canSleep);
  virtual ~SleepLock();
  SleepLock(const SleepLock&) = delete;
  SleepLock& operator=(const SleepLock&) = delete;

  bool CanSleep() const { return m_CanSleep; }
  void Set(bool canSleep);
  // Removes the lock from the manager without re-applying the setting.
  virtual void Dispose();

 protected:
  virtual void DoSet(bool canSleep) { m_CanSleep = canSleep; }

 private:
  bool m_CanSleep;
  bool m_Registered = false;
};

class SleepManager {
 public:
  static void Register(SleepLock* lock);
  static void Remove(SleepLock* lock);
  // Never sleep while any lock forbids it, else the system's own setting.
  static void Apply();
  // Every lock allows sleeping again.
  static void Init();
  static void SetCanSleep(bool canSleep);
  static const std::vector<SleepLock*>& List();
};

}  // namespace Tarsk
