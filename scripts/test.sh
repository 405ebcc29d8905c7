#!/usr/bin/env bash
# Sets up, builds and runs every test twice: an optimised build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
build_jobs=$(bash scripts/build_jobs.sh)
status=0

# Compiler cache (CMakeLists.txt compiles through ccache when installed). Paths are taken
# relative to the tree and the build directory is not hashed, so every clone of the tree
# shares the entries; the cache holds both builds as the code grows.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMEVA_WERROR=ON >/dev/null
cmake --build build/release -j "$build_jobs"

# The sanitizers check the tests' memory and behaviour; the optimised build above checks
# the optimiser's view and the warnings. The sanitizer build is clang's: its libraries carry the
# fuzzers' coverage as well, so the same objects serve the tests and the libFuzzer harnesses
# (one build instead of a third). Its line tables only keep reports naming functions, files
# and lines. The libraries the tests spend their time in and those the fuzzers feed are lightly
# optimised (-O1), the rest and the test programs' own files unoptimised (cmake/Modules.cmake);
# the software rasterizer is optimised further (engine/render). Its programs are linked at a
# fixed address (-no-pie): the sanitizers' data needs no load-time relocations then, which makes
# each test program about a third smaller and the links faster; their line tables are written
# compressed, which keeps the build folder on a shared disk small.
# (A sanitizer build folder configured by g++ before is made again: its compiler cannot change.)
if [ -f build/asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build/asan/CMakeCache.txt; then
  rm -rf build/asan
fi
CXX=clang++-16 cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-no-pie -Wl,--compress-debug-sections=zlib" -DLUMEVA_SANITIZE=ON -DLUMEVA_FUZZ=ON -DLUMEVA_BENCH=OFF >/dev/null
# It builds while the optimised tests run, and its tests start as soon as it is built, beside
# the rest of the optimised tests: its content folders and links, and the end of either test run,
# leave cores idle that the other fills (its jobs leave half a gigabyte for each test job). When
# the optimised tests end first (a build from an empty compiler cache), the build is stopped and
# goes on with the jobs of the whole machine: ninja drops the steps it was running and keeps
# the rest. Its build output is build/asan-build.log, shown when it fails; the optimised tests'
# output is printed after the sanitizer tests.
asan_jobs=$(LUMEVA_RESERVE_GIB=$(( (jobs + 1) / 2 )) bash scripts/build_jobs.sh)
ninja -C build/asan -j "$asan_jobs" > build/asan-build.log 2>&1 &
asan_build=$!
ctest --test-dir build/release -j "$jobs" --output-on-failure --timeout 300 > build/release-tests.log 2>&1 &
release_tests=$!

release_status=
ended=
wait -n -p ended "$asan_build" "$release_tests" && first_status=0 || first_status=$?
if [ "$ended" = "$release_tests" ]; then
  release_status=$first_status
  if kill -TERM "$asan_build" 2>/dev/null; then
    wait "$asan_build" || true
    echo "== the optimised tests ended first: the sanitizer build goes on with $build_jobs jobs ==" >> build/asan-build.log
    ninja -C build/asan -j "$build_jobs" >> build/asan-build.log 2>&1 &
    asan_build=$!
  fi
fi
if ! wait "$asan_build"; then
  cat build/asan-build.log
  echo "== optimised build =="
  [ -n "$release_status" ] || wait "$release_tests" || true
  cat build/release-tests.log
  exit 1
fi
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
tail -n 1 build/asan-build.log
# The freed-memory quarantine is a quarter of its default (256 MB): a use after free is still
# caught long after the free, and each test touches a fraction of the fresh memory, which was
# a tenth of the run in page faults.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigill=1:quarantine_size_mb=64
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 300 || status=1
echo "== optimised build =="
if [ -z "$release_status" ]; then wait "$release_tests" && release_status=0 || release_status=$?; fi
[ "$release_status" -eq 0 ] || status=1
cat build/release-tests.log

# Every parser of outside data under libFuzzer for a bounded time (docs/fuzzing.md), the
# harnesses from the sanitizer build.
echo "== fuzzing =="
bash scripts/fuzz.sh --built build/asan --seconds "${LUMEVA_FUZZ_SECONDS:-30}" || status=1
exit $status
