#!/usr/bin/env bash
# cpack -G DEB makes tarnwick_VERSION_ARCH.deb from the build folder: a package that installs under
# /usr only, with every installed file, and that depends on what is loaded at run time besides the
# linked libraries (Qt, the SVG plugins, the GStreamer decoders, FFmpeg), and that lintian finds
# no error in. Skipped without dpkg-deb.
# Usage: check_deb.sh BUILD-FOLDER HAS-CLI(0|1)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
build=${1:?usage: check_deb.sh BUILD-FOLDER HAS-CLI}
has_cli=${2:?usage: check_deb.sh BUILD-FOLDER HAS-CLI}
pkg_skip_without dpkg-deb
pkg_require cpack lintian

# A folder of its own keeps the packaging work out of the build folder other tests run from.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$PKG_TMP/out" >"$PKG_TMP/cpack.log" 2>&1 ||
    pkg_fail "cpack failed: $(cat "$PKG_TMP/cpack.log")"
debs=("$PKG_TMP"/out/tarnwick_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then
    pkg_fail "no single tarnwick_*.deb: $(ls "$PKG_TMP/out")"
fi
deb=${debs[0]}

info=$(dpkg-deb -I "$deb") || pkg_fail "dpkg-deb -I cannot read $deb"
contents=$(dpkg-deb -c "$deb") || pkg_fail "dpkg-deb -c cannot read $deb"
pkg_log "$(basename "$deb"):"
printf '%s\n' "$info" "$contents" | sed 's/^/    /' >&2

[ "$(dpkg-deb -f "$deb" Package)" = tarnwick ] || pkg_fail "the package is called '$(dpkg-deb -f "$deb" Package)'"
depends=$(dpkg-deb -f "$deb" Depends)
# One package name a line, alternatives included, versions dropped.
depended=$(tr -s ',|' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
needed=(libqt6svg6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-plugins-ugly gstreamer1.0-libav ffmpeg libqt6core6 libqt6gui6 libqt6widgets6
    libqt6multimedia6)
for package in "${needed[@]}"; do
    grep -qxF "$package" <<<"$depended" || pkg_fail "no dependency on $package: $depends"
done

files=$(awk '{ print $6 }' <<<"$contents")
expected=(./usr/bin/tarnwick ./usr/share/applications/tarnwick.desktop
    ./usr/share/icons/hicolor/scalable/apps/tarnwick.svg ./usr/share/mime/packages/tarnwick.xml
    ./usr/share/man/man1/tarnwick.1.gz ./usr/share/doc/tarnwick/copyright
    ./usr/share/doc/tarnwick/changelog.Debian.gz ./usr/share/icons/hicolor/48x48/apps/tarnwick.png
    ./usr/share/icons/hicolor/256x256/apps/tarnwick.png)
[ "$has_cli" = 1 ] && expected+=(./usr/bin/tarnwick-cli ./usr/share/man/man1/tarnwick-cli.1.gz)
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$files" || pkg_fail "the package lacks $file"
done
outside=$(grep -v '^\./usr/' <<<"$files" | grep -vx '\./' || true)
[ -z "$outside" ] || pkg_fail "the package installs outside /usr: $outside"

# What the package would install runs from where it lands.
dpkg-deb -x "$deb" "$PKG_TMP/root"
usage=$("$PKG_TMP/root/usr/bin/tarnwick" --help 2>/dev/null) && status=0 || status=$?
if [ "$status" != 0 ] || [[ $usage != 'Usage: tarnwick '* ]]; then
    pkg_fail "the packaged tarnwick --help exited with $status: $usage"
fi
if [ "$has_cli" = 1 ]; then
    "$PKG_TMP/root/usr/bin/tarnwick-cli" --version >/dev/null 2>&1 || pkg_fail "the packaged tarnwick-cli does not run"
fi

# Errors fail the check (lintian's own exit status); warnings and notes are shown for the developer.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$PKG_TMP/lintian.log" 2>&1 && status=0 || status=$?
grep -v 'running with root privileges' "$PKG_TMP/lintian.log" | sed 's/^/    lintian: /' >&2 || true
[ "$status" = 0 ] || pkg_fail "lintian exited with $status: $(grep -v 'root privileges' "$PKG_TMP/lintian.log")"
