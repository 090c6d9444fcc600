# Sourced by the end-to-end tests: a scratch folder removed at exit with every process
# started into pids and every one that runs with the test's home, failure reports with the
# program's log, waiting for a condition, a private X server, and a home of the test's own.
work=$(mktemp -d)
pids=()
cleanup() {
    local started
    started=$(processes_of_this_home)
    for pid in "${pids[@]}" $started; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    # What the desktop started is no child of ours: it is waited for by looking.
    for _ in $(seq 100); do
        started=$(processes_of_this_home)
        [ -z "$started" ] && break
        sleep 0.1
    done
    for pid in $started; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}

# The processes, other than this shell, whose environment has the test's home: whatever the
# program and the desktop's opener started, even when they left this shell's process tree.
processes_of_this_home() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
        grep -qszxF "HOME=$work/home" "$environ" && echo "$pid"
    done
    return 0
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/barwick.log" ] && sed 's/^/  barwick: /' "$work/barwick.log" >&2
    exit 1
}

# Runs the command until it succeeds, for at most wait_seconds (30 unless set) seconds.
wait_for() {
    local what=$1
    shift
    for _ in $(seq $((${wait_seconds:-30} * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# A private X server on a free display. It must not reset when its last client goes: a
# program that connects in that moment is refused.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for "the X server" grep -q . "$work/display"
export DISPLAY=":$(head -1 "$work/display")"

# A home of our own with an empty data folder and the desktop associations of the set-up.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
data="$HOME/Documents/Barwick"
mkdir -p "$data" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$(dirname "${BASH_SOURCE[0]}")/../support/mimeapps.list" "$XDG_CONFIG_HOME/"

visible_window() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }

# The viewer's windows come and go while it starts, and xdotool gives up on a window that goes
# while it looks: ask again until one answers.
help_viewer_process() {
    local window
    window=$(xdotool search --onlyvisible --class xchm | head -1) && [ -n "$window" ] &&
        xdotool getwindowpid "$window" >"$work/viewer.pid"
}

# Waits for the help viewer's window and checks that it shows the given help file.
expect_help_viewer() {
    local help_file=$1 viewer_pid
    wait_for "the help viewer" help_viewer_process
    viewer_pid=$(cat "$work/viewer.pid")
    pids+=("$viewer_pid")
    tr '\0' ' ' <"/proc/$viewer_pid/cmdline" | grep -qF "$help_file" ||
        fail "the viewer opened $(tr '\0' ' ' <"/proc/$viewer_pid/cmdline")"
}

# A window manager, for the tests that need frames, focus and placement as on a desktop.
. "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"
with_window_manager() {
    local pid
    pid=$(start_window_manager) || fail "no window manager"
    pids+=("$pid")
}
