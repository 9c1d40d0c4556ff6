#!/usr/bin/env bash
# Ends of a start before its window, made to happen: in an X server of the test's own, memory
# that runs out at points of the window's making (a preloaded operator new that fails from
# there on) and a crash in a library (a preloaded constructor that raises the signal); and a
# display that takes the connection and never answers. Each gives exactly one line on
# stderr; memory and the silent display end with status 1, a crash by its signal. Usage:
# startup_ends_test.sh GAME FAILING_NEW_LIBRARY SILENT_DISPLAY
set -uo pipefail
game=$1 shim=$2 silent=$3
ulimit -c 0 # the crashes leave no core file behind

skip() {
  echo "SKIPPED: $*"
  exit 77
}
# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
xvfb_need Xvfb xdotool
xvfb_start 1600x1000x24 || skip "no X server could be started"
work=$(mktemp -d)
trap 'status=$?; rm -rf "$work"; xvfb_finish $status' EXIT
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

failures=0
# NAME, the status wanted, the line wanted (a pattern), then the environment for the game.
check() {
  local name=$1 want_status=$2 want=$3 status lines
  shift 3
  env "$@" QT_QPA_PLATFORM=xcb "$game" >"$work/out" 2>"$work/err" &
  local pid=$! tick
  # Twice the watchdog's time for an end.
  for ((tick = 0; tick < 400; ++tick)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    # What it waits for, before it goes.
    echo "info: $name: still running after 40 s: $(grep -E '^(State|Sig)' "/proc/$pid/status" | tr '\n' ' ')"
    local task
    for task in /proc/"$pid"/task/*; do
      echo "info:   thread $(cat "$task/comm"): $(cat "$task/wchan");" \
        "$(head -c 600 "$task/stack" 2>/dev/null | tr '\n' ' ')"
    done
    kill -KILL "$pid"
  fi
  wait "$pid"
  status=$?
  lines=$(wc -l <"$work/err")
  if [[ $status -eq $want_status && $lines -eq 1 && ! -s "$work/out" ]] && grep -q "$want" "$work/err"; then
    echo "ok: $name: $(cat "$work/err")"
  else
    echo "FAILED: $name: exit status $status ($want_status wanted), $lines lines on stderr (1 wanted):"
    cat "$work/err" "$work/out"
    failures=$((failures + 1))
  fi
}

# A sanitizer's runtime must come first of the libraries, before any preloaded one.
if ldd "$game" | grep -qE 'lib(a|t|ub)san'; then
  echo "info: the preloaded faults are left out: $game is built with a sanitizer"
else
  # The window's constructor makes about 4,500 objects before the window is shown.
  for after in 1 10 100 1000 2500; do
    check "memory gone from new number $after of the window's making" 1 \
      '^ordalune: could not start: not enough memory$' LD_PRELOAD="$shim" ORDALUNE_FAIL_NEW_AFTER="$after"
  done
  for crash in "SEGV 11 segmentation fault" "BUS 7 bus error" "ABRT 6 aborted" \
    "FPE 8 arithmetic exception" "ILL 4 illegal instruction"; do
    read -r name number what <<<"$crash"
    check "SIG$name in a library" $((128 + number)) \
      "^ordalune: the start-up crashed: signal SIG$name ($what)\$" LD_PRELOAD="$shim" \
      ORDALUNE_CRASH_SIGNAL="$number"
  done
fi

# A display that takes the connection and never answers: the toolkit would wait for ever.
"$silent" >"$work/silent" &
silent_pid=$!
for ((tick = 0; tick < 100; ++tick)); do
  [[ -s "$work/silent" ]] && break
  sleep 0.1
done
if [[ -s "$work/silent" ]]; then
  check "a display that never answers" 1 '^ordalune: could not start: no window after 20 seconds$' \
    DISPLAY=":$(cat "$work/silent")"
else
  echo "FAILED: the silent display did not start"
  failures=$((failures + 1))
fi
kill "$silent_pid"
wait "$silent_pid"
exit $((failures > 0))
