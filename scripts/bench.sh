#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: memory per item, the timings with their ratios
# to the Qt peer, then the instruction count of a full layout under callgrind.
# Usage: scripts/bench.sh [build-dir] [benchmark args, e.g. --benchmark_filter=Core]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
shift || true

scripts/install-packages.sh valgrind
scripts/setup.sh "$build" -DQUORVEL_BENCH=ON -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=offscreen
"$build/bench/quorvel_bench" --benchmark_color=false "$@"
bench/callgrind.sh "$build/bench/quorvel_callgrind_layout"
