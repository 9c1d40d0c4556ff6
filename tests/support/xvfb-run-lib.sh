# Starts an X server of the test's own (Xvfb) with a session bus of its own, and makes
# sure the server answers; sourced by the real-window tests. xvfb_start [WIDTHxHEIGHTxDEPTH]
# exports DISPLAY and DBUS_SESSION_BUS_ADDRESS, or returns 1 after printing why no server
# could be had; xvfb_stop ends the server and the bus. Every process the test starts carries
# a mark in its environment; when the test ends, xvfb_finish ends the server and the bus,
# and any marked process still there is named, killed and fails the test. Sourcing sets an
# EXIT trap that calls xvfb_finish; a script with an EXIT trap of its own calls
# xvfb_finish [STATUS] last in it.
# shellcheck shell=bash

xvfb_pid=
xvfb_log=
xvfb_screen=
xvfb_why=
xvfb_tries=${XVFB_TRIES:-5}
bus_pid=
bus_dir=
wm_pid=
wm_home=
export ORDALUNE_TEST_MARK="$$-$SRANDOM$SRANDOM"

# Ends the process whose pid the variable named $1 holds and removes the file or folder
# that the variable named $2 holds; both variables are emptied.
end_and_remove() {
  local -n pid_of=$1 path_of=$2
  if [[ -n "$pid_of" ]]; then
    kill "$pid_of" 2>/dev/null || true
    wait "$pid_of" 2>/dev/null || true
  fi
  [[ -n "$path_of" ]] && rm -rf "$path_of"
  pid_of= path_of=
  return 0
}

xvfb_stop() {
  wm_stop
  bus_stop
  end_and_remove xvfb_pid xvfb_log
}

# The processes, other than this shell and its server, bus and window manager, that carry
# this test's mark.
marked() {
  local file pid
  # The pids are listed before grep starts, so grep does not find itself.
  for file in $(grep -lzx "ORDALUNE_TEST_MARK=$ORDALUNE_TEST_MARK" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [[ $pid == "$$" || $pid == "$BASHPID" || $pid == "$xvfb_pid" || $pid == "$bus_pid" ||
      $pid == "$wm_pid" ]] &&
      continue
    # A zombie has ended already.
    [[ $(sed 's/.*) //; s/ .*//' "/proc/$pid/stat" 2>/dev/null) =~ ^[^Z]$ ]] && echo "$pid"
  done
  return 0
}

# Ends the test's processes other than its server and bus, such as what a helper it started
# left running, and waits up to five seconds for them to go.
xvfb_end_helpers() {
  local pids tries=50
  pids=$(marked)
  # shellcheck disable=SC2086 # one argument per process
  [[ -n "$pids" ]] && kill $pids 2>/dev/null
  while ((tries-- > 0)) && [[ -n "$(marked)" ]]; do
    sleep 0.1
  done
  return 0
}

# Names and kills the marked processes still there; false when there were any. A process
# counts when two scans a moment apart both find it (the scans' own helpers come and go).
reap_leftovers() {
  local first pids=
  first=$(marked)
  [[ -z "$first" ]] && return 0
  sleep 0.2
  local pid
  for pid in $(marked); do
    grep -qx "$pid" <<<"$first" && pids+=" $pid"
  done
  [[ -z "$pids" ]] && return 0
  for pid in $pids; do
    echo "FAILED: a process of the test outlived it: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
  # shellcheck disable=SC2086 # one argument per process
  kill -KILL $pids 2>/dev/null || true
  return 1
}

# The EXIT trap: stops the server and the bus, and fails the test when any process of it is
# left, before or after they stopped (a process left by the bus shows only then).
xvfb_finish() {
  local status=${1:-$?} clean=0
  reap_leftovers || clean=1
  xvfb_stop
  if [[ -n "$(marked)" ]]; then
    sleep 0.5 # what loses its server or bus ends on its own
    reap_leftovers || clean=1
  fi
  if ((clean != 0 && (status == 0 || status == 77))); then
    status=1
  fi
  exit "$status"
}
trap xvfb_finish EXIT

# A session bus of the test's own, with no services to start: nothing the test runs looks
# for a bus and launches one of its own, and nothing a bus would start outlives the test.
bus_start() {
  bus_dir=$(mktemp -d)
  cat >"$bus_dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$bus_dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$bus_dir/session.conf" --nofork --nopidfile \
    --print-address=4 4>"$bus_dir/address" 2>"$bus_dir/log" &
  bus_pid=$!
  local address=
  for _ in $(seq 100); do
    address=$(head -n 1 "$bus_dir/address")
    [[ -n "$address" ]] && break
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -z "$address" ]]; then
    xvfb_why="no session bus could be started: $(cat "$bus_dir/log")"
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
}

bus_stop() {
  end_and_remove bus_pid bus_dir
  unset DBUS_SESSION_BUS_ADDRESS
}

# A window manager on the server, for tests of the frame: xvfb_wm icewm|openbox. IceWM honours
# what the window asks of its frame (no maximise) and offers minimise and restore by keys;
# Openbox frames thinly and keeps no panel. Each runs with its defaults. The manager is ready
# once it has named itself and the screen's work area.
xvfb_wm() {
  case $1 in
  icewm | openbox) ;;
  *)
    xvfb_why="no window manager $1 is known here"
    return 1
    ;;
  esac
  wm_home=$(mktemp -d) # its defaults, not the preferences of whoever runs the test
  HOME=$wm_home "$1" >"$wm_home/log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  xvfb_why="the window manager did not start: $(cat "$wm_home/log")"
  return 1
}

wm_stop() {
  end_and_remove wm_pid wm_home
}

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
  # A display number of its own far above the low ones that every server tries first, where
  # servers starting and ending at once can take each other's display. No reset when the
  # last client leaves: while a server resets, it refuses the next client.
  Xvfb ":$((SRANDOM % 30000 + 1000))" -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp \
    -noreset 3>"$announced" 2>"$xvfb_log" &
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
  bus_start
}

# Skips the test (status 77) unless every program named is installed: xvfb_need PROGRAM...
xvfb_need() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed"
      exit 77
    fi
  done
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

# Runs a command in an X server of the test's own with an accessibility bus on the test's
# session bus, then ends the bus launcher and the registry it started; exits 77 (skipped)
# when the tools or the server cannot be had. atspi_run COMMAND [ARGUMENTS...]
atspi_run() {
  local launcher=/usr/libexec/at-spi-bus-launcher status=0
  xvfb_need Xvfb xdotool dbus-daemon
  if [[ ! -x "$launcher" ]]; then
    echo "SKIPPED: no accessibility bus (at-spi2-core) is installed"
    exit 77
  fi
  if ! xvfb_start 1600x1000x24; then
    echo "SKIPPED: no X server could be started"
    exit 77
  fi
  "$launcher" --launch-immediately &
  local launcher_pid=$!
  "$@" || status=$?
  xvfb_end_helpers # the bus launcher and the registry it started
  wait "$launcher_pid" 2>/dev/null || true
  return "$status"
}
