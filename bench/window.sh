#!/usr/bin/env bash
# Whole-process figures of the windowed game under Xvfb, beside the floor a window costs on this
# machine (bench/floor: a window that only clears and presents 30 frames a second), measured in the
# same run: the time from starting the process to the first frame shown (goal 150 ms), and, at
# 540x960 and 1080x1920, the CPU that steady play takes as a share of one core (goal at 540x960:
# 1.5 x the floor's) and the resident memory then (goal: the floor's + 25 MB).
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
trap 'rm -rf "$dir"' EXIT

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

# Steady play: the CPU a process takes from `warm` seconds after its start (past the game's launch
# scenes) for `play` seconds, read from /proc, and its resident memory then: "percent-of-a-core kB".
warm=${ROVANE_WINDOW_BENCH_WARM:-10}
steady() {
  "$@" >/dev/null 2>&1 &
  local pid=$! hz before after resident
  hz=$(getconf CLK_TCK)
  sleep "$warm"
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
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v b="$before" -v a="$after" -v hz="$hz" -v p="$play" -v r="$resident" 'BEGIN { printf "%.2f %d\n", 100 * (a - b) / hz / p, r }'
}

# One size: the floor, then the game, each measured the same way.
window_size() {
  local size=$1 width height
  width=${size%x*}
  height=${size#*x}
  read -r floor_cpu floor_kb < <(steady "$floor" "$width" "$height" $(( warm + play + 5 )))
  read -r game_cpu game_kb < <(steady "$binary" --window "$size" --run-for $(( warm + play + 5 )) --data-dir "$dir")
  if [ -z "$floor_kb" ] || [ -z "$game_kb" ]; then
    echo "window.sh: no figures at $size" >&2
    exit 1
  fi
  awk -v size="$size" -v p="$play" -v fc="$floor_cpu" -v fm="$floor_kb" -v gc="$game_cpu" -v gm="$game_kb" \
      -v goal="$2" 'BEGIN {
    ratio = fc > 0 ? gc / fc : 0
    printf "window %s, steady play (%d s after %d s): floor %.1f %% of one core, %.1f MB resident; game %.1f %% = %.2f x the floor%s, %.1f MB = floor %+.1f MB (goal + 25 MB)\n",
      size, p, '"$warm"', fc, fm / 1024, gc, ratio, goal, gm / 1024, (gm - fm) / 1024 }'
}

window_size 540x960 " (goal 1.5 x)"
window_size 1080x1920 ""
