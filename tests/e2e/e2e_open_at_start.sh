#!/usr/bin/env bash
# The built program started as a desktop entry starts it, with one file: an mp3 opens as through the
# Open dialog, a project as through Open Project (its clips are listed), a missing file brings the
# error box over the shown window, and an option prints a one-line usage and exits 2 with no window.
# The window carries its own icon.
# Usage: e2e_open_at_start.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_open_at_start.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg xprop

song=$E2E_TMP/song.mp3
project="$E2E_TMP/two clips.tarnwick"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440 -t 4 "$song" ||
    e2e_fail "ffmpeg could not make $song"
cat >"$project" <<JSON
{
    "version": "1.0",
    "audioFile": "$song",
    "clips": [
        { "startMs": 500, "endMs": 1500, "customName": "", "colorR": 0, "colorG": 120, "colorB": 212 },
        { "startMs": 2000, "endMs": 3000, "customName": "", "colorR": 40, "colorG": 167, "colorB": 69 }
    ]
}
JSON

e2e_start_display
e2e_make_home

# The clip list on the right of the 1200 x 700 window: the second row's swatch, and a spot below it.
second_row_swatch=(773 232)
empty_panel=(773 400)

pixel_differs() { [ "$(e2e_pixel "$1" "$2" "$3")" != "$(e2e_pixel "$1" "$4" "$5")" ]; }
second_clip_listed() {
    local shot=$E2E_TMP/list.png
    e2e_screenshot "$shot" "$win" >/dev/null && pixel_differs "$shot" "${second_row_swatch[@]}" "${empty_panel[@]}"
}

expect_clean_exit() {
    [ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT after $1"
}

# ---- an audio file ----
e2e_start_app "$binary" "$song"
# The file may be open before the window is first seen, its name already in the title.
win=$(e2e_wait_window '(^| — )Tarnwick$' 20)
e2e_wait_title "$win" '^song\.mp3 — Tarnwick$' 20
# Read xprop's answer whole: with pipefail, grep -q quitting early can kill xprop and fail the pipe.
icon=$(xprop -id "$win" _NET_WM_ICON) || e2e_fail "xprop could not read the window's icon"
[[ $icon == *'Icon ('* ]] || e2e_fail "the window has no icon"
recent=$(e2e_settings_get_raw recentFiles) || e2e_fail "the opened file is not among the recent files"
[[ $recent == *"$song"* ]] || e2e_fail "recent files are '$recent', expected $song"
e2e_quit "$win" 10
expect_clean_exit "opening an audio file"

# ---- a project, with a blank in its name as file managers pass it ----
e2e_start_app "$binary" "$project"
win=$(e2e_wait_window '(^| — )Tarnwick$' 20)
e2e_wait_title "$win" '^two clips\.tarnwick — Tarnwick$' 20
e2e_wait_for -t 10 second_clip_listed || e2e_fail "the project's second clip is not listed"
e2e_log "screenshot: $(e2e_screenshot project.png "$win")"
e2e_quit "$win" 10
expect_clean_exit "opening a project"

# ---- a missing file: the window first, then the usual error box ----
e2e_start_app "$binary" "$E2E_TMP/gone.mp3"
win=$(e2e_wait_window '^Tarnwick$' 10)
box=$(e2e_wait_window '^Error$' 10)
e2e_log "screenshot: $(e2e_screenshot missing.png)"
e2e_key "$box" Return
e2e_wait_no_window '^Error$' 5
e2e_quit "$win" 10
expect_clean_exit "a missing file"

# ---- options: an answer on standard output or a usage line on standard error, and no window ----
for case in "--help 0 ^Usage: tarnwick " "--version 0 ^tarnwick [0-9]" "--frobnicate 2 ^Usage: tarnwick "; do
    read -r option status pattern <<<"$case"
    out=$(QT_QPA_PLATFORM=xcb "$binary" "$option" "$song" 2>"$E2E_TMP/err") && code=0 || code=$?
    [ "$code" = "$status" ] || e2e_fail "the program with $option exited with $code, expected $status"
    if [ "$status" = 0 ]; then
        grep -qE "$pattern" <<<"$out" || e2e_fail "with $option it printed '$out' on standard output"
    else
        [ -z "$out" ] || e2e_fail "with $option it printed '$out' on standard output"
        if [ "$(wc -l <"$E2E_TMP/err")" != 1 ] || ! grep -qE "$pattern" "$E2E_TMP/err"; then
            e2e_fail "with $option it printed '$(cat "$E2E_TMP/err")', expected one usage line"
        fi
    fi
    [ -z "$(_e2e_visible_window '^Tarnwick')" ] || e2e_fail "a window appeared with $option"
done
