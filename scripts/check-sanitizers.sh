#!/usr/bin/env bash
# Builds everything with the given sanitizers in a build directory of their own and runs
# every test there. Usage: check-sanitizers.sh [SANITIZERS [CTEST ARGUMENTS...]]
# SANITIZERS is a list for -fsanitize= (default address,undefined); the CTest arguments
# pick tests, e.g. check-sanitizers.sh thread -R Generate
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers=${1:-address,undefined}
shift $(($# > 0 ? 1 : 0))
build=${SANITIZER_BUILD:-build-${sanitizers//,/-}}
jobs=${JOBS:-$(nproc)}

flags="-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
fi
cmake --build "$build" -j "$jobs"

# A finding ends the process with a failure, so the test that met it fails. Leaks are
# findings too; only the toolkit's own are suppressed, in tests/lsan.supp. The slow
# unwinder gives whole stacks through libraries built without frame pointers.
supp=$PWD/tests/lsan.supp
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# The slow unwinder makes every allocation dear: the model-based window test plays 4,000
# events here instead of its 100,000 (make test plays those).
export ORDALUNE_MODEL_SEEDS=${ORDALUNE_MODEL_SEEDS:-1}
# A test that hangs fails after five minutes rather than holding up the run.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 "$@"
