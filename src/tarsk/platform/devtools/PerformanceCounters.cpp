/*
 * Samples frame rate, GPU time, memory and phase times once per Update and keeps the latest
 * results for a display. The frame and memory counters gather over an interval measured on the
 * real-time clock, while the GPU and phase counters take a sample at each call. Reset opens a new
 * window or clears the extremes, so it belongs before the first Update. Figures come from
 * whichever PerformanceSource is current at the time of the call.
 */
#include "tarsk/platform/devtools/PerformanceCounters.h"

#include <algorithm>
#include <numeric>

#include "engine/Time.h"

namespace Tarsk {

// ---- FpsCounter ----

void FpsCounter::Update() {
  // Cleared ahead of the early return, so a frame of zero duration reads as unchanged.
  // MemoryCounter::Update returns before clearing and keeps a pending change instead.
  m_IsChanged = false;
  if (Engine::Time::unscaledDeltaTime() == 0.0f) return;
  const float now = Engine::Time::realtimeSinceStartup();
  const float elapsed = now - m_oldTime;
  if (elapsed >= m_intervalSec) {
    // An interval of 0 lets elapsed be 0 here, hence the guard against dividing by it.
    m_Current = elapsed > 0 ? static_cast<float>(m_frame) / elapsed : 0.0f;
    m_Max = std::max(m_Max, m_Current);
    m_Min = std::min(m_Min, m_Current);
    m_oldTime = Engine::Time::realtimeSinceStartup();
    m_frame = 0;
    m_IsChanged = true;
    // The measuring frame is counted into the next window. After a Reset with ten 0.1 s frames and
    // a 0.95 s interval, the tenth frame measures 9 / 1.0 = 9 and then starts the new count at 1.
    ++m_frame;
  } else {
    ++m_frame;
  }
}

void FpsCounter::Reset() {
  m_oldTime = Engine::Time::realtimeSinceStartup();
  m_frame = 0;
  m_Max = 0;
  // Min starts at the target rate, so it only moves when a measurement falls below that.
  m_Min = static_cast<float>(Engine::Time::targetFrameRate());
  m_IsChanged = true;
}

// ---- GpuUsageCounter ----

void GpuUsageCounter::Update() {
  auto& source = PerformanceSource::Current();
  source.CaptureFrameTimings();
  // Without a timing the previous values stay, so a missing sample does not pull Min down to 0.
  if (source.GetLatestTimings(m_frameTimings) == 0) return;
  m_Current = static_cast<float>(m_frameTimings[0].gpuFrameTime);
  m_Max = std::max(m_Max, m_Current);
  m_Min = std::min(m_Min, m_Current);
}

void GpuUsageCounter::Reset() {
  m_time = 0;
  m_Max = 0;
  m_Min = MAX_GPU_FRAME_TIME;
}

// ---- MemoryCounter ----

MemoryCounter::MemoryCounter() {
  // The subscription holds this object's address, which is why the class cannot be copied and the
  // destructor must remove the same binding.
  PerformanceSource::LowMemory() += System::Action<>::Bind(this, &MemoryCounter::OnLowMemory);
}

MemoryCounter::~MemoryCounter() {
  PerformanceSource::LowMemory() -= System::Action<>::Bind(this, &MemoryCounter::OnLowMemory);
}

std::int64_t MemoryCounter::Convert(std::int64_t byteSize) const {
  switch (Size) {
    case SizeType::KB: return byteSize / OFFSET_KB;
    case SizeType::MB: return byteSize / OFFSET_MB;
    case SizeType::GB: return byteSize / OFFSET_GB;
    case SizeType::Byte: break;
  }
  return byteSize;
}

const char* MemoryCounter::Unit() const {
  switch (Size) {
    case SizeType::KB: return KB;
    case SizeType::MB: return MB;
    case SizeType::GB: return GB;
    case SizeType::Byte: break;
  }
  return Byte;
}

void MemoryCounter::Update() {
  if (Engine::Time::unscaledDeltaTime() == 0.0f) return;
  IsChanged = false;
  auto& source = PerformanceSource::Current();
  const float now = Engine::Time::realtimeSinceStartup();
  if (now - m_oldTime >= m_intervalSec) {
    const MemoryFigures f = source.ReadMemory();
    TotalAlloc = Convert(f.totalReserved);
    Free = Convert(f.unusedReserved);
    Using = Convert(f.allocated);
    GraphicDriver = Convert(f.graphicsDriver);
    ManagedHeap = Convert(f.managedHeapSize);
    ManagedUsed = Convert(f.managedUsedSize);
    Temp = Convert(f.tempAllocator);
    MovieUsage = Convert(f.movieUsage);
    AudioUsage = Convert(f.audioUsage);
    FileSystemUsage = Convert(f.fileSystemUsage);
    m_oldTime = now;
    IsChanged = true;
  }
  // Checked on each unpaused frame, outside the interval, so a collection raises IsChanged at once
  // even though the byte figures are still the older ones.
  const std::int32_t gc = source.CollectionCount(0);
  if (gc != GCCount) {
    GCCount = gc;
    IsChanged = true;
  }
}

void MemoryCounter::Reset() {
  auto& source = PerformanceSource::Current();
  DeviceSystemMemoryMB = source.SystemMemorySizeMB();
  DeviceGraphicMemoryMB = source.GraphicsMemorySizeMB();
  IsChanged = true;
  m_oldTime = Engine::Time::realtimeSinceStartup();
}

// ---- ProcessTimeCounter ----

ProcessTimeCounter::ProcessData::ProcessData(std::string name)
    : m_recorder(std::move(name)),
      m_buffer(static_cast<std::size_t>(std::max(1, Engine::Time::targetFrameRate())), 0.0f) {}

void ProcessTimeCounter::ProcessData::Report() {
  const auto elapsed = PerformanceSource::Current().RecorderElapsedNanoseconds(m_recorder);
  if (!elapsed) return;
  // Slots not yet written hold 0 and still count in the average: one 6 ms sample in a ring of 60
  // gives 0.1 ms until more arrive.
  m_buffer[m_frame] = static_cast<float>(static_cast<double>(*elapsed) * NanoToMs);
  const float sum = std::accumulate(m_buffer.begin(), m_buffer.end(), 0.0f);
  m_Average = sum / static_cast<float>(m_buffer.size());
  // The peak is the highest average, not the highest single sample.
  m_Peek = std::max(m_Average, m_Peek);
  m_frame = (m_frame + 1) % m_buffer.size();
}

void ProcessTimeCounter::ProcessData::Reset() {
  m_Average = 0;
  m_Peek = 0;
  std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
}

// The name goes into both the list and the map, so Update can use at() without a miss. References
// to map elements survive later insertions, so callers may keep the returned record.
ProcessTimeCounter::ProcessData& ProcessTimeCounter::Get(const std::string& name) {
  auto it = m_timeDict.find(name);
  if (it == m_timeDict.end()) {
    m_markList.push_back(name);
    it = m_timeDict.emplace(name, ProcessData(name)).first;
  }
  return it->second;
}

void ProcessTimeCounter::Update() {
  for (const auto& name : m_markList) m_timeDict.at(name).Report();
}

void ProcessTimeCounter::Reset() {
  for (auto& [name, data] : m_timeDict) data.Reset();
}

}  // namespace Tarsk
