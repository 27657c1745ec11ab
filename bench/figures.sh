#!/usr/bin/env bash
# Writes docs/figures.md: one dated table of the figures the README and docs/ quote,
# each from a bench command run here and now, with the machine it ran on, the load
# average before and after it, and its ratio to its aim or to its reference (the
# empty window, the empty page, the code it replaced) where it has one. The file is
# written whole each time: it is the figures of this tree on this machine, not a
# diary; what an investigation found belongs in its commit message.
#
#   bench/figures.sh [--long] [--build DIR] [--web DIR] [--out FILE]
#
# Quick by default (about two minutes): the native benches, the window bench's
# short form (under Xvfb) and, when DIR/game/site of the browser build exists, the
# browser benches' short forms (with Lighthouse's audit, three runs). --long runs the long forms as the docs describe
# them: the window bench's defaults, the 10,000-landing and the 600 s window soaks,
# the browser benches at their defaults, the fuzzers for a minute each, a hundred
# kills and a clean build's processor time (about twenty minutes in all).
#
# The native benches need a Release build in DIR (default build/): the bench
# targets and the game are built there if they are missing or stale, nothing else;
# each bench's whole output is kept in DIR/figures/.
# The browser build (default build-web/, scripts/entry/build-web.sh) is never
# started from here: without it the browser rows say so.
set -euo pipefail
cd "$(dirname "$0")/.."

long=0
build="build"
web="build-web"
out=docs/figures.md
while [ $# -gt 0 ]; do
  case "$1" in
    --long) long=1; shift ;;
    --build) build=$2; shift 2 ;;
    --web) web=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -h|--help) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "figures: unknown option $1 (--long, --build DIR, --web DIR, --out FILE)" >&2; exit 2 ;;
  esac
done

# A script another branch may have moved into a folder by its role.
script() { for p in "$@"; do [ -e "$p" ] && { echo "$p"; return; }; done; echo "$1"; }
kill_test=$(script scripts/drivers/kill-test.py scripts/kill-test.py)

benches=(runtime_frame_bench tween_bench advert_network_bench flow_bench glyph_bench soak_bench
  replay_bench server_bench empty_window skyputt)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKYPUTT_WERROR=ON >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  { echo "figures: $build is not a Release build" >&2; exit 2; }
echo "figures: building ${benches[*]} in $build" >&2
cmake --build "$build" -j4 --target "${benches[@]}" >/dev/null

# The machine, in one cell: the processor's model, its cores and the memory.
model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1 |
  sed -e 's/([RT]M)//g' -e 's/ CPU//' -e 's/ Processor//' -e 's/ @.*//' -e 's/ [0-9]*-Core//' -e 's/  */ /g')
