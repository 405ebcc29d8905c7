#include "parvelin/testing/CutWrite.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Parvelin::Testing {

CutOutcome RunWithFileSizeLimit(const std::function<void()>& writer, std::uint64_t limitBytes, CutMode mode) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGXFSZ, mode == CutMode::FailShort ? SIG_IGN : SIG_DFL);
    const rlimit size{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(3);
    int code = 0;
    try {
      writer();
    } catch (...) {
      code = 1;
    }
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  CutOutcome outcome;
  if (WIFEXITED(status)) {
    outcome.Exited = true;
    outcome.Threw = WEXITSTATUS(status) == 1;
    if (WEXITSTATUS(status) == 3) throw std::runtime_error("setrlimit failed in the child");
  } else if (WIFSIGNALED(status)) {
    outcome.Killed = true;
    outcome.Signal = WTERMSIG(status);
  }
  return outcome;
}

}  // namespace Parvelin::Testing
