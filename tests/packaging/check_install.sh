#!/usr/bin/env bash
# cmake --install into a temporary prefix puts each file in its standard place, and the installed
# programs run: the window answers --help with its usage line and no display, the command line tool
# prints its help. The man pages format cleanly and the icon is well-formed SVG.
# Usage: check_install.sh BUILD-FOLDER HAS-CLI(0|1)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
build=${1:?usage: check_install.sh BUILD-FOLDER HAS-CLI}
has_cli=${2:?usage: check_install.sh BUILD-FOLDER HAS-CLI}
pkg_require cmake man xmllint

prefix="$PKG_TMP/prefix with blank"
cmake --install "$build" --prefix "$prefix" >"$PKG_TMP/install.log" 2>&1 ||
    pkg_fail "cmake --install failed: $(cat "$PKG_TMP/install.log")"

expected=(bin/tarnwick share/applications/tarnwick.desktop share/icons/hicolor/scalable/apps/tarnwick.svg
    share/mime/packages/tarnwick.xml share/man/man1/tarnwick.1.gz)
[ "$has_cli" = 1 ] && expected+=(bin/tarnwick-cli share/man/man1/tarnwick-cli.1.gz)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || pkg_fail "not installed: $file; the prefix holds: $(cd "$prefix" && find . -type f)"
done
for program in bin/tarnwick bin/tarnwick-cli; do
    [ -e "$prefix/$program" ] || continue
    [ -x "$prefix/$program" ] || pkg_fail "$program is not executable"
done

usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tarnwick" --help 2>&1) && status=0 || status=$?
[ "$status" = 2 ] || pkg_fail "installed tarnwick --help exited with $status"
[[ $usage == 'Usage: tarnwick '* ]] || pkg_fail "installed tarnwick --help printed '$usage'"

if [ "$has_cli" = 1 ]; then
    help=$("$prefix/bin/tarnwick-cli" --help 2>&1) || pkg_fail "installed tarnwick-cli --help failed: $help"
    [[ $help == 'Usage: tarnwick-cli '* ]] || pkg_fail "installed tarnwick-cli --help printed '$help'"
fi

for page in "$prefix"/share/man/man1/*.1.gz; do
    pkg_man_clean "$page"
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/tarnwick.svg" || pkg_fail "the icon is not well-formed"
