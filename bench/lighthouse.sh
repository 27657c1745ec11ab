#!/usr/bin/env bash
# Lighthouse's mobile audit of the browser build: npm's lighthouse (the version in
# bench/web/lighthouse/package-lock.json, installed once into build-web/npm/lighthouse)
# drives Debian's chromium, headless, on the site served by scripts/entry/serve-web.py,
# and on the empty WebGL 2 page beside it (the floor of this machine). Prints the four
# category scores and the metrics (FCP, LCP, TBT, CLS, SI) of each run and their medians.
#   bench/lighthouse.sh [runs]      (builds build-web/ first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
scripts/entry/build-web.sh build-web >/dev/null
scripts/drivers/test-web.sh --install-only
lh_dir=build-web/npm/lighthouse
mkdir -p "$lh_dir"
if ! cmp -s bench/web/lighthouse/package-lock.json "$lh_dir/package-lock.json" || [ ! -d "$lh_dir/node_modules" ]; then
  cp bench/web/lighthouse/package.json bench/web/lighthouse/package-lock.json "$lh_dir/"
  (cd "$lh_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
site="$PWD/build-web/game/site"

# The empty page is served beside the game, from the same server.
work="$(mktemp -d -t skyputt-lighthouse.XXXXXX)"
trap 'rm -rf "$work"' EXIT
for f in "$site"/*; do ln -s "$f" "$work/"; done
cp bench/web/empty.html "$work/"
cp bench/web/lighthouse.mjs build-web/npm/
CHROME_PATH="${CHROME_PATH:-/usr/bin/chromium}" node build-web/npm/lighthouse.mjs "$PWD" "$work" "$runs"
