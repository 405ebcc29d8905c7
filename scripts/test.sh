#!/usr/bin/env bash
# Sets up, builds and runs every test with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# the fuzzers for a bounded time, builds the client, its tools, the benchmarks and the tests
# optimised, runs every test there once more and every benchmark once, briefly. Both builds
# treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

# The run writes only into the build folders and the tree's ignored paths: what `git status`
# shows of the tree and what the file system's top level holds are taken now and compared at
# the end, and a run that changed either fails (a folder path that is empty where the build
# used it once wrote the package's album to /Album).
tree_status() { git status --porcelain=v1 --untracked-files=all 2>/dev/null || echo "(no git checkout)"; }
top_level() { ls -A /; }
tree_before=$(tree_status)
top_before=$(top_level)
unchanged() {
  [ "$2" = "$3" ] && return 0
  echo "== the run changed $1 =="
  diff <(echo "$2") <(echo "$3") || true
  return 1
}

bash scripts/setup.sh
jobs=$(nproc)
build_jobs=$(bash scripts/build_jobs.sh)
status=0

# The user's own compiler and picture caches (CMakeLists.txt compiles through ccache when
# installed; scripts/build_caches.sh).
. scripts/build_caches.sh

# The optimised build's configure runs beside the sanitizer build's (its build is below).
mkdir -p build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMEVA_WERROR=ON -DLUMEVA_TESTS=ON \
  > build/release-configure.log 2>&1 &
release_configure=$!

# The sanitizers check the tests' memory and behaviour, and clang's warnings check the tests'
# code. The sanitizer build is clang's: its libraries carry the fuzzers' coverage as well, so
# the same objects serve the tests and the libFuzzer harnesses (one build instead of a third).
# Its line tables only keep reports naming functions, files and lines. The libraries the tests
# spend their time in and those the fuzzers feed are lightly optimised (-O1), the rest and the
# test programs' own files unoptimised (cmake/Modules.cmake); the software rasterizer is
# optimised further (engine/render). Its programs are linked at a fixed address (-no-pie): the
# sanitizers' data needs no load-time relocations then, which makes each test program about a
# third smaller and the links faster; their line tables are written compressed, which keeps the
# build folder on a shared disk small. Its build output is build/asan-build.log, shown when it
# fails.
# (A sanitizer build folder configured by g++ before is made again: its compiler cannot change.)
if [ -f build/asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build/asan/CMakeCache.txt; then
  rm -rf build/asan
fi
CXX=clang++-16 cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-no-pie -Wl,--compress-debug-sections=zlib" -DLUMEVA_WERROR=ON -DLUMEVA_SANITIZE=ON \
  -DLUMEVA_FUZZ=ON -DLUMEVA_BENCH=OFF >/dev/null
if ! ninja -C build/asan -j "$build_jobs" > build/asan-build.log 2>&1; then
  cat build/asan-build.log
  exit 1
fi
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
tail -n 1 build/asan-build.log

# The optimised build is g++'s, as scripts/run.sh builds the client: every library, the client,
# the tools, the peers, the benchmarks and the tests, checked by g++'s warnings and optimiser.
# The tests run here as well (below): the optimiser's code is what the player runs, and faults
# the sanitizer build's slower code hides show here (a callback into a function that has
# returned crashed here every run and passed there; an order of events under other timings).
# Their own files compile at -Og (cmake/Modules.cmake); built and run here they cost about a
# quarter of a run from an empty compiler cache (docs/build-time.md).
# It builds beside the sanitizer tests and the fuzzers at the lowest priority, in the cores their
# waits and ends leave idle, with jobs that leave half a gigabyte for each test job; if that is
# fewer jobs than the machine's and they are done first, it is stopped and goes on with the jobs
# of the whole machine (ninja drops the steps it was running and keeps the rest). Its output is
# build/release-build.log, shown at the end.
if ! wait "$release_configure"; then
  cat build/release-configure.log
  exit 1
fi
release_jobs=$(LUMEVA_RESERVE_GIB=$(( (jobs + 1) / 2 )) bash scripts/build_jobs.sh)
nice -n 19 ninja -C build/release -j "$release_jobs" > build/release-build.log 2>&1 &
release_build=$!

# The freed-memory quarantine is a quarter of its default (256 MB): a use after free is still
# caught long after the free, and each test touches a fraction of the fresh memory, which was
# a tenth of the run in page faults. Stack use after return is checked by the build itself, and
# the test programs add their own defaults (cmake/Modules.cmake, testing/TestMain.cpp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigill=1:quarantine_size_mb=64
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 300 || status=1

# Every parser of outside data under libFuzzer for a bounded time (docs/fuzzing.md), the
# harnesses from the sanitizer build: each replays its seeds and searches for 20 s
# (LUMEVA_FUZZ_SECONDS; scripts/fuzz.sh alone searches 30 s, and longer on request).
echo "== fuzzing =="
bash scripts/fuzz.sh --built build/asan --seconds "${LUMEVA_FUZZ_SECONDS:-20}" || status=1

if [ "$release_jobs" -lt "$build_jobs" ] && jobs -rp | grep -qx "$release_build" && kill -TERM "$release_build" 2>/dev/null; then
  wait "$release_build" || true
  echo "== the sanitizer tests and the fuzzers ended first: the optimised build goes on with $build_jobs jobs ==" >> build/release-build.log
  ninja -C build/release -j "$build_jobs" >> build/release-build.log 2>&1 &
  release_build=$!
fi
echo "== optimised build =="
release_built=0
if wait "$release_build"; then
  tail -n 1 build/release-build.log
  release_built=1
else
  cat build/release-build.log
  status=1
fi

# The optimised build's tests, once the sanitizer's tests and the fuzzers are done (the two test
# runs would share the machine's cores and memory).
if [ "$release_built" = 1 ]; then
  echo "== optimised tests =="
  ctest --test-dir build/release -j "$jobs" --output-on-failure --timeout 300 || status=1
fi

# Every benchmark of every program runs once, briefly (scripts/bench.sh --once, about 30
# CPU-seconds): a program that aborts or a benchmark that reports an error fails the run, so a
# benchmark broken by a change is seen with it. Its figures are not kept.
if [ "$release_built" = 1 ]; then
  echo "== benchmarks, once each =="
  bash scripts/bench.sh --built build/release --once || status=1
fi

# The window road (docs/window-road.md): the optimised client in a window on a virtual display,
# against the stand-in servers on 127.0.0.1, driven by pointer and key events; bounded in time,
# its logs and pictures in build/release/window-road. Road a (the new player's tutorial), b (the
# same player's footer screens, a live, a gacha draw and the shop) and c (offline).
if [ "$release_built" = 1 ]; then
  echo "== window road =="
  bash scripts/window_road.sh build/release --roads abc || status=1
fi
unchanged "the tree's git status" "$tree_before" "$(tree_status)" || status=1
unchanged "the file system's top level" "$top_before" "$(top_level)" || status=1
exit $status
