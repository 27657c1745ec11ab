#!/usr/bin/env bash
# The processor time of clean Release builds, several trees at once so that every
# one meets the same load on the shared machine: each tree configures into a fresh
# folder and builds everything (the program, the tests, the benches) with the
# compile cache off, and the build's user and system time (all its compiler
# processes) is printed beside its wall time.
#
#   bench/build_cost.sh [-j N] LABEL=SOURCE_DIR[,CMAKE_OPTION...] ...
#
#   bench/build_cost.sh main=/tmp/main-tree this=. this-no-unity=.,-DSKYPUTT_UNITY=OFF
set -euo pipefail
jobs=3
if [[ "${1:-}" == "-j" ]]; then
    jobs=$2
    shift 2
elif [[ "${1:-}" == -j* ]]; then
    jobs=${1#-j}
    shift
fi
[[ $# -ge 1 ]] || { echo "usage: $0 [-j N] LABEL=SOURCE_DIR[,CMAKE_OPTION...] ..." >&2; exit 2; }
work=$(mktemp -d /tmp/build-cost.XXXXXX)
trap 'rm -rf "$work"' EXIT
export CCACHE_DISABLE=1
labels=()
for tree in "$@"; do
    label=${tree%%=*}
    IFS=, read -r -a parts <<<"${tree#*=}"
    source=$(cd "${parts[0]}" && pwd)
    options=("${parts[@]:1}")
    labels+=("$label")
    cmake -S "$source" -B "$work/$label" -DCMAKE_BUILD_TYPE=Release -DSKYPUTT_WERROR=ON \
        "${options[@]}" >"$work/$label.configure" 2>&1
done
for label in "${labels[@]}"; do
    /usr/bin/time -f "%U %S %e" -o "$work/$label.time" \
        cmake --build "$work/$label" -j "$jobs" >"$work/$label.log" 2>&1 &
done
failed=0
wait || failed=1
printf "%-20s %10s %10s %12s %10s %7s\n" tree "user s" "sys s" "user+sys s" "wall s" files
for label in "${labels[@]}"; do
    if ! grep -q "Built target" "$work/$label.log" || grep -q "Error [0-9]" "$work/$label.log"; then
        echo "$label: the build failed:" >&2
        tail -20 "$work/$label.log" >&2
        failed=1
        continue
    fi
    read -r user sys wall <"$work/$label.time"
    files=$(grep -c "Building CXX" "$work/$label.log" || true)
    printf "%-20s %10.0f %10.0f %12.0f %10.0f %7d\n" "$label" "$user" "$sys" \
        "$(echo "$user + $sys" | bc)" "$wall" "$files"
done
exit $failed
