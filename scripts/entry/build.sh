#!/usr/bin/env bash
# build.sh DIR BUILD_TYPE [extra cmake args...]: configures and builds the game into DIR.
set -euo pipefail
dir=$1; type=$2; shift 2
jobs=$(nproc)
# The C++ build is memory hungry per job; two cores build with two jobs.
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DSKYPUTT_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
