#!/usr/bin/env bash
# split-wasm.sh WASM SYMBOLS LIST OUT: splits the browser build's wasm in two, into OUT/:
# skyputt.wasm, the functions a player's start meets, and skyputt.deferred.wasm, the
# rest, which the page fetches once the first frame is up. A phone on a slow network
# then waits for a good part less before it sees the game.
# Which functions the start meets, LIST tells by name (src/app/web/start-profile.txt,
# recorded by scripts/site/refresh-start-profile.sh); SYMBOLS is the link's symbol map,
# which names WASM's functions. A function LIST lacks (new code since the recording)
# goes to the rest; a call into the rest before it has arrived still works: the page
# loads it at once. No browser runs here: the same inputs give the same parts.
#   split-wasm.sh --instrumented-site GAME WASM SITE
# writes only that site: GAME/out's files with WASM, instrumented, as its wasm.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The features emscripten's own binaryen steps allow this wasm.
features=(--enable-exception-handling --enable-bulk-memory --enable-mutable-globals --enable-sign-ext)

# The whole wasm's site (not split), its wasm replaced by WASM instrumented, under the same name.
if [ "${1:-}" = "--instrumented-site" ]; then
  [ $# -eq 4 ] || { echo "usage: split-wasm.sh --instrumented-site GAME WASM SITE" >&2; exit 2; }
  python3 scripts/site/site.py assemble "$2/out" "$4"
  wasm-split --instrument "$3" -o "$4/$(cd "$4" && ls skyputt.*.wasm)" "${features[@]}"
  exit 0
fi

[ $# -eq 4 ] || { echo "usage: split-wasm.sh WASM SYMBOLS LIST OUT" >&2; exit 2; }
wasm=$1 symbols=$2 list=$3 split=$4
[ -f "$wasm" ] || { echo "split-wasm.sh: no $wasm to split" >&2; exit 1; }
rm -rf "$split.new" && mkdir -p "$split.new"
python3 scripts/site/start-profile.py keep "$wasm" "$symbols" "$list" "$split.new/keep.txt"
# The rest imports what it needs from the first part ("primary"); the first part's
# calls into the rest go through "placeholder" imports, which the page answers.
wasm-split --split "$wasm" --keep-funcs="@$split.new/keep.txt" "${features[@]}" \
  -o1 "$split.new/skyputt.wasm" -o2 "$split.new/skyputt.deferred.wasm" \
  --import-namespace=primary --placeholder-namespace=placeholder --export-prefix=%
rm -rf "$split" && mv "$split.new" "$split"
