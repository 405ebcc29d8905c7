#!/bin/sh
# Draws an SVG picture as rsvg-convert does (the same arguments), through a cache of drawn
# pictures that every build tree and checkout shares: the key is the converter's version, the
# arguments and the content of the files they name (not their paths), so an unchanged picture
# is copied instead of drawn again. LUMEVA_PICTURE_CACHE names the cache's folder (by default
# ~/.cache/lumeva-pictures, none without a home; empty: no cache; scripts/build_caches.sh sets
# the user's own). A cache this user may not write is only read: the picture is drawn all the
# same.
set -eu
rsvg=$(command -v rsvg-convert) || { echo "draw_svg.sh: rsvg-convert is not installed" >&2; exit 1; }
home_cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
cache=${LUMEVA_PICTURE_CACHE-${home_cache:+$home_cache/lumeva-pictures}}
out=""
previous=""
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then out=$argument; fi
  previous=$argument
done
if [ -z "$cache" ] || [ -z "$out" ]; then exec "$rsvg" "$@"; fi

key=$(
  {
    "$rsvg" --version
    previous=""
    for argument in "$@"; do
      if [ "$argument" != "-o" ] && [ "$previous" != "-o" ]; then
        if [ -f "$argument" ]; then cat "$argument"; else printf '%s\n' "$argument"; fi
        printf '\0'
      fi
      previous=$argument
    done
  } | sha256sum | cut -d' ' -f1
)
picture=$cache/$key.png
if [ -f "$picture" ]; then
  cp "$picture" "$out"
  exit 0
fi
"$rsvg" "$@"
# Written under a temporary name and renamed, so a build beside this one never reads half a picture.
{ mkdir -p "$cache" && [ -w "$cache" ]; } 2>/dev/null || exit 0
temporary=$(mktemp "$cache/.drawing.XXXXXX" 2>/dev/null) || exit 0
if ! { cp "$out" "$temporary" && mv "$temporary" "$picture"; } 2>/dev/null; then rm -f "$temporary"; fi
