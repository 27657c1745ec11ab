#!/usr/bin/env bash
# setup-sources-test.sh: scripts/entry/setup.sh --sources-only against fixture apt folders
# (one-line and deb822 entries, keyrings by file and written out, disabled entries,
# files apt ignores) writes deb-src entries with each folder's own URIs, suites,
# components and keyrings, which apt itself reads as source indexes; a folder that
# already has deb-src, or has no deb entry, gets no file. Needs no root.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/checks.sh"
written() { echo "$1/sources.list.d/skyputt-deb-src.sources"; }
# The (site, suite, component) source indexes apt reads from a folder, sorted.
apt_targets() {
  apt-get -o Dir::Etc="$1" -o Dir::Etc::sourcelist="$1/sources.list" \
    -o Dir::Etc::sourceparts="$1/sources.list.d" -o Dir::State::Lists="$1/lists" \
    -o Dir::Etc::trusted="$1/trusted.gpg" -o Dir::Etc::trustedparts="$1/trusted.gpg.d" \
    indextargets --no-release-info --format '$(TARGET_OF) $(SITE) $(RELEASE) $(COMPONENT)' |
    grep "^deb-src " | LC_ALL=C sort -u
}
fixture() {  # fixture NAME: an empty apt folder
  mkdir -p "$scratch/$1/sources.list.d" "$scratch/$1/lists/partial"
  echo "$scratch/$1"
}

# One-line entries, with options, comments and a flat repository.
one=$(fixture one-line)
cat >"$one/sources.list" <<'LIST'
# the machine's mirror
deb [arch=amd64,i386 signed-by=/usr/share/keyrings/mirror.gpg] http://mirror.example.test/debian bookworm main contrib
deb http://127.0.0.1:3142/debian-security bookworm-security main   # through a proxy
# deb http://commented.example.test/debian bookworm main
LIST
echo "deb [trusted=yes] file:/srv/local-repo ./" >"$one/sources.list.d/local.list"
echo "deb http://ignored.example.test/debian bookworm main" >"$one/sources.list.d/old.list.disabled"
"$root/scripts/entry/setup.sh" --apt-dir "$one" --sources-only >/dev/null
expected='Types: deb-src
URIs: http://mirror.example.test/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/mirror.gpg

Types: deb-src
URIs: http://127.0.0.1:3142/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: file:/srv/local-repo
Suites: ./
Trusted: yes
'
check "one-line entries are copied as deb-src" [ "$(cat "$(written "$one")")" = "$(printf '%s' "$expected")" ]
check "apt reads them as the same sources" [ "$(apt_targets "$one")" = "$(printf '%s\n' \
  "deb-src file:/srv/local-repo ./ \$(COMPONENT)" \
  "deb-src http://127.0.0.1:3142/debian-security bookworm-security main" \
  "deb-src http://mirror.example.test/debian bookworm contrib" \
  "deb-src http://mirror.example.test/debian bookworm main")" ]

# deb822 stanzas: several suites, a keyring written out, a disabled entry, a
# stanza that is deb-src only.
two=$(fixture deb822)
cat >"$two/sources.list.d/mirror.sources" <<'SOURCES'
Types: deb
# a comment inside the stanza
URIs: http://mirror.example.test/debian
Suites: bookworm bookworm-updates
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://disabled.example.test/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://keyed.example.test/repo
Suites: stable
Components: games
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bXlrZXk=
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
"$root/scripts/entry/setup.sh" --apt-dir "$two" --sources-only >/dev/null
expected='Types: deb-src
URIs: http://mirror.example.test/debian
Suites: bookworm bookworm-updates
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://keyed.example.test/repo
Suites: stable
Components: games
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bXlrZXk=
 -----END PGP PUBLIC KEY BLOCK-----
'
check "deb822 entries are copied as deb-src" [ "$(cat "$(written "$two")")" = "$(printf '%s' "$expected")" ]
check "apt reads them as the same sources" [ "$(apt_targets "$two")" = "$(printf '%s\n' \
  "deb-src http://keyed.example.test/repo stable games" \
  "deb-src http://mirror.example.test/debian bookworm main" \
  "deb-src http://mirror.example.test/debian bookworm non-free-firmware" \
  "deb-src http://mirror.example.test/debian bookworm-updates main" \
  "deb-src http://mirror.example.test/debian bookworm-updates non-free-firmware")" ]

# A machine that already has deb-src entries keeps its own; one with no deb entry gets none.
has=$(fixture has-deb-src)
printf 'Types: deb deb-src\nURIs: http://mirror.example.test/debian\nSuites: bookworm\nComponents: main\n' \
  >"$has/sources.list.d/debian.sources"
"$root/scripts/entry/setup.sh" --apt-dir "$has" --sources-only >/dev/null
check "deb-src already there: nothing written" [ ! -e "$(written "$has")" ]
none=$(fixture no-deb)
"$root/scripts/entry/setup.sh" --apt-dir "$none" --sources-only >/dev/null 2>"$scratch/none.err"
check "no deb entry: nothing written" [ ! -e "$(written "$none")" ]
check "no deb entry: said so" grep -q "no deb entry" "$scratch/none.err"
check "the script names no mirror host" bash -c "! grep -nE 'https?://' '$root/scripts/entry/setup.sh' '$root/scripts/package/deb-src-entries.sh'"

echo "setup sources: $passed passed, $failed failed"
[ "$failed" = 0 ]
