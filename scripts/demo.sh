#!/usr/bin/env bash
# Sets up, builds and runs the demo: quorvel-form with its built-in sample form in a window,
# or, without a display, a screenshot of it written to docs/ (path printed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [[ -x build/apps/quorvel-form/quorvel-form ]]; then
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec build/apps/quorvel-form/quorvel-form "$@"
  fi
  out=${QUORVEL_SCREENSHOT:-build/quorvel-form-sample.png}
  QT_QPA_PLATFORM=offscreen build/apps/quorvel-form/quorvel-form --screenshot "$out" "$@"
  echo "No display: wrote a screenshot of the sample form to $out"
else
  build/apps/quorvel-shell/quorvel-shell examples/sample.qvs
fi
