# Starts an X server of the test's own (Xvfb) and makes sure it answers; sourced by the
# real-window tests. xvfb_start [WIDTHxHEIGHTxDEPTH] exports DISPLAY, or returns 1 after
# printing why no server could be had; xvfb_stop ends the server. Sourcing sets an EXIT
# trap that calls xvfb_stop; a script with an EXIT trap of its own calls xvfb_stop in it.
# shellcheck shell=bash

xvfb_pid=
xvfb_log=
xvfb_screen=
xvfb_why=
xvfb_tries=${XVFB_TRIES:-5}

xvfb_stop() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
  [[ -n "$xvfb_log" ]] && rm -f "$xvfb_log"
  xvfb_log=
  return 0
}
trap xvfb_stop EXIT

# True while our server runs (a dead one may linger as a zombie until it is waited for).
xvfb_alive() {
  [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null || return 1
  local stat
  stat=$(cat "/proc/$xvfb_pid/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

# One try: the server announces a display through -displayfd, then must answer with the
# screen it was given (a server that lost its display to another one is dead by then, or
# the other one answers with another screen).
xvfb_try() {
  local announced
  announced=$(mktemp)
  xvfb_log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp 3>"$announced" 2>"$xvfb_log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$announced" ]] && break
    xvfb_alive || break
    sleep 0.1
  done
  local display
  display=$(head -n 1 "$announced")
  rm -f "$announced"
  if [[ -z "$display" ]]; then
    xvfb_why="no display was announced"
    return 1
  fi
  local want="${xvfb_screen%x*}" got=
  want=${want/x/ }
  for _ in $(seq 50); do
    xvfb_alive || break
    got=$(DISPLAY=":$display" timeout 5 xdotool getdisplaygeometry 2>/dev/null) && break
    sleep 0.1
  done
  if ! xvfb_alive; then
    xvfb_why="the server of display :$display died"
    return 1
  fi
  if [[ "$got" != "$want" ]]; then
    xvfb_why="display :$display answered '${got:-nothing}', not '$want'"
    return 1
  fi
  export DISPLAY=":$display"
}

xvfb_start() {
  xvfb_screen=${1:-1600x1000x24}
  local attempt
  for attempt in $(seq "$xvfb_tries"); do
    xvfb_try && return 0
    echo "X server try $attempt of $xvfb_tries failed: $xvfb_why"
    [[ -s "$xvfb_log" ]] && sed 's/^/  Xvfb: /' "$xvfb_log"
    xvfb_stop
  done
  return 1
}
