#!/usr/bin/env bash
# make-levels.sh [SCENE]: lays the twenty story levels out again with the game's
# own layout command ("Make Platform") and writes them into the file that holds
# them (for the shipped scene: assets/scene.json itself).
#
# From gentle to hard: 5 platforms at scale 2.4 (the template's 2.5 less 0.1)
# with gaps of 11 to 14, up to 14 platforms at scale 1.5 with gaps of 14 to 17.
# Each level is emptied first, so the layout starts from the origin, and gets a
# seed of its own (the base seed plus its number), so no two levels share a shape.
#
# The program is $SKYPUTT, else build/skyputt; build it first (scripts/entry/build.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${SKYPUTT:-$root/build/skyputt}"
scene="${1:-$root/assets/scene.json}"
seed=20261223

# level  platformCount  scaleModify  rangeModify
levels=(
  " 1   5  0.1   1"
  " 2   5  0.15  1"
  " 3   6  0.19  1"
  " 4   6  0.24  1"
  " 5   7  0.29  2"
  " 6   7  0.34  2"
  " 7   8  0.38  2"
  " 8   8  0.43  2"
  " 9   9  0.48  2"
  "10   9  0.53  2"
  "11  10  0.57  3"
  "12  10  0.62  3"
  "13  11  0.67  3"
  "14  11  0.72  3"
  "15  12  0.76  3"
  "16  12  0.81  3"
  "17  13  0.86  4"
  "18  13  0.91  4"
  "19  14  0.95  4"
  "20  14  1.0   4"
)

for entry in "${levels[@]}"; do
  read -r level count scale range <<<"$entry"
  "$bin" author --scene "$scene" delete-all --level "$level" >/dev/null
  "$bin" author --scene "$scene" make-platform --level "$level" --count "$count" \
    --scale-modify "$scale" --range-modify "$range" --seed "$((seed + level))"
done
"$bin" author --scene "$scene" list
