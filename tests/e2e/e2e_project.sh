#!/usr/bin/env bash
# Save and reopen a project with the built program on a private display: open a generated file from the
# recent list (Ctrl+Alt+1), make two clips by dragging on the waveform, save with Ctrl+S by typing a path
# into the save dialog, quit, start again, open the project with Ctrl+Shift+O, and find the same clips:
# the title names the project, the waveform shows the clips as before, and saving again writes the same file.
# Usage: e2e_project.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_project.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg compare

song=$E2E_TMP/song.wav
projects=$E2E_TMP/projects
project=$projects/clips.tarnwick
mkdir -p "$projects"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440 -t 4 "$song" ||
    e2e_fail "ffmpeg could not make $song"

e2e_start_display
e2e_make_home
e2e_settings_set_list recentFiles "$song"
e2e_settings_set lastOpenDirectory "$projects"

# The waveform view fills the left pane below the toolbar: (12,102) to (752,642) of the 1200 x 700 window.
view_crop=740x540+12+102
inside_clip1=(225 350)
inside_clip2=(475 350)
outside=(650 350)
second_row_swatch=(773 232)
empty_panel=(773 400)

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
inode_changed() { [ "$(stat -c %i "$project" 2>/dev/null)" != "$1" ]; }

expect_clean_exit() {
    [ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT after $1"
}

# Compared screenshots live in the private folder; a copy goes to the artifacts for the developer.
keep_screenshot() {
    mkdir -p "$E2E_ARTIFACT_DIR" && cp "$1" "$E2E_ARTIFACT_DIR/" && e2e_log "screenshot: $E2E_ARTIFACT_DIR/${1##*/}"
}

pixel_differs() { [ "$(e2e_pixel "$1" "$2" "$3")" != "$(e2e_pixel "$1" "$4" "$5")" ]; }

# view_difference FILE: prints how many pixels of the waveform view differ between FILE and the
# screenshot taken before saving.
view_difference() {
    convert "$before_shot" -crop "$view_crop" +repage "$E2E_TMP/view-before.png"
    convert "$1" -crop "$view_crop" +repage "$E2E_TMP/view-after.png"
    compare -metric AE -fuzz 2% "$E2E_TMP/view-before.png" "$E2E_TMP/view-after.png" null: 2>&1 || true
}

# view_as_before FILE: takes a screenshot of the window into FILE; true when its view matches.
view_as_before() {
    local pixels
    e2e_screenshot "$1" "$win" >/dev/null || return 1
    pixels=$(view_difference "$1")
    [[ $pixels =~ ^[0-9]+$ ]] && [ "$pixels" -lt 100 ]
}

# final_waveform: true once the view shows the decoded full-scale sine instead of the lower loading
# placeholder, whose peaks stay below half the height.
final_waveform() {
    local shot=$E2E_TMP/waveform.png
    e2e_screenshot "$shot" "$win" >/dev/null && pixel_differs "$shot" 650 170 650 145
}

# clips_drawn FILE: takes a screenshot of the window into FILE; true when both clips tint the waveform
# and the list shows the second clip's row. The row only appears once the clip exists: the tint of
# a drag still in progress looks much like a finished clip's.
clips_drawn() {
    e2e_screenshot "$1" "$win" >/dev/null &&
        pixel_differs "$1" "${inside_clip1[@]}" "${outside[@]}" &&
        pixel_differs "$1" "${inside_clip2[@]}" "${outside[@]}" &&
        pixel_differs "$1" "${second_row_swatch[@]}" "${empty_panel[@]}"
}

# ---- first run: open, make clips, save ----
e2e_start_app "$binary"
win=$(e2e_wait_window '^Tarnwick$' 10)
e2e_key "$win" ctrl+alt+1
e2e_wait_title "$win" '^song\.wav — Tarnwick$' 20
e2e_wait_for -t 20 final_waveform || e2e_fail "the decoded waveform does not appear"
e2e_drag "$win" 150 350 300 350
e2e_wait_title "$win" '^song\.wav\* — Tarnwick$' 5
e2e_drag "$win" 400 350 550 350
before_shot=$E2E_TMP/clips.png
e2e_wait_for -t 5 clips_drawn "$before_shot" || e2e_fail "the two clips are not drawn"
keep_screenshot "$before_shot"

e2e_key "$win" ctrl+s
answer_file_dialog 'Save Project' "$projects/clips"
e2e_focus "$win"
e2e_wait_title "$win" '^clips\.tarnwick — Tarnwick$' 5
[ -f "$project" ] || e2e_fail "no project file at $project"
cp "$project" "$E2E_TMP/saved-first.json"
clips=$(grep -c '"startMs"' "$project") || true
[ "$clips" = 2 ] || e2e_fail "the project holds $clips clips, expected 2: $(cat "$project")"
grep -q "\"audioFile\": \"$song\"" "$project" || e2e_fail "the project does not name $song"

# Nothing is unsaved, so closing asks nothing.
e2e_quit "$win" 10
expect_clean_exit "closing the saved work"

# ---- second run: open the project ----
e2e_start_app "$binary"
win=$(e2e_wait_window '^Tarnwick$' 10)
e2e_key "$win" ctrl+shift+o
answer_file_dialog 'Open Project' "$project"
e2e_focus "$win"
e2e_wait_title "$win" '^clips\.tarnwick — Tarnwick$' 20
# The final peaks may follow the loaded file: wait until the view looks as it did when it was saved.
after_shot=$E2E_TMP/reopened.png
e2e_wait_for -t 10 view_as_before "$after_shot" ||
    e2e_fail "the reopened waveform differs from the saved one in $(view_difference "$after_shot") pixels"
keep_screenshot "$after_shot"
for point in "${inside_clip1[*]}" "${inside_clip2[*]}"; do
    read -r x y <<<"$point"
    [ "$(e2e_pixel "$before_shot" "$x" "$y")" = "$(e2e_pixel "$after_shot" "$x" "$y")" ] ||
        e2e_fail "the clip at $x,$y is not drawn as before"
done

# The reopened work saves back to the very same file.
inode=$(stat -c %i "$project")
e2e_key "$win" ctrl+s
# The file is replaced as a whole, so a new inode shows that the save ran.
e2e_wait_for -t 5 inode_changed "$inode" || e2e_fail "Ctrl+S did not save the reopened project"
cmp -s "$project" "$E2E_TMP/saved-first.json" ||
    e2e_fail "saving the reopened project changed it: $(diff "$E2E_TMP/saved-first.json" "$project")"

e2e_quit "$win" 10
expect_clean_exit "closing the reopened project"
