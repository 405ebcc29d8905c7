#!/usr/bin/env bash
# Sets up, builds and runs every benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build_caches.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(bash scripts/build_jobs.sh)"
# Each program runs from its folder: the content folders it reads are given relative to it.
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b") =="
  (cd "$(dirname "$b")" && "./$(basename "$b")" "$@")
done
