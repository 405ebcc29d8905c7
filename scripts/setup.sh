#!/usr/bin/env bash
# Installs every Debian package the build needs, skipping what is present (as root, else through
# sudo).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache mold python3
  libssl-dev zlib1g-dev libicu-dev libfmt-dev nlohmann-json3-dev
  libcurl4-openssl-dev libzip-dev libcpp-httplib-dev libxml2-dev libboost-dev libastcenc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-dejavu-core fonts-ipafont-gothic
  libpng-dev libsdl2-dev libepoxy-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 xvfb xauth librsvg2-bin zipcmp zipmerge ziptool
  libopenal-dev libasound2-dev libsndfile1-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libswresample-dev
  clang-16 libclang-rt-16-dev
  xdotool imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# With every package present nothing more runs: a user without root rights builds as well.
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
  else
    echo "setup: missing ${missing[*]}; as root: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
