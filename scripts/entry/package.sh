#!/usr/bin/env bash
# package.sh [DIR]: builds the Debian package (skyputt_<version>_<arch>.deb) in DIR
# (default build-package/): a Release build with Debian's hardening flags
# (dpkg-buildflags), only the program and what it installs, then `cpack -G DEB`
# (runtime dependencies by dpkg-shlibdeps), then lintian on the package. Prints
# the package's path last.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-package}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The install step builds only what it installs, not the tests and benchmarks. The
# program goes where Debian keeps games (/usr/games), its data in /usr/share/games.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSKYPUTT_WERROR=ON \
  -DCMAKE_INSTALL_BINDIR=games -DSKYPUTT_INSTALL_DATA_DIR=share/games/skyputt \
  -DSKYPUTT_DEBIAN_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target skyputt skyputt_data skyputt_install_files
rm -f "$dir"/skyputt_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(realpath "$dir"/skyputt_*.deb)
if command -v lintian >/dev/null; then
  lintian --fail-on error --display-info "$deb"
else
  echo "package.sh: lintian is not installed; the package is not checked" >&2
fi
echo "$deb"
