#!/usr/bin/env bash
# The project type's shared-mime-info XML is well-formed for xmllint and, built into a database of
# its own by update-mime-database without a complaint, gives *.tarnwick its type with a JSON parent.
# Usage: check_mime_type.sh PATH/TO/tarnwick.xml
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
xml=${1:?usage: check_mime_type.sh PATH/TO/tarnwick.xml}
pkg_require xmllint update-mime-database

xmllint --noout "$xml" || pkg_fail "xmllint rejects $xml"
mime=$PKG_TMP/mime
mkdir -p "$mime/packages"
cp "$xml" "$mime/packages/"
# Named as a data folder, so that it does not warn about a database no program reads.
complaints=$(XDG_DATA_HOME=$PKG_TMP update-mime-database "$mime" 2>&1) || pkg_fail "update-mime-database failed: $complaints"
[ -z "$complaints" ] || pkg_fail "update-mime-database complains: $complaints"

grep -qx '50:application/x-tarnwick-project:\*\.tarnwick' "$mime/globs2" ||
    pkg_fail "no glob for *.tarnwick: $(cat "$mime/globs2")"
grep -qx 'application/x-tarnwick-project application/json' "$mime/subclasses" ||
    pkg_fail "the project type is no kind of JSON: $(cat "$mime/subclasses")"
grep -qx 'application/x-tarnwick-project:tarnwick' "$mime/icons" ||
    pkg_fail "the project type does not take the program's icon: $(cat "$mime/icons" 2>/dev/null)"
