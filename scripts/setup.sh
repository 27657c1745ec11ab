#!/usr/bin/env bash
# Installs the Debian packages the game needs, but only those that are missing:
# the desktop build's, and the browser build's (emscripten, chromium, node and npm;
# Bullet's Debian source package, reachable through a deb-src line added here).
# fonttools cuts the fonts at build time; brotli compresses the browser's site.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgl-dev libbullet-dev libglm-dev nlohmann-json3-dev
  libopenal-dev libstb-dev fonts-dejavu-core fonttools brotli
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  python3 clang-format
  emscripten chromium dpkg-dev
  clang libclang-rt-14-dev llvm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node may come from another repository that already carries npm: ask only for what is absent.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0
update() {
  [ "$updated" = 1 ] && return 0
  $SUDO apt-get update -q || true
  updated=1
}

# Bullet's source for the WebAssembly build comes from Debian's own source package.
src_list=/etc/apt/sources.list.d/skyputt-deb-src.sources
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding deb-src lines: $src_list"
  $SUDO tee "$src_list" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  update
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  update
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
