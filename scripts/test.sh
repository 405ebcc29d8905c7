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
# the optimiser's view. Unoptimised with line tables only, the sanitizer build compiles in
# about half the time (its tests run a few seconds either way), and its reports still name
# functions, files and lines. Its programs are linked at a fixed address (-no-pie): the
# sanitizers' data needs no load-time relocations then, which makes each test program about a
# third smaller (some are over 1 GB) and the links faster; their line tables are written
# compressed (the reports still name files and lines), which keeps the build folder on a shared
# disk small.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-no-pie -Wl,--compress-debug-sections=zlib" -DLUMEVA_WERROR=ON -DLUMEVA_SANITIZE=ON -DLUMEVA_BENCH=OFF >/dev/null
cmake --build build/asan -j "$build_jobs"

echo "== optimised build =="
ctest --test-dir build/release -j "$jobs" --output-on-failure --timeout 300 || status=1
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigill=1
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 300 || status=1

# Every parser of outside data under libFuzzer for a bounded time (docs/fuzzing.md).
echo "== fuzzing =="
bash scripts/fuzz.sh --seconds "${LUMEVA_FUZZ_SECONDS:-30}" || status=1
exit $status
