/*
 * Keeps the one installed card source in a function-local static, created on first use, and
 * registers a reset that drops it with the other statics.
 */
#include "tarsk/ui/home/HomeCardSource.h"

#include "system/Statics.h"

namespace Tarsk::HomeCardSource {

namespace {
std::shared_ptr<IHomeCardSource>& Source() {
  static std::shared_ptr<IHomeCardSource> source;
  return source;
}
const System::StaticReset s_homeCardSourceReset([] { Source().reset(); });
}  // namespace

void Set(std::shared_ptr<IHomeCardSource> source) { Source() = std::move(source); }
std::shared_ptr<IHomeCardSource> Get() { return Source(); }

}  // namespace Tarsk::HomeCardSource
