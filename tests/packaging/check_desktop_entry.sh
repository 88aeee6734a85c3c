#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a hint, starts the program with one file,
# and lists a MIME type for every suffix the Open dialog accepts, as the system's database names it,
# and the project type.
# Usage: check_desktop_entry.sh PATH/TO/tarnwick.desktop
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
entry=${1:?usage: check_desktop_entry.sh PATH/TO/tarnwick.desktop}
pkg_require desktop-file-validate

report=$(desktop-file-validate "$entry" 2>&1) || pkg_fail "desktop-file-validate rejects it: $report"
[ -z "$report" ] || pkg_fail "desktop-file-validate has remarks: $report"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = 'tarnwick %f' ] || pkg_fail "Exec is '$(value Exec)'"
[ "$(value GenericName)" = 'Audio Clip Extractor' ] || pkg_fail "GenericName is '$(value GenericName)'"
[ "$(value Categories)" = 'AudioVideo;Audio;AudioVideoEditing;' ] || pkg_fail "Categories are '$(value Categories)'"

types=";$(value MimeType)"
[[ $types == *";application/x-tarnwick-project;"* ]] || pkg_fail "the project type is not listed: $types"
globs=/usr/share/mime/globs2
[ -r "$globs" ] || pkg_fail "no MIME database at $globs (package shared-mime-info)"
for suffix in mp3 wav flac ogg m4a aac wma; do
    # The first type that the database gives the suffix is the one a file manager passes on.
    type=$(grep -m 1 ":\*\.$suffix\$" "$globs" | cut -d: -f2) || true
    [ -n "$type" ] || pkg_fail "the MIME database knows no type for *.$suffix"
    [[ $types == *";$type;"* ]] || pkg_fail "*.$suffix is $type, which the entry does not list"
done
