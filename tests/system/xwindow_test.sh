#!/usr/bin/env bash
# Runs a real-window test in an X server of its own: usage xwindow_test.sh DRIVER GAME SHOT
# [DRIVER ARGUMENTS...]; XWINDOW_SCREEN sets the screen's size and depth, XWINDOW_WM names a
# window manager to run on it.
set -euo pipefail
driver=$1 game=$2 shot=$3
shift 3

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
xvfb_need Xvfb xdotool ${XWINDOW_WM:+"$XWINDOW_WM" xprop}
# A server that dies under the game is not the game's fault: the run is done again on a
# new one. A failure with the server still up is the game's.
for run in 1 2 3; do
  if ! xvfb_start "${XWINDOW_SCREEN:-1600x1000x24}"; then
    echo "SKIPPED: no X server could be started"
    exit 77
  fi
  if [[ -n "${XWINDOW_WM:-}" ]] && ! xvfb_wm "$XWINDOW_WM"; then
    echo "FAILED: $xvfb_why"
    exit 1
  fi
  status=0
  QT_QPA_PLATFORM=xcb "$driver" "$game" "$shot" "$@" || status=$?
  if [[ $status -eq 0 ]] || xvfb_alive; then
    exit $status
  fi
  echo "The X server of $DISPLAY died during run $run; once more on a new one"
  xvfb_stop
done
echo "SKIPPED: the X server died during every run"
exit 77
