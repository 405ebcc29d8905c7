// The test main's runner of each test in a child process of its own (--lumeva_each).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolTest.h"

namespace Testing {
namespace {

class TestMainEach : public ToolTest {
 protected:
  TestMainEach() : ToolTest(LUMEVA_TESTMAIN_PROBE, "lumeva-testmain") {}
};

struct EachCase {
  const char* name;
  const char* args;
  int status;
  const char* summary;
  const char* failures;  // the failure lines, in order; empty when none
};

class TestMainEachCases : public TestMainEach, public ::testing::WithParamInterface<EachCase> {};

TEST_P(TestMainEachCases, EndsWithTheStatusAndNamesEveryFailure) {
  const EachCase& c = GetParam();
  const ToolResult result = Run(c.args);
  EXPECT_EQ(result.status, c.status) << result.out << result.err;
  EXPECT_NE(result.out.find(c.summary), std::string::npos) << result.out;
  std::string failures;
  for (std::size_t at = result.out.find("[  FAILED  ] Probe."); at != std::string::npos;
       at = result.out.find("[  FAILED  ] Probe.", at + 1)) {
    const std::size_t end = result.out.find('\n', at);
    const std::string line = result.out.substr(at, end - at);
    // gtest's own lines inside a child end in a time or a count; the runner's name the outcome.
    if (line.find(" (exit status") != std::string::npos || line.find(" (signal") != std::string::npos ||
        line.find(" (over its time limit)") != std::string::npos)
      failures += line.substr(13) + "\n";
  }
  EXPECT_EQ(failures, c.failures) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TestMainEachCases,
    ::testing::Values(
        // Each child starts from the program's fresh state, the same test twice as well.
        EachCase{"FreshStatePerTest", "--lumeva_each=Probe.Passes:Probe.SeesFreshState:Probe.SeesFreshState", 0,
                 "3 tests, each in a process of its own: 0 failed", ""},
        EachCase{"AFailureFailsTheGroup", "--lumeva_each=Probe.Passes:Probe.Fails", 1,
                 "2 tests, each in a process of its own: 1 failed", "Probe.Fails (exit status 1)\n"},
        // A crash ends its child only: the tests after it still run.
        EachCase{"ACrashEndsOnlyItsTest", "--lumeva_each=Probe.Aborts:Probe.Passes:Probe.Fails", 1,
                 "3 tests, each in a process of its own: 2 failed",
                 "Probe.Aborts (signal Aborted)\nProbe.Fails (exit status 1)\n"},
        // A name no test has must not pass as a group of nothing.
        EachCase{"AnUnknownNameFails", "--lumeva_each=Probe.Gone", 1, "1 test, each in a process of its own: 1 failed",
                 "Probe.Gone (exit status 3)\n"},
        EachCase{"AHangingTestIsStoppedAtItsLimit", "--lumeva_each=Probe.Sleeps:Probe.Passes --lumeva_each_timeout=1", 1,
                 "2 tests, each in a process of its own: 1 failed", "Probe.Sleeps (over its time limit)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A child that ends before its test could clean up leaves nothing in the temporary folder.
TEST_F(TestMainEach, TheScratchFoldersAChildLeftGoWithIt) {
  const auto probeFolders = [] {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("lumeva-probe-", 0) == 0 && name.find("-LeavesItsScratchFolder") != std::string::npos) found.push_back(entry.path());
    }
    return found;
  };
  for (const auto& old : probeFolders()) std::filesystem::remove_all(old);  // left by a run without the clean-up
  const ToolResult result = Run("--lumeva_each=Probe.LeavesItsScratchFolder:Probe.Passes");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(probeFolders().empty());
}

#ifdef LUMEVA_TLS_PROBE_MODULE
// The sanitizer build's leak check, with a block of a loaded module's thread-local storage where
// it crashed the leak check's tracer (the test main's sanitizer defaults).
TEST_F(TestMainEach, TheLeakCheckSurvivesAModuleBlockAtSixteenBytesIntoAPage) {
  const ToolResult result = Run("--lumeva_each=Probe.LeakCheckWithAModuleBlockSixteenBytesIntoAPage");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("1 test, each in a process of its own: 0 failed"), std::string::npos) << result.out;
}
#endif

TEST_F(TestMainEach, WithoutTheListTheProgramRunsAsGoogleTestDoes) {
  const ToolResult result = Run("--gtest_filter=Probe.Passes:Probe.SeesFreshState");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("[  PASSED  ] 2 tests."), std::string::npos) << result.out;
}

// Started from another folder, a test program still finds what its compiled-in paths name
// (relative to its own folder) and writes a relatively named report where it was started.
struct FolderCase {
  const char* name;
  const char* args;
  const char* report;  // the report's path under the starting folder; empty when none is asked for
};

class TestMainFromAnotherFolder : public ToolTest, public ::testing::WithParamInterface<FolderCase> {
 protected:
  TestMainFromAnotherFolder() : ToolTest(std::filesystem::absolute(LUMEVA_TESTMAIN_PROBE).string(), "lumeva-testmain") {}
};

TEST_P(TestMainFromAnotherFolder, FindsItsDataAndReportsWhereStarted) {
  const FolderCase& c = GetParam();
  const std::filesystem::path started = dir / "elsewhere";
  std::filesystem::create_directories(started);
  const ToolResult result = Run(c.args, "cd '" + started.string() + "' &&");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  if (*c.report == '\0') return;
  EXPECT_TRUE(std::filesystem::exists(started / c.report)) << result.out;
  // Not in the program's folder, where the program ran its tests.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(LUMEVA_TESTMAIN_PROBE).parent_path() / c.report));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TestMainFromAnotherFolder,
    ::testing::Values(FolderCase{"Plain", "--gtest_filter=Probe.FindsItsSource", ""},
                      FolderCase{"EachInAChild", "--lumeva_each=Probe.FindsItsSource:Probe.Passes", ""},
                      FolderCase{"ReportFile", "--gtest_filter=Probe.FindsItsSource --gtest_output=xml:report.xml",
                                 "report.xml"},
                      // Google Test names the file itself for a bare format or a folder.
                      FolderCase{"ReportFormatOnly", "--gtest_filter=Probe.FindsItsSource --gtest_output=json",
                                 "test_detail.json"},
                      FolderCase{"ReportFolder", "--gtest_filter=Probe.FindsItsSource --gtest_output=xml:out/",
                                 "out/lumeva_testmain_probe.xml"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
