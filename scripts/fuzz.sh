#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for a bounded time from
# its committed seeds (fuzz/corpus/<target>). Any finding fails the script: a crash, a sanitizer
# report, a leak, a broken invariant, an input that runs too long.
# Usage: scripts/fuzz.sh [target...]         (default: every target that was built)
#   QUORVEL_FUZZ_SECONDS  time per target (default 60)
#   QUORVEL_FUZZ_BUILD    build folder (default build-fuzz)
#   QUORVEL_WERROR        ON: warnings are errors (CI)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang-14 libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev
          nlohmann-json3-dev)
scripts/install-packages.sh "${packages[@]}"

seconds=${QUORVEL_FUZZ_SECONDS:-60}
build=${QUORVEL_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_WITH_QT=OFF -DQUORVEL_FUZZ=ON -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target fuzzers -j"$(nproc)"

if (($#)); then
  targets=("$@")
else
  targets=()
  for bin in "$build"/fuzz/fuzz_*; do
    targets+=("${bin##*/fuzz_}")
  done
fi

mkdir -p "$build/findings"
passed=0
failed=0
for t in "${targets[@]}"; do
  bin="$build/fuzz/fuzz_$t"
  seeds="fuzz/corpus/$t"
  # New inputs go to a scratch corpus; the committed seeds are only read.
  work="$build/corpus/$t"
  mkdir -p "$work"
  log="$build/findings/$t.log"
  echo "== fuzz_$t: ${seconds}s from $(find "$seeds" -type f | wc -l) seeds"
  if "$bin" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$work" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   ok: ${runs:-?} executions, corpus $(find "$work" -type f | wc -l) inputs"
    passed=$((passed + 1))
  else
    echo "   FINDING (log: $log):"
    grep -E -A12 "==== finding|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error" \
      "$log" | head -40 || true
    ls "$build/findings/$t-"* 2>/dev/null | sed 's/^/   input: /' || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
