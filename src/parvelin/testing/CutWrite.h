#pragma once
// Runs a writer in a forked child whose files cannot grow past a chosen size
// (RLIMIT_FSIZE), so a write is cut at that byte for certain, not by the luck of a timed kill.
// A cut write either fails short (SIGXFSZ ignored: write() answers EFBIG) or kills the child
// at that byte (SIGXFSZ at its default). Tests of every file that must survive a crash in the
// middle of its write (the storage table, save files) use it: the file is checked afterwards
// in the parent.

#include <cstdint>
#include <functional>

namespace Parvelin::Testing {

enum class CutMode {
  FailShort,  // the write fails with EFBIG; the writer sees the error and goes on
  Die,        // the child is killed by SIGXFSZ at the cut
};

struct CutOutcome {
  bool Exited = false;       // the child returned from the writer (or threw)
  bool Threw = false;        // the writer ended with an exception
  bool Killed = false;       // the child died of a signal
  int Signal = 0;            // that signal
};

// Forks; the child sets the size limit to `limitBytes`, the signal disposition by `mode`, no
// core files, runs `writer` and leaves with _exit. Waits for the child.
CutOutcome RunWithFileSizeLimit(const std::function<void()>& writer, std::uint64_t limitBytes, CutMode mode);

// Forks; the child runs `writer`, handing it a step callback that the writer calls at each step
// of its work (before and after each write, rename, delete ...). The `killAt`-th call (from 1)
// kills the child with SIGKILL there, as a crash at that point would. When the writer takes
// fewer steps the child exits normally (`Exited`), which ends a loop over every step.
CutOutcome RunKilledAtStep(const std::function<void(const std::function<void()>& step)>& writer, int killAt);

}  // namespace Parvelin::Testing
