/*
 * Keeps one shared live lookup for the program, so ids resolve to null until it is set.
 */
#include "tarsk/data/model/LiveDataPort.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {
System::Func<const LiveData*, std::uint32_t>& Lookup() {
  static System::Func<const LiveData*, std::uint32_t> lookup;
  return lookup;
}
// This callback empties the lookup, after which IsInstalled is false until the next SetLookup.
const System::StaticReset s_liveDataPortReset([] { Lookup() = nullptr; });
}  // namespace

void LiveDataPort::SetLookup(System::Func<const LiveData*, std::uint32_t> lookup) { Lookup() = std::move(lookup); }
bool LiveDataPort::IsInstalled() { return static_cast<bool>(Lookup()); }
const LiveData* LiveDataPort::GetLiveData(std::uint32_t liveId) { return Lookup() ? Lookup().Invoke(liveId) : nullptr; }

}  // namespace Tarsk
