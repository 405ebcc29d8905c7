# Sourced by the scripts that build (from the tree's top): the compiler cache and the cache of
# drawn pictures (scripts/draw_svg.sh), both the running user's own, so that a build never
# writes to another user's cache, nor fails on one it may not write (a CCACHE_DIR or HOME
# handed down from root).
#
# The user's cache folder is $XDG_CACHE_HOME, else ~/.cache; where that is missing or not
# writable, ${TMPDIR:-/tmp}/lumeva-cache-<uid>, a folder of the user's own; where that cannot be
# had either, both caches are off. A CCACHE_DIR or LUMEVA_PICTURE_CACHE already set is kept when
# the user may write there.
#
# The compiler cache takes paths relative to the tree and does not hash the build directory,
# so every clone of the tree shares its entries; it holds both builds as the code grows.
# Depend mode takes a file's headers from the compiler's dependency file instead of running the
# preprocessor once more on every miss: a build from an empty cache saves that pass (about 3 %
# of a unit's time), and a later build finds its objects as before.

lumeva_writable_folder() {
  # Made when missing; false unless this user may write it.
  mkdir -p "$1" 2>/dev/null && [ -d "$1" ] && [ -w "$1" ]
}

lumeva_cache_home() {
  local home=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
  if [ -n "$home" ] && lumeva_writable_folder "$home"; then
    echo "$home"
    return
  fi
  # A shared temporary folder: only one this user owns (not one another user made first).
  local own="${TMPDIR:-/tmp}/lumeva-cache-$(id -u)"
  if lumeva_writable_folder "$own" && [ -O "$own" ]; then echo "$own"; fi
}

lumeva_cache_home=$(lumeva_cache_home)
if [ -n "${CCACHE_DIR:-}" ] && lumeva_writable_folder "$CCACHE_DIR"; then
  :
elif [ -n "$lumeva_cache_home" ] && lumeva_writable_folder "$lumeva_cache_home/ccache"; then
  export CCACHE_DIR="$lumeva_cache_home/ccache"
else
  unset CCACHE_DIR
  export CCACHE_DISABLE=1
fi
if [ -z "${LUMEVA_PICTURE_CACHE-unset}" ]; then
  :  # set empty: no picture cache, as asked
elif [ -n "${LUMEVA_PICTURE_CACHE:-}" ] && lumeva_writable_folder "$LUMEVA_PICTURE_CACHE"; then
  :
elif [ -n "$lumeva_cache_home" ] && lumeva_writable_folder "$lumeva_cache_home/lumeva-pictures"; then
  export LUMEVA_PICTURE_CACHE="$lumeva_cache_home/lumeva-pictures"
else
  export LUMEVA_PICTURE_CACHE=""
fi
unset lumeva_cache_home

export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_DEPEND=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
