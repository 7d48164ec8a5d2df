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

# The windowed start through the launch scenes: from exec to the first frame shown and to the
# first frame whose board takes a drag (a press on it reaches the board), for a returning player
# (goal: within 2 s of exec) and for a first start, whose board waits behind the privacy question:
# the script answers it as a player would (xdotool, once the UI tree shows its button pressable)
# and times the board from the answer (goal: within 2 s of it).
stamp() { sed -n "s/.*$1 at \([0-9]*\) us since the epoch.*/\1/p" "$2" | head -1; }
# The centre of the consent's agree button, in window pixels, once a press there reaches it.
agree_button() {
  jq -r '.[] | select(.name == "privacyOkBtn" and .active and (.top | type) == "string")
    | select(.top == .path or (.top | startswith(.path + "/")) or (.path | startswith(.top + "/")))
    | "\(.rect[0] + .rect[2] / 2 | floor) \(.rect[1] + .rect[3] / 2 | floor)"' "$1" 2>/dev/null | head -1
}
windowed() {
  local who=$1 data=$2 start log=$2/out.log tree=$2/ui-tree.json first board from at="" window="" game
  start=$(date +%s%6N)
  from=$start
  if [ "$who" = returning ]; then
    "$binary" --debug --run-for 9 --data-dir "$data" >/dev/null 2>"$log"
  else
    "$binary" --debug --run-for 14 --data-dir "$data" --ui-tree "$tree" >/dev/null 2>"$log" &
    game=$!
    while [ -z "$at" ] && kill -0 "$game" 2>/dev/null; do
      sleep 0.05
      [ -f "$tree" ] && at=$(agree_button "$tree")
    done
    window=$(xdotool search --name '^Rovane$' 2>/dev/null | head -1 || true)
    if [ -n "$at" ] && [ -n "$window" ]; then
      # shellcheck disable=SC2086  # the two coordinates
      xdotool mousemove --window "$window" $at sleep 0.2 mousedown 1 sleep 0.05
      from=$(date +%s%6N)
      xdotool mouseup 1
    fi
    wait "$game"
    if [ "$from" = "$start" ]; then
      echo "startup.sh: the first start showed no consent to answer (button ${at:-not found}, window ${window:-not found}):" >&2
      cat "$log" >&2
      exit 1
    fi
  fi
  first=$(stamp "first frame shown" "$log")
  board=$(stamp "board takes a drag" "$log")
  if [ -z "$first" ] || [ -z "$board" ]; then
    echo "startup.sh: the $who start logged no first frame or no board that takes a drag:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$(( first - start )) $(( board - from ))"
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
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
  if [ "$who" = returning ]; then
    board_from="board takes a drag %d ms after exec"
  else
    board_from="board takes a drag %d ms after the consent answer"
  fi
  printf "windowed %s start, median of %d: exec -> first frame %d ms; $board_from (goal 2000 ms)\n" \
    "$who" "$window_runs" $(( $(median "${firsts[@]}") / 1000 )) $(( $(median "${boards[@]}") / 1000 ))
done
