#!/usr/bin/env bash
# Builds the artwork generator in a scratch folder and redraws assets/*.png.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/quillon-make-pictures"
cmake -S "$tools" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
QT_QPA_PLATFORM=offscreen "$build/make_pictures" "$tools/.."
