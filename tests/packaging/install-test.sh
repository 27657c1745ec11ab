#!/usr/bin/env bash
# install-test.sh BUILD: `cmake --install` of a built tree into a scratch prefix
# lays out the program, its data, menu entry, metainfo, icons and manual page;
# the menu entry and metainfo validate; the installed program, a moved copy of
# the build tree's program and data, and the build tree itself play the same
# game; without its data the program says where it looked.
set -euo pipefail
build=$(cd "$1" && pwd)
here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$here/play-report.sh"
. "$here/checks.sh"

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.skyputt.Skyputt
for file in bin/skyputt share/skyputt/scene.json share/skyputt/adverts.json \
  share/skyputt/fonts/DejaVuSans.ttf share/skyputt/fonts/DejaVuSans-Bold.ttf \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/skyputt.6.gz \
  share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/icons/hicolor/512x512/apps/$id.png \
  share/doc/skyputt/copyright; do
  check "installed: $file" test -s "$prefix/$file"
done
check "the menu entry validates" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "the metainfo validates" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
check "the manual page has no roff warning" bash -c \
  "[ -z \"\$(man --warnings -l '$prefix/share/man/man6/skyputt.6.gz' 2>&1 >/dev/null)\" ]"

play_report "$build/skyputt" "$scratch/build.json"
play_report "$prefix/bin/skyputt" "$scratch/installed.json"
check "the installed program plays the build tree's game" \
  python3 "$here/same-report.py" "$scratch/build.json" "$scratch/installed.json"
moved=$scratch/moved/build
mkdir -p "$moved"
cp -a "$build/skyputt" "$build/share" "$moved/"
play_report "$moved/skyputt" "$scratch/moved.json"
check "a moved build folder plays the same game" \
  python3 "$here/same-report.py" "$scratch/build.json" "$scratch/moved.json"
play_report "$prefix/bin/skyputt" "$scratch/named.json" SKYPUTT_DATA_DIR="$build/share/skyputt"
check "SKYPUTT_DATA_DIR names the data folder" \
  python3 "$here/same-report.py" "$scratch/build.json" "$scratch/named.json"

# Without data beside it, the program names where it looked and the variable.
mkdir -p "$scratch/alone"
cp "$build/skyputt" "$scratch/alone/"
code=0
"$scratch/alone/skyputt" --headless --frames 1 --save-dir "$scratch" 2>"$scratch/alone.err" || code=$?
check "no data: exit 3" [ "$code" = 3 ]
check "no data: one line naming where it looked and SKYPUTT_DATA_DIR" bash -c \
  "[ \$(wc -l <'$scratch/alone.err') = 1 ] && grep -q '$scratch/alone/share/skyputt' '$scratch/alone.err' && grep -q SKYPUTT_DATA_DIR '$scratch/alone.err'"
code=0
SKYPUTT_DATA_DIR=$scratch/empty "$prefix/bin/skyputt" --headless --frames 1 --save-dir "$scratch" \
  2>"$scratch/empty.err" || code=$?
check "a named folder without data: exit 3 naming its scene" \
  bash -c "[ $code = 3 ] && grep -q '$scratch/empty/' '$scratch/empty.err'"

echo "install: $passed passed, $failed failed"
[ "$failed" = 0 ]
