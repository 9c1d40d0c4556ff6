#!/usr/bin/env bash
# Runs the core's and the window's tests (offscreen) under valgrind's memcheck: any error
# or definite leak fails. Only the toolkit's own findings are suppressed, in
# tests/valgrind.supp. Usage: check-valgrind.sh [EXTRA VALGRIND OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${VALGRIND_BUILD:-build-valgrind}
jobs=${JOBS:-$(nproc)}
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$jobs" --target core_tests window_tests

memcheck=(timeout 1800 valgrind --tool=memcheck --error-exitcode=1 --leak-check=full
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40
  --suppressions="$PWD/tests/valgrind.supp" "$@")
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Both at once, each for at most half an hour; a log is shown whole when its run fails.
"${memcheck[@]}" "$build/tests/core_tests" >"$logs/core_tests" 2>&1 &
core=$!
# On the offscreen tests' screen, where the window stands at its designed place.
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/offscreen-screen.json" "${memcheck[@]}" "$build/tests/window_tests" >"$logs/window_tests" 2>&1 &
window=$!

failed=0
for run in "core_tests $core" "window_tests $window"; do
  set -- $run
  if wait "$2"; then
    echo "ok: $1 under memcheck:"
    grep -E '(ERROR SUMMARY|definitely lost|indirectly lost|suppressed):|All heap blocks|in use at exit' "$logs/$1" | sed 's/^/  /'
  else
    echo "FAILED: $1 under memcheck:"
    cat "$logs/$1"
    failed=1
  fi
done
exit $failed
