/*
 * Checks the counters against a hand-driven clock and a fake source, so each expected figure
 * follows from set numbers. The fixture installs both before a test body runs, and Frame moves
 * time on before a counter is updated. Several tests pin down behaviour at the edges: zero-length
 * frames, missing timings, truncation and subscriptions that end with their counter.
 */
#include "tarsk/platform/devtools/PerformanceCounters.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/Time.h"

namespace Tarsk {
namespace {

// Tests change the public fields between updates, and the next read by a counter sees the new
// values. The memory sizes are fixed and differ from each other, so a swap of the two would show.
class FakeSource final : public IPerformanceSource {
 public:
  std::vector<FrameTimingSample> timings;
  MemoryFigures memory;
  std::int32_t gc = 0;
  std::map<std::string, std::int64_t> recorders;
  int captures = 0;

  void CaptureFrameTimings() override { ++captures; }
  // Copies no more than the caller's span holds, so a longer list of timings can be set without
  // overrunning it.
  std::size_t GetLatestTimings(std::span<FrameTimingSample> out) override {
    const std::size_t n = std::min(out.size(), timings.size());
    for (std::size_t i = 0; i < n; ++i) out[i] = timings[i];
    return n;
  }
  MemoryFigures ReadMemory() override { return memory; }
  std::int32_t SystemMemorySizeMB() override { return 3800; }
  std::int32_t GraphicsMemorySizeMB() override { return 1024; }
  std::int32_t CollectionCount(std::int32_t) override { return gc; }
  // An absent name answers nullopt, which differs from a recorder that reports 0.
  std::optional<std::int64_t> RecorderElapsedNanoseconds(const std::string& name) override {
    auto it = recorders.find(name);
    if (it == recorders.end()) return std::nullopt;
    return it->second;
  }
};

class PerformanceCountersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::SetClock(clock);
    Engine::Time::setTargetFrameRate(60);
    PerformanceSource::Set(source);
    Engine::Time::BeginFrame();  // the first frame has no duration
  }
  // One frame of `seconds`.
  void Frame(double seconds) {
    // The clock must move before BeginFrame, since the frame's duration is the time passed since
    // the previous BeginFrame.
    clock->Advance(seconds);
    Engine::Time::BeginFrame();
  }
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
};

TEST_F(PerformanceCountersTest, FpsWithZeroIntervalMeasuresEveryFrameAndTheFirstMeasuresZero) {
  FpsCounter fps;
  fps.Interval(0);
  fps.Reset();
  EXPECT_FLOAT_EQ(fps.Min(), 60.0f);
  Frame(0.02);
  fps.Update();
  EXPECT_TRUE(fps.IsChanged());
  EXPECT_FLOAT_EQ(fps.Current(), 0.0f);
  EXPECT_FLOAT_EQ(fps.Min(), 0.0f);
  Frame(0.025);
  fps.Update();
  EXPECT_NEAR(fps.Current(), 40.0f, 0.01f);
  Frame(0.02);
  fps.Update();
  EXPECT_NEAR(fps.Current(), 50.0f, 0.01f);
  EXPECT_NEAR(fps.Max(), 50.0f, 0.01f);
  EXPECT_FLOAT_EQ(fps.Min(), 0.0f);
}

TEST_F(PerformanceCountersTest, FpsCountsFramesOverItsWindow) {
  FpsCounter fps;
  // The interval lies between nine frames (0.9 s) and ten (1.0 s), so rounding in the summed 0.1 s
  // steps cannot shift the measuring frame.
  fps.Interval(0.95f);
  fps.Reset();
  for (int i = 0; i < 9; ++i) {
    Frame(0.1);
    fps.Update();
    EXPECT_FALSE(fps.IsChanged()) << i;
  }
  Frame(0.1);
  fps.Update();
  ASSERT_TRUE(fps.IsChanged());
  EXPECT_NEAR(fps.Current(), 9.0f, 0.01f);  // nine frames counted before the measuring one
}

// Both Resets set the change flag, and the zero-length frame then shows the difference: FpsCounter
// clears its flag before returning, MemoryCounter returns first.
TEST_F(PerformanceCountersTest, PausedFrameClearsFpsChangeAndKeepsMemoryChange) {
  FpsCounter fps;
  MemoryCounter memory;
  fps.Reset();
  memory.Reset();
  Frame(0.0);  // unscaled frame time 0
  fps.Update();
  memory.Update();
  EXPECT_FALSE(fps.IsChanged());
  EXPECT_TRUE(memory.IsChanged);
}

TEST_F(PerformanceCountersTest, GpuTakesTheNewestTimingAndSkipsFramesWithout) {
  GpuUsageCounter gpu;
  gpu.Reset();
  EXPECT_FLOAT_EQ(gpu.Min(), GpuUsageCounter::MAX_GPU_FRAME_TIME);
  gpu.Update();
  EXPECT_EQ(source->captures, 1);
  EXPECT_FLOAT_EQ(gpu.Current(), 0.0f);
  EXPECT_FLOAT_EQ(gpu.Min(), GpuUsageCounter::MAX_GPU_FRAME_TIME);
  // Three timings are offered to a counter with room for two. The largest is first, and Min is
  // expected to equal it, which proves that only element 0 is used.
  source->timings = {{7.5}, {3.0}, {1.0}};
  gpu.Update();
  EXPECT_FLOAT_EQ(gpu.Current(), 7.5f);
  EXPECT_FLOAT_EQ(gpu.Max(), 7.5f);
  EXPECT_FLOAT_EQ(gpu.Min(), 7.5f);
}

