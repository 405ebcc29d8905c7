#!/usr/bin/env bash
# Sets up, builds and runs the client on its embedded default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build_caches.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(bash scripts/build_jobs.sh)" --target lumeva
exec build/release/src/app/lumeva "$@"
