#!/usr/bin/env bash
# Ends of a start before its window, made to happen: in an X server of the test's own, memory
# that runs out at points of the window's making (a preloaded operator new that fails from
# there on) and a crash in a library (a preloaded constructor that raises the signal); a
# display that takes the connection and never answers, under a debugger too; and ends after
# the window: an exit that hangs, and an X server that dies. Each ends with exactly one line
# of the program's own, last on stderr, after what the libraries wrote; memory, the silent
# display, the hung exit and the lost server end with status 1, a crash by its signal.
# Usage: startup_ends_test.sh GAME START_FAULTS_LIBRARY SILENT_DISPLAY
set -uo pipefail
game=$1 shim=$2 silent=$3
ulimit -c 0 # the crashes leave no core file behind
short=2     # seconds of the watchdogs, shortened by the tests' hook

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
pid=
# Starts the game in the background: ENVIRONMENT... for it.
launch() {
  env "$@" QT_QPA_PLATFORM=xcb "$game" >"$work/out" 2>"$work/err" &
  pid=$!
}

# True once the game's window is shown, within 20 s.
shown() {
  local tick
  for ((tick = 0; tick < 200; ++tick)); do
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Ordalune$' 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits for the launched game's end, then judges it: NAME, the status wanted, the last line
# wanted (a pattern), and what the lines before it must be (empty: none of the program's).
judge() {
  local name=$1 want_status=$2 want=$3 before=${4-} status lines tick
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
  # The program's own, as against a library's that start with its name (an assert's).
  lines=$(grep -cE '^ordalune: (could not start: |the start-up crashed: |the display connection was lost: |the exit did not end )' "$work/err")
  if [[ $status -eq $want_status && $lines -eq 1 && ! -s "$work/out" ]] &&
    tail -n 1 "$work/err" | grep -q "$want" &&
    { [[ -z "$before" ]] || [[ "$(head -n -1 "$work/err")" == "$before" ]]; }; then
    echo "ok: $name: $(tr '\n' '|' <"$work/err")"
  else
    echo "FAILED: $name: exit status $status ($want_status wanted), $lines lines of the program's own (1 wanted, last):"
    cat "$work/err" "$work/out"
    failures=$((failures + 1))
  fi
}

# NAME, the status wanted, the last line wanted, then the environment for the game.
check() {
  local name=$1 want_status=$2 want=$3
  shift 3
  launch "$@"
  judge "$name" "$want_status" "$want"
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
    "FPE 8 arithmetic exception" "ILL 4 illegal instruction" "TRAP 5 trace/breakpoint trap"; do
    read -r name number what <<<"$crash"
    check "SIG$name in a library" $((128 + number)) \
      "^ordalune: the start-up crashed: signal SIG$name ($what)\$" LD_PRELOAD="$shim" \
      ORDALUNE_CRASH_SIGNAL="$number"
  done
  # What a library wrote during the start goes out before the line.
  words="libpng warning: iCCP: known incorrect sRGB profile"
  launch LD_PRELOAD="$shim" ORDALUNE_LIBRARY_SAYS="$words" ORDALUNE_CRASH_SIGNAL=6
  judge "a library's words, then a crash" 134 '^ordalune: the start-up crashed: signal SIGABRT' "$words"
  # The guard switched off: the library's words at once, and the crash as it is.
  launch LD_PRELOAD="$shim" ORDALUNE_LIBRARY_SAYS="$words" ORDALUNE_CRASH_SIGNAL=6 ORDALUNE_STARTUP_GUARD=0
  wait "$pid"
  status=$?
  if [[ $status -eq 134 && "$(cat "$work/err")" == "$words" ]]; then
    echo "ok: a crash with the guard off: by its signal, after the library's words alone"
  else
    echo "FAILED: a crash with the guard off: exit status $status (134 wanted): $(cat "$work/err")"
    failures=$((failures + 1))
  fi
fi

# A display that takes the connection and never answers: the toolkit would wait for ever.
"$silent" >"$work/silent" &
silent_pid=$!
for ((tick = 0; tick < 100; ++tick)); do
  [[ -s "$work/silent" ]] && break
  sleep 0.1
done
if [[ -s "$work/silent" ]]; then
  silent_display=":$(cat "$work/silent")"
  check "a display that never answers" 1 "^ordalune: could not start: no window after $short seconds\$" \
    DISPLAY="$silent_display" ORDALUNE_TEST_WATCHDOG_SECONDS=$short
  # With the guard off, nothing ends a start that waits.
  launch DISPLAY="$silent_display" ORDALUNE_TEST_WATCHDOG_SECONDS=$short ORDALUNE_STARTUP_GUARD=0
  sleep $((short * 3))
  if kill -0 "$pid" 2>/dev/null; then
    echo "ok: a display that never answers, the guard off: still running after $((short * 3)) s"
  else
    echo "FAILED: a display that never answers, the guard off: ended: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
  kill -KILL "$pid"
  wait "$pid"
  # Under a debugger, started by it or attached once the watchdog is armed, the start waits
  # past the watchdog's time.
  if command -v gdb >/dev/null; then
    for when in "started by it" "attached once the watchdog is armed"; do
      if [[ $when == started* ]]; then
        DISPLAY="$silent_display" ORDALUNE_TEST_WATCHDOG_SECONDS=$short QT_QPA_PLATFORM=xcb \
          gdb -batch -nx -ex run --args "$game" >"$work/gdb" 2>&1 &
        gdb_pid=$!
        for ((tick = 0; tick < 100; ++tick)); do
          pid=$(pgrep -P "$gdb_pid" -x ordalune)
          [[ -n "$pid" ]] && break
          sleep 0.1
        done
      else
        launch DISPLAY="$silent_display" ORDALUNE_TEST_WATCHDOG_SECONDS=$short
        sleep 0.5
        gdb -batch -nx -p "$pid" -ex continue >"$work/gdb" 2>&1 &
        gdb_pid=$!
      fi
      sleep $((short * 3))
      if grep -q '^ptrace: ' "$work/gdb" || [[ -z "$pid" ]]; then
        echo "info: a start under a debugger is left out: ptrace is not allowed here: $(head -c 300 "$work/gdb")"
      elif kill -0 "$pid" 2>/dev/null && grep -q "TracerPid:[[:space:]]*$gdb_pid\$" "/proc/$pid/status"; then
        echo "ok: under a debugger $when: still running after $((short * 3)) s"
      else
        echo "FAILED: under a debugger $when: ended or not traced: $(cat "$work/err" "$work/gdb")"
        failures=$((failures + 1))
      fi
      [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
      wait "$gdb_pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    done
  else
    echo "FAILED: gdb is not installed"
    failures=$((failures + 1))
  fi
else
  echo "FAILED: the silent display did not start"
  failures=$((failures + 1))
fi
kill "$silent_pid"
wait "$silent_pid"

# An exit made to hang (the tests' hook) ends with its line once the window is closed.
launch ORDALUNE_TEST_EXIT_HANGS=1 ORDALUNE_TEST_WATCHDOG_SECONDS=$short
if shown; then
  sleep 1 # past the first paint
  xdotool windowfocus --sync "$window" key ctrl+q
fi
judge "an exit that hangs" 1 "^ordalune: the exit did not end within $short seconds\$"

# The X server killed under a window that has painted: the program's own line. Last, as it
# takes the test's server with it.
launch
if shown; then
  sleep 1
  kill -KILL "$xvfb_pid"
fi
judge "the X server killed after the first paint" 1 '^ordalune: the display connection was lost: The X11 connection broke'
exit $((failures > 0))
