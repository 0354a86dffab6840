#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: memory per item, the timings with their ratios
# to the Qt peer (each figure repeated, the repetitions of all figures randomly interleaved so
# that both sides share the machine's load; ratios are of the medians), then the instruction
# counts of layouts under callgrind, and last one summary of every figure that has a goal.
# Usage: scripts/bench.sh [build-dir] [benchmark args, e.g. --benchmark_filter=Core]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true

scripts/install-packages.sh valgrind
scripts/setup.sh "$build" -DQUORVEL_BENCH=ON -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/bench/quorvel_bench" --benchmark_color=false --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true "$@" | tee "$out/bench"
bench/callgrind.sh "$build/bench/quorvel_callgrind_layout" \
  "$build/bench/quorvel_callgrind_widget" | tee "$out/callgrind"
if [[ -x $build/bench/quorvel_callgrind_model ]]; then
  bench/callgrind_model.sh "$build/bench/quorvel_callgrind_model"
fi

echo
echo "==== Summary ===="
sed -n '/^Summary at 10,000 items/,/^$/p' "$out/bench"
grep '^full layout at 10,000 items' "$out/callgrind" || true
