/*
 * Hands each rank read to one shared callback, kept in a function-local static so it exists at
 * first use; the registered reset empties it to null.
 */
#include "tarsk/data/model/UserRankPort.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {
System::Func<std::int32_t>& Source() {
  static System::Func<std::int32_t> source;
  return source;
}
const System::StaticReset s_userRankPortReset([] { Source() = nullptr; });
}  // namespace

void UserRankPort::SetRankSource(System::Func<std::int32_t> source) { Source() = std::move(source); }
bool UserRankPort::IsInstalled() { return static_cast<bool>(Source()); }

std::int32_t UserRankPort::Rank() { return Source() ? Source().Invoke() : 0; }

}  // namespace Tarsk
