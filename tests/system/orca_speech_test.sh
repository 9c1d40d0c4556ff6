#!/usr/bin/env bash
# What a listener hears, from Orca itself: the real game in an X server of its own, under a
# window manager, with an accessibility bus, and Orca with a private home and
# speech-dispatcher's dummy output, which makes no sound; Orca's debug log tells what it
# spoke. Usage: orca_speech_test.sh DRIVER GAME.
set -euo pipefail
driver=$1 game=$2

for tool in Xvfb xdotool xprop openbox orca speech-dispatcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
  echo "SKIPPED: no accessibility bus (at-spi2-core) is installed"
  exit 77
fi
# Orca runs once per user: one already running (a player's own, another test's) is left
# alone, never replaced.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIPPED: an Orca of this user runs already"
  exit 77
fi
dummy=/usr/lib/speech-dispatcher-modules/sd_dummy
if [[ ! -x "$dummy" ]]; then
  echo "SKIPPED: speech-dispatcher has no dummy output ($dummy)"
  exit 77
fi

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"

home=$(mktemp -d)
log=$home/orca-debug.log
orca_pid=
# shellcheck disable=SC2317 # called by the EXIT trap
finish() {
  local status=$?
  [[ -n "$orca_pid" ]] && kill "$orca_pid" 2>/dev/null && wait "$orca_pid" 2>/dev/null
  xvfb_end_helpers # the bus launcher, its registry and speech-dispatcher
  # ORCA_SPEECH_LOG=FILE keeps Orca's whole debug log.
  [[ -n "${ORCA_SPEECH_LOG:-}" && -f "$log" ]] && cp "$log" "$ORCA_SPEECH_LOG"
  rm -rf "$home"
  xvfb_finish "$status"
}
trap finish EXIT

# Nothing of whoever runs the test: Orca's settings, speech-dispatcher's socket and
# configuration all in the test's own folders.
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
  "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF

if ! xvfb_start 1600x1000x24; then
  echo "SKIPPED: no X server could be started"
  exit 77
fi
if ! xvfb_wm openbox; then # Orca follows the active window, which a window manager gives
  echo "FAILED: $xvfb_why"
  exit 1
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &

orca --debug-file="$log" >"$home/orca.out" 2>&1 &
orca_pid=$!
# Orca is ready once it has said so; its log comes in blocks, so its start is waited for.
for _ in $(seq 100); do
  grep -q "Screen reader on" "$home/orca.out" "$log" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$orca_pid" 2>/dev/null; then
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: another Orca of this user started meanwhile"
    exit 77
  fi
  echo "FAILED: Orca did not start:"
  cat "$home/orca.out"
  exit 1
fi
sleep 2

status=0
QT_QPA_PLATFORM=xcb "$driver" "$game" "$orca_pid" "$log" || status=$?
wait "$orca_pid" 2>/dev/null || true
orca_pid=
exit $status
