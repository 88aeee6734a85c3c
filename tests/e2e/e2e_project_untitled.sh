#!/usr/bin/env bash
# A saved project is never overwritten by other work: with the built program on a private display, open a
# saved project (Ctrl+Shift+O), open another audio file from the recent list (Ctrl+Alt+1), make a clip by
# dragging on the waveform and press Ctrl+S: a Save dialog comes up instead of a silent save, and the
# project file keeps its bytes.
# Usage: e2e_project_untitled.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_project_untitled.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg

song=$E2E_TMP/song.wav
other=$E2E_TMP/other.wav
projects=$E2E_TMP/projects
project=$projects/saved.tarnwick
mkdir -p "$projects"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440 -t 4 "$song" ||
    e2e_fail "ffmpeg could not make $song"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=660 -t 3 "$other" ||
    e2e_fail "ffmpeg could not make $other"
cat >"$project" <<JSON
{
    "version": "1.0",
    "audioFile": "$song",
    "clips": [
        {"startMs": 200, "endMs": 1400, "customName": "Intro"},
        {"startMs": 2000, "endMs": 3100, "customName": "Answer"}
    ]
}
JSON
cp "$project" "$E2E_TMP/before.json"

e2e_start_display
e2e_make_home
e2e_settings_set_list recentFiles "$other"
e2e_settings_set lastOpenDirectory "$projects"

# Types PATH into the file dialog titled TITLE and accepts it; a first Return may only close the name
# field's completion list.
answer_file_dialog() {
    local title=$1 path=$2 dialog
    dialog=$(e2e_wait_window "^$title\$" 10)
    e2e_key "$dialog" ctrl+a
    e2e_type "$dialog" "$path"
    e2e_key "$dialog" Return
    if ! e2e_wait_for -t 2 _no_window "^$title\$"; then
        e2e_key "$dialog" Return
    fi
    e2e_wait_no_window "^$title\$" 5
}
_no_window() { [ -z "$(_e2e_visible_window "$1")" ]; }

e2e_start_app "$binary"
win=$(e2e_wait_window '^Tarnwick$' 10)
e2e_key "$win" ctrl+shift+o
answer_file_dialog 'Open Project' "$project"
e2e_focus "$win"
e2e_wait_title "$win" '^saved\.tarnwick — Tarnwick$' 20

# The recent audio list starts with the other file: the project's own audio was added after it.
e2e_key "$win" ctrl+alt+2
e2e_wait_title "$win" '^other\.wav — Tarnwick$' 20
e2e_drag "$win" 150 350 400 350
e2e_wait_title "$win" '^other\.wav\* — Tarnwick$' 5

e2e_key "$win" ctrl+s
dialog=$(e2e_wait_window '^Save Project$' 10)
e2e_key "$dialog" Escape
e2e_wait_no_window '^Save Project$' 5
e2e_focus "$win"
cmp -s "$project" "$E2E_TMP/before.json" ||
    e2e_fail "the saved project changed: $(diff "$E2E_TMP/before.json" "$project")"

# The unsaved clip makes closing ask; Discard (next to the default Save) leaves the project alone too.
e2e_close_window "$win"
box=$(e2e_wait_window '^Unsaved Changes$' 10)
e2e_key "$box" Tab space
e2e_wait_app_exit 10 || e2e_fail "the program did not end after Discard"
[ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
cmp -s "$project" "$E2E_TMP/before.json" || e2e_fail "closing changed the saved project"
