#pragma once
// Where the developer counters read the running game's figures: frame timings of the GPU,
// the memory figures of the runtime and the sound and movie middleware, the device's memory
// sizes, the collection count, the elapsed time of named profiler phases and the platform's
// low-memory notice. One source is in use; the desktop one reads the process figures of the
// operating system and has no GPU timings and no profiler phases.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "system/Event.h"

namespace Tarsk {

struct FrameTimingSample {
  double gpuFrameTime = 0;  // milliseconds
};

// Byte counts; the middleware figures are 32-bit as the middleware reports them.
struct MemoryFigures {
  std::int64_t totalReserved = 0;
  std::int64_t unusedReserved = 0;
  std::int64_t allocated = 0;
  std::int64_t graphicsDriver = 0;
  std::int64_t managedHeapSize = 0;
  std::int64_t managedUsedSize = 0;
  std::int64_t tempAllocator = 0;
  std::uint32_t movieUsage = 0;
  std::uint32_t audioUsage = 0;
  std::uint32_t fileSystemUsage = 0;
};

class IPerformanceSource {
 public:
  virtual ~IPerformanceSource() = default;
  virtual void CaptureFrameTimings() = 0;
  // Fills up to out.size() of the latest timings, newest first; answers how many.
  virtual std::size_t GetLatestTimings(std::span<FrameTimingSample> out) = 0;
  virtual MemoryFigures ReadMemory() = 0;
  virtual std::int32_t SystemMemorySizeMB() = 0;
  virtual std::int32_t GraphicsMemorySizeMB() = 0;
  virtual std::int32_t CollectionCount(std::int32_t generation) = 0;
  // The last frame's elapsed nanoseconds of the phase; none when no recorder serves it.
  virtual std::optional<std::int64_t> RecorderElapsedNanoseconds(const std::string& name) = 0;
};

class DesktopPerformanceSource final : public IPerformanceSource {
 public:
  void CaptureFrameTimings() override {}
  std::size_t GetLatestTimings(std::span<FrameTimingSample>) override { return 0; }
  MemoryFigures ReadMemory() override;
  std::int32_t SystemMemorySizeMB() override;
  std::int32_t GraphicsMemorySizeMB() override { return 0; }
  std::int32_t CollectionCount(std::int32_t) override { return 0; }
  std::optional<std::int64_t> RecorderElapsedNanoseconds(const std::string&) override { return std::nullopt; }
};

class PerformanceSource {
 public:
  static IPerformanceSource& Current();
  // Null puts the desktop source back.
  static void Set(std::shared_ptr<IPerformanceSource> source);
  // Raised by the platform layer when the system reports low memory.
  static System::Event<>& LowMemory();
};

}  // namespace Tarsk
