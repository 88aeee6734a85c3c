# shellcheck shell=bash disable=SC2034  # the E2E_ globals are read by the test scripts
# Whole-program test harness: a private Xvfb display, a private home, the built binary, and xdotool for
# input. Source it from a test script (tests/e2e/e2e_NAME.sh). Every wait is bounded, so a stuck run fails
# with a message, a log tail and a screenshot instead of hanging CI; nothing reads standard input.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display; e2e_make_home; e2e_settings_set_list recentFiles "$song"
#   e2e_start_app "$1"; win=$(e2e_wait_window '^Tarnwick$')
#   e2e_key "$win" ctrl+o; e2e_screenshot open.png; e2e_quit "$win"; [ "$E2E_APP_EXIT" = 0 ]
# Call the functions that start or reap processes (e2e_start_*, e2e_wait_app_exit, e2e_quit) in the
# test's own shell, never inside $(...).
#
# Knobs (environment): E2E_TIMEOUT (seconds, default wait bound), E2E_ARTIFACTS (folder for screenshots
# and logs kept for the developer), E2E_KEEP_TMP=1 (keep the temporary folder), E2E_VERBOSE=1.

set -Eeuo pipefail
exec </dev/null

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_ARTIFACT_DIR=${E2E_ARTIFACTS:-${TMPDIR:-/tmp}/tarnwick-e2e-artifacts}/$E2E_NAME
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_APP_PID=
E2E_APP_LOG=
E2E_APP_EXIT=
E2E_SETTINGS_FILE=
_e2e_pids=()
_e2e_app_count=0

# ---- messages, failure, cleanup ----

e2e_log() { echo "[$E2E_NAME] $*" >&2; }
_e2e_debug() {
    if [ "${E2E_VERBOSE:-0}" = 1 ]; then e2e_log "$@"; fi
}

# Prints MSG, the tail of the app's log and a screenshot path, then exits 1.
e2e_fail() {
    trap - ERR
    e2e_log "FAIL: $*"
    _e2e_report_state
    exit 1
}

_e2e_report_state() {
    [ -e "$E2E_TMP/reported" ] && return 0
    : >"$E2E_TMP/reported"
    if [ -n "$E2E_APP_LOG" ] && [ -s "$E2E_APP_LOG" ]; then
        e2e_log "last lines of $(basename "$E2E_APP_LOG"):"
        tail -n 30 "$E2E_APP_LOG" | sed 's/^/    /' >&2
        if mkdir -p "$E2E_ARTIFACT_DIR"; then cp "$E2E_APP_LOG" "$E2E_ARTIFACT_DIR/" || true; fi
    fi
    if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_XVFB_PID" ]; then
        e2e_screenshot failure.png >/dev/null 2>&1 && e2e_log "screenshot: $E2E_ARTIFACT_DIR/failure.png"
    fi
    return 0
}

_e2e_on_error() {
    trap - ERR
    e2e_log "FAIL: status $1 at $2: $3"
    _e2e_report_state
}

_e2e_cleanup() {
    local rc=$? pid
    trap - ERR
    set +e
    for pid in "${_e2e_pids[@]}"; do
        [ "$pid" = "$E2E_XVFB_PID" ] || _e2e_stop_pid "$pid"
    done
    [ -n "$E2E_XVFB_PID" ] && _e2e_stop_pid "$E2E_XVFB_PID"
    if [ "${E2E_KEEP_TMP:-0}" = 1 ]; then
        e2e_log "temporary folder kept: $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
    exit "$rc"
}

trap '_e2e_on_error $? "${BASH_SOURCE[0]##*/}:$LINENO" "$BASH_COMMAND"' ERR
trap _e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# ---- processes ----

# True while PID, a child of this script, runs. A zombie counts as ended, and checking the parent
# keeps a reaped and reused pid from being mistaken for ours.
_e2e_alive() {
    local stat rest
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    rest=${stat#* }
    [ "${stat%% *}" != Z ] && [ "${rest%% *}" = "$$" ]
}

_e2e_forget_pid() {
    local pid kept=()
    for pid in "${_e2e_pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    _e2e_pids=("${kept[@]}")
}

# TERM, a bounded wait, then KILL; reaps the child if it is ours.
_e2e_stop_pid() {
    local pid=$1 i
    if ! _e2e_alive "$pid"; then
        wait "$pid" 2>/dev/null
        _e2e_forget_pid "$pid"
        return 0
    fi
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 30; i++)); do
        _e2e_alive "$pid" || break
        sleep 0.1
    done
    _e2e_alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    _e2e_forget_pid "$pid"
    return 0
}

