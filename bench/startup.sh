#!/usr/bin/env bash
# Whole-process timing of a headless start up to the first game tick: the game plays zero
# seconds, so each run is start, load, first tick, save on quit and exit.
set -euo pipefail
binary=${1:?usage: startup.sh path/to/rovane [runs] [windowed-runs]}
runs=${2:-20}

# Everything below runs on one X server of its own, started before any start is timed.
if [ -z "${ROVANE_STARTUP_BENCH_DISPLAY:-}" ]; then
  exec env ROVANE_STARTUP_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

dir=$(mktemp -d)
players=$(mktemp -d)
trap 'rm -rf "$dir" "$players"' EXIT

"$binary" --headless --run-for 0 --fast --data-dir "$dir" >/dev/null  # first run creates the store
total=0
best=
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$binary" --headless --run-for 0 --fast --data-dir "$dir" >/dev/null
  elapsed=$(( ($(date +%s%N) - start) / 1000 ))
  total=$(( total + elapsed ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
printf 'headless start to first tick (whole process, %d runs): mean %d.%03d ms, best %d.%03d ms\n' \
  "$runs" $(( total / runs / 1000 )) $(( total / runs % 1000 )) $(( best / 1000 )) $(( best % 1000 ))

# The windowed start through the launch scenes: from exec to the first
# frame shown and to the board built (it takes a drag from its next frame), for a returning player
# (goal: the board within 2 s of exec) and for a first start, whose board waits behind the privacy
# question (goal: within 2 s of the answer).
windowed() {
  local label=$1 data=$2 start log first board
  start=$(date +%s%6N)
  log=$("$binary" --debug --run-for 9 --data-dir "$data" 2>&1 >/dev/null)
  first=$(sed -n 's/.*first frame shown at \([0-9]*\) us since the epoch.*/\1/p' <<<"$log")
  board=$(sed -n 's/.*board built at \([0-9]*\) us since the epoch.*/\1/p' <<<"$log")
  if [ -z "$first" ] || [ -z "$board" ]; then
    echo "startup.sh: the $label start logged no first frame or no board:" >&2
    echo "$log" >&2
    exit 1
  fi
  echo "$(( first - start )) $(( board - start ))"
}
source "$(dirname "$0")/returning_player.sh"
window_runs=${3:-3}
for who in returning first; do
  firsts=()
  boards=()
  for _ in $(seq "$window_runs"); do
    rm -rf "$players/run"
    if [ "$who" = returning ]; then returning_player "$dir" "$players/run" 0; else mkdir "$players/run"; fi
    read -r first board < <(windowed "$who" "$players/run")
    firsts+=("$first")
    boards+=("$board")
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  goal=" (goal 2000 ms)"
  [ "$who" = first ] && goal=" (the privacy question is then on screen)"
  printf 'windowed %s start, median of %d: exec -> first frame %d ms -> board built %d ms%s\n' \
    "$who" "$window_runs" $(( $(median "${firsts[@]}") / 1000 )) $(( $(median "${boards[@]}") / 1000 )) "$goal"
done
