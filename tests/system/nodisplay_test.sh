#!/usr/bin/env bash
# Starts the game where no display can be opened, with a platform plugin that is not there,
# or with Wayland and no compositor: one line on stderr naming the cause, status 1, no abort. Usage: nodisplay_test.sh GAME
set -uo pipefail
game=$1
ulimit -c 0 # a failing run leaves no core file behind

# A display number that no server listens on.
free=4711
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free + 1)); done

failures=0
check() { # NAME, the line wanted (a pattern), then the environment changes for the game
  local name=$1 want=$2 out err status
  shift 2
  out=$(mktemp) err=$(mktemp)
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" timeout 20 "$game" >"$out" 2>"$err"
  status=$?
  local lines
  lines=$(wc -l <"$err")
  if [[ $status -eq 1 && $lines -eq 1 && ! -s "$out" ]] &&
    grep -q "$want" "$err"; then
    echo "ok: $name: $(cat "$err")"
  else
    echo "FAILED: $name: exit status $status (1 wanted), $lines lines on stderr (1 wanted):"
    cat "$err" "$out"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

none='^ordalune: no display could be opened'
check "no DISPLAY, X11 asked for" "$none" -u DISPLAY QT_QPA_PLATFORM=xcb
check "no DISPLAY, the toolkit's own choice" "$none" -u DISPLAY -u QT_QPA_PLATFORM
check "DISPLAY=:$free with no server" "$none" DISPLAY=":$free" QT_QPA_PLATFORM=xcb
# The display is not the cause here, the plugin is: the toolkit's own words and its list.
plugin='^ordalune: could not start: Could not find the Qt platform plugin "bogus".*Available platform plugins are: .*xcb'
check "a platform plugin that is not there" "$plugin" DISPLAY=":$free" QT_QPA_PLATFORM=bogus
check "a platform plugin that is not there, no DISPLAY" "$plugin" -u DISPLAY QT_QPA_PLATFORM=bogus
# Wayland asked for and no compositor: the toolkit's own cause stays in the line.
runtime=$(mktemp -d)
chmod 700 "$runtime"
check "Wayland with no compositor" '^ordalune: could not start: Failed to create wl_display' \
  -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland
rm -rf "$runtime"
exit $((failures > 0))
