#!/usr/bin/env bash
# test-web.sh: builds the browser version and drives it in headless chromium.
# playwright-core comes from npm at the version in tests/web/package-lock.json,
# installed once into build-web/npm (its own browser download is never used).
#   scripts/drivers/test-web.sh [--install-only]
set -euo pipefail
cd "$(dirname "$0")/../.."
install_only=0
[ "${1:-}" = "--install-only" ] && install_only=1
[ "$install_only" = 1 ] || scripts/entry/build-web.sh build-web
npm_dir=build-web/npm
mkdir -p "$npm_dir"
if ! cmp -s tests/web/package-lock.json "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
cp tests/web/*.mjs "$npm_dir/"
[ "$install_only" = 1 ] && exit 0
node "$npm_dir/run-tests.mjs" "$PWD" "$PWD/build-web/game/site"
