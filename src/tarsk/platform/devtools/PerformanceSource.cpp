/*
 * Holds the one performance source in use and the low-memory event, and implements the desktop
 * source from Linux process figures. Current creates the desktop source on first use or after a
 * null was set. The registered reset drops the source and all subscriptions together.
 */
#include "tarsk/platform/devtools/PerformanceSource.h"

#include <unistd.h>

#include <fstream>

#include "system/Statics.h"

namespace Tarsk {
namespace {

std::shared_ptr<IPerformanceSource>& Slot() {
  static std::shared_ptr<IPerformanceSource> slot;
  return slot;
}

System::Event<>& LowMemoryEvent() {
  static System::Event<> event;
  return event;
}

System::StaticReset s_performanceSourceReset([] {
  Slot().reset();
  LowMemoryEvent() = System::Event<>();
});

}  // namespace

MemoryFigures DesktopPerformanceSource::ReadMemory() {
  MemoryFigures figures;
  std::ifstream statm("/proc/self/statm");
  std::int64_t sizePages = 0, residentPages = 0;
  // statm counts in pages, with total size first and resident size second. If either read fails,
  // the figures stay 0.
  if (statm >> sizePages >> residentPages) {
    const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    figures.totalReserved = sizePages * page;
    figures.allocated = residentPages * page;
    figures.unusedReserved = figures.totalReserved - figures.allocated;
  }
  return figures;
}

std::int32_t DesktopPerformanceSource::SystemMemorySizeMB() {
  const std::int64_t pages = ::sysconf(_SC_PHYS_PAGES);
  const std::int64_t page = ::sysconf(_SC_PAGESIZE);
  // sysconf answers -1 for a value it cannot give, and two such answers would multiply to a
  // positive product.
  if (pages <= 0 || page <= 0) return 0;
  return static_cast<std::int32_t>(pages * page / (1024 * 1024));
}

IPerformanceSource& PerformanceSource::Current() {
  if (!Slot()) Slot() = std::make_shared<DesktopPerformanceSource>();
  return *Slot();
}

void PerformanceSource::Set(std::shared_ptr<IPerformanceSource> source) { Slot() = std::move(source); }

System::Event<>& PerformanceSource::LowMemory() { return LowMemoryEvent(); }

}  // namespace Tarsk
