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

python3 - "$stats" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
game, empty = s["gameFrameSeconds"], s["emptyFrameSeconds"]
print(f"game frame   {game * 1000:8.3f} ms  (mean of {s['gameFrames']} frames, autoplayed endless game)")
print(f"empty frame  {empty * 1000:8.3f} ms  (mean of {s['emptyFrames']} frames, clear and swap)")
print(f"ratio        {game / empty if empty > 0 else float('nan'):8.2f} x   (aim: under 2)")
print(f"first frame  {s['firstFrameSeconds'] * 1000:8.1f} ms  from start (aim: within 300)")
print(f"peak memory  {s['peakResidentBytes'] / 1048576:8.1f} MB resident (aim: under 150)")
PY
