#!/usr/bin/env bash
# Sets up, builds and runs every benchmark program.
#
#   bash scripts/bench.sh [benchmark options]   builds build/release and runs every program
#   bash scripts/bench.sh --built build/release --once
#                                               runs the programs another build already holds,
#                                               each benchmark once and briefly (scripts/test.sh)
#
# With --once every benchmark of every program runs for a few milliseconds (its fixed
# iterations where it has them): a program that fails, crashes or reports a benchmark's error
# fails the run, which names it. The figures of such a run mean nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

built=
once=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --built) built=$2; shift 2 ;;
    --once) once=1; shift ;;
    *) args+=("$1"); shift ;;
  esac
done

if [ -n "$built" ]; then
  build=$built
else
  build=build/release
  bash scripts/setup.sh
  . scripts/build_caches.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(bash scripts/build_jobs.sh)"
fi
if [ "$once" = 1 ]; then
  # Google Benchmark 1.7 takes the least time in seconds, without a unit.
  args=(--benchmark_min_time=0.005 "${args[@]}")
fi

status=0
found=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Each program runs from its folder: the content folders it reads are given relative to it.
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=$((found + 1))
  name=$(basename "$b")
  echo "== $name =="
  if [ "$once" = 1 ]; then
    started=$SECONDS
    if ! (cd "$(dirname "$b")" && "./$name" "${args[@]}") > "$log" 2>&1; then
      cat "$log"
      echo "== $name failed =="
      status=1
    elif grep -q "ERROR OCCURRED" "$log"; then
      cat "$log"
      echo "== $name: a benchmark reported an error =="
      status=1
    else
      echo "$(grep -c '^BM_' "$log") benchmarks, $((SECONDS - started)) s"
    fi
  else
    (cd "$(dirname "$b")" && "./$name" "${args[@]}") || status=1
  fi
done
if [ "$found" = 0 ]; then
  echo "no benchmark program in $build/bench"
  status=1
fi
exit $status
