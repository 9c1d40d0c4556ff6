#!/usr/bin/env bash
# Starts the game where no display can be opened: one line on stderr, status 1, no abort.
# Usage: nodisplay_test.sh GAME
set -uo pipefail
game=$1
ulimit -c 0 # a failing run leaves no core file behind

# A display number that no server listens on.
free=4711
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free + 1)); done

failures=0
check() { # NAME, then the environment changes for the game
  local name=$1 out err status
  shift
  out=$(mktemp) err=$(mktemp)
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" timeout 20 "$game" >"$out" 2>"$err"
  status=$?
  local lines
  lines=$(wc -l <"$err")
  if [[ $status -eq 1 && $lines -eq 1 && ! -s "$out" ]] &&
    grep -q '^ordalune: no display could be opened' "$err"; then
    echo "ok: $name: $(cat "$err")"
  else
    echo "FAILED: $name: exit status $status (1 wanted), $lines lines on stderr (1 wanted):"
    cat "$err" "$out"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

check "no DISPLAY, X11 asked for" -u DISPLAY QT_QPA_PLATFORM=xcb
check "no DISPLAY, the toolkit's own choice" -u DISPLAY -u QT_QPA_PLATFORM
check "DISPLAY=:$free with no server" DISPLAY=":$free" QT_QPA_PLATFORM=xcb
exit $((failures > 0))
