#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets (clang, address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs every target for the
# given time (default 60 s), all at once, one process (one core) each. Prints
# each target's executions and crashes; exits non-zero when any target found one.
#
# Seeds: fuzz/seeds/<target>/, the kept regression inputs and the shipped scene.
# The growing corpus stays in build-fuzz/corpus/<target>/; a crash, hang or
# sanitizer report leaves its input in build-fuzz/findings/<target>/: fix it and
# keep the input in tests/fuzz-regressions/<target>/, which ./test feeds again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
scripts/entry/setup.sh
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSKYPUTT_FUZZ=ON >/dev/null
cmake --build "$out" -j 3 >/dev/null

targets=(scene_loader settings_file input_script author_command advert_config replay_link
         submit_request)

# Seeds from the shipped files: the scene as it is, and the scene behind an
# author header for each command (byte 0 the command, 1 the level, 2 the count,
# 3 the scale, 4 the range, 5 which options are given).
mkdir -p "$out/shipped/scene_loader" "$out/shipped/author_command"
cp assets/scene.json "$out/shipped/scene_loader/scene.json"
mkdir -p "$out/shipped/advert_config" && cp assets/adverts.json "$out/shipped/advert_config/"
headers=('\x00\x00\x00\x00\x00\x00' '\x01\x03\x0a\x18\x02\x0f' '\x02\x05\x00\x00\x00\x00'
         '\x03\x00\x07\x00\x00\x00' '\x04\x00\x05\x00\x00\x10')
for i in "${!headers[@]}"; do
  { printf "${headers[$i]}"; cat assets/scene.json; } >"$out/shipped/author_command/command-$i"
done

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/logs"
  sources=("$out/corpus/$t")
  for d in "fuzz/seeds/$t" "tests/fuzz-regressions/$t" "$out/shipped/$t"; do
    [ -d "$d" ] && sources+=("$d")
  done
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$out/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=fuzz/json.dict -artifact_prefix="$out/findings/$t/" "${sources[@]}" \
    >"$out/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-16s %12s %10s %8s %s\n' target executions "execs/s" crashes "corpus"
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  code=0
  wait "${pids[$i]}" || code=$?
  log="$out/logs/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(find "$out/findings/$t" -type f | wc -l)
  corpus=$(find "$out/corpus/$t" -type f | wc -l)
  printf '%-16s %12s %10s %8s %s\n' "$t" "${runs:-?}" "${rate:-?}" "$found" "$corpus"
  if [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    echo "  $t: exit $code, see $log and $out/findings/$t/" >&2
  fi
done
exit "$failed"
