#!/usr/bin/env bash
# Unsaved work survives SIGKILL: open a project given on the command line, make a clip by dragging,
# name it, set the In and Out marks, wait for the recovery file, kill the program outright, start it
# again and restore the work from the offer it makes; saving then writes the clips, the name and the
# marks into the project. The lock the killed program left beside the project is taken over without
# a warning; a second program opening the project while the first runs is warned.
# Usage: e2e_recovery.sh PATH/TO/tarnwick
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
binary=${1:?usage: e2e_recovery.sh PATH/TO/tarnwick}
e2e_require_tools ffmpeg

song=$E2E_TMP/song.wav
project=$E2E_TMP/work.tarnwick
ffmpeg -hide_banner -loglevel error -y -f lavfi -i sine=frequency=440 -t 4 "$song" ||
    e2e_fail "ffmpeg could not make $song"
cat >"$project" <<EOF
{"audioFile": "$song", "clips": [{"startMs": 3000, "endMs": 3500, "customName": "kept"}]}
EOF

e2e_start_display
e2e_make_home
recovery=$XDG_DATA_HOME/Tarnwick/recovery
recovery_written() { compgen -G "$recovery/*.tarnwick" >/dev/null; }
no_recovery_file() { ! recovery_written; }
project_has() { grep -q "$1" "$project"; }

# ---- first run: edit, then SIGKILL ----
e2e_start_app "$binary" "$project"
win=$(e2e_wait_window '^work\.tarnwick — Tarnwick$' 20)
e2e_focus "$win"
first_pid=$E2E_APP_PID
e2e_drag "$win" 150 350 300 350
e2e_wait_title "$win" '^work\.tarnwick\* — Tarnwick$' 5
# Selected by a click inside it, F2 names it.
e2e_click "$win" 225 350
e2e_key "$win" F2
sleep 0.5
e2e_type "$win" "Chorus"
e2e_key "$win" Return
# A click on free waveform takes the keys back from the name field and moves the playhead.
e2e_click "$win" 650 350
sleep 0.5
e2e_key "$win" i
e2e_key "$win" End
sleep 0.5
e2e_key "$win" o
e2e_wait_for -t 10 recovery_written || e2e_fail "no recovery file in $recovery"
# Written again after the last change, a few seconds at most.
sleep 3

# A second program opening the same project is told it is open.
e2e_start_app "$binary" "$project"
second_pid=$E2E_APP_PID
warning=$(e2e_wait_window '^Project Already Open$' 20)
e2e_key "$warning" Escape
e2e_wait_no_window '^Project Already Open$' 5
kill -TERM "$second_pid"
E2E_APP_PID=$second_pid
e2e_wait_app_exit 10 || e2e_fail "the second program did not end"

kill -KILL "$first_pid"
E2E_APP_PID=$first_pid
e2e_wait_app_exit 10 || e2e_fail "the program did not die"
[ -f "$(dirname "$project")/.work.tarnwick.lock" ] || e2e_fail "the killed program left no lock"
project_has Chorus && e2e_fail "the project was saved before the kill"

# ---- second run: restore, save ----
e2e_start_app "$binary" "$project"
offer=$(e2e_wait_window '^Recover Unsaved Work$' 20)
e2e_key "$offer" Return
e2e_wait_no_window '^Recover Unsaved Work$' 5
win=$(e2e_wait_window '^work\.tarnwick\* — Tarnwick$' 20)
e2e_focus "$win"
# No warning about the lock the killed program left: it is taken over.
[ -z "$(_e2e_visible_window '^Project Already Open$')" ] || e2e_fail "the stale lock was not taken over"
e2e_key "$win" ctrl+s
e2e_wait_for -t 10 project_has Chorus || e2e_fail "the restored work was not saved: $(cat "$project")"
grep -q '"customName": "kept"' "$project" || e2e_fail "the clip from the file is gone: $(cat "$project")"
grep -q '"hasMarkIn": true' "$project" || e2e_fail "the In mark is gone: $(cat "$project")"
grep -q '"hasMarkOut": true' "$project" || e2e_fail "the Out mark is gone: $(cat "$project")"
clips=$(grep -c '"startMs"' "$project") || true
[ "$clips" = 2 ] || e2e_fail "the project holds $clips clips, expected 2: $(cat "$project")"
e2e_wait_for -t 10 no_recovery_file || e2e_fail "saving left the recovery file"

e2e_quit "$win" 10
[ "$E2E_APP_EXIT" = 0 ] || e2e_fail "the program exited with status $E2E_APP_EXIT"
