#!/usr/bin/env bash
# package-test.sh BUILD [PACKAGE_DIR]: builds the Debian package (scripts/entry/package.sh,
# which fails on any lintian error) in PACKAGE_DIR (default build-package/), unpacks
# it into a scratch root with dpkg-deb -x, and checks that its program plays, with
# the data beside it, the same game as the build tree BUILD; that its control
# fields say what a games package says; and that its menu entry and metainfo validate.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tests/packaging"
build=$(cd "$1" && pwd)
package_dir=${2:-build-package}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$here/play-report.sh"
. "$here/checks.sh"

deb=$("$root/scripts/entry/package.sh" "$package_dir" | tail -1)
check "the package is built: $deb" test -s "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
check "section games" [ "$(field Section)" = games ]
check "runtime dependencies from dpkg-shlibdeps" bash -c "dpkg-deb -f '$deb' Depends | grep -q libsdl2"
check "a maintainer" bash -c "dpkg-deb -f '$deb' Maintainer | grep -q '<.*@.*>'"
check "a description" bash -c "[ \$(dpkg-deb -f '$deb' Description | wc -l) -gt 3 ]"

unpacked=$scratch/root
dpkg-deb -x "$deb" "$unpacked"
id=io.github.skyputt.Skyputt
check "the menu entry validates" desktop-file-validate "$unpacked/usr/share/applications/$id.desktop"
check "the metainfo validates" \
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null
# The id keeps its capital (the pedantic note on it is the one finding): it names
# the installed menu entry, metainfo and icons, which a new id would orphan.
check "the metainfo has no finding but the id's capital" bash -c "! appstreamcli validate --no-net \
  --pedantic '$unpacked/usr/share/metainfo/$id.metainfo.xml' | grep -E '^[EWIP]:' \
  | grep -v cid-contains-uppercase-letter"
check "the metainfo names the MIT licence and no home page" bash -c "grep -q '<project_license>MIT' \
  '$unpacked/usr/share/metainfo/$id.metainfo.xml' && ! grep -q homepage '$unpacked/usr/share/metainfo/$id.metainfo.xml'"
check "the copyright file" test -s "$unpacked/usr/share/doc/skyputt/copyright"
check "the game's own code is MIT (Expat) in the copyright file" \
  grep -qx "License: Expat" "$unpacked/usr/share/doc/skyputt/copyright"
man=$unpacked/usr/share/man/man6/skyputt.6.gz
check "the manual page names the package's own paths" bash -c "zcat '$man' | grep -q '/usr/games/skyputt' \
  && zcat '$man' | grep -q '/usr/share/games/skyputt' && ! zcat '$man' | grep -qE '/usr/(bin|share)/skyputt'"
check "every option's bold tag holds the option alone" bash -c \
  "zcat '$man' | grep -A1 '^\.TP' | grep '^\\\\fB' | grep -v ' the ' >/dev/null \
  && ! zcat '$man' | grep -A1 '^\.TP' | grep '^\\\\fB' | grep -q ' the '"
play_report "$build/skyputt" "$scratch/build.json"
play_report "$unpacked/usr/games/skyputt" "$scratch/package.json"
check "the unpacked program plays the build tree's game" \
  python3 "$here/same-report.py" "$scratch/build.json" "$scratch/package.json"

echo "package: $passed passed, $failed failed"
[ "$failed" = 0 ]