TEST(MemoryCounterConvert, TruncatesByUnit) {
  struct Case {
    MemoryCounter::SizeType size;
    std::int64_t bytes, expected;
    const char* unit;
  };
  // The first case is one byte short of a megabyte and must give 0, so rounding to nearest would
  // fail here.
  const Case cases[] = {
      {MemoryCounter::SizeType::MB, 1048575, 0, "MB"},
      {MemoryCounter::SizeType::MB, 1048576 * 3 + 5, 3, "MB"},
      {MemoryCounter::SizeType::KB, 2047, 1, "KB"},
      {MemoryCounter::SizeType::GB, 1073741824LL * 5, 5, "GB"},
      {MemoryCounter::SizeType::Byte, 1234, 1234, "Byte"},
  };
  MemoryCounter counter;
  for (const auto& c : cases) {
    counter.Size = c.size;
    EXPECT_EQ(counter.Convert(c.bytes), c.expected) << c.unit;
    EXPECT_STREQ(counter.Unit(), c.unit);
  }
}

TEST_F(PerformanceCountersTest, MemoryReadsFiguresPerIntervalAndNoticesCollections) {
  MemoryCounter memory;
  memory.Interval(1.0f);
  memory.Reset();
  EXPECT_EQ(memory.DeviceSystemMemoryMB, 3800);
  EXPECT_EQ(memory.DeviceGraphicMemoryMB, 1024);
  source->memory.allocated = 5 * 1048576;
  // 4294967295 / 1048576 truncates to 4095. Read as a signed 32-bit value the figure would be -1
  // and convert to 0.
  source->memory.audioUsage = 0xFFFFFFFFu;  // the middleware's 32-bit figure stays unsigned
  Frame(0.5);
  memory.Update();
  EXPECT_FALSE(memory.IsChanged);
  EXPECT_EQ(memory.Using, 0);
  // The second half second brings elapsed to the full interval, and the comparison includes
  // equality, so the figures are read now.
  Frame(0.5);
  memory.Update();
  EXPECT_TRUE(memory.IsChanged);
  EXPECT_EQ(memory.Using, 5);
  EXPECT_EQ(memory.AudioUsage, 4095);
  Frame(0.1);
  memory.Update();
  EXPECT_FALSE(memory.IsChanged);
  // Only 0.2 s of the new window have passed, so the change can come from the collection count
  // alone.
  source->gc = 3;
  Frame(0.1);
  memory.Update();
  EXPECT_TRUE(memory.IsChanged);
  EXPECT_EQ(memory.GCCount, 3);
}

TEST_F(PerformanceCountersTest, LowMemoryNoticeReachesOnlyLiveCounters) {
  auto counter = std::make_unique<MemoryCounter>();
  // The count of exactly 1 relies on no other MemoryCounter being alive, so counters in other
  // tests must be destroyed with their test.
  EXPECT_EQ(PerformanceSource::LowMemory().Count(), 1u);
  PerformanceSource::LowMemory().Invoke();
  EXPECT_TRUE(counter->IsLowMemory());
  counter.reset();
  EXPECT_EQ(PerformanceSource::LowMemory().Count(), 0u);
}

// The ring takes its length from the target rate of 60 set by the fixture. One 6 ms sample
// averages to 6 / 60 = 0.1 ms.
TEST_F(PerformanceCountersTest, PhaseRingAveragesOverTheTargetFrameRateAndPeekKeepsTheHighestAverage) {
  ProcessTimeCounter counter;
  auto& update = counter.BehaviourUpdate();
  EXPECT_EQ(update.BufferLength(), 60u);
  source->recorders[ProcessTimeCounter::kUpdateName] = 6'000'000;  // 6 ms
  counter.Update();
  EXPECT_NEAR(update.Average(), 0.1f, 1e-6f);
  EXPECT_NEAR(update.Peek(), 0.1f, 1e-6f);
  source->recorders[ProcessTimeCounter::kUpdateName] = 0;
  // The first sample went into slot 0, so these updates write slots 1 to 59 and then slot 0. With
  // 59 rounds the old sample would still be in the average.
  for (int i = 0; i < 60; ++i) counter.Update();  // the 6 ms slot is overwritten
  EXPECT_FLOAT_EQ(update.Average(), 0.0f);
  EXPECT_NEAR(update.Peek(), 0.1f, 1e-6f);
  counter.Reset();
  EXPECT_FLOAT_EQ(update.Peek(), 0.0f);
}

// B is requested before A because the map sorts by name: only the separate list can return them in
// this order. The repeated request must not add a second mark.
TEST_F(PerformanceCountersTest, PhasesKeepTheOrderOfFirstRequestAndSkipInvalidRecorders) {
  ProcessTimeCounter counter;
  counter.Get("B");
  counter.Get("A");
  counter.Get("B");
  EXPECT_EQ(counter.Marks(), (std::vector<std::string>{"B", "A"}));
  counter.Update();  // no recorder serves them
  EXPECT_FLOAT_EQ(counter.Get("A").Average(), 0.0f);
}

}  // namespace
}  // namespace Tarsk
