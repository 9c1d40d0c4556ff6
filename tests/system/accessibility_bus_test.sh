#!/usr/bin/env bash
# Runs the accessibility tests in an X server of their own with an accessibility bus, so that
# Qt's bridge is live and passes on the events a screen reader hears: usage
# accessibility_bus_test.sh TESTS
set -euo pipefail
tests=$1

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

# The accessibility bus on the test's own session bus, and Qt's bridge forced on.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ORDALUNE_ACCESSIBILITY_BUS=1
"$launcher" --launch-immediately &
launcher=$!
status=0
"$tests" || status=$?
xvfb_end_helpers # the bus launcher and the registry it started
wait "$launcher" 2>/dev/null || true
exit $status
