#!/usr/bin/env bash
# The built program with a seeded recent list: Ctrl+Alt+1 opens the newest recent file, its waveform
# appears, and a mouse drag across the waveform makes a clip that shows on the waveform and in the clip
# list, with " *" in the title. Ctrl+Z takes the clip back, so the window then closes without asking.
# Usage: e2e_open_and_clip.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_open_and_clip.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg

e2e_start_display
e2e_make_home

# A tone that swells and fades twice, so the waveform has a shape; an older file lies behind it.
song=$E2E_TMP/song.wav
older=$E2E_TMP/older.wav
ffmpeg -hide_banner -loglevel error -y -f lavfi \
    -i "aevalsrc=0.9*sin(2*PI*t/4)*sin(2*PI*440*t):s=22050:d=8" "$song" ||
    e2e_fail "ffmpeg could not make $song"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=220:sample_rate=22050" -t 2 \
    "$older" || e2e_fail "ffmpeg could not make $older"
e2e_settings_set_list recentFiles "$song" "$older"
e2e_settings_set lastOpenDirectory "$E2E_TMP"

# The dark theme's view background and the first clip colour of the palette, plain and as the clip
# fill (alpha 50 over the background).
background='#1e1e1e'
clip_swatch='#42a5f5'
clip_fill='#253848'
# Areas (X Y W H) of the window: the view spans about 8..758 across for the 8 seconds and 127..620
# down, its centre line at 370. Near the top of the wave area only the loud parts reach: a crest at
# 1 s, a silent trough at 2 s; the still unfinished placeholder stays below both. The dragged clip
# covers about 1.8 to 3.8 s; the clip list's first row sits at the top of the right pane.
crest=(90 165 20 30)
trough=(185 165 20 30)
clip_top=(250 130 100 20)
panel=(760 130 430 70)

# share AREA... COLOUR: how much of the area of the last screenshot has the colour.
share() { e2e_colour_share "$shot" "$@"; }
at_least() { awk -v value="$1" -v bound="$2" 'BEGIN { exit !(value >= bound) }'; }
below() { awk -v value="$1" -v bound="$2" 'BEGIN { exit !(value < bound) }'; }
snap() { shot=$(e2e_screenshot "$1" "$win"); }

final_waveform_shown() {
    snap loaded.png &&
        below "$(share "${crest[@]}" "$background")" 0.1 &&
        at_least "$(share "${trough[@]}" "$background")" 0.9
}
clip_shown() {
    snap clip.png &&
        at_least "$(share "${clip_top[@]}" "$clip_fill")" 0.8 &&
        at_least "$(share "${panel[@]}" "$clip_swatch")" 0.004 # the row's 6 x 40 swatch
}
clip_gone() {
    snap undone.png &&
        at_least "$(share "${clip_top[@]}" "$background")" 0.8 &&
        below "$(share "${panel[@]}" "$clip_swatch")" 0.001
}

e2e_start_app "$binary"
win=$(e2e_wait_window '^Tarnwick$' 15)
e2e_key "$win" ctrl+alt+1
e2e_wait_title "$win" '^song\.wav — Tarnwick$' 20
e2e_wait_for -t 20 final_waveform_shown || e2e_fail "the final waveform never appeared ($shot)"
at_least "$(share "${clip_top[@]}" "$background")" 0.8 || e2e_fail "a clip is drawn before any was made"
e2e_log "screenshot: $shot"

# Drag across the middle of the view.
e2e_drag "$win" 180 340 360 340
e2e_wait_title "$win" '^song\.wav\* — Tarnwick$' 10
e2e_wait_for -t 10 clip_shown || e2e_fail "the clip is missing on the waveform or in the list ($shot)"
e2e_log "screenshot: $shot"

# Undo takes the clip away again; with no clips left, closing asks nothing.
e2e_key "$win" ctrl+z
e2e_wait_for -t 10 clip_gone || e2e_fail "the clip is still shown after Ctrl+Z ($shot)"
e2e_quit "$win" 10
[ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
