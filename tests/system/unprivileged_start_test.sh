#!/usr/bin/env bash
# Starts the game as an unprivileged user, twenty times at each limit, in an X server of
# its own: with room for only 2, 3 or 4 threads (ulimit -u; "threads"), or with an address
# space of 60, 70 or 80 % of the game's own peak, measured here in a start without a limit
# (ulimit -v; "memory"). Every start shows its window or ends with one line on stderr that
# names a cause of the toolkit's or the system's (no thread, no memory, no display, no
# window in time), with status 1; under a memory limit a crash in a library may end it by
# its signal after its line. That line is the program's only one, and its last, after what
# the libraries wrote. None hangs past the game's watchdog, none ends without a line, none
# writes into HOME. The game runs from a copy in a folder under /tmp that the users can
# reach, wherever the build lies. Only a run that cannot drop privileges (not root) skips;
# under CI=true any skip fails, but for the memory test's under a sanitizer.
# With threads, and the faults' library, each of the first threads that the main thread
# starts is refused in turn (a preloaded pthread_create), the others had: the same ends.
# Usage: unprivileged_start_test.sh GAME threads|memory [START_FAULTS_LIBRARY]
set -uo pipefail
game=$1 kind=$2 faults=${3-}
starts=${UNPRIVILEGED_STARTS:-20}
percents=${UNPRIVILEGED_PERCENTS:-60 70 80} # of the peak, for the memory limits
lanes=4     # starts at once, each lane as a user of its own: the thread limit counts per user
watchdog=20 # seconds the game gives its start before it ends it with a line
patience=$((watchdog + 10)) # a start with neither a window nor an exit by then hangs

# Skips, or under CI=true fails: CI must not pass without these starts.
skip() {
  if [[ ${CI:-} == true ]]; then
    echo "FAILED: under CI=true this test may not be skipped: $*"
    exit 1
  fi
  echo "SKIPPED: $*"
  exit 77
}
[[ $kind == threads || $kind == memory ]] || {
  echo "usage: $0 GAME threads|memory" >&2
  exit 2
}
# A sanitizer's runtime maps terabytes of shadow memory that no address-space limit allows.
if [[ $kind == memory ]] && ldd "$game" | grep -qE 'lib(a|t|ub)san'; then
  echo "SKIPPED: $game is built with a sanitizer, whose shadow memory leaves no room to limit"
  exit 77
