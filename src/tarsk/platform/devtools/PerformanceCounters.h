#pragma once
// Counters of the running game for a developer overlay: frames per second, GPU frame time,
// memory figures and the time of named frame phases. Each is updated once per frame by its
// owner and keeps its latest values (with IsChanged for the display to refresh). They read
// the engine's time and the installed PerformanceSource. No screen of the shipped client
// creates them.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tarsk/platform/devtools/PerformanceSource.h"

namespace Tarsk {

class FpsCounter {
 public:
  void Update();
  void Reset();
  void Interval(float seconds) { m_intervalSec = seconds; }
  float Max() const { return m_Max; }
  float Min() const { return m_Min; }
  float Current() const { return m_Current; }
  bool IsChanged() const { return m_IsChanged; }

 private:
  float m_oldTime = 0;
  std::int32_t m_frame = 0;
  float m_intervalSec = 0;
  float m_Max = 0, m_Min = 0, m_Current = 0;
  bool m_IsChanged = false;
};

class GpuUsageCounter {
 public:
  static constexpr int CAPTURE_FRAME_NUM = 2;
  static constexpr float MAX_GPU_FRAME_TIME = 10000.0f;

  void Update();
  void Reset();
  float Max() const { return m_Max; }
  float Min() const { return m_Min; }
  float Current() const { return m_Current; }

 private:
  std::array<FrameTimingSample, CAPTURE_FRAME_NUM> m_frameTimings{};
  float m_time = 0;
  float m_Max = 0, m_Min = MAX_GPU_FRAME_TIME, m_Current = 0;
};

class MemoryCounter {
 public:
  enum class SizeType : std::int32_t { Byte = 0, KB = 1, MB = 2, GB = 3 };
  static constexpr std::int64_t OFFSET_KB = 1024;
  static constexpr std::int64_t OFFSET_MB = 1048576;
  static constexpr std::int64_t OFFSET_GB = 1073741824;
  static constexpr const char* Byte = "Byte";
  static constexpr const char* KB = "KB";
  static constexpr const char* MB = "MB";
  static constexpr const char* GB = "GB";

  // Subscribes to the platform's low-memory notice; the destructor unsubscribes.
  MemoryCounter();
  ~MemoryCounter();
  MemoryCounter(const MemoryCounter&) = delete;
  MemoryCounter& operator=(const MemoryCounter&) = delete;

  void Update();
  void Reset();
  std::int64_t Convert(std::int64_t byteSize) const;
  const char* Unit() const;
  void Interval(float seconds) { m_intervalSec = seconds; }

  SizeType Size = SizeType::MB;
  std::int64_t TotalAlloc = 0, Free = 0, Using = 0, GraphicDriver = 0, ManagedHeap = 0, ManagedUsed = 0, Temp = 0;
  std::int64_t MovieUsage = 0, AudioUsage = 0, FileSystemUsage = 0;
  std::int32_t DeviceSystemMemoryMB = 0, DeviceGraphicMemoryMB = 0;
  std::int32_t GCCount = 0;
  bool IsChanged = false;
  bool IsLowMemory() const { return m_isLowMemory; }

 private:
  void OnLowMemory() { m_isLowMemory = true; }

  bool m_isLowMemory = false;
  float m_oldTime = 0;
  float m_intervalSec = 0;
};

class ProcessTimeCounter {
 public:
  static constexpr double NanoToMs = 1e-6;
  // The engine's profiler names of the script update, late script update and camera render.
  static constexpr const char* kUpdateName = "BehaviourUpdate";
  static constexpr const char* kLateUpdateName = "LateBehaviourUpdate";
  static constexpr const char* kRenderName = "Camera.Render";

  class ProcessData {
   public:
    explicit ProcessData(std::string name);
    void Report();
    void Reset();
    float Average() const { return m_Average; }
    float Peek() const { return m_Peek; }
    std::size_t BufferLength() const { return m_buffer.size(); }

   private:
    std::string m_recorder;
    std::vector<float> m_buffer;
    std::size_t m_frame = 0;
    float m_Average = 0, m_Peek = 0;
  };

  // The record of a phase; the first request for a name adds it.
  ProcessData& Get(const std::string& name);
  void Update();
  void Reset();
  ProcessData& BehaviourUpdate() { return Get(kUpdateName); }
  ProcessData& LateBehaviourUpdate() { return Get(kLateUpdateName); }
  ProcessData& CameraRender() { return Get(kRenderName); }
  const std::vector<std::string>& Marks() const { return m_markList; }

 private:
  std::vector<std::string> m_markList;
  std::map<std::string, ProcessData> m_timeDict;
};

}  // namespace Tarsk
