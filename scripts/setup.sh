#!/usr/bin/env bash
# Installs the Debian packages Quorvel needs (when missing), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
          libqt6opengl6-dev doxygen
          qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick-controls
          qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
          qml6-module-qttest python3-pyqt6.qtquick
          xvfb xauth fonts-dejavu-core
          python3-dev pybind11-dev python3-pyqt6 pyqt6-dev sip-tools python3-pyqtbuild
          python3-pytest python3-pytestqt
          at-spi2-core python3-pyatspi python3-gi dbus libglib2.0-bin libx11-6)
scripts/install-packages.sh "${packages[@]}"

build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
