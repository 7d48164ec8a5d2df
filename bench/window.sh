#!/usr/bin/env bash
# Whole-process figures of the windowed game under Xvfb: the time from starting the process to the
# first frame shown (goal 300 ms), and the CPU that steady play takes, as a share of one core (goal 15 %).
set -euo pipefail
binary=${1:?usage: window.sh path/to/rovane [runs] [play-seconds]}
runs=${2:-10}
play=${3:-20}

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
printf 'windowed start to first frame shown (whole process, %d runs): mean %d.%03d ms, best %d.%03d ms (goal 300 ms)\n' \
  "$runs" $(( total / runs / 1000 )) $(( total / runs % 1000 )) $(( best / 1000 )) $(( best % 1000 ))

times=$(/usr/bin/time -f '%U %S %e' "$binary" --run-for "$play" --data-dir "$dir" 2>&1 >/dev/null | tail -n 1)
read -r user sys wall <<<"$times"
awk -v u="$user" -v s="$sys" -v w="$wall" -v p="$play" 'BEGIN {
  printf "windowed steady play (%d game seconds): user %.2f s + sys %.2f s over %.2f s wall = %.1f %% of one core (goal 15 %%)\n",
    p, u, s, w, 100 * (u + s) / w }'