memory=$(awk '/^MemTotal:/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
machine="${model:-unknown} x$(nproc), $memory"

logs=$(mktemp -d -t skyputt-figures.XXXXXX)
trap 'rm -rf "$logs"' EXIT
# Each bench's whole output is kept beside the build, for what the table leaves out.
keep="$build/figures"
mkdir -p "$keep"
rows="$logs/rows.tsv"
: >"$rows"
loadavg() { cut -d' ' -f1 /proc/loadavg; }
load_span=""
shown=""

# run NAME COMMAND...: runs a bench, its output kept in $logs/NAME, and the load
# before and after it in $load_span; a bench that fails is a row that says so.
run() {
  local name=$1
  shift
  shown="$*"
  echo "figures: $shown" >&2
  local before code=0
  before=$(loadavg)
  "$@" >"$logs/$name" 2>"$logs/$name.err" || code=$?
  load_span="$before - $(loadavg)"
  cp "$logs/$name" "$keep/$name.txt" 2>/dev/null || true
  if [ "$code" -ne 0 ]; then
    row "failed with exit $code: $(tail -1 "$logs/$name.err" | cut -c1-120)" ""
    return 1
  fi
}
# row FIGURE RATIO: a line of the table for the command run last.
# The command is shown as code: the backquotes are meant literally.
# shellcheck disable=SC2016
row() { printf '%s\t%s\t`%s`\t%s\t%s\n' "$machine" "$load_span" "$shown" "$1" "$2" >>"$rows"; }
skip() { load_span="-"; shown="$1"; row "$2" ""; }
# ratio A B: A/B to two places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "-"; else printf "%.2fx", a / b }'; }
# gbench FILE NAME: a Google Benchmark's real time per iteration, with its unit.
gbench() {
  python3 -c 'import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == sys.argv[2]:
        t, u = b["real_time"], b["time_unit"]
        if u == "us" and t >= 1000: t, u = t / 1000, "ms"
        print("%.3g %s" % (t, u.replace("us", "µs")))' "$1" "$2"
}
num() { echo "${1%% *}"; }

# --- the runtime, headless ---------------------------------------------------------
if run frame "$build/runtime_frame_bench" --benchmark_format=json; then
  f=$(gbench "$logs/frame" BM_HeadlessFrame)
  row "one headless frame (ball, 20 platforms, 100 tweens): $f" \
    "$(ratio "$(num "$f")" 167) of the aim (< 167 µs, 1% of a 60 Hz frame)"
  row "one settings save with fsync: $(gbench "$logs/frame" BM_SettingsSave)" ""
fi
if run tween "$build/tween_bench" --benchmark_format=json; then
  row "a hundred tweens advanced one frame: $(gbench "$logs/tween" BM_AdvanceHundredTweens)" ""
fi
if run adverts "$build/advert_network_bench" --benchmark_format=json; then
  none=$(gbench "$logs/adverts" BM_FrameWithoutNetwork)
  idle=$(gbench "$logs/adverts" BM_FrameWithAnIdleNetwork)
  busy=$(gbench "$logs/adverts" BM_FrameWithAnAnswerEveryFrame)
  row "a frame with no advert network: $none" ""
  row "a frame with the advert network idle: $idle" "$(ratio "$(num "$idle")" "$(num "$none")") of no network"
  row "a frame with an answer from the network's thread due: $busy" ""
fi
if run flow "$build/flow_bench"; then
  fps=$(sed -n 's/^ *\([0-9]*\) frames per second.*/\1/p' "$logs/flow")
  row "a whole endless bot game, headless: $fps frames/s ($(sed -n 's/^endless game.*: \([0-9]* frames\).*/\1/p' "$logs/flow"))" \
    "$(ratio "$fps" 30000) of the aim (>= 30,000 frames/s)"
  row "the scene's first load (read, parsed, checked, built) with its first frame: $(sed -n "s/^scene's first load with its first frame: //p" "$logs/flow")" ""
  reload=$(sed -n 's/^scene reload with its first frame: median \([0-9.]*\) ms.*best \([0-9.]*\) ms.*(\(.*\))$/\1 \2 \3/p' "$logs/flow")
  read -r median best what <<<"$reload"
  row "a scene reload with its first frame: median $median ms, best $best ms ($what)" \
    "$(ratio "$median" 4) of the aim (< 4 ms median)"
fi
if run replay "$build/replay_bench"; then
  row "a recorded run's link, $(sed -n 's/^two-minute endless runs, //p' "$logs/replay")" ""
  row "with a finger's moves on every frame of a drag: $(sed -n 's/^the same runs with a finger.s moves: //p' "$logs/replay")" ""
  row "the run's codec, $(sed -n 's/^codec, //p' "$logs/replay")" ""
fi
if run server "$build/server_bench"; then
  row "the day's board, $(sed -n 's/^verify: \([0-9.]* runs verified per second on one core.*\)/\1/p' "$logs/server") (bot daily games: $(sed -n 's/^verify: [0-9]* replays of [0-9]* bot daily games (\([^)]*\)).*/\1/p' "$logs/server"))" ""
  row "the day's board, $(sed -n 's/^read: //p' "$logs/server")" ""
  row "the day's board, $(sed -n 's/^submit: //p' "$logs/server")" ""
  row "the day's board, $(sed -n 's/^storage: //p' "$logs/server")" ""
fi
if run glyph "$build/glyph_bench"; then
  glyph() { sed -n "s/^  $1 *\([0-9]*\) letters  median *\([0-9.]*\) ms (\([0-9.]*\) us.*/\1 \2 \3/p" "$logs/glyph"; }
  read -r _ stb _ <<<"$(glyph "stb's stbtt_GetGlyphSDF")"
  read -r n_gf gf per_gf <<<"$(glyph "GlyphField::Of")"
  read -r n_shown shown_ms _ <<<"$(glyph "the atlas, the start screen's (ShownInto)")"
  read -r n_all all_ms _ <<<"$(glyph "the atlas, all of them (Into)")"
  row "the letters' distance fields (GlyphField), the scene's $n_gf: $gf ms, $per_gf µs a letter (processor time, median)" \
    "$(ratio "$gf" "$stb") of stb's stbtt_GetGlyphSDF ($stb ms)"
  row "the atlas: the start screen's $n_shown letters $shown_ms ms, all $n_all $all_ms ms" ""
fi
# soak LANDINGS: the headless soak's memory and counts from its first row to its last.
soak_rows() {
  awk -v n="$1" '$1 ~ /^[0-9]+$/ && NF == 8 {
      if (!seen) { r0 = $4; seen = 1; o0 = o1 = $5; c0 = c1 = $6; t0 = t1 = $7; s0 = s1 = $8 }
      r = $4; g = $2
      if ($5 < o0) o0 = $5; if ($5 > o1) o1 = $5; if ($6 < c0) c0 = $6; if ($6 > c1) c1 = $6
      if ($7 < t0) t0 = $7; if ($7 > t1) t1 = $7; if ($8 < s0) s0 = $8; if ($8 > s1) s1 = $8 }
    END { printf "%s landings, %s games: resident %s -> %s KiB; objects %s-%s, components %s-%s, tweens %s-%s, sequences %s-%s",
      n, g, r0, r, o0, o1, c0, c1, t0, t1, s0, s1 }' "$2"
}
landings=1000
[ "$long" = 1 ] && landings=10000
if run soak "$build/soak_bench" "$landings"; then
  row "headless endless soak, $(soak_rows "$landings" "$logs/soak")" ""
