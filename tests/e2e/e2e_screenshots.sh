#!/usr/bin/env bash
# The pictures of the program that its AppStream entry shows: the window with a recording and its
# named clips, taken at the size the entry states and kept under the entry's file name
# (main-window.png), and the same window on a German desktop (main-window-de.png). Both land in the
# test's artifact folder.
# Usage: e2e_screenshots.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_screenshots.sh PATH/TO/tarnwick}
metainfo=$E2E_LIB_DIR/../../data/tarnwick.metainfo.xml.in
e2e_require_tools ffmpeg cmp

# The picture the entry names, and the size it promises.
image=$(sed -n 's:.*<image[^>]*>\(.*\)</image>.*:\1:p' "$metainfo")
width=$(sed -n 's:.*<image[^>]*width="\([0-9]*\)".*:\1:p' "$metainfo")
height=$(sed -n 's:.*<image[^>]*height="\([0-9]*\)".*:\1:p' "$metainfo")
[ -n "$image" ] && [ -n "$width" ] && [ -n "$height" ] || e2e_fail "no screenshot with a size in $metainfo"
name=$(basename "$image")

# Half a minute of speech-like bursts, so the waveform has a shape worth showing.
talk=$E2E_TMP/interview.wav
ffmpeg -hide_banner -loglevel error -y -f lavfi \
    -i "aevalsrc=0.8*sin(2*PI*t/7)*sin(2*PI*t/7)*(0.6+0.4*sin(2*PI*3*t))*sin(2*PI*180*t+4*sin(2*PI*5*t)):s=22050:d=30" \
    "$talk" || e2e_fail "ffmpeg could not make $talk"
project="$E2E_TMP/interview.tarnwick"
cat >"$project" <<JSON
{
    "version": "1.0",
    "audioFile": "$talk",
    "clips": [
        { "startMs": 700, "endMs": 6200, "customName": "Welcome", "colorR": 66, "colorG": 165, "colorB": 245 },
        { "startMs": 7400, "endMs": 13600, "customName": "First question", "colorR": 102, "colorG": 187, "colorB": 106 },
        { "startMs": 14300, "endMs": 20800, "customName": "The answer", "colorR": 255, "colorG": 167, "colorB": 38 },
        { "startMs": 21700, "endMs": 27900, "customName": "", "colorR": 171, "colorG": 71, "colorB": 188 }
    ]
}
JSON

e2e_start_display
e2e_make_home

# Settled: two pictures a moment apart are the same, so loading has finished drawing.
settled() {
    e2e_screenshot "$E2E_TMP/a.png" "$win" >/dev/null && sleep 0.3 &&
        e2e_screenshot "$E2E_TMP/b.png" "$win" >/dev/null && cmp -s "$E2E_TMP/a.png" "$E2E_TMP/b.png"
}

# take NAME: starts the program on the project, waits for its settled window, keeps the picture.
take() {
    e2e_start_app "$binary" "$project"
    win=$(e2e_wait_window 'interview\.tarnwick' 20)
    e2e_wait_title "$win" '^interview\.tarnwick — Tarnwick$' 20
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$win")
    [ "$w" = "$width" ] && [ "$h" = "$height" ] || e2e_fail "the window is ${w}x$h, the entry states ${width}x$height"
    e2e_wait_for -t 20 settled || e2e_fail "the window never stopped changing"
    shot=$(e2e_screenshot "$1" "$win")
    e2e_log "screenshot: $shot"
    e2e_quit "$win" 10
    [ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
}

take "$name"
# As a German desktop session starts it; the tools in between need not know that locale.
unset LC_ALL
export LANG=de_DE.UTF-8 PERL_BADLANG=0
take "${name%.png}-de.png"
