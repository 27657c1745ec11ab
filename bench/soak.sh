#!/usr/bin/env bash
# The window soak: endless autoplay in the real window under Xvfb for SECONDS
# (default 600) of game time, the process's resident memory sampled ten times
# on the way, and the scene's objects, components, tweens and sequences at the
# end beside those of a 20-second run of the same seed, so growth shows.
#
#   bench/soak.sh [seconds] [path/to/skyputt]
#
# The headless soak (10,000 landings, the counts on the way) is build/soak_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
bin="${2:-build/skyputt}"
[ -x "$bin" ] || { echo "soak: $bin is not built" >&2; exit 2; }
if [ -z "${SKYPUTT_SOAK_INSIDE:-}" ]; then
  exec env SKYPUTT_SOAK_INSIDE=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$seconds" "$bin"
fi
work="$(mktemp -d -t skyputt-soak.XXXXXX)"
trap 'rm -rf "$work"' EXIT

kib() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$2/status" 2>/dev/null || true; }

run() {  # run SECONDS NAME: plays, sampling memory; the report goes to $work/NAME.json
  local length=$1 name=$2
  mkdir -p "$work/$name-save"
  "$bin" --autoplay --mode endless --mute --seed 11 --ads off --seconds "$length" \
    --save-dir "$work/$name-save" --report "$work/$name.json" >/dev/null 2>"$work/$name.err" &
  local pid=$! step=$(( length / 10 > 0 ? length / 10 : 1 )) t=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep "$step"; t=$(( t + step ))
    local rss; rss=$(kib VmRSS "$pid")
    [ -n "$rss" ] && [ "$name" = long ] && printf '  %5d s  resident %7d KiB\n' "$t" "$rss"
  done
  wait "$pid"
}

counts() {
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); rt=r["runtime"]
print("%-6s %7.0f s game time, %6d frames, %5s games ended, %4s landings in this game, objects %d, components %d, tweens %d, sequences %d" % (
  sys.argv[2], r["gameTime"], r["frames"], r["gamesEnded"], r["landings"], rt["objects"], rt["components"], rt["tweens"], rt["sequences"]))' "$1" "$2"
}

echo "window soak: endless autoplay for $seconds s under Xvfb"
run 20 short
run "$seconds" long
counts "$work/short.json" short
counts "$work/long.json" long
