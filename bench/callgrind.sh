#!/usr/bin/env bash
# Instructions per item of one layout, counted by callgrind, on the in-memory host and inside a
# shown QuorvelWidget (its scene observer attached):
#   full       every item visited, none changed (the whole item loop)
#   title      a new title: only the frame changed
#   moved      every item moves (a new X_Distance)
#   value      a new Value: the selection moves
#   unchanged  nothing the layout reads changed (the layout returns at once)
# Usage: bench/callgrind.sh [path/to/quorvel_callgrind_layout [path/to/quorvel_callgrind_widget]]
set -euo pipefail
driver=${1:-build/bench/quorvel_callgrind_layout}
widget=${2:-$(dirname "$driver")/quorvel_callgrind_widget}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

layouts=10
goal=270
summary=()
printf '%-8s %-10s %-10s %8s %14s %18s\n' host mode grid items instructions "per item, layout"
for host in memory widget; do
  exe=$driver
  if [[ $host == widget ]]; then
    [[ -x $widget ]] || continue
    exe=$widget
  fi
  for mode in full title moved value unchanged; do
    for side in 1 10 32 100; do
      n=$((side * side))
      valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" \
        "$exe" "$side" "$side" "$layouts" "$mode" >/dev/null 2>"$out/log"
      total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out/cg")
      per=$(awk -v t="$total" -v l="$layouts" -v n="$n" 'BEGIN {printf "%.1f", t / l / n}')
      printf '%-8s %-10s %-10s %8d %14d %18s\n' "$host" "$mode" "${side}x${side}" "$n" "$total" "$per"
      [[ $mode == full && $side == 100 ]] && summary+=("$host $per")
    done
  done
done
for s in "${summary[@]}"; do
  set -- $s
  awk -v h="$1" -v p="$2" -v g="$goal" 'BEGIN {
    printf "full layout at 10,000 items, %s: %s instructions per item (goal <= %d: %s)\n",
           (h == "widget" ? "inside QuorvelWidget" : "in-memory host"), p, g, (p <= g ? "met" : "not met")
  }'
done
