#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tarnwick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build="${TARNWICK_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  cat >&2 <<MSG
No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot be shown.
To run Tarnwick under a virtual display, start one and point DISPLAY at it:
  Xvfb :99 -screen 0 1600x1000x24 &
  DISPLAY=:99 $root/scripts/run.sh
or run it in one go with: xvfb-run -s '-screen 0 1600x1000x24' $root/scripts/run.sh
MSG
  exit 1
fi
exec "$build/tarnwick" "$@"
