/*
 * Runs a writer in a forked child, ends it at a chosen byte or step, and turns the wait status
 * into a CutOutcome. Only what the child did to files reaches the parent; its changes to variables
 * are lost.
 */
#include "parvelin/testing/CutWrite.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Parvelin::Testing {

namespace {

// Forks, runs `child` in the child (no core files) and leaves with _exit: 0, or 1 when it threw.
CutOutcome RunInChild(const std::function<void()>& child) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // SIGXFSZ dumps core by default, hence the zero limit.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    int code = 0;
    try {
      child();
    } catch (...) {
      code = 1;
    }
    ::_exit(code);
  }
  int status = 0;
  // A signal in the parent may interrupt the wait, which is then repeated.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  CutOutcome outcome;
  if (WIFEXITED(status)) {
    outcome.Exited = true;
    outcome.Threw = WEXITSTATUS(status) == 1;
    // Status 3 is kept for a failed size limit, so that the parent never takes an unlimited run
    // for a result.
    if (WEXITSTATUS(status) == 3) throw std::runtime_error("setrlimit failed in the child");
  } else if (WIFSIGNALED(status)) {
    outcome.Killed = true;
    outcome.Signal = WTERMSIG(status);
  }
  return outcome;
}

}  // namespace

CutOutcome RunWithFileSizeLimit(const std::function<void()>& writer, std::uint64_t limitBytes, CutMode mode) {
  return RunInChild([&] {
    ::signal(SIGXFSZ, mode == CutMode::FailShort ? SIG_IGN : SIG_DFL);
    // Lowers the soft and hard limits together.
    const rlimit size{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(3);
    writer();
  });
}

CutOutcome RunKilledAtStep(const std::function<void(const std::function<void()>& step)>& writer, int killAt) {
  return RunInChild([&] {
    int steps = 0;
    writer([&] {
      // With killAt 3 two steps return and the third does not; a killAt below 1 never matches.
      if (++steps == killAt) ::raise(SIGKILL);
    });
  });
}

}  // namespace Parvelin::Testing
