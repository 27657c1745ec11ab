#!/usr/bin/env bash
# The browser build's figures: its size (wasm, packed data, JS, the page; raw and
# gzipped), then in headless chromium the time from navigation to the first frame
# and the mean frame time of an endless autoplayed game, each beside an empty
# page that only clears a WebGL 2 canvas every frame, as a ratio.
#   bench/web_bench.sh [seconds] [runs]      (builds build-web/ first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
runs="${2:-5}"
scripts/build-web.sh build-web >/dev/null
scripts/test-web.sh --install-only
site="$PWD/build-web/game/site"

echo "Size of the build (bytes):"
printf '  %-22s %10s %10s\n' file raw gzip-9
total=0; totalz=0
for f in skyputt.wasm skyputt.data skyputt.js index.html page.js manifest.webmanifest; do
  raw=$(stat -c %s "$site/$f"); z=$(gzip -9 -c "$site/$f" | wc -c)
  total=$((total + raw)); totalz=$((totalz + z))
  printf '  %-22s %10d %10d\n' "$f" "$raw" "$z"
done
printf '  %-22s %10d %10d\n' "all of it" "$total" "$totalz"

# The empty page is served beside the game, from the same server.
work="$(mktemp -d -t skyputt-web-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT
for f in "$site"/*; do ln -s "$f" "$work/"; done
cp bench/web/empty.html "$work/"
cp bench/web/web_bench.mjs build-web/npm/
echo
echo "In headless chromium (360 x 640 at pixel ratio 2, software WebGL; frame rate unlimited):"
node build-web/npm/web_bench.mjs "$PWD" "$work" "$seconds" "$runs"
