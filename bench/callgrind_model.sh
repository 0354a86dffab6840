#!/usr/bin/env bash
# Instructions of giving a shown QuorvelWidget of 100 columns its items from a QStringListModel,
# beside the same captions as a caption list, and of one row's change (callgrind).
# Usage: bench/callgrind_model.sh [path/to/quorvel_callgrind_model]
set -euo pipefail
exe=${1:-build/bench/quorvel_callgrind_model}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
count() {
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" \
    "$exe" "$1" "$2" >/dev/null 2>"$out/log"
  awk '/^(summary|totals):/ {print $2; exit}' "$out/cg"
}
printf '%8s %14s %14s %8s %16s %14s\n' items "caption list" model ratio "one row changed" "one tool tip"
for n in 100 1000 10000; do
  c=$(count "$n" captions)
  m=$(count "$n" model)
  d=$(count "$n" datachanged)
  t=$(count "$n" tooltip)
  awk -v n="$n" -v c="$c" -v m="$m" -v d="$d" -v t="$t" 'BEGIN {
    printf "%8d %14d %14d %8.2f %16d %14d\n", n, c, m, m / c, d, t
  }'
done
