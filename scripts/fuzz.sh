#!/usr/bin/env bash
# Runs the fuzz targets: `run` fuzzes each for FUZZ_SECONDS from the committed seeds, keeping
# what it finds in the build directory; `coverage` replays those inputs in a coverage build
# and reports the core's line and branch coverage.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-4}
targets=(check generator)

configure() { # build dir, extra CMake options
  [[ -f $1/build.ninja ]] || cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DORDALUNE_FUZZ=ON "${@:2}"
  cmake --build "$1" -j "$jobs"
}

case $mode in
run)
  configure "$build"
  for t in "${targets[@]}"; do
    # New inputs go to the first directory only: the committed seeds stay as they are.
    mkdir -p "$build/corpus/$t" "$build/artifacts"
    echo "== fuzzing $t for ${seconds}s"
    # A 6 x 6 grid costs as much as thousands of 4 x 4 puzzles: slow inputs get picked less often.
    "$build/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -entropic_scale_per_exec_time=1 \
      -artifact_prefix="$build/artifacts/$t-" "$build/corpus/$t" "tests/fuzz/corpus/$t"
  done
  ;;
coverage)
  cov=$build-coverage
  configure "$cov" -DORDALUNE_FUZZ_COVERAGE=ON
  declare -A sources=([check]="core/check.cpp" [generator]="core/generator.cpp core/generator.h")
  for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    rm -f "$cov/$t".profraw
    LLVM_PROFILE_FILE="$cov/$t.profraw" "$cov/tests/fuzz/${t}_fuzz" -runs=0 \
      "$build/corpus/$t" "tests/fuzz/corpus/$t" 2>"$cov/$t-replay.log"
    llvm-profdata-14 merge -sparse "$cov/$t.profraw" -o "$cov/$t.profdata"
    inputs=$(find "$build/corpus/$t" "tests/fuzz/corpus/$t" -type f | wc -l)
    echo "== $t: coverage by $inputs inputs"
    read -ra files <<<"${sources[$t]}"
    llvm-cov-14 report "$cov/tests/fuzz/${t}_fuzz" -instr-profile="$cov/$t.profdata" "${files[@]}"
    llvm-cov-14 show "$cov/tests/fuzz/${t}_fuzz" -instr-profile="$cov/$t.profdata" \
      -show-branches=count "${files[@]}" >"$cov/$t-coverage.txt"
    echo "line by line, with branch counts: $cov/$t-coverage.txt"
  done
  ;;
*)
  echo "usage: $0 [run|coverage]" >&2
  exit 2
  ;;
esac
