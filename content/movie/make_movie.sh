#!/usr/bin/env bash
# Makes the small sample movie (2 s, 160x90, 10 fps, VP8 with a Vorbis tone) used by tests.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -v error -y -f lavfi -i "testsrc=size=160x90:rate=10:duration=2" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=2" \
  -c:v libvpx -b:v 100k -g 10 -c:a libvorbis -q:a 0 -ac 1 sample.webm
# Five 1280x720 frames for the decode benchmark.
ffmpeg -v error -y -f lavfi -i "testsrc=size=1280x720:rate=10:duration=0.5" -c:v libvpx -b:v 400k -g 5 -an bench_720p.webm
