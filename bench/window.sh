#!/usr/bin/env bash
# Whole-process figures of the windowed game under Xvfb, beside the floor a window costs on this
# machine (bench/floor: a window that only clears and presents 30 frames a second), on the software
# renderer the game draws with and on the GL one, all measured in the same run: the time from
# starting the process to the first frame shown (goal 150 ms), and for a returning player's full
# board at 540x960 (idle with normal and with calm animations off, and while a piece is dragged)
# and at 1080x1920 (idle): the CPU as a share of one core (goals: 1.5 x the software floor idle,
# 2 x dragging), the frames presented a second, and the resident memory (goal: the software
# floor's + 25 MB).
set -euo pipefail
binary=${1:?usage: window.sh path/to/rovane [runs] [play-seconds]}
runs=${2:-10}
play=${3:-20}
floor=${ROVANE_FLOOR:-$(dirname "$binary")/../bench/rovane_floor}

# Everything below runs on one X server of its own.
if [ -z "${ROVANE_WINDOW_BENCH_DISPLAY:-}" ]; then
  exec env ROVANE_WINDOW_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

dir=$(mktemp -d)
seeded=$(mktemp -d)
trap 'rm -rf "$dir" "$seeded"' EXIT

# The game logs, with --debug, the wall-clock microsecond its first frame was shown.
first_frame_us() {
  local start log shown
  start=$(date +%s%6N)
  log=$("$binary" --debug --run-for 0 --data-dir "$dir" 2>&1 >/dev/null)
  shown=$(sed -n 's/.*first frame shown at \([0-9]*\) us since the epoch.*/\1/p' <<<"$log")
  if [ -z "$shown" ]; then
    echo "window.sh: the game logged no first frame:" >&2
    echo "$log" >&2
    exit 1
  fi
  echo $(( shown - start ))
}

first_frame_us >/dev/null  # the first run creates the store
total=0
best=
for _ in $(seq "$runs"); do
  elapsed=$(first_frame_us)
  total=$(( total + elapsed ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
printf 'windowed start to first frame shown (whole process, %d runs): mean %d.%03d ms, best %d.%03d ms (goal 150 ms)\n' \
  "$runs" $(( total / runs / 1000 )) $(( total / runs % 1000 )) $(( best / 1000 )) $(( best % 1000 ))

source "$(dirname "$0")/returning_player.sh"

# Presses the first piece (at 148,265 of a 540x960 window) and moves it around the board, without
# letting go, until killed.
drag() {
  local window x y step=0
  window=$(xdotool search --sync --name '^Rovane$' | head -1)
  read -r x y < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
  xdotool mousemove $(( x + 148 )) $(( y + 265 )) mousedown 1
  while true; do
    step=$(( (step + 1) % 40 ))
    xdotool mousemove $(( x + 148 + step * 6 )) $(( y + 265 + (step % 20) * 15 ))
    sleep 0.03
  done
}

# Frames shown by the game by `second` seconds after its start, from its debug log's counts.
frames_by() {
  awk -v ms="$(( $2 * 1000 ))" '/frames shown: / { if ($6 + 0 <= ms) n = $4 } END { print n + 0 }' "$1"
}

# Steady play: the CPU a process takes from `warm` seconds after its start (past the game's launch
# scenes) for `play` seconds, read from /proc, its resident memory then, and (for the game) the
# frames it presented a second: "percent-of-a-core kB frames-a-second". With `drag` first, a piece
# is dragged all the while.
warm=${ROVANE_WINDOW_BENCH_WARM:-10}
steady() {
  local dragging=""
  if [ "$1" = drag ]; then dragging=1; shift; fi
  local log="$seeded/steady.log"
  "$@" >/dev/null 2>"$log" &
  local pid=$! hz before after resident dragger=""
  hz=$(getconf CLK_TCK)
  sleep "$warm"
  if [ -n "$dragging" ]; then drag & dragger=$!; sleep 1; fi
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$play"
  # A process that ended early still has a /proc entry until it is waited for, with no memory:
  # measured as it is, it would pass for one that costs nothing.
  if ! grep -q '^VmRSS:' "/proc/$pid/status" 2>/dev/null; then
    echo "window.sh: $1 ended before it was measured" >&2
    wait "$pid" 2>/dev/null || true
    return
  fi
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  resident=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  if [ -n "$dragger" ]; then kill "$dragger"; wait "$dragger" 2>/dev/null || true; xdotool mouseup 1; fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local first=$(( warm + ${dragging:-0} )) shown
  shown=$(( $(frames_by "$log" $(( first + play ))) - $(frames_by "$log" "$first") ))
  awk -v b="$before" -v a="$after" -v hz="$hz" -v p="$play" -v r="$resident" -v f="$shown" \
    'BEGIN { printf "%.2f %d %.1f\n", 100 * (a - b) / hz / p, r, f / p }'
}

# One case: both floors, then the game, each measured the same way.
measure() {
  local label=$1 size=$2 calm=$3 how=$4 cpu_goal=$5 width height seconds
  width=${size%x*}
  height=${size#*x}
  seconds=$(( warm + play + 5 ))
  returning_player "$dir" "$seeded/player" "$calm"
  read -r gl_cpu gl_kb _ < <(steady "$floor" "$width" "$height" "$seconds")
  read -r sw_cpu sw_kb _ < <(steady "$floor" "$width" "$height" "$seconds" software)
  read -r game_cpu game_kb game_fps < <(steady $how "$binary" --debug --window "$size" --run-for "$seconds" \
    --data-dir "$seeded/player")
  if [ -z "$gl_kb" ] || [ -z "$sw_kb" ] || [ -z "$game_kb" ]; then
    echo "window.sh: no figures for $label" >&2
    exit 1
  fi
  awk -v label="$label" -v p="$play" -v gc="$gl_cpu" -v gm="$gl_kb" -v sc="$sw_cpu" -v sm="$sw_kb" \
      -v c="$game_cpu" -v m="$game_kb" -v fps="$game_fps" -v goal="$cpu_goal" 'BEGIN {
    printf "window %s (%d s after %d s): game %.2f %% of one core = %.2f x the software floor (%.2f %%)%s, %.2f x the GL floor (%.2f %%); %.1f frames presented a second; %.1f MB resident = software floor %+.1f MB (goal + 25 MB), GL floor %+.1f MB\n",
      label, p, '"$warm"', c, (sc > 0 ? c / sc : 0), sc, goal, (gc > 0 ? c / gc : 0), gc, fps, m / 1024, (m - sm) / 1024, (m - gm) / 1024 }'
}

measure "540x960 idle, normal animations" 540x960 0 "" " (goal 1.5 x)"
measure "540x960 idle, calm animations off" 540x960 2 "" " (goal 1.5 x)"
measure "540x960 dragging a piece, normal animations" 540x960 0 drag " (goal 2 x)"
measure "1080x1920 idle, normal animations" 1080x1920 0 "" ""
