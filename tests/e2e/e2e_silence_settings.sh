#!/usr/bin/env bash
# The silence detection settings stay open beside the window: opened from the Edit menu on a
# project with clips, the dialog leaves the window taking input (the zoom button zooms the view
# while the dialog is up), and the would-be clips show on the mini-map over the whole file until
# Escape closes the dialog.
# Usage: e2e_silence_settings.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_silence_settings.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg cmp convert

# A minute of speech-like bursts every 7 s over a faint noise, and three clips on its first 21 s.
talk=$E2E_TMP/talk.wav
ffmpeg -hide_banner -loglevel error -y -f lavfi \
    -i "aevalsrc=0.8*gt(sin(2*PI*t/7)\,-0.2)*sin(2*PI*t/7)*sin(2*PI*t/7)*sin(2*PI*180*t):s=22050:d=60" \
    -f lavfi -i "anoisesrc=c=pink:a=0.0045:r=22050:d=60" -filter_complex amix=inputs=2:normalize=0 \
    "$talk" || e2e_fail "ffmpeg could not make $talk"
project=$E2E_TMP/talk.tarnwick
cat >"$project" <<JSON
{ "version": "1.0", "audioFile": "$talk", "clips": [
  { "startMs": 700, "endMs": 6200, "customName": "One", "colorR": 255, "colorG": 200, "colorB": 40 },
  { "startMs": 7400, "endMs": 13600, "customName": "Two", "colorR": 102, "colorG": 187, "colorB": 106 },
  { "startMs": 14300, "endMs": 20800, "customName": "Three", "colorR": 255, "colorG": 167, "colorB": 38 } ] }
JSON

e2e_start_display
e2e_make_home

# Areas (X Y W H) of the window: the ruler across the view, and the mini-map strip below the wave.
ruler=(10 102 720 24)
minimap=(10 612 720 20)
snap() { shot=$(e2e_screenshot "$1" "$win"); }
crop() { convert "$shot" -crop "$(printf '%sx%s+%s+%s' "$3" "$4" "$1" "$2")" +repage "$E2E_TMP/$5"; }
white() { e2e_colour_share "$shot" "${minimap[@]}" '#ffffff'; }
at_least() { awk -v value="$1" -v bound="$2" 'BEGIN { exit !(value >= bound) }'; }
below() { awk -v value="$1" -v bound="$2" 'BEGIN { exit !(value < bound) }'; }
settled() {
    snap a.png && sleep 0.3 && cp "$shot" "$E2E_TMP/a.png" && snap b.png && cmp -s "$E2E_TMP/a.png" "$shot"
}

e2e_start_app "$binary" "$project"
win=$(e2e_wait_window 'talk\.tarnwick' 20)
e2e_wait_title "$win" '^talk\.tarnwick — Tarnwick$' 20
e2e_wait_for -t 20 settled || e2e_fail "the window never stopped changing"
below "$(white)" 0.01 || e2e_fail "the mini-map shows a preview before the dialog opened ($shot)"

# Edit, up past Clear All Clips to the settings; the keys go to the menu once it is shown.
windows() { timeout 3 xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l; }
shown=$(windows)
menu_open() { [ "$(windows)" -gt "$shown" ]; }
e2e_key "$win" alt+e
e2e_wait_for -t 10 menu_open || e2e_fail "the Edit menu did not open"
timeout 10 xdotool key --clearmodifiers --delay 40 Up Up Return || e2e_fail "xdotool key failed"
dialog=$(e2e_wait_window '^Silence Detection Settings$' 10)
e2e_wait_for -t 10 settled || e2e_fail "the window never stopped changing under the dialog"
at_least "$(white)" 0.05 || e2e_fail "no would-be clips on the mini-map ($shot)"
crop "${ruler[@]}" ruler-before.png

# The zoom button, clicked as a user would with the dialog open.
e2e_click "$win" 900 65
e2e_wait_for -t 10 settled || e2e_fail "the window never stopped changing after the zoom"
crop "${ruler[@]}" ruler-after.png
cmp -s "$E2E_TMP/ruler-before.png" "$E2E_TMP/ruler-after.png" &&
    e2e_fail "the view did not zoom while the dialog was open ($shot)"
[ -n "$(_e2e_visible_window '^Silence Detection Settings$')" ] || e2e_fail "the dialog closed"
e2e_log "screenshot: $shot"

e2e_key "$dialog" Escape
e2e_wait_no_window '^Silence Detection Settings$' 10
e2e_wait_for -t 10 settled || e2e_fail "the window never stopped changing after the dialog closed"
below "$(white)" 0.01 || e2e_fail "the preview outlived the dialog ($shot)"
e2e_quit "$win" 10
[ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
