#!/usr/bin/env bash
# Makes the movie of the winter-stage login notice (3 s, 480x270, 10 fps, VP8, silent): stage lights sweeping over a night-blue stage, stored where its movie row points
# (content/movie/Movie/Notice/notice_winter_stage.webm).
set -euo pipefail
cd "$(dirname "$0")/../../movie"
mkdir -p Movie/Notice
beam='(exp(-pow(X-(240+200*sin(T*1.3)),2)/2200)*(Y/H)+exp(-pow(X-(240+200*sin(T*1.1+2)),2)/1800)*(Y/H))'
flake='(gt(sin(floor(X/3)*12.9898+floor((Y-T*24)/3)*78.233)*43758.5453-floor(sin(floor(X/3)*12.9898+floor((Y-T*24)/3)*78.233)*43758.5453),0.996))'
ffmpeg -v error -y -f lavfi -i "color=c=black:size=480x270:rate=10:duration=3,format=rgb24" \
  -vf "geq=r='min(255,20+40*Y/H+180*$beam+200*$flake)':g='min(255,28+50*Y/H+190*$beam+200*$flake)':b='min(255,70+90*Y/H+150*$beam+200*$flake)',format=yuv420p" \
  -c:v libvpx -b:v 120k -g 30 -an Movie/Notice/notice_winter_stage.webm
