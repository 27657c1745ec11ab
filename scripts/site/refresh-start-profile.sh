#!/usr/bin/env bash
# refresh-start-profile.sh [DIR]: records again which of the wasm's functions a player's
# start meets and writes them, by name, to src/app/web/start-profile.txt, the list the
# build splits the wasm by; then rebuilds the site with it. Commit the list with the
# change that called for it.
# The browser build in DIR (build-web/ by default), its wasm instrumented by binaryen's
# wasm-split, is visited in headless chromium (scripts/site/record-start.mjs): the only
# step that needs a browser, run by hand, never by the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-web}
profile=src/app/web/start-profile.txt
scripts/entry/build-web.sh "$dir"
scripts/drivers/test-web.sh --install-only
cp scripts/site/record-start.mjs build-web/npm/
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
game=$(cd "$dir/game" && pwd)
work=$(mktemp -d -t skyputt-start-profile.XXXXXX)
trap 'rm -rf "$work"' EXIT

scripts/site/split-wasm.sh --instrumented-site "$game" "$game/out/skyputt.wasm" "$work/site"
if ! node build-web/npm/record-start.mjs "$PWD" "$work/site" "$work/profile" >"$work/record.log" 2>&1; then
  cat "$work/record.log" >&2
  echo "refresh-start-profile.sh: headless chromium could not record the start" >&2
  exit 1
fi
{
  sed -n '/^#/p;/^[^#]/q' "$profile"  # the list's own comment stays
  python3 scripts/site/start-profile.py record "$game/out/skyputt.wasm" \
    "$game/out/skyputt.js.symbols" "$work/profile".[123]
} >"$work/start-profile.txt"
mv "$work/start-profile.txt" "$profile"
echo "$profile: $(grep -vc '^#' "$profile") functions"
cmake --build "$game" -j 2
