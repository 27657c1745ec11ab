#!/usr/bin/env bash
# deb-src-entries.sh [APT_DIR]: prints, in the deb822 format, a deb-src entry for
# each enabled deb entry of APT_DIR (default /etc/apt): its sources.list and the
# *.list and *.sources files of its sources.list.d, one-line and deb822 entries
# alike. Each keeps its entry's URIs, suites, components and keyring, so the
# source packages come from the same mirror or proxy as the machine's binaries.
# Prints nothing when there is no deb entry.
set -euo pipefail
apt_dir=${1:-/etc/apt}
files=()
[ -f "$apt_dir/sources.list" ] && files+=("$apt_dir/sources.list")
shopt -s nullglob
for f in "$apt_dir"/sources.list.d/*.list "$apt_dir"/sources.list.d/*.sources; do files+=("$f"); done
[ ${#files[@]} -gt 0 ] || exit 0

# Options that concern only binary indexes stay behind; the others (the keyring,
# trusted, date checks...) must agree between a source's deb and deb-src entries.
# One-line entries: "deb [opt=value ...] URI SUITE [COMPONENT...]"; an option's
# deb822 field is its name in capitals at each word ("signed-by" -> "Signed-By").
one_line() {
  awk '
    function field_name(option,   parts, n, i, name) {
      if (option == "pdiffs") return "PDiffs"
      n = split(option, parts, "-"); name = ""
      for (i = 1; i <= n; i++) name = name (i > 1 ? "-" : "") toupper(substr(parts[i], 1, 1)) substr(parts[i], 2)
      return name
    }
    { sub(/#.*/, "") }
    $1 != "deb" { next }
    {
      line = $0; sub(/^[ \t]*deb[ \t]+/, "", line); fields = ""
      if (line ~ /^\[/) {
        options = substr(line, 2, index(line, "]") - 2)
        line = substr(line, index(line, "]") + 1)
        n = split(options, opt, /[ \t]+/)
        for (i = 1; i <= n; i++) {
          if (opt[i] !~ /=/) continue
          name = substr(opt[i], 1, index(opt[i], "=") - 1)
          if (name ~ /^(arch|lang|target)[+-]?$/) continue
          fields = fields field_name(name) ": " substr(opt[i], index(opt[i], "=") + 1) "\n"
        }
      }
      n = split(line, word, /[ \t]+/); k = 0
      for (i = 1; i <= n; i++) if (word[i] != "") w[++k] = word[i]
      if (k < 2 || w[1] ~ /^cdrom:/) next
      printf "Types: deb-src\nURIs: %s\nSuites: %s\n", w[1], w[2]
      if (k > 2) { printf "Components:"; for (i = 3; i <= k; i++) printf " %s", w[i]; printf "\n" }
      printf "%s\n", fields
    }' "$1"
}

# deb822 stanzas: every field is copied as written, continuation lines (a keyring
# written out in the stanza) included.
deb822() {
  awk '
    function flush(   i) {
      if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) !~ /^[ \t]*no[ \t]*$/ && kept ~ /\nURIs:/ && kept !~ /cdrom:/)
        printf "Types: deb-src%s\n\n", kept
      types = enabled = kept = ""; skip = 0
    }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { if (!skip) kept = kept "\n" $0; next }
    {
      field = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
      if (field == "types") types = value
      if (field == "enabled") enabled = value
      skip = field ~ /^(types|enabled|architectures|languages|targets)$/
      if (!skip) kept = kept "\n" $0
    }
    END { flush() }' "$1"
}

for f in "${files[@]}"; do
  case "$f" in
    *.sources) deb822 "$f" ;;
    *) one_line "$f" ;;
  esac
done
