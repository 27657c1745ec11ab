#!/usr/bin/env bash
# The browser build's figures: the site folder's files (raw, and the gzip and Brotli
# copies a host sends), then in headless chromium, served compressed, the bytes a
# first visit downloads, the time from navigation to the first frame unthrottled and
# under a phone's profile (first visit, second visit, offline), the start-up's stages
# and the mean frame time of an endless autoplayed game, each beside an empty page
# that only clears a WebGL 2 canvas every frame, as a ratio.
#   bench/web_bench.sh [seconds] [runs]      (builds build-web/ first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
runs="${2:-5}"
scripts/entry/build-web.sh build-web >/dev/null
scripts/drivers/test-web.sh --install-only
site="$PWD/build-web/game/site"

size() { if [ -f "$1" ]; then stat -c %s "$1"; else echo "-"; fi; }
echo "The site folder (bytes; a copy is made only where it is smaller):"
printf '  %-30s %10s %10s %10s\n' file raw gzip-9 brotli-11
total=0; totalbr=0
for f in "$site"/*; do
  case "$f" in *.br|*.gz) continue ;; esac
  name=$(basename "$f"); raw=$(size "$f"); br=$(size "$f.br")
  total=$((total + raw)); totalbr=$((totalbr + ${br/-/$raw}))
  printf '  %-30s %10d %10s %10s\n' "$name" "$raw" "$(size "$f.gz")" "$br"
done
printf '  %-30s %10d %10s %10d\n' "all of it" "$total" "" "$totalbr"

# The empty page is served beside the game, from the same server.
work="$(mktemp -d -t skyputt-web-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT
for f in "$site"/*; do ln -s "$f" "$work/"; done
cp bench/web/empty.html "$work/"
cp bench/web/web_bench.mjs build-web/npm/
echo
echo "In headless chromium (360 x 640 at pixel ratio 2, software WebGL; frame rate unlimited):"
node build-web/npm/web_bench.mjs "$PWD" "$work" "$seconds" "$runs"
