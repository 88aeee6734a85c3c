#!/usr/bin/env bash
# The built program on a private display: its dark main window "Tarnwick" appears at 1200 x 700, and
# closing it, by the window's close button or by Ctrl+Q (File > Exit), ends the program with status 0.
# Usage: e2e_startup.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_startup.sh PATH/TO/tarnwick}

e2e_start_display
e2e_make_home

# Starts the program and checks the window as the user first meets it; sets $win.
start_and_check_window() {
    e2e_start_app "$binary"
    win=$(e2e_wait_window '^Tarnwick$' 10)
    [ "$(e2e_find_window_title "$win")" = Tarnwick ] || e2e_fail "title is '$(e2e_find_window_title "$win")'"
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$win")
    if ((w < 1176 || w > 1224 || h < 686 || h > 714)); then
        e2e_fail "window is ${w}x${h}, expected about 1200x700"
    fi
    geometry=("$x" "$y" "$w" "$h")
}

expect_clean_exit() {
    [ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT after $1"
}

start_and_check_window
shot=$(e2e_screenshot startup.png)
e2e_log "screenshot: $shot"
# The palette's window colour fills much of the still empty frame; Xvfb's own background is black.
dark=$(e2e_colour_share "$shot" "${geometry[@]}" '#1a1a1a')
awk -v share="$dark" 'BEGIN { exit !(share > 0.1) }' ||
    e2e_fail "only $dark of the window has the dark window colour #1a1a1a"

e2e_quit "$win" 5
expect_clean_exit "its window was closed"

start_and_check_window
e2e_key "$win" ctrl+q
e2e_wait_app_exit 5 || e2e_fail "Ctrl+Q did not end the program"
expect_clean_exit "Ctrl+Q"
