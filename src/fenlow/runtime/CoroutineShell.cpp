/*
 * Keeps a weak pointer to a run's record and the run id read at binding; the other calls go
 * through Bound, which gives null once the record is gone or carries another id.
 */
#include "fenlow/runtime/CoroutineShell.h"

namespace Fenlow {

void CoroutineShell::SetCore(std::weak_ptr<ICoroutineCore> core) {
  m_Core = std::move(core);
  auto locked = m_Core.lock();
  m_CoreUniqueId = locked ? locked->UniqueId() : -1;
}

ICoroutineCore* CoroutineShell::Bound() const {
  // The records outlive their shells' checks only while the scheduler exists.
  auto locked = m_Core.lock();
  // An id of -1 means unbound and is refused even if the record reports -1 too.
  if (!locked || locked->UniqueId() != m_CoreUniqueId || m_CoreUniqueId < 0) return nullptr;
  return locked.get();
}

bool CoroutineShell::IsAlive() const {
  auto* core = Bound();
  return core != nullptr && core->IsAlive();
}

bool CoroutineShell::IsPaused() const {
  auto* core = Bound();
  return core != nullptr && core->IsPaused();
}

void CoroutineShell::Pause(bool pause) {
  if (auto* core = Bound()) core->Pause(pause);
}

void CoroutineShell::Dispose() {
  if (auto* core = Bound()) core->Dispose();
}

}  // namespace Fenlow
