#!/usr/bin/env bash
# Draws the pictures of docs/qt-quick.md: the control beside its peer in every Quick Controls
# style and theme, both directions, at scale 1 and 2, offscreen with the software scene graph.
# Usage: scripts/quick-screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shot="$build/tests/quick/quorvel_quick_shot"
out=docs/qt-quick
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
for look in Basic Fusion Material Material:Dark Universal Universal:Dark Imagine; do
  style=${look%%:*}
  theme=${look#*:}
  [ "$theme" = "$look" ] && theme=Light
  name=$(echo "$style-$theme" | tr 'A-Z' 'a-z')
  upper=$(echo "$style" | tr 'a-z' 'A-Z')
  for scale in 1 2; do
    file="$out/$name.png"
    [ "$scale" = 1 ] || file="$out/$name@$scale.png"
    env QT_QUICK_CONTROLS_STYLE="$style" "QT_QUICK_CONTROLS_${upper}_THEME=$theme" \
      QT_SCALE_FACTOR="$scale" "$shot" tests/quick/shots/side_by_side.qml "$file" --focus
    echo "$file"
  done
done
