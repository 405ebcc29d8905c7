#!/usr/bin/env bash
# The window road (docs/window-road.md): the lumeva program of a build folder in a window on a
# virtual display (Xvfb), against the stand-in game server and a content server on 127.0.0.1,
# driven only by the window system's pointer and keys, on three roads (a new player's tutorial,
# the same player's home and screens, the offline road). Its logs, the probe's last screens and
# a picture of every step are written to <build>/window-road and nothing else; every process it
# starts is ended on every path, and the whole run is bounded in time.
#
#   bash scripts/window_road.sh [BUILD] [--roads abc] [--slow F]   (BUILD: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
for tool in Xvfb xdotool import python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window road: $tool is missing (scripts/setup.sh installs it)"
    exit 1
  fi
done
for file in "$build/src/app/lumeva" "$build/testing/peers/api/lumeva-api-peer" "$build/content-server/versions.csv"; do
  if [ ! -e "$file" ]; then
    echo "window road: $file is missing (build the lumeva and lumeva-api-peer targets of $build)"
    exit 1
  fi
done
# The driver ends what it started on SIGTERM; what is still there 20 s later is killed.
PYTHONDONTWRITEBYTECODE=1 timeout -k 20 "${LUMEVA_WINDOW_ROAD_SECONDS:-1800}" \
  python3 scripts/window_road.py --build "$build" --source . --out "$build/window-road" "$@"
