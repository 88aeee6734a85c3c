#!/usr/bin/env bash
# cmake --install into a temporary prefix puts each file in its standard place, and the installed
# programs run: the window answers --help with its usage line and no display, the command line tool
# prints its help. The man pages format cleanly, the icon is well-formed SVG with PNGs of their
# stated sizes beside it, and the AppStream entry validates and offers the desktop entry's types.
# Usage: check_install.sh BUILD-FOLDER HAS-CLI(0|1)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
build=${1:?usage: check_install.sh BUILD-FOLDER HAS-CLI}
has_cli=${2:?usage: check_install.sh BUILD-FOLDER HAS-CLI}
pkg_require cmake man xmllint appstreamcli

prefix="$PKG_TMP/prefix with blank"
cmake --install "$build" --prefix "$prefix" >"$PKG_TMP/install.log" 2>&1 ||
    pkg_fail "cmake --install failed: $(cat "$PKG_TMP/install.log")"

expected=(bin/tarnwick share/applications/tarnwick.desktop share/icons/hicolor/scalable/apps/tarnwick.svg
    share/mime/packages/tarnwick.xml share/man/man1/tarnwick.1.gz share/doc/tarnwick/copyright
    share/doc/tarnwick/changelog.Debian.gz share/icons/hicolor/48x48/apps/tarnwick.png
    share/icons/hicolor/256x256/apps/tarnwick.png)
[ "$has_cli" = 1 ] && expected+=(bin/tarnwick-cli share/man/man1/tarnwick-cli.1.gz)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || pkg_fail "not installed: $file; the prefix holds: $(cd "$prefix" && find . -type f)"
done
for program in bin/tarnwick bin/tarnwick-cli; do
    [ -e "$prefix/$program" ] || continue
    [ -x "$prefix/$program" ] || pkg_fail "$program is not executable"
done

usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tarnwick" --help 2>/dev/null) && status=0 ||
    status=$?
[ "$status" = 0 ] || pkg_fail "installed tarnwick --help exited with $status"
[[ $usage == 'Usage: tarnwick '* ]] || pkg_fail "installed tarnwick --help printed '$usage'"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tarnwick" --version 2>/dev/null) ||
    pkg_fail "installed tarnwick --version failed"
[[ $version == 'tarnwick '[0-9]* ]] || pkg_fail "installed tarnwick --version printed '$version'"


if [ "$has_cli" = 1 ]; then
    help=$("$prefix/bin/tarnwick-cli" --help 2>&1) || pkg_fail "installed tarnwick-cli --help failed: $help"
    [[ $help == 'Usage: tarnwick-cli '* ]] || pkg_fail "installed tarnwick-cli --help printed '$help'"
fi

for page in "$prefix"/share/man/man1/*.1.gz; do
    pkg_man_clean "$page"
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/tarnwick.svg" || pkg_fail "the icon is not well-formed"

# A PNG's width and height are the two big-endian words after its IHDR tag.
for size in 48 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/tarnwick.png"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || pkg_fail "$png is no PNG"
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$dims" = "${size}x${size}" ] || pkg_fail "the ${size}x${size} icon is $dims"
done

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} = 1 ] && [ -f "${metainfo[0]}" ] || pkg_fail "no single AppStream file in share/metainfo"
report=$(appstreamcli validate --no-net --no-color "${metainfo[0]}" 2>&1) ||
    pkg_fail "appstreamcli rejects $(basename "${metainfo[0]}"): $report"
pkg_log "appstreamcli: $(tail -n 1 <<<"$report")"
# A software centre offers the program for the types it lists: the same as the desktop entry's.
offered=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "${metainfo[0]}" | sort)
opened=$(sed -n 's/^MimeType=//p' "$prefix/share/applications/tarnwick.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
[ "$offered" = "$opened" ] || pkg_fail "AppStream offers $(echo $offered), the desktop entry opens $(echo $opened)"
