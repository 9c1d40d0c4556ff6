#!/usr/bin/env bash
# Exec to first paint under Xvfb, for the game and for a bare Qt window with its menus,
# run in turns: usage startup.sh BUILD_DIR [RUNS [BASELINE_BUILD_DIR]]. Prints the medians
# of each stage: exec to loaded (dynamic loading), loaded to application object, application
# to event loop (window built, first puzzle), loop to painted, and the main thread's CPU time
# in each; then the 50th, 90th and 99th percentiles of the whole, and the ratios to the bare
# window at the median and at p90. With a baseline build (bench/baseline.sh), its game runs
# in the same turns.
set -euo pipefail
build=$1 runs=${2:-21} baseline=${3:-}
launch=$build/bench/startup_exec
programs=("$build/bench/ordalune_startup_probe" "$build/bench/bare_window_probe")
names=(game bare)
if [[ -n "$baseline" ]]; then
  programs+=("$baseline/bench/ordalune_startup_probe")
  names+=(before)
fi

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
# shellcheck source=SCRIPTDIR/../tests/support/xvfb-run-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb-run-lib.sh"
work=$(mktemp -d)
cleanup() {
  local status=$?
  rm -rf "$work"
  xvfb_finish $status
}
trap cleanup EXIT

xvfb_start 1600x1000x24 || { echo "no X server could be started" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

# One run: the stage times in milliseconds, "loaded app loop paint total", then the main
# thread's CPU time in the same stages.
run() {
  "$launch" "$1" 2>&1 >/dev/null | awk '
    $1 == "probe" { t[$2] = $3; c[$2] = $4 }
    END {
      if (!("paint" in t)) exit 1
      ms = 1e-6
      printf "%.2f %.2f %.2f %.2f %.2f", (t["loaded"] - t["exec"]) * ms,
        (t["app"] - t["loaded"]) * ms, (t["loop"] - t["app"]) * ms,
        (t["paint"] - t["loop"]) * ms, (t["paint"] - t["exec"]) * ms
      if (c["paint"] == "") # an older probe, without CPU times
        print " - - - -"
      else
        printf " %.2f %.2f %.2f %.2f\n", c["loaded"] * ms, (c["app"] - c["loaded"]) * ms,
          (c["loop"] - c["app"]) * ms, (c["paint"] - c["loop"]) * ms
    }'
}

for i in "${!programs[@]}"; do run "${programs[$i]}" >/dev/null; done # warm the file cache
# Each round starts with the next program: a start runs faster right after some others (the
# third of three came out 0.05 better against the bare window than the first, the same
# program in both places), so every program takes every place equally often.
count=${#programs[@]}
for ((r = 0; r < runs; ++r)); do
  for ((j = 0; j < count; ++j)); do
    i=$(((r + j) % count))
    run "${programs[$i]}" >>"$work/${names[$i]}"
  done
done

median() { # column $1 of file $2
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
quantile() { # quantile $3 (0..1) of column $1 of file $2, the nearest rank
  cut -d' ' -f"$1" "$2" | sort -n |
    awk -v q="$3" '{ v[NR] = $1 } END { r = int(q * NR + 0.999999); print v[r < 1 ? 1 : r] }'
}
for name in "${names[@]}"; do
  printf '%-6s exec to first paint: median %s ms over %d runs' "$name" \
    "$(median 5 "$work/$name")" "$runs"
  printf ' (loaded %s, application %s, window and loop %s, paint %s;' \
    "$(median 1 "$work/$name")" "$(median 2 "$work/$name")" "$(median 3 "$work/$name")" \
    "$(median 4 "$work/$name")"
  printf ' main thread CPU %s, %s, %s, %s)\n' "$(median 6 "$work/$name")" \
    "$(median 7 "$work/$name")" "$(median 8 "$work/$name")" "$(median 9 "$work/$name")"
done
for name in "${names[@]}"; do
  printf '%-6s exec to first paint: p50 %s, p90 %s, p99 %s ms\n' "$name" \
    "$(quantile 5 "$work/$name" 0.5)" "$(quantile 5 "$work/$name" 0.9)" \
    "$(quantile 5 "$work/$name" 0.99)"
done
for name in "${names[@]}"; do
  [[ "$name" == bare ]] && continue
  awk -v g="$(quantile 5 "$work/$name" 0.5)" -v b="$(quantile 5 "$work/bare" 0.5)" \
    -v g9="$(quantile 5 "$work/$name" 0.9)" -v b9="$(quantile 5 "$work/bare" 0.9)" -v n="$name" \
    'BEGIN { printf "ratio %s / bare: %.2f (p90 %.2f)\n", n, g / b, g9 / b9 }'
done
