#!/usr/bin/env bash
# The `scale` scenes' frames under valgrind's cache simulation, with a last level of 16 MB (a share of one
# that other programs use too): how many lines a frame misses at each size, and how its instructions grow
# from the first size to the last. These are counts, not times, so the machine's load does not move them.
#
#   tools/bench/cache_sim.sh [SCENE...] [--sizes "1 8"] [--runs N] [--visits N] [--ll SIZE,WAYS,LINE]
#
# SCENE is jinchan, fishing or engine (all three by default). Runs HALL_JOBS at once, the larger sizes first;
# each takes minutes.
#
# A frame's instructions are the same in every run, to a few in ten thousand, but the lines that it misses
# are not: a larger scene only just fits the simulated cache, so what it misses hangs on which of its lines
# share a set, that is on where its memory lies, and that differs from run to run by pages. While the client
# starts, the sandbox's web threads read the bundles and serve them, the client's background jobs fetch and
# unpack them, and the network's threads decode messages; they take memory from the C library's heap, which
# they share with the main thread, and map more, in an order that their timing decides, and the main arena,
# which valgrind gives little room to grow by brk, grows by mappings placed among theirs. Single runs of one
# build missed 9,700 to 15,000 lines a frame of Golden Toad's eight-times sea, in one visit or in three; the
# engine's scene, which starts none of those threads, misses the same lines in every run. Address
# randomisation plays no part (valgrind places every mapping itself), nor does the software GL, which the
# timed frames do not call. So each scene and size runs `--runs` times (5 by default), each a process of its
# own, and the figures are their medians, with the misses' range beside.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scenes=() sizes="1 8" runs=5 visits=1 ll=16777216,16,64 frames=120
while [ $# -gt 0 ]; do
  case $1 in
    --sizes) sizes=$2 && shift ;;
    --runs) runs=$2 && shift ;;
    --visits) visits=$2 && shift ;;
    --ll) ll=$2 && shift ;;
    --frames) frames=$2 && shift ;;
    jinchan | fishing | engine) scenes+=("$1") ;;
    *) echo "cache_sim.sh: unknown argument '$1'" >&2 && exit 2 ;;
  esac
  shift
done
[ ${#scenes[@]} -gt 0 ] || scenes=(jinchan fishing engine)
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "cache_sim.sh: --runs takes a count, not '$runs'" >&2 && exit 2; }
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

run() {  # scene size run
  local scene=$1 size=$2 name=$1-$2.$3 args toggle
  if [ "$scene" = engine ]; then
    args=(--sprites "$size" "$frames") toggle='*TimedSpriteFrame*'
  else
    args=(--sea "$scene" "$size" "$visits") toggle='*TimedFrame*'
  fi
  (cd "$root" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --cache-sim=yes \
    --LL="$ll" --toggle-collect="$toggle" --callgrind-out-file="$out/$name.out" \
    "$bin/scale_bench.plain" "${args[@]}" >"$out/$name.log" 2>&1) ||
    { echo "$scene at ${size}x failed: see $out/$name.log" >&2 && return 1; }
}
export -f run
export root bin out ll visits frames

# The larger sizes take longest: they begin first, so that the last job to begin is a short one.
for size in $(printf '%s\n' $sizes | sort -rn); do
  for scene in "${scenes[@]}"; do
    for n in $(seq "$runs"); do echo "$scene $size $n"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'run "$0" "$1" "$2"'

# The totals' line of each run: Ir Dr Dw I1mr D1mr D1mw ILmr DLmr DLmw; a last-level miss is any of the last
# three. The frames are those the bench says it timed. Prints each run's instructions and misses a frame.
per_frame() {  # scene size
  local n ir misses counted
  for n in $(seq "$runs"); do
    read -r ir misses < <(awk '/^summary:/ { print $2, $8 + $9 + $10 }' "$out/$1-$2.$n.out")
    counted=$(awk '/_timed_frames / { print $2 }' "$out/$1-$2.$n.log")
    [ -n "$counted" ] && [ "$counted" -gt 0 ] || { echo "$1 at ${2}x timed no frame" >&2 && return 1; }
    awk -v ir="$ir" -v m="$misses" -v f="$counted" 'BEGIN { printf "%.0f %.0f\n", ir / f, m / f }'
  done
}
# The median of the numbers on standard input (the lower of the middle two for an even count), and with
# `range`, their least and greatest.
median() { sort -n | awk -v range="${1:-}" '{ v[NR] = $1 } END {
  printf "%s", v[int((NR + 1) / 2)]; if (range) printf " %s-%s", v[1], v[NR]; print "" }'; }

for scene in "${scenes[@]}"; do
  first=
  for size in $sizes; do
    runs_of=$(per_frame "$scene" "$size")
    ir=$(cut -d' ' -f1 <<<"$runs_of" | median)
    read -r misses range < <(cut -d' ' -f2 <<<"$runs_of" | median range)
    printf "cache.%s_%sx_ll_misses_a_frame %s\n" "$scene" "$size" "$misses"
    [ "$runs" -eq 1 ] || printf "cache.%s_%sx_ll_misses_a_frame_range %s\n" "$scene" "$size" "$range"
    printf "cache.%s_%sx_instructions_a_frame %s\n" "$scene" "$size" "$ir"
    if [ -z "$first" ]; then
      first=$ir first_size=$size
    else
      awk -v s="$scene" -v n="$size" -v b="$first_size" -v ir="$ir" -v first="$first" \
        'BEGIN { printf "cache.%s_%sx_over_%sx_instructions %.2f\n", s, n, b, ir / first }'
    fi
  done
done
