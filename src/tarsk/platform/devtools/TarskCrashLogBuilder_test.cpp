#include "tarsk/platform/devtools/TarskCrashLogBuilder.h"

#include <gtest/gtest.h>

#include <thread>

#include "tarsk/platform/devtools/PerformanceSource.h"

namespace Tarsk {
namespace {

class Facts final : public ICrashReportFacts {
 public:
  std::string SessionId() override { return "sid-1"; }
  std::string UserId() override { return "1001"; }
  std::string UserName() override { return "Aoi"; }
  std::string DeviceName() override { return "Phone"; }
  std::string DeviceModel() override { return "P-7"; }
  std::string OperatingSystem() override { return "Android 14"; }
  // Only the memory size has its own value; the other properties read "v", so a line such as
  // "deviceType:v" shows that the property was asked for and where it was printed.
  std::string Property(std::string_view name) override { return name == "systemMemorySize" ? "3800" : "v"; }
  // One format is supported, which makes both "True" and "False" appear in the texture block.
  bool SupportsTextureFormat(std::string_view format) override { return format == "ETC2_RGB"; }
};

class Memory final : public IPerformanceSource {
 public:
  void CaptureFrameTimings() override {}
  std::size_t GetLatestTimings(std::span<FrameTimingSample>) override { return 0; }
  MemoryFigures ReadMemory() override {
    MemoryFigures f;
    // 3670016 bytes shifted right by 10 bits give 3584, and 3584 / 1024 prints as 3.5.
    f.allocated = 3 * 1048576 + 512 * 1024;  // 3.5 MB
    return f;
  }
  std::int32_t SystemMemorySizeMB() override { return 0; }
  std::int32_t GraphicsMemorySizeMB() override { return 0; }
  std::int32_t CollectionCount(std::int32_t) override { return 0; }
  std::optional<std::int64_t> RecorderElapsedNanoseconds(const std::string&) override { return std::nullopt; }
};

// Both sources are set through static calls, so they are installed again for each test.
class CrashLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TarskCrashLogBuilder::SetFacts(std::make_shared<Facts>());
    PerformanceSource::Set(std::make_shared<Memory>());
  }
};

TEST_F(CrashLogTest, ReportHasItsBlocksInOrder) {
  const std::string text = TarskCrashLogBuilder::Build("boom", "A.B()\nC.D()", {"Crash", "v1.0"});
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // nothing may precede the header lines.
  EXPECT_EQ(text.rfind("Crash\nv1.0\n\n[ User ]\nSID: sid-1\nUserID: 1001\nUserName: Aoi\n"
                       "DeviceInfo: DeviceName: Phone, DeviceModel: P-7, DeviceOS: Android 14\n"
                       "[System Info]\nsystemMemorySize:3800MB\ngraphicsMemorySize:vMB\ndeviceType:v\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("supportsVibration:v\n\n[Graphic Info]\ngraphicsDeviceID:v\n"), std::string::npos);
  // The repeated ASTC pair is expected here; removing the duplicates would change the report.
  EXPECT_NE(text.find("usesReversedZBuffer:v\n[ Texture Support]\n\nASTC_6x6:False\nASTC_8x8:False\nASTC_6x6:False\n"
                      "ASTC_8x8:False\nETC2_RGB:True\nETC2_RGBA8:False\n[Memory Profiler]\n"
                      "GetTotalAllocatedMemoryLong:3.5MB\nGetTotalUnusedReservedMemoryLong:0MB\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("GetAllocatedMemoryForGraphicsDriver:0MB\n\n\n\nboom\n  at A.B()\n  at C.D()\n"), std::string::npos);
}

TEST_F(CrashLogTest, MessageBecomesOneLineAndEmptyTraceLinesAreDropped) {
  const std::string text = TarskCrashLogBuilder::Build("first\nsecond\n", "\nA.B()\n\n\nC.D()\n", {});
  // The newline inside the message and the one at its end both become spaces, hence the blank
  // after "second".
  const auto at = text.find("first second \n");
  ASSERT_NE(at, std::string::npos);
  // Comparing the whole remainder also proves that nothing follows the last trace line.
  EXPECT_EQ(text.substr(at), "first second \n  at A.B()\n  at C.D()\n");
  EXPECT_EQ(text.find("  at \n"), std::string::npos);
}

TEST_F(CrashLogTest, MegabytesDropTheLowTenBitsFirst) {
  EXPECT_FLOAT_EQ(TarskCrashLogBuilder::ToMB(1048576), 1.0f);
  // 1023 >> 10 is 0, so anything below 1024 bytes counts as nothing instead of a small fraction.
  EXPECT_FLOAT_EQ(TarskCrashLogBuilder::ToMB(1023), 0.0f);
  EXPECT_FLOAT_EQ(TarskCrashLogBuilder::ToMB(1536 * 1024), 1.5f);
}

TEST_F(CrashLogTest, ReportsFromSeveralThreadsDoNotInterleave) {
  std::vector<std::string> out(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&out, i] {
      // Each thread writes only its own element of a vector that is not resized, so the strings
      // need no lock; the joins come before the reads.
      for (int k = 0; k < 50; ++k) out[i] = TarskCrashLogBuilder::Build("m" + std::to_string(i), "T" + std::to_string(i), {});
    });
  for (auto& t : threads) t.join();
  for (int i = 0; i < 4; ++i) {
    // Message and trace must carry the same thread number, so a mix of two reports would fail.
    EXPECT_NE(out[i].find("\nm" + std::to_string(i) + "\n  at T" + std::to_string(i) + "\n"), std::string::npos);
    // First and last occurrence coincide only if the report holds a single user block.
    EXPECT_EQ(out[i].find("[ User ]"), out[i].rfind("[ User ]"));
  }
}

}  // namespace
}  // namespace Tarsk
