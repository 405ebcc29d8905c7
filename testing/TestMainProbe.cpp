// A program of tests that pass, fail, crash or hang, for the test main's tests (TestMain_test.cpp).
// CTest does not run it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#ifdef LUMEVA_TLS_PROBE_MODULE
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#endif

#include "ScratchFolder.h"

namespace {

int s_probeRuns = 0;

TEST(Probe, Passes) { SUCCEED(); }

TEST(Probe, Fails) { ADD_FAILURE() << "the probe fails"; }

TEST(Probe, Aborts) { std::abort(); }

TEST(Probe, Sleeps) { sleep(30); }

// A test that ran before in the same process would have counted already.
TEST(Probe, SeesFreshState) { EXPECT_EQ(++s_probeRuns, 1); }

// A path compiled in relative to the program's folder, found wherever the program was started.
TEST(Probe, FindsItsSource) { EXPECT_TRUE(std::filesystem::exists(LUMEVA_PROBE_SOURCE)) << LUMEVA_PROBE_SOURCE; }

// Leaves its scratch folder behind and ends its process before any clean-up could run.
TEST(Probe, LeavesItsScratchFolder) {
  const std::filesystem::path folder = Testing::ScratchFolder("lumeva-probe");
  std::filesystem::create_directories(folder / "inner");
  std::ofstream(folder / "inner" / "file") << "left";
  std::_Exit(0);
}

#ifdef LUMEVA_TLS_PROBE_MODULE
// A leak check with a loaded module's thread-local block 16 bytes into a page, where the
// sanitizer's record of such blocks read a range out of the allocator's header before it.
// Chunks of the block's size are taken until the next one falls there; the loader's malloc for
// the block, at the module's first use, takes that one.
TEST(Probe, LeakCheckWithAModuleBlockSixteenBytesIntoAPage) {
  void* module = dlopen(LUMEVA_TLS_PROBE_MODULE, RTLD_NOW);
  ASSERT_NE(module, nullptr) << dlerror();
  auto* slots = reinterpret_cast<void** (*)()>(dlsym(module, "lumeva_tls_probe_slots"));
  ASSERT_NE(slots, nullptr);
  static std::vector<void*> taken;
  taken.reserve(20000);
  while (taken.size() < taken.capacity()) {
    taken.push_back(std::malloc(3 * sizeof(void*)));
    if (taken.size() < 2) continue;
    const auto last = reinterpret_cast<std::uintptr_t>(taken.back());
    const std::uintptr_t next = 2 * last - reinterpret_cast<std::uintptr_t>(taken[taken.size() - 2]);
    if (next % 4096 == 16) break;
  }
  void** block = slots();
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 4096, 16u) << block << " after " << taken.size() << " chunks";
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  for (void* chunk : taken) std::free(chunk);
}
#endif

}  // namespace
