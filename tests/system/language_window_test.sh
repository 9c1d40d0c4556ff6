#!/usr/bin/env bash
# The real game in a player's language, in an X server of its own with an accessibility
# bus: usage language_window_test.sh DRIVER GAME LANGUAGE.
set -euo pipefail
driver=$1 game=$2 language=$3

for tool in Xvfb xdotool dbus-daemon; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
launcher=/usr/libexec/at-spi-bus-launcher
if [[ ! -x "$launcher" ]]; then
  echo "SKIPPED: no accessibility bus (at-spi2-core) is installed"
  exit 77
fi

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
if ! xvfb_start 1600x1000x24; then
  echo "SKIPPED: no X server could be started"
  exit 77
fi
"$launcher" --launch-immediately &
launcher=$!
status=0
QT_QPA_PLATFORM=xcb "$driver" "$game" "$language" || status=$?
xvfb_end_helpers # the bus launcher and the registry it started
wait "$launcher" 2>/dev/null || true
exit $status
