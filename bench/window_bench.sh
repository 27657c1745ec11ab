#!/usr/bin/env bash
# The window's frame cost under Xvfb: the mean frame time of an autoplayed
# endless game against an empty frame (clear and swap only) in the same run, as
# a ratio; the time from start to the first frame on screen; peak resident memory.
#
#   bench/window_bench.sh [path/to/skyputt] [seconds]
#
# Frames run unpaced for the measurement (SKYPUTT_FRAME_STATS), so the figures
# are the work of a frame, not the display's refresh.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/skyputt}"
seconds="${2:-10}"
stats="$(mktemp -t skyputt-window-bench.XXXXXX.json)"
save="$(mktemp -d -t skyputt-window-bench-save.XXXXXX)"
trap 'rm -rf "$stats" "$save"' EXIT

SKYPUTT_FRAME_STATS="$stats" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$bin" --autoplay --mode endless --seconds "$seconds" --mute --save-dir "$save" >/dev/null

# The stats file has one "key": value a line; awk (in every Debian) does the sums.
awk -F'[":, ]+' '
  /"[a-zA-Z]+":/ { v[$2] = $3 }
  END {
    game = v["gameFrameSeconds"]; empty = v["emptyFrameSeconds"]
    printf "game frame   %8.3f ms  (mean of %d frames, autoplayed endless game)\n", game * 1000, v["gameFrames"]
    printf "empty frame  %8.3f ms  (mean of %d frames, clear and swap)\n", empty * 1000, v["emptyFrames"]
    if (empty > 0) printf "ratio        %8.2f x   (aim: under 2)\n", game / empty
    printf "first frame  %8.1f ms  from start (aim: within 300)\n", v["firstFrameSeconds"] * 1000
    printf "peak memory  %8.1f MB resident (aim: under 150)\n", v["peakResidentBytes"] / 1048576
  }' "$stats"
