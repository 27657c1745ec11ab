#!/usr/bin/env bash
# What the browser build runs before its first frame, and what compiling it costs:
# chromium compiles each wasm function the first time it is called, on the page's
# own thread, so every function the start meets is paid for before the first frame.
#   - the wasm's functions and code by where they come from, and the part of each
#     run before the first frame (a copy of the build linked with names and
#     instrumented by binaryen's wasm-split, one first visit);
#   - the main thread's time in those compilations, against the whole time from the
#     runtime being ready to the first frame (first visits traced, median of RUNS).
#   bench/web_start_code.sh [runs]      (builds build-web/ first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
scripts/entry/build-web.sh build-web >/dev/null
scripts/drivers/test-web.sh --install-only
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
game="$PWD/build-web/game"
site="$game/site"
link="$game/CMakeFiles/skyputt_web.dir/link.txt"
[ -f "$link" ] || { echo "no link command at $link (a Makefile build of build-web/)" >&2; exit 1; }
work="$(mktemp -d -t skyputt-start-code.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The same link with the functions' names kept, into the work folder (under the
# build's own file names, which the script asks for and the page maps to the site's).
mkdir "$work/named"
(cd "$game" && bash <(sed -e "s# -o out/skyputt.js# --profiling-funcs -o $work/named/skyputt.js#" "$link"))
# The site of the whole wasm (not split) with that script and its wasm, instrumented
# to write which functions ran.
scripts/site/split-wasm.sh --instrumented-site "$game" "$work/named/skyputt.wasm" "$work/site"
cp "$work/named/skyputt.js" "$work/site/$(cd "$work/site" && ls skyputt.*.js)"
cp bench/web/start_code.mjs build-web/npm/

echo "tree $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src || echo ', its sources changed')"
echo "The wasm's code, and what of it runs before the first frame (one first visit):"
node build-web/npm/start_code.mjs "$PWD" "$work/site" "$work/profile" "$site" "$runs" > "$work/compile.txt"
python3 bench/web/wasm_functions.py "$work/named/skyputt.wasm" "$work/profile"
echo
echo "In headless chromium, first visits, unthrottled:"
cat "$work/compile.txt"
