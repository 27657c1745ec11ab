#!/usr/bin/env bash
# build-web.sh [DIR] [GAME]: builds the browser version of the game into DIR/game
# (DIR: build-web/ by default), or into GAME when given, and its site into .../site.
# Bullet comes from Debian's own source package, the same version as the native
# libbullet-dev, built once with emcmake inside DIR and kept there (GAME shares it);
# later runs rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-web}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
game=${2:-$dir/game}
mkdir -p "$game"
game=$(cd "$game" && pwd)
# emscripten's tools run on Debian's node with Debian's node modules.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
# Two jobs: em++ is memory hungry, and CI machines have two cores.
jobs=2

version=$(dpkg-query -W -f='${Version}' libbullet-dev)
bullet="$dir/bullet-$version"
if [ ! -f "$bullet/installed" ]; then
  echo "Building Bullet $version for WebAssembly into $bullet (once)"
  mkdir -p "$bullet"
  if [ ! -d "$bullet/source" ]; then
    rm -rf "$bullet/fetch" && mkdir -p "$bullet/fetch"
    (cd "$bullet/fetch" && apt-get source --download-only -q "bullet=$version" >/dev/null &&
      dpkg-source --no-check -x ./*.dsc source >/dev/null)
    mv "$bullet/fetch/source" "$bullet/source"
    rm -rf "$bullet/fetch"
  fi
  emcmake cmake -S "$bullet/source" -B "$bullet/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$bullet/install" -DBUILD_SHARED_LIBS=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF >"$bullet/configure.log"
  cmake --build "$bullet/build" -j "$jobs" --target BulletDynamics BulletCollision LinearMath \
    >"$bullet/build.log"
  mkdir -p "$bullet/install/lib" "$bullet/install/include"
  cp "$bullet/build/src/BulletDynamics/libBulletDynamics.a" \
    "$bullet/build/src/BulletCollision/libBulletCollision.a" \
    "$bullet/build/src/LinearMath/libLinearMath.a" "$bullet/install/lib/"
  (cd "$bullet/source/src" && find . -name '*.h' -exec cp --parents {} "$bullet/install/include/" \;)
  touch "$bullet/installed"
fi

# The game, and the site any static host can serve in $game/site: the wasm split by the
# committed start profile, hashed names, the service worker, compressed copies
# (src/app/web/WebSite.cmake). No browser runs in the build.
emcmake cmake -S . -B "$game" -DCMAKE_BUILD_TYPE=Release -DSKYPUTT_WERROR=ON \
  -DSKYPUTT_WEB_BULLET="$bullet/install" >/dev/null
cmake --build "$game" -j "$jobs"
