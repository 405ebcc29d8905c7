// Test entry point: every test starts from clean static state.
//
// `--lumeva_each=Suite.A:Suite.B` runs each named test in a child process of its own, forked
// once the program has started (its libraries loaded, its static set-up done) and before any
// test ran, so each test begins from the state of a fresh program; a child that runs past
// `--lumeva_each_timeout=SECONDS` is stopped. Whatever scratch folders a child leaves behind
// go when it ends. CTest runs the tests in such groups
// (cmake/TestGroups.cmake).
//
// The folders and programs the tests read are compiled in as paths relative to the test
// program's own folder (lumeva_relative_test_paths, cmake/Modules.cmake), which is where CTest
// runs it. A program started from any other folder moves into its own before the first test, so
// it finds them all the same; a relative report path (`--gtest_output`) still names a place in
// the folder it was started from.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ScratchFolder.h"
#include "system/Statics.h"
#include "system/TestChecks.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMEVA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMEVA_TEST_ASAN 1
#endif
#endif

#ifdef LUMEVA_TEST_ASAN
// The test programs' AddressSanitizer defaults; ASAN_OPTIONS adds to them and wins where it names
// the same option.
// - Stack use after return is checked. Clang's build checks it whatever the options say
//   (cmake/Modules.cmake); g++'s runtime leaves it off unless asked.
// - The runtime's record of the thread-local blocks of modules loaded with dlopen (libLLVM's,
//   under Mesa's GL in the GL tests) is off. Where the loader's malloc puts such a block 16 bytes
//   into a page, clang 16's runtime takes the allocator's chunk header in front of it for the
//   header an old loader wrote there (the block's start and size), and LeakSanitizer's tracer
//   crashes on the range it made up: "Tracer caught signal 11" after a test that passed, whether
//   stack use after return is checked or not. One block in 256 of that size lands there, so
//   whether a test crashed was down to its heap's layout. The leak check loses nothing: every
//   other such block the record kept with no size, so it was never scanned, and the blocks are
//   reached through the thread's own table in its static storage.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_stack_use_after_return=1:intercept_tls_get_addr=0";
}
#endif

namespace {

namespace fs = std::filesystem;

// The reset after a test may still write into the test's folder (a loader restarted, a
// storage table closed): the engine fixture's folder goes once more after it.
class ResetStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { System::Statics::ResetAll(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    System::Statics::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(Testing::ScratchFolder("lumeva-test"), ec);  // the engine fixture's
  }
};

// A check of what a player could do that a test's step failed (a control pressed from code
// that no finger could reach) fails the test.
void ReportFailedCheck(const std::string& message) { ADD_FAILURE() << message; }

int RunTests() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  System::TestChecks::SetReporter(&ReportFailedCheck);
  return RUN_ALL_TESTS();
}

// The value of `--name=value` among the arguments, removed from them; empty when absent.
std::string TakeOption(int& argc, char** argv, std::string_view name) {
  const std::string prefix = "--" + std::string(name) + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
    std::string value = argv[i] + prefix.size();
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return value;
  }
  return {};
}

std::string Outcome(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "over its time limit";
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "unknown end";
}

// Runs each test of the list in a child; 0 when every child ran its one test and passed.
int RunEach(const std::string& list, unsigned timeoutSeconds) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> failures;
  for (const std::string& name : names) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
      failures.push_back(name + " (could not start: " + std::strerror(errno) + ")");
      continue;
    }
    if (child == 0) {
      if (timeoutSeconds > 0) alarm(timeoutSeconds);
      GTEST_FLAG_SET(filter, name);
      const int result = RunTests();
      // A name no test has any longer must not pass.
      if (result == 0 && ::testing::UnitTest::GetInstance()->test_to_run_count() != 1) {
        std::fprintf(stderr, "%s: no such test\n", name.c_str());
        std::exit(3);
      }
      std::exit(result);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Testing::RemoveScratchFoldersOf(child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures.push_back(name + " (" + Outcome(status) + ")");
  }
  std::printf("[==========] %zu test%s, each in a process of its own: %zu failed\n", names.size(),
              names.size() == 1 ? "" : "s", failures.size());
  for (const std::string& failure : failures) std::printf("[  FAILED  ] %s\n", failure.c_str());
  std::fflush(stdout);
  return failures.empty() ? 0 : 1;
}

// Moves into the running program's folder; an empty string, or why it could not.
std::string EnterProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "cannot read the test program's path from /proc/self/exe: " + ec.message();
  fs::current_path(program.parent_path(), ec);
  if (ec) return "cannot enter the test program's folder " + program.parent_path().string() + ": " + ec.message();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // Mesa's software GL (the off-screen contexts of the GL tests) draws on the calling thread, with
  // no worker threads in a test child (each took a thread-local block of libLLVM's, and a block
  // in the wrong place crashed LeakSanitizer's tracer: the sanitizer defaults above). A value set
  // outside is kept.
  setenv("LP_NUM_THREADS", "0", 0);
  const std::string each = TakeOption(argc, argv, "lumeva_each");
  const std::string timeout = TakeOption(argc, argv, "lumeva_each_timeout");
  // Flag files are read here, from the folder the program was started in, which Google Test
  // also keeps for a relative report path.
  ::testing::InitGoogleTest(&argc, argv);
  if (const std::string error = EnterProgramFolder(); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (!each.empty()) return RunEach(each, timeout.empty() ? 0u : static_cast<unsigned>(std::stoul(timeout)));
  return RunTests();
}
