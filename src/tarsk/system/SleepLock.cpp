/*
 * Derives one screen-sleep setting from a list of non-owning lock pointers. A lock joins in its
 * constructor and leaves in Dispose, which its destructor also calls. Set changes one lock and
 * then recomputes the setting from all of them.
 */
#include "tarsk/system/SleepLock.h"

#include <algorithm>

#include "engine/platform/DeviceScreen.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
std::vector<SleepLock*> m_list;
System::StaticReset resetSleepManager([] { m_list.clear(); });
}  // namespace

SleepLock::SleepLock(bool canSleep) : m_CanSleep(canSleep) {
  SleepManager::Register(this);
  m_Registered = true;
}

SleepLock::~SleepLock() { Dispose(); }

void SleepLock::Set(bool canSleep) {
  DoSet(canSleep);
  SleepManager::Apply();
}

void SleepLock::Dispose() {
  // Makes a repeated Dispose harmless, including the one from the destructor.
  if (!m_Registered) return;
  m_Registered = false;
  SleepManager::Remove(this);
}

void SleepManager::Register(SleepLock* lock) { m_list.push_back(lock); }

void SleepManager::Remove(SleepLock* lock) {
  auto it = std::find(m_list.begin(), m_list.end(), lock);
  if (it != m_list.end()) m_list.erase(it);
}

void SleepManager::Apply() {
  // An empty list yields false, which selects the system setting.
  const bool never = std::any_of(m_list.begin(), m_list.end(), [](const SleepLock* l) { return !l->CanSleep(); });
  SetCanSleep(!never);
}

void SleepManager::Init() {
  // Iterates over a copy, because the overridable DoSet could add or remove locks.
  const auto locks = m_list;
  for (auto* lock : locks) lock->Set(true);
  SetCanSleep(true);
}

void SleepManager::SetCanSleep(bool canSleep) {
  Engine::DeviceScreen::setSleepTimeout(canSleep ? Engine::SleepTimeout::SystemSetting : Engine::SleepTimeout::NeverSleep);
}

const std::vector<SleepLock*>& SleepManager::List() { return m_list; }

}  // namespace Tarsk
