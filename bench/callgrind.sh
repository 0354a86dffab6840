#!/usr/bin/env bash
# Instructions per item of one full layout on the in-memory host, counted by callgrind:
#   full       the inputs changed (a new title), the items stay where they are
#   moved      every item moves (a new X_Distance)
#   unchanged  nothing the layout reads changed (the layout returns at once)
# Usage: bench/callgrind.sh [path/to/quorvel_callgrind_layout]
set -euo pipefail
driver=${1:-build/bench/quorvel_callgrind_layout}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

layouts=10
goal=270
printf '%-10s %-10s %8s %16s %18s\n' mode grid items instructions "per item, layout"
for mode in full moved unchanged; do
  for side in 1 10 32 100; do
    n=$((side * side))
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.$mode.$side" \
      "$driver" "$side" "$side" "$layouts" "$mode" >/dev/null 2>"$out/log"
    total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out/cg.$mode.$side")
    per=$(awk -v t="$total" -v l="$layouts" -v n="$n" 'BEGIN {printf "%.1f", t / l / n}')
    printf '%-10s %-10s %8d %16d %18s\n' "$mode" "${side}x${side}" "$n" "$total" "$per"
    [[ $mode == full && $side == 100 ]] && full100=$per
  done
done
awk -v p="$full100" -v g="$goal" 'BEGIN {
  printf "full layout at 10,000 items: %s instructions per item (goal <= %d: %s)\n",
         p, g, (p <= g ? "met" : "not met")
}'