# Starts a background child that also dies when this script is killed outright (a CI timeout's
# SIGKILL skips the EXIT trap). Must be called in the test's own shell, not in $(...).
_e2e_spawn() {
    if command -v setpriv >/dev/null 2>&1; then
        setpriv --pdeathsig TERM -- "$@" &
    else
        "$@" &
    fi
    _e2e_pids+=("$!")
}

# e2e_wait_for [-t SECONDS] CMD [ARGS...]: runs CMD every 0.1 s until it succeeds; false on timeout.
e2e_wait_for() {
    local timeout=$E2E_TIMEOUT
    if [ "${1:-}" = -t ]; then
        timeout=$2
        shift 2
    fi
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

e2e_require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || e2e_fail "missing tools: ${missing[*]} (scripts/deps.sh installs them)"
}

# ---- display ----

_e2e_display_answers() { timeout 3 xdpyinfo -display "$1" >/dev/null 2>&1; }
_e2e_display_number_written() { grep -q '^[0-9][0-9]*$' "$1"; }

# Starts a private Xvfb (1600x1000x24, no TCP) on a free display, exports DISPLAY and waits until the
# server answers. Xvfb picks the number itself with -displayfd, so parallel tests cannot collide.
e2e_start_display() {
    e2e_require_tools Xvfb xdpyinfo xdotool import convert perl timeout
    local help
    help=$(Xvfb -help 2>&1 || true)
    if [[ $help == *-displayfd* ]]; then
        _e2e_start_xvfb_displayfd
    else
        _e2e_start_xvfb_probing
    fi
    e2e_wait_for _e2e_display_answers "$DISPLAY" || e2e_fail "display $DISPLAY does not answer"
    _e2e_debug "display $DISPLAY ready (Xvfb pid $E2E_XVFB_PID)"
}

_e2e_xvfb_args=(-screen 0 1600x1000x24 -nolisten tcp -noreset)

_e2e_start_xvfb_displayfd() {
    local number_file=$E2E_TMP/display-number
    : >"$number_file"
    _e2e_spawn Xvfb -displayfd 3 "${_e2e_xvfb_args[@]}" 3>"$number_file" >"$E2E_TMP/xvfb.log" 2>&1
    E2E_XVFB_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until _e2e_display_number_written "$number_file"; do
        _e2e_alive "$E2E_XVFB_PID" || e2e_fail "Xvfb ended at start: $(tail -n 5 "$E2E_TMP/xvfb.log")"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Xvfb reported no display number"
        sleep 0.05
    done
    local number
    number=$(cat "$number_file")
    export DISPLAY=":$number"
}

# Older Xvfb: try numbers from 90 up; a number another server grabs in between just makes ours exit.
_e2e_start_xvfb_probing() {
    local n
    for ((n = 90; n < 190; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        _e2e_spawn Xvfb ":$n" "${_e2e_xvfb_args[@]}" >"$E2E_TMP/xvfb.log" 2>&1
        E2E_XVFB_PID=$!
        if e2e_wait_for -t 5 _e2e_display_answers ":$n" && _e2e_alive "$E2E_XVFB_PID"; then
            export DISPLAY=":$n"
            return 0
        fi
        _e2e_stop_pid "$E2E_XVFB_PID"
        E2E_XVFB_PID=
    done
    e2e_fail "found no free display number"
}

# ---- private home and settings ----

# A fresh HOME and XDG folders inside the test's temporary folder, so the program's settings, caches and
# standard folders never touch the real user's; also drops desktop-session variables that would bring
# in platform themes, native dialogs or a session bus.
e2e_make_home() {
    export HOME=$E2E_TMP/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$HOME/Music" "$HOME/Desktop"
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XAUTHORITY WAYLAND_DISPLAY XDG_SESSION_TYPE
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    unset QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_QPA_PLATFORM
    export LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
    E2E_SETTINGS_FILE=$XDG_CONFIG_HOME/Tarnwick/Tarnwick.conf
}

# Prints STRING as QSettings writes a string value into its ini file: a leading @ doubled, backslash,
# quote and control characters escaped, quoted when it holds , ; = or starts or ends with a space.
e2e_settings_format_string() {
    local s=$1 out='' c code i hex_follows=0
    [[ $s == @* ]] && s="@$s"
    for ((i = 0; i < ${#s}; i++)); do
        c=${s:i:1}
        printf -v code '%d' "'$c"
        if [ "$hex_follows" = 1 ] && [[ $c == [0-9a-fA-F] ]]; then
            printf -v c '\\x%x' "$code"
            out+=$c
            continue
        fi
        hex_follows=0
        case $c in
        \\) out+="\\\\" ;;
        '"') out+='\"' ;;
        *)
            if [ "$code" -ge 32 ]; then
                out+=$c
            else
                case $code in
                7) out+='\a' ;; 8) out+='\b' ;; 9) out+='\t' ;; 10) out+='\n' ;;
                11) out+='\v' ;; 12) out+='\f' ;; 13) out+='\r' ;;
                *) printf -v c '\\x%x' "$code" && out+=$c hex_follows=1 ;;
                esac
            fi
            ;;
        esac
    done
    if [[ $out == *[,\;=]* || $out == ' '* || $out == *' ' ]]; then
        out="\"$out\""
    fi
    printf '%s\n' "$out"
}

