#!/usr/bin/env bash
# split-wasm.sh GAME: splits the browser build's wasm (GAME/out/skyputt.wasm) in two,
# into GAME/split/: skyputt.wasm, the functions a player's start meets, and
# skyputt.deferred.wasm, the rest, which the page fetches once the first frame is up.
# A phone on a slow network then waits for a good part less before it sees the game.
# Which functions the start meets, the build's own site tells: its wasm instrumented
# by binaryen's wasm-split, visited in headless chromium (scripts/site/record-start.mjs).
# A call into the rest before it has arrived still works: the page loads it at once.
# The same wasm is not split again.
#   split-wasm.sh --instrumented-site GAME WASM SITE
# writes only that site: GAME/out's files with WASM, instrumented, as its wasm.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The features emscripten's own binaryen steps allow this wasm.
features=(--enable-exception-handling --enable-bulk-memory --enable-mutable-globals --enable-sign-ext)

# The whole wasm's site (not split), its wasm replaced by WASM instrumented, under the same name.
instrumented_site() {
  python3 scripts/site/site.py assemble "$1/out" "$3"
  wasm-split --instrument "$2" -o "$3/$(cd "$3" && ls skyputt.*.wasm)" "${features[@]}"
}
if [ "${1:-}" = "--instrumented-site" ]; then
  [ $# -eq 4 ] || { echo "usage: split-wasm.sh --instrumented-site GAME WASM SITE" >&2; exit 2; }
  instrumented_site "$2" "$3" "$4"
  exit 0
fi

game=${1:?usage: split-wasm.sh GAME (the browser build folder)}
wasm="$game/out/skyputt.wasm"
split="$game/split"
[ -f "$wasm" ] || { echo "split-wasm.sh: no $wasm to split" >&2; exit 1; }
# Split again when the wasm, or the way the start is recorded, changes.
source_sum=$(cat "$wasm" scripts/site/record-start.mjs scripts/site/split-wasm.sh | sha256sum | cut -d' ' -f1)
if [ -f "$split/source.sha256" ] && [ "$(cat "$split/source.sha256")" = "$source_sum" ] &&
  [ -f "$split/skyputt.wasm" ] && [ -f "$split/skyputt.deferred.wasm" ]; then
  exit 0
fi
scripts/drivers/test-web.sh --install-only
cp scripts/site/record-start.mjs build-web/npm/
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
work=$(mktemp -d -t skyputt-split.XXXXXX)
trap 'rm -rf "$work"' EXIT

instrumented_site "$game" "$wasm" "$work/site"
if ! node build-web/npm/record-start.mjs "$PWD" "$work/site" "$work/profile" >"$work/record.log" 2>&1; then
  cat "$work/record.log" >&2
  echo "split-wasm.sh: headless chromium could not record the start" >&2
  exit 1
fi
wasm-split --merge-profiles "$work/profile".[123] -o "$work/profile" "${features[@]}"

rm -rf "$split.new" && mkdir -p "$split.new"
# The rest imports what it needs from the first part ("primary"); the first part's
# calls into the rest go through "placeholder" imports, which the page answers.
wasm-split --split "$wasm" --profile="$work/profile" "${features[@]}" \
  -o1 "$split.new/skyputt.wasm" -o2 "$split.new/skyputt.deferred.wasm" \
  --import-namespace=primary --placeholder-namespace=placeholder --export-prefix=%
echo "$source_sum" >"$split.new/source.sha256"
rm -rf "$split" && mv "$split.new" "$split"
