# Sourced by the packaging tests: play_report PROGRAM REPORT [env...] plays one
# story game with the bot headless from a fresh save folder and writes its report.
play_report() {
  local program=$1 report=$2 save
  shift 2
  save=$(mktemp -d "$scratch/save.XXXX")
  env "$@" "$program" --headless --autoplay --mode story --games 1 --seed 7 \
    --save-dir "$save" --report "$report"
}
