#!/usr/bin/env bash
# Makes the small sample movie (2 s, 160x90, 10 fps, VP8 with a Vorbis tone) used by tests,
# the decode benchmark frames, the common background movie, the draw's movies and a story
# part's music video.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -v error -y -f lavfi -i "testsrc=size=160x90:rate=10:duration=2" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=2" \
  -c:v libvpx -b:v 100k -g 10 -c:a libvorbis -q:a 0 -ac 1 sample.webm
# Five 1280x720 frames for the decode benchmark.
ffmpeg -v error -y -f lavfi -i "testsrc=size=1280x720:rate=10:duration=0.5" -c:v libvpx -b:v 400k -g 5 -an bench_720p.webm
# The common background movie (4 s loop, 480x270, 10 fps): soft lights drifting over a violet
# stage gradient, stored where its movie row points (Movie/Common/common_sea_blue).
mkdir -p Movie/Common
glow='(exp(-(pow(X-(90+25*sin(T*0.9)),2)+pow(Y-70,2))/1800)+exp(-(pow(X-(240+30*sin(T*0.7+1)),2)+pow(Y-(150+10*sin(T)),2))/2600)+exp(-(pow(X-(390+20*sin(T*1.1+2)),2)+pow(Y-90,2))/1500)+exp(-(pow(X-(160+25*sin(T*0.8+3)),2)+pow(Y-220,2))/1200)+exp(-(pow(X-(330+25*sin(T*0.6+4)),2)+pow(Y-215,2))/2000))'
ffmpeg -v error -y -f lavfi -i "color=c=black:size=480x270:rate=10:duration=4,format=rgb24" \
  -vf "geq=r='min(255,38+60*Y/H+200*$glow)':g='min(255,22+20*Y/H+120*$glow)':b='min(255,78+70*Y/H+170*$glow)',format=yuv420p" \
  -c:v libvpx -b:v 120k -g 40 -an Movie/Common/common_sea_blue.webm
# The draw's movies (320x180, 10 fps, stored where their movie rows point, Movie/Gacha/): the
# introductions per group (a light opening over the group's colour; the expectation variant in
# gold), the card-in movies per rarity (an iris of the rarity's colour) and the looping
# backgrounds of the spoken line.
mkdir -p Movie/Gacha
gacha_movie() {  # name seconds red green blue
  local ring="exp(-pow(hypot(X-160,Y-90)-(20+140*T/$2),2)/180)"
  ffmpeg -v error -y -f lavfi -i "color=c=black:size=320x180:rate=10:duration=$2,format=rgb24" \
    -vf "geq=r='min(255,$3*0.35+Y*0.2+230*$ring)':g='min(255,$4*0.35+Y*0.15+220*$ring)':b='min(255,$5*0.35+Y*0.25+235*$ring)',format=yuv420p" \
    -c:v libvpx -b:v 60k -g 30 -an "Movie/Gacha/$1.webm"
}
gacha_movie gacha_truv_normal 2 255 111 168
gacha_movie gacha_truv_expected 2 255 200 80
gacha_movie gacha_plomre_normal 2 79 111 255
gacha_movie gacha_plomre_expected 2 255 200 80
gacha_movie cardin_r 1 143 183 232
gacha_movie cardin_sr 1 242 185 74
gacha_movie cardin_ur 1.5 217 124 240
gacha_movie serif 2 200 170 255
gacha_movie serif_evolution 2 255 190 230
# The story part's music video (320x180, 10 fps, 10 s, VP8 with a Vorbis melody, stored where
# its movie row points, Movie/Story/): twinkling stars with a sweeping spotlight over the night
# stage, for the second group's Overture.
mkdir -p Movie/Story
story_movie() {  # name red green blue extra-light root-note
  local melody="sin(2*PI*$6*pow(2,(4*eq(floor(mod(t*2,4)),1)+7*eq(floor(mod(t*2,4)),2)+12*eq(floor(mod(t*2,4)),3))/12)*t)*exp(-4*mod(t,0.5))*0.4"
  ffmpeg -v error -y -f lavfi -i "color=c=black:size=320x180:rate=10:duration=10,format=rgb24" \
    -f lavfi -i "aevalsrc='$melody':s=22050:d=10" \
    -vf "geq=r='min(255,$2*(0.3+0.7*Y/H)+230*$5)':g='min(255,$3*(0.3+0.7*Y/H)+210*$5)':b='min(255,$4*(0.3+0.7*Y/H)+240*$5)',format=yuv420p" \
    -c:v libvpx -b:v 50k -g 50 -c:a libvorbis -q:a 0 -ac 1 -shortest "Movie/Story/$1.webm"
}
stars='(gt(sin(floor(X/2)*12.9898+floor(Y/2)*78.233)*43758.5453-floor(sin(floor(X/2)*12.9898+floor(Y/2)*78.233)*43758.5453),0.994)*(0.6+0.4*sin(T*3+X))+exp(-pow(X-(160+120*sin(T*0.9)),2)/900)*(Y/H)*0.7)'
story_movie story_0102 20 30 90 "$stars" 330
