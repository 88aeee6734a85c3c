#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build="${TARNWICK_BUILD_DIR:-$root/build}"
cd "$build"
# Qt 6.4's GStreamer player can, rarely and under load, deadlock inside QMediaPlayer::setSource
# (its streaming thread and its own seek wait for each other). A test that hangs for that reason
# is run once more; a test that fails, or hangs twice, still fails the run.
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --repeat after-timeout:2 "$@"
