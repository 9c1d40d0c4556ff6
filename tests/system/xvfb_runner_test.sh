#!/usr/bin/env bash
# The shared X runner's own promises: each test has a session bus of its own, and a process
# a test leaves behind, a daemon that left its parent too, fails the test and is ended; the
# server and the bus end with the test. Usage: xvfb_runner_test.sh
set -uo pipefail
lib=$(dirname "$0")/../support/xvfb-run-lib.sh
# The runner is tried in shells of its own, and so is its check of the tools.
# shellcheck disable=SC2016 # the inner shell expands it
bash -c 'source "$1"; xvfb_need Xvfb xdotool dbus-daemon dbus-send' test "$lib" || exit $?
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
expect() { # CONDITION-STATUS WHAT
  if [[ $1 -eq 0 ]]; then
    echo "ok: $2"
  else
    echo "FAILED: $2"
    failures=$((failures + 1))
  fi
}
gone() { # no such process, or a zombie whose parent does not reap it
  [[ ! -e /proc/$1/stat || $(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null) == Z ]]
}

# A test that asks its bus, then leaves a daemon behind: a shell's child that outlives the
# shell, as a bus launched on demand does.
# shellcheck disable=SC2016 # the inner shell expands them
bash -c '
  source "$1"
  xvfb_start || exit 77
  echo "server=$xvfb_pid bus=$bus_pid"
  dbus-send --session --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId \
    >/dev/null && echo "the bus answers"
  bash -c "sleep 600 >/dev/null 2>&1 & echo \$! >\"$2\""
  exit 0' test "$lib" "$work/left" >"$work/out" 2>&1
status=$?
cat "$work/out"
if [[ $status -eq 77 ]]; then
  echo "SKIPPED: no X server could be started"
  exit 77
fi
left=$(cat "$work/left")
read -r server bus < <(sed -n 's/^server=\([0-9]*\) bus=\([0-9]*\)$/\1 \2/p' "$work/out")
grep -q '^the bus answers$' "$work/out"
expect $? "the test has a session bus of its own"
[[ $status -eq 1 ]]
expect $? "a test that leaves a process behind fails (status $status)"
grep -q "outlived it: $left sleep 600" "$work/out"
expect $? "the process left behind is named"
gone "$left" && gone "$server" && gone "$bus"
expect $? "it is ended, and so are the server and the bus"

# A test that leaves nothing keeps its status.
bash -c 'source "$1"; xvfb_start || exit 77; exit 3' test "$lib" >"$work/out" 2>&1
status=$?
# A busy machine may make the runner try the server again; it says so, and that is all.
others=$(grep -v '^X server try [0-9]* of [0-9]* failed: ' "$work/out")
[[ $status -eq 3 && -z $others ]]
expect $? "a test that leaves nothing keeps its own status (status $status)${others:+, but said: $others}"
exit $((failures > 0))
