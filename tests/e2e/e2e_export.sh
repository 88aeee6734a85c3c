#!/usr/bin/env bash
# The built program exports a clip made by a mouse drag: a generated song from the recent list opens
# with Ctrl+Alt+1, a drag on the waveform makes one clip, Ctrl+E and Enter through the confirmation
# and the summary box write it into the private home's Music folder (the default output folder) as
# mp3, with the length the drag covered. Closing without saving then ends the program with status 0.
# Usage: e2e_export.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_export.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg ffprobe

e2e_start_display
e2e_make_home

song_seconds=20
song=$E2E_TMP/song.wav
ffmpeg -hide_banner -loglevel error -f lavfi -i sine=frequency=440:sample_rate=44100 \
    -t "$song_seconds" -ac 2 "$song" || e2e_fail "cannot make the song"
e2e_settings_set_list recentFiles "$song"
music=$HOME/Music

# longest_run FILE CROP COLOUR AXIS: "START LENGTH" of the longest run of COLOUR (as #RRGGBB) along
# the one-pixel line CROP of the image; AXIS x for a row, y for a column.
longest_run() {
    convert "$1" -crop "$2" +repage txt:- | awk -v colour="$3" -v axis="$4" '
        NR > 1 {
            split($1, p, /[,:]/)
            at = axis == "x" ? p[1] : p[2]
            if ($3 == colour) {
                if (run++ == 0) start = at
                if (run > best) { best = run; bestStart = start }
            } else run = 0
        }
        END { print bestStart + 0, best + 0 }'
}

e2e_start_app "$binary"
win=$(e2e_wait_window '^Tarnwick$' 15)
read -r _ _ win_w win_h < <(e2e_window_geometry "$win")

# The empty waveform view is the one tall area of its background colour at the left edge, and
# its hint text sits in the middle, away from that column.
shot=$(e2e_screenshot empty.png "$win")
read -r wave_top wave_h < <(longest_run "$shot" "1x${win_h}+40+0" '#1E1E1E' y)
read -r wave_left wave_w < <(longest_run "$shot" "${win_w}x1+0+$((wave_top + 8))" '#1E1E1E' x)
((wave_w > 300 && wave_h > 200)) || e2e_fail "no waveform view found (${wave_w}x${wave_h})"
e2e_log "waveform view: ${wave_w}x${wave_h} at $wave_left,$wave_top"

e2e_key "$win" ctrl+alt+1
e2e_wait_title "$win" '^song\.wav — Tarnwick$' 20

# Away from the playhead at 0, inside the wave band.
x1=$((wave_left + wave_w * 20 / 100))
x2=$((wave_left + wave_w * 55 / 100))
y=$((wave_top + wave_h / 2))
e2e_drag "$win" "$x1" "$y" "$x2" "$y"
e2e_wait_title "$win" '^song\.wav\* — Tarnwick$' 5
e2e_screenshot clip.png "$win" >/dev/null

e2e_key "$win" ctrl+e
confirm=$(e2e_wait_window '^Export Clips$' 20)
e2e_screenshot confirm.png >/dev/null
e2e_key "$confirm" Return
summary=$(e2e_wait_window '^Export Complete$' 60)
e2e_screenshot summary.png >/dev/null
e2e_key "$summary" Return
e2e_wait_no_window '^Export Complete$'
e2e_focus "$win"
e2e_screenshot exported.png "$win" >/dev/null

clip=$music/song_clip1.mp3
[ -f "$clip" ] || e2e_fail "no $clip; the Music folder holds: $(ls -A "$music")"
count=$(find "$music" -mindepth 1 | wc -l)
[ "$count" = 1 ] || e2e_fail "$count entries in $music: $(ls -A "$music")"
codec=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,channels \
    -of default=noprint_wrappers=1:nokey=1 "$clip" | paste -sd ' ')
[ "$codec" = "mp3 2" ] || e2e_fail "the clip has codec and channels '$codec', expected 'mp3 2'"
length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$clip")
# The view maps its width onto the whole song; three pixels either way, plus the encoder's padding.
awk -v len="$length" -v px=$((x2 - x1)) -v w="$wave_w" -v total="$song_seconds" 'BEGIN {
        expected = px / w * total
        tolerance = 3 / w * total + 0.06
        printf "clip length %.3f s, expected %.3f s (within %.3f s)\n", len, expected, tolerance
        exit !(len > expected - tolerance && len < expected + tolerance)
    }' >&2 || e2e_fail "the clip has the wrong length"

# The clip is unsaved work: the close asks, and Discard (next to the default Save) lets it go.
e2e_close_window "$win"
unsaved=$(e2e_wait_window '^Unsaved Changes$' 10)
e2e_key "$unsaved" Tab space
e2e_wait_app_exit 10 || e2e_fail "the program did not end after Discard"
[ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