fi

# --- the window, under Xvfb ----------------------------------------------------------
if ! command -v xvfb-run >/dev/null; then
  skip "bench/window_bench.sh" "not run: no xvfb-run on this machine"
else
  if [ "$long" = 1 ]; then window=(bench/window_bench.sh "$build/skyputt"); else window=(bench/window_bench.sh "$build/skyputt" 3 3); fi
  if run window "${window[@]}"; then
    # "NAME(34 columns) game unit empty unit ratio aim..."
    wrow() {
      awk -v key="$1" -v what="$2" -v ref="$3" 'substr($0, 1, 34) ~ "^" key {
          split(substr($0, 35), f, " "); aim = substr($0, 35); sub(/^ *[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ */, "", aim)
          sub(/ *\(median of [0-9]+\)/, "", aim)
          printf "%s\t%s %s against %s %s\t%s of %s%s\n", what, f[1], f[2], f[3], f[4], f[5], ref, (aim ~ /within/ ? " (aim: " aim ")" : "") }' "$logs/window"
    }
    while IFS=$'\t' read -r what fig rat; do row "$what: $fig" "$rat"; done < <(
      wrow "start, first frame and exit" "start, first frame and exit" "the empty window"
      wrow "start to first frame" "start to the first frame, in process" "the empty window"
      wrow "peak memory" "peak memory" "the empty window"
      wrow "frame  " "a frame of endless autoplay, wall" "the empty window's frame"
      wrow "frame cpu, all" "a frame's processor time, all threads" "the empty window's"
      wrow "frame cpu: scenery" "a frame's processor time with the scenery / without" "no scenery")
    triangle=$(sed -n 's/.*one triangle a frame peaks at \([0-9.]* MiB\) (\([0-9.]*x\)).*/\1 \2/p' "$logs/window")
    [ -n "$triangle" ] && row "the empty window drawing one triangle a frame, peak memory: ${triangle% *}" "${triangle##* } of the empty window"
  fi
  if [ "$long" = 1 ]; then
    if run wsoak bench/soak.sh 600 "$build/skyputt"; then
      first=$(awk '/resident/ { print $4; exit }' "$logs/wsoak")
      last=$(awk '/resident/ { r = $4 } END { print r }' "$logs/wsoak")
      # "long    600 s game time,  36089 frames, ... objects N, components N, tweens N, sequences N"
      counts=$(awk '$1 == "long" { gsub(/,/, ""); printf "%s frames, objects %s, components %s, tweens %s, sequences %s", $6, $17, $19, $21, $23 }' "$logs/wsoak")
      short=$(awk '$1 == "short" { gsub(/,/, ""); printf "objects %s, components %s, tweens %s, sequences %s", $17, $19, $21, $23 }' "$logs/wsoak")
      row "window soak under Xvfb, 600 s of endless autoplay: resident $first KiB at the first tenth -> $last KiB at the last; $counts (a 20 s run: $short)" ""
    fi
  fi
