# shellcheck shell=bash
# Shared by the packaging checks: failure messages, a temporary folder removed at exit, tool checks.
set -euo pipefail
exec </dev/null

PKG_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
PKG_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-packaging.XXXXXX")
trap 'rm -rf "$PKG_TMP"' EXIT

pkg_log() { echo "[$PKG_NAME] $*" >&2; }
pkg_fail() {
    pkg_log "FAIL: $*"
    exit 1
}

# pkg_require TOOL...: fails naming the tools that are missing (scripts/deps.sh installs them).
pkg_require() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || pkg_fail "missing tools: ${missing[*]} (scripts/deps.sh installs them)"
}

# pkg_skip_without TOOL...: ends the check as skipped (status 77) when a tool is missing.
pkg_skip_without() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { pkg_log "SKIP: no $tool"; exit 77; }
    done
}

# pkg_man_clean PAGE: the page formats without a warning from the formatter.
pkg_man_clean() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null) ||
        pkg_fail "man cannot format $1: $warnings"
    [ -z "$warnings" ] || pkg_fail "$1 formats with warnings: $warnings"
}
