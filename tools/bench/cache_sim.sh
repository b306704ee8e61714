#!/usr/bin/env bash
# The `scale` scenes' frames under valgrind's cache simulation, with a last level of 16 MB (a share of one
# that other programs use too): how many lines a frame misses at each size, and how its instructions grow
# from the first size to the last. These are counts, not times, so the machine's load does not move them.
#
#   tools/bench/cache_sim.sh [SCENE...] [--sizes "1 8"] [--visits N] [--ll SIZE,WAYS,LINE]
#
# SCENE is jinchan, fishing or engine (all three by default). Runs HALL_JOBS at once; each takes minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scenes=() sizes="1 8" visits=1 ll=16777216,16,64 frames=120
while [ $# -gt 0 ]; do
  case $1 in
    --sizes) sizes=$2 && shift ;;
    --visits) visits=$2 && shift ;;
    --ll) ll=$2 && shift ;;
    --frames) frames=$2 && shift ;;
    jinchan | fishing | engine) scenes+=("$1") ;;
    *) echo "cache_sim.sh: unknown argument '$1'" >&2 && exit 2 ;;
  esac
  shift
done
[ ${#scenes[@]} -gt 0 ] || scenes=(jinchan fishing engine)
jobs=${HALL_JOBS:-$(git -C "$root" config hall.jobs || nproc)}

if ! command -v valgrind >/dev/null; then
  sudo=
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -q && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qy valgrind
fi

HALL_PRESET=release "$root/hall" build scale_bench content
bin=$root/build/release/bin
# valgrind 3.19 cannot read the DWARF 5 that clang writes: a copy without it, beside the bench, whose
# folder the program finds its content from.
objcopy --strip-debug "$bin/scale_bench" "$bin/scale_bench.plain"
out=$root/build/cache_sim
mkdir -p "$out"

run() {  # scene size
  local scene=$1 size=$2 args toggle
  if [ "$scene" = engine ]; then
    args=(--sprites "$size" "$frames") toggle='*TimedSpriteFrame*'
  else
    args=(--sea "$scene" "$size" "$visits") toggle='*TimedFrame*'
  fi
  (cd "$root" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --cache-sim=yes \
    --LL="$ll" --toggle-collect="$toggle" --callgrind-out-file="$out/$scene-$size.out" \
    "$bin/scale_bench.plain" "${args[@]}" >"$out/$scene-$size.log" 2>&1) ||
    { echo "$scene at ${size}x failed: see $out/$scene-$size.log" >&2 && return 1; }
}
export -f run
export root bin out ll visits frames

for scene in "${scenes[@]}"; do
  for size in $sizes; do echo "$scene $size"; done
done | xargs -P "$jobs" -L 1 bash -c 'run "$0" "$1"'

# The totals' line of each run: Ir Dr Dw I1mr D1mr D1mw ILmr DLmr DLmw; a last-level miss is any of the last
# three. The frames are those the bench says it timed.
for scene in "${scenes[@]}"; do
  first=
  for size in $sizes; do
    read -r ir misses < <(awk '/^summary:/ { print $2, $8 + $9 + $10 }' "$out/$scene-$size.out")
    counted=$(awk '/_timed_frames / { print $2 }' "$out/$scene-$size.log")
    [ -n "$counted" ] && [ "$counted" -gt 0 ] || { echo "$scene at ${size}x timed no frame" >&2 && exit 1; }
    awk -v s="$scene" -v n="$size" -v ir="$ir" -v m="$misses" -v f="$counted" 'BEGIN {
      printf "cache.%s_%sx_ll_misses_a_frame %.0f\ncache.%s_%sx_instructions_a_frame %.0f\n", s, n, m / f, s, n, ir / f }'
    if [ -z "$first" ]; then
      first=$(awk -v ir="$ir" -v f="$counted" 'BEGIN { print ir / f }') first_size=$size
    else
      awk -v s="$scene" -v n="$size" -v b="$first_size" -v ir="$ir" -v f="$counted" -v first="$first" \
        'BEGIN { printf "cache.%s_%sx_over_%sx_instructions %.2f\n", s, n, b, ir / f / first }'
    fi
  done
done