fi

# --- the browser ---------------------------------------------------------------------
if [ ! -d "$web/game/site" ]; then
  skip "bench/web_bench.sh, bench/web_start_code.sh" \
    "not run: no browser build in $web/ (scripts/entry/build-web.sh $web, then this again)"
else
  if [ "$long" = 1 ]; then webargs=(10 5); else webargs=(5 3); fi
  if run webb bench/web_bench.sh "${webargs[@]}"; then
    site=$(awk '/^  all of it/ { printf "%.0f KB raw, %.0f KB Brotli", $4 / 1024, $5 / 1024 }' "$logs/webb")
    parts=$(awk '$1 ~ /^skyputt\.[0-9a-f]+\.wasm$/ { w = $4 } $1 ~ /^skyputt\.deferred\.[0-9a-f]+\.wasm$/ { d = $4 }
      END { if (w) printf "; the first part of the wasm %.0f KB Brotli%s", w / 1024, d ? sprintf(", the rest %.0f KB", d / 1024) : "" }' "$logs/webb")
    row "the site folder: $site$parts" ""
    wire() { sed -n "s/^bytes a first visit takes off the wire, $1: \([0-9]*\) KB, \([0-9]*\) KB of it.*/\1 \2/p" "$logs/webb"; }
    read -r gw gb <<<"$(wire "the game")"
    read -r ew _ <<<"$(wire "empty page")"
    row "a first visit's bytes off the wire, compressed, headers included: $gw KB, $gb KB of them before the first frame (the empty page: $ew KB)" \
      "$(ratio "$gw" 500) of the aim (<= 500 KB)"
    # The aim of each row: a ratio to the empty page, or a time in ms.
    aim_of() {
      case "$1" in
        "unthrottled, first"*) echo "x 4" ;;
        "phone profile, first"*) echo "ms 3000" ;;
        "phone profile, second"* | "phone profile, offline"*) echo "ms 1000" ;;
      esac
    }
    while IFS= read -r line; do
      label=$(echo "$line" | cut -c1-44 | sed 's/ *$//')
      read -r p _ g _ e _ x <<<"$(echo "$line" | cut -c45-)"
      x="${x#x}x of the empty page"
      read -r kind aim <<<"$(aim_of "$label")"
      case "$kind" in
        x) x="$x (aim: within ${aim}x)" ;;
        ms) x="$(ratio "$g" "$aim") of the aim (<= $((aim / 1000)) s); $x" ;;
      esac
      row "navigation to the first frame, $label: $g ms, the first paint $p ms (the empty page: $e ms)" "$x"
    done < <(grep -E '^(unthrottled|phone profile)' "$logs/webb")
    stages=$(awk '/start-up stages/ { on = 1; next } on && NF == 3 && $1 != "stage" { printf "%s%s %s / %s", sep, $1, $2, $3; sep = "; " } on && NF == 0 { on = 0 }' "$logs/webb")
    row "the start-up's stages, ms after navigation, unthrottled / phone: $stages" ""
    mean=$(sed -n 's/^mean frame, endless autoplay (unthrottled) *\([0-9.]*\) ms vs \([0-9.]*\) ms *\(x[0-9.]*\)/\1 \2 \3/p' "$logs/webb")
    read -r gm em xm <<<"$mean"
    row "a mean frame of endless autoplay, software WebGL, unlimited: $gm ms (the empty page: $em ms)" "${xm#x}x of the empty page"
  fi
  if run lighthouse bench/lighthouse.sh 3; then
    lh=$(awk '/^the game/ { on = 1 } on && $1 == "median" { print; exit }' "$logs/lighthouse")
    read -r _ perf a11y best seo rest <<<"$lh"
    row "Lighthouse's mobile audit of the game, median of 3: performance $perf, accessibility $a11y, best practices $best, SEO $seo; $rest" \
      "$(ratio "$(printf '%s\n' "$perf" "$a11y" "$best" "$seo" | sort -n | head -1)" 95) of the aim (>= 95 in each)"
    empty=$(awk '/^empty page/ { on = 1 } on && $1 == "median" { print; exit }' "$logs/lighthouse")
    row "Lighthouse's mobile audit of the empty WebGL 2 page, the floor: $(echo "$empty" | sed 's/^ *median *//')" ""
  fi
  if [ "$long" = 1 ]; then startruns=5; else startruns=3; fi
  if run startcode bench/web_start_code.sh "$startruns"; then
    ran=$(sed -n 's/^  functions: \([0-9]*\), code \([0-9]*\) KB; run before the first frame: \([0-9]*\) functions, \([0-9]*\) KB/\1 functions, \2 KB of code; \3 functions, \4 KB ran before the first frame/p' "$logs/startcode")
    compile=$(sed -n 's/.*(median of [0-9]*): \([0-9.]*\) ms for \([0-9]*\) functions, of the \([0-9]*\) ms.*/\1 ms compiling \2 functions, of the \3 ms from the runtime ready to the first frame/p' "$logs/startcode")
    row "the wasm's code: $ran; $compile" ""
  fi
