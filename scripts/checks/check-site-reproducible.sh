#!/usr/bin/env bash
# check-site-reproducible.sh [DIR]: builds the browser site twice from clean, in two fresh
# build folders under DIR (build-web/ by default), and fails naming every file of the
# two sites that differs: the same sources must make the same site, byte for byte.
# The two builds share DIR's Bullet (built once from Debian's source, the project's
# dependency, not its code); the game, its wasm and the whole site are built from
# nothing in each. The folders go when the sites agree, and stay to be compared when not.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-web}
twice="$dir/reproducible"
rm -rf "$twice"
for build in one two; do
  scripts/entry/build-web.sh "$dir" "$twice/$build" >"$twice.$build.log" 2>&1 ||
    { cat "$twice.$build.log" >&2; echo "check-site-reproducible: build $build failed" >&2; exit 1; }
done
rm -f "$twice".*.log
one="$twice/one/site" two="$twice/two/site"
if ! diff -r -q "$one" "$two" >"$twice/differences.txt"; then
  cat "$twice/differences.txt" >&2
  echo "check-site-reproducible: two clean builds made different sites ($one, $two)" >&2
  exit 1
fi
echo "Reproducible site: two clean builds, $(find "$one" -type f | wc -l) files alike, byte for byte."
rm -rf "$twice"
