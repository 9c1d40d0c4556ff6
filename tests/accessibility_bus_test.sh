#!/usr/bin/env bash
# Runs the accessibility tests in an X server of their own with an accessibility bus, so that
# Qt's bridge is live and passes on the events a screen reader hears: usage
# accessibility_bus_test.sh TESTS
set -euo pipefail
tests=$1

for tool in Xvfb dbus-run-session; do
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

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

# A session bus of its own, the accessibility bus on it, and Qt's bridge forced on.
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  ORDALUNE_ACCESSIBILITY_BUS=1
dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  launcher_pid=$!
  trap "kill $launcher_pid 2>/dev/null" EXIT
  "$2"' bus "$launcher" "$tests"