fi

# --- the long ones -------------------------------------------------------------------
if [ "$long" = 1 ]; then
  # A finding fails the run; each target's row still says what it did.
  run fuzz bench/fuzz.sh 60 || true
  while IFS=$'\t' read -r t n rate crashes; do
    found="no crash"
    [ "$crashes" != 0 ] && found="$crashes finding(s), kept in build-fuzz/findings/$t/"
    row "fuzzer $t, one minute (the five at once): $n executions, $rate a second, $found" ""
  done < <(awk 'NR > 1 && NF >= 4 && $2 ~ /^[0-9]+$/ { printf "%s\t%s\t%s\t%s\n", $1, $2, $3, $4 }' "$logs/fuzz")
  if run kill python3 "$kill_test" --kills 100 --seed 14 --binary "$build/skyputt"; then
    row "$(grep -E '^[0-9]+ kills passed' "$logs/kill" | head -1)" ""
  fi
  if run cost bench/build_cost.sh -j3 this=.; then
    row "a clean Release build of everything, ccache off, -j3: $(awk '$1 == "this" { printf "%s s of processor time (user %s + sys %s), %s s wall, %s units", $4, $2, $3, $5, $6 }' "$logs/cost")" ""
  fi
fi

# --- the file ------------------------------------------------------------------------
tree="$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src bench assets CMakeLists.txt || echo ', changed')"
{
  echo "# Figures"
  echo
  echo "Written by \`bench/figures.sh$([ "$long" = 1 ] && echo ' --long')\` on $(date -u '+%Y-%m-%d %H:%M UTC'), tree $tree, a"
  echo "Release build. Run it again for this machine's figures; the docs quote this table."
  echo "Load is the one-minute load average before and after the command. A ratio is to"
  echo "the figure's aim (below 1 meets an upper bound, above 1 a lower one) or to its"
  echo "reference. On a shared machine a wall-clock figure moves with the load: compare"
  echo "figures from one run only."
  echo
  echo "| Machine | Load | Command | Figure | Ratio |"
  echo "|---|---|---|---|---|"
  sed -e 's/|/\\|/g' -e 's/\t/ | /g' -e 's/^/| /' -e 's/$/ |/' "$rows"
} >"$out"
echo "figures: wrote $out ($(wc -l <"$rows") rows)" >&2