fi
[[ $(id -u) -eq 0 ]] || skip "privileges cannot be dropped: the test must run as root"
for tool in Xvfb xdotool setpriv; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# Users with no process on the machine, one per lane, so that no count is shared (not even
# with another run of this test: each holds a lock on the users it took).
command -v flock >/dev/null || skip "flock is not installed"
users=()
for ((uid = 64000; ${#users[@]} < lanes && uid < 64100; ++uid)); do
  exec {lock}>"/tmp/ordalune-unprivileged-$uid.lock"
  if flock -n "$lock" && [[ -z "$(ps -o pid= -u "$uid" 2>/dev/null)" ]]; then
    users+=("$uid")
  else
    exec {lock}>&-
  fi
done
((${#users[@]} == lanes)) || skip "no $lanes unused user ids in 64000-64099"

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
xvfb_start 1600x1000x24 || skip "no X server could be started"
# In /tmp itself, whatever TMPDIR says: every parent of the copy is open to the users.
work=$(mktemp -d /tmp/ordalune-unprivileged.XXXXXX)
chmod 755 "$work"
trap 'status=$?; rm -rf "$work"; xvfb_finish $status' EXIT
# The build may lie in a folder closed to others (a clone under mktemp -d): the users run a
# copy of the game and of the libraries it loads from outside the system's folders.
mkdir "$work/bin" "$work/lib"
cp "$game" "$work/bin/ordalune"
game=$work/bin/ordalune
# A sanitizer's runtime must come first of the libraries, before any preloaded one.
if [[ -n "$faults" ]] && ldd "$game" | grep -qE 'lib(a|t|ub)san'; then
  echo "info: the refused threads are left out: $game is built with a sanitizer"
  faults=
fi
[[ -n "$faults" ]] && cp "$faults" "$work/lib/" && faults=$work/lib/$(basename "$faults")
ldd "$game" | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p' | grep -vE '^/(usr/)?lib' | xargs -r cp -t "$work/lib"
chmod -R a+rX "$work/bin" "$work/lib"
setpriv --reuid="${users[0]}" --regid="${users[0]}" --clear-groups test -x "$game" || {
  echo "FAILED: user ${users[0]} cannot run the copy $game"
  exit 1
}

# The causes a start may end with: the toolkit's and the system's, never the game's own
# errors (such as a broken future).
causes=(
  '^ordalune: no display could be opened \(DISPLAY'
  '^ordalune: could not start: not enough memory$'
  '^ordalune: could not start: the toolkit could not start a thread: '
  '^ordalune: could not start: Resource temporarily unavailable$'
  "^ordalune: could not start: no window after $watchdog seconds\$"
  '^ordalune: could not start: .*Could not (find|load) the Qt platform plugin '
  '^ordalune: could not start: the toolkit ended the start' # Xlib's exit, its connection lost
  '^ordalune: the display connection was lost: '           # the toolkit's, in its own words
)
crashed='^ordalune: the start-up crashed: signal SIG(SEGV|BUS|ABRT|FPE|ILL|TRAP) '
# The program's own lines, as against a library's that start with its name (an assert's).
own='^ordalune: (could not start: |the start-up crashed: |no display could be opened |the display connection was lost: |the exit did not end )'

# True when the file's last line names one of the causes.
names_a_cause() {
  local cause last
  last=$(tail -n 1 "$1")
  for cause in "${causes[@]}"; do
    grep -qE "$cause" <<<"$last" && return 0
  done
  return 1
}

# One start: LIMIT UID NAME [ENVIRONMENT...], where LIMIT is ulimit's option and value
# ("-u 2"); prints one result line, "ok: ..." or "FAILED: ...". With PEAK=file set, the
# game's peak address space is written there once its window is shown.
start() {
  local limit=$1 uid=$2 name=$3
  shift 3
  local dir=$work/$name
  mkdir -p "$dir/home" "$dir/run"
  chown "$uid:$uid" "$dir/home" "$dir/run"
  chmod 700 "$dir/home" "$dir/run"
  local pid shown= status= try
  # The user's count may still hold a process that is going away: setpriv then cannot
  # start the game at all (status 126, its own message), and the start is made again.
  for ((try = 1; try <= 5; ++try)); do
    # No session bus to be found, so a lookup of one would launch it; the game must not.
    (
      ulimit -c 0
      # shellcheck disable=SC2086 # the option and its value
      ulimit $limit
      exec setpriv --reuid="$uid" --regid="$uid" --clear-groups env -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" LD_LIBRARY_PATH="$work/lib" QT_QPA_PLATFORM=xcb \
        "$@" "$game"
    ) >"$dir/out" 2>"$dir/err" &
    pid=$!
    shown= status=
    for ((tick = 0; tick < patience * 10; ++tick)); do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        break
      fi
      if [[ -n "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Ordalune$' 2>/dev/null)" ]]; then
        shown=1
        [[ -n "${PEAK:-}" ]] && sed -n 's/^VmPeak:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$pid/status" >"$PEAK"
        kill "$pid"
        wait "$pid"
        break
      fi
      sleep 0.1
    done
    [[ $status == 126 ]] && grep -q '^setpriv: failed to execute' "$dir/err" || break
    echo "info: $name: try $try: $(cat "$dir/err"); the user's processes: $(ps -L -o pid=,stat=,comm= -u "$uid" | tr '\n' ' ')"
    sleep 0.5
  done
  local lines what
  lines=$(grep -cE "$own" "$dir/err") # the program's own, the last one of them
  if [[ -z "$shown" && -z "$status" ]]; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    what="FAILED: $name: no window and no exit after ${patience}s"
  elif [[ -n "$(ls -A "$dir/home")" ]]; then
    what="FAILED: $name: wrote into HOME: $(cd "$dir/home" && find . | tr '\n' ' ')"
  elif [[ -n "$shown" ]]; then
    what="ok: $name: window shown"
  elif [[ $status -eq 1 && $lines -eq 1 && ! -s "$dir/out" ]] && names_a_cause "$dir/err"; then
    what="ok: $name: $(tail -n 1 "$dir/err")"
  elif [[ $kind == memory && $status -gt 128 && $lines -eq 1 && ! -s "$dir/out" ]] &&
    tail -n 1 "$dir/err" | grep -qE "$crashed"; then
    what="ok: $name: by signal $((status - 128)): $(tail -n 1 "$dir/err")"
  elif [[ $status -eq 1 && $lines -eq 1 ]]; then
    what="FAILED: $name: a cause that is not the toolkit's or the system's: $(tr '\n' '|' <"$dir/err")"
  else
    what="FAILED: $name: exit status $status (1 wanted), $lines lines of the program's (1 wanted, last): $(head -c 2000 "$dir/err" | tr '\n' '|')"
  fi
  echo "$what"
}

# The limits: ulimit's option and value, and a name for the starts under it.
limits=()
if [[ $kind == threads ]]; then
  limits=("-u 2:u2" "-u 3:u3" "-u 4:u4")
else
  # The median of three starts: one that made a second malloc arena peaks 60 MB higher.
  peaks=()
  for try in 1 2 3; do
    PEAK=$work/peak-kib start "-v unlimited" "${users[0]}" "peak$try" >"$work/peak-result"
    peaks+=("$(cat "$work/peak-kib" 2>/dev/null)")
    [[ -n "${peaks[-1]}" ]] || {
      echo "FAILED: no peak measured: $(cat "$work/peak-result")"
      exit 1
    }
    rm -f "$work/peak-kib"
  done
  peak=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n 2p)
  echo "info: starts without a limit peak at ${peaks[*]} KiB of address space; the median is $peak"
  for percent in $percents; do
    limits+=("-v $((peak * percent / 100)):v$percent")
  done
fi

# A lane: the starts of every limit whose number falls to it.
lane() {
  local index=$1 n=0 limit
  for limit in "${limits[@]}"; do
    for ((i = 1; i <= starts; ++i, ++n)); do
      ((n % lanes == index)) && start "${limit%%:*}" "${users[$index]}" "${limit##*:}-$i"
    done
  done
  # The toolkit's own reason when its platform plugin is missing, with threads short too.
  [[ $kind == threads ]] && ((index == 0)) && start "-u 2" "${users[0]}" bogus QT_QPA_PLATFORM=bogus
  # One of the main thread's first eight threads refused: the game's own (the puzzles', the
  # font configuration's, the icons') each have a way without it, the toolkit's end the
  # start with its line.
  local k
  if [[ -n "$faults" ]]; then
    for ((k = 1 + index; k <= 8; k += lanes)); do
      start "-c 0" "${users[$index]}" "refused-$k" LD_PRELOAD="$faults" ORDALUNE_REFUSE_THREAD=$k
    done
  fi
  return 0
}

pids=()
for ((l = 0; l < lanes; ++l)); do
  lane "$l" >"$work/lane$l" &
  pids+=($!)
done
wait "${pids[@]}"
sort -t: -k2 -V "$work"/lane*
results=$(grep -hE '^(ok|FAILED):' "$work"/lane*)
shown=$(grep -c ': window shown$' <<<"$results")
echo "$(grep -c '^ok:' <<<"$results") of $(wc -l <<<"$results") starts as wanted, $shown of them with a window"
for limit in "${limits[@]}"; do
  at=$(grep -E "^[a-zA-Z]+: ${limit##*:}-" <<<"$results")
  echo "${limit##*:} (ulimit ${limit%%:*}): $(grep -c ': window shown$' <<<"$at") windows," \
    "$(grep -c '^ok: [^:]*: ordalune' <<<"$at") lines and status 1," \
    "$(grep -c '^ok: [^:]*: by signal' <<<"$at") lines and a signal, $(grep -c '^FAILED' <<<"$at") failed"
done
plugin='bogus: ordalune: could not start: Could not find the Qt platform plugin "bogus"'
[[ $kind == threads ]] && ! grep -q "$plugin" <<<"$results" && echo "FAILED: the missing plugin is not named"
! grep -q FAILED <<<"$results" && { [[ $kind == memory ]] || grep -q "$plugin" <<<"$results"; }