# Prints ITEMS as a QSettings string list value: items joined by ", "; no items is @Invalid().
e2e_settings_format_list() {
    [ $# -gt 0 ] || { printf '@Invalid()\n'; return 0; }
    local item out='' sep=
    for item in "$@"; do
        out+=$sep$(e2e_settings_format_string "$item")
        sep=', '
    done
    printf '%s\n' "$out"
}

# KEY is "name" (section [General]) or "group/name" (section [group]).
_e2e_settings_section_and_name() {
    [[ $1 =~ ^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)?$ ]] || e2e_fail "unsupported settings key: $1"
    if [[ $1 == */* ]]; then
        printf '%s\n%s\n' "${1%%/*}" "${1#*/}"
    else
        printf 'General\n%s\n' "$1"
    fi
}

# e2e_settings_set_raw KEY RAW: puts KEY=RAW into the program's settings file, replacing an old value.
# Use it for numbers and booleans (true/false); strings and lists go through the two below.
e2e_settings_set_raw() {
    [ -n "$E2E_SETTINGS_FILE" ] || e2e_make_home
    local section name
    { read -r section && read -r name; } < <(_e2e_settings_section_and_name "$1")
    mkdir -p "$(dirname "$E2E_SETTINGS_FILE")"
    touch "$E2E_SETTINGS_FILE"
    E2E_SECTION="[$section]" E2E_KEY=$name E2E_VALUE=$2 awk '
        function put() { print ENVIRON["E2E_KEY"] "=" ENVIRON["E2E_VALUE"]; done = 1 }
        /^\[/ { if (inside && !done) put(); inside = ($0 == ENVIRON["E2E_SECTION"]); seen = seen || inside }
        inside && index($0, ENVIRON["E2E_KEY"] "=") == 1 { if (!done) put(); next }
        { print }
        END {
            if (inside && !done) put()
            else if (!seen) { if (NR) print ""; print ENVIRON["E2E_SECTION"]; put() }
        }' "$E2E_SETTINGS_FILE" >"$E2E_SETTINGS_FILE.new"
    mv "$E2E_SETTINGS_FILE.new" "$E2E_SETTINGS_FILE"
}

# e2e_settings_set KEY STRING
e2e_settings_set() { e2e_settings_set_raw "$1" "$(e2e_settings_format_string "$2")"; }

# e2e_settings_set_list KEY [ITEM...]: a string list, e.g. recentFiles; no items writes the empty list.
e2e_settings_set_list() {
    local key=$1
    shift
    e2e_settings_set_raw "$key" "$(e2e_settings_format_list "$@")"
}

# e2e_settings_get_raw KEY: prints the stored text of KEY (as the program wrote it); false if absent.
e2e_settings_get_raw() {
    local section name
    { read -r section && read -r name; } < <(_e2e_settings_section_and_name "$1")
    [ -f "$E2E_SETTINGS_FILE" ] || return 1
    E2E_SECTION="[$section]" E2E_KEY=$name awk '
        /^\[/ { inside = ($0 == ENVIRON["E2E_SECTION"]); next }
        inside && index($0, ENVIRON["E2E_KEY"] "=") == 1 {
            print substr($0, length(ENVIRON["E2E_KEY"]) + 2); found = 1; exit
        }
        END { exit !found }' "$E2E_SETTINGS_FILE"
}

# ---- the program ----

# e2e_start_app BINARY [ARGS...]: starts the program on the test display (xcb) in the background, with
# stdout and stderr in E2E_APP_LOG; sets E2E_APP_PID. Makes the private home first if the test did not.
e2e_start_app() {
    local binary=$1
    shift
    [ -x "$binary" ] || e2e_fail "not an executable: $binary"
    [ -n "$E2E_XVFB_PID" ] || e2e_fail "e2e_start_display must run first"
    [ -n "$E2E_SETTINGS_FILE" ] || e2e_make_home
    # GStreamer's plugin registry is slow to build; one per build folder instead of one per test.
    local cache
    cache=$(cd "$(dirname "$binary")" && pwd)/e2e-cache
    if [ -z "${GST_REGISTRY:-}" ] && mkdir -p "$cache" 2>/dev/null; then
        export GST_REGISTRY=$cache/gstreamer-registry.bin
    fi
    _e2e_app_count=$((_e2e_app_count + 1))
    E2E_APP_LOG=$E2E_TMP/app-$_e2e_app_count.log
    E2E_APP_EXIT=
    QT_QPA_PLATFORM=xcb _e2e_spawn "$binary" "$@" >"$E2E_APP_LOG" 2>&1
    E2E_APP_PID=$!
    _e2e_debug "started $(basename "$binary") as pid $E2E_APP_PID"
}

e2e_app_running() { [ -n "$E2E_APP_PID" ] && _e2e_alive "$E2E_APP_PID"; }

# e2e_wait_app_exit [TIMEOUT]: waits for the program to end and sets E2E_APP_EXIT; false on timeout.
e2e_wait_app_exit() {
    [ -n "$E2E_APP_PID" ] || return 0
    e2e_wait_for -t "${1:-$E2E_TIMEOUT}" _e2e_not_alive "$E2E_APP_PID" || return 1
    local rc=0
    wait "$E2E_APP_PID" || rc=$?
    _e2e_forget_pid "$E2E_APP_PID"
    E2E_APP_EXIT=$rc
}

_e2e_not_alive() { ! _e2e_alive "$1"; }

# ---- windows ----

_e2e_visible_window() { timeout 3 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }

# e2e_wait_window TITLE_REGEX [TIMEOUT]: waits until a mapped window whose title matches (xdotool's
# case-insensitive extended regex, e.g. '^Tarnwick$') is shown and its size has settled; prints its id.
e2e_wait_window() {
    local regex=$1 timeout=${2:-$E2E_TIMEOUT} win='' deadline
    deadline=$((SECONDS + timeout))
    while :; do
        win=$(_e2e_visible_window "$regex")
        [ -n "$win" ] && break
        e2e_app_running || [ -z "$E2E_APP_PID" ] || e2e_fail "the program ended before a window '$regex' appeared"
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no window '$regex' within ${timeout}s"
        sleep 0.1
    done
    local before='' now
    while :; do
        now=$(e2e_window_geometry "$win") || e2e_fail "window $win vanished"
        [ "$now" = "$before" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        before=$now
        sleep 0.1
    done
    echo "$win"
}

# e2e_window_geometry WIN: prints "X Y WIDTH HEIGHT" (root coordinates).
e2e_window_geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN geometry
    geometry=$(timeout 3 xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    eval "$geometry"
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_wait_no_window TITLE_REGEX [TIMEOUT]: waits until no mapped window matches, e.g. a closed dialog.
e2e_wait_no_window() {
    local regex=$1 timeout=${2:-$E2E_TIMEOUT} deadline
    deadline=$((SECONDS + timeout))
    while [ -n "$(_e2e_visible_window "$regex")" ]; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "window '$regex' still shown after ${timeout}s"
        sleep 0.1
    done
}

# e2e_find_window_title WIN: prints the window's current title.
e2e_find_window_title() { timeout 3 xdotool getwindowname "$1"; }

# e2e_wait_title WIN REGEX [TIMEOUT]: waits until the title matches (bash regex, case-sensitive).
e2e_wait_title() {
    local deadline=$((SECONDS + ${3:-$E2E_TIMEOUT})) title
    while :; do
        title=$(e2e_find_window_title "$1" 2>/dev/null) || title=
        [[ $title =~ $2 ]] && return 0
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "title of window $1 is '$title', expected /$2/"
        sleep 0.1
    done
}

_e2e_has_focus() { [ "$(timeout 3 xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

_e2e_try_focus() {
    timeout 3 xdotool windowraise "$1" >/dev/null 2>&1 || true
    timeout 3 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    e2e_wait_for -t 3 _e2e_has_focus "$1"
}

# e2e_focus WIN: raises WIN and gives it the keyboard focus. Xvfb has no window manager, so nothing
# refocuses the main window after a dialog closes: focus again before sending keys (e2e_key does).
e2e_focus() { _e2e_try_focus "$1" || e2e_fail "window $1 does not take the focus"; }

# e2e_key WIN KEY...: focuses WIN and presses each key (xdotool names: ctrl+q, Return, space, Left).
e2e_key() {
    local win=$1
    shift
    e2e_focus "$win"
    timeout 10 xdotool key --clearmodifiers --delay 40 "$@" || e2e_fail "xdotool key $* failed"
}

# e2e_type WIN TEXT: focuses WIN and types TEXT.
e2e_type() {
    e2e_focus "$1"
    timeout 30 xdotool type --clearmodifiers --delay 20 -- "$2" || e2e_fail "xdotool type failed"
}

# Moves the pointer to X,Y inside WIN (window coordinates).
_e2e_pointer_to() {
    timeout 3 xdotool mousemove --window "$1" --sync "$2" "$3" >/dev/null 2>&1 ||
        timeout 3 xdotool mousemove --window "$1" "$2" "$3" || e2e_fail "cannot move the pointer to $2,$3"
}

# e2e_click WIN X Y [BUTTON]: clicks at X,Y inside WIN (1 left, 2 middle, 3 right, 4/5 wheel up/down).
# Focuses WIN first as a click-to-focus window manager would; a popup that refuses the focus is fine.
e2e_click() {
    _e2e_try_focus "$1" || true
    _e2e_pointer_to "$1" "$2" "$3"
    timeout 3 xdotool click "${4:-1}" || e2e_fail "xdotool click failed"
}

# e2e_drag WIN X1 Y1 X2 Y2 [BUTTON]: presses at X1,Y1, moves in steps and releases at X2,Y2.
e2e_drag() {
    local win=$1 x1=$2 y1=$3 x2=$4 y2=$5 button=${6:-1} i steps=10
    _e2e_try_focus "$win" || true
    _e2e_pointer_to "$win" "$x1" "$y1"
    timeout 3 xdotool mousedown "$button" || e2e_fail "xdotool mousedown failed"
    for ((i = 1; i <= steps; i++)); do
        sleep 0.02
        _e2e_pointer_to "$win" $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
    done
    sleep 0.02
    timeout 3 xdotool mouseup "$button" || e2e_fail "xdotool mouseup failed"
}

# e2e_close_window WIN: asks WIN to close as a window manager's close button does (WM_DELETE_WINDOW).
e2e_close_window() {
    timeout 5 perl "$E2E_LIB_DIR/wm_delete.pl" "$1" || e2e_fail "cannot send WM_DELETE_WINDOW to $1"
}

# e2e_quit WIN [TIMEOUT]: closes WIN politely and waits for the program to end (E2E_APP_EXIT holds its
# exit code). If it does not end in time: fails the test after killing the program.
e2e_quit() {
    local win=$1 timeout=${2:-$E2E_TIMEOUT}
    e2e_close_window "$win"
    e2e_wait_app_exit "$timeout" && return 0
    e2e_log "the program did not end within ${timeout}s of closing its window"
    _e2e_report_state
    timeout 3 xdotool windowkill "$win" >/dev/null 2>&1 || true
    e2e_wait_app_exit 3 || _e2e_stop_pid "$E2E_APP_PID"
    e2e_fail "the program did not quit"
}

# ---- screenshots ----

# e2e_screenshot NAME [WIN]: saves the whole screen (or one window) as PNG and prints the path.
# A bare NAME goes into E2E_ARTIFACT_DIR, which outlives the test run.
e2e_screenshot() {
    local file=$1 target=${2:-root}
    [[ $file == */* ]] || file=$E2E_ARTIFACT_DIR/$file
    mkdir -p "$(dirname "$file")"
    # Written aside and renamed, so a reader never sees half a file, even from a parallel run.
    local partial
    partial=$(mktemp "$file.XXXXXX") || return 1
    if ! timeout 10 import -window "$target" "png:$partial"; then
        rm -f "$partial"
        return 1
    fi
    chmod 644 "$partial"
    mv -f "$partial" "$file"
    echo "$file"
}

# e2e_pixel FILE X Y: prints the colour at X,Y of an image as #rrggbb.
e2e_pixel() {
    local hex
    hex=$(convert "$1" -format "%[hex:p{$2,$3}]" info:) || return 1
    echo "#$(echo "${hex:0:6}" | tr 'A-F' 'a-f')"
}

# e2e_colour_share FILE X Y W H COLOUR: prints the share (0 to 1) of the area that has COLOUR, within
# 3%. COLOUR must not be near black, which stands for "other colours" here.
e2e_colour_share() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -fuzz 3% -fill black +opaque "$6" \
        -fill white -opaque "$6" -colorspace gray -format '%[fx:mean]' info:
}
