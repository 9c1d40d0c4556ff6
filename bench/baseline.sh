#!/usr/bin/env bash
# Builds an earlier revision with its own benchmarks (this tree's need files an earlier one
# may lack), for before-and-after runs side by side: usage baseline.sh [REV [DIR]]; REV
# defaults to where this branch left main.
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-$(git merge-base HEAD main)} dir=${2:-build-baseline}
rm -rf "$dir/src"
mkdir -p "$dir/src"
git archive "$rev" | tar -x -C "$dir/src"
[[ -f "$dir/build/build.ninja" ]] ||
  cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir/build" -j "${JOBS:-4}" --target ordalune_bench ordalune_window_bench \
  ordalune_startup_probe bare_window_probe startup_exec
echo "built $(git rev-parse --short "$rev") in $dir/build"
