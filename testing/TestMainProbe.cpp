// A program of tests that pass, fail, crash or hang, for the test main's tests (TestMain_test.cpp).
// CTest does not run it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

}  // namespace
