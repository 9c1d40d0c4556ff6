#!/usr/bin/env bash
# Starts the game as an unprivileged user with room for only 2, 3 or 4 threads
# (ulimit -u), twenty times each, in an X server of its own: every start shows its window
# or ends with one line on stderr and status 1; none hangs or dies by a signal, none
# writes into HOME. Usage: unprivileged_start_test.sh GAME
set -uo pipefail
game=$1
starts=${UNPRIVILEGED_STARTS:-20}
lanes=4    # starts at once, each lane as a user of its own: the limit counts per user
patience=60 # seconds for a window or an exit; a start that has neither hangs

skip() {
  echo "SKIPPED: $*"
  exit 77
}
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
setpriv --reuid="${users[0]}" --regid="${users[0]}" --clear-groups test -x "$game" ||
  skip "user ${users[0]} cannot run $game (a directory on its path is closed to others?)"

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
xvfb_start 1600x1000x24 || skip "no X server could be started"
work=$(mktemp -d)
chmod 755 "$work"
trap 'status=$?; rm -rf "$work"; xvfb_finish $status' EXIT

# One start: LIMIT UID NAME [ENVIRONMENT...]; prints one result line, "ok: ..." or "FAILED: ...".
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
      ulimit -u "$limit"
      exec setpriv --reuid="$uid" --regid="$uid" --clear-groups env -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=xcb "$@" "$game"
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
  lines=$(wc -l <"$dir/err")
  if [[ -z "$shown" && -z "$status" ]]; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    what="FAILED: $name: no window and no exit after ${patience}s"
  elif [[ -n "$(ls -A "$dir/home")" ]]; then
    what="FAILED: $name: wrote into HOME: $(cd "$dir/home" && find . | tr '\n' ' ')"
  elif [[ -n "$shown" ]]; then
    what="ok: $name: window shown"
  elif [[ $status -eq 1 && $lines -eq 1 && ! -s "$dir/out" ]] && grep -q '^ordalune: ' "$dir/err"; then
    what="ok: $name: $(cat "$dir/err")"
  else
    what="FAILED: $name: exit status $status (1 wanted), $lines lines on stderr (1 wanted): $(head -c 2000 "$dir/err" | tr '\n' '|')"
  fi
  echo "$what"
}

# A lane: the starts of every limit whose number falls to it.
lane() {
  local index=$1 n=0
  for limit in 2 3 4; do
    for ((i = 1; i <= starts; ++i, ++n)); do
      ((n % lanes == index)) && start "$limit" "${users[$index]}" "u$limit-$i"
    done
  done
  # The toolkit's own reason when its platform plugin is missing, with threads short too.
  ((index == 0)) && start 2 "${users[0]}" bogus QT_QPA_PLATFORM=bogus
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
grep -q 'bogus: ordalune: could not start: Could not find the Qt platform plugin "bogus"' <<<"$results" ||
  echo "FAILED: the missing plugin is not named"
! grep -q FAILED <<<"$results" &&
  grep -q 'bogus: ordalune: could not start: Could not find the Qt platform plugin "bogus"' <<<"$results"
