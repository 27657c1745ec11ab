#!/usr/bin/env bash
# math-probe.sh [COUNT]: builds scripts/drivers/math-probe.cpp natively (g++) and for
# the browser (em++, run under node), and counts, for each float function, the inputs
# whose results differ in any bit between the two builds. The C library's functions
# are listed ("libm.*") beside the game's own (platform/core/FloatMath.h, "game.*"),
# which must agree on every input. Exits 1 when a game function differs.
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-50000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
flags=(-std=c++20 -O2 -Isrc -ffp-contract=off)
sources=(scripts/drivers/math-probe.cpp src/platform/core/FloatMath.cpp)
g++ "${flags[@]}" "${sources[@]}" -o "$work/native"
em++ "${flags[@]}" "${sources[@]}" -sENVIRONMENT=node -sSINGLE_FILE=1 -o "$work/wasm.js" 2>/dev/null
"$work/native" "$count" >"$work/native.txt"
node "$work/wasm.js" "$count" >"$work/wasm.txt"
python3 - "$work/native.txt" "$work/wasm.txt" <<'PY'
import sys
from collections import Counter
native = open(sys.argv[1]).read().split("\n")
wasm = open(sys.argv[2]).read().split("\n")
assert len(native) == len(wasm), "the two builds printed different numbers of lines"
total, differ, example = Counter(), Counter(), {}
for a, b in zip(native, wasm):
    if not a:
        continue
    name = a.split()[0]
    total[name] += 1
    if a != b:
        differ[name] += 1
        example.setdefault(name, (a, b.split()[-1]))
print(f"{'function':14} {'inputs':>8} {'differ':>8}  first difference (input(s), native, browser)")
for name in total:
    line = f"{name:14} {total[name]:8} {differ[name]:8}"
    if name in example:
        a, b = example[name]
        line += f"  {' '.join(a.split()[1:])} {b}"
    print(line)
bad = [n for n in differ if n.startswith("game.")]
if bad:
    print("math-probe: the game's own functions differ between the builds: " + ", ".join(bad),
          file=sys.stderr)
    sys.exit(1)
PY
