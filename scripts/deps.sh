#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Only what is missing is installed: as root with apt-get, otherwise via sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev libqt6svg6
  qt6-translations-l10n
  libavformat-dev libavcodec-dev libavfilter-dev libswresample-dev libavutil-dev
  ffmpeg sox pulseaudio pulseaudio-utils
  xvfb xdotool x11-utils imagemagick xauth fonts-dejavu-core
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info man-db lintian appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  run=(sudo)
else
  echo "Cannot install packages: not root and sudo is not available." >&2
  echo "Please install these Debian packages yourself, then run the command again:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
