#!/usr/bin/env bash
# Runs a real-window test in an X server of its own: usage xwindow_test.sh DRIVER GAME SHOT
# [DRIVER ARGUMENTS...]; XWINDOW_SCREEN sets the screen's size and depth.
set -euo pipefail
driver=$1 game=$2 shot=$3
shift 3

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed, so no real window can be shown"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display and tell us its number.
Xvfb -displayfd 3 -screen 0 "${XWINDOW_SCREEN:-1600x1000x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  echo "SKIPPED: no X server could be started:"
  cat "$work/xvfb.log"
  exit 77
fi

DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb "$driver" "$game" "$shot" "$@"
