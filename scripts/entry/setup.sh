#!/usr/bin/env bash
# Installs the Debian packages the game needs, but only those that are missing:
# the desktop build's, and the browser build's (emscripten, chromium, node and npm;
# Bullet's Debian source package, reachable through a deb-src line added here).
#
#   scripts/entry/setup.sh [--apt-dir DIR] [--sources-only]
# --apt-dir: apt's configuration folder (default /etc/apt), whose sources the deb-src
# entry copies; --sources-only: write that entry (when none is there) and stop.
# fonttools cuts the fonts at build time; brotli compresses the browser's site.
set -euo pipefail
apt_dir=/etc/apt
sources_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --apt-dir) [ $# -ge 2 ] || { echo "setup.sh: --apt-dir needs a folder" >&2; exit 2; }; apt_dir=$2; shift 2 ;;
    --apt-dir=*) apt_dir=${1#--apt-dir=}; shift ;;
    --sources-only) sources_only=1; shift ;;
    *) echo "setup.sh: unknown option $1 (--apt-dir DIR, --sources-only)" >&2; exit 2 ;;
  esac
done
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgl-dev libbullet-dev libglm-dev nlohmann-json3-dev
  libopenal-dev libstb-dev fonts-dejavu-core fonttools brotli
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  python3 clang-format
  emscripten chromium dpkg-dev
  clang libclang-rt-14-dev llvm
  desktop-file-utils appstream lintian man-db
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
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

# Bullet's source for the WebAssembly build comes from Debian's own source package,
# fetched from wherever this machine fetches its binary packages (a mirror, a proxy):
# the deb-src entry copies the URIs, suites, components and keyring of its deb entries.
has_deb_src() {
  local f
  for f in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -qsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' "$f" && return 0
  done
  return 1
}
if ! has_deb_src; then
  src_list=$apt_dir/sources.list.d/skyputt-deb-src.sources
  entries=$("$(dirname "$0")/../package/deb-src-entries.sh" "$apt_dir")
  if [ -z "$entries" ]; then
    echo "setup.sh: no deb entry in $apt_dir to take a deb-src entry from; the browser build needs Bullet's source package" >&2
  else
    echo "Adding deb-src entries: $src_list"
    write=""
    [ -w "$apt_dir/sources.list.d" ] || write=$SUDO
    printf '%s\n' "$entries" | $write tee "$src_list" >/dev/null
    [ "$sources_only" = 1 ] || update
  fi
fi
[ "$sources_only" = 1 ] && exit 0

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  update
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
