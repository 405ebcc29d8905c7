#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (build/fuzz, optimised) and runs each for a bounded
# time from its seed corpus (fuzz/corpus/<harness>, never written to) and dictionary.
#
#   bash scripts/fuzz.sh                    every harness, 30 s each, nproc at a time
#   bash scripts/fuzz.sh --seconds 3600 csv one harness for an hour
#   bash scripts/fuzz.sh --runs 1000000     each harness until a million runs
#   bash scripts/fuzz.sh --build-only       build only (fuzz/make_seeds.sh needs it)
#   bash scripts/fuzz.sh --built build/asan runs the harnesses another build already holds
#                                           (scripts/test.sh: its sanitizer build makes them too)
#
# A crash, leak, time-out (25 s per input), memory blow-up or sanitizer report fails the
# run; the harness's report and the input as hex are printed. Ends with a line per harness:
# runs, executions per second and edges covered.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
runs=-1
jobs=$(nproc)
build_only=0
built=
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; seconds=0; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build-only) build_only=1; shift ;;
    --built) built=$2; shift 2 ;;
    -h|--help) sed -n 2,14p "$0"; exit 0 ;;
    *) names+=("$1"); shift ;;
  esac
done

if [ -n "$built" ]; then
  build=$built
else
  build=build/fuzz
  . scripts/build_caches.sh
  # Master rows get their accessors from one macro, so a row that overrides AfterParsed() cannot
  # mark its generated MasterReleaseLabelId() override too: clang's consistency warning is off.
  CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -Wno-inconsistent-missing-override" \
    -DLUMEVA_TESTS=OFF -DLUMEVA_BENCH=OFF -DLUMEVA_FUZZ=ON >/dev/null
  cmake --build build/fuzz --target lumeva_fuzzers lumeva-fuzz-seeds -j "$(bash scripts/build_jobs.sh)" | { grep -v '^\[[0-9]*/[0-9]*\] ' || true; }
fi
[ "$build_only" = 1 ] && exit 0

if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/harness/*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
json_harnesses=" chat_script scene_template build_map build_map_table chart live_settings live_script manifest manifest_config version_list media_version media_build_map server_answer cue_sheet storage_table fade_settings legacy_manifest skeleton "

# The harnesses of the files the client keeps on disk also start from the damaged forms of
# their seeds that the client must survive (src/parvelin/testing/Damage.h): cut to half,
# random bytes of the same length, emptied. A harness whose first byte chooses the form keeps
# that byte. They are made for each run under the build folder, never committed.
damaged_harnesses=" manifest build_map build_map_table storage_table version_list bundle_archive media_version media_build_map cue_sheet album_picture album_archive "
prefixed_harnesses=" manifest build_map_table storage_table version_list media_version media_build_map "
damaged_seeds() {  # damaged_seeds HARNESS OUT
  local keep=0
  [[ "$prefixed_harnesses" == *" $1 "* ]] && keep=1
  mkdir -p "$2"
  python3 - "fuzz/corpus/$1" "$2" "$keep" <<'PY'
import os, random, sys
source, out, keep = sys.argv[1], sys.argv[2], int(sys.argv[3])
for name in sorted(os.listdir(source)):
    data = open(os.path.join(source, name), "rb").read()
    head, body = data[:keep], data[keep:]
    rng = random.Random(name)
    forms = {"cut": body[: len(body) // 2], "random": bytes(rng.randrange(256) for _ in body), "empty": b""}
    for form, damaged in forms.items():
        open(os.path.join(out, name + "." + form), "wb").write(head + damaged)
PY
}

run_one() {
  local name=$1 work="$build/run/$1"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  local damaged=()
  if [[ "$damaged_harnesses" == *" $name "* ]]; then
    damaged_seeds "$name" "$work/damaged"
    damaged=("$work/damaged")
  fi
  local dict=()
  if [ -f "fuzz/dict/$name.dict" ] || [[ "$json_harnesses" == *" $name "* ]]; then
    : > "$work/dict"
    [[ "$json_harnesses" == *" $name "* ]] && cat fuzz/dict/json.dict >> "$work/dict"
    [ -f "fuzz/dict/$name.dict" ] && cat "fuzz/dict/$name.dict" >> "$work/dict"
    dict=(-dict="$work/dict")
  fi
  local status=0
  # Harnesses that parse files write them to memory-backed storage when there is some.
  local tmp=/tmp
  [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
  TMPDIR=$tmp ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -runs="$runs" -timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${dict[@]}" \
    "$work/corpus" "fuzz/corpus/$name" "${damaged[@]}" >"$work/log" 2>&1 || status=$?
  local runs speed edges
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log" | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$work/log" | tail -1 | cut -d' ' -f2)
  if [ "$status" -ne 0 ]; then
    echo "== fuzz_$name FAILED (exit $status) =="
    grep -v '^#\|^INFO\|^stat::\|NEW_FUNC' "$work/log" | tail -60
    for input in "$work"/artifacts/*; do
      [ -f "$input" ] || continue
      echo "-- input $(basename "$input") ($(stat -c %s "$input") bytes):"
      od -A x -t x1z -v "$input" | head -64
    done
    printf '%-16s FAILED\n' "$name" > "$work/summary"
    return 1
  fi
  printf '%-16s runs %10s  exec/s %7s  edges %6s\n' "$name" "${runs:-?}" "${speed:-?}" "${edges:-?}" > "$work/summary"
}
export -f run_one damaged_seeds
export seconds runs json_harnesses damaged_harnesses prefixed_harnesses build

status=0
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || status=1
if [ "$runs" -ge 0 ]; then echo "== fuzzing, $runs runs per harness =="; else echo "== fuzzing, ${seconds} s per harness =="; fi
for name in "${names[@]}"; do cat "$build/run/$name/summary" 2>/dev/null || echo "$name: no result"; done
exit $status
