#!/usr/bin/env bash
# SIGTERM to the window during an export: a project with 40 six-second clips opens from the command
# line, Ctrl+E and Enter start the export into the private home's Music folder, and once the first
# clip is there the program gets SIGTERM. It ends with status 143, its FFmpegs end with it, the
# finished clips stay whole and no unfinished hidden file is left behind.
# Usage: e2e_export_sigterm.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_export_sigterm.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg ffprobe

e2e_start_display
e2e_make_home

song=$E2E_TMP/long.wav
ffmpeg -hide_banner -loglevel error -f lavfi -i sine=frequency=440:sample_rate=44100 -t 240 -ac 2 \
    "$song" || e2e_fail "cannot make the song"
project=$E2E_TMP/long.tarnwick
{
    printf '{"version": "1.0", "audioFile": "%s", "clips": [' "$song"
    for i in $(seq 0 39); do
        ((i > 0)) && printf ','
        printf '{"startMs": %d, "endMs": %d}' $((i * 6000)) $((i * 6000 + 6000))
    done
    printf ']}\n'
} >"$project"
music=$HOME/Music
mkdir -p "$music"
e2e_settings_set export/format flac

e2e_start_app "$binary" "$project"
win=$(e2e_wait_window 'Tarnwick$' 15)
e2e_wait_title "$win" '^long\.tarnwick — Tarnwick$' 20
e2e_key "$win" ctrl+e
confirm=$(e2e_wait_window '^Export Clips$' 20)
e2e_key "$confirm" Return

first_clip() { find "$music" -name 'long_clip*.flac' | grep -q .; }
e2e_wait_for -t 60 first_clip || e2e_fail "no clip was written: $(ls -A "$music")"
running=$(pgrep -c -f -- "$music/" || true)
((running > 0)) || e2e_fail "no FFmpeg was running at the signal"
kill -TERM "$E2E_APP_PID"
e2e_wait_app_exit 20 || e2e_fail "the program did not end after SIGTERM"
[ "$E2E_APP_EXIT" = 143 ] || e2e_fail "the program exited with status $E2E_APP_EXIT, not 143"

left=$(pgrep -c -f -- "$music/" || true)
[ "$left" = 0 ] || e2e_fail "$left FFmpeg processes ran on after the program ended"
hidden=$(find "$music" -name '.*' -type f)
[ -z "$hidden" ] || e2e_fail "unfinished files were left: $hidden"
kept=$(find "$music" -type f | wc -l)
((kept > 0 && kept < 40)) || e2e_fail "$kept clips kept; expected some but not all 40"
for clip in "$music"/*.flac; do
    length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$clip")
    awk -v len="$length" 'BEGIN { exit !(len > 5.99 && len < 6.01) }' ||
        e2e_fail "$clip is $length s long, not a whole clip"
done
e2e_log "$kept finished clips kept, nothing else left"
