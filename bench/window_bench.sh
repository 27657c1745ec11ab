#!/usr/bin/env bash
# The window's figures beside the floor a window cannot go under here: the game
# against bench/empty_window (the same SDL2 window and OpenGL 3.3 context, cleared
# and presented, nothing drawn), in one run under one Xvfb with Mesa's software
# renderer, each as a ratio:
#   - start to the first frame on screen and exit (a whole process, median of RUNS);
#   - start to the first frame as the process itself sees it;
#   - peak resident memory (the game over an autoplayed endless game);
#   - the cost of a frame: the game's autoplayed endless frame against the empty
#     program's frame, in wall time and in processor time (all threads: the
#     software renderer's too), medians of RUNS runs of each taken in turns, so
#     both meet the same load on a shared machine;
#   - for reference, the empty program drawing one triangle a frame: the memory
#     a driver takes as soon as anything at all is drawn;
#   - what the scenery costs: the same frame against one with --no-scenery (no
#     islands, clouds or props).
#
#   bench/window_bench.sh [path/to/skyputt] [seconds] [runs]
#
# Frames run unpaced for the measurement (SKYPUTT_FRAME_STATS), so the figures
# are the work of a frame, not the display's refresh. The game runs --mute: the
# empty program opens no sound device either.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/skyputt}"
seconds="${2:-10}"
runs="${3:-5}"
empty="$(dirname "$bin")/empty_window"
for program in "$bin" "$empty"; do
  [ -x "$program" ] || { echo "window_bench: $program is not built" >&2; exit 2; }
done

# Everything runs under one virtual X server, so its start-up is in no figure.
if [ -z "${SKYPUTT_WINDOW_BENCH_INSIDE:-}" ]; then
  exec env SKYPUTT_WINDOW_BENCH_INSIDE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$0" "$bin" "$seconds" "$runs"
fi

work="$(mktemp -d -t skyputt-window-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT

now_ns() { date +%s%N; }

# Median wall time in ms of RUNS runs of a command, start to exit.
median_ms() {
  local times=() start
  for _ in $(seq "$runs"); do
    start=$(now_ns)
    "$@" >/dev/null 2>&1
    times+=($((($(now_ns) - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

# One figure of a "name value" file, or of the game's JSON stats file.
figure() { awk -F'[":, ]+' -v key="$2" '$1 == key { print $2 } $2 == key { print $3 }' "$1"; }

empty_start=$(median_ms "$empty" 1)
game_start=$(median_ms "$bin" --frames 1 --mute --save-dir "$work/start")

"$empty" 600 >"$work/empty.txt"
"$empty" 600 540x960 triangle >"$work/triangle.txt"
SKYPUTT_FRAME_STATS="$work/game.json" \
  "$bin" --autoplay --mode endless --seconds "$seconds" --mute --save-dir "$work/play" >/dev/null
# What the scenery costs: the same game with and without its islands, clouds and
# props (--no-scenery), RUNS times each, taking turns so both meet the same load;
# the median processor time of a frame of each (the machine is shared, and the
# wall clock of a software renderer follows whatever else runs).
scenery_cpu=()
bare_cpu=()
game_wall=()
empty_wall=()
empty_cpu=()
for i in $(seq "$runs"); do
  "$empty" 600 >"$work/empty$i.txt"
  empty_wall+=("$(figure "$work/empty$i.txt" frameSeconds)")
  empty_cpu+=("$(figure "$work/empty$i.txt" frameCpuSeconds)")
  SKYPUTT_FRAME_STATS="$work/with$i.json" \
    "$bin" --autoplay --mode endless --seconds "$seconds" --mute --seed "$i" --save-dir "$work/with$i" >/dev/null
  SKYPUTT_FRAME_STATS="$work/bare$i.json" \
    "$bin" --autoplay --mode endless --seconds "$seconds" --mute --seed "$i" --no-scenery --save-dir "$work/bare$i" >/dev/null
  scenery_cpu+=("$(figure "$work/with$i.json" gameFrameCpuSeconds)")
  game_wall+=("$(figure "$work/with$i.json" gameFrameSeconds)")
  bare_cpu+=("$(figure "$work/bare$i.json" gameFrameCpuSeconds)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

awk -v gs="$game_start" -v es="$empty_start" \
  -v gf="$(figure "$work/game.json" firstFrameSeconds)" -v ef="$(figure "$work/empty.txt" firstFrameSeconds)" \
  -v gm="$(figure "$work/game.json" peakResidentBytes)" -v em="$(figure "$work/empty.txt" peakResidentBytes)" \
  -v gt="$(median "${game_wall[@]}")" -v et="$(median "${empty_wall[@]}")" \
  -v ec="$(median "${empty_cpu[@]}")" -v tm="$(figure "$work/triangle.txt" peakResidentBytes)" \
  -v gn="$(figure "$work/game.json" gameFrames)" -v en="$(figure "$work/empty.txt" frames)" \
  -v ge="$(figure "$work/game.json" emptyFrameSeconds)" -v runs="$runs" \
  -v st="$(median "${scenery_cpu[@]}")" -v bt="$(median "${bare_cpu[@]}")" '
  function row(name, game, empty, unit, aim) {
    printf "%-34s %9.2f %-3s %9.2f %-3s %6.2fx   %s\n", name, game, unit, empty, unit, game / empty, aim
  }
  BEGIN {
    printf "%-34s %13s %13s %7s   %s\n", "", "game", "empty", "ratio", "aim"
    row("start, first frame and exit", gs, es, "ms", "within 1.4x (median of " runs ")")
    row("start to first frame (in process)", gf * 1000, ef * 1000, "ms", "")
    row("peak memory", gm / 1048576, em / 1048576, "MiB", "within 1.4x")
    row("frame", gt * 1000, et * 1000, "ms", "within 2.5x (median of " runs ")")
    row("frame cpu, all threads", st * 1000, ec * 1000, "ms", "(median of " runs ")")
    row("frame cpu: scenery / none", st * 1000, bt * 1000, "ms", "within 1.1x (median of " runs ")")
    printf "  (each run: the mean of its frames, %d autoplayed endless ones in the first\n", gn
    printf "   game run, %d in an empty one; the game'"'"'s own clear-and-swap frame: %.3f ms)\n", en, ge * 1000
    printf "  the empty program drawing one triangle a frame peaks at %.2f MiB (%.2fx)\n", tm / 1048576, tm / em
  }'
